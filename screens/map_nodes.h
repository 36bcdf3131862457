// The world map's nodes: one per stage the profile has opened, the castles
// still for sale, and the flags of cleared stages. The pools live in the
// map's game_state and are rebuilt from the profile copy at every visit; the
// map's setup places them and its tick and input animate them.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"
#include "core/timer.h"
#include "core/tween.h"

struct game_state;
using state_factory = game_state *(*)();

constexpr int MAP_NODE_MAX = 64;
constexpr int MAP_LOCKED_NODE_MAX = 16;
constexpr int MAP_FLAG_MAX = 64; // one per ordinary node at most
constexpr int MAP_NODE_AT_REST = 4;
constexpr int MAP_NODE_SCROLLING = 2;

struct map_node_pool {
    ::box box[MAP_NODE_MAX];           // trigger area (x + 2, y - 16, 48, 32)
    ::timer entry_timer[MAP_NODE_MAX]; // 1.5 s from the jump to the stage
    tween scale_x_tween[MAP_NODE_MAX];
    tween scale_y_tween[MAP_NODE_MAX];
    tween entry_tween[MAP_NODE_MAX]; // entry 3 to 0 when the node is placed
    float scale_x[MAP_NODE_MAX];     // 0.5 at rest, 1.0 grown
    float scale_y[MAP_NODE_MAX];
    float entry[MAP_NODE_MAX];        // 100 * entry pixels below, turned by entry radians
    int32_t icon[MAP_NODE_MAX];       // BMP_*
    float scroll[MAP_NODE_MAX];       // x of the 32 x 32 window in the icon strip, 0 to 96
    int32_t anim_state[MAP_NODE_MAX]; // MAP_NODE_AT_REST or MAP_NODE_SCROLLING
    int32_t world[MAP_NODE_MAX];      // 0 to 8
    int32_t stage[MAP_NODE_MAX];      // 0 to 4
    uint8_t near[MAP_NODE_MAX];       // the player's box overlaps box
    uint8_t active[MAP_NODE_MAX];
    state_factory factory[MAP_NODE_MAX];
    int32_t count;
};

struct map_locked_node_pool {
    ::box box[MAP_LOCKED_NODE_MAX];           // (x + 16, y, 32, 32)
    int32_t icon[MAP_LOCKED_NODE_MAX];        // the icon once bought
    int32_t world[MAP_LOCKED_NODE_MAX];       // 1 to 8, not from 0
    int32_t stage[MAP_LOCKED_NODE_MAX];       // 5
    int32_t cost[MAP_LOCKED_NODE_MAX];        // coins
    int32_t unlock_flag[MAP_LOCKED_NODE_MAX]; // the profile flag buying sets
    uint8_t near[MAP_LOCKED_NODE_MAX];
    state_factory factory[MAP_LOCKED_NODE_MAX];
    int32_t count;
};

struct map_flag_pool {
    ::box box[MAP_FLAG_MAX]; // (node x + 48, y - 84, 7, 100)
    ::sprite sprite[MAP_FLAG_MAX];
    ::tween tween[MAP_FLAG_MAX]; // the raise
    int32_t count;
};

// Appends an ordinary node at (x, y) for stage world-stage (both from 1), with
// its entry animation and, for a cleared stage, its flag; its index, or -1
// when 64 exist.
int map_add_node(game_state *state, float x, float y, state_factory factory, int32_t icon,
                 int32_t world, int32_t stage);
// Appends a castle for sale; its index, or -1 when 16 exist.
int map_add_locked_node(game_state *state, float x, float y, state_factory factory,
                        int32_t unlock_flag, int32_t icon, int32_t cost, int32_t world,
                        int32_t stage);
// Moves the last locked node over index and shortens the list.
void map_remove_locked_node(game_state *state, int index);
// Places a world's optional node in column when profile flag `flag` is set;
// a flag of 1 pops it in and becomes 2. Returns column + 1 in every case.
int map_add_optional_node(game_state *state, int32_t flag, int32_t column, state_factory factory,
                          int32_t icon, int32_t world, int32_t stage);
// Every node of the open worlds, left to right; returns the column counter
// after the last world.
int map_place_worlds(game_state *state);

// The two scale tween sets of node i: grow to full size in 1 s, or shrink
// back to half size over seconds (the pop is the 2 s shrink).
void map_node_tween_grow(game_state *state, int i);
void map_node_tween_shrink(game_state *state, int i, float seconds);
void map_node_tween_pop(game_state *state, int i);

// Tween callbacks; owner is the map's game_state.
void map_node_entry_apply(void *owner, int index, float v);
void map_node_entry_done(void *owner, int index, float v);
void map_node_grow_x_apply(void *owner, int index, float v);
void map_node_grow_y_apply(void *owner, int index, float v);
void map_node_shrink_x_apply(void *owner, int index, float v);
void map_node_shrink_y_apply(void *owner, int index, float v);
void map_node_scale_reset(void *owner, int index, float v);
void map_node_grow_done(void *owner, int index, float v);
void map_flag_tween_apply(void *owner, int index, float v);
void map_flag_done(void *owner, int index, float v);

// One frame of the node, flag and locked-node animations and near flags.
void map_nodes_update(game_state *state);
