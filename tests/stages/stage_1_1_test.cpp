/*
 * Checks stage 1-1 through the shared StageTest fixture. Each test builds the stage with
 * stage_1_1_new. It then reads the laid-out state, calls stage_1_1_tick, stage_1_1_lights or
 * stage_1_1_draw directly, or plays whole frames through the fixture's virtual input. The stage's
 * own record, stage_1_1_statics, is cleared only in SetUp, not by build. That is why the hopper
 * and beam tests can rebuild mid-test and see their countdown and brightness carry over, as on a
 * second visit. Runner triggers are checked by firing each callback into a separately allocated
 * state, so the stage under test is left untouched.
 */
#include "stages/world1/stage_1_1.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <cmath>
#include <cstring>

#include "actors/kidnap_board.h"
#include "actors/runners.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/runner.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/death.h"
#include "level/player.h"
#include "screens/pause.h"
#include "actors/actor_npc.h"
#include "actors/item_blocks.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "stages/world1/stage_1_1_room.h"
#include "stages/world1/stage_1_2.h"
#include "tests/stages/stage_fixture.h"

namespace {
// Narrows the shared fixture to stage 1-1: a per-test reset of the stage record and a build that
// always uses stage_1_1_new.
class Stage11Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // Needed because build leaves stage_1_1_statics as it is; without this reset, the hopper
        // countdown and light value left by one test would change the next test's results.
        stage_1_1_statics_reset();
    }
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        return StageTest::build(stage_1_1_new, mode);
    }
};
} // namespace

TEST_F(Stage11Test, SetupLaysOutTheStageWithItsFiguresTriggersAndSigns) {
    build();
    // 220 columns by 17 rows of 16-pixel tiles give a level of 3520 by 272 pixels.
    EXPECT_FLOAT_EQ(t->level_bounds.w, 220 * 16.0f);
    EXPECT_FLOAT_EQ(t->level_bounds.h, 17 * 16.0f);
    EXPECT_EQ(t->zone_count, 84);
    EXPECT_FLOAT_EQ(t->player.box.x, 128.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 64.0f);
    EXPECT_FLOAT_EQ(t->goal.x, 3312.0f);
    EXPECT_FLOAT_EQ(t->goal.y, 224.0f);
    // A death restarts this same stage, since setup registers its own factory.
    EXPECT_EQ(level_restart_factory(), stage_1_1_new);

    const actor_npc_statics &npc = actor_npc_peek();
    EXPECT_FLOAT_EQ(npc.box.x, 304.0f);
    EXPECT_FLOAT_EQ(npc.box.y, 224.0f);
    EXPECT_EQ(npc.sprite.anim.getter, frame_hollibar);
    EXPECT_STREQ(npc.text,
                 "Oh my, the Princess has been taken! Who would guess that a free joyride with "
                 "Dreknar in his Tarvel Whirlcup would be some kind of trick?");

    // Each row is a view trigger's x, the x the runner spawns at on y 224, and the speed it must
    // run at; a negative speed runs left, as at trigger 672 spawning at 688.
    struct {
        float trigger, x, speed;
    } runners[] = {
        {672, 688, -3}, {992, 496, 3}, {1312, 1328, -3}, {2592, 2576, -3}, {3008, 2528, 3}};
    for (auto &r : runners) {
        int found = -1;
        // Found by trigger x rather than by index, so the order the stage adds triggers in does
        // not matter; if two shared an x, the last would be taken.
        for (int i = 0; i < t->view_triggers.count; i++)
            if (t->view_triggers.x[i] == r.trigger) found = i;
        ASSERT_GE(found, 0) << r.trigger;
        EXPECT_FLOAT_EQ(t->view_triggers.a[found], r.x);
        EXPECT_FLOAT_EQ(t->view_triggers.b[found], 224.0f);
        // A fresh state takes the spawn so its runner pool holds exactly the one runner the
        // callback made; it is freed before the next row.
        game_state *probe = state_alloc();
        t->view_triggers.fn[found](probe, t->view_triggers.a[found], t->view_triggers.b[found]);
        ASSERT_EQ(probe->runners.count, 1);
        EXPECT_FLOAT_EQ(probe->runners.mx[0].speed, r.speed) << r.trigger;
        state_free(probe);
    }

    struct {
        float x, y, w, h;
        int32_t bitmap;
    } signs[] = {{1296, 192, 32, 64, BMP_STATUE_PLAQUE},
                 {1792, 224, 16, 16, BMP_JUMPER_SNELK_SIGN},
                 {2624, 224, 16, 16, BMP_GUARD_SNELK_DIALOGUE}};
    ASSERT_EQ(t->signs.count, 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(t->signs.box[i].x, signs[i].x);
        EXPECT_FLOAT_EQ(t->signs.box[i].y, signs[i].y);
        EXPECT_FLOAT_EQ(t->signs.box[i].w, signs[i].w);
        EXPECT_FLOAT_EQ(t->signs.box[i].h, signs[i].h);
        EXPECT_EQ(t->signs.bitmap[i], signs[i].bitmap);
    }
    // A single decoy wall drawn with the castle-wall picture, 64 by 64 at (2976, 176).
    const decoy_wall_pool &d = t->decoy_walls;
    ASSERT_EQ(d.count, 1);
    EXPECT_FLOAT_EQ(d.box[0].x, 2976.0f);
    EXPECT_FLOAT_EQ(d.box[0].y, 176.0f);
    EXPECT_FLOAT_EQ(d.box[0].w, 64.0f);
    EXPECT_FLOAT_EQ(d.box[0].h, 64.0f);
    EXPECT_EQ(d.bitmap[0], BMP_DECOY_PRINCESS_CASTLE_WALL);

    const stage_1_1_record &k = stage_1_1_statics;
    EXPECT_FLOAT_EQ(k.hopper_box.x, 1968.0f);
    EXPECT_FLOAT_EQ(k.hopper_box.y, 224.0f);
    EXPECT_EQ(k.hopper_sprite.anim.getter, frame_stage_1_1_hopper_stand);
    EXPECT_FLOAT_EQ(k.ledge_box.y, 60.8f);
    EXPECT_EQ(k.ledge_sprite.anchor, ANCHOR_CENTRE);
    EXPECT_EQ(k.ledge_sprite.anim.period, 3);
    EXPECT_EQ(k.ledge_sprite.anim.getter, frame_stage_1_1_ledge_npc);
    // Building the stage marks the kidnap board's sign as already shown.
    EXPECT_EQ(kidnap_board_statics.sign_shown, 1);
}

// The blocks sit side by side at x 1424, 1440 and 1456 and take coin numbers 0, 1 and 2, so
// coin_index is left at 3 for any coin laid out after them.
TEST_F(Stage11Test, TheThreeCoinBlocksTakeTheFirstCoinNumbers) {
    build();
    const item_block_pool &b = t->item_blocks;
    ASSERT_EQ(b.count, 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(b.box[i].x, 1424.0f + 16 * i);
        EXPECT_FLOAT_EQ(b.box[i].y, 176.0f);
        EXPECT_EQ(b.coin_number[i], i);
    }
    EXPECT_EQ(t->coin_index, 3);
}

// Normal and new-game-plus play keep the door to the room and set no chained exit; the chained run
// has no door and exits straight to stage 1-2.
TEST_F(Stage11Test, TheDoorToTheRoomExistsOutsideTheChainedRunOnly) {
    struct {
        int32_t mode;
        int doors;
        state_factory exit;
    } cases[] = {{PLAY_MODE_NORMAL, 1, nullptr},
                 {PLAY_MODE_NEW_GAME_PLUS, 1, nullptr},
                 {PLAY_MODE_RUN, 0, stage_1_2_new}};
    for (auto &c : cases) {
        // Each case rebuilds, so the previous mode's pools are not carried into the next check.
        build(c.mode);
        const warp_pipe_pool &w = t->warp_pipes;
        EXPECT_EQ(w.count, c.doors) << c.mode;
        EXPECT_EQ(t->exit_next, c.exit) << c.mode;
        if (c.doors) {
            EXPECT_FLOAT_EQ(w.box[0].x, 2992.0f);
            EXPECT_FLOAT_EQ(w.box[0].y, 224.0f);
            EXPECT_EQ(w.sprite[0].anim.getter, frame_warp_entry_a);
            EXPECT_EQ(w.target[0], stage_1_1_room_new);
            // The door takes the player in by itself, without an enter press.
            EXPECT_EQ(w.auto_enter[0], 1);
        }
    }
}

// The height is set to -40 before every tick, so the clamp to -5 is proven three times from the
// same start, not once followed by idle frames.
TEST_F(Stage11Test, ThePlayerCannotRiseMoreThanFivePixelsAboveTheTop) {
    build();
    for (int f = 0; f < 3; f++) {
        t->player.box.y = -40.0f;
        stage_1_1_tick(t);
        EXPECT_FLOAT_EQ(t->player.box.y, -5.0f) << f;
    }
    // Only y is clamped: the derived y2 is left from before, so it no longer equals y + h.
    EXPECT_NE(t->player.box.y2, t->player.box.y + t->player.box.h) << "the box is not refreshed";
}

// The first hop comes on the first tick, when the countdown is set to 300. The tick at f = 1
// leaves 299, and the one at f = 300 leaves 0. The tick at f = 301 hops again and sets 300, and so
// does f = 602. Over 700 frames that makes two hops 301 apart, and the next would fall at 903.
TEST_F(Stage11Test, TheHopperHopsEvery301FramesAndKeepsItsRhythmAcrossVisits) {
    build();
    const stage_1_1_record &k = stage_1_1_statics;
    stage_1_1_tick(t); // the tick before the fade-in: the first hop of the run
    EXPECT_EQ(k.hopper_countdown, 300);
    EXPECT_FLOAT_EQ(k.hopper_x_motion.speed, 2.0f);
    EXPECT_EQ(k.hopper_sprite.flags, 1) << "faces right while moving right";
    int hops = 0, last_hop = 0, gap = 0;
    float top = 224.0f, far_right = 0.0f;
    for (int f = 1; f <= 700; f++) {
        stage_1_1_tick(t);
        top = std::fmin(top, k.hopper_box.y);
        far_right = std::fmax(far_right, k.hopper_box.x2);
        // A countdown reading 300 marks a frame on which a hop started.
        if (k.hopper_countdown == 300) {
            hops++;
            gap = f - last_hop;
            last_hop = f;
        }
        // Frame 150 lies midway between hops, well after the first hop has landed.
        if (f == 150) {
            // Put back to 224 each frame, then moved by the speed gravity gives it.
            EXPECT_NEAR(k.hopper_box.y, 224.0f, 0.1f) << "landed by the rule";
            EXPECT_NEAR(k.hopper_box.x, 1983.0f, 3.0f);
            EXPECT_FLOAT_EQ(k.hopper_x_motion.speed, 0.0f);
            EXPECT_EQ(k.hopper_sprite.anim.getter, frame_stage_1_1_hopper_stand);
        }
    }
    EXPECT_EQ(hops, 2);
    EXPECT_EQ(gap, 301);
    EXPECT_LE(far_right, 2048.0f + 2.0f) << "the right hop is cut at 2032";
    EXPECT_LT(top, 170.0f) << "the hop back rises to about 159";

    // The countdown survives the rebuild, while the hopper's box is laid out afresh at x 1968.
    const int32_t kept = k.hopper_countdown;
    build(); // a second visit, as after a death
    EXPECT_EQ(k.hopper_countdown, kept);
    stage_1_1_tick(t);
    EXPECT_EQ(k.hopper_countdown, kept - 1) << "it stands until its countdown runs out";
    EXPECT_FLOAT_EQ(k.hopper_box.x, 1968.0f);
}

// Two hundred calls are enough for the brightness to climb from zero to its top of 1. Each later
// change of light_step is logged as a turn. Turns 0 and 2 are the same kind of turn, as are 1 and
// 3, so each pair spans one full cycle of 153 frames.
TEST_F(Stage11Test, TheBeamsClimbFromZeroThenPulseAndCarryOver) {
    build();
    al_set_target_bitmap(render->effect);
    stage_1_1_record &k = stage_1_1_statics;
    // stage_1_1_lights is called directly, so only the light value and step advance; no tick runs.
    for (int f = 0; f < 200; f++)
        stage_1_1_lights(t, render);
    EXPECT_NEAR(k.light_value, 1.0f, 0.0001f);
    int turns[4] = {}, n = 0;
    float step = k.light_step;
    for (int f = 1; f <= 700 && n < 4; f++) {
        stage_1_1_lights(t, render);
        if (k.light_step != step) turns[n++] = f;
        step = k.light_step;
    }
    ASSERT_EQ(n, 4);
    // "About 100 frames up and 50 down": by the steps, about 102 climbing from
    // below 0.5 past 1 and 51 falling back.
    EXPECT_EQ(turns[2] - turns[0], 153);
    EXPECT_EQ(turns[3] - turns[1], 153);
    // Like the hopper countdown, the light value is not reset by build.
    const float kept = k.light_value;
    build();
    EXPECT_FLOAT_EQ(k.light_value, kept);
}

TEST_F(Stage11Test, DrawShowsTheSkyAndSevenChandeliersWithNoneAt700) {
    build();
    // An 8-by-8 red chandelier picture makes each drawn chandelier show as pure red at its
    // top-left pixels.
    solid_bitmap(BMP_CHANDELIER, 8, 8, al_map_rgb(255, 0, 0));
    al_set_target_bitmap(render->screen);
    stage_1_1_draw(t, render);
    // The sky colour with no lights applied reads about (5, 26, 51).
    EXPECT_NEAR(px(render->screen, 300, 100, 0), 5, 1);
    EXPECT_NEAR(px(render->screen, 300, 100, 1), 26, 1);
    EXPECT_NEAR(px(render->screen, 300, 100, 2), 51, 1);
    EXPECT_EQ(px(render->screen, 201, 1, 0), 255) << "the chandelier at 200";
    struct {
        float view_x;
        bool lit;
    } cases[] = {{500, false}, {1000, true}, {1500, true}, {3500, true}};
    for (auto &c : cases) {
        // offset_x is the negated view x.
        t->camera.offset_x[0] = -c.view_x;
        stage_1_1_draw(t, render);
        EXPECT_EQ(px(render->screen, 201, 1, 0) == 255, c.lit) << c.view_x + 200;
    }
}

TEST_F(Stage11Test, LightsDarkenTheStageExceptUnderTheBeams) {
    build();
    // A white inverted-light picture marks where the beams cut through the darkness.
    solid_bitmap(BMP_INVERTED_BIGLIGHT, 8, 8, al_map_rgb(255, 255, 255));
    // Full brightness is forced so the beam pixel reads at its strongest.
    stage_1_1_statics.light_value = 1.0f;
    al_set_target_bitmap(render->screen);
    stage_1_1_draw(t, render);
    render_draw_lights(t, render);
    // Away from the beams the effect layer is opaque, with red about 51 and blue about 26; under
    // the beam at (232, 26) red reaches 255.
    EXPECT_NEAR(px(render->effect, 100, 100, 0), 51, 1);
    EXPECT_NEAR(px(render->effect, 100, 100, 2), 26, 1);
    EXPECT_EQ(px(render->effect, 100, 100, 3), 255);
    EXPECT_EQ(px(render->effect, 232, 26, 0), 255) << "the beam under the chandelier at 200";
    // Once lights are drawn over it, the sky's (5, 26, 51) reads about (0, 0, 26).
    EXPECT_NEAR(px(render->screen, 300, 100, 0), 0, 1) << "the sky reads about (0, 0, 26)";
    EXPECT_NEAR(px(render->screen, 300, 100, 1), 0, 1);
    EXPECT_NEAR(px(render->screen, 300, 100, 2), 26, 1);
}

TEST_F(Stage11Test, RunnersDashAlongTheGroundAndVanishOnePerFrameOutsideTheView) {
    build();
    // Spawned at height 200, above the ground, so the first ticks let it fall until its bottom
    // rests at 240.
    runner_spawn_right(t, 200.0f, 200.0f);
    for (int f = 0; f < 30; f++)
        stage_1_1_tick(t);
    ASSERT_EQ(t->runners.count, 1);
    EXPECT_FLOAT_EQ(t->runners.box[0].y2, 240.0f) << "it falls onto the ground of row 15";
    // Thirty ticks at 3 pixels a frame carry it from 200 to 290.
    EXPECT_NEAR(t->runners.box[0].x, 200.0f + 3.0f * 30, 0.01f) << "3 pixels a frame";

    // Two runners far outside the view's neighbourhood: the last one goes first.
    runner_spawn_left(t, 1000.0f, 224.0f);
    runner_spawn_left(t, 1100.0f, 224.0f);
    stage_1_1_tick(t);
    ASSERT_EQ(t->runners.count, 2);
    // After one tick the runner spawned at 1100, last in the pool, is gone and the one from 1000
    // has moved left to 997. The next tick removes that one too.
    EXPECT_FLOAT_EQ(t->runners.box[1].x, 997.0f);
    stage_1_1_tick(t);
    ASSERT_EQ(t->runners.count, 1);
    // The first runner, at about 290 to 296, lies inside the view and is kept.
    EXPECT_LT(t->runners.box[0].x, 496.0f) << "the one inside the view stays";
}

// The road played on the virtual display stands the player still some way
// short of the roof over the door pipe, then presses right, jump and run at
// once; the keys may reach the game a few frames apart. From anywhere in the
// mark's span the jump kicks off the roof's face onto it and the run carries
// the player off its far side ahead of the chaser to the goal. Without run
// the chaser catches it; too near the roof the jump lands on the pipe.
TEST_F(Stage11Test, TheLeapFromTheMarkBeforeTheRoofReachesTheGoalOnlyWithRun) {
    // STUCK stands for no outcome within 600 frames.
    enum end { GOAL, DIED, ROOM, STUCK };
    const struct {
        float right_edge; // of the player standing still
        int right_from, run_from;
        end expected;
    } cases[] = {{2938.0f, 0, 0, GOAL},  {2950.0f, 0, 0, GOAL}, {2962.0f, 0, 0, GOAL},
                 {2938.0f, 2, 0, GOAL},  {2962.0f, 0, 3, GOAL}, {2950.0f, 6, 6, GOAL},
                 {2950.0f, 0, -1, DIED}, {2966.0f, 0, 0, ROOM}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.right_edge << " right " << c.right_from << " run " << c.run_from);
        build();
        // Binds the virtual input to this state, so the held actions reach the player in frame().
        in.bind(t);
        player &p = t->player;
        // Places the player so its right edge sits on right_edge and its feet rest on the ground
        // at y 240.
        p.box.x = c.right_edge - p.box.w;
        p.box.y = 240.0f - p.box.h;
        // Refreshes the box's derived edges after the direct writes to x and y.
        box_refresh(&p.box);
        end got = STUCK;
        // Stops at the first outcome, so a later frame cannot overwrite it.
        for (int f = 0; f < 600 && got == STUCK; f++) {
            in.hold(ACTION_JUMP);
            in.hold(ACTION_RIGHT, f >= c.right_from);
            in.hold(ACTION_RUN, c.run_from >= 0 && f >= c.run_from);
            frame(t, render);
            // Reaching the goal puts the game into its scripted phase.
            if (t->phase == PHASE_SCRIPTED) got = GOAL;
            if (p.dying) got = DIED;
            // A door entry shows as entered on pipe 0, the only door this stage has.
            if (t->warp_pipes.count > 0 && t->warp_pipes.entered[0]) got = ROOM;
        }
        EXPECT_EQ(got, c.expected);
    }
}
