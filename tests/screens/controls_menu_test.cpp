/*
 * Drives the controls menu through real frames on a test render and audio fixture. start() repeats
 * what the runner does between screens: save bindings, build a new screen, clear raw input, reload
 * bindings and set up. Input comes from writing the raw array directly. The tests then read
 * controls_menu_statics, the state's bindings and screen pixels to check row texts, the slide-in
 * timing, key capture after its delay and the selected row's colours.
 */
#include "screens/controls_menu.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <string>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/title.h"
#include "tests/screens/screen_fixture.h"

namespace {
// Uses Allegro's own name for a key code, the same text the rows show after the equals sign.
std::string key(int keycode) {
    return al_keycode_to_name(keycode);
}

class ControlsTest : public ScreenTest {
  protected:
    game_state *s = nullptr;
    raw_input raw{};

    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(input_init()); // the key names
        picture(BMP_BG_SETTINGS, 480, 144, al_map_rgb(220, 200, 160));
        start();
    }
    void TearDown() override {
        state_free(s);
        ScreenTest::TearDown();
    }
    // What the runner does between screens: the bindings written at the end
    // of one, the raw input cleared and the bindings read at the start of
    // the next, then its setup.
    void start() {
        // Bindings are saved only when a screen has already run. The new screen then clears raw
        // input and reads the bindings back before its setup.
        if (s) input_save_bindings();
        state_free(s);
        s = controls_menu_new();
        ASSERT_NE(s, nullptr);
        input_clear(s, raw);
        input_load_bindings(raw, s);
        s->setup(s, render, audio);
        s->phase = PHASE_MAIN;
    }
    // Stops early once the phase leaves PHASE_MAIN, so no frame runs after a fade-out begins.
    void frames(int n) {
        for (int i = 0; i < n && s->phase == PHASE_MAIN; i++)
            frame(s, render);
    }
    std::string row(int i) const { return controls_menu_statics.menu.items[i].text; }
    // Past the slide-in, with the rows taking input.
    void settle() { frames(20); }
};
} // namespace

// The menu has ten rows: nine name each action's current input, and the last returns to the title.
// A pretended pad lets axis 3 be captured for jump, so that row reads none, while key A captured
// for both run and pause appears on both rows.
TEST_F(ControlsTest, TenRowsNameTheBindingsAsTheyStand) {
    EXPECT_STREQ(s->music.file, "crickets.ogg") << "the title music goes on";
    EXPECT_EQ(s->draw[PHASE_FADE_IN], nullptr);
    EXPECT_EQ(s->draw[PHASE_FADE_OUT], nullptr);
    EXPECT_EQ(s->end, nullptr);
    ASSERT_EQ(controls_menu_statics.menu.count, 10);
    const std::string want[10] = {"move left = " + key(ALLEGRO_KEY_LEFT),
                                  "move right = " + key(ALLEGRO_KEY_RIGHT),
                                  "move up = " + key(ALLEGRO_KEY_UP),
                                  "move down = " + key(ALLEGRO_KEY_DOWN),
                                  "jump button = " + key(ALLEGRO_KEY_X),
                                  "run button = " + key(ALLEGRO_KEY_Z),
                                  "change clothes button = " + key(ALLEGRO_KEY_C),
                                  "screenshot button = " + key(ALLEGRO_KEY_P),
                                  "pause button = " + key(ALLEGRO_KEY_ENTER),
                                  "return to title"};
    for (int i = 0; i < 10; i++)
        EXPECT_EQ(row(i), want[i]);

    // An axis on jump has no name; one key on two rows names both. The
    // axis binds only where a pad has that stick, so pretend one.
    const input_joystick_shape pad{4, 2};
    input_pretend_joysticks(&pad);
    raw[RAW_AXIS_BASE + 3] = 1;
    ASSERT_EQ(input_capture_binding(s, ACTION_JUMP), 0);
    raw[RAW_AXIS_BASE + 3] = 0;
    raw[ALLEGRO_KEY_A] = 1;
    ASSERT_EQ(input_capture_binding(s, ACTION_RUN), 0);
    ASSERT_EQ(input_capture_binding(s, ACTION_PAUSE), 0);
    // The rows show the new bindings only after start() rebuilds the screen.
    start();
    EXPECT_EQ(row(4), "jump button = none");
    EXPECT_EQ(row(5), "run button = " + key(ALLEGRO_KEY_A));
    EXPECT_EQ(row(8), "pause button = " + key(ALLEGRO_KEY_A));
    input_pretend_joysticks(nullptr);
}

// Pause captured on button 9, then a start without the pad gives it Enter
// back beside the button; with the pad again Enter no longer pauses, and the
// row must not say it does.
TEST_F(ControlsTest, ARowNamesWhatTheActionAnswersToOnThisMachine) {
    static const input_joystick_shape no_pad{0, 0}, pad{12, 1};
    raw[RAW_BUTTON_BASE + 9] = 1;
    ASSERT_EQ(input_capture_binding(s, ACTION_PAUSE), 0);
    raw[RAW_BUTTON_BASE + 9] = 0;
    input_pretend_joysticks(&no_pad);
    start();
    EXPECT_EQ(s->binding[ACTION_PAUSE], &raw[ALLEGRO_KEY_ENTER]);
    EXPECT_EQ(row(8), "pause button = " + key(ALLEGRO_KEY_ENTER));
    input_pretend_joysticks(&pad);
    start();
    EXPECT_EQ(s->binding[ACTION_PAUSE], &raw[RAW_BUTTON_BASE + 9]);
    EXPECT_NE(row(8), "pause button = " + key(ALLEGRO_KEY_ENTER));
    input_pretend_joysticks(nullptr);
}

// Down is held from the start, but the selection moves only on frame 21. The panel reaches y 70 by
// frame 20, 10 by frame 26 and 0 by frame 27, then stays there. After a fresh start, Escape on
// frame 6 begins the fade-out with no next screen.
TEST_F(ControlsTest, RowsTakeInputFromTheTwentyFirstFrameAndTheListRestsInTheTwentySeventh) {
    raw[ALLEGRO_KEY_DOWN] = 1;
    frames(20);
    EXPECT_EQ(controls_menu_statics.menu.selected, 0);
    EXPECT_EQ(controls_menu_statics.panel_y, 70.0f);
    frames(1);
    EXPECT_EQ(controls_menu_statics.menu.selected, 1);
    frames(5);
    EXPECT_EQ(controls_menu_statics.panel_y, 10.0f);
    frames(1);
    EXPECT_EQ(controls_menu_statics.panel_y, 0.0f);
    frames(10);
    EXPECT_EQ(controls_menu_statics.panel_y, 0.0f);

    start();
    frames(5);
    raw[ALLEGRO_KEY_ESCAPE] = 1; // the quit action is honoured at once
    frames(1);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, nullptr);
}

// Pressing X on row 0 arms a capture for move left and leaves a delay of 29 after that frame.
// Nothing is polled for 29 more frames. On the thirtieth, X is still held, so it is bound, and the
// screen fades out to a new copy of itself. The restart shows X on row 0, the selection at 0, the
// panel at 270 and every armed flag cleared, and input_clear leaves X released.
TEST_F(ControlsTest, TheConfirmingKeyIsBoundWhenStillHeldThirtyFramesLater) {
    settle();
    raw[ALLEGRO_KEY_X] = 1;
    frames(1);
    EXPECT_EQ(controls_menu_statics.capture_armed[ACTION_LEFT], 1);
    EXPECT_EQ(controls_menu_statics.input_delay, 29);
    frames(29);
    EXPECT_EQ(s->phase, PHASE_MAIN) << "nothing is polled for 30 frames";
    frames(1);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, controls_menu_new) << "the screen renews itself";
    EXPECT_EQ(s->binding[ACTION_LEFT], &raw[ALLEGRO_KEY_X]);

    start();
    EXPECT_EQ(row(0), "move left = " + key(ALLEGRO_KEY_X));
    EXPECT_EQ(controls_menu_statics.menu.selected, 0);
    EXPECT_EQ(controls_menu_statics.panel_y, 270.0f);
    for (uint8_t armed : controls_menu_statics.capture_armed)
        EXPECT_EQ(armed, 0);
    EXPECT_EQ(raw[ALLEGRO_KEY_X], 0) << "the bound key counts only after its next press";
}

// Enter arms the capture and is then released. Forty frames later the capture still waits, and the
// band drawn at (20, 110) is black. Escape, otherwise the quit key, is then bound to move left,
// and the screen renews itself.
TEST_F(ControlsTest, TheQuitKeyDuringACaptureIsBoundAndTheProgramGoesOn) {
    settle();
    raw[ALLEGRO_KEY_ENTER] = 1; // menu confirm
    frames(1);
    raw[ALLEGRO_KEY_ENTER] = 0;
    frames(40);
    EXPECT_EQ(s->phase, PHASE_MAIN) << "a capture waits without a time limit";
    al_set_target_bitmap(render->screen);
    s->draw[PHASE_MAIN](s, render);
    unsigned char r, g, b;
    al_unmap_rgb(al_get_pixel(render->screen, 20, 110), &r, &g, &b);
    EXPECT_EQ(r + g + b, 0) << "the waiting band";
    raw[ALLEGRO_KEY_ESCAPE] = 1;
    frames(1);
    EXPECT_EQ(s->next, controls_menu_new);
    EXPECT_STREQ(input_binding_name(ACTION_LEFT), al_keycode_to_name(ALLEGRO_KEY_ESCAPE));
}

// After 27 frames the panel rests at 0, so row 0 covers y 2 to 14 and row 1 covers y 30 to 42. The
// background red of 220 at (20, 110) shows no waiting band is drawn.
TEST_F(ControlsTest, TheSelectedRowIsGreenWithAWhiteInside) {
    frames(27);
    al_set_target_bitmap(render->screen);
    s->draw[PHASE_MAIN](s, render);
    unsigned char r, g, b;
    al_unmap_rgb(al_get_pixel(render->screen, 42, 8), &r, &g, &b); // row 0: y 2 to 14
    EXPECT_TRUE(r >= 76 && r <= 77 && g == 255 && b >= 76 && b <= 77) << int(r) << " " << int(g);
    al_unmap_rgb(al_get_pixel(render->screen, 60, 6), &r, &g, &b);
    EXPECT_TRUE(r == 255 && g == 255 && b == 255);
    al_unmap_rgb(al_get_pixel(render->screen, 42, 36), &r, &g, &b); // row 1: y 30 to 42
    EXPECT_TRUE(r < 120 && g < 120 && b < 120) << "the others are grey";
    al_unmap_rgb(al_get_pixel(render->screen, 20, 110), &r, &g, &b);
    EXPECT_EQ(r, 220) << "no band while nothing waits";
}

// The return is the full text length, 16 for "move left = LEFT". The 8-byte buffer keeps only 7
// characters and the terminator.
TEST(ControlsFormat, WritesAtMostTheSizeGiven) {
    char buffer[8];
    EXPECT_EQ(controls_menu_format(buffer, sizeof buffer, "move left = %s", "LEFT"), 16);
    EXPECT_STREQ(buffer, "move le");
}
