// The stage clock: wall-clock minutes and seconds of one stage attempt. The
// world map and the intro scene start it, every level draw advances it, the
// goal and the pause menu's exits stop it. A death does not stop it, so the
// time a stage records covers every attempt since it was entered.
//
// Outlives a state: the clock record (level_clock_reset for tests).
#pragma once
#include <cstdint>

// Whole seconds of wall-clock time; time(nullptr) unless a test sets its own.
using level_clock_time_fn = int64_t (*)();

// Minutes and seconds back to 0:00 and running. The wall-clock reference is
// taken now as well, so the time before the start is never counted.
void level_clock_start();
void level_clock_stop();
bool level_clock_running();
// Once a frame from the level draw: adds the whole seconds since the last
// advance while running; seconds carried past 59 end at the next minute :00.
// The reference follows the wall clock even while stopped.
void level_clock_advance();
uint32_t level_clock_minutes();
uint32_t level_clock_seconds();

// Stopped at 0:00 with a reference of 0, on the real wall clock.
void level_clock_reset();
// A null source goes back to the wall clock.
void level_clock_set_time_source(level_clock_time_fn source);
