// Shells and shell walkers, winged walkers, smashers, thrown objects, bullets
// and lob shots: small fry of the hazard pass that Krobb walks through, and
// the shell, which a kick turns from a step into a weapon.
#include "actors/launchers.h"
#include "actors/shell_walkers.h"
#include "actors/shells.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr float SHELL_H = 14.0f, WALKER_FEET = 18.0f; // the walker stands on its spawn y + 18
constexpr float BULLET_H = 28.0f, SMASHER_DROP_Y = 120.0f;
constexpr float LOB_SIZE = 16.0f; // the bosses' lob shots
constexpr float NEVER = 1e6f;     // a launch x the player never passes

// A stomp leaves the stomped kind's shell behind.
template <auto Pool> bool stomped_to_shell(const game_state *s) {
    return (s->*Pool).count == 0 && s->shells.count == 1;
}

// A shell walker ahead walks left into the player.
void shell_walker_ahead(game_state *s) {
    shell_walker_spawn(s, 120, HARM_FLOOR_Y - WALKER_FEET);
}
void shell_walker_below(game_state *s) {
    shell_walker_spawn(s, 120, HARM_FLOOR_Y - WALKER_FEET);
    harm_put_player(s, 110, HARM_FLOOR_Y - 60);
}

// A patroller swinging between two points either side of the player, its
// centre 16 px above the floor: low enough to meet the player, never with its
// feet below the player's, where a touch would be a stomp.
void winged_patroller_across(game_state *s) {
    const float centre_y = HARM_FLOOR_Y - 16;
    winged_patroller_spawn(s, 120, centre_y - 12, 0, centre_y, 160, centre_y);
}
void winged_patroller_below(game_state *s) {
    winged_patroller_spawn_hover(s, 120, HARM_FLOOR_Y - 60);
    harm_put_player(s, 120, HARM_FLOOR_Y - 100);
}

// The circle's lowest point is the player's box: the circler sweeps through
// a player who stands still, its feet never below the player's.
void winged_circler_through(game_state *s) {
    winged_circler_spawn(s, 40, HARM_FLOOR_Y - 48, 24, 0.03f);
}
void winged_circler_below(game_state *s) {
    winged_circler_spawn(s, 120, HARM_FLOOR_Y - 90, 24, 0.03f);
    harm_put_player(s, 145, HARM_FLOOR_Y - 120);
}

// A smasher dropped onto the player's head.
void smasher_above(game_state *s) {
    smasher_spawn_down(s, 36, SMASHER_DROP_Y);
}
// Krobb dropped onto a smasher that has come to rest on the floor.
void smasher_below(game_state *s) {
    smasher_spawn_down(s, 120, HARM_FLOOR_Y - SMASHER_SIZE);
    harm_put_player(s, 125, HARM_FLOOR_Y - 80);
}

// A knife thrown at once, as castle 1 throws it, in an arc that comes down
// on the player.
void thrown_object_ahead(game_state *s) {
    thrown_object_spawn(s, 190, HARM_FLOOR_Y - 64, -2.5f, -5.0f, 14, 0, frame_thrown_object,
                        SND_KNIFE);
}
// Krobb dropped onto one still hanging.
void thrown_object_below(game_state *s) {
    thrown_object_spawn(s, 120, HARM_FLOOR_Y - 40, -2.5f, -5.0f, 14, NEVER, frame_thrown_object,
                        SND_KNIFE);
    harm_put_player(s, 120, HARM_FLOOR_Y - 80);
}

// A bullet flying left along the floor, its bottom level with the player's.
void bullet_ahead(game_state *s) {
    bullet_spawn(s, 120, HARM_FLOOR_Y - BULLET_H, -2);
}
// One flying above the floor, the player dropped onto its middle.
void bullet_below(game_state *s) {
    bullet_spawn(s, 120, HARM_FLOOR_Y - 60, -2);
    harm_put_player(s, 130, HARM_FLOOR_Y - 80);
}

// A boss's shot come down ahead rolls left along the floor into the player,
// at the height of Grenzel's tongue, which eats it on the way.
void lob_shot_ahead(game_state *s) {
    lob_shot_spawn(s, 140, HARM_FLOOR_Y - LOB_SIZE, LOB_SIZE, LOB_SIZE, -3, 0,
                   frame_boss_hopper_shot);
}

// The player comes down on the left of a resting shell and kicks it at a
// wall; it comes back out of its grace and strikes the player from the side.
void shell_kicked_back(game_state *s) {
    shell_spawn(s, false, 100, HARM_FLOOR_Y - SHELL_H);
    harm_add_block(s, 200, HARM_FLOOR_Y - 32, 16, 32);
    harm_put_player(s, 98, HARM_FLOOR_Y - 40);
}
// A resting shell far enough ahead that its grace is over when the player
// walks into it.
void shell_resting_ahead(game_state *s) {
    shell_spawn(s, false, 120, HARM_FLOOR_Y - SHELL_H);
}
// Within reach of Grenzel's tongue, which eats the shell a stomp only kicks.
void shell_near(game_state *s) {
    shell_spawn(s, false, 80, HARM_FLOOR_Y - SHELL_H);
}
// A shell moves only once something has kicked it.
bool shell_kicked(const game_state *s) {
    return s->shells.count > 0 && s->shells.mx[0].speed != 0.0f;
}
} // namespace

std::vector<harm_row> harm_rows_shells_and_shots() {
    return {
        {.name = "shell_walker",
         .touch = {.place = shell_walker_ahead, .frames = 120},
         .defeat = {.place = shell_walker_below, .frames = 60},
         .defeated = stomped_to_shell<&game_state::shell_walkers>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::shell_walkers>},
        {.name = "winged_patroller",
         .touch = {.place = winged_patroller_across, .frames = 120},
         .defeat = {.place = winged_patroller_below, .frames = 60},
         .defeated = stomped_to_shell<&game_state::winged_patrollers>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::winged_patrollers>},
        {.name = "winged_circler",
         .touch = {.place = winged_circler_through, .frames = 120},
         .defeat = {.place = winged_circler_below, .frames = 60},
         .defeated = stomped_to_shell<&game_state::winged_circlers>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::winged_circlers>},
        {.name = "smasher",
         .touch = {.place = smasher_above, .frames = 120},
         .defeat = {.character = CHAR_KROBB, .place = smasher_below, .frames = 60},
         .defeated = harm_none<&game_state::smashers>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::smashers>},
        {.name = "thrown_object",
         .touch = {.place = thrown_object_ahead, .frames = 120},
         .defeat = {.character = CHAR_KROBB, .place = thrown_object_below, .frames = 60},
         .defeated = harm_none<&game_state::thrown_objects>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::thrown_objects>},
        {.name = "bullet",
         .touch = {.place = bullet_ahead, .frames = 120},
         .defeat = {.place = bullet_below, .frames = 60},
         .defeated = harm_none<&game_state::bullets>,
         .bounce = true,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::bullets>},
        {.name = "lob_shot",
         .touch = {.place = lob_shot_ahead, .frames = 120},
         .defeat =
             {.character = CHAR_GRENZEL, .place = lob_shot_ahead, .keys = ROUTE_RUN, .frames = 120},
         .defeated = harm_none<&game_state::lob_shots>,
         .krobb = KROBB_WALKS_THROUGH,
         .touching = harm_touching<&game_state::lob_shots>},
        // A moving shell is outside the small fry: it kills Krobb as well.
        {.name = "shell",
         .touch = {.place = shell_kicked_back, .frames = 120},
         .defeat =
             {.character = CHAR_GRENZEL, .place = shell_near, .keys = ROUTE_RUN, .frames = 60},
         .defeated = harm_none<&game_state::shells>,
         .krobb = KROBB_KILLED},
    };
}

std::vector<spare_row> spare_rows_shells_and_shots() {
    return {
        // Walked into at rest, a shell is kicked away, not deadly.
        {.name = "resting_shell",
         .touch = {.place = shell_resting_ahead, .keys = ROUTE_RIGHT, .frames = 120},
         .touching = shell_kicked},
    };
}
