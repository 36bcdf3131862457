/*
 * A 32-bit state wraps through unsigned overflow, and each call returns its bits 16 to 30, giving
 * 0 to 32767.
 */
#include "core/platform/game_rand.h"

#include "core/statics.h"

namespace {
uint32_t rand_state = 1;
[[maybe_unused]] const bool rand_state_kept =
    statics_register("random generator", &rand_state, sizeof rand_state);
} // namespace

void game_srand(uint32_t seed) {
    rand_state = seed;
}

int32_t game_rand() {
    rand_state = rand_state * 214013u + 2531011u;
    return static_cast<int32_t>((rand_state >> 16) & 0x7fffu);
}
