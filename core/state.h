// The state record: every screen and every stage runs as one game_state,
// made zeroed by its factory, driven by the runner and freed by the state
// machine. Everything a state needs lives inside it, so one zeroed
// allocation gives a fully reset stage. Always heap-allocated.
#pragma once
#include <cstdint>
#include <type_traits>

#include "actors/runners.h"
#include "core/audio.h"
#include "core/camera.h"
#include "core/color.h"
#include "core/input.h"
#include "core/profile.h"
#include "core/rand_table.h"
#include "core/trigger.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/player.h"
#include "level/signs.h"
#include "level/tiles.h"
#include "level/zones.h"
#include "screens/music.h"

struct render_context;
struct audio_context;
struct game_state;

enum phase {
    PHASE_MAIN = 0,
    PHASE_PAUSED = 1,
    PHASE_SCRIPTED = 2,
    PHASE_FADE_IN = 3,
    PHASE_FADE_OUT = 4,
    PHASE_DONE = 5,
};

constexpr int STATE_INPUT_SLOTS = 4;
constexpr int STATE_PHASE_SLOTS = 5; // tick and draw, one per phase 0 to 4

using state_factory = game_state *(*)();
using state_setup_fn = void (*)(game_state *, render_context *, audio_context *);
using state_input_fn = void (*)(game_state *);
using state_draw_fn = void (*)(game_state *, render_context *);
using state_tick_fn = void (*)(game_state *);
using state_end_fn = void (*)(game_state *, render_context *, audio_context *);

struct game_state {
    // header
    int32_t phase;
    color darkness; // the effect buffer's clear colour for the lights pass
    rand_table rng;
    int32_t *binding[ACTION_COUNT]; // each action's raw entry, or null
    int32_t hold[ACTION_COUNT];
    ::camera camera;
    float fade_alpha;
    uint8_t music_pause_request;
    int32_t banner_timer; // frames left; 0 = none
    int32_t banner_bitmap;
    float banner_alpha;

    // level region
    box level_bounds;   // (0, 0, cols * tile_w, rows * tile_h)
    int32_t zone_count; // zones in use, 0 to ZONE_CAPACITY
    tile_layer layers[TILE_LAYER_COUNT];
    ::zone zones[ZONE_CAPACITY];

    // slots
    music_desc music;
    state_setup_fn setup;
    state_input_fn input[STATE_INPUT_SLOTS];
    state_draw_fn draw[STATE_PHASE_SLOTS];
    state_draw_fn lights;
    state_tick_fn tick[STATE_PHASE_SLOTS];
    state_end_fn end;
    state_factory next; // the state after this one; null ends the program
    double fps;         // render_context.fps as of the last frame
    sound_queue sounds;

    sign_list signs;
    ::profile profile;

    // screen fields
    int32_t photo_countdown;
    int32_t photo_flash;
    uint8_t photo_keys_enabled;

    state_factory exit_next; // what follows the stage-clear screen; null is the world map
    ::player player;

    // actor pools
    runner_pool runners;
    int32_t coin_index;

    trigger_list player_triggers; // passed by the player's right edge
    trigger_list view_triggers;   // passed by the view's right edge

    level_goal goal;
    int32_t clear_timer;
    int32_t level_style;
};

static_assert(std::is_trivially_copyable_v<game_state>);

// A zeroed record for a factory to fill; null when memory runs out.
game_state *state_alloc();
void state_free(game_state *state);
// Ends the state after its fade-out with factory as the successor.
void state_goto(game_state *state, state_factory factory);
// Ends the state after its fade-out; the program ends after it.
void state_quit(game_state *state);
// The minimal state: draws nothing, ends the program when quit is held.
game_state *state_new_default();
void state_default_input(game_state *state);
