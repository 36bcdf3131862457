#include "core/input.h"

#include "core/state.h"

// Until the bindings file exists only quitting is bound: Escape.
namespace {
constexpr int KEY_ESCAPE = 59;
constexpr int HOLD_FRAMES = 8;
} // namespace

bool input_init() { return true; }

void input_clear(game_state *state, int32_t *raw) {
    for (int i = 0; i < ACTION_COUNT; i++) {
        state->binding[i] = nullptr;
        state->hold[i] = 0;
    }
    for (int i = 0; i < RAW_INPUT_COUNT; i++)
        raw[i] = 0;
}

void input_load_bindings(int32_t *raw, game_state *state) { state->binding[ACTION_QUIT] = &raw[KEY_ESCAPE]; }

void input_save_bindings() {}

void input_tick(game_state *state) {
    for (int i = 0; i < ACTION_COUNT; i++) {
        if (state->hold[i] > 0) state->hold[i]--;
        if (input_held(state, i)) state->hold[i] = HOLD_FRAMES;
    }
}

bool input_pressed(const game_state *state, int action) { return state->hold[action] == 1; }

bool input_held(const game_state *state, int action) {
    return state->binding[action] && *state->binding[action] != 0;
}
