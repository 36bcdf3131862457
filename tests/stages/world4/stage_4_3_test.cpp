/*
 * Tests stage 4-3: the cloud stalker's timing, behaviour under pause and photograph, the first
 * shell walker, the sand decoy over the pit, the pipe to the secret room, and the draw's orange
 * wash and cloud layer. The cloud level lives in actor_cloud_stalker_record, a shared record that
 * the stage tick lowers by 0.001 per call and that a new build resets to 1. The tests therefore
 * read it after driving ticks or frames. frame_heard runs input and the current phase's tick as
 * one frame would, then reports whether a given sound was queued.
 */
#include "stages/world4/stage_4_3.h"

#include <gtest/gtest.h>

#include "actors/cloud_stalker.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "level/photo.h"
#include "screens/pause.h"
#include "stages/world4/stage_4_3_room.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage43Test : public StageTest {
  protected:
    // The pause menu's static state is reset first, so a test that paused leaves nothing open for
    // the next one.
    void TearDown() override {
        pause_reset();
        StageTest::TearDown();
    }
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 3;
        copy.stage = 2;
        return StageTest::build(stage_4_3_new, mode, &copy);
    }
    // One frame as the runner makes it; whether it queued the sound id.
    bool frame_heard(int id) {
        level_input(t);
        // The tick of the current phase is called, so once a fade begins its tick runs instead of
        // the main one.
        t->tick[t->phase](t);
        bool heard = false;
        for (int i = 0; i < t->sounds.count; i++)
            heard |= t->sounds.ids[i] == id;
        // Clearing the queue makes each call report only the sounds of its own frame.
        t->sounds.count = 0;
        return heard;
    }
};
} // namespace

TEST_F(Stage43Test, TheCloudsThinAThousandthATickAndTheStalkerHuntsFromThe982nd) {
    build();
    // The record is held by reference, so it shows the level as each tick changes it.
    const actor_cloud_stalker_statics &k = actor_cloud_stalker_record();
    EXPECT_FLOAT_EQ(k.cloud_level, 1.0f);
    stage_4_3_tick(t);
    EXPECT_FLOAT_EQ(k.cloud_level, 0.999f);
    // Wherever the player runs, the stalker waits until the clouds are thin.
    for (int n = 2; n <= 981; n++) {
        // The player moves 3 px further on each call, so the player's position cannot be what
        // holds the stalker back.
        put(16.0f + 3.0f * n, 100.0f);
        stage_4_3_tick(t);
        ASSERT_EQ(k.mx.accel, 0.0f) << "call " << n;
        if (n == 980) {
            // After 980 calls 1 - 0.98 would be 0.02, but the expected 0.0200093 carries the drift
            // of repeated float subtraction, hence the tight tolerance.
            EXPECT_NEAR(k.cloud_level, 0.0200093f, 1e-7f);
        }
    }
    // After 981 calls the level is about 0.019, and the next call is the first to set the
    // stalker's acceleration.
    EXPECT_NEAR(k.cloud_level, 0.0190093f, 1e-7f);
    stage_4_3_tick(t);
    EXPECT_NE(k.mx.accel, 0.0f) << "the 982nd call hunts";
}

TEST_F(Stage43Test, PausedTicksLeaveTheCloudsAndARestartBringsThemBackThick) {
    build();
    for (int f = 0; f < 100; f++)
        frame(t, render);
    const float level = actor_cloud_stalker_record().cloud_level;
    // 100 frames at 0.001 each bring the level to 0.9.
    EXPECT_NEAR(level, 0.9f, 1e-4f);
    pause_open(t);
    for (int f = 0; f < 30; f++)
        frame(t, render);
    // The comparison is exact: paused frames must not run the cloud thinning at all.
    EXPECT_EQ(actor_cloud_stalker_record().cloud_level, level);
    pause_reset();
    // A new build resets the shared record to thick clouds.
    build();
    EXPECT_EQ(actor_cloud_stalker_record().cloud_level, 1.0f);
}

TEST_F(Stage43Test, WhileAPhotographIsTakenTheLevelStandsButTheCloudsThinOn) {
    build();
    stage_4_3_tick(t);
    // The ticks go on thinning the clouds during the photograph (eleven ticks in all give 0.989),
    // but the player does not move.
    level_photo_start(t);
    const float x = t->player.box.x;
    for (int f = 0; f < 10; f++)
        stage_4_3_tick(t);
    EXPECT_NEAR(actor_cloud_stalker_record().cloud_level, 0.989f, 1e-6f);
    EXPECT_EQ(t->player.box.x, x);
}

TEST_F(Stage43Test, TheShellWalkerQueuedAtX128ComesOutInTheFirstUpdate) {
    build();
    EXPECT_EQ(t->shell_walkers.count, 0);
    stage_4_3_tick(t);
    ASSERT_EQ(t->shell_walkers.count, 1);
    // The walker is within 1 px of 128 because it has already taken one step.
    EXPECT_NEAR(t->shell_walkers.box[0].x, 128.0f, 1.0f) << "and takes its first step";
}

TEST_F(Stage43Test, TheSandPictureFadesOnlyForAPlayerInsideThePit) {
    build();
    ASSERT_EQ(t->decoy_walls.count, 1);
    EXPECT_FLOAT_EQ(t->decoy_walls.box[0].x, 1760.0f);
    EXPECT_FLOAT_EQ(t->decoy_walls.box[0].y, 224.0f);
    EXPECT_FLOAT_EQ(t->decoy_walls.box[0].w, 64.0f);
    EXPECT_FLOAT_EQ(t->decoy_walls.box[0].h, 4.0f);
    EXPECT_EQ(t->decoy_walls.bitmap[0], BMP_DECOY_SAND_WALL);
    // The decoy box spans x 1760..1824, and the player stands with feet at 224, its top.
    put(1762.0f, 224.0f); // on the ground at the pit's left edge
    for (int f = 0; f < 20; f++)
        frame(t, render);
    EXPECT_FLOAT_EQ(t->player.box.y2, 224.0f);
    EXPECT_FLOAT_EQ(t->decoy_walls.alpha[0], 1.0f) << "at ground level it stays";
    // At y 240 the player is below the decoy box's 224..228, standing on the pipe.
    put(1784.0f, 240.0f); // down on the pipe
    for (int f = 0; f < 10; f++)
        frame(t, render);
    // The alpha drops 0.1 per frame and reaches 0 after ten frames.
    EXPECT_NEAR(t->decoy_walls.alpha[0], 0.0f, 1e-6f) << "gone in ten frames";
}

TEST_F(Stage43Test, ThePipeTakesAPlayerHoldingDownToTheRoomASecondLater) {
    build();
    put(1784.0f, 240.0f);
    for (int f = 0; f < 90; f++)
        ASSERT_FALSE(frame_heard(SND_PIPE));
    EXPECT_EQ(t->phase, PHASE_MAIN) << "standing on it does nothing";
    in.hold(ACTION_DOWN);
    // Holding down plays the pipe sound on that same frame.
    ASSERT_TRUE(frame_heard(SND_PIPE));
    int f = 1;
    for (; f < 200 && t->phase == PHASE_MAIN; f++)
        frame_heard(SND_PIPE);
    EXPECT_EQ(t->phase, PHASE_FADE_OUT);
    // About 60 frames, one second at 60 fps, pass before the fade out starts.
    EXPECT_NEAR(f, 60, 1);
    EXPECT_EQ(t->next, stage_4_3_room_new);
    EXPECT_EQ(t->profile.stage_clear[3][2], 0) << "no stage clear";
}

TEST_F(Stage43Test, TheDrawWashesTheWaveringPyramidsOrangeAndTheCloudsComeLast) {
    build();
    // Fixed timestamps make the time-based wavering draw the same way on every run.
    render->last_present = 10.25;
    render->last_fps_time = 10.0;
    solid_bitmap(BMP_BG_DESERT_PYRAMIDS, 640, 288, al_map_rgb(0, 0, 0));
    solid_bitmap(BMP_BG_CLOUDS, 480, 270, al_map_rgb(255, 255, 255));
    al_set_target_bitmap(render->screen);
    actor_cloud_stalker_record().cloud_level = 0.0f;
    stage_4_3_draw(t, render);
    // Black under the wash: the wash's own colour.
    EXPECT_NEAR(px(render->screen, 300, 40, 0), 255, 1);
    EXPECT_NEAR(px(render->screen, 300, 40, 1), 131, 1);
    EXPECT_NEAR(px(render->screen, 300, 40, 2), 0, 1);
    // At full level the clouds, drawn last, cover the wash with white.
    actor_cloud_stalker_record().cloud_level = 1.0f;
    stage_4_3_draw(t, render);
    EXPECT_EQ(px(render->screen, 300, 40, 1), 255) << "thick clouds hide everything";
}
