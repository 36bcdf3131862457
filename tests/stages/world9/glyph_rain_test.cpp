// The glyph field: the order its cells take their random draws in, the range
// of their timers, when a cell re-rolls, and what it paints where.
#include "stages/world9/glyph_rain.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_ttf.h>
#include <algorithm>
#include <vector>

#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "tests/level/level_fixture.h"

namespace {
using GlyphRainTest = LevelTest;

// Copies the field's glyph for every cell into a vector, so the whole field can be compared before
// and after a run of ticks.
std::vector<int32_t> glyphs() {
    return std::vector<int32_t>(glyph_rain_glyph, glyph_rain_glyph + GLYPH_RAIN_CELLS);
}
} // namespace

// Replays the first draws of a roll by hand from the same seed: a timer of ten times
// rand_range(128, 512), then a one-in-six chance draw, then a glyph from rand_range(0, 32) only
// when the chance came out 0, else -1. When the last index holds these values for 40 seeds, the
// roll's first cell is that index and it takes its draws in exactly this order.
TEST_F(GlyphRainTest, TheFirstCellRolledIsTheBottomOfTheLastColumn) {
    for (uint32_t seed = 1; seed <= 40; seed++) {
        game_srand(seed);
        const int timer = 10 * rand_range(128, 512);
        const int chance = rand_range(0, 6);
        const int glyph = chance == 0 ? rand_range(0, 32) : -1;
        game_srand(seed);
        glyph_rain_roll();
        const int last = glyph_rain_index(79, 39);
        ASSERT_EQ(last, GLYPH_RAIN_CELLS - 1);
        EXPECT_EQ(glyph_rain_timer[last], timer) << seed;
        EXPECT_EQ(glyph_rain_glyph[last], glyph) << seed;
    }
}

TEST_F(GlyphRainTest, TimersAreTensFrom1280To6390AndAboutOneCellInSixShowsAGlyph) {
    game_srand(5);
    glyph_rain_roll();
    int shown = 0;
    for (int i = 0; i < GLYPH_RAIN_CELLS; i++) {
        // 1280 is ten times 128, the least the timer draw replayed above can give. A timer that is
        // not a multiple of ten would mean it was not scaled by ten.
        ASSERT_GE(glyph_rain_timer[i], 1280);
        ASSERT_LE(glyph_rain_timer[i], 6390);
        ASSERT_EQ(glyph_rain_timer[i] % 10, 0);
        ASSERT_GE(glyph_rain_glyph[i], -1);
        ASSERT_LT(glyph_rain_glyph[i], 32);
        shown += glyph_rain_glyph[i] >= 0;
    }
    // This is a loose band around one sixth of the cells, wide enough for the spread of a single
    // fixed seed.
    EXPECT_GT(shown, 400);
    EXPECT_LT(shown, 670);
}

// A cell rolled with timer T counts down for T ticks and re-rolls on the next.
TEST_F(GlyphRainTest, NothingChangesForTheFirst1280TicksAndACellReRollsOnTickTPlusOne) {
    game_srand(9);
    glyph_rain_roll();
    const std::vector<int32_t> start = glyphs();
    // No timer starts below 1280, so these ticks can only count down and can never re-roll a
    // glyph.
    for (int k = 0; k < 1280; k++)
        glyph_rain_tick();
    EXPECT_EQ(glyphs(), start);

    glyph_rain_roll();
    const int cell = glyph_rain_index(3, 4);
    // With timer 2, ticks one and two bring it to 0 and leave the glyph untouched. The third tick
    // is the re-roll.
    glyph_rain_timer[cell] = 2;
    glyph_rain_glyph[cell] = 99; // no roll gives it
    glyph_rain_tick();
    glyph_rain_tick();
    EXPECT_EQ(glyph_rain_glyph[cell], 99);
    EXPECT_EQ(glyph_rain_timer[cell], 0);
    glyph_rain_tick();
    EXPECT_NE(glyph_rain_glyph[cell], 99);
    EXPECT_GE(glyph_rain_timer[cell], 1280);
}

// Grey at (12c, 8r) of the screen, whatever the stage's view; no font, no text.
TEST_F(GlyphRainTest, AGlyphPaintsGreyInItsCellAnEmptyCellStaysBlackAndNoFontDrawsNothing) {
    std::fill(glyph_rain_glyph, glyph_rain_glyph + GLYPH_RAIN_CELLS, -1);
    const int shown = glyph_rain_index(10, 5), empty = glyph_rain_index(20, 5);
    glyph_rain_glyph[shown] = 0;                    // 'c'
    glyph_rain_glyph[glyph_rain_index(79, 39)] = 3; // off the screen, drawn all the same
    ALLEGRO_BITMAP *target = al_create_bitmap(480, 270);
    ASSERT_NE(target, nullptr);
    al_set_target_bitmap(target);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    glyph_rain_draw(render); // the fixture's render has no font
    glyph_rain_draw(nullptr);
    // Counts the lit pixels in the 12 by 8 block of cell (col, row). When neutral is given, it
    // also counts the pixels whose three channels are equal and at most 77, about 0.3 of 255.
    auto lit_in = [&](int col, int row, int *neutral) {
        int lit = 0;
        for (int y = 8 * row; y < 8 * row + 8; y++)
            for (int x = 12 * col; x < 12 * col + 12; x++) {
                unsigned char r, g, b;
                al_unmap_rgb(al_get_pixel(target, x, y), &r, &g, &b);
                if (r || g || b) lit++;
                if (neutral && r && r == g && g == b && r <= 77) (*neutral)++;
            }
        return lit;
    };
    // Neither the fontless render nor the null one may have painted the cell.
    EXPECT_EQ(lit_in(10, 5, nullptr), 0);

    ASSERT_TRUE(al_init_font_addon() && al_init_ttf_addon());
    ALLEGRO_FONT *font = al_load_ttf_font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", 8, 0);
    // Skips instead of failing where the font file is absent.
    if (!font) GTEST_SKIP() << "no DejaVu font on this machine";
    // The font pointer is put back right after the draw, so the fixture's render is left as it
    // was.
    ALLEGRO_FONT *had = render->font;
    render->font = font;
    glyph_rain_draw(render);
    render->font = had;
    int neutral = 0;
    EXPECT_GT(lit_in(10, 5, &neutral), 0);
    EXPECT_EQ(neutral, lit_in(10, 5, nullptr)) << "every lit pixel is a grey of at most 0.3";
    // Cell (20, 5) still holds -1, so it stays black even with a font.
    EXPECT_EQ(lit_in(20, 5, nullptr), 0);
    al_destroy_font(font);
    al_destroy_bitmap(target);
}
