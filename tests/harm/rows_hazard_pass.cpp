// The pools of the level update's hazard pass that kill whoever walks into
// them, Krobb as well (the table plays each of these rows with Krobb too).
#include "actors/chasers.h"
#include "actors/spinners.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
void knife_hopper_ahead(game_state *s) {
    knife_hopper_spawn(s, 120, HARM_FLOOR_Y - 14);
}

// A bar of five segments turning about a point at the player's height.
void fire_bar_beside(game_state *s) {
    fire_bar_spawn(s, 90, HARM_FLOOR_Y - 8, 5, 0.03f);
}
} // namespace

std::vector<harm_row> harm_rows_hazard_pass() {
    return {
        {.name = "knife_hopper",
         .touch = {.place = knife_hopper_ahead, .frames = 240},
         .krobb = KROBB_KILLED},
        {.name = "fire_bar",
         .death = DEATH_BURN,
         .touch = {.place = fire_bar_beside, .frames = 240},
         .krobb = KROBB_KILLED},
    };
}

std::vector<spare_row> spare_rows_hazard_pass() {
    return {};
}
