// The small fry of the level update's hazard pass: each kills whoever walks
// into it but Krobb, who is heavy enough to walk through (the table plays
// each of these rows with Krobb, who must live).
#include "actors/chasers.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
// A chaser ahead on the floor walks to the player.
void chaser_ahead(game_state *s) {
    chaser_spawn(s, 120, HARM_FLOOR_Y - 14);
}
// The player dropped onto a chaser standing below.
void chaser_below(game_state *s) {
    chaser_spawn(s, 120, HARM_FLOOR_Y - 14);
    harm_put_player(s, 120, HARM_FLOOR_Y - 80);
}
bool no_chasers(const game_state *s) {
    return s->chasers.count == 0;
}
bool touching_chaser(const game_state *s) {
    return harm_overlaps(s, s->chasers.box, s->chasers.count);
}
} // namespace

std::vector<harm_row> harm_rows_small_fry() {
    return {
        {.name = "chaser",
         .touch = {.place = chaser_ahead, .frames = 240},
         .defeat = {.place = chaser_below, .frames = 60},
         .defeated = no_chasers,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = touching_chaser},
    };
}

std::vector<spare_row> spare_rows_small_fry() {
    return {};
}
