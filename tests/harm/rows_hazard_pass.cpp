// The pools of the level update's hazard pass that kill whoever walks into
// them, Krobb as well (the table plays each of these rows with Krobb too).
#include "actors/bombs.h"
#include "actors/burrowers.h"
#include "actors/chasers.h"
#include "actors/fast_runners.h"
#include "actors/flame_jumpers.h"
#include "actors/flappers.h"
#include "actors/launchers.h"
#include "actors/shells.h"
#include "actors/spinners.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr float AHEAD_X = 120.0f; // in view, a short walk from the player's start at x 40
constexpr float REACH_X = 80.0f;  // inside the 60 px of Grenzel's tongue from the start

void knife_hopper_ahead(game_state *s) {
    knife_hopper_spawn(s, AHEAD_X, HARM_FLOOR_Y - 14);
}
void knife_hopper_in_reach(game_state *s) {
    knife_hopper_spawn(s, REACH_X, HARM_FLOOR_Y - 14);
}

// A bar of five segments turning about a point at the player's height.
void fire_bar_beside(game_state *s) {
    fire_bar_spawn(s, 90, HARM_FLOOR_Y - 8, 5, 0.03f);
}

// A column hanging over the player, let go at once.
void crusher_overhead(game_state *s) {
    crusher_spawn(s, 30, 150, 0, 4, 0);
}

void homing_shot_ahead(game_state *s) {
    homing_shot_spawn(s, AHEAD_X, HARM_FLOOR_Y - 20);
}

void dasher_ahead(game_state *s) {
    dasher_spawn(s, 200, HARM_FLOOR_Y - 14);
}
// A resting shell at the player's side: once its grace is over the touch
// kicks it, and it slides into the dasher running in from far off.
void dasher_and_shell(game_state *s) {
    shell_spawn(s, false, 48, HARM_FLOOR_Y - 14);
    dasher_spawn(s, 400, HARM_FLOOR_Y - 14);
}

// It walks in well before the shooters' clock fires its first volley, so the
// shooter itself is what kills.
void shooter_ahead(game_state *s) {
    shooter_spawn(s, AHEAD_X, HARM_FLOOR_Y - 28);
}
// A short drop, so the walking shooter is still below when the player lands.
void shooter_below(game_state *s) {
    shooter_spawn(s, AHEAD_X, HARM_FLOOR_Y - 28);
    harm_put_player(s, AHEAD_X, HARM_FLOOR_Y - 28 - s->player.box.h - 8);
}

// A popper only leaps straight up: the player walks into it before its
// first leap, half a second on.
void popper_ahead(game_state *s) {
    popper_spawn(s, 60, HARM_FLOOR_Y - 14, 0.2f, 4);
}
void popper_in_reach(game_state *s) {
    popper_spawn(s, REACH_X, HARM_FLOOR_Y - 14, 0.2f, 4);
}

void springy_chaser_ahead(game_state *s) {
    springy_chaser_spawn(s, AHEAD_X, HARM_FLOOR_Y - 14);
}
void springy_chaser_below(game_state *s) {
    springy_chaser_spawn(s, AHEAD_X, HARM_FLOOR_Y - 14);
    harm_put_player(s, AHEAD_X, HARM_FLOOR_Y - 80);
}
// A stomp never removes it: it squashes under the player's high bounce.
bool springy_chaser_squashed(const game_state *s) {
    return s->springy_chasers.count == 1 && s->springy_chasers.squash_rate[0] < 0.0f;
}

// Met from below, a leaper is stomped; so it rests at the player's height
// ahead and the player walks into it from the side.
constexpr float LEAPER_TOP = HARM_FLOOR_Y - 8;
void leaper_ahead(game_state *s) {
    leaper_spawn(s, 100, 1, LEAPER_TOP, 3);
}
void leaper_below(game_state *s) {
    leaper_spawn(s, AHEAD_X, 1, LEAPER_TOP, 3);
    harm_put_player(s, AHEAD_X, HARM_FLOOR_Y - 90);
}

// Just ahead: the player walks in.
void blast_ahead(game_state *s) {
    blast_spawn(s, 60, HARM_FLOOR_Y - 30);
}
// Far enough that its second of life is over when the player gets there.
void blast_far_ahead(game_state *s) {
    blast_spawn(s, 170, HARM_FLOOR_Y - 30);
}
// What a spent blast leaves is its fading picture, a defeated body.
bool touching_spent_blast(const game_state *s) {
    return s->blasts.count == 0 &&
           harm_overlaps(s, s->defeated_bodies.box, s->defeated_bodies.count);
}

// Rising from below the stage at the player's own x.
void flame_jumper_under(game_state *s) {
    flame_jumper_spawn(s, 40, 150);
}
// Rising past the height of the tongue's tip a little ahead.
void flame_jumper_in_reach(game_state *s) {
    flame_jumper_spawn(s, 70, 200);
}

// Out of a block, a seeker drifts toward the player.
void popup_seeker_ahead(game_state *s) {
    popup_item_spawn_seeker(s, AHEAD_X, HARM_FLOOR_Y - 14);
}
} // namespace

std::vector<harm_row> harm_rows_hazard_pass() {
    return {
        {.name = "knife_hopper",
         .touch = {.place = knife_hopper_ahead, .frames = 240},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = knife_hopper_in_reach,
                    .keys = ROUTE_RUN,
                    .frames = 60},
         .defeated = harm_none<&game_state::knife_hoppers>,
         .krobb = KROBB_KILLED},
        {.name = "fire_bar",
         .death = DEATH_BURN,
         .touch = {.place = fire_bar_beside, .frames = 240},
         .krobb = KROBB_KILLED},
        {.name = "crusher",
         .touch = {.place = crusher_overhead, .frames = 60},
         .krobb = KROBB_KILLED},
        {.name = "homing_shot",
         .touch = {.place = homing_shot_ahead, .frames = 120},
         .krobb = KROBB_KILLED},
        {.name = "dasher",
         .touch = {.place = dasher_ahead, .frames = 120},
         .defeat = {.place = dasher_and_shell, .frames = 180},
         .defeated = harm_none<&game_state::dashers>,
         .krobb = KROBB_KILLED},
        {.name = "shooter",
         .touch = {.place = shooter_ahead, .frames = 100},
         .defeat = {.place = shooter_below, .frames = 60},
         .defeated = harm_none<&game_state::shooters>,
         .bounce = true,
         .krobb = KROBB_KILLED},
        {.name = "popper",
         .touch = {.place = popper_ahead, .keys = ROUTE_RIGHT, .frames = 30},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = popper_in_reach,
                    .keys = ROUTE_RUN,
                    .frames = 180},
         .defeated = harm_none<&game_state::poppers>,
         .krobb = KROBB_KILLED},
        {.name = "springy_chaser",
         .touch = {.place = springy_chaser_ahead, .frames = 240},
         .defeat = {.place = springy_chaser_below, .frames = 60},
         .defeated = springy_chaser_squashed,
         .bounce = true,
         .krobb = KROBB_KILLED},
        {.name = "leaper",
         .touch = {.place = leaper_ahead, .keys = ROUTE_RIGHT, .frames = 150},
         .defeat = {.place = leaper_below, .frames = 90},
         .defeated = harm_none<&game_state::leapers>,
         .bounce = true,
         .krobb = KROBB_KILLED},
        {.name = "blast",
         .touch = {.place = blast_ahead, .keys = ROUTE_RIGHT, .frames = 40},
         .krobb = KROBB_KILLED},
        {.name = "flame_jumper",
         .touch = {.place = flame_jumper_under, .frames = 60},
         .defeat = {.character = CHAR_GRENZEL,
                    .place = flame_jumper_in_reach,
                    .keys = ROUTE_RUN,
                    .frames = 120},
         .defeated = harm_none<&game_state::flame_jumpers>,
         .krobb = KROBB_KILLED},
        {.name = "popup_item",
         .touch = {.place = popup_seeker_ahead, .frames = 240},
         .krobb = KROBB_KILLED},
    };
}

std::vector<spare_row> spare_rows_hazard_pass() {
    return {
        {.name = "blast_spent",
         .touch = {.place = blast_far_ahead, .keys = ROUTE_RIGHT, .frames = 180},
         .touching = touching_spent_blast},
    };
}
