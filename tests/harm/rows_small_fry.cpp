// The small fry of the level update's hazard pass: each kills whoever walks
// into it but Krobb, who is heavy enough to walk through (the table plays
// each of these rows with Krobb, who must live).
#include "actors/bombs.h"
#include "actors/burrowers.h"
#include "actors/chasers.h"
#include "actors/fast_runners.h"
#include "actors/flappers.h"
#include "actors/waypoint_flyers.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr float TILE = 16.0f; // waypoint flyers take their places in tiles

// The player dropped from 80 px above whatever stands on the floor at x.
void drop_player_onto(game_state *s, float x) {
    harm_put_player(s, x, HARM_FLOOR_Y - 80);
}

// A chaser ahead on the floor walks to the player.
void chaser_ahead(game_state *s) {
    chaser_spawn(s, 120, HARM_FLOOR_Y - 14);
}
// The player dropped onto a chaser standing below.
void chaser_below(game_state *s) {
    chaser_spawn(s, 120, HARM_FLOOR_Y - 14);
    drop_player_onto(s, 120);
}

// A flyer whose three waypoints are all where the player stands, so it
// homes in and circles there.
void waypoint_flyer_ahead(game_state *s) {
    const float wx = 3, wy = (HARM_FLOOR_Y - 8) / TILE;
    waypoint_flyer_spawn(s, 8, wy - 2, wx, wy, wx, wy, wx, wy);
}

// A faller drops slowly through the floor; this one right over the player.
void faller_above(game_state *s) {
    faller_spawn(s, 34, HARM_FLOOR_Y - 140);
}
// One a little ahead, crossing Grenzel's mouth height as the tongue goes out.
void faller_ahead(game_state *s) {
    faller_spawn(s, 70, HARM_FLOOR_Y - 90);
}

// A flapper wakes once the player is within reach and flies left at the
// player's height.
void flapper_ahead(game_state *s) {
    flapper_spawn(s, 100, HARM_FLOOR_Y - 30);
}
// Awake at once, it flies in under the falling player.
void flapper_below(game_state *s) {
    flapper_spawn(s, 120, HARM_FLOOR_Y - 16);
    drop_player_onto(s, 88);
}

// A small hopper only hops in place; the player walks into it.
void small_hopper_ahead(game_state *s) {
    small_hopper_spawn(s, 60, HARM_FLOOR_Y - 10, 5);
}

// A fast runner queued as a stage's layout queues it, already in view.
void fast_runner_ahead(game_state *s) {
    fast_runner_queue_spawn(s, 200, HARM_FLOOR_Y - 14);
}

// A burrower bursts out of the floor, lands and runs left.
void burrower_ahead(game_state *s) {
    burrower_spawn(s, 120, HARM_FLOOR_Y - 14);
}
void burrower_below(game_state *s) {
    burrower_spawn(s, 120, HARM_FLOOR_Y - 14);
    drop_player_onto(s, 128);
}

// An emitter ahead sends its walkers left, sinking as they fly.
void walker_emitter_ahead(game_state *s) {
    walker_emitter_spawn(s, 100, HARM_FLOOR_Y - 50, 0, -2.5f, 0.5f, 5);
}
// One whose first walker passes under the falling player.
void walker_emitter_under(game_state *s) {
    walker_emitter_spawn(s, 200, HARM_FLOOR_Y - 60, 0, -2.5f, 0.5f, 1);
    harm_put_player(s, 158, 22);
}
// Stomped, not flown out of view: it leaves its body behind.
bool emitted_walker_stomped(const game_state *s) {
    return s->emitted_walkers.count == 0 && s->defeated_bodies.count > 0;
}

// A walking bomb walks slowly left into the player.
void walking_bomb_ahead(game_state *s) {
    walking_bomb_spawn(s, 100, HARM_FLOOR_Y - 14);
}
void walking_bomb_below(game_state *s) {
    walking_bomb_spawn(s, 120, HARM_FLOOR_Y - 14);
    drop_player_onto(s, 120);
}
// Stomped by a wall, the lit bomb it leaves is kicked into the wall, not
// away from the player, who is still over it when the fuse ends.
void walking_bomb_by_a_wall(game_state *s) {
    walking_bomb_spawn(s, 120, HARM_FLOOR_Y - 14);
    harm_add_block(s, 134, HARM_FLOOR_Y - 48, 16, 48);
    drop_player_onto(s, 104);
}
// A lit bomb ahead: the player walks into it and kicks it.
void lit_bomb_ahead(game_state *s) {
    (void)lit_bomb_spawn(s, 80, HARM_FLOOR_Y - 14);
}
} // namespace

std::vector<harm_row> harm_rows_small_fry() {
    return {
        {.name = "chaser",
         .touch = {.place = chaser_ahead, .frames = 240},
         .defeat = {.place = chaser_below, .frames = 60},
         .defeated = harm_none<&game_state::chasers>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::chasers>},
        // Nothing removes a waypoint flyer: no defeat.
        {.name = "waypoint_flyer",
         .touch = {.place = waypoint_flyer_ahead, .frames = 240},
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::waypoint_flyers>},
        {.name = "faller",
         .touch = {.place = faller_above, .frames = 240},
         .defeat =
             {.character = CHAR_GRENZEL, .place = faller_ahead, .keys = ROUTE_RUN, .frames = 120},
         .defeated = harm_none<&game_state::fallers>,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::fallers>},
        {.name = "flapper",
         .touch = {.place = flapper_ahead, .frames = 240},
         .defeat = {.place = flapper_below, .frames = 60},
         .defeated = harm_none<&game_state::flappers>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::flappers>},
        // Neither stomped nor eaten: no defeat.
        {.name = "small_hopper",
         .touch = {.place = small_hopper_ahead, .keys = ROUTE_RIGHT, .frames = 240},
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::small_hoppers>},
        {.name = "fast_runner",
         .touch = {.place = fast_runner_ahead, .frames = 120},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = fast_runner_ahead,
                    .keys = ROUTE_RUN,
                    .frames = 120},
         .defeated = harm_none<&game_state::fast_runners>,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::fast_runners>},
        {.name = "burrower",
         .touch = {.place = burrower_ahead, .frames = 240},
         .defeat = {.place = burrower_below, .frames = 60},
         .defeated = harm_none<&game_state::burrowers>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::burrowers>},
        {.name = "emitted_walker",
         .touch = {.place = walker_emitter_ahead, .frames = 240},
         .defeat = {.place = walker_emitter_under, .frames = 120},
         .defeated = emitted_walker_stomped,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::emitted_walkers>},
        {.name = "walking_bomb",
         .touch = {.place = walking_bomb_ahead, .frames = 240},
         .defeat = {.place = walking_bomb_below, .frames = 60},
         .defeated = harm_none<&game_state::walking_bombs>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::walking_bombs>},
        // The stomp is not the end of it: the lit bomb it leaves blows up
        // (into the blasts, which the hazard pass's blast row plays with Krobb).
        {.name = "walking_bomb_blast", .touch = {.place = walking_bomb_by_a_wall, .frames = 300}},
    };
}

std::vector<spare_row> spare_rows_small_fry() {
    return {
        // A lit bomb is kicked, not deadly, until its fuse ends.
        {.name = "lit_bomb_kicked",
         .touch = {.place = lit_bomb_ahead, .keys = ROUTE_RIGHT, .frames = 120},
         .touching = harm_touching<&game_state::lit_bombs>},
    };
}
