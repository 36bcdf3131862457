// The kinds that kill the player by a touch test of their own, run from
// their own updates or timers rather than the level update's hazard pass:
// pipe plants, spinners, bulb hoppers and segment stacks.
#include "actors/bulb_hoppers.h"
#include "actors/pipe_plants.h"
#include "actors/segment_stacks.h"
#include "actors/spinners.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
// A sideways pipe opening left, its mouth at the standing player's middle
// (the plant's base lies 20 px below y); the head comes out along the floor.
constexpr float PLANT_Y = HARM_FLOOR_Y - 28;
constexpr float BITE_HALF = 6.0f; // the deadly square about the plant's head

// The mouth 50 px ahead of the player; the head reaches out 60 px, far
// enough to bite.
void pipe_plant_ahead(game_state *s) {
    pipe_plant_spawn(s, 80, PLANT_Y, 0, 0, PIPE_PLANT_LEFT);
}

// A hanging plant that turns back at its mouth, the player standing under
// it: the head shrinks as it rises into the pipe and spares whoever it
// passes, until the rest makes it whole and it comes down again (some 35
// frames on, so the row looks at the first few only).
void pipe_plant_going_in(game_state *s) {
    const int i = pipe_plant_spawn(s, 30, HARM_FLOOR_Y - 24, 0, 0, PIPE_PLANT_DOWN);
    pipe_plant_emerge(s, i);
    pipe_plant_timer_retract(s, i);
}
bool in_a_shrinking_bite(const game_state *s) {
    const pipe_plant_pool &p = s->pipe_plants;
    for (int i = 0; i < p.count; i++) {
        const float scale = p.sprite[i].scale_x;
        if (p.active[i] && scale < 1.0f &&
            box_touches_square(p.box[i].cx, p.box[i].cy, BITE_HALF, &s->player.box))
            return true;
    }
    return false;
}

// A blade that rolls in along the floor from the right, as the castle's do.
void spinner_ahead(game_state *s) {
    spinner_spawn(s, 160, HARM_FLOOR_Y - 14, -3.0f, 0.2f, false);
}

// The hopper's centre is deadly only at its checks, a quarter second apart:
// stood in, the player is there for the first.
void bulb_hopper_underfoot(game_state *s) {
    bulb_hopper_spawn(s, 40, HARM_FLOOR_Y - 16);
}

// A still stack ahead, its bounds about itself; the player walks into it.
void segment_stack_ahead(game_state *s) {
    segment_stack_spawn(s, 100, HARM_FLOOR_Y - 14, 0.0f, 2, 100, 114);
}
// A head on one body piece, within the tongue's reach: two bites eat it.
void segment_stack_in_reach(game_state *s) {
    segment_stack_spawn(s, 80, HARM_FLOOR_Y - 14, 0.0f, 1, 80, 94);
}
bool segment_stack_eaten(const game_state *s) {
    return s->segment_stacks.count > 0 && s->segment_stacks.piece_count[0] == 0;
}
} // namespace

std::vector<harm_row> harm_rows_own_touch() {
    return {
        {.name = "pipe_plant",
         .touch = {.place = pipe_plant_ahead, .frames = 120},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = pipe_plant_ahead,
                    .keys = ROUTE_RUN,
                    .frames = 60},
         .defeated = harm_none<&game_state::pipe_plants>},
        {.name = "spinner", .touch = {.place = spinner_ahead, .frames = 120}},
        {.name = "bulb_hopper", .touch = {.place = bulb_hopper_underfoot, .frames = 60}},
        {.name = "segment_stack",
         .touch = {.place = segment_stack_ahead, .keys = ROUTE_RIGHT, .frames = 240},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = segment_stack_in_reach,
                    .keys = ROUTE_RUN,
                    .frames = 120},
         .defeated = segment_stack_eaten},
    };
}

std::vector<spare_row> spare_rows_own_touch() {
    return {
        {.name = "pipe_plant_going_in",
         .touch = {.place = pipe_plant_going_in, .frames = 6},
         .touching = in_a_shrinking_bite},
    };
}
