// What holds for the player whatever the harm: falling out of the stage
// kills, and Skavvit in the air after a double jump is spared what he
// touches above the bottom of the screen.
#include "actors/spinners.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr float PIT_X = 96.0f;
constexpr float BAR_Y = 200.0f; // above a standing player's head, so only the fall meets it

// Skavvit falling after his double jump through a still fire bar; he lands
// beneath it on the floor.
void skavvit_falls_through_fire_bar(game_state *s) {
    fire_bar_spawn(s, 100, BAR_Y, 5, 0.0f);
    harm_put_player(s, 110, BAR_Y - 60);
    s->player.double_jump = DOUBLE_JUMP_USED;
}
} // namespace

std::vector<harm_row> harm_rows_player() {
    return {
        {.name = "falling_out", .pit_x = PIT_X, .touch = {.keys = ROUTE_RIGHT, .frames = 240}},
    };
}

std::vector<spare_row> spare_rows_player() {
    return {
        {.name = "skavvit_after_double_jump",
         .character = CHAR_SKAVVIT,
         .touch = {.place = skavvit_falls_through_fire_bar, .frames = 120},
         .touching = harm_touching<&game_state::fire_bars>},
    };
}
