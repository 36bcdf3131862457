/*
 * Runs the intro scene frame by frame after placing two one-colour pictures in the render table.
 * Each frame ticks and then draws the main phase, and the loop notes the first frame each of two
 * screen rows lights and the frame the phase leaves main. The level clock must stay stopped
 * through the scene, then run from zero once it hands over to stage 1-1.
 */
#include "screens/scene_intro.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/state.h"
#include "screens/services.h"
#include "stages/world1/stage_1_1.h"
#include "tests/level/level_fixture.h"

namespace {
// True when the pixel at x 5 on row y has any nonzero channel, so a picture drawn across that
// row's left edge counts as lit.
bool lit_row(ALLEGRO_BITMAP *b, int y) {
    unsigned char r, g, bl;
    al_unmap_rgb(al_get_pixel(b, 5, y), &r, &g, &bl);
    return r + g + bl > 0;
}
} // namespace

TEST_F(LevelTest, IntroShowsBlackThenTwoPicturesAndStartsStageOneOneInFrame361) {
    game_state *i = scene_intro_new();
    ASSERT_NE(i, nullptr);
    EXPECT_STREQ(i->music.file, "airship.ogg");
    EXPECT_EQ(i->input[PHASE_MAIN], nullptr) << "the quit action alone ends it";
    EXPECT_EQ(i->draw[PHASE_FADE_IN], nullptr);
    EXPECT_EQ(i->draw[PHASE_FADE_OUT], nullptr);
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    for (int id : {BMP_INTRO_TEXT_ONE, BMP_INTRO_TEXT_TWO}) {
        render->bitmaps[id] = al_create_bitmap(480, 60);
        al_set_target_bitmap(render->bitmaps[id]);
        al_clear_to_color(al_map_rgb(200, 200, 200));
    }
    // The clock is stopped first, so the checks after the loop show that the scene itself starts
    // it at the hand-over.
    level_clock_stop();
    i->setup(i, render, audio);
    i->phase = PHASE_MAIN;
    al_set_target_bitmap(render->screen);
    // handed stays 0 if the phase never leaves main within 400 frames, and the check against 361
    // then fails.
    int first = 0, second = 0, handed = 0;
    for (int f = 1; f <= 400 && !handed; f++) {
        i->tick[PHASE_MAIN](i);
        // The tick runs before the draw, so the hand-over frame is counted but never drawn: 361
        // means 360 drawn frames.
        if (i->phase != PHASE_MAIN) {
            handed = f;
            break;
        }
        i->draw[PHASE_MAIN](i, render);
        // Row 30 is read for the first picture and row 100 for the second, and each keeps the
        // first frame it lit.
        bool one = lit_row(render->screen, 30), two = lit_row(render->screen, 100);
        if (one && !first) first = f;
        if (two && !second) second = f;
        EXPECT_FALSE(two && !one) << "never the second without the first, frame " << f;
        EXPECT_FALSE(level_clock_running()) << f;
    }
    EXPECT_EQ(first, 61);
    EXPECT_EQ(second, 181);
    EXPECT_EQ(handed, 361);
    EXPECT_EQ(i->next, stage_1_1_new);
    EXPECT_TRUE(level_clock_running());
    EXPECT_EQ(level_clock_minutes(), 0);
    EXPECT_EQ(level_clock_seconds(), 0);
    for (int id : {BMP_INTRO_TEXT_ONE, BMP_INTRO_TEXT_TWO}) {
        al_destroy_bitmap(render->bitmaps[id]);
        render->bitmaps[id] = nullptr;
    }
    state_free(i);
}
