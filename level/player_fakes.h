// Recording stand-ins for what level_input calls before the photograph
// and tongue modules exist. Each call is counted so tests
// can read what the player asked for.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;
struct player;

struct player_fake_calls {
    int tongue_start;
};
extern player_fake_calls player_fakes_recorded;
void player_fakes_reset();

void tongue_start(player *p);
