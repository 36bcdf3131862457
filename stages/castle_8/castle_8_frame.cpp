/*
 * Holds the pieces that the lava rooms of castle 8-5 share. The factory builds a stage_frame_desc
 * around the room's own slots; castle_8_frame_begin fixes the order in which a room's setup
 * starts; and castle_8_frame_draw stacks the backdrop, the level, the lava and the fade. Each
 * fade's alpha lives in its room's file and is reached only through the pointer passed in.
 */
#include "stages/castle_8/castle_8_frame.h"

#include <allegro5/allegro.h>

#include "actors/actor_lava_sea.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/castles/castle_frame.h"

namespace {
constexpr color DARKNESS = {0.2f, 0.2f, 0.2f, 0.2f};
constexpr float FADE_FROM = 1.0f, FADE_STEP = -0.01f; // alpha, per draw call

constexpr int PILLARS = 11;
// Pillars stand at k * 256 for k from 1 to 11, so from x 256 to 2816; the first shares its x with
// the painting.
constexpr float PILLAR_STEP = 256.0f; // the first at 256
constexpr float PAINTING_X = 256.0f;

// Windows on the tile grid, in drawing order.
struct window_place {
    int32_t bitmap;
    float x, y;
};
constexpr window_place WINDOWS[] = {
    {BMP_CLOSED_WINDOW, 176.0f, 192.0f}, {BMP_CLOSED_WINDOW, 560.0f, 48.0f},
    {BMP_CLOSED_WINDOW, 912.0f, 160.0f}, {BMP_CLOSED_WINDOW, 1632.0f, 192.0f},
    {BMP_CLOSED_WINDOW, 2352.0f, 96.0f}, {BMP_CLOSED_WINDOW, 2880.0f, 80.0f},
    {BMP_CLOSED_WINDOW, 2960.0f, 80.0f}, {BMP_SECOND_WINDOW, 112.0f, 48.0f},
    {BMP_SECOND_WINDOW, 1984.0f, 48.0f}, {BMP_SECOND_WINDOW, 3328.0f, 80.0f},
};
// Keeps the table at the ten windows that CASTLE_8_WINDOWS draws.
static_assert(sizeof WINDOWS / sizeof WINDOWS[0] == 10);
} // namespace

game_state *castle_8_frame_new(void (*setup)(game_state *, render_context *, audio_context *),
                               void (*tick)(game_state *),
                               void (*draw)(game_state *, render_context *),
                               void (*lights)(game_state *, render_context *)) {
    const stage_frame_desc d = {.setup = setup,
                                .draw = draw,
                                .tick = tick,
                                .lights = lights,
                                .music = music_desc_castle,
                                .darkness = DARKNESS,
                                .level_style = STYLE_CASTLE};
    return stage_frame_new(&d);
}

void castle_8_frame_begin(game_state *state, render_context *render, audio_context *audio,
                          const char *layout, state_factory own, int32_t coin_preset) {
    stage_load(state, render, layout);
    level_init_common(state, render, audio);
    level_set_restart_factory(own);
    actor_lava_sea_spawn(state);
    // A negative preset leaves the coin index untouched; the preset is written only after the lava
    // has spawned.
    if (coin_preset >= 0) state->coin_index = coin_preset;
}

void castle_8_frame_tick(game_state *state) {
    level_update(state);
    actor_lava_sea_update(state);
}

void castle_8_frame_backdrop(game_state *state, render_context *render, castle_8_backdrop kind) {
    al_clear_to_color(al_map_rgb(64, 56, 48));
    const float ox = state->camera.offset_x[0], oy = state->camera.offset_y[0];
    // The painting is drawn first, so the pillars cover it.
    if (kind == CASTLE_8_PAINTING) draw_at(render, BMP_DREKNAR_PAINTING_TWO, PAINTING_X + ox, 0.0f);
    for (int k = 1; k <= PILLARS; k++)
        draw_at(render, BMP_GRAY_PILLAR, PILLAR_STEP * static_cast<float>(k) + ox, 0.0f);
    if (kind != CASTLE_8_WINDOWS) return;
    for (const window_place &w : WINDOWS)
        draw_at(render, w.bitmap, w.x + ox, w.y + oy);
}

void castle_8_frame_draw(game_state *state, render_context *render, castle_8_backdrop kind,
                         float *fade_alpha, float fade_step) {
    castle_8_frame_backdrop(state, render, kind);
    level_draw(state, render);
    actor_lava_sea_draw(state, render);
    // The fade goes last, so it lies over the level and the lava.
    castle_frame_fade_pair(state, render, fade_alpha, fade_step);
}

// Writes through the room's pointers, so each room arms its own pair.
void castle_8_frame_arm_fade(float *fade_alpha, float *fade_step) {
    *fade_alpha = FADE_FROM;
    *fade_step = FADE_STEP;
}
