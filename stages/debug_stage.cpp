#include "stages/debug_stage.h"

#include <allegro5/allegro.h>

#include "actors/actor_eggplant_garlic.h"
#include "actors/actor_exit_door.h"
#include "actors/actor_npc.h"
#include "actors/balloons.h"
#include "actors/bird_guide.h"
#include "actors/bombs.h"
#include "actors/bricks.h"
#include "actors/bridges.h"
#include "actors/burrowers.h"
#include "actors/chasers.h"
#include "actors/climb_cells.h"
#include "actors/cloud_bomber.h"
#include "actors/cloud_rider.h"
#include "actors/cloud_stalker.h"
#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/effects.h"
#include "actors/eraser_button.h"
#include "actors/fast_runners.h"
#include "actors/flappers.h"
#include "actors/giant_squid.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "actors/liquid.h"
#include "actors/pipe_plants.h"
#include "actors/rope_striker.h"
#include "actors/secret_star.h"
#include "actors/shell_walkers.h"
#include "actors/shells.h"
#include "actors/smashers.h"
#include "actors/spinners.h"
#include "actors/springboards.h"
#include "actors/storm_clouds.h"
#include "actors/sway_columns.h"
#include "actors/trick_pipe.h"
#include "actors/trigger_platforms.h"
#include "actors/warp_pipes.h"
#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/runner.h"
#include "core/sprite.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/player.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/debug_bosses.h"

namespace {
constexpr const char *DEBUG_LAYOUT = "stage_1_1";
// No kind gives light yet, so a soft dusk shows the pass is running.
constexpr color DEBUG_DARKNESS = {0.25f, 0.25f, 0.15f, 0.25f};
constexpr float COIN_X = 200.0f, FLAPPER_X = 240.0f, FIGURE_Y = 150.0f;
constexpr float SIGN_X = 48.0f, SIGN_Y = 160.0f, SIGN_W = 96.0f, SIGN_H = 96.0f;
constexpr float FLOOR_Y = 240.0f; // the top of the layout's ground from x 32 to 2048
constexpr float ERASER_X = 40.0f, ERASER_Y = -120.0f;
// The tide of castle 2-5, so the frame bench carries the heaviest liquid.
constexpr float LIQUID_LOW = 260.0f, LIQUID_HIGH = 150.0f, LIQUID_SPEED = 0.3f;
const ALLEGRO_COLOR LIQUID_COLOUR = {32.0f / 255.0f, 178.0f / 255.0f, 170.0f / 255.0f, 1.0f};
constexpr int EMBERS_PER_FRAME = 3;
constexpr float EMBER_STRIP_Y = 265.0f, EMBER_STRIP_H = 20.0f; // along the view's bottom
constexpr float EMBER_WIND_MIN = -0.1f, EMBER_WIND_SPAN = 0.2f;

// The later worlds' kinds, on past the first ones: the smasher and the thrown
// object start once the player has passed them, the plants face every way,
// and the bridge spans the first screen high above the floor. Throwers, blades
// and swoopers leave with the view, so they wait in the trigger lists; the
// thrower turns into the lobber, the lurker into a rager.
void place_later_kinds(game_state *s) {
    const float f = FLOOR_Y;
    smasher_queue_spawn_at_player_down(s, 1270, f - 150, 1310);
    thrown_object_spawn(s, 1330, f - 60, -2, -5, 14, 1400, frame_thrown_object, SND_PKWR_THROW);
    pipe_plant_spawn(s, 1380, f - 16, 0, 0, PIPE_PLANT_UP);
    pipe_plant_spawn(s, 1440, f - 16, 0, 1, PIPE_PLANT_UP);
    pipe_plant_spawn(s, 1500, 0, 0, 0, PIPE_PLANT_DOWN);
    pipe_plant_spawn(s, 1560, f - 60, 0, 0, PIPE_PLANT_LEFT);
    pipe_plant_spawn(s, 1600, f - 60, 0, 0, PIPE_PLANT_RIGHT);
    popper_spawn(s, 1660, f - 14, 0.2f, 4);
    fast_runner_queue_spawn(s, 1700, f - 14);
    small_hopper_spawn(s, 1740, f - 10, 3);
    item_block_spawn_content(s, 1780, f - 64, ITEM_CONTENT_SEEKER);
    drifter_spawn_left(s, 1820, f - 32);
    volley_thrower_queue_spawn(s, 1860, f - 16);
    trap_blade_queue_spawn_at_player(s, 1940, f - 16, 1760);
    lurker_spawn(s, 1980, f - 14);
    rager_spawn(s, 2010, f - 14);
    two_hit_walker_spawn(s, 2220, f - 16);
    breaking_window_spawn(s, 2260, f - 72);
    rear_swooper_queue_spawn(s, 1900, f - 80);
    for (int i = 0; i < 5; i++)
        balloon_spawn(s, 2360.0f + 20 * i, f - 80);
    springboard_spawn(s, 2480, f - 16);
    bridge_spawn(s, 0, 40);
    bridge_switch_spawn(s, 0, 300, 24);
    trick_pipe_spawn(s, 2540, f - 32);
    sway_column_spawn(s, 2620, f - 200, 200);
    for (int k = 1; k <= 4; k++)
        climb_cell_add(s, 2700, f - 16.0f * k);
    trigger_platform_spawn(s, 2760, f - 50, 2700, PLATFORM_DIR_RIGHT, 1, nullptr);
    trigger_platform_spawn_falling(s, 2820, f - 80, 2760, 2900, PLATFORM_DIR_RIGHT, 1, nullptr);
}

// One of each kind the stages stand on, along the first screens, so a walk
// to the right meets them all. Kinds that leave with the view start on the
// first screen, so every one of them runs from the first frame.
void place_kinds(game_state *s) {
    const float f = FLOOR_Y;
    for (int i = 0; i < 3; i++)
        brick_spawn(s, 300.0f + 16 * i, f - 64);
    item_block_spawn_content(s, 348, f - 64, ITEM_CONTENT_COIN);
    hidden_block_spawn(s, 380, f - 64);
    coin_spawn(s, 420, f - 20);
    coin_spawn(s, 440, f - 20);
    world_coin_spawn(s, 480, f - 60);
    falling_coin_spawn(s, 520, f - 100);
    chaser_spawn(s, 620, f - 14);
    springy_chaser_spawn(s, 700, f - 14);
    knife_hopper_spawn(s, 780, f - 14);
    warp_pipe_spawn_teleport(s, 860, f - 32, frame_warp_entry_a, 160, 64);
    spinner_spawn(s, 960, f - 40, -0.5f, 0.3f, false);
    crusher_spawn(s, 1040, f - 60, 1000, 4, 0);
    fire_bar_spawn(s, 1140, f - 90, 5, 0.03f);
    decoy_wall_add(s, 1220, f - 48, 32, 48, BMP_DECOY_BRICK_WALL);
    winged_patroller_spawn_hover(s, 1360, f - 80);
    winged_circler_spawn(s, 1440, f - 100, 24, 0.03f);
    flapper_spawn(s, 1520, f - 60);
    leaper_spawn(s, 1580, 1200, 150, 1.0f);
    faller_spawn(s, 1640, f - 160);
    launcher_spawn(s, 1700, f - 16);
    dasher_spawn(s, 1820, f - 14);
    walker_emitter_spawn(s, 1940, f - 40, 1500, -1.5f, 2.0f, 5);
    walking_bomb_spawn(s, 2000, f - 14);
    shell_spawn(s, false, 300, f - 14);
    // These two walk the top of the brick row, out of the way of the walk.
    burrower_spawn(s, 304, f - 64 - 14);
    shooter_spawn(s, 340, f - 64 - 28);
    shell_walker_spawn(s, 440, f - 18);
    actor_npc_spawn(240, f - 16, frame_chaser_level, "The debug stage: one of each kind.");
    unlock_pickup_spawn_world1(s, 176, f - 30);
    // The lifts leave with the view like the kinds above; the rest stand
    // past the stairs, on the ground from x 2176.
    lift_spawn(s, 40, 0);
    lift_spawn(s, 330, 0);
    swing_platform_spawn(s, 2220, 100, 0.03f, 60);
    tightrope_spawn(s, 2320, f - 60, 2400);
    tightrope_spawn_fragile(s, 2420, f - 60, 2500);
    melt_block_spawn(s, 2540, f - 48, 32, 0.5f);
    flame_jumper_spawn(s, 2600, 120);
    bulb_hopper_spawn(s, 2660, f - 16);
    bulb_hopper_spawn(s, 2690, f - 16);
    segment_stack_spawn(s, 2750, f - 14, 0.05f, 3, 2720, 2800);
    waypoint_flyer_spawn(s, 176, 8, 180, 8, 180, 11, 176, 11);
    actor_exit_door_spawn(2900, f - 33, 2820);
    actor_eggplant_spawn(s, 2940, f - 70);
    actor_garlic_spawn(s, 2960, f - 70);
    place_later_kinds(s);
}

// The stage-only actors, and embers rising along the bottom of the view as
// in the castle that burns.
void stage_actors_update(game_state *s) {
    actor_npc_update(s);
    actor_exit_door_update(s);
    actor_eggplant_update(s);
    actor_garlic_update(s);
    const box &view = s->camera.view[0];
    box strip;
    box_make(&strip, view.x, EMBER_STRIP_Y, view.w, EMBER_STRIP_H);
    for (int i = 0; i < EMBERS_PER_FRAME; i++)
        ember_spawn_in_box(s, strip, rand_float(EMBER_WIND_MIN, EMBER_WIND_SPAN));
}

void stage_actors_draw(game_state *s, render_context *render) {
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    actor_exit_door_draw(s, render);
    actor_eggplant_draw(render, ox, oy);
    actor_garlic_draw(render, ox, oy);
    actor_npc_draw(s, render);
}

// One of each set piece and one-stage actor. The eraser button hangs high
// above the start with nothing to stand on near it: pressed, it would delete
// a save slot.
void place_set_pieces(game_state *s) {
    const float f = FLOOR_Y;
    actor_cloud_bomber_spawn(s, 400.0f, 0);
    actor_cloud_rider_spawn(s);
    actor_storm_clouds_clear();
    actor_storm_cloud_add(560, 96);
    actor_storm_cloud_add(1000, f - 90);
    actor_storm_cloud_add(1300, 120);
    actor_storm_cloud_add_leader(1500, 112);
    actor_giant_squid_reset();
    actor_tentacle_spawn(1100, f - 32, 0);
    actor_tentacle_spawn(1180, 32, TENTACLE_FROM_ABOVE);
    actor_cloud_stalker_spawn();
    actor_rope_striker_spawn();
    actor_star_spawn(s, 520, f - 70);
    actor_bird_guide_spawn();
    eraser_button_spawn(s, ERASER_X, ERASER_Y);
}

void debug_stage_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, DEBUG_LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(debug_stage_new);
    level_sign_add(&s->signs, SIGN_X, SIGN_Y, SIGN_W, SIGN_H, BMP_CAST_SIGN);
    s->darkness = DEBUG_DARKNESS;
    // A coin and a flapper at the start show the sheets' animations turning.
    ambient_sprite_spawn(s, frame_coin, COIN_X, FIGURE_Y);
    ambient_sprite_spawn(s, frame_flapper_flap, FLAPPER_X, FIGURE_Y);
    place_kinds(s);
    liquid_spawn(s, LIQUID_LOW, LIQUID_HIGH, LIQUID_SPEED, render);
    place_set_pieces(s);
    debug_bosses_setup(s); // the leaping giant rides the liquid
}

// While the bird guide talks the level stands still. The debug stage has no
// pause menu for the talk to shut.
void debug_stage_tick(game_state *s) {
    if (actor_bird_guide_is_talking()) {
        actor_bird_guide_update_dialogue(s);
    } else {
        level_update(s);
        liquid_update(s);
        trick_pipe_update_boss_gate(s);
        stage_actors_update(s);
        debug_stage_set_pieces_update(s);
        debug_bosses_tick(s);
    }
    actor_bird_guide_check_touch(s);
}

void debug_stage_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(92, 148, 252));
    debug_bosses_draw_back(s, render);
    debug_stage_set_pieces_draw_back(s, render);
    level_draw(s, render);
    liquid_draw(s, LIQUID_COLOUR);
    bubble_pool &b = s->bubbles;
    bubbles_draw(b.box, b.radius, s->camera.offset_x[0], s->camera.offset_y[0], b.count);
    stage_actors_draw(s, render);
    debug_bosses_draw_front(s, render);
    debug_stage_set_pieces_draw_front(s, render);
    if (actor_bird_guide_is_talking()) actor_bird_guide_draw_dialogue(render);
}
} // namespace

void debug_stage_set_pieces_update(game_state *s) {
    actor_cloud_bomber_update(s);
    actor_cloud_rider_update(s);
    actor_storm_clouds_update(s);
    actor_giant_squid_update(s);
    actor_cloud_stalker_update(s);
    actor_rope_striker_update(s);
    actor_star_update(s);
}

void debug_stage_set_pieces_draw_back(game_state *s, render_context *render) {
    actor_giant_squid_draw(render);
    actor_tentacle_draw(s, render);
}

void debug_stage_set_pieces_draw_front(game_state *s, render_context *render) {
    actor_cloud_bomber_draw(s, render);
    actor_cloud_rider_draw(s, render);
    actor_storm_clouds_draw(s, render);
    actor_rope_striker_draw(s);
    actor_star_draw(render, s->camera.offset_x[0], s->camera.offset_y[0]);
    actor_bird_guide_draw(s, render);
    // The stalker's clouds cover everything of the level.
    actor_cloud_stalker_draw(s, render);
}

game_state *debug_stage_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    s->setup = debug_stage_setup;
    s->input[PHASE_MAIN] = level_input;
    s->tick[PHASE_MAIN] = debug_stage_tick;
    s->draw[PHASE_MAIN] = debug_stage_draw;
    s->draw[PHASE_FADE_IN] = state_draw_fade_in;
    s->lights = level_draw_lights;
    return s;
}
