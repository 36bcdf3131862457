#include "core/state.h"

#include <new>

game_state *state_alloc() {
    return new (std::nothrow) game_state{};
}

void state_free(game_state *state) {
    delete state;
}

void state_goto(game_state *state, state_factory factory) {
    state->phase = PHASE_FADE_OUT;
    state->next = factory;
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
    state->input[PHASE_MAIN] = state_default_input;
    return state;
}
