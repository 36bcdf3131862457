// The clouds that kill the player, and the lightning of stage 1-2.
#include "tests/harm/harm_rows.h"

std::vector<harm_row> harm_rows_clouds() {
    return {};
}

std::vector<spare_row> spare_rows_clouds() {
    return {};
}
