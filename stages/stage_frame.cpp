/*
 * Builds stage states from a descriptor and gives every stage the same drawing helpers.
 * stage_frame_new copies a stage's own slots and settings into a fresh state and fills in the
 * shared input, pause, fade-in and end slots. Every picture and line draw goes through the mutable
 * table stage_draws, which starts as Allegro's own calls and which stage_draws_reset restores. The
 * bitmap helpers draw nothing when render_bitmap finds no picture, and the tinted ones clamp their
 * tint first. The backdrop helpers build the grassland, the row-by-row sky, the brightening cave
 * and the lava glow on top of these.
 */
#include "stages/stage_frame.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/runner.h"
#include "core/state.h"
#include "level/death.h"
#include "level/draw.h"
#include "level/player.h"
#include "screens/pause.h"

namespace {
// A tint worked out at run time can leave 0..1; the software rasteriser
// would wrap it where the display clamps.
ALLEGRO_COLOR clamped(color tint) {
    // Each channel is held to 0..1 separately: a tint of {1.4, 0.5, -0.2, 1} becomes {1, 0.5, 0,
    // 1}.
    return al_map_rgba_f(color_clamp01(tint.r), color_clamp01(tint.g), color_clamp01(tint.b),
                         color_clamp01(tint.a));
}

constexpr unsigned char GRASS_SKY_R = 200, GRASS_SKY_G = 240, GRASS_SKY_B = 255;
// The products are taken in double and cast to float only at the draw. With a camera x offset of
// 2000, for example, the hills land at x 10 and the bushes at x 20.
constexpr double HILLS_PARALLAX = 0.005, BUSHES_PARALLAX = 0.01; // taken in double, as written
constexpr float HILLS_Y = 10.0f, BUSHES_Y = 164.0f;

const stage_draw_calls ALLEGRO_DRAWS = {.bitmap = al_draw_bitmap,
                                        .tinted = al_draw_tinted_bitmap,
                                        .tinted_scaled = al_draw_tinted_scaled_bitmap,
                                        .line = al_draw_line};
} // namespace

// This starts equal to ALLEGRO_DRAWS. Any change to it holds until stage_draws_reset is called.
stage_draw_calls stage_draws = ALLEGRO_DRAWS;

// desc must not be null; its fields are copied and the pointer is not kept. When state_alloc
// fails, nothing of desc is read.
game_state *stage_frame_new(const stage_frame_desc *desc) {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    s->setup = desc->setup;
    s->draw[PHASE_MAIN] = desc->draw;
    s->tick[PHASE_MAIN] = desc->tick;
    s->lights = desc->lights;
    s->input[PHASE_MAIN] = level_input;
    s->input[PHASE_PAUSED] = pause_input;
    s->draw[PHASE_PAUSED] = pause_draw;
    s->draw[PHASE_FADE_IN] = state_draw_fade_in;
    // With no_pause_tick set, the paused tick slot keeps whatever state_alloc left there.
    if (!desc->no_pause_tick) s->tick[PHASE_PAUSED] = pause_tick;
    s->end = level_end_capture;
    // The music callback is optional. When it is present, it fills the state's music before the
    // other settings are copied.
    if (desc->music) desc->music(&s->music);
    s->darkness = desc->darkness;
    s->level_style = desc->level_style;
    s->label_world = desc->label_world;
    s->label_stage = desc->label_stage;
    return s;
}

// The value is stored as given, with no range check.
void stage_frame_preset_coin_index(game_state *state, int32_t first) {
    state->coin_index = first;
}

// exit_next changes only in the chained run. In any other mode the state is left as it was.
bool stage_frame_exit_by_mode(game_state *state, state_factory run_next) {
    if (state->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN) {
        state->exit_next = run_next;
        return false;
    }
    return true;
}

void stage_draws_reset() {
    stage_draws = ALLEGRO_DRAWS;
}

// Only a y above top, that is smaller than top, moves: -30 with top -16 becomes -16, and 0 stays
// 0.
void player_clamp_top(game_state *state, float top) {
    if (state->player.box.y < top) state->player.box.y = top;
}

void draw_at(render_context *render, int32_t id, float x, float y) {
    draw_flagged(render, id, x, y, 0);
}

void draw_flagged(render_context *render, int32_t id, float x, float y, int flags) {
    // The flags pass to the table's bitmap call unchanged.
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id)) stage_draws.bitmap(b, x, y, flags);
}

void draw_flipped(render_context *render, int32_t id, float x, float y) {
    draw_flagged(render, id, x, y, ALLEGRO_FLIP_HORIZONTAL);
}

void draw_tinted(render_context *render, int32_t id, float x, float y, color tint) {
    draw_tinted_flagged(render, id, x, y, tint, 0);
}

void draw_tinted_flagged(render_context *render, int32_t id, float x, float y, color tint,
                         int flags) {
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id))
        stage_draws.tinted(b, clamped(tint), x, y, flags);
}

// Both arrays are read as x, y, w, h. The drawing flags are always 0 here.
void draw_tinted_scaled(render_context *render, int32_t id, const float src[4], const float dst[4],
                        color tint) {
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id))
        stage_draws.tinted_scaled(b, clamped(tint), src[0], src[1], src[2], src[3], dst[0], dst[1],
                                  dst[2], dst[3], 0);
}

void draw_line(float x1, float y1, float x2, float y2, ALLEGRO_COLOR c, float thickness) {
    // Unlike the bitmap draws, this has no picture to check and always reaches the table.
    stage_draws.line(x1, y1, x2, y2, c, thickness);
}

void draw_sky_rows(int rg_div, int b_div) {
    constexpr int ROWS = 270;
    constexpr float WIDTH = 480.0f;
    // There are 270 rows, each drawn as a 480-wide line. The channels use integer division: with
    // rg_div 2 and b_div 1, row 200 gets (100, 100, 200).
    for (int y = 0; y < ROWS; y++) {
        const auto rg = static_cast<unsigned char>(y / rg_div);
        const auto b = static_cast<unsigned char>(y / b_div);
        const float fy = static_cast<float>(y);
        draw_line(0.0f, fy, WIDTH, fy, al_map_rgb(rg, rg, b), 1.0f);
    }
}

void draw_grassland(game_state *s, render_context *render) {
    const double ox = s->camera.offset_x[0];
    al_clear_to_color(al_map_rgb(GRASS_SKY_R, GRASS_SKY_G, GRASS_SKY_B));
    draw_at(render, BMP_BG_CLOUDS, 0.0f, 0.0f);
    draw_at(render, BMP_BG_HILLS, static_cast<float>(HILLS_PARALLAX * ox), HILLS_Y);
    draw_at(render, BMP_BG_BUSHES, static_cast<float>(BUSHES_PARALLAX * ox), BUSHES_Y);
}

float cave_brightening(const game_state *s, double per_px) {
    // The value grows linearly with the view's x: per_px 0.001 at x 500 gives 0.5.
    return static_cast<float>(per_px * static_cast<double>(s->camera.view[0].x));
}

void draw_cave_room(game_state *s, render_context *render, double per_px) {
    const float t = cave_brightening(s, per_px);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // All three colour channels are t, so the backdrop is greyed evenly and fully opaque.
    draw_tinted(render, BMP_BG_CAVE, 0.0f, 0.0f, {t, t, t, 1.0f});
    level_draw(s, render);
}

void draw_lava_glow_lights(game_state *s, render_context *render, float y) {
    static constexpr color GLOW_TINT = {0.0f, 1.0f, 1.0f, 200.0f / 255.0f};
    // The level's lights are drawn first, so the glow lands over them.
    level_draw_lights(s, render);
    draw_tinted(render, BMP_FIRE_GLOW_LIGHT, 0.0f, y, GLOW_TINT);
}
