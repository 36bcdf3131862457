#include "stages/stage_frame.h"

#include <allegro5/allegro.h>

#include "core/render.h"
#include "core/runner.h"
#include "core/state.h"
#include "level/death.h"
#include "level/player.h"
#include "screens/pause.h"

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
    s->tick[PHASE_PAUSED] = pause_tick;
    s->end = level_end_capture;
    if (desc->music) desc->music(&s->music);
    s->darkness = desc->darkness;
    s->level_style = desc->level_style;
    return s;
}

void stage_frame_preset_coin_index(game_state *state, int32_t first) {
    state->coin_index = first;
}

bool stage_frame_exit_by_mode(game_state *state, state_factory run_next) {
    if (state->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN) {
        state->exit_next = run_next;
        return false;
    }
    return true;
}

void draw_at(render_context *render, int32_t id, float x, float y) {
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id)) al_draw_bitmap(b, x, y, 0);
}

void draw_flipped(render_context *render, int32_t id, float x, float y) {
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id))
        al_draw_bitmap(b, x, y, ALLEGRO_FLIP_HORIZONTAL);
}

void draw_tinted(render_context *render, int32_t id, float x, float y, color tint) {
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id))
        al_draw_tinted_bitmap(b,
                              al_map_rgba_f(color_clamp01(tint.r), color_clamp01(tint.g),
                                            color_clamp01(tint.b), color_clamp01(tint.a)),
                              x, y, 0);
}

float cave_brightening(const game_state *s, double per_px) {
    return static_cast<float>(per_px * static_cast<double>(s->camera.view[0].x));
}
