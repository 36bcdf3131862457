// The kinds that kill the player by a touch test of their own.
#include "tests/harm/harm_rows.h"

std::vector<harm_row> harm_rows_own_touch() {
    return {};
}

std::vector<spare_row> spare_rows_own_touch() {
    return {};
}
