/*
 * Checks the letter scenes that open a world: the phase tables of each factory, the profile flag
 * and sound set at setup, the slot file written only outside the chained run, and the main phase
 * that hands over to the map. It also checks the page's drift and spin and the paper background's
 * scroll offset, which persists across scenes. The fixture resets the scene's shared record around
 * each test, and start_faded carries a state through its fade-in by drawing until the phase moves
 * on.
 */
#include "screens/scene_letter.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/runner.h"
#include "core/save.h"
#include "core/state.h"
#include "screens/map.h"
#include "tests/screens/screen_fixture.h"

namespace {
// scene_letter_reset runs both before and after each test, so the shared record one test leaves
// never reaches the next.
class LetterTest : public ScreenTest {
  protected:
    void SetUp() override {
        ScreenTest::SetUp();
        scene_letter_reset();
    }
    void TearDown() override {
        scene_letter_reset();
        ScreenTest::TearDown();
    }
    // On to the main phase through the standard fade-in.
    game_state *start_faded(state_factory factory, int mode) {
        game_state *s = start(factory, mode);
        // With fade_alpha at 1 the fade starts from its beginning, and it is the fade-in draw that
        // moves the phase on, so the loop draws until that happens.
        s->phase = PHASE_FADE_IN;
        s->fade_alpha = 1.0f;
        al_set_target_bitmap(render->screen);
        while (s->phase == PHASE_FADE_IN)
            s->draw[PHASE_FADE_IN](s, render);
        return s;
    }
};
} // namespace

TEST_F(LetterTest, EachLetterOpensItsWorldSavesAndFadesToTheMap) {
    const struct {
        state_factory factory;
        int flag;
    } cases[] = {{scene_letter_3_new, 9}, {scene_letter_4_new, 11}, {scene_letter_6_new, 13}};
    for (const auto &c : cases) {
        game_state *s = c.factory();
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->music.file, nullptr) << "no music of its own";
        EXPECT_EQ(s->input[PHASE_MAIN], nullptr) << "quit ends the program";
        EXPECT_EQ(s->draw[PHASE_FADE_IN], state_draw_fade_in);
        EXPECT_EQ(s->draw[PHASE_FADE_OUT], state_draw_fade_out);
        state_free(s);

        // The slot file is removed first, so the saved() read below can only find what this setup
        // wrote.
        std::filesystem::remove(user("savegames/game_a.sav"));
        s = start_faded(c.factory, PLAY_MODE_NORMAL);
        EXPECT_EQ(s->profile.flags[c.flag], 1);
        ASSERT_EQ(s->sounds.count, 1);
        EXPECT_EQ(s->sounds.ids[0], SND_WORLD_INTRO2);
        EXPECT_EQ(s->sounds.xs[0], 0.0f);
        EXPECT_EQ(saved().flags[c.flag], 1) << "the slot is written at setup";
        // The hand-over comes in the 598th frame of the main phase, however
        // long the fade-in took.
        int frames = 0;
        // The 1000-frame cap ends a scene that never hands over, and frames then reads 1000 so the
        // check fails.
        while (s->phase == PHASE_MAIN && frames < 1000) {
            s->tick[PHASE_MAIN](s);
            frames++;
        }
        EXPECT_EQ(frames, 598);
        EXPECT_EQ(s->next, map_new);
        state_free(s);
    }
}

// The run mode still sets the flag in memory; only the write of the slot file depends on the mode.
TEST_F(LetterTest, TheChainedRunSavesNothing) {
    game_state *s = start_faded(scene_letter_6_new, PLAY_MODE_RUN);
    EXPECT_EQ(s->profile.flags[13], 1);
    EXPECT_FALSE(exists(user("savegames/game_a.sav")));
    state_free(s);
}

TEST_F(LetterTest, TheLetterUnwindsOnceAndKeepsDrifting) {
    game_state *s = start_faded(scene_letter_3_new, PLAY_MODE_RUN);
    // A reference, so every read below sees the record as the last draw left it.
    const scene_letter_record &l = scene_letter_statics;
    EXPECT_EQ(l.letter_bitmap, BMP_LETTER3);
    // The fade-in drew the page 20 times already: start over on a fresh page.
    scene_letter_start(BMP_LETTER3);
    float t = 0.0f;
    // tween.t must rise on each of the 600 draws; the last check takes 5t − 20 near 29.8, so t
    // ends near 9.96.
    for (int run = 1; run <= 600; run++) {
        scene_letter_draw_page(s, render);
        EXPECT_GE(l.letter_spin, 0.0f) << run;
        EXPECT_GT(l.letter_tween.t, t) << "the letter never stops drifting down";
        t = l.letter_tween.t;
        // The 182nd run is the first past the end: from then on the spin
        // rests at about 0.002 and falls towards 0.
        if (run == 181) {
            EXPECT_NEAR(t, 3.0046f, 1e-4f);
        }
        if (run == 90) {
            EXPECT_NEAR(l.letter_spin, 2.0f, 0.5f) << "the quick middle of the turn";
        }
        if (run >= 182) {
            EXPECT_LT(l.letter_spin, 0.0025f) << run;
        }
    }
    EXPECT_NEAR(5.0f * t - 20.0f, 29.8f, 0.1f) << "about y 33 by the end of the scene";
    state_free(s);
}

TEST_F(LetterTest, ThePaperScrollsUpAndCarriesOnFromItsLastUser) {
    picture(BMP_BG_SETTINGS, 480, 144, al_map_rgb(220, 200, 160));
    std::vector<float> offsets;
    al_set_target_bitmap(render->screen);
    // scene_paper_offset is a global read after every draw; it steps down by 1 on each call and
    // returns to 0 after 145 calls.
    for (int f = 0; f < 300; f++) {
        scene_paper_bg_draw(render);
        offsets.push_back(scene_paper_offset);
    }
    // Drawn at -1 ... -145, then -1 again: the value kept after -145 is 0.
    EXPECT_EQ(offsets[0], -1.0f);
    EXPECT_EQ(offsets[143], -144.0f);
    EXPECT_EQ(offsets[144], 0.0f);
    EXPECT_EQ(offsets[145], -1.0f);
    // The letter scene's setup and fade-in draw the paper again, so a nonzero value that differs
    // from kept shows the scroll went on from this loop instead of starting over.
    const float kept = scene_paper_offset;
    game_state *s = start_faded(scene_letter_4_new, PLAY_MODE_RUN);
    EXPECT_NE(scene_paper_offset, 0.0f) << "a new letter scene does not restart it";
    EXPECT_NE(scene_paper_offset, kept);
    state_free(s);
}
