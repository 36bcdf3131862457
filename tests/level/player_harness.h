// Drives the player the way the level update does (the dying step, the
// alive movement step, the pending sound, the contact reset of the common
// update, motion, box refresh and collision), fed by a script of held and
// pressed actions through level_input. Until the zone resolver is merged the
// collision pass is a flat floor at floor_y.
#pragma once
#include <cstdint>

#include "core/input.h"
#include "core/state.h"

struct player_rig {
    game_state *state;
    raw_input raw;
    float floor_y; // the floor's top, level pixels
    int sounds[64];
    int sound_count;
};

constexpr uint32_t held(int action) {
    return 1u << action;
}

// A zeroed state at 60 fps with every movement action bound, the given
// character spawned at (x, y) on a floor at floor_y.
player_rig *rig_new(int character, float x, float y, float floor_y);
void rig_free(player_rig *rig);
// One frame: holds the actions of held_mask, presses those of pressed_mask,
// then level_input and the player's part of the level update.
void rig_frame(player_rig *rig, uint32_t held_mask, uint32_t pressed_mask = 0);
// The player's part of the level update, after the input slot.
void rig_player_update(player_rig *rig);
