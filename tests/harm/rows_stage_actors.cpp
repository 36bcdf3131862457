// The one-stage actors and the set pieces that kill the player.
#include "tests/harm/harm_rows.h"

std::vector<harm_row> harm_rows_stage_actors() {
    return {};
}

std::vector<spare_row> spare_rows_stage_actors() {
    return {};
}
