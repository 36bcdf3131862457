// The world map: the screen between stages, a walkable level of its own with
// a node for every opened stage. Continue, the tally, the pause exits, the
// unlock screens and the scenes all name map_new as their successor.
//
// Outlives a state: map_s (walk target, hidden sequence progress, tint,
// message and banner positions); map_statics_reset puts it back as at
// program start (tests).
#pragma once
#include <cstdint>

#include "screens/map_nodes.h"

struct game_state;
struct render_context;
struct audio_context;

constexpr int MAP_WORLDS = 10;                   // index 0 and worlds 1 to 9
constexpr float MAP_WORLD_NOT_PLACED = 32000.0f; // end x of a world with no nodes
constexpr int MAP_SEQUENCE_STEPS = 10;

struct map_statics {
    float map_world_end_x[MAP_WORLDS];      // left edge of the empty column after world w
    float map_banner_y[MAP_WORLDS];         // 270 off screen, 10 in place
    float map_right_limit;                  // the largest player x, pixels
    int32_t map_walk_world, map_walk_stage; // from 0; both 0 = no target
    float map_walk_x;                       // x the player walks to; 0 = none
    int32_t map_sequence_step;              // 0 to 9
    int32_t map_current_world;              // 1 to 8, the last world the player stood in
    int32_t map_tint_world;
    float map_tint_fade; // 0 to 1 over 20 frames
    int32_t map_shown_coins;
    int32_t map_purchase_countdown; // coins still to come off the shown count
    int32_t map_coin_tick;          // frames left of the rising coin
    int32_t map_coin_y;
    int32_t map_pending_sound; // SND_* queued after the level draw; 0 = none
    float map_message_y;       // -20 hidden, 90 shown
};
extern map_statics map_s;
void map_statics_reset();

// The hidden sequence, steps 0 to 9: ACTION_SPARE_16 / ACTION_SPARE_17 only.
extern const int32_t MAP_SEQUENCE[MAP_SEQUENCE_STEPS];

// The map's state; null when it cannot be allocated.
game_state *map_new();
// The node the player walks to on the next visit: world 1 to 9, stage 1 to 5.
// (1, 1) reads as none.
void map_set_walk_target(int32_t world, int32_t stage);

void map_setup(game_state *state, render_context *render, audio_context *audio);
// Empties the nodes, resets the coin display, centres the camera on the
// player, resumes the music and turns the photograph and costume keys off.
void map_hud_reset(game_state *state, render_context *render, audio_context *audio);
void map_end(game_state *state, render_context *render, audio_context *audio);

void map_input(game_state *state);
void map_tick(game_state *state);
// PHASE_SCRIPTED after a jump on a node: the player shrinks and floats off.
void map_enter_tick(game_state *state);
// The entry timer's callback: the map ends towards the node's factory.
void map_enter_finish(void *owner, int index);

void map_draw(game_state *state, render_context *render);
void map_draw_hud(game_state *state, render_context *render);
