/*
 * Tests launchers and the shots they and other actors fire: bullets, homing shots and lob shots.
 * Each launcher slot runs three timers, aim, fire and rearm, which tick_launchers advances in the
 * level update's order. When ready, the aim callback looks for the player in two circles on either
 * side and arms the fire timer. The fire callback spawns the bullet with puffs and dust and clears
 * ready. Tests read the results from the fixture's pools after each tick.
 */
#include "actors/launchers.h"

#include <vector>

#include "core/assets.h"
#include "frames/frames.h"
#include "level/body.h"
#include "tests/actors/actor_fixture.h"

namespace {
class Launchers : public ActorTest {
  protected:
    // The launchers' three timer arrays in the level update's order.
    void tick_launchers() {
        launcher_pool &p = s->launchers;
        timers_tick(s, p.aim_timer, p.count);
        timers_tick(s, p.fire_timer, p.count);
        timers_tick(s, p.rearm_timer, p.count);
    }
};
} // namespace

TEST_F(Launchers, ReadyAfterASecondThenEveryTwoAndTheShotComesAfterTheAim) {
    launcher_spawn(s, 400, 200); // box (400, 186, 16, 30), centre (408, 201)
    launcher_pool &p = s->launchers;
    std::vector<int> ready_at;
    // Ready is cleared by hand each time it is seen, so each new setting gets recorded: first at
    // tick 59, then every 119 ticks.
    for (int t = 1; t <= 300; t++) {
        tick_launchers();
        if (p.ready[0]) {
            ready_at.push_back(t);
            p.ready[0] = 0;
        }
    }
    ASSERT_EQ(ready_at.size(), 3u);
    EXPECT_EQ(ready_at[0], 59);
    EXPECT_EQ(ready_at[1], 178);
    EXPECT_EQ(ready_at[2], 297);

    // The player stands in the left circle, centre (288, 199).
    place_player(282, 190, 12, 16);
    p.ready[0] = 1;
    int aimed = 0, fired = 0;
    for (int t = 1; t <= 40 && !fired; t++) {
        tick_launchers();
        // Records the first tick the aim frame shows; the loop stops on the first bullet.
        if (!aimed && p.sprite[0].anim.getter == frame_launcher_aim) aimed = t;
        if (s->bullets.count) fired = t;
    }
    EXPECT_LE(aimed, 17) << "the aim poll runs every 17 ticks";
    // The fire timer is ticked right after the aim timer, so its first of 17
    // ticks falls in the detection's own update: the shot is 16 updates on.
    EXPECT_EQ(fired - aimed, 16);
    EXPECT_EQ(p.ready[0], 0);
    ASSERT_EQ(s->bullets.count, 1);
    EXPECT_FLOAT_EQ(s->bullets.box[0].x, 374);
    EXPECT_FLOAT_EQ(s->bullets.box[0].y, 178);
    EXPECT_FLOAT_EQ(s->bullets.mx[0].speed, -2);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_launcher_fire);
    // Sixteen puffs come out of the muzzle, along with some dust.
    EXPECT_EQ(s->puffs.count, 16);
    EXPECT_FLOAT_EQ(s->puffs.box[0].x, 400) << "out of the left muzzle's right edge";
    EXPECT_LT(s->puffs.mx[0].speed, 0);
    EXPECT_GT(s->dust_particles.count, 0);
}

// Each row places a player of the given width and runs the aim once. A body wide enough to reach
// both circles still fires left, because the left circle is tested first.
TEST_F(Launchers, TheLeftCircleIsTestedFirstAndTheGapBetweenIsBlind) {
    struct row {
        const char *what;
        float player_x, player_w;
        int side; // 0 none, -1 left, 1 right
    };
    // Launcher centre x 408; circles of 80 at x 288 and 528; the player's
    // circle has its width for a radius.
    const row rows[] = {
        {"in the left circle", 300, 12, -1},
        {"in the right circle", 510, 12, 1},
        {"between the two", 402, 12, 0},
        {"a body wide enough to reach both", 300, 240, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->launchers.count = 0;
        s->bullets.count = 0;
        launcher_spawn(s, 400, 200);
        s->launchers.ready[0] = 1;
        place_player(r.player_x, 190, r.player_w, 16);
        // The aim callback is called directly with ready set. A miss leaves the fire timer at 0
        // frames and ready untouched.
        launcher_timer_aim(s, 0);
        const timer &fire = s->launchers.fire_timer[0];
        if (r.side == 0) {
            EXPECT_EQ(fire.frames, 0);
            EXPECT_EQ(s->launchers.ready[0], 1);
            continue;
        }
        ASSERT_NE(fire.fn, nullptr);
        // Runs the armed fire callback at once instead of waiting out its frames.
        fire.fn(s, 0);
        ASSERT_EQ(s->bullets.count, 1);
        EXPECT_FLOAT_EQ(s->bullets.mx[0].speed, 2.0f * r.side);
        EXPECT_EQ(s->bullets.sprite[0].flags, r.side > 0 ? 1 : 0) << "mirrored to the right";
    }
}

TEST_F(Launchers, AFullBulletPoolStillGivesTheEffects) {
    s->bullets.count = BULLET_MAX;
    launcher_spawn(s, 400, 200);
    launcher_timer_fire_right(s, 0);
    EXPECT_EQ(s->bullets.count, BULLET_MAX);
    EXPECT_EQ(s->puffs.count, 16);
    // Firing right, the puffs start at x 416, the launcher's right edge.
    EXPECT_FLOAT_EQ(s->puffs.box[0].x, 416);
    EXPECT_EQ(s->launchers.sprite[0].anim.getter, frame_launcher_fire);
}

TEST_F(Launchers, BulletsAreCappedAtTwoAndGrowToFullWidthInTenFrames) {
    // The bullet is asked for a speed of -4 but moves only 2 px on its first step, matching the
    // cap of two; the cannon sound is queued at its centre x of 112.
    bullet_spawn(s, 100, 100, -4);
    bullet_pool &b = s->bullets;
    EXPECT_EQ(sounds_of(SND_CANNON), 1);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 112);
    EXPECT_FLOAT_EQ(b.sprite[0].scale_x, 0.5f);
    EXPECT_EQ(b.sprite[0].flags, 0);
    step_pool(b, false);
    EXPECT_FLOAT_EQ(b.box[0].x, 98) << "2 px from the first step";
    for (int f = 1; f <= 10; f++) {
        // Starting from scale 0.5, growth stays under 1 for nine calls and reaches exactly 1 on
        // the tenth.
        sprites_grow(b.sprite, b.grow_rate, b.count);
        if (f < 10) {
            ASSERT_LT(b.sprite[0].scale_x, 1.0f) << f;
        }
    }
    EXPECT_FLOAT_EQ(b.sprite[0].scale_x, 1.0f);
    EXPECT_FLOAT_EQ(b.sprite[0].scale_y, 1.0f);
}

TEST_F(Launchers, HomingShotsAimAtOnceAndTurnOnlyWhileThePlayerIsNear) {
    place_player(394, 94, 12, 12);      // centre (400, 100)
    homing_shot_spawn(s, 96.5f, 96.5f); // centre (100, 100): far to the left
    homing_shot_pool &h = s->homing_shots;
    EXPECT_FLOAT_EQ(h.mx[0].speed, 3) << "aimed at 3";
    EXPECT_NEAR(h.my[0].speed, 0, 1e-5f);
    EXPECT_EQ(h.steer_timer[0].frames, 18);
    step_pool(h, false);
    EXPECT_FLOAT_EQ(h.box[0].x, 98.5f) << "capped at 2 from the first step";

    place_player(94, 200, 12, 12); // straight below, out of reach
    // After 17 ticks of the steer timer, a player outside the 64 x 64 square leaves the x speed at
    // the capped 2.
    for (int t = 0; t < 17; t++)
        timers_tick(s, h.steer_timer, h.count);
    EXPECT_FLOAT_EQ(h.mx[0].speed, 2) << "flies straight on";
    place_player(96, 124, 12, 12); // inside the 64 x 64 square, straight below
    for (int t = 0; t < 17; t++)
        timers_tick(s, h.steer_timer, h.count);
    EXPECT_NEAR(h.mx[0].speed, 0, 0.1f);
    EXPECT_FLOAT_EQ(h.my[0].speed, 3) << "turned toward the player";

    h.count = 0;
    place_player(94, 94, 12, 12);
    // The shot's centre starts within 3 px of the player's centre, so it spawns with no speed at
    // all.
    homing_shot_spawn(s, 96.5f, 97.5f); // within the 3 x 3 arrival of the player
    EXPECT_EQ(h.mx[0].speed, 0);
    EXPECT_EQ(h.my[0].speed, 0);
}

TEST_F(Launchers, LobShotsReturnTheirIndexOrMinusOne) {
    // A spawn returns its slot index, 0 here, with a downward pull of 0.3 and a looping animation;
    // once the pool is full it returns -1 and leaves the count alone.
    EXPECT_EQ(lob_shot_spawn(s, 10, 10, 8, 8, 1, -2, frame_homing_shot), 0);
    EXPECT_FLOAT_EQ(s->lob_shots.my[0].accel, 0.3f);
    EXPECT_EQ(s->lob_shots.sprite[0].anim.loop, 1);
    s->lob_shots.count = LOB_SHOT_MAX;
    EXPECT_EQ(lob_shot_spawn(s, 10, 10, 8, 8, 1, -2, frame_homing_shot), -1);
    EXPECT_EQ(s->lob_shots.count, LOB_SHOT_MAX);
}
