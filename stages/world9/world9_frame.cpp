/*
 * Shared setup, tick and draw steps for the world-9 stages. world9_lay_out loads the layout, runs
 * the common level start and registers the stage's restart factory, then calls the optional hook
 * and rolls the glyph field last, so the hook runs before the roll. world9_tick updates the level
 * and then the glyph countdown. world9_draw_over_backdrop clears, draws the glyph field and a
 * dimmed backdrop, then the level on top.
 */
#include "stages/world9/world9_frame.h"

#include <allegro5/allegro.h>

#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world9/glyph_rain.h"

namespace {
// The view offset is multiplied in double: an offset of -1000 puts the backdrop at x -130.
constexpr double BACKDROP_PARALLAX = 0.13;
// Dark enough that the glyph field still reads where the backdrop is opaque.
constexpr color BACKDROP_TINT = {0.1f, 0.1f, 0.1f, 1.0f};
} // namespace

void world9_lay_out(game_state *s, render_context *render, audio_context *audio, const char *layout,
                    state_factory own, void (*before_roll)()) {
    stage_load(s, render, layout);
    level_init_common(s, render, audio);
    level_set_restart_factory(own);
    // The hook is optional; a null one is skipped and the roll still happens.
    if (before_roll) before_roll();
    glyph_rain_roll();
}

void world9_tick(game_state *s) {
    level_update(s);
    glyph_rain_tick();
}

void world9_clear(render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    glyph_rain_draw(render);
}

void world9_draw_over_backdrop(game_state *s, render_context *render, int32_t id, int flags) {
    const float offset = s->camera.offset_x[0];
    world9_clear(render);
    const float x = static_cast<float>(BACKDROP_PARALLAX * static_cast<double>(offset));
    draw_tinted_flagged(render, id, x, 0.0f, BACKDROP_TINT, flags);
    level_draw(s, render);
}
