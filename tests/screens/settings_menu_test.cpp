/*
 * Drives the settings menu through the title screen: the panel rising and falling, volume steps
 * that stop short of both ends of the range, the test sound played after a sound-volume change,
 * and the drawn bar widths. Each test builds a title state with its actions bound to a
 * screen_input, routes audio through the recording ops, clears the test-sound delay and opens the
 * settings. frame() runs the title's input and then its tick.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/render.h"
#include "screens/settings_menu.h"
#include "screens/title.h"
#include "tests/screens/screen_input.h"

namespace {
// The order of the menu's four rows, used to set the selection directly.
enum { ROW_CONTROLS, ROW_MUSIC, ROW_SOUND, ROW_RETURN };

struct SettingsMenuTest : testing::Test {
    game_state *s = title_new();
    screen_input in;
    // A bare render context whose only values are the width and height set in SetUp.
    render_context *render = new render_context{};
    audio_context *audio = nullptr;

    void SetUp() override {
        audio_ops_set(audio_ops_recording());
        audio = audio_create();
        ASSERT_NE(audio, nullptr);
        render->width = 480;
        render->height = 270;
        in.bind(s);
        // The delay is cleared before the title setup, so a delay left by an earlier test cannot
        // fire a sound.
        settings_menu_s.test_sound_delay = 0;
        title_setup(s, render, audio);
        title_open_settings();
    }
    void TearDown() override {
        audio_destroy(audio);
        audio_ops_set(nullptr);
        delete render;
        state_free(s);
    }
    void frame() {
        title_input(s);
        title_tick(s);
    }
    // 18 frames let the column finish rising (the first test sees panel_y reach 90 on the 18th);
    // the row is then set directly instead of walked to.
    void open_on(int row) {
        for (int i = 0; i < 18; i++)
            frame();
        settings_menu_s.settings_menu.selected = row;
    }
};
} // namespace

TEST_F(SettingsMenuTest, ColumnRisesInEighteenTicksAndReturnFallsInNineteen) {
    EXPECT_EQ(title.screen, TITLE_SCREEN_SETTINGS);
    EXPECT_EQ(settings_menu_s.settings_menu.count, 4);
    in.hold(ACTION_JUMP); // ignored while the column moves
    for (int i = 0; i < 17; i++)
        frame();
    EXPECT_EQ(settings_menu_s.closing, 0);
    frame();
    EXPECT_EQ(settings_menu_s.panel_y, 90);
    in.release_all(s);
    // Cursor 1 is set to show that closing returns to the main screen with the title's cursor
    // unchanged.
    title.cursor = 1;
    settings_menu_s.settings_menu.selected = ROW_RETURN;
    in.hold(ACTION_MENU_CONFIRM);
    title_input(s);
    EXPECT_EQ(settings_menu_s.closing, 1);
    in.release_all(s);
    // Only ticks run while the column falls: after 18 the settings screen is still up, and the
    // 19th switches to the main screen.
    for (int i = 0; i < 18; i++)
        title_tick(s);
    EXPECT_EQ(title.screen, TITLE_SCREEN_SETTINGS);
    title_tick(s);
    EXPECT_EQ(title.screen, TITLE_SCREEN_MAIN);
    EXPECT_EQ(title.cursor, 1);
}

TEST_F(SettingsMenuTest, VolumeStepsStopJustInsideTheRange) {
    open_on(ROW_MUSIC);
    in.hold(ACTION_LEFT);
    // 50 held frames reach the floor, which stays a little above 0; one more frame must leave it
    // there.
    for (int i = 0; i < 50; i++)
        frame();
    const float low = audio_get_music_volume(audio);
    EXPECT_GT(low, 0);
    EXPECT_NEAR(low, 1.8e-7, 1e-7);
    frame();
    EXPECT_EQ(audio_get_music_volume(audio), low);

    in.release_all(s);
    in.hold(ACTION_MENU_RIGHT);
    // 100 frames climb to about 0.9999995, just under 1, and a further frame leaves that value
    // unchanged.
    for (int i = 0; i < 100; i++)
        frame();
    const float high = audio_get_music_volume(audio);
    EXPECT_LT(high, 1);
    EXPECT_NEAR(high, 0.9999995, 2e-7);
    frame();
    EXPECT_EQ(audio_get_music_volume(audio), high);

    // With both left and right held, one frame leaves a volume set from outside the menu at 0.5.
    in.hold(ACTION_LEFT);
    audio_set_music_volume(audio, 0.5f);
    frame();
    EXPECT_FLOAT_EQ(audio_get_music_volume(audio), 0.5f);
}

TEST_F(SettingsMenuTest, TestSampleElevenTicksAfterTheLastChange) {
    open_on(ROW_SOUND);
    in.hold(ACTION_RIGHT);
    for (int i = 0; i < 5; i++)
        frame();
    EXPECT_FLOAT_EQ(audio_get_sound_volume(audio), 0.55f);
    in.release_all(s);
    int played_at = 0;
    // Each frame empties the sound list first, so a sample found there was queued in that frame;
    // it shows on the 11th frame after the release.
    for (int tick = 1; tick <= 20; tick++) {
        s->sounds.count = 0;
        frame();
        for (int i = 0; i < s->sounds.count; i++)
            if (s->sounds.ids[i] == SND_OLVQ_ORLAVI_PIMBOR) played_at = tick;
    }
    EXPECT_EQ(played_at, 11);
    EXPECT_EQ(settings_menu_s.test_sound_delay, 0);

    // The delay lives in the record, not in the menu: a rebuild keeps it.
    settings_menu_s.test_sound_delay = 5;
    settings_menu_build();
    EXPECT_EQ(settings_menu_s.test_sound_delay, 5);
}

TEST_F(SettingsMenuTest, BarsMatchTheVolume) {
    // The target bitmap and new-bitmap flags are restored at the end, so the memory flag and the
    // private screen do not carry into later tests.
    ALLEGRO_STATE saved;
    al_store_state(&saved, ALLEGRO_STATE_TARGET_BITMAP | ALLEGRO_STATE_NEW_BITMAP_PARAMETERS);
    ASSERT_TRUE(al_init_primitives_addon());
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *screen = al_create_bitmap(480, 270);
    al_set_target_bitmap(screen);
    // A pixel counts as bar when red is 10 and green is 100; blue is not checked.
    auto green = [&](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(screen, x, y), &r, &g, &b);
        return g == 100 && r == 10;
    };
    // Each case names a pixel that must be bar and one just past it, offset from the draw origin
    // (100, 100). At full volume the bar ends at x offset 223 when selected and 200 when not; at
    // half volume an unselected bar covers x offset 99 but not 101, and a selected one reaches y
    // offset 27 but not 28. At 0.01 the inside pixel is skipped (-1), and only (110, 115) must not
    // be bar.
    struct {
        float v;
        int selected;
        int inside_x, inside_y, outside_x, outside_y;
    } cases[] = {
        {1.0f, 1, 100 + 223, 100 + 12, 100 + 224, 100 + 12},
        {1.0f, 0, 100 + 200, 100 + 9, 100 + 201, 100 + 9},
        {0.5f, 0, 100 + 99, 100 + 20, 100 + 101, 100 + 20},
        {0.5f, 1, 100, 100 + 27, 100, 100 + 28},
        {0.01f, 1, -1, -1, 110, 115},
    };
    for (auto &c : cases) {
        al_clear_to_color(al_map_rgb(0, 0, 0));
        audio_set_sound_volume(audio, c.v);
        settings_menu_item_sound_draw(100, 100, c.selected);
        if (c.inside_x >= 0) {
            EXPECT_TRUE(green(c.inside_x, c.inside_y)) << c.v << " " << c.selected;
        }
        EXPECT_FALSE(green(c.outside_x, c.outside_y)) << c.v << " " << c.selected;
    }
    al_destroy_bitmap(screen);
    al_restore_state(&saved);
}
