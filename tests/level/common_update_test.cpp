/*
 * Checks `level_common_update`, the per-frame bookkeeping that runs after the main update. It
 * covers contact counters ticking down, decoy walls fading around the player, Krobb breaking
 * bricks by falling, blasts and moving shells killing in a fixed order, pickups hopping and
 * squashing, and effect sprites spinning and fading. The fixture builds a rig with Pimbor placed
 * 16 px above `RIG_FLOOR_Y`, so its 16 px box rests on the rig floor.
 */
#include "level/common_update.h"

#include <gtest/gtest.h>

#include "actors/bombs.h"
#include "actors/shells.h"
#include "core/state.h"
#include "level/update.h"
#include "tests/level/player_harness.h"

namespace {
struct CommonUpdate : ::testing::Test {
    void SetUp() override {
        r = rig_new(CHAR_PIMBOR, 100, RIG_FLOOR_Y - 16);
        s = r->state;
    }
    void TearDown() override { rig_free(r); }
    player_rig *r = nullptr;
    game_state *s = nullptr;
};
} // namespace

TEST_F(CommonUpdate, TheGroundCounterIsZeroAfterEveryFrameAndOnlyTheCollisionSetsIt) {
    player &p = s->player;
    // The view is placed first so that `level_update` sees the player standing, and it sets a
    // ground contact every frame.
    rig_place_view(r);
    for (int f = 0; f < 5; f++) {
        level_update(s);
        EXPECT_NE(p.contact.ground, 0) << "standing on the floor";
        level_common_update(s);
        EXPECT_EQ(p.contact.ground, 0) << f;
    }
    // The expected results trace each counter: ground 2 is cleared to 0, ceiling 7 becomes 1, left
    // 2 becomes 1, and right 1 becomes 0.
    p.contact = {2, 7, 2, 1};
    level_common_update(s);
    EXPECT_EQ(p.contact.ground, 0);
    EXPECT_EQ(p.contact.ceiling, 1);
    EXPECT_EQ(p.contact.left, 1);
    EXPECT_EQ(p.contact.right, 0);
}

TEST_F(CommonUpdate, ADecoyWallFadesOutInTenFramesWhileThePlayerIsInsideAndBackInTen) {
    decoy_wall_pool &w = s->decoy_walls;
    w.count = 2;
    // The 300 by 270 wall covers the rig player at x 100, while the second wall is away from it
    // and must keep full alpha.
    box_make(&w.box[0], 0, 0, 300, 270); // holds the player
    box_make(&w.box[1], 600, 0, 32, 32); // elsewhere
    w.alpha[0] = w.alpha[1] = 1.0f;
    for (int f = 0; f < 9; f++)
        level_common_update(s);
    // With ten frames to fade out, alpha is still above 0.05 after nine and at or below 0 after
    // the tenth; further frames keep it there.
    EXPECT_GT(w.alpha[0], 0.05f) << "not gone after nine frames";
    level_common_update(s);
    EXPECT_LE(w.alpha[0], 0.0f) << "gone after ten";
    EXPECT_EQ(w.alpha[1], 1.0f);
    level_common_update(s);
    EXPECT_LE(w.alpha[0], 0.0f) << "stays out";

    // Moving the player to x 400 takes it out of the wall, and the refresh updates the box's far
    // edges. Alpha then climbs back over the next ten frames and stays near 1.
    s->player.box.x = 400;
    box_refresh(&s->player.box);
    for (int f = 0; f < 9; f++)
        level_common_update(s);
    EXPECT_LT(w.alpha[0], 0.95f);
    level_common_update(s);
    EXPECT_GE(w.alpha[0], 0.99f) << "back after ten";
    level_common_update(s);
    EXPECT_GE(w.alpha[0], 0.99f);
    EXPECT_LE(w.alpha[0], 1.01f);
}

TEST_F(CommonUpdate, KrobbFallingFasterThanThreeBreaksTheBricksNearItsBody) {
    struct row {
        int character;
        float vy;
        int broken;
    };
    // Only Krobb falling faster than 3 breaks bricks: 3.5 breaks two of the five, while exactly
    // 3.0, Pimbor, or rising breaks none.
    for (const row &c : {row{CHAR_KROBB, 3.5f, 2}, row{CHAR_KROBB, 3.0f, 0},
                         row{CHAR_PIMBOR, 3.5f, 0}, row{CHAR_KROBB, -3.5f, 0}}) {
        player &p = s->player;
        p.character = c.character;
        box_make(&p.box, 100, 100, 12, 24); // x 100-112, y 100-124
        p.motion_y.speed = c.vy;
        brick_pool &b = s->bricks;
        b.count = 5;
        box_make(&b.box[0], 96, 124, 16, 16);  // centre (104, 132): 8 below the feet
        box_make(&b.box[1], 112, 124, 16, 16); // centre (120, 132)
        box_make(&b.box[2], 80, 124, 16, 16);  // centre (88, 132): 2 px short of the body's x
        box_make(&b.box[3], 96, 132, 16, 16);  // centre (104, 140): 16 below
        box_make(&b.box[4], 70, 124, 16, 16);  // centre (78, 132)
        level_common_update(s);
        EXPECT_EQ(b.count, 5 - c.broken) << c.character << " " << c.vy;
    }
}

TEST_F(CommonUpdate, ABlastKillsBeforeTheShellsLookAndTheKindsKeepTheirOrder) {
    chaser_pool &c = s->chasers;
    c.count = 2;
    box_make(&c.box[0], 500, 200, 16, 16); // under the blast
    box_make(&c.box[1], 800, 200, 16, 16);
    s->blasts.count = 1;
    box_make(&s->blasts.box[0], 490, 190, 40, 40);
    s->bricks.count = 2;
    box_make(&s->bricks.box[0], 500, 220, 16, 16); // under the blast as well
    box_make(&s->bricks.box[1], 900, 220, 16, 16);
    // A lit bomb the blast only grazes, with a moving shell on it clear of
    // the blast: had the shells looked first, it would have gone off.
    lit_bomb_pool &lit = s->lit_bombs;
    // The second blast only grazes the lit bomb, while shell 0, moving at 3, overlaps the bomb and
    // stays clear of the blast.
    lit.count = 1;
    box_make(&lit.box[0], 300, 200, 14, 14);
    s->blasts.count = 2;
    box_make(&s->blasts.box[1], 300, 200, 4, 4);
    shell_pool &sh = s->shells;
    sh.count = 2;
    box_make(&sh.box[0], 308, 206, 12, 14);
    box_make(&sh.box[1], 806, 204, 12, 14); // on the survivor
    sh.mx[0].speed = sh.mx[1].speed = 3;
    level_common_update(s);
    // Expected result: blast 0 removes chaser 0 and brick 0, shell 1 removes chaser 1, and the
    // bomb is knocked away without adding a blast. That leaves three defeated bodies and both
    // shells still in play.
    EXPECT_EQ(c.count, 0) << "the blast took one chaser, the shell the other";
    EXPECT_EQ(lit.count, 0);
    EXPECT_EQ(s->blasts.count, 2) << "knocked away, not set off";
    EXPECT_EQ(s->defeated_bodies.count, 3);
    EXPECT_EQ(sh.count, 2);
    EXPECT_EQ(s->bricks.count, 1);
}

TEST_F(CommonUpdate, PickupsHopSquashAndStretchAndEffectsSpinAndFade) {
    unlock_pickup_pool &u = s->unlock_pickups;
    u.count = 2;
    u.sprite[0].scale_x = u.sprite[0].scale_y = 1;
    u.sprite[1].scale_x = u.sprite[1].scale_y = 1;
    // Only pickup 0 starts with a ground contact, so only it hops; pickup 1 keeps speed 0.
    u.contact[0].ground = 2; // ticked to 1 by the contact step, still on the ground
    level_common_update(s);
    EXPECT_FLOAT_EQ(u.my[0].speed, UNLOCK_PICKUP_HOP);
    EXPECT_FLOAT_EQ(u.squash_rate[0], UNLOCK_PICKUP_SQUASH);
    EXPECT_EQ(u.my[1].speed, 0);
    level_common_update(s);
    // The squash rate is set on the hop frame and scales `scale_y` from 1 to 0.8 on the following
    // frame.
    EXPECT_FLOAT_EQ(u.sprite[0].scale_y, 0.8f) << "the squash runs from the next frame";

    fx_sprite_pool &fx = s->fx_sprites;
    fx.count = 1;
    // Each frame, the spin rate is added to the angle and the fade rate to alpha: 0 + 0.25 = 0.25
    // and 1 − 0.5 = 0.5.
    fx.spin_rate[0] = 0.25f;
    fx.fade_rate[0] = -0.5f;
    fx.sprite[0].tint = {1, 1, 1, 1};
    level_common_update(s);
    EXPECT_FLOAT_EQ(fx.sprite[0].angle, 0.25f);
    EXPECT_FLOAT_EQ(fx.sprite[0].tint.a, 0.5f);
}
