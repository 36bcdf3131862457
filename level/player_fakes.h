// Recording stand-ins for what level_input calls before the photograph,
// sparkle and tongue modules exist. Each call is counted so tests
// can read what the player asked for.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;
struct player;

struct player_fake_calls {
    int sparkle_spawn;
    int tongue_start;
};
extern player_fake_calls player_fakes_recorded;
void player_fakes_reset();

void sparkle_spawn(game_state *state, float x, float y, float vx, float vy);
void tongue_start(player *p);
