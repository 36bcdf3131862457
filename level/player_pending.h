// What the player needs of the collision module before it lands: the contact
// counters' layout, the probe sides of the wall kick and the probe test, with
// a stand-in answer tests can set. Delete with the stand-in in
// level/player_fakes.cpp once level/zones.h provides them.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;

struct pending_contact_flags {
    int32_t ceiling, ground, left, right;
};

enum probe_side { PROBE_LEFT = 0, PROBE_RIGHT = 2 };

// Whether a strip of the given side and depth beside b touches a solid.
bool level_box_blocked(const game_state *state, const box *b, int side, float distance);
