/*
 * Cycles through a clock-seeded table of values 0 to 15, and offers two helpers that draw straight
 * from the same generator.
 */
#include "core/rand_table.h"

#include "core/platform/clock.h"
#include "core/platform/game_rand.h"

void rand_table_init(rand_table *t) {
    t->pos = 0;
    game_srand(static_cast<uint32_t>(clock_now()));
    for (int32_t &v : t->values)
        v = game_rand() % 16;
}

int rand_table_next(rand_table *t) {
    // pos runs from 1 to 1024 and the read is at pos - 1, so at 1024 it wraps to 1 and values[0]
    // comes next.
    t->pos = t->pos == RAND_TABLE_SIZE ? 1 : t->pos + 1;
    return t->values[t->pos - 1];
}

int rand_range(int base, int n) {
    return base + game_rand() % n;
}

float rand_float(float base, float span) {
    return base + span * (static_cast<float>(game_rand()) / static_cast<float>(GAME_RAND_MAX));
}
