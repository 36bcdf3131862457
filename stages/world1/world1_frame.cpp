/*
 * Builds a stage state from a world1_stage_desc and holds two helpers for stage setups: presetting
 * the first coin number and picking the exit by play mode.
 */
#include "stages/world1/world1_frame.h"

#include "core/runner.h"
#include "core/state.h"
#include "level/death.h"
#include "level/player.h"
#include "screens/pause.h"

// Returns null when state_alloc fails; otherwise the descriptor fills the main slots, the pause,
// fade-in and end slots are fixed, and music is set only when named.
game_state *world1_stage_new(const world1_stage_desc *desc) {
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

void world1_preset_coin_index(game_state *state, int32_t first) {
    state->coin_index = first;
}

// In run mode the next state becomes the exit and false is returned, so the caller skips what lies
// outside the chained run.
bool world1_exit_by_mode(game_state *state, state_factory run_next) {
    if (state->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN) {
        state->exit_next = run_next;
        return false;
    }
    return true;
}
