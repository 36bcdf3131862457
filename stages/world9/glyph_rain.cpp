#include "stages/world9/glyph_rain.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "core/rand_table.h"
#include "core/render.h"
#include "core/statics.h"

namespace {
// A timer is ten times a draw of 128..639, so cells change in steps of 10 ticks.
constexpr int TIMER_BASE = 128, TIMER_SPAN = 512, TIMER_STEP = 10;
constexpr int GLYPH_CHANCE = 6; // one cell in six shows a glyph
constexpr int GLYPH_COUNT = static_cast<int>(sizeof GLYPH_ALPHABET) - 1;
constexpr float GREY = 0.3f;

void roll_cell(int i) {
    glyph_rain_timer[i] = TIMER_STEP * rand_range(TIMER_BASE, TIMER_SPAN);
    const int chance = rand_range(0, GLYPH_CHANCE);
    glyph_rain_glyph[i] = chance == 0 ? rand_range(0, GLYPH_COUNT) : -1;
}
} // namespace

int32_t glyph_rain_glyph[GLYPH_RAIN_CELLS];
int32_t glyph_rain_timer[GLYPH_RAIN_CELLS];
namespace {
[[maybe_unused]] const bool glyph_rain_glyph_kept =
    statics_register("glyph rain glyphs", &glyph_rain_glyph, sizeof glyph_rain_glyph);
[[maybe_unused]] const bool glyph_rain_timer_kept =
    statics_register("glyph rain timers", &glyph_rain_timer, sizeof glyph_rain_timer);
} // namespace

// The last index is column 79's bottom row, so walking the grid backwards
// visits the columns from the right and each column from the bottom: the
// order the generator's draws are taken in.
void glyph_rain_roll() {
    for (int i = GLYPH_RAIN_CELLS - 1; i >= 0; i--)
        roll_cell(i);
}

void glyph_rain_tick() {
    for (int i = GLYPH_RAIN_CELLS - 1; i >= 0; i--) {
        if (glyph_rain_timer[i] > 0)
            glyph_rain_timer[i]--;
        else
            roll_cell(i);
    }
}

void glyph_rain_draw(render_context *render) {
    if (!render || !render->font) return;
    const ALLEGRO_COLOR grey = al_map_rgb_f(GREY, GREY, GREY);
    const bool held = al_is_bitmap_drawing_held();
    al_hold_bitmap_drawing(true);
    for (int i = GLYPH_RAIN_CELLS - 1; i >= 0; i--) {
        const int32_t g = glyph_rain_glyph[i];
        if (g < 0 || g >= GLYPH_COUNT) continue;
        const float x = GLYPH_RAIN_PITCH_X * static_cast<float>(i / GLYPH_RAIN_ROWS);
        const float y = GLYPH_RAIN_PITCH_Y * static_cast<float>(i % GLYPH_RAIN_ROWS);
        al_draw_textf(render->font, grey, x, y, 0, "%c", GLYPH_ALPHABET[g]);
    }
    al_hold_bitmap_drawing(held);
}
