/*
 * Tests castle 3's pillars, flame jumpers and embers through the shared stage fixture. Most tests
 * build the castle in a given play mode and read the pools. One test creates the state by hand so
 * that a pool's count can be set before level_reset and setup run. View triggers are fired with
 * triggers_fire to see which actors each mode queues.
 */
#include "stages/castles/castle_3.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/boss_lobber.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/trigger.h"
#include "frames/frames.h"
#include "level/level.h"
#include "tests/stages/stage_fixture.h"

namespace {
using Castle3Test = StageTest;
} // namespace

TEST_F(Castle3Test, ThePillarsHangFromTheirPlatformsAndCrashAsTheyGo) {
    build(castle_3_new);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().doorway.x, 3504.0f);
    EXPECT_EQ(boss_lobber_peek().active, 0) << "asleep until the player nears it";
    // Each pillar's trigger line is 16 left of its x; all five share the pillar frame, the bosses
    // sheet, top anchoring and the tree-fall sound.
    const trigger_platform_pool &p = t->trigger_platforms;
    ASSERT_EQ(p.count, 5);
    const struct {
        float x, trigger_x, vx, vy;
    } pillars[] = {{496, 480, 0, 3},
                   {608, 592, 0, 3},
                   {1968, 1952, 3, 3},
                   {2432, 2416, 0, 3},
                   {3312, 3296, -3, 3}};
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(p.box[i].x, pillars[i].x);
        EXPECT_FLOAT_EQ(p.trigger_x[i], pillars[i].trigger_x);
        EXPECT_FLOAT_EQ(p.start_vx[i], pillars[i].vx);
        EXPECT_FLOAT_EQ(p.start_vy[i], pillars[i].vy);
        EXPECT_EQ(p.sprite[i].anim.getter, frame_castle_3_pillar);
        EXPECT_EQ(p.sprite[i].bitmap, BMP_BOSSES);
        EXPECT_EQ(p.sprite[i].anchor, ANCHOR_TOP);
        EXPECT_EQ(p.sound[i], SND_TREE_FALL);
    }
    EXPECT_EQ(t->coins.count, 4);
    EXPECT_EQ(t->item_blocks.count, 6);
}

// Platforms that were never placed are left alone: a full pool places two
// of the five pillars and changes nothing of the platforms already there.
TEST_F(Castle3Test, APillarThePoolCannotTakeIsSkipped) {
    // The state is made by hand rather than through build so that the pool's count can be set
    // before level_reset and setup; the test expects that count to survive and only two pillars to
    // be placed.
    drop();
    t = castle_3_new();
    ASSERT_NE(t, nullptr);
    t->fps = 60.0;
    t->trigger_platforms.count = TRIGGER_PLATFORM_MAX - 2;
    level_reset(t);
    t->setup(t, render, audio);
    const trigger_platform_pool &p = t->trigger_platforms;
    EXPECT_EQ(p.count, TRIGGER_PLATFORM_MAX);
    // A sound of 0 in the preset slots shows that setup wrote nothing into them.
    for (int i = 0; i < TRIGGER_PLATFORM_MAX - 2; i++)
        EXPECT_EQ(p.sound[i], 0) << i;
    EXPECT_EQ(p.sound[TRIGGER_PLATFORM_MAX - 1], SND_TREE_FALL);
}

TEST_F(Castle3Test, FlameJumpersLeapInTheChainedRunOnly) {
    for (int32_t mode : {0, 1, 2}) { // normal, New Game Plus, the run
        SCOPED_TRACE(mode);
        build(castle_3_new, mode);
        const bool run = mode == PLAY_MODE_RUN;
        // Three volley throwers of the layout wait on the view, then the jumpers.
        ASSERT_EQ(t->view_triggers.count, run ? 7 : 3);
        if (run) {
            const float xs[] = {416, 1712, 2240, 3360};
            for (int k = 0; k < 4; k++)
                EXPECT_FLOAT_EQ(t->view_triggers.x[3 + k], xs[k]);
        }
        const int throwers = t->volley_throwers.count;
        // A line at 4000 is past every trigger, so each queued actor spawns: three throwers, plus
        // four jumpers in the run.
        triggers_fire(t, &t->view_triggers, 4000.0f);
        EXPECT_EQ(t->flame_jumpers.count, run ? 4 : 0);
        EXPECT_EQ(t->volley_throwers.count, throwers + 3);
    }
}

TEST_F(Castle3Test, EightEmbersAFrameRiseFromTheBottomOfTheViewAsGlows) {
    build(castle_3_new);
    // One tick must spawn eight non-looping glows, each at or below y 262 and no further right
    // than the view's right edge.
    castle_3_tick(t);
    const ember_pool &e = t->embers;
    ASSERT_EQ(e.count, 8);
    for (int i = 0; i < e.count; i++) {
        SCOPED_TRACE(i);
        EXPECT_EQ(e.sprite[i].anim.getter, frame_glow);
        EXPECT_EQ(e.sprite[i].anim.loop, 0);
        EXPECT_GE(e.box[i].y, 265.0f - 3.0f);
        EXPECT_LE(e.box[i].x, t->camera.view[0].x2);
    }
}
