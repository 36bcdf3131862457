#include "actors/runners.h"

#include "core/state.h"

void runner_remove(game_state *state, int index) {
    pool_swap_remove(state->runners, index);
}
