/*
 * Tests of the character unlock screens built by the unlock_*_new factories, with two letter
 * scenes joining the quit test. Each screen is started through ScreenTest with a play mode. The
 * tests then read its slots, its entry in unlock_screen_statics, the slot file returned by
 * saved(), and pixels of its main draw into render->screen. The quit test forces a fade-out at
 * chosen frames and draws it to the end, showing how the countdown, still running during the fade,
 * decides whether the map or nothing follows.
 */
#include "screens/unlock_screens.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <filesystem>

#include "core/assets.h"
#include "core/input.h"
#include "core/runner.h"
#include "core/save.h"
#include "core/state.h"
#include "screens/map.h"
#include "screens/scene_letter.h"
#include "tests/screens/screen_fixture.h"

namespace {
using UnlockTest = ScreenTest;
} // namespace

TEST_F(UnlockTest, EachScreenRecordsItsCharacterAndSavesTheSlot) {
    // Slot flags as numbers: the slot file stores them by place. Dalvet's
    // screen also opens world 3.
    const struct {
        state_factory factory;
        int screen;
        const char *title;
        // A second_flag of -1 means the screen sets only one flag.
        int flag, second_flag;
        int picture;
    } cases[] = {
        {unlock_dalvet_new, 0, "Dalvet Unlocked!", 0, 8, BMP_OLD_DALVET},
        {unlock_orlavi_new, 1, "Princess Unlocked!", 1, -1, BMP_OLD_ORLAVI},
        {unlock_brimvi_new, 2, "Brimvi Unlocked!", 2, -1, BMP_BRIMVI_FALL},
        {unlock_krobb_new, 3, "Krobb Unlocked!", 3, -1, BMP_KROBB_DOWN_PIPE},
        {unlock_skavvit_new, 4, "Skavvit Unlocked!", 4, -1, BMP_SKAVVIT_SKID},
        {unlock_grenzel_new, 5, "Grenzel Unlocked!", 5, -1, BMP_GRENZEL_JUMP},
    };
    // The slot file is removed first so each screen's save holds only its own flags, which the
    // count of set flags then checks.
    for (const auto &c : cases) {
        std::filesystem::remove(user("savegames/game_a.sav"));
        // Taken before start so that any increase belongs to this screen's setup.
        const int stops = audio_recorded.stop;
        game_state *s = start(c.factory, PLAY_MODE_NORMAL);
        EXPECT_GT(audio_recorded.stop, stops) << c.title << ": the stage's sound is stopped";
        EXPECT_EQ(s->music.file, nullptr) << c.title;
        EXPECT_EQ(s->input[PHASE_MAIN], nullptr) << c.title;
        EXPECT_EQ(s->draw[PHASE_FADE_IN], state_draw_fade_in);
        EXPECT_EQ(s->draw[PHASE_FADE_OUT], state_draw_fade_out);
        // The statics entry is chosen by the screen number in the table row.
        EXPECT_EQ(unlock_screen_statics[c.screen].countdown, 399) << c.title;
        // Its own picture, entering large and turned: the point (4, 4) of the
        // picture at scale 15.5, turned 0.45 about (160, 135).
        picture(c.picture, 24, 32, al_map_rgb(0, 0, 250));
        al_set_target_bitmap(render->screen);
        s->draw[PHASE_MAIN](s, render);
        // (189, 218) is where that point of the picture lands; (240, 60) lies outside the picture.
        EXPECT_EQ(screen_at(189, 218).b, 250) << c.title;
        EXPECT_EQ(screen_at(240, 60).b, 0) << c.title << ": black behind";
        EXPECT_STREQ(unlock_screen_title(c.screen), c.title);
        ASSERT_EQ(s->sounds.count, 1);
        EXPECT_EQ(s->sounds.ids[0], SND_WORLD_INTRO2);
        const profile slot = saved();
        int set = 0;
        // Counts every set flag, so a screen that also sets flags it should not fails the check
        // below.
        for (int f = 0; f < PROFILE_FLAGS; f++)
            set += slot.flags[f];
        EXPECT_EQ(slot.flags[c.flag], 1) << c.title;
        if (c.second_flag >= 0) {
            EXPECT_EQ(slot.flags[c.second_flag], 1) << c.title;
        }
        EXPECT_EQ(set, c.second_flag >= 0 ? 2 : 1) << c.title;
        state_free(s);
    }
    // In PLAY_MODE_RUN the flag is set in the profile in memory, but the slot file, removed first,
    // is not written again.
    std::filesystem::remove(user("savegames/game_a.sav"));
    game_state *s = start(unlock_krobb_new, PLAY_MODE_RUN);
    EXPECT_EQ(s->profile.flags[PFLAG_UNLOCKED_KROBB], 1);
    EXPECT_FALSE(exists(user("savegames/game_a.sav"))) << "the chained run saves nothing";
    state_free(s);
}

TEST_F(UnlockTest, ThePictureSettlesInTwentyTicksAndTheMapFollowsIn398) {
    game_state *s = start(unlock_brimvi_new, PLAY_MODE_RUN);
    const unlock_screen_record &u = unlock_screen_statics[2];
    EXPECT_FLOAT_EQ(u.zoom, 0.95f) << "the fade-in shows it after one tick";
    int frames = 0;
    // Counts main ticks until the phase changes; the cap of 1000 stops a screen that never leaves.
    while (s->phase == PHASE_MAIN && frames < 1000) {
        s->tick[PHASE_MAIN](s);
        frames++;
        // The 19th main tick is the zoom's 20th step, counting the one taken before the fade-in
        // showed it, and takes the zoom just past 0.
        if (frames == 19) {
            EXPECT_NEAR(u.zoom, -1.557e-7f, 1e-10f) << "the 20th step passes 0";
        }
    }
    // The map follows after 398 main ticks.
    EXPECT_EQ(frames, 398);
    EXPECT_EQ(s->next, map_new);
    EXPECT_NEAR(u.zoom, -1.557e-7f, 1e-10f) << "and stays there";

    // At rest the picture stands six times its size, turned back half a
    // radian about its corner at (160, 135).
    picture(BMP_BRIMVI_FALL, 24, 32, al_map_rgb(250, 0, 0));
    al_set_target_bitmap(render->screen);
    s->draw[PHASE_MAIN](s, render);
    // The red middle of the picture and the black to the left of its corner show where the turned
    // picture rests.
    EXPECT_EQ(screen_at(269, 185).r, 250) << "the picture's middle";
    EXPECT_EQ(screen_at(150, 140).r, 0) << "left of its corner";
    state_free(s);
}

// The runner's quit rule for a screen without an input slot: a fade-out with
// no successor, during which the countdown still runs. The letter scenes
// share the rule.
TEST_F(UnlockTest, AQuitEndsTheProgramUnlessTheCountdownRunsOutDuringTheFade) {
    // hand_over is 398 for the unlock screens and 598 for the letter scenes, so each quit frame is
    // shifted by hand_over - 398 to hit the same point before each screen's hand-over.
    const struct {
        state_factory factory;
        const char *name;
        int hand_over; // PHASE_MAIN frame that names the map
    } screens[] = {{unlock_dalvet_new, "Dalvet", 398},
                   {unlock_grenzel_new, "Grenzel", 398},
                   {scene_letter_3_new, "letter 3", 598},
                   {scene_letter_6_new, "letter 6", 598}};
    const struct {
        int quit_frame;
        state_factory next;
    } quits[] = {{1, nullptr}, {300, nullptr}, {388, map_new}};
    for (const auto &screen : screens)
        for (const auto &q : quits) {
            game_state *s = start(screen.factory, PLAY_MODE_RUN);
            const int frame = q.quit_frame + screen.hand_over - 398;
            for (int f = 1; f < frame; f++)
                s->tick[PHASE_MAIN](s);
            ASSERT_EQ(s->phase, PHASE_MAIN) << screen.name;
            // Sets the state as the runner's quit rule does: fade out, no successor, alpha
            // starting from 0.
            s->phase = PHASE_FADE_OUT;
            s->next = nullptr;
            s->fade_alpha = 0.0f;
            al_set_target_bitmap(render->screen);
            // Each call steps the fade, and the countdown keeps running meanwhile, until the phase
            // moves on.
            while (s->phase == PHASE_FADE_OUT)
                state_draw_fade_out(s, render);
            EXPECT_EQ(s->next, q.next) << screen.name << ", quit in frame " << frame;
            state_free(s);
        }
}

// The two lines as the font sets them at their places: the title, and the
// hint naming whatever picks characters on the map now ("none" included).
TEST_F(UnlockTest, TheTitleAndTheHintNameTheCharacterAndTheCurrentBinding) {
    // The built-in font makes the expected text reproducible: the same calls at the same places
    // are drawn into a second bitmap and compared pixel by pixel.
    ASSERT_TRUE(al_init_font_addon());
    render->font = al_create_builtin_font();
    ASSERT_NE(render->font, nullptr);
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *expected = al_create_bitmap(480, 270);
    const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
    for (state_factory f : {unlock_orlavi_new, unlock_krobb_new}) {
        game_state *s = start(f, PLAY_MODE_RUN);
        al_set_target_bitmap(render->screen);
        s->draw[PHASE_MAIN](s, render);
        al_set_target_bitmap(expected);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        const char *heading = f == unlock_orlavi_new ? "Princess Unlocked!" : "Krobb Unlocked!";
        al_draw_text(render->font, white, 240, 10, ALLEGRO_ALIGN_CENTRE, heading);
        al_draw_textf(render->font, white, 240, 20, ALLEGRO_ALIGN_CENTRE,
                      "Select character by pressing %s from overworld map!",
                      input_binding_name(ACTION_CHANGE_CLOTHES));
        int differ = 0, lit = 0;
        // Only the top 30 rows, which hold both lines, are compared, and only on red; more than
        // 100 lit pixels shows the text really drew.
        for (int y = 0; y < 30; y++)
            for (int x = 0; x < 480; x++) {
                unsigned char a, b, c, d;
                al_unmap_rgb(al_get_pixel(render->screen, x, y), &a, &b, &c);
                // Green and blue are read into the same spare variables because they are not
                // compared.
                al_unmap_rgb(al_get_pixel(expected, x, y), &d, &b, &c);
                differ += a != d;
                lit += d != 0;
            }
        EXPECT_GT(lit, 100) << heading;
        EXPECT_EQ(differ, 0) << heading;
        state_free(s);
    }
    al_destroy_bitmap(expected);
    al_destroy_font(render->font);
    render->font = nullptr;
}
