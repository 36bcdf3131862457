#include "actors/runners.h"

#include "core/state.h"

void runner_remove(game_state *state, int index) {
    runner_pool &p = state->runners;
    if (p.count == 0) return;
    int last = --p.count;
    p.box[index] = p.box[last];
    p.sprite[index] = p.sprite[last];
    p.mx[index] = p.mx[last];
    p.my[index] = p.my[last];
    p.contact[index] = p.contact[last];
}
