/*
 * Runs the credits screen and the completion screen that follows it tick by tick on the test
 * fixture. Audio calls are recorded, and drawing goes to the fixture's screen for pixel checks.
 * completion() builds the completion screen after marking coins, the play mode and a save slot.
 * Its setup then applies the unlocks and the save that the tests read back from settings and the
 * user folder. The tests check when music, scrolling stages and texts begin, which presses skip or
 * leave, and which unlock lines are drawn.
 */
#include "screens/credits.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/runner.h"
#include "core/save.h"
#include "core/settings.h"
#include "core/state.h"
#include "screens/theatre.h"
#include "screens/title.h"
#include "tests/screens/screen_fixture.h"
#include "tests/screens/screen_input.h"

namespace {
class CreditsTest : public ScreenTest {
  protected:
    void TearDown() override {
        if (render->font) al_destroy_font(render->font);
        render->font = nullptr;
        settings_reset();
        ScreenTest::TearDown();
    }
    // Marks the first coins flags along the profile's nested index: 160 per first index and 32 per
    // last. For example, k 200 marks [1][1][8]. The mode flag and slot file are set before setup,
    // the point where the unlocks and the save are checked to have happened.
    game_state *completion(int coins, int mode) {
        game_state *s = ending_completion_new();
        s->fps = 60.0;
        for (int k = 0; k < coins; k++)
            s->profile.coins[k / 160][(k / 32) % 5][k % 32] = 1;
        s->profile.flags[PFLAG_MODE] = mode;
        profile_set_slot_file(&s->profile, "game_a.sav");
        s->setup(s, render, audio);
        return s;
    }
    // Whether any pixel of the rows y0..y1 around the centre line is white.
    bool text_in_rows(int y0, int y1) {
        for (int y = y0; y <= y1; y++)
            for (int x = 100; x < 380; x++) {
                const rgb c = screen_at(x, y);
                if (c.r > 200 && c.g > 200 && c.b > 200) return true;
            }
        return false;
    }
};
} // namespace

// The credits stop the stage music in setup and start their own on tick 300. The closing words
// first appear in the draw after tick 301, and tick 601 leaves PHASE_MAIN for the completion
// screen.
TEST_F(CreditsTest, TheCreditsAreSilentThenPlayTheirMusicAndShowTheClosingWords) {
    game_state *s = credits_new();
    EXPECT_EQ(s->music.file, nullptr);
    EXPECT_EQ(s->input[PHASE_MAIN], nullptr) << "the quit action ends the program at once";
    EXPECT_EQ(s->draw[PHASE_FADE_IN], nullptr);
    EXPECT_EQ(s->draw[PHASE_FADE_OUT], nullptr);
    picture(BMP_OUTRO_TEXT_ONE, 480, 40, al_map_rgb(255, 255, 255));
    s->setup(s, render, audio);
    EXPECT_EQ(audio_recorded.stop, 1) << "the stage's music stops";
    s->phase = PHASE_MAIN;
    int music_at = 0, words_at = 0, handed = 0;
    for (int f = 1; f <= 700 && !handed; f++) {
        s->tick[PHASE_MAIN](s);
        if (s->phase != PHASE_MAIN) {
            handed = f;
            break;
        }
        if (!music_at && audio_recorded.play == 1) music_at = f;
        al_set_target_bitmap(render->screen);
        s->draw[PHASE_MAIN](s, render);
        if (!words_at && text_in_rows(110, 110)) words_at = f;
    }
    EXPECT_EQ(music_at, 300);
    EXPECT_EQ(words_at, 301);
    EXPECT_EQ(handed, 601);
    EXPECT_EQ(s->next, ending_completion_new);
    state_free(s);
}

// 400 coins unlock the old clothes and 399 do not. New Game Plus is always unlocked, and finishing
// in that mode also unlocks old game plus. Settings and the save file are reset for each case so
// no case inherits the previous one's unlocks or file.
TEST_F(CreditsTest, FinishingUnlocksTheReplayModesItHasEarned) {
    const struct {
        int coins, mode;
        bool old_clothes, old_game_plus;
    } cases[] = {{400, PLAY_MODE_NORMAL, true, false},
                 {399, PLAY_MODE_NORMAL, false, false},
                 {0, PLAY_MODE_NEW_GAME_PLUS, false, true},
                 {400, PLAY_MODE_NEW_GAME_PLUS, true, true}};
    for (const auto &c : cases) {
        settings_reset();
        std::filesystem::remove(user("savegames/game_a.sav"));
        game_state *s = completion(c.coins, c.mode);
        EXPECT_EQ(ending_completion_statics.all_coins, c.old_clothes ? 1 : 0) << c.coins;
        EXPECT_EQ(settings_old_clothes_unlocked(), c.old_clothes) << c.coins;
        EXPECT_TRUE(settings_new_game_plus_unlocked());
        EXPECT_EQ(settings_old_game_plus_unlocked(), c.old_game_plus) << c.mode;
        EXPECT_TRUE(exists(user("savegames/game_a.sav"))) << "saved";
        state_free(s);
    }
}

// Tick 1 is the one before the fade-in. The picture scroll starts at tick 60 and the curtain rows
// open from 61. The cast sign reaches y 10 at tick 114 and -34 at 200. The bosses begin at 4370
// and the texts at 9427, so 9500 ticks cover every stage.
TEST_F(CreditsTest, TheCastThenTheBossesScrollPastBeforeTheTexts) {
    game_state *s = completion(0, PLAY_MODE_NORMAL);
    const ending_completion_record &e = ending_completion_statics;
    const theatre_record &t = theatre;
    int scroll_from = 0, bosses_from = 0, texts_from = 0, sign_down = 0, sign_gone = 0;
    int opened = 0;
    for (int tick = 1; tick <= 9500; tick++) { // the first is the one before the fade-in
        s->tick[PHASE_MAIN](s);
        if (!scroll_from && e.picture_x < 480.0f) scroll_from = tick;
        if (!opened && t.left_row.x_motion[0].speed < 0) opened = tick;
        if (!bosses_from && e.scroll_phase == SCROLL_BOSSES) bosses_from = tick;
        if (!texts_from && e.scroll_phase == SCROLL_TEXT) texts_from = tick;
        if (!sign_down && e.cast_sign_y >= 10.0f) sign_down = tick;
        if (!sign_gone && sign_down && e.cast_sign_y <= -34.0f) sign_gone = tick;
    }
    EXPECT_EQ(scroll_from, 60);
    EXPECT_EQ(opened, 61) << "the curtain's first opening call comes a tick later";
    EXPECT_EQ(sign_down, 60 + 54);
    EXPECT_EQ(sign_gone, 60 + 130 + 10);
    EXPECT_EQ(bosses_from, 4370);
    EXPECT_EQ(texts_from, 9427);
    state_free(s);
}

// Quit is ignored because this screen has its own input slot. A jump press skips to SCROLL_TEXT
// without leaving, and the curtain still opens 61 ticks later. A pause press then fades out to the
// title.
TEST_F(CreditsTest, APressSkipsToTheTextsAndASecondLeavesButQuitDoesNothing) {
    game_state *s = completion(0, PLAY_MODE_NORMAL);
    screen_input in;
    in.bind(s);
    s->phase = PHASE_MAIN;
    in.hold(ACTION_QUIT);
    s->input[PHASE_MAIN](s);
    EXPECT_EQ(s->phase, PHASE_MAIN) << "the screen has an input slot: quit is not honoured";
    screen_input::press(s, ACTION_JUMP);
    s->input[PHASE_MAIN](s);
    EXPECT_EQ(ending_completion_statics.scroll_phase, SCROLL_TEXT);
    EXPECT_EQ(s->phase, PHASE_MAIN);
    for (int tick = 0; tick < 61; tick++)
        s->tick[PHASE_MAIN](s);
    EXPECT_LT(theatre.left_row.x_motion[0].speed, 0.0f) << "the curtain still opens";
    in.release_all(s);
    screen_input::press(s, ACTION_PAUSE);
    s->input[PHASE_MAIN](s);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, title_new);
    state_free(s);
}

// Each case forces the text stage and opens and ticks the rows so they are in place, then checks
// which lines are drawn. The clothes line appears only with 400 coins, and the old game plus line
// only in that mode. The test is skipped when the font file cannot be loaded.
TEST_F(CreditsTest, TheTextsNameTheModesUnlocked) {
    ASSERT_TRUE(al_init_font_addon() && al_init_ttf_addon());
    render->font = al_load_ttf_font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 8, 0);
    if (!render->font) GTEST_SKIP() << "no DejaVu font on this machine";
    const struct {
        int coins, mode;
        bool clothes_line, old_game_plus_line;
    } cases[] = {{399, PLAY_MODE_NORMAL, false, false}, {400, PLAY_MODE_NEW_GAME_PLUS, true, true}};
    for (const auto &c : cases) {
        game_state *s = completion(c.coins, c.mode);
        ending_completion_statics.scroll_phase = SCROLL_TEXT;
        scene_rows_open(); // the texts come long after the curtain opened
        for (int tick = 0; tick < 100; tick++)
            scene_rows_tick(s);
        al_set_target_bitmap(render->screen);
        s->draw[PHASE_MAIN](s, render);
        EXPECT_TRUE(text_in_rows(32, 40)) << "always the first two lines";
        EXPECT_TRUE(text_in_rows(42, 50));
        EXPECT_EQ(text_in_rows(64, 82), c.clothes_line) << c.coins;
        EXPECT_TRUE(text_in_rows(132, 140)) << "New Game Plus at 132 regardless";
        EXPECT_EQ(text_in_rows(164, 172), c.old_game_plus_line) << c.mode;
        state_free(s);
    }
}
