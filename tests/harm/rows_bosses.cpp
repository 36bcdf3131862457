// The castles' bosses: their bodies and their shots kill the player.
//
// Their castles run them after the level update, so each row's tick does the
// same. A boss that also throws is met, and its row ends, before its first
// shot can come down: a boss whose touch stopped killing cannot pass on the
// strength of its shots, nor a shot on the strength of the boss.
#include "actors/boss_hopper.h"
#include "actors/boss_lobber.h"
#include "actors/boss_patroller.h"
#include "actors/boss_pouncer.h"
#include "actors/boss_sky_dropper.h"
#include "actors/boss_thrower.h"
#include "actors/boss_vine_plant.h"
#include "actors/boss_wall_smasher.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr float THROWER_H = 46.0f, PATROLLER_H = 24.0f, HOPPER_SIZE = 40.0f;
constexpr float DROPPER_SIZE = 40.0f;
constexpr float THROWER_PIT_X = 320.0f;

// The thrower's patrol bounds closed on one x: it turns back and forth about
// it and so stays where it is put.
void thrower_at(float x, float y) {
    boss_thrower_spawn(x, y, x + 30.0f, x + 30.0f);
}

// Dropped in from above, as the tower drops it, straight on to the player.
void thrower_above(game_state *) {
    thrower_at(16.0f, HARM_FLOOR_Y - 160.0f);
}
// Over the pit, the only way the game beats it: it falls out of the level.
void thrower_over_pit(game_state *) {
    thrower_at(THROWER_PIT_X + 2.0f, HARM_FLOOR_Y - 160.0f);
}
bool thrower_defeated(const game_state *) {
    return boss_thrower_is_defeated();
}
// Too far for its throws; its volley homes in on the player.
void thrower_far(game_state *) {
    thrower_at(300.0f, HARM_FLOOR_Y - THROWER_H);
}
// Near enough for its throws, not for its body.
void thrower_near(game_state *) {
    thrower_at(120.0f, HARM_FLOOR_Y - THROWER_H);
}

// The patroller stands its ground: the player walks into it.
void patroller_ahead(game_state *s) {
    boss_patroller_spawn(s, 64.0f, HARM_FLOOR_Y - PATROLLER_H, 0.0f, 8192.0f);
}
// Where its first throw comes down on the player.
void patroller_throwing(game_state *s) {
    boss_patroller_spawn(s, 83.0f, HARM_FLOOR_Y - PATROLLER_H, 0.0f, 8192.0f);
}

// The lobber keeps its castle's place, above the floor: a ledge under it for
// the player to walk in on.
constexpr float LOBBER_X = 2944.0f, LOBBER_FEET = 174.0f;
void lobber_on_ledge(game_state *s) {
    boss_lobber_spawn();
    harm_add_block(s, LOBBER_X - 96.0f, LOBBER_FEET, 160.0f, 16.0f);
    harm_put_player(s, LOBBER_X - 80.0f, LOBBER_FEET - s->player.box.h);
    harm_view_at(s, LOBBER_X - 300.0f);
}
// Awake, throwing at the player on the floor: the shot lands short of the
// player and rolls on.
void lobber_throwing(game_state *s) {
    boss_lobber_spawn();
    harm_stand_player(s, LOBBER_X - 300.0f);
    harm_view_at(s, LOBBER_X - 400.0f);
}

// The hopper never walks: the player walks into it.
void hopper_ahead(game_state *s) {
    boss_hopper_spawn(s, 64.0f, HARM_FLOOR_Y - HOPPER_SIZE);
}
// Its shots go left, rolling along the floor to the player.
void hopper_throwing(game_state *s) {
    boss_hopper_spawn(s, 200.0f, HARM_FLOOR_Y - HOPPER_SIZE);
}

// The smasher behind the player, the player already far enough on to wake it.
void wall_smasher_woken(game_state *s) {
    boss_wall_smasher_spawn(0.0f, HARM_FLOOR_Y - 200.0f);
    harm_stand_player(s, 360.0f);
}
// The player in its column, too near to wake it.
void wall_smasher_asleep(game_state *) {
    boss_wall_smasher_spawn(0.0f, HARM_FLOOR_Y - 200.0f);
}
// Only the middle 64 px of its body crush.
bool in_wall_smasher_column(const game_state *s) {
    const box &b = boss_wall_smasher_peek().box;
    box column;
    box_make(&column, b.cx - 32.0f, b.y, 64.0f, b.h);
    return harm_overlaps(s, &column, 1);
}

// Just past its wake line, over the place it leaps up from.
void pouncer_below(game_state *s) {
    boss_pouncer_spawn();
    harm_stand_player(s, 2390.0f);
    harm_view_at(s, 2200.0f);
}

// Under the place its head swings about.
void vine_plant_below(game_state *s) {
    boss_vine_plant_spawn();
    harm_stand_player(s, 3000.0f);
    harm_view_at(s, 2800.0f);
}

// Asleep beside the player, near enough to wake at once: it jumps, falls
// through the floor and comes down out of the sky on to the player.
void sky_dropper_beside(game_state *) {
    boss_sky_dropper_spawn(120.0f, HARM_FLOOR_Y - DROPPER_SIZE);
}
} // namespace

std::vector<harm_row> harm_rows_bosses() {
    return {
        {.name = "boss_thrower",
         .pit_x = THROWER_PIT_X,
         .touch = {.place = thrower_above, .frames = 85},
         .tick = boss_thrower_update,
         .defeat = {.place = thrower_over_pit, .frames = 85},
         .defeated = thrower_defeated},
        {.name = "boss_thrower_shot",
         .touch = {.place = thrower_far, .frames = 360},
         .tick = boss_thrower_update},
        {.name = "boss_thrower_throw",
         .touch = {.place = thrower_near, .frames = 170},
         .tick = boss_thrower_update},
        {.name = "boss_patroller",
         .touch = {.place = patroller_ahead, .keys = ROUTE_RIGHT, .frames = 25},
         .tick = boss_patroller_update},
        {.name = "boss_patroller_throw",
         .touch = {.place = patroller_throwing, .frames = 120},
         .tick = boss_patroller_update},
        {.name = "boss_lobber",
         .touch = {.place = lobber_on_ledge, .keys = ROUTE_RIGHT, .frames = 100},
         .tick = boss_lobber_update},
        {.name = "boss_lobber_shot",
         .touch = {.place = lobber_throwing, .frames = 300},
         .tick = boss_lobber_update},
        {.name = "boss_hopper",
         .touch = {.place = hopper_ahead, .keys = ROUTE_RIGHT, .frames = 25},
         .tick = boss_hopper_update},
        {.name = "boss_hopper_shot",
         .touch = {.place = hopper_throwing, .frames = 150},
         .tick = boss_hopper_update},
        {.name = "boss_wall_smasher_crush",
         .touch = {.place = wall_smasher_woken, .frames = 180},
         .tick = boss_wall_smasher_update},
        {.name = "boss_pouncer",
         .touch = {.place = pouncer_below, .frames = 60},
         .tick = boss_pouncer_update},
        {.name = "boss_vine_plant",
         .touch = {.place = vine_plant_below, .frames = 120},
         .tick = boss_vine_plant_update},
        {.name = "boss_sky_dropper",
         .touch = {.place = sky_dropper_beside, .frames = 240},
         .tick = boss_sky_dropper_update},
    };
}

std::vector<spare_row> spare_rows_bosses() {
    return {
        {.name = "boss_wall_smasher_asleep",
         .touch = {.place = wall_smasher_asleep, .frames = 60},
         .tick = boss_wall_smasher_update,
         .touching = in_wall_smasher_column},
    };
}
