/*
 * Counts each tongue_start call; player_fakes_reset zeroes the counters.
 */
#include "level/player_fakes.h"

player_fake_calls player_fakes_recorded;

void player_fakes_reset() {
    player_fakes_recorded = {};
}

void tongue_start(player *) {
    player_fakes_recorded.tongue_start++;
}
