// The per-frame update of a level, the conductor every stage's tick calls
// first: photograph freeze, falling hazards, the zones' dynamic lists,
// despawn, trigger lists, timers, the player, its pending sound, the common
// kind update, motion, box refresh, collisions and the goal test, in that
// order. Each step is a plain list of direct calls, one line per kind; a kind
// that lands fills its lines where the lists below place it.
//
// Lines still waiting for their kind's operations, in the order they go:
// - crumble blocks (dynamic solids, timers) have no kind at all.
#pragma once

struct game_state;

// Margins of the despawn windows around the previous frame's view, pixels.
constexpr float DESPAWN_MARGIN_SIDE = 64.0f;  // left and top
constexpr float DESPAWN_MARGIN_EDGE = 16.0f;  // right and bottom
constexpr float DESPAWN_MARGIN_WIDE = 32.0f;  // the wider top and bottom
constexpr float BULLET_DESPAWN_AHEAD = 64.0f; // bullets fly on this far past the right edge
constexpr float SMASHER_AHEAD = 512.0f;       // smashers fly in from far right of the view
constexpr int PHOTO_COUNTDOWN_FRAMES = 60;
constexpr int PHOTO_FLASH_START = -210; // the photographer's y at the start
constexpr int PHOTO_FLASH_STEP = 25;    // added a frame while below 25

// Advances the level by one frame; the stage's own tick logic follows it.
void level_update(game_state *state);

// The steps of level_update, in its order, for tests and for the stages that
// run a part of it.
// Returns true while a photograph freezes the level (the update ends there).
bool level_photo_freeze(game_state *state);
void level_move_falling_hazards(game_state *state);
void level_fill_dynamic_zones(game_state *state);
void level_despawn(game_state *state);
void level_fire_triggers(game_state *state);
void level_tick_timers(game_state *state);
void level_player_phase(game_state *state);
void level_push_player_sound(game_state *state);
void level_apply_motion(game_state *state);
void level_refresh_boxes(game_state *state);
void level_collide(game_state *state);
