// What holds for the player whatever the harm: falling out of the stage
// kills.
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr float PIT_X = 96.0f;
} // namespace

std::vector<harm_row> harm_rows_player() {
    return {
        {.name = "falling_out", .pit_x = PIT_X, .touch = {.keys = ROUTE_RIGHT, .frames = 240}},
    };
}

std::vector<spare_row> spare_rows_player() {
    return {};
}
