// Stage 8-3's coin gate: the trick pipe, running 32 px ahead of the player
// until the stage's first ten coins are collected, then back at its home
// with the goal placed in front of it. It lives in the state's trick pipe
// record, which the level draw shows; only its home x is kept here. The
// stage's setup spawns it and its tick runs the update after the level
// update.
//
// Outlives a state: the home x, set by each spawn.
#pragma once

struct game_state;

constexpr int COIN_GATE_COINS = 10; // coin numbers 0 to 9 open it

// The pipe's 80 by 32 box at (x, y), active, at home there.
void trick_pipe_spawn_coin_gate(game_state *state, float x, float y);
// Ahead of the player while a coin is missing; home, open and the goal
// placed (once) when all ten are in.
void trick_pipe_update_coin_gate(game_state *state);
