// The clouds that kill the player: the rider and its swinging load, the
// storm clouds' strike, the bomber and its bombs, and the stalker. Each is
// run by its stage's tick after the level update, so each row's tick runs it
// the same way. Stage 1-2's bolt has no row: its touch is in that stage's
// tick together with the level update, which cannot run a second time in a
// frame, so tests/stages/stage_1_2_test.cpp plays it on its own.
#include "actors/cloud_bomber.h"
#include "actors/cloud_rider.h"
#include "actors/cloud_stalker.h"
#include "actors/storm_clouds.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
// The rider brought down to the floor just ahead of the player, its load
// hauled far up so that only the rider itself can be what kills.
void rider_ahead(game_state *s) {
    actor_cloud_rider_spawn(s);
    actor_cloud_rider_statics &r = actor_cloud_rider_record();
    const box &p = s->player.box;
    box_make(&r.box, p.x2 + 4, HARM_FLOOR_Y - r.box.h, r.box.w, r.box.h);
    box_make(&r.load_box, r.box.x, -600, r.load_box.w, r.load_box.h);
}

// The load swinging in at the player's height from just out of its reach:
// its first step brings it within the 20 px about its centre that kill
// while its box is still 2 px clear of the player's, so a death within the
// row's one frame is the reach's and not the boxes' meeting.
void load_coming(game_state *s) {
    actor_cloud_rider_spawn(s);
    actor_cloud_rider_statics &r = actor_cloud_rider_record();
    const box &p = s->player.box;
    box_make(&r.load_box, p.x2 + 5, p.y, r.load_box.w, r.load_box.h);
}

// A cloud in the air just ahead of the player's head, within its reach.
void storm_cloud_ahead(game_state *s) {
    actor_storm_clouds_clear();
    const box &p = s->player.box;
    actor_storm_cloud_add(p.x2 + 2, p.y - 10);
}

// A slow bomber hovering just over the player, who jumps into it from below.
void bomber_overhead(game_state *s) {
    actor_cloud_bomber_spawn(s, 0, 0);
    actor_cloud_bomber_statics &b = actor_cloud_bomber_record();
    const box &p = s->player.box;
    box_make(&b.box, p.x, p.y - b.box.h - 14, b.box.w, b.box.h);
}
// The player dropped onto a bomber low over the floor.
void bomber_below(game_state *s) {
    actor_cloud_bomber_spawn(s, 0, 0);
    actor_cloud_bomber_statics &b = actor_cloud_bomber_record();
    box_make(&b.box, 120, 150, b.box.w, b.box.h);
    harm_put_player(s, 120, 80);
}
// The stomp runs in the bomber's update after the level update, so the
// bounce it starts shows in the player's speed a frame later: the defeat is
// read there, the bomber gone and the player on the way up.
bool bomber_stomped(const game_state *s) {
    return !actor_cloud_bomber_record().active && s->player.motion_y.speed < 0;
}

// A bomber over the player's front, its first throw brought forward from
// 5 s: the bomb lands just clear of the player's reach to kick it away and
// goes off there 3 s later, the blast reaching the player.
void bomber_throwing(game_state *s) {
    actor_cloud_bomber_spawn(s, 0, 0);
    actor_cloud_bomber_statics &b = actor_cloud_bomber_record();
    const box &p = s->player.box;
    box_make(&b.box, p.x2 - 7, b.box.y, b.box.w, b.box.h);
    b.timer[BOMBER_AIM].frames = 2;
}

// A cloud over the floor, the player falling through it from high above:
// the strike comes 0.2 s after the touch and finds the player gone.
void storm_cloud_fallen_through(game_state *s) {
    actor_storm_clouds_clear();
    actor_storm_cloud_add(40, 120);
    harm_put_player(s, 40, -120);
}
bool touching_storm_cloud(const game_state *s) {
    const actor_storm_cloud_statics &c = actor_storm_clouds_record();
    return harm_overlaps(s, c.box, c.count);
}

// The clouds already thinned to just above the level at which the stalker
// stops waiting, instead of the 980 frames they take from thick.
void stalker_about_to_hunt(game_state *) {
    actor_cloud_stalker_spawn();
    actor_cloud_stalker_record().cloud_level = 0.025f;
}

// The player above the level, where the stalker waits under thick clouds:
// with its bottom that high it cannot snatch, though the two meet.
void stalker_met_above(game_state *s) {
    actor_cloud_stalker_spawn();
    harm_put_player(s, 40, -30);
}
bool touching_stalker(const game_state *s) {
    return harm_overlaps(s, &actor_cloud_stalker_record().box, 1);
}
} // namespace

std::vector<harm_row> harm_rows_clouds() {
    return {
        {.name = "cloud_rider",
         .touch = {.place = rider_ahead, .keys = ROUTE_RIGHT, .frames = 60},
         .tick = actor_cloud_rider_update},
        {.name = "cloud_rider_load",
         .touch = {.place = load_coming, .frames = 1},
         .tick = actor_cloud_rider_update},
        {.name = "storm_cloud",
         .death = DEATH_VANISH,
         .touch = {.place = storm_cloud_ahead, .frames = 30},
         .tick = actor_storm_clouds_update},
        {.name = "cloud_bomber",
         .touch = {.place = bomber_overhead, .keys = ROUTE_JUMP, .frames = 30},
         .tick = actor_cloud_bomber_update,
         .defeat = {.place = bomber_below, .frames = 60},
         .defeated = bomber_stomped,
         .bounce = true},
        {.name = "cloud_bomber_bomb",
         .touch = {.place = bomber_throwing, .frames = 300},
         .tick = actor_cloud_bomber_update},
        {.name = "cloud_stalker",
         .death = DEATH_VANISH,
         .touch = {.place = stalker_about_to_hunt, .frames = 300},
         .tick = actor_cloud_stalker_update},
    };
}

std::vector<spare_row> spare_rows_clouds() {
    return {
        {.name = "storm_cloud_fallen_through",
         .touch = {.place = storm_cloud_fallen_through, .frames = 120},
         .tick = actor_storm_clouds_update,
         .touching = touching_storm_cloud},
        {.name = "cloud_stalker_waiting_above",
         .touch = {.place = stalker_met_above, .frames = 60},
         .tick = actor_cloud_stalker_update,
         .touching = touching_stalker},
    };
}
