// The game's one source of random numbers: the 15-bit linear congruential
// generator the game's arithmetic was tuned against (values 0 to 32767).
// Every caller goes through here; nothing uses the C library's rand().
#pragma once
#include <cstdint>

constexpr int32_t GAME_RAND_MAX = 32767;

// Reseeds the generator; tests call it to make a run repeatable.
void game_srand(uint32_t seed);
// Next value, 0 to GAME_RAND_MAX inclusive.
int32_t game_rand();
