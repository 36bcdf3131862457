/*
 * Tests the pause screen on a stage 1-1 state, with a 480x270 render context and an audio context
 * built while recording audio ops are installed, so plays and stops are counted rather than heard.
 * frame() calls the running phase's input slot and, for phases up to PHASE_FADE_OUT, its tick
 * slot. The pause's state lives in the global pause_s, which pause_reset clears after each test.
 * Menus can also be rebuilt, and items confirmed, directly through the pause functions.
 */
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/render.h"
#include "frames/frames.h"
#include "screens/pause.h"
#include "screens/services.h"
#include "tests/screens/screen_input.h"

namespace {
// Only its address is used: a non-null pointer in the SND_PAUSE slot lets the pause sound be
// counted without loading audio. TearDown nulls the slot again before audio_destroy.
char fake_pause_sample;

struct PauseTest : testing::Test {
    game_state *s = stage_1_1_new();
    screen_input in;
    render_context *render = new render_context{};
    audio_context *audio = nullptr;

    void SetUp() override {
        // Recording ops are installed before the context is created, and audio_recorded is zeroed
        // so that the counts belong to this test alone.
        audio_ops_set(audio_ops_recording());
        audio_recorded = {};
        audio = audio_create();
        ASSERT_NE(audio, nullptr);
        audio->samples[SND_PAUSE] = reinterpret_cast<ALLEGRO_SAMPLE *>(&fake_pause_sample);
        render->width = 480;
        render->height = 270;
        in.bind(s);
        s->fps = 60;
        s->setup(s, render, audio);
    }
    void TearDown() override {
        pause_reset();
        audio->samples[SND_PAUSE] = nullptr;
        audio_destroy(audio);
        audio_ops_set(nullptr);
        delete render;
        state_free(s);
    }
    // One frame of the running phase's slots, as the runner calls them.
    void frame() {
        if (s->input[s->phase]) s->input[s->phase](s);
        // The tick slot runs only for phases up to PHASE_FADE_OUT, while the input slot runs
        // whatever the phase.
        if (s->phase <= PHASE_FADE_OUT && s->tick[s->phase]) s->tick[s->phase](s);
    }
    void open() {
        screen_input::press(s, ACTION_PAUSE);
        frame();
        // The pause hold is dropped after the opening frame, so later frames do not see pause as
        // still held.
        s->hold[ACTION_PAUSE] = 0;
    }
};
} // namespace

TEST_F(PauseTest, PanelRisesInTwentyFramesAndCloseTakesTwentyOne) {
    // Jump stays held from the opening frame onward.
    in.hold(ACTION_JUMP); // a held confirm does not resume before the panel is up
    open();
    EXPECT_EQ(s->phase, PHASE_PAUSED);
    EXPECT_EQ(s->music_pause_request, 1);
    EXPECT_EQ(pause_s.saved_phase, PHASE_MAIN);
    EXPECT_EQ(audio_recorded.played, 1);
    // The panel starts at 270 and drops 10 a frame, so it reads 260 on the opening frame and 70
    // after frames 2 to 20, which is 19 more steps.
    EXPECT_EQ(pause_s.panel_y, 260);
    for (int f = 2; f <= 20; f++) {
        frame();
        EXPECT_EQ(pause_s.closing, 0) << f;
    }
    EXPECT_EQ(pause_s.panel_y, 70);
    // This is the first frame the menu takes input, so the held jump confirms resume and closing
    // begins.
    frame(); // frame 21: the menu is live
    EXPECT_EQ(pause_s.closing, 1);
    in.release_all(s);
    // Counting begins at 1 for the frame that started closing, so 21 means twenty more frames
    // until the phase returns to PHASE_MAIN.
    int frames = 1;
    while (s->phase == PHASE_PAUSED && frames < 50) {
        frame();
        frames++;
    }
    EXPECT_EQ(frames, 21);
    EXPECT_EQ(s->phase, PHASE_MAIN);
    EXPECT_EQ(s->music_pause_request, 0);
}

TEST_F(PauseTest, CoinRowShowsEveryNumberedCoinAndDimsTheUncollected) {
    // A coin_index of 10 asks for 10 icons. coins[2][1][i] marks coin i of world 2, stage 1 as
    // collected, so icons 0 and 3 are fully lit.
    s->coin_index = 10;
    s->profile.world = 2;
    s->profile.stage = 1;
    s->profile.coins[2][1][0] = 1;
    s->profile.coins[2][1][3] = 1;
    open();
    ASSERT_EQ(pause_s.coin_count, 10);
    for (int f = 0; f < 70; f++)
        frame();
    for (int i = 0; i < 10; i++) {
        // The icons sit 20 apart from x 20 to x 200. After 70 frames the drop has settled at y 30
        // and scale 1.
        EXPECT_EQ(pause_s.coin_boxes[i].x, 20.0f * (i + 1)) << i;
        EXPECT_NEAR(pause_s.coin_boxes[i].y, 30, 0.05) << i;
        EXPECT_NEAR(pause_s.coin_sprites[i].scale_x, 1, 0.01) << i;
        const float want = i == 0 || i == 3 ? 1.0f : 0.3f;
        EXPECT_EQ(pause_s.coin_sprites[i].tint.r, want) << i;
        EXPECT_EQ(pause_s.coin_sprites[i].tint.a, want) << i;
    }
    struct {
        int index, icons;
    } cases[] = {{14, 14}, {0, 0}, {-3, 0}, {40, PAUSE_COIN_MAX}};
    for (auto &c : cases) {
        // The phase is set back to main so that open() pauses again.
        s->phase = PHASE_MAIN;
        s->coin_index = c.index;
        open();
        EXPECT_EQ(pause_s.coin_count, c.icons) << c.index;
    }
}

// Through the pause's own frames: the icons drop from y 0 to 30 over a
// second on the exponential ease-out, all together, from double size and a
// turn of 1 radian back to their own.
TEST_F(PauseTest, CoinIconsDropShrinkAndTurnBack) {
    s->coin_index = 3;
    open(); // the frame the pause opens is the icons' first
    ASSERT_EQ(pause_s.coin_count, 3);
    for (int i = 0; i < 3; i++) {
        SCOPED_TRACE(i);
        const sprite &sp = pause_s.coin_sprites[i];
        // Each icon plays frame_coin every 5 frames, loops, and is anchored at its bottom edge.
        EXPECT_EQ(sp.anim.getter, frame_coin);
        EXPECT_EQ(sp.anim.period, 5);
        EXPECT_EQ(sp.anim.loop, 1);
        EXPECT_EQ(sp.anchor, ANCHOR_BOTTOM);
        EXPECT_FLOAT_EQ(pause_s.coin_boxes[i].x, 20.0f * (i + 1));
        EXPECT_FLOAT_EQ(pause_s.coin_boxes[i].w, 16.0f);
    }
    // 1 - 2^(-10 t) with t growing 0.0166 a frame: the frame's value, then the step.
    const struct {
        int frame;      // of the pause, the opening one first
        float y, scale; // the turn back is scale - 1 radians
    } cases[] = {
        {1, 0.0f, 2.0f},       {7, 14.96f, 1.5013f}, // half way in a tenth of a second
        {31, 29.05f, 1.0317f}, {61, 29.97f, 1.001f}, {120, 30.0f, 1.0f},
    };
    // open() was the pause's frame 1, so frame() runs c.frame - 1 times in total to reach each
    // row. For example, row 7 follows six frames, where t is about 0.1 and 2^-1 gives y 15 and
    // scale 1.5.
    int at = 1;
    for (const auto &c : cases) {
        for (; at < c.frame; at++)
            frame();
        SCOPED_TRACE(c.frame);
        for (int i = 0; i < 3; i++) {
            const sprite &sp = pause_s.coin_sprites[i];
            EXPECT_NEAR(pause_s.coin_boxes[i].y, c.y, 0.01f) << i;
            // The boxes are 16 square, matching the width checked above.
            EXPECT_FLOAT_EQ(pause_s.coin_boxes[i].y2, pause_s.coin_boxes[i].y + 16.0f) << i;
            EXPECT_NEAR(sp.scale_x, c.scale, 0.0005f) << i;
            EXPECT_FLOAT_EQ(sp.scale_y, sp.scale_x) << i;
            EXPECT_NEAR(sp.angle, c.scale - 1.0f, 0.0005f) << i;
        }
    }
}

TEST_F(PauseTest, VolumeRowsAnswerOnlyTheGameDirections) {
    open();
    // These are frames 2 to 21; the menu first takes input on frame 21.
    for (int f = 0; f < 20; f++)
        frame();
    // Row 1 is the one whose directions change music volume.
    pause_s.pause_menu.selected = 1;
    in.hold(ACTION_MENU_LEFT);
    // The menu's own left is ignored, leaving the volume at 0.5.
    frame();
    EXPECT_FLOAT_EQ(audio_get_music_volume(audio), 0.5f);
    in.hold(ACTION_LEFT);
    frame();
    // A game left lowers the volume by 0.01.
    EXPECT_FLOAT_EQ(audio_get_music_volume(audio), 0.49f);
    in.hold(ACTION_RIGHT); // both held cancel
    frame();
    EXPECT_FLOAT_EQ(audio_get_music_volume(audio), 0.49f);
}

TEST_F(PauseTest, ExitsDiscardTheVisitAndStopTheClock) {
    EXPECT_EQ(pause_s.pause_menu.items[3].on_confirm, pause_item_exit_to_map);
    level_clock_start();
    pause_item_exit_to_map(&pause_s.pause_menu, s);
    // Leaving for the map discards the visit, stops the level clock, fades out to map_new, and
    // leaves the audio unstopped.
    EXPECT_EQ(s->profile.discard_changes, 1);
    EXPECT_FALSE(level_clock_running());
    EXPECT_EQ(s->next, map_new);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(audio_recorded.stop, 0);

    s->profile.flags[PFLAG_MODE] = PLAY_MODE_RUN;
    // In run mode a rebuilt menu puts exit-to-title on row 3 and returns the selection to row 0.
    pause_menu_build(render, audio, s);
    EXPECT_EQ(pause_s.pause_menu.items[3].on_confirm, pause_item_exit_to_title);
    EXPECT_EQ(pause_s.pause_menu.selected, 0);
    level_clock_start();
    pause_item_exit_to_title(&pause_s.pause_menu, s);
    EXPECT_FALSE(level_clock_running());
    EXPECT_EQ(s->next, title_new);
    // Leaving for the title stops audio at least once, which the map exit does not.
    EXPECT_GE(audio_recorded.stop, 1);
}

TEST_F(PauseTest, MapPauseOpensWithTwoSoundsAndClosesToTheMain) {
    // The map pause is opened from a scripted phase.
    s->phase = PHASE_SCRIPTED;
    pause_map_menu_build(render, audio, s);
    EXPECT_EQ(pause_s.pause_menu.items[3].on_confirm, pause_item_exit_to_title);
    pause_map_open();
    pause_open(s);
    // Opening the map pause and then the pause itself plays the pause sound twice.
    EXPECT_EQ(audio_recorded.played, 2);
    // No frame has run yet, so the panel is still at its starting 270.
    EXPECT_EQ(pause_s.panel_y, 270);
    for (int f = 0; f < 20; f++)
        pause_map_tick(s);
    pause_item_resume(&pause_s.pause_menu, s);
    for (int f = 0; f < 21; f++)
        pause_map_tick(s);
    // Closing lands in PHASE_MAIN even though the pause opened from PHASE_SCRIPTED.
    EXPECT_EQ(s->phase, PHASE_MAIN);
    EXPECT_EQ(s->music_pause_request, 0);
}
