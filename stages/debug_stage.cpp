#include "stages/debug_stage.h"

#include <allegro5/allegro.h>

#include "actors/effects.h"
#include "core/assets.h"
#include "core/runner.h"
#include "core/sprite.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/player.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"

namespace {
constexpr const char *DEBUG_LAYOUT = "stage_1_1";
// No kind gives light yet, so a soft dusk shows the pass is running.
constexpr color DEBUG_DARKNESS = {0.25f, 0.25f, 0.15f, 0.25f};
constexpr float COIN_X = 200.0f, FLAPPER_X = 240.0f, FIGURE_Y = 150.0f;
constexpr float SIGN_X = 48.0f, SIGN_Y = 160.0f, SIGN_W = 96.0f, SIGN_H = 96.0f;

void debug_stage_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, DEBUG_LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(debug_stage_new);
    level_sign_add(&s->signs, SIGN_X, SIGN_Y, SIGN_W, SIGN_H, BMP_CAST_SIGN);
    s->darkness = DEBUG_DARKNESS;
    // The characters' own pictures come with their modules; until then the
    // figure walks in one picture so it can be followed.
    anim_set(&s->player.sprite.anim, frame_pimbor_walk, true);
    // A coin and a flapper at the start show the sheets' animations turning.
    ambient_sprite_spawn(s, frame_coin, COIN_X, FIGURE_Y);
    ambient_sprite_spawn(s, frame_flapper_flap, FLAPPER_X, FIGURE_Y);
}

void debug_stage_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(92, 148, 252));
    level_draw(s, render);
}
} // namespace

game_state *debug_stage_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    s->setup = debug_stage_setup;
    s->input[PHASE_MAIN] = level_input;
    s->tick[PHASE_MAIN] = level_update;
    s->draw[PHASE_MAIN] = debug_stage_draw;
    s->draw[PHASE_FADE_IN] = state_draw_fade_in;
    s->lights = level_draw_lights;
    return s;
}
