#include "level/player_fakes.h"

player_fake_calls player_fakes_recorded;

void player_fakes_reset() {
    player_fakes_recorded = {};
}

void level_photo_start(game_state *) {
    player_fakes_recorded.photo_start++;
}

void dust_burst(game_state *, const box *, float vx) {
    if (player_fakes_recorded.dust_burst == 0) player_fakes_recorded.dust_vx_first = vx;
    player_fakes_recorded.dust_vx_last = vx;
    player_fakes_recorded.dust_burst++;
}

void sparkle_spawn(game_state *, float, float, float, float) {
    player_fakes_recorded.sparkle_spawn++;
}

void puff_spawn(game_state *, float, float, float, float) {
    player_fakes_recorded.puff_spawn++;
}

void tongue_start(player *) {
    player_fakes_recorded.tongue_start++;
}
