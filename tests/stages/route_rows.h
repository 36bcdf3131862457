// Every stage and room with a goal, as a row of the route table: where the
// player comes from (its map node, or the stage or room whose pipe or door
// leads in), what ends it (the goal and its tally, or a door to the next
// room) and what follows, and the hints the route recorder scores by. A
// row's start is the same for the replay and the recorder: the statics as
// a program start leaves them, the profile of a player who has just reached
// the stage, the map's entry or the rooms that lead in, each through the
// real runner.
#pragma once
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/profile.h"
#include "core/state.h"

struct render_context;
struct audio_context;

enum route_end {
    END_TALLY, // the goal, the walk-out and the tally, which clears the stage booked
    END_DOOR,  // a door or pipe that hands over to the next room
};

// A point the recorder steers by, in level pixels; reached within radius,
// and only once the row's progress (below) has come to at least min.
struct route_waypoint {
    float x, y, radius;
    int32_t min = 0;
};

// What the recorder needs to know of a row; the replay reads none of it.
struct route_hints {
    std::vector<route_waypoint> waypoints; // in order; after the last, the score is x
    float cell = 16.0f;                    // px of a cell side
    int max_frames = 20000;                // a route no longer than this
    double seconds = 900.0;                // the search's time budget
    // A row's own part of a cell and of its score (a boss's hits, a
    // switch), 0 where it has none; larger is further on.
    int32_t (*progress)(const game_state *state) = nullptr;
    // A row's own part of a cell that is no further on, only different (where
    // a bullet is beside the player, to stomp it in mid-air), or null.
    int32_t (*detail)(const game_state *state) = nullptr;
    // Frames a cell's time window spans, 0 for one window: with windows a
    // place keeps an arrival for each, where a lift or a swing must be met.
    int time_slot = 0;
};

struct route_row {
    const char *name;      // the route file and the test's name
    state_factory factory; // the stage or room
    int32_t world, stage;  // the stage it books, from 0 (a room books the stage that led in)
    const char *after;     // the row whose pipe or door leads in; null: its map node
    route_end end;
    state_factory exit; // END_TALLY: the state after the tally; END_DOOR: the room beyond
    // More that must hold in the frame the goal is reached, or null.
    bool (*at_goal)(const game_state *state);
    // The stage the same route leads on to in the chained run, which must
    // carry it to the goal too; null where the table does not ask.
    state_factory chained_next;
    route_hints hints;
};

extern const std::vector<route_row> ROUTE_ROWS;
const route_row *route_row_named(const std::string &name);

// The profile of a player who has just reached (world, stage): the worlds up
// to it open, every stage before it cleared, every castle before it bought
// (its own too, for a castle), every secret up to its world found, normal
// play, slot "game_a.sav".
profile route_profile(int32_t world, int32_t stage);

// Brings a row to its start: the statics as at program start, the profile,
// then the map's entry (or the rows that lead in, each set up through the
// runner and left at once), so that *prof is what the runner hands the
// row's state. False, with why, when the map or a room does not lead there.
bool route_start(const route_row &row, profile *prof, render_context *render, audio_context *audio,
                 std::string *why);
// The start of the same row in the chained run: the statics as at program
// start and the profile in the run mode, with no map between.
void route_start_chained(const route_row &row, profile *prof);

// Whether the state has reached the row's end: alive, and in the walk-out
// (END_TALLY) or fading out towards the row's exit (END_DOOR).
bool route_goal(const route_row &row, const game_state *state);

// Names the row in test output, in place of its bytes.
void PrintTo(const route_row &row, std::ostream *out);
