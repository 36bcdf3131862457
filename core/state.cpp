/*
 * Allocates, frees and builds game_state records and names their successors. state_goto only
 * switches the phase to fade-out and stores the successor. Ending the state and building the next
 * one is done by whatever reads phase and next.
 */
#include "core/state.h"

#include <new>

#include "core/runner.h"

game_state *state_alloc() {
    // The {} zeroes every field, giving the fully reset stage the header relies on. With nothrow,
    // a failed allocation returns null instead of throwing.
    return new (std::nothrow) game_state{};
}

void state_free(game_state *state) {
    delete state;
}

void state_goto(game_state *state, state_factory factory) {
    state->phase = PHASE_FADE_OUT;
    state->next = factory;
}

int32_t state_shown_world(const game_state *state) {
    // A label of 0 means none. For example, profile world 2 with no label shows 3.
    return state->label_world ? state->label_world : state->profile.world + 1;
}

int32_t state_shown_stage(const game_state *state) {
    return state->label_stage ? state->label_stage : state->profile.stage + 1;
}

void state_quit(game_state *state) {
    state_goto(state, nullptr);
}

void state_default_input(game_state *state) {
    if (input_held(state, ACTION_QUIT)) state_quit(state);
}

game_state *state_new_default() {
    game_state *state = state_alloc();
    if (!state) return nullptr;
    // Only the main phase gets an input handler.
    state->input[PHASE_MAIN] = state_default_input;
    return state;
}

game_state *state_new_faded(state_setup_fn setup, state_tick_fn tick, state_draw_fn draw) {
    game_state *state = state_alloc();
    if (!state) return nullptr;
    state->setup = setup;
    state->tick[PHASE_MAIN] = tick;
    state->draw[PHASE_MAIN] = draw;
    state->draw[PHASE_FADE_IN] = state_draw_fade_in;
    state->draw[PHASE_FADE_OUT] = state_draw_fade_out;
    return state;
}
