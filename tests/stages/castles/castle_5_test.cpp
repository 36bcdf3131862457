/*
 * Tests castle 5's layout, coin records, one-shot bullet, poof trap and drawing. castle_5_statics
 * is a global record holding the bullet flag and the fade, so SetUp resets it before building.
 * Ticks are driven by moving the player's right edge with right_edge_at. Draw checks use
 * solid-colour bitmaps, pixel samples and a draw_recorder that lists what was drawn.
 */
#include "stages/castles/castle_5.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/actor_poof_trap.h"
#include "actors/boss_vine_plant.h"
#include "actors/launchers.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/death.h"
#include "level/level.h"
#include "screens/pause.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle5Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // The global record is reset first so that an earlier test's fade or bullet flag cannot
        // leak into this one.
        castle_5_statics_reset();
        build(castle_5_new);
    }
};
} // namespace

TEST_F(Castle5Test, TheTailPlacesTheRideTheVineTheTrapAndTheDoor) {
    ASSERT_EQ(t->trigger_platforms.count, 1);
    const trigger_platform_pool &r = t->trigger_platforms;
    EXPECT_FLOAT_EQ(r.box[0].x, 1296.0f);
    EXPECT_FLOAT_EQ(r.box[0].y, 128.0f);
    // 1300.8 is compared exactly, not as a rounded float.
    EXPECT_EQ(r.trigger_x[0], 1300.8f);
    EXPECT_FLOAT_EQ(r.fall_x[0], 1520.0f);
    EXPECT_EQ(r.mx[0].speed, 0.0f) << "still until the player passes";
    EXPECT_EQ(r.start_vx[0], 1.0f);
    EXPECT_EQ(r.sprite[0].anim.getter, nullptr) << "drawn as the lattice bar";
    const boss_vine_plant_statics &v = boss_vine_plant_peek();
    EXPECT_FLOAT_EQ(v.head_box.x, 3008.0f);
    EXPECT_FLOAT_EQ(v.head_box.y, 112.0f);
    EXPECT_FLOAT_EQ(v.head_box.w, 50.0f);
    EXPECT_FLOAT_EQ(v.area.x, 2960.0f);
    EXPECT_FLOAT_EQ(v.area.w, 96.0f);
    EXPECT_FLOAT_EQ(v.area.h, 64.0f);
    const actor_poof_trap_statics &trap = actor_poof_trap_peek();
    EXPECT_EQ(trap.armed, 1);
    EXPECT_FLOAT_EQ(trap.box.x, 3296.0f);
    EXPECT_FLOAT_EQ(trap.box.y, 160.0f);
    EXPECT_FLOAT_EQ(trap.trigger_x, 3280.0f);
    const actor_exit_door_statics &door = actor_exit_door_peek();
    EXPECT_FLOAT_EQ(door.doorway.x, 3472.0f);
    EXPECT_FLOAT_EQ(door.doorway.y, 144.0f);
    EXPECT_FLOAT_EQ(door.trigger_x, 3392.0f);
    EXPECT_FLOAT_EQ(door.door_value, 1.0f);
    EXPECT_EQ(castle_5_statics.bullet_fired, 0);
}

// Coins 2 and 5 collected before: outside the run the coin is gone and the
// block spent, and the others keep their numbers; the run places all ten.
TEST_F(Castle5Test, CollectedCoinsStayGoneOutsideTheRunAndKeepTheOthersNumbers) {
    // For each mode the state is made by hand so that the profile (world 4, stage 4, coins 2 and 5
    // already taken) is in place before setup places the coins.
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_RUN}) {
        SCOPED_TRACE(mode);
        drop();
        t = castle_5_new();
        ASSERT_NE(t, nullptr);
        t->profile.world = 4;
        t->profile.stage = 4;
        t->profile.flags[PFLAG_MODE] = mode;
        t->profile.coins[4][4][2] = t->profile.coins[4][4][5] = 1;
        t->fps = 60.0;
        level_reset(t);
        t->setup(t, render, audio);
        const bool run = mode == PLAY_MODE_RUN;
        // Both modes end with the coin index at 10, so a taken coin still uses up its number.
        EXPECT_EQ(t->coin_index, 10);
        // In the run all coins appear, 8 loose plus the 2 in blocks; outside it the coin at 976 is
        // gone and the block at (1568, 112) is spent, leaving 7 loose coins and 1 live block.
        ASSERT_EQ(t->coins.count, run ? 8 : 7);
        bool at_976 = false;
        for (int i = 0; i < t->coins.count; i++)
            at_976 = at_976 || t->coins.box[i].x == 976.0f;
        EXPECT_EQ(at_976, run);
        // The coin at 1104 sits one slot further in the run because the coin at 976 comes before
        // it in the pool.
        EXPECT_EQ(t->coins.coin_number[run ? 3 : 2], 3) << "the coin at 1104 is still 3";
        EXPECT_EQ(t->coins.coin_number[t->coins.count - 1], 9);
        EXPECT_EQ(t->item_blocks.count, run ? 2 : 1);
        ASSERT_EQ(t->used_blocks.count, run ? 0 : 1);
        if (!run) {
            EXPECT_FLOAT_EQ(t->used_blocks.box[0].x, 1568.0f);
            EXPECT_FLOAT_EQ(t->used_blocks.box[0].y, 112.0f);
        }
    }
}

// One bullet a run, first past 1632 strictly, from (1952, 80) with its
// cannon at 1964; marked fired even when the pool cannot take it.
TEST_F(Castle5Test, OneBulletComesInPastTheLineAndOnlyOnceARun) {
    // An edge exactly at 1632 does not fire; 1632.5 fires a 34 by 28 bullet at (1952, 80) with
    // speed -2, and the cannon is heard 12 px right of it, at 1964.
    right_edge_at(1632.0f);
    castle_5_tick(t);
    EXPECT_EQ(t->bullets.count, 0) << "1632 is not past it";
    t->sounds.count = 0;
    right_edge_at(1632.5f);
    castle_5_tick(t);
    ASSERT_EQ(t->bullets.count, 1);
    EXPECT_FLOAT_EQ(t->bullets.box[0].x, 1952.0f);
    EXPECT_FLOAT_EQ(t->bullets.box[0].y, 80.0f);
    EXPECT_FLOAT_EQ(t->bullets.box[0].w, 34.0f);
    EXPECT_FLOAT_EQ(t->bullets.box[0].h, 28.0f);
    EXPECT_FLOAT_EQ(t->bullets.mx[0].speed, -2.0f);
    EXPECT_EQ(sounds_at(SND_CANNON, 1964.0f), 1);
    // Going back to 1500 and over the line again to 1700 must not fire a second bullet.
    for (float x2 : {1500.0f, 1700.0f}) {
        right_edge_at(x2);
        castle_5_tick(t);
    }
    EXPECT_EQ(t->bullets.count, 1) << "crossing again fires nothing";

    // A new build resets the flag, so the shot can fire again.
    build(castle_5_new); // a restart fires it again
    right_edge_at(1640.0f);
    castle_5_tick(t);
    EXPECT_EQ(t->bullets.count, 1);

    build(castle_5_new);
    // With the pool full the tick still marks the shot as fired; once the pool is emptied, a later
    // crossing spawns nothing.
    for (int i = 0; i < BULLET_MAX; i++)
        bullet_spawn(t, 1700.0f, 80.0f, -2.0f);
    ASSERT_EQ(t->bullets.count, BULLET_MAX);
    right_edge_at(1640.0f);
    castle_5_tick(t);
    EXPECT_EQ(castle_5_statics.bullet_fired, 1);
    t->bullets.count = 0;
    right_edge_at(1700.0f);
    castle_5_tick(t);
    EXPECT_EQ(t->bullets.count, 0) << "not tried again";
}

TEST_F(Castle5Test, TheTrapTurnsIntoAChaserOnce) {
    // 3281 is past the trap's line at 3280: one tick disarms it, adds a puff of at least 20
    // sparkles and plays the poof sound, and the chaser it queues comes out on the next tick.
    right_edge_at(3281.0f);
    t->sounds.count = 0;
    const int sparkles = t->sparkles.count;
    castle_5_tick(t);
    EXPECT_EQ(actor_poof_trap_peek().armed, 0);
    const int puff = t->sparkles.count - sparkles;
    EXPECT_GE(puff, 20);
    bool poof = false;
    for (int i = 0; i < t->sounds.count; i++)
        poof = poof || t->sounds.ids[i] == SND_POOF;
    EXPECT_TRUE(poof);
    EXPECT_EQ(t->chasers.count, 0) << "queued on the view's edge";
    right_edge_at(3281.0f);
    castle_5_tick(t);
    EXPECT_EQ(t->chasers.count, 1) << "and in the next update";
    // Fewer than twice the first puff's sparkles after the second tick shows the trap did not puff
    // again.
    EXPECT_LT(t->sparkles.count - sparkles, 2 * puff) << "springs once";
}

// The veil shows on 101 draws in a row, whichever slot makes them; the
// decoy is drawn over it; the backdrop drifts to -30.4 at the end.
TEST_F(Castle5Test, TheVeilLastsAHundredAndOneDrawsAndTheDecoyShowsOverIt) {
    // A green backdrop and a near-white master sheet, so a red of 250 can only come from the
    // master sheet.
    solid_bitmap(BMP_BG_PIPE_CASTLE, 640, 288, al_map_rgb(0, 100, 0));
    solid_bitmap(BMP_MASTER, 1024, 1024, al_map_rgb(250, 250, 250));
    al_set_target_bitmap(render->screen);
    frame(t, render);
    int veiled = 0;
    // Each draw made while the fade's alpha was still above 0 counts as veiled and must leave
    // anim_step at 0; over 110 calls exactly 101 of them must be veiled.
    for (int call = 1; call <= 110; call++) {
        const float before = castle_5_statics.fade.alpha;
        render->anim_step = 1;
        // A pause opened at once paints the castle through its own draw.
        if (call == 5)
            pause_draw(t, render);
        else
            castle_5_draw(t, render);
        if (before > 0.0f) {
            veiled++;
            EXPECT_EQ(render->anim_step, 0) << call;
        }
        if (call == 1) {
            EXPECT_EQ(castle_5_statics.fade.alpha, 0.99f);
        }
    }
    EXPECT_EQ(veiled, 101);

    // The decoy under a veil at full strength, drawn after it.
    castle_5_statics.fade = {1.0f, -0.01f};
    t->camera.offset_x[0] = -3040.0f;
    {
        draw_recorder rec;
        castle_5_draw(t, render);
        const std::vector<drawn> back = rec.of(render->bitmaps[BMP_BG_PIPE_CASTLE]);
        ASSERT_EQ(back.size(), 1u);
        // With the view at 3040 the backdrop is drawn once, at -30.4 (-3040 × 0.01), and not
        // flipped.
        EXPECT_EQ(back[0].x, -30.4f);
        EXPECT_EQ(back[0].flags, 0);
    }
    const box &trap = actor_poof_trap_peek().box;
    // The pixel at the trap's centre, 8 below its top on screen, must be the master sheet's 250
    // red, so the decoy is drawn after the veil.
    EXPECT_EQ(
        px(render->screen, static_cast<int>(trap.cx - 3040.0f), static_cast<int>(trap.y + 8.0f), 0),
        250);
    t->camera.offset_x[0] = 0.0f;
    draw_recorder rec;
    castle_5_draw(t, render);
    // With the offset back at 0 the backdrop is drawn at x 0.
    EXPECT_EQ(rec.of(render->bitmaps[BMP_BG_PIPE_CASTLE])[0].x, 0.0f);
}
