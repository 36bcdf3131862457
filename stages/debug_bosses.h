// The debug stage's share of the bosses and one-stage actors: one of each,
// with the lava sea along the bottom, laid over stage 1-1's layout. Those
// with fixed coordinates stand where they fall on it; those that take over a
// room wait past the kinds along the first screens, so a walk to the right
// meets the small kinds first.
#pragma once

struct game_state;
struct render_context;

// Spawns and resets every one of them; from the debug stage's setup.
void debug_bosses_setup(game_state *state);
// Their updates, after the level update.
void debug_bosses_tick(game_state *state);
// The far giants and their shots, behind the level.
void debug_bosses_draw_back(game_state *state, render_context *render);
// Everything else and then the lava sea, in front of the level.
void debug_bosses_draw_front(game_state *state, render_context *render);
