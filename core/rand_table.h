// Random numbers: the per-state table of small values (0 to 15) and the two
// direct helpers, all drawn from the 15-bit generator in core/platform.
#pragma once
#include <cstdint>

constexpr int RAND_TABLE_SIZE = 1024;

struct rand_table {
    int32_t values[RAND_TABLE_SIZE]; // each 0 to 15
    int32_t pos;                     // read position, 0 to RAND_TABLE_SIZE
};

// Reseeds the generator from the clock (seconds) and refills the table, so two
// states started within the same second share a table.
void rand_table_init(rand_table *t);
// values[0], values[1], ... values[1023], then values[0] again.
int rand_table_next(rand_table *t);
// base + (random integer modulo n); n must be above 0.
int rand_range(int base, int n);
// base + span * (random integer / 32767): base to base + span inclusive.
float rand_float(float base, float span);
