#include "level/standins.h"

#include <initializer_list>

#include "actors/pool.h"
#include "core/state.h"

standin_log standin_recorded = {};

namespace {
void note(const char *name, std::initializer_list<float> args = {}) {
    const int n = standin_recorded.count++;
    if (n >= STANDIN_LOG_MAX) return;
    standin_recorded.calls[n] = name;
    int k = 0;
    for (float a : args)
        if (k < 6) standin_recorded.args[n][k++] = a;
}
} // namespace

void standin_log_reset() {
    standin_recorded = {};
}

int pipe_plant_spawn(game_state *, float x, float y, int32_t spare, int32_t shooter,
                     int32_t direction) {
    note("pipe_plant_spawn", {x, y, static_cast<float>(spare), static_cast<float>(shooter),
                              static_cast<float>(direction)});
    return -1;
}
void climb_cell_add(game_state *, float, float) {
    note("climb_cell_add");
}
void volley_thrower_queue_spawn(game_state *, float, float) {
    note("volley_thrower_queue_spawn");
}
int springboard_spawn(game_state *, float, float) {
    note("springboard_spawn");
    return -1;
}
void flame_jumper_spawn(game_state *, float, float) {
    note("flame_jumper_spawn");
}
int bulb_hopper_spawn(game_state *, float, float) {
    note("bulb_hopper_spawn");
    return -1;
}
void fast_runner_queue_spawn(game_state *, float, float) {
    note("fast_runner_queue_spawn");
}
void lurker_queue_spawn(game_state *, float, float) {
    note("lurker_queue_spawn");
}

int popup_item_spawn_seeker(game_state *, float x, float y) {
    note("popup_item_spawn_seeker", {x, y});
    return -1;
}
int popup_item_spawn_fleer(game_state *, float x, float y) {
    note("popup_item_spawn_fleer", {x, y});
    return -1;
}
void smasher_queue_spawn_at_player_down(game_state *, float x, float y, float trigger_x) {
    note("smasher_queue_spawn_at_player_down", {x, y, trigger_x});
}
void trap_blade_queue_spawn_at_player(game_state *, float x, float y, float trigger_x) {
    note("trap_blade_queue_spawn_at_player", {x, y, trigger_x});
}

void smasher_queue_spawn_at_player_left(game_state *, float x, float y, float trigger_x) {
    note("smasher_queue_spawn_at_player_left", {x, y, trigger_x});
}
void smasher_queue_spawn_at_player_up(game_state *, float x, float y, float trigger_x) {
    note("smasher_queue_spawn_at_player_up", {x, y, trigger_x});
}
void smasher_queue_spawn_at_player_right(game_state *, float x, float y, float trigger_x) {
    note("smasher_queue_spawn_at_player_right", {x, y, trigger_x});
}
int trigger_platform_spawn(game_state *, float x, float y, float trigger_x, int32_t direction,
                           float speed, frame_fn frame) {
    note("trigger_platform_spawn",
         {x, y, trigger_x, static_cast<float>(direction), speed, frame ? 1.0f : 0.0f});
    return -1;
}
int unlock_pickup_spawn_world1(game_state *, float x, float y) {
    note("unlock_pickup_spawn_world1", {x, y});
    return -1;
}
void actor_cloud_bomber_spawn(game_state *, float respawn_x, int32_t fast) {
    note("actor_cloud_bomber_spawn", {respawn_x, static_cast<float>(fast)});
}
void actor_cloud_bomber_update(game_state *) {}
void actor_cloud_bomber_draw(game_state *, render_context *) {}
void actor_storm_clouds_clear() {
    note("actor_storm_clouds_clear");
}
void actor_storm_cloud_add(float x, float y) {
    note("actor_storm_cloud_add", {x, y});
}
void actor_storm_cloud_add_leader(float x, float y) {
    note("actor_storm_cloud_add_leader", {x, y});
}
void actor_storm_clouds_update(game_state *) {}
void actor_storm_clouds_draw(game_state *, render_context *) {}

void smasher_stomp(game_state *, int) {
    standin_recorded.krobb_stomps[0]++;
}
void thrown_object_stomp(game_state *, int) {
    standin_recorded.krobb_stomps[1]++;
}

void smasher_bump(game_state *, int) {}
void pipe_plant_remove(game_state *state, int index) {
    pool_swap_remove(state->pipe_plants, index);
}
void sway_columns_damp(game_state *) {}
void sway_columns_push_player(game_state *) {}
void eraser_button_update(game_state *) {}
void poppers_update(game_state *) {}
void tightropes_update(game_state *) {}
void swing_platforms_update(game_state *) {}
void sway_columns_slice(game_state *, const box *, int) {}
void climb_cells_test_player(game_state *) {}
void pipe_plants_update(game_state *) {}
void small_hoppers_update(game_state *) {}
void embers_update(game_state *) {}
void flame_particles_update(game_state *) {}
void waypoint_flyers_update(game_state *) {}
void trigger_platforms_carry(game_state *) {}
void lifts_follow_level(game_state *) {}
void lifts_carry_player(game_state *) {}
void bridge_switches_update(game_state *) {}
void balloons_update(game_state *) {}
