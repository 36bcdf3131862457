// Collision zones: 128 x 128 cells of the level that each hold short lists of
// static blocks and one-way platforms, entered once by the stage setup, and
// the per-frame lists of moving solids and platforms, refilled by the level
// update. Bodies are resolved against them (level/collide.h); the probe test
// tells walkers whether something solid lies beside a box.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;

constexpr int ZONE_CAPACITY = 256;     // zones per level
constexpr int ZONE_LIST_CAPACITY = 64; // boxes per list of one zone

// The shape of a static block's top. Any value above 8 lands like TOP_FLAT.
enum top_type {
    TOP_NONE = 0, // cannot be landed on
    TOP_FLAT = 1,
    TOP_SLOPE_UP_LOW = 2,    // b.cy - dx / 2: with UP_HIGH one half-steep ramp
    TOP_SLOPE_UP_HIGH = 3,   // b.y - dx / 2, held at the block's top
    TOP_SLOPE_DOWN_HIGH = 4, // b.y + dx / 2
    TOP_SLOPE_DOWN_LOW = 5,  // b.cy + dx / 2
    TOP_SLOPE_UP = 6,        // b.cy - dx: one pixel of height per pixel of width
    TOP_SLOPE_DOWN = 7,      // b.cy + dx
    TOP_FLAT_SUNK = 8,       // the body's bottom rests 2 pixels below the top
};

// Which faces of a static block stop a body. Stage data leaves the inner faces
// of a run of blocks off, so bodies slide along floors and walls.
struct zone_block_edge {
    int32_t top_type;    // top_type
    int32_t bottom_face; // stops a rising body
    int32_t left_face;   // stops a body moving right
    int32_t right_face;  // stops a body moving left
};

struct zone {
    ::box block[ZONE_LIST_CAPACITY];          // static solids
    ::box platform[ZONE_LIST_CAPACITY];       // static one-way platforms
    ::box dyn_solid[ZONE_LIST_CAPACITY];      // moving solids of this frame
    ::box dyn_platform[ZONE_LIST_CAPACITY];   // moving one-way platforms of this frame
    ::box rect;                               // only bodies overlapping it are tested here
    zone_block_edge edge[ZONE_LIST_CAPACITY]; // one per static block, same index
    int32_t block_count, platform_count;      // set by zone_close
    int32_t dyn_solid_count, dyn_platform_count;
};

// What a body touched: a resolution sets the matching counter to 2 and
// contact_flags_tick counts it down, so a counter is nonzero for the frame
// after a contact.
struct contact_flags {
    int32_t ceiling, ground, left, right;
};

using contact_fn = void (*)(void *owner, int index);

// The sides of level_box_blocked. Platforms count only for the downward ones.
enum probe_side {
    PROBE_LEFT = 0,       // (x - d, cy, d, 1)
    PROBE_RIGHT = 2,      // (x2, cy, d, 1)
    PROBE_DOWN = 3,       // (cx, y2, 1, d)
    PROBE_LEFT_FOOT = 6,  // (x - d, y2, d, 1)
    PROBE_RIGHT_FOOT = 7, // (x2, y2, d, 1)
};

// game_state.zone_count = n, capped at ZONE_CAPACITY; 0 or less means no collision.
void zone_set_count(game_state *state, int32_t n);
// Appends a static block (x, y, w, h) and its edge record to zone 0 to 255;
// a zone out of range or a full list takes nothing.
void zone_add_block(game_state *state, int32_t zone, int32_t x, int32_t y, int32_t w, int32_t h,
                    int32_t left_face, int32_t top_type, int32_t right_face, int32_t bottom_face);
// Appends a static one-way platform to zone 0 to 255; as zone_add_block.
void zone_add_platform(game_state *state, int32_t zone, int32_t x, int32_t y, int32_t w, int32_t h);
// Sets the zone's rectangle and overwrites its two static counts, each held to
// 0 to ZONE_LIST_CAPACITY: boxes beyond a count are never read.
void zone_close(game_state *state, int32_t zone, float x, float y, float w, float h,
                int32_t n_blocks, int32_t n_platforms);
// Empties the dynamic lists of every zone in use; the frame step calls it first.
void zone_clear_dynamic(game_state *state);
// Copies each box into the dynamic solids of every zone in use it overlaps;
// boxes beyond ZONE_LIST_CAPACITY in one zone and frame are dropped.
void zone_add_dynamic_solids(game_state *state, const box *boxes, int count);
void zone_add_dynamic_platforms(game_state *state, const box *boxes, int count);
contact_flags contact_flags_zero();
// Counts down each body's counters (ceiling, left, right, ground) and calls
// fn(owner, i), when given, for each counter that has just reached 1. A null
// count_ptr means one body; the count is read again as the walk goes on, so
// fn may remove elements.
void contact_flags_tick(void *owner, contact_flags *flags, const int *count_ptr, contact_fn fn);
// Whether the strip of the given side and depth beside box overlaps a solid
// (or, for the downward sides, a platform) in any zone. An unknown side, or
// no zone, answers false.
bool level_box_blocked(const game_state *state, const box *b, int side, float distance);
