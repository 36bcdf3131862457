// Drives the player the way the level update does: the dying step, or the
// alive movement step with the wall stop and wall kick; the pending sound; the
// player's contact reset of the common update; motion; box refresh; and the
// collision pass. A script of held and pressed actions goes in through
// level_input.
#pragma once
#include <cstdint>

#include "core/input.h"
#include "core/state.h"

struct player_rig {
    game_state *state;
    bool owned;   // the rig made the state and frees it
    bool collide; // false runs the frame with no collision pass at all
    raw_input raw;
    int sounds[64]; // every pushed player sound, in order
    int sound_count;
};

constexpr uint32_t held(int action) {
    return 1u << action;
}

constexpr float RIG_FLOOR_Y = 240.0f;

// A zeroed state at 60 fps holding a flat floor with its top at RIG_FLOOR_Y
// from x 0 to 2048, with the character spawned at (x, y).
player_rig *rig_new(int character, float x, float y);
// The level bounds over the floor and view 0 at the origin, scrolling right,
// as the level update needs them for its camera and fall-out test.
void rig_place_view(player_rig *rig);
// Drives a state that already holds a level and a spawned player.
player_rig *rig_attach(game_state *state);
void rig_free(player_rig *rig);
// One frame: holds the actions of held_mask, presses those of pressed_mask,
// then level_input and the player's part of the level update.
void rig_frame(player_rig *rig, uint32_t held_mask, uint32_t pressed_mask = 0);
void rig_player_update(player_rig *rig);
