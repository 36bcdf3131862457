// The castles' bosses: their bodies and their shots kill the player.
#include "tests/harm/harm_rows.h"

std::vector<harm_row> harm_rows_bosses() {
    return {};
}

std::vector<spare_row> spare_rows_bosses() {
    return {};
}
