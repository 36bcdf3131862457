// The harm table: every way the game lets the player die, a row each, with
// the least stage that shows it (a floor, the player and the one actor), and
// where the player can defeat the kind, the row's second case, the defeat.
// The rows are played through the real runner by tests/harm/harm_table_test.cpp;
// each group of kinds keeps its rows in a file of its own here.
#pragma once
#include <cstdint>
#include <vector>

#include "core/state.h"

struct render_context;

enum krobb_play : int8_t { KROBB_NOT_PLAYED = 0, KROBB_KILLED = 1, KROBB_WALKS_THROUGH = 2 };

// One play of a row's stage: what is placed, what is held, how long it may take.
struct harm_case {
    int32_t character = -1; // CHAR_* the player plays here; -1 for the row's
    // After the floor and the player: the actor(s), and where the player
    // stands, faces or falls. Null: the case does not exist.
    void (*place)(game_state *state) = nullptr;
    uint8_t keys = 0; // route keys (ROUTE_RIGHT ...) held from the first main-phase frame
    int frames = 0;   // main-phase frames within which it must happen
};

struct harm_row {
    const char *name;      // the row's name in the table, lower_snake_case
    int32_t character = 0; // CHAR_* the player plays
    int32_t death = 0;     // DEATH_* the harm gives
    float pit_x = 0;       // a 64 px pit in the floor from this x; 0 for none
    harm_case touch = {};  // the player meets the harm and dies of it
    // The row's own actors after the level update, as their stage's tick
    // runs them; null for kinds the level update runs itself.
    void (*tick)(game_state *state) = nullptr;
    // Their draw after the level draw, where what it steps is read by the update.
    void (*draw)(game_state *state, render_context *render) = nullptr;
    // The second case: the player defeats the kind and lives.
    harm_case defeat = {};
    bool (*defeated)(const game_state *state) = nullptr; // the kind is beaten
    bool bounce = false; // the defeat throws the player up (a stomp)
    // The pools of the hazard pass are played by Krobb as well, who walks
    // through the small fry and is killed by the rest.
    int8_t krobb = KROBB_NOT_PLAYED;
    // True in a frame in which the player meets the harm: where Krobb is
    // spared, it shows the spare is not a miss.
    bool (*touching)(const game_state *state) = nullptr;
};

// An exception: the player meets the harm and is spared.
struct spare_row {
    const char *name;
    int32_t character = 0;
    float pit_x = 0;
    harm_case touch = {};
    void (*tick)(game_state *state) = nullptr;
    void (*draw)(game_state *state, render_context *render) = nullptr;
    // True in a frame in which the player really meets it, so that a spare
    // is not a miss.
    bool (*touching)(const game_state *state) = nullptr;
};

// The groups of rows, each from its own file (rows_<group>.cpp).
// The pools of the level update's hazard pass that kill Krobb too.
std::vector<harm_row> harm_rows_hazard_pass();
std::vector<spare_row> spare_rows_hazard_pass();
// The same for the drifters, throwers, lurkers, swoopers, two-hit walkers
// and trap blades.
std::vector<harm_row> harm_rows_drifters_and_throwers();
std::vector<spare_row> spare_rows_drifters_and_throwers();
// The small fry of the hazard pass, which Krobb walks through.
std::vector<harm_row> harm_rows_small_fry();
std::vector<spare_row> spare_rows_small_fry();
// The rest of the small fry: shells and shell walkers, winged walkers,
// smashers, thrown objects, bullets and lob shots.
std::vector<harm_row> harm_rows_shells_and_shots();
std::vector<spare_row> spare_rows_shells_and_shots();
// The castles' bosses, their bodies and their shots.
std::vector<harm_row> harm_rows_bosses();
std::vector<spare_row> spare_rows_bosses();
// The one-stage actors: the lava sea, the lava monster, the giants, the
// devourer, the burst monster, the poof trap, the squid and the rope striker.
std::vector<harm_row> harm_rows_stage_actors();
std::vector<spare_row> spare_rows_stage_actors();
// The clouds: the rider, the storm clouds and their lightning, the bomber
// and the stalker. (Stage 1-2's own lightning is the stage's test's.)
std::vector<harm_row> harm_rows_clouds();
std::vector<spare_row> spare_rows_clouds();
// The kinds that kill by a test of their own: pipe plants and their spit,
// spinners, bulb hoppers, segment stacks.
std::vector<harm_row> harm_rows_own_touch();
std::vector<spare_row> spare_rows_own_touch();
// Falling out, and what holds for the player whatever the harm.
std::vector<harm_row> harm_rows_player();
std::vector<spare_row> spare_rows_player();

// Every row of the table, and every exception.
const std::vector<harm_row> &harm_rows();
const std::vector<spare_row> &spare_rows();

// Helpers for the rows' places: the floor's top, the player put at (x, y)
// standing still (its box's top-left corner), facing right or left.
constexpr float HARM_FLOOR_Y = 240.0f;
void harm_put_player(game_state *state, float x, float y, bool face_right = true);
// The player's box put with its bottom on the floor at x.
void harm_stand_player(game_state *state, float x, bool face_right = true);
// View 0 with its top-left corner at (x, y), for rows that play far from the
// start (the castles' bosses wake at their own x).
void harm_view_at(game_state *state, float x, float y = 0);
// A solid block (every face stops bodies, flat top) added to the zones it lies in.
void harm_add_block(game_state *state, float x, float y, float w, float h);
// The render the stage's setup runs with, for the places that need it (a
// liquid's spawn); null outside a place.
render_context *harm_render();
// Whether the player's box overlaps any of count boxes.
bool harm_overlaps(const game_state *state, const box *boxes, int count);

// The predicates most rows need, of one pool of the state (&game_state::chasers):
// none of it is left, and the player overlaps one of it.
template <auto Pool> bool harm_none(const game_state *state) {
    return (state->*Pool).count == 0;
}
template <auto Pool> bool harm_touching(const game_state *state) {
    const auto &pool = state->*Pool;
    return harm_overlaps(state, pool.box, pool.count);
}
