// The three cut-scenes on the theatre after castles 1, 4 and 6 in normal
// play: A (a picture sequence) opens world 2, C (a little play with props,
// a patroller and two chasers) opens world 5, B (two pictures) opens world
// 7. Each saves the slot, plays a 400-frame script and fades to the world
// map. No input slot: the quit action ends the program.
//
// Outlives a state: theatre_scenes (set again by every setup).
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"
#include "core/tween.h"

struct game_state;

struct theatre_scenes_record {
    int32_t scene_a_countdown, scene_b_countdown, scene_c_countdown; // 400 at setup
    box scene_c_object_box;
    sprite scene_c_object_sprite;
    box scene_c_walker_box;
    sprite scene_c_walker_sprite;
    tween scene_c_walker_tween; // springs the walker from (0, 0) towards (200, 100)
};
extern theatre_scenes_record theatre_scenes;

game_state *scene_a_new();
game_state *scene_b_new();
game_state *scene_c_new();

// The walker's tween update: its box at (200 v, 100 v).
void scene_c_prop_apply(void *owner, int index, float value);
