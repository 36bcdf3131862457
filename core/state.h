// The state record: every screen and every stage runs as one game_state,
// made zeroed by its factory, driven by the runner and freed by the state
// machine. Everything a state needs lives inside it, so one zeroed
// allocation gives a fully reset stage. Always heap-allocated.
#pragma once
#include <cstdint>
#include <type_traits>

#include "actors/balloons.h"
#include "actors/bombs.h"
#include "actors/bricks.h"
#include "actors/bridges.h"
#include "actors/bulb_hoppers.h"
#include "actors/burrowers.h"
#include "actors/chasers.h"
#include "actors/climb_cells.h"
#include "actors/coins.h"
#include "actors/defeated_bodies.h"
#include "actors/drifters.h"
#include "actors/effects.h"
#include "actors/embers.h"
#include "actors/eraser_button.h"
#include "actors/fast_runners.h"
#include "actors/flame_jumpers.h"
#include "actors/flappers.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "actors/lifts.h"
#include "actors/pipe_plants.h"
#include "actors/runners.h"
#include "actors/segment_stacks.h"
#include "actors/shell_walkers.h"
#include "actors/shells.h"
#include "actors/smashers.h"
#include "actors/spinners.h"
#include "actors/springboards.h"
#include "actors/sway_columns.h"
#include "actors/trick_pipe.h"
#include "actors/trigger_platforms.h"
#include "actors/unlock_pickups.h"
#include "actors/warp_pipes.h"
#include "actors/water_drops.h"
#include "actors/waypoint_flyers.h"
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
#include "screens/map_nodes.h"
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
    state_draw_fn lights; // draws into the effect buffer; see render_note_light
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

    // actor pools, zero with the state: every stage starts with every count 0
    defeated_body_pool defeated_bodies;
    brick_pool bricks;
    item_block_pool item_blocks;
    brick_debris_pool brick_debris;
    used_block_pool used_blocks;
    hidden_block_pool hidden_blocks;
    perch_block_pool perch_blocks;
    bridge_row bridge_rows[BRIDGE_ROW_MAX];
    bridge_switch_pool bridge_switches;
    ::trick_pipe trick_pipe;
    balloon_pool balloons;
    springboard_pool springboards;
    sway_column_pool sway_columns;
    coin_pool coins;
    coin_pop_pool coin_pops;
    falling_coin_pool falling_coins;
    world_coin_pool world_coins;
    sparkle_pool sparkles;
    ember_pool embers;
    melt_block_pool melt_blocks;
    trigger_platform_pool trigger_platforms;
    eraser_button_pool eraser_buttons;
    climb_cell_pool climb_cells;
    burrower_pool burrowers;
    dasher_pool dashers;
    shooter_pool shooters;
    walker_emitter_pool walker_emitters;
    emitted_walker_pool emitted_walkers;
    flapper_pool flappers;
    leaper_pool leapers;
    faller_pool fallers;
    walking_bomb_pool walking_bombs;
    lit_bomb_pool lit_bombs;
    blast_pool blasts;
    launcher_pool launchers;
    bullet_pool bullets;
    homing_shot_pool homing_shots;
    lob_shot_pool lob_shots;
    spinner_pool spinners;
    crusher_pool crushers;
    fire_bar_pool fire_bars;
    decoy_wall_pool decoy_walls;
    waypoint_flyer_pool waypoint_flyers;
    ambient_sprite_pool ambient_sprites;
    fx_sprite_pool fx_sprites;
    dust_particle_pool dust_particles;
    snowflake_pool snowflakes;
    puff_pool puffs;
    chaser_pool chasers;
    squash_corpse_pool squash_corpses;
    springy_chaser_pool springy_chasers;
    knife_hopper_pool knife_hoppers;
    shell_walker_pool shell_walkers;
    winged_patroller_pool winged_patrollers;
    winged_circler_pool winged_circlers;
    pipe_plant_pool pipe_plants;
    smasher_pool smashers;
    thrown_object_pool thrown_objects;
    flame_jumper_pool flame_jumpers;
    flame_particle_pool flame_particles;
    fast_runner_pool fast_runners;
    popup_item_pool popup_items;
    popper_pool poppers;
    small_hopper_pool small_hoppers;
    bulb_hopper_pool bulb_hoppers;
    segment_stack_pool segment_stacks;
    shell_pool shells;
    drifter_pool drifters;
    volley_thrower_pool volley_throwers;
    lobber_pool lobbers;
    lurker_pool lurkers;
    rager_pool ragers;
    rear_swooper_pool rear_swoopers;
    trap_blade_pool trap_blades;
    two_hit_walker_pool two_hit_walkers;
    breaking_window_pool breaking_windows;
    warp_pipe_pool warp_pipes;
    lift_pool lifts;
    swing_platform_pool swing_platforms;
    tightrope_pool tightropes;
    ::liquid_surface liquid_surface;
    water_drop_pool water_drops;
    bubble_pool bubbles;
    splash_drop_pool splash_drops;
    foam_dot_pool foam_dots;
    unlock_pickup_pool unlock_pickups;
    runner_pool runners;
    int32_t coin_index;

    trigger_list player_triggers; // passed by the player's right edge
    trigger_list view_triggers;   // passed by the view's right edge

    level_goal goal;
    int32_t clear_timer;
    ::timer stage_clear_timer; // the tally's closing wait; only the tally ticks it
    int32_t level_style;
    // The stage number the pause text and the tally print, where a chained
    // run passes through stages out of the profile's order; 0 takes them from
    // the profile.
    int32_t label_world, label_stage; // counted from 1

    // the world map's nodes; empty in every other state
    map_node_pool map_nodes;
    map_locked_node_pool map_locked_nodes;
    map_flag_pool map_flags;
};

static_assert(std::is_trivially_copyable_v<game_state>);

// A zeroed record for a factory to fill; null when memory runs out.
game_state *state_alloc();
void state_free(game_state *state);
// Ends the state after its fade-out with factory as the successor.
void state_goto(game_state *state, state_factory factory);
// The world and stage numbers, counted from 1, that the state shows as its
// own: its label where one is set, else the profile copy's place.
int32_t state_shown_world(const game_state *state);
int32_t state_shown_stage(const game_state *state);
// Ends the state after its fade-out; the program ends after it.
void state_quit(game_state *state);
// The minimal state: draws nothing, ends the program when quit is held.
game_state *state_new_default();
// A state with a setup, the main phase's tick and draw, and the standard
// fades: the shape of the timed screens between stages. Null when it cannot
// be allocated.
game_state *state_new_faded(state_setup_fn setup, state_tick_fn tick, state_draw_fn draw);
void state_default_input(game_state *state);
