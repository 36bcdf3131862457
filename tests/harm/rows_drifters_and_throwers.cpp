// The drifters, throwers, lurkers, swoopers and trap blades of the hazard
// pass: they kill whoever walks into them, Krobb as well; and the two-hit
// walkers, which kill by a touch of their own.
#include "actors/drifters.h"
#include "actors/smashers.h"
#include "level/characters.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
// A thrower or a lurker near the player turns into a lobber or a rager at its
// first look (0.1 s on, in the fourth frame), and that one kills as well: a
// touch of its own has to come before.
constexpr int BEFORE_FIRST_WATCH = 3;

void drifter_ahead(game_state *s) {
    drifter_spawn_left(s, 100, HARM_FLOOR_Y - 32);
}

// Right against the player, so that it meets the player before it throws.
void volley_thrower_at_player(game_state *s) {
    volley_thrower_spawn(s, 52, HARM_FLOOR_Y - 16);
}
bool no_volley(const game_state *s) {
    // Eaten, not turned into a lobber and its six throws.
    return s->volley_throwers.count == 0 && s->lobbers.count == 0 && s->thrown_objects.count == 0;
}

// Still for half a second before its first throw, then off to the right.
void lobber_ahead(game_state *s) {
    lobber_spawn(s, 60, HARM_FLOOR_Y - 20);
}
bool no_lobbers(const game_state *s) {
    return s->lobbers.count == 0 && s->thrown_objects.count == 0;
}

void trap_blade_ahead(game_state *s) {
    trap_blade_spawn(s, 80, HARM_FLOOR_Y - 16);
}

void lurker_at_player(game_state *s) {
    lurker_spawn(s, 52, HARM_FLOOR_Y - 14);
}
bool no_lurkers(const game_state *s) {
    return s->lurkers.count == 0 && s->ragers.count == 0;
}

void rager_ahead(game_state *s) {
    rager_spawn(s, 120, HARM_FLOOR_Y - 14);
}

// It flies right from behind the player at the player's height.
void rear_swooper_behind(game_state *s) {
    rear_swooper_spawn(s, 0, HARM_FLOOR_Y - 20);
}
// Grenzel turned to meet it.
void rear_swooper_behind_grenzel(game_state *s) {
    rear_swooper_behind(s);
    harm_stand_player(s, 40, false);
}

// It kills from its touch timer, a small square at its middle looked at five
// times a second, not by the hazard pass.
void two_hit_walker_ahead(game_state *s) {
    two_hit_walker_spawn(s, 80, HARM_FLOOR_Y - 16);
}
// Two low blocks pen it in, so that the player bounced off its first hit
// comes down on it again.
void two_hit_walker_penned_below(game_state *s) {
    harm_add_block(s, 112, HARM_FLOOR_Y - 8, 8, 8);
    harm_add_block(s, 136, HARM_FLOOR_Y - 8, 8, 8);
    two_hit_walker_spawn(s, 121, HARM_FLOOR_Y - 16);
    harm_put_player(s, 122, HARM_FLOOR_Y - 80);
}
} // namespace

std::vector<harm_row> harm_rows_drifters_and_throwers() {
    return {
        {.name = "drifter",
         .touch = {.place = drifter_ahead, .keys = ROUTE_RIGHT, .frames = 120},
         .krobb = KROBB_KILLED},
        {.name = "volley_thrower",
         .touch = {.place = volley_thrower_at_player, .frames = BEFORE_FIRST_WATCH},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = volley_thrower_at_player,
                    .keys = ROUTE_RUN,
                    .frames = BEFORE_FIRST_WATCH},
         .defeated = no_volley,
         .krobb = KROBB_KILLED},
        {.name = "lobber",
         .touch = {.place = lobber_ahead, .keys = ROUTE_RIGHT, .frames = 20},
         .defeat =
             {.character = CHAR_GRENZEL, .place = lobber_ahead, .keys = ROUTE_RUN, .frames = 20},
         .defeated = no_lobbers,
         .krobb = KROBB_KILLED},
        {.name = "trap_blade",
         .touch = {.place = trap_blade_ahead, .keys = ROUTE_RIGHT, .frames = 120},
         .krobb = KROBB_KILLED},
        {.name = "lurker",
         .touch = {.place = lurker_at_player, .keys = ROUTE_RIGHT, .frames = BEFORE_FIRST_WATCH},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = lurker_at_player,
                    .keys = ROUTE_RUN,
                    .frames = BEFORE_FIRST_WATCH},
         .defeated = no_lurkers,
         .krobb = KROBB_KILLED},
        {.name = "rager",
         .touch = {.place = rager_ahead, .frames = 120},
         .defeat =
             {.character = CHAR_GRENZEL, .place = rager_ahead, .keys = ROUTE_RUN, .frames = 60},
         .defeated = harm_none<&game_state::ragers>,
         .krobb = KROBB_KILLED},
        {.name = "rear_swooper",
         .touch = {.place = rear_swooper_behind, .frames = 30},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = rear_swooper_behind_grenzel,
                    .keys = ROUTE_RUN,
                    .frames = 30},
         .defeated = harm_none<&game_state::rear_swoopers>,
         .krobb = KROBB_KILLED},
        {.name = "two_hit_walker",
         .touch = {.place = two_hit_walker_ahead, .frames = 120},
         .defeat = {.place = two_hit_walker_penned_below, .frames = 180},
         .defeated = harm_none<&game_state::two_hit_walkers>,
         .bounce = true},
    };
}

std::vector<spare_row> spare_rows_drifters_and_throwers() {
    return {};
}
