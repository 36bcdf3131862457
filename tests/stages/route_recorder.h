// The route recorder: a search over held keys that finds a way from a row's
// start to its goal, alive, for a maintainer to run again when the player's
// movement changes. It keeps an archive of cells (where the player is, on
// the ground or not, how fast, how far along the row's hints), each with the
// earliest branch of the play that reached it, and grows it from chosen
// cells by short random runs of keys, the cells furthest on chosen most.
// Every branch carries the whole state and every record that outlives it,
// so a found route replays from a fresh start exactly; the play runs
// through the real runner (one runner a thread, handed one frame at a time).
// With a chained twin the route must carry both plays to the goal.
#pragma once
#include <string>

#include "tests/stages/route_rows.h"
#include "tests/stages/routes.h"

// Searches for the row's route within its hints' budget; the route, or false
// with why (the furthest place reached) when none was found.
bool record_route(const route_row &row, render_context *render, audio_context *audio, route *found,
                  std::string *why);

// Whether a branch of the row's play carries all that its future depends
// on: the route is played through one runner to frame `at`, branched, played
// on to its end, then the branch is put back and the same frames played
// again, and both ends must be the same, byte for byte, state and registered
// records alike. False, with why naming the first record or state offset
// that differs, when a record the play depends on was left out of the
// registry.
bool route_branch_holds(const route_row &row, const route &r, int at, render_context *render,
                        audio_context *audio, std::string *why);
