#include "level/player_fakes.h"

player_fake_calls player_fakes_recorded;

void player_fakes_reset() {
    player_fakes_recorded = {};
}

void sparkle_spawn(game_state *, float, float, float, float) {
    player_fakes_recorded.sparkle_spawn++;
}

void tongue_start(player *) {
    player_fakes_recorded.tongue_start++;
}
