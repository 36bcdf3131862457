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
// The far giants and their shots, and the wall smasher, behind the level.
void debug_bosses_draw_back(game_state *state, render_context *render);
// In front of the level: the castle bosses that stand at fixed places, then
// debug_bosses_draw_placed.
void debug_bosses_draw_front(game_state *state, render_context *render);
// The ones placed wherever their stage puts them, then the lava sea on top;
// the actors showcase draws them too.
void debug_bosses_draw_placed(game_state *state, render_context *render);
