/*
 * Tests of the title screen: the factory's slots, the background animation in title_bg, the
 * bouncing figure in bounce_sprite, the menu's cursor handling and its drawing. TitleTest builds a
 * 480x270 render context and a recording audio context, binds the scripted input helper and runs
 * title_setup once. Every test therefore starts from a fresh title, with the shared title,
 * title_bg and bounce_sprite records filled by that setup. frame() keeps the runner's order, input
 * then tick, which the cursor tests rely on.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <vector>

#include "core/assets.h"
#include "core/audio.h"
#include "core/render.h"
#include "screens/bounce_sprite.h"
#include "screens/settings_menu.h"
#include "screens/title.h"
#include "screens/title_bg.h"
#include "tests/screens/screen_input.h"

namespace {
struct TitleTest : testing::Test {
    // Built in the member initialiser, before SetUp runs; TearDown frees it after the audio
    // context is gone.
    game_state *s = title_new();
    screen_input in;
    render_context *render = new render_context{};
    audio_context *audio = nullptr;

    void SetUp() override {
        // The recording ops are set before audio_create so the new context uses them, and TearDown
        // clears them only after destroying it.
        audio_ops_set(audio_ops_recording());
        audio = audio_create();
        ASSERT_NE(audio, nullptr);
        render->width = 480;
        render->height = 270;
        // Set before title_setup so the setup sees the frame rate.
        s->fps = 60;
        in.bind(s);
        title.repeat = 0; // the setup leaves it to run out
        title_setup(s, render, audio);
    }
    void TearDown() override {
        audio_destroy(audio);
        audio_ops_set(nullptr);
        delete render;
        state_free(s);
    }
    // One frame as the runner orders it: input, then tick.
    void frame() {
        title_input(s);
        title_tick(s);
    }
};
} // namespace

TEST_F(TitleTest, FactoryFillsTheMainSlotsAndTheTitleTheme) {
    EXPECT_STREQ(s->music.file, "crickets.ogg");
    EXPECT_EQ(s->setup, title_setup);
    EXPECT_EQ(s->input[PHASE_MAIN], title_input);
    EXPECT_EQ(s->tick[PHASE_MAIN], title_tick);
    EXPECT_EQ(s->draw[PHASE_MAIN], title_draw);
    EXPECT_EQ(s->draw[PHASE_FADE_IN], nullptr);
    EXPECT_EQ(s->draw[PHASE_FADE_OUT], nullptr);
    EXPECT_EQ(title.screen, TITLE_SCREEN_MAIN);
    EXPECT_EQ(title.cursor, 0);
}

TEST_F(TitleTest, BackgroundStartsAboveAndRight) {
    EXPECT_EQ(title_bg.zoom_x, 0);
    EXPECT_EQ(title_bg.zoom_y, 0);
    EXPECT_EQ(title_bg.zoom_w, 480);
    EXPECT_EQ(title_bg.zoom_h, 270);
    EXPECT_EQ(title_bg.logo_y, -30);
    EXPECT_EQ(title_bg.slide_x, 118);
    EXPECT_EQ(title_bg.sample_delay, 300);
    EXPECT_EQ(bounce_sprite.start_delay, 360);
}

TEST_F(TitleTest, LogoLandsOnTick182SlidePassesItsEndOnTick304AndTheSamplePlaysOnce) {
    int landed = 0, slid = 0, first_slide = 0;
    std::vector<int> sample_ticks;
    for (int tick = 1; tick <= 400; tick++) {
        // Emptying the queue first means the sounds read after the call came from this tick alone.
        s->sounds.count = 0;
        const bool past_end = title_bg.slide_tween.t > title_bg.slide_tween.duration;
        title_bg_tick(s);
        // landed is the first tick that ends with slide_started set; first_slide, one tick later,
        // is the first in which the slide tween has advanced.
        if (!landed && title_bg.slide_started) landed = tick;
        if (!first_slide && title_bg.slide_tween.t > 0) first_slide = tick;
        if (!slid && past_end) slid = tick; // the run that finds the tween past its end
        for (int i = 0; i < s->sounds.count; i++) {
            EXPECT_EQ(s->sounds.ids[i], SND_OLVQ_ORLAVI_PIMBOR);
            EXPECT_EQ(s->sounds.xs[i], 0);
            sample_ticks.push_back(tick);
        }
    }
    EXPECT_EQ(landed, 182);
    EXPECT_EQ(first_slide, 183);
    EXPECT_EQ(slid, 304);
    EXPECT_EQ(sample_ticks, (std::vector<int>{300}));
    // By tick 400 the logo has come down from -30 to about 60 and the slide from 118 to about 0.
    EXPECT_NEAR(title_bg.logo_y, 60, 0.5);
    EXPECT_NEAR(title_bg.slide_x, 0, 0.5);
}

TEST_F(TitleTest, FigureWaitsThenDriftsAndTurnsOnlyAtTheFrame) {
    // 360 ticks use up start_delay exactly; the figure rests at (400, 280) until then, and the
    // next tick moves it one pixel up and left.
    for (int i = 0; i < 360; i++)
        bounce_sprite_tick(60);
    EXPECT_EQ(bounce_sprite.box.x, 400);
    EXPECT_EQ(bounce_sprite.box.y, 280);
    bounce_sprite_tick(60);
    EXPECT_EQ(bounce_sprite.box.x, 399);
    EXPECT_EQ(bounce_sprite.box.y, 279);

    // Moving left with its left edge at -129 the figure turns right, and in the same tick moves
    // one pixel to -128.
    box_make(&bounce_sprite.box, -129, 0, 50, 70);
    bounce_sprite_tick(60);
    EXPECT_EQ(bounce_sprite.motion_x.speed, 1);
    EXPECT_EQ(bounce_sprite.box.x, -128);
    // Moving right while still beyond the left edge: no turn.
    box_make(&bounce_sprite.box, -140, 0, 50, 70);
    bounce_sprite_tick(60);
    EXPECT_EQ(bounce_sprite.motion_x.speed, 1);
    box_make(&bounce_sprite.box, 559, 330, 50, 70); // right edge 609, bottom 400
    bounce_sprite.motion_y.speed = 1;
    bounce_sprite_tick(60);
    // A right edge of 609 and a bottom of 400 are both past the turning limits, so both speeds
    // flip in one tick.
    EXPECT_EQ(bounce_sprite.motion_x.speed, -1);
    EXPECT_EQ(bounce_sprite.motion_y.speed, -1);

    // Restarting at half scale halves the box to 25 by 35 and sets a 30-tick delay; the speed is
    // halved too, so one tick past the delay moves it half a pixel from (400, 280).
    bounce_sprite_start(0.5f, 0.5f);
    EXPECT_EQ(bounce_sprite.box.w, 25);
    EXPECT_EQ(bounce_sprite.box.h, 35);
    EXPECT_EQ(bounce_sprite.start_delay, 30);
    for (int i = 0; i < 31; i++)
        bounce_sprite_tick(60);
    EXPECT_EQ(bounce_sprite.box.x, 399.5f);
    EXPECT_EQ(bounce_sprite.box.y, 279.5f);
}

TEST_F(TitleTest, ZoomGrowsAboutAPointRightOfCentre) {
    // 90 steps of 5 grow the box about a fixed point: x and y each fall by 5 a step to -450, while
    // w grows from 480 and h from 270, each by 1035, or 11.5 a step.
    for (int i = 0; i < 90; i++)
        title_bg_zoom(5);
    EXPECT_FLOAT_EQ(title_bg.zoom_x, -450);
    EXPECT_FLOAT_EQ(title_bg.zoom_y, -450);
    EXPECT_NEAR(title_bg.zoom_w, 1515, 0.01);
    EXPECT_NEAR(title_bg.zoom_h, 1305, 0.01);
}

TEST_F(TitleTest, HeldDownRepeatsAndWrapsBothWays) {
    in.hold(ACTION_DOWN);
    std::vector<int> at;
    // With repeat at 0 the first frame moves the cursor at once, and the held key then repeats
    // every 12 frames; samples at frames 0, 12 and 24 read 1, 2, and 0 after wrapping past the
    // last row.
    for (int f = 0; f < 25; f++) {
        frame();
        if (f % 12 == 0) at.push_back(title.cursor);
    }
    EXPECT_EQ(at, (std::vector<int>{1, 2, 0}));
}

TEST_F(TitleTest, UpAndConfirmTogetherOnStartDoNothingThenWrapToExit) {
    // Input alone moves the cursor to -1 and does not act on the confirm; the tick that follows
    // wraps -1 to 2, the last row.
    in.hold(ACTION_UP);
    screen_input::press(s, ACTION_JUMP);
    title_input(s);
    EXPECT_EQ(title.cursor, -1);
    EXPECT_EQ(title.screen, TITLE_SCREEN_MAIN);
    EXPECT_EQ(s->phase, PHASE_MAIN);
    title_tick(s);
    EXPECT_EQ(title.cursor, 2);
}

TEST_F(TitleTest, ConfirmActsOnlyWhenPressed) {
    // A hold count of 8 marks the jump as already held, so this frame sees no fresh press and
    // stays on the main screen; only a new press of confirm opens the file select.
    s->hold[ACTION_JUMP] = 8; // held, not yet released
    in.hold(ACTION_JUMP);
    frame();
    EXPECT_EQ(title.screen, TITLE_SCREEN_MAIN);
    in.release_all(s);
    screen_input::press(s, ACTION_MENU_CONFIRM);
    frame();
    EXPECT_EQ(title.screen, TITLE_SCREEN_FILE_SELECT);
}

TEST_F(TitleTest, ExitEndsTheProgram) {
    // Cursor 2 is the exit row; confirming it fades out with no successor state.
    title.cursor = 2;
    screen_input::press(s, ACTION_JUMP);
    frame();
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, nullptr);
}

TEST_F(TitleTest, QuitEndsFromTheSettingsAndItsInputStillRuns) {
    title_open_settings();
    // Placing the panel at 90 with the music volume row selected lets the held left lower the
    // volume to 0.49 in the same input call that handles the quit.
    settings_menu_s.panel_y = 90;
    settings_menu_s.settings_menu.selected = 1; // music volume
    in.hold(ACTION_QUIT);
    in.hold(ACTION_LEFT);
    title_input(s);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, nullptr);
    EXPECT_FLOAT_EQ(audio_get_music_volume(audio), 0.49f);
}

TEST_F(TitleTest, MainMenuDrawsItsBoxAndTheSelectorOnTheRow) {
    ALLEGRO_STATE saved;
    // The target bitmap and new-bitmap flags are saved and restored so the memory bitmaps made
    // here do not carry over into later tests.
    al_store_state(&saved, ALLEGRO_STATE_TARGET_BITMAP | ALLEGRO_STATE_NEW_BITMAP_PARAMETERS);
    ASSERT_TRUE(al_init_primitives_addon());
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    // A white 8x8 selector makes the selected row detectable as a red value of 255.
    ALLEGRO_BITMAP *selector = al_create_bitmap(8, 8);
    ALLEGRO_BITMAP *screen = al_create_bitmap(480, 270);
    al_set_target_bitmap(selector);
    al_clear_to_color(al_map_rgb(255, 255, 255));
    render->bitmaps[BMP_SELECTOR] = selector;
    al_set_target_bitmap(screen);
    auto red = [&](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(screen, x, y), &r, &g, &b);
        return static_cast<int>(r);
    };
    for (int cursor : {0, 2}) {
        al_clear_to_color(al_map_rgb(0, 0, 0));
        title.cursor = cursor;
        title_menu_draw(render);
        EXPECT_NEAR(red(125, 205), 33, 1); // (0.13, 0.13, 0.13, 0.73) over black
        // x 119 and 361 on this row stay black, so the box lies between them.
        EXPECT_EQ(red(119, 185), 0);
        EXPECT_EQ(red(361, 185), 0);
        // Rows are 10 pixels apart from 171, so the selector must appear on the cursor's row and
        // not on the opposite one.
        EXPECT_EQ(red(130, 171 + 10 * cursor), 255) << cursor;
        EXPECT_NE(red(130, 171 + 10 * (2 - cursor)), 255) << cursor;
    }
    render->bitmaps[BMP_SELECTOR] = nullptr;
    al_destroy_bitmap(screen);
    al_destroy_bitmap(selector);
    al_restore_state(&saved);
}
