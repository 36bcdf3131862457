// Raw input entries for screen tests: an action is bound to its own entry,
// held while that entry is nonzero, and "pressed" on a tick whose hold
// counter reads 1.
#pragma once
#include <cstdint>

#include "core/input.h"
#include "core/state.h"

struct screen_input {
    int32_t raw[ACTION_COUNT] = {};

    void bind(game_state *s) {
        for (int a = 0; a < ACTION_COUNT; a++)
            s->binding[a] = &raw[a];
    }
    void hold(int action, bool down = true) { raw[action] = down ? 1 : 0; }
    void release_all(game_state *s) {
        for (int a = 0; a < ACTION_COUNT; a++) {
            raw[a] = 0;
            s->hold[a] = 0;
        }
    }
    static void press(game_state *s, int action) { s->hold[action] = 1; }
};
