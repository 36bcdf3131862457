// The level region's build interface: what a stage setup calls, in this order,
// to lay out its level (grid, objects, tiles, zones, the common tail, the
// restart factory), and the hooks the runner calls around every state.
//
// Outlives a state: the restart factory (reset by level_restart_reset).
#pragma once
#include <cstdint>

struct game_state;
struct render_context;
struct audio_context;

using state_factory = game_state *(*)();

// Empties the five tile layers and the static lists of all 256 zones. Zone
// rectangles, the dynamic lists, the zone count, the bounds and the layers'
// grid are left alone. The runner calls it before every setup.
void level_reset(game_state *state);
// Bounds (0, 0, cols * tile_w, rows * tile_h), the grid of all five layers,
// and every camera view at (0, 0) with the bounds as its limit.
void level_set_grid(game_state *state, render_context *render, uint32_t cols, uint32_t rows,
                    uint32_t tile_w, uint32_t tile_h);
// Places the goal line and enables it.
void level_set_goal(game_state *state, float x, float y);
// The common tail of every stage setup: the death intro's tween, view 0
// scrolling right only, the death intro after a death, the music, the pause
// menu, the shooters' clock, the placeholder message NPC, the photograph keys.
void level_init_common(game_state *state, render_context *render, audio_context *audio);
// The factory that creates the stage again after a death.
void level_set_restart_factory(state_factory factory);
state_factory level_restart_factory();
void level_restart_reset();
// Stage coins placed in stage (world, stage), both from 0; 0 outside 0-8, 0-4.
int32_t level_coin_total(int32_t world, int32_t stage);
