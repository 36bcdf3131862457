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

namespace {
int boss_thrower_defeated = 0;
} // namespace

void standin_log_reset() {
    standin_recorded = {};
    tongue_counters_clear();
    boss_thrower_defeated = 0;
}

void shooters_reset_clock() {
    note("shooters_reset_clock");
}

void shell_walker_queue_spawn(game_state *, float, float) {
    note("shell_walker_queue_spawn");
}
void flapper_spawn(game_state *, float, float) {
    note("flapper_spawn");
}
void launcher_spawn(game_state *, float, float) {
    note("launcher_spawn");
}
void walking_bomb_spawn(game_state *, float, float) {
    note("walking_bomb_spawn");
}
void flame_jumper_spawn(game_state *, float, float) {
    note("flame_jumper_spawn");
}
void winged_patroller_spawn_hover(game_state *, float, float) {
    note("winged_patroller_spawn_hover");
}
int bulb_hopper_spawn(game_state *, float, float) {
    note("bulb_hopper_spawn");
    return -1;
}
void dasher_spawn(game_state *, float, float) {
    note("dasher_spawn");
}
void faller_queue_spawn_at_player(game_state *, float, float, float) {
    note("faller_queue_spawn_at_player");
}

int boss_thrower_is_defeated() {
    return boss_thrower_defeated;
}
void standin_boss_thrower_defeated_set(int defeated) {
    boss_thrower_defeated = defeated;
}

namespace {
int32_t swallow_frames = 0;
} // namespace

void tongue_step(player *) {}
void tongue_counters_clear() {
    swallow_frames = 0;
}
int32_t tongue_swallow_frames_get() {
    return swallow_frames;
}
void tongue_swallow_frames_set(int32_t frames) {
    swallow_frames = frames;
}

void shell_bump(game_state *, int) {}
void dasher_remove(game_state *state, int index) {
    pool_swap_remove(state->dashers, index);
}
void shell_remove(game_state *state, int index) {
    pool_swap_remove(state->shells, index);
}
void flapper_remove(game_state *state, int index) {
    pool_swap_remove(state->flappers, index);
}
void shell_walker_remove(game_state *state, int index) {
    pool_swap_remove(state->shell_walkers, index);
}
void walking_bomb_remove(game_state *state, int index) {
    pool_swap_remove(state->walking_bombs, index);
}
void lit_bomb_remove(game_state *state, int index) {
    pool_swap_remove(state->lit_bombs, index);
}
void shooter_remove(game_state *state, int index) {
    pool_swap_remove(state->shooters, index);
}
void bullet_remove(game_state *state, int index) {
    pool_swap_remove(state->bullets, index);
}
void lit_bomb_timer_explode(game_state *, int) {}
void blast_break_brick(game_state *state, int index) {
    brick_break(state, index);
}
void shells_hit_kind(game_state *, void (*)(game_state *, int), box *, sprite *, int32_t *count) {
    if (standin_recorded.shell_hits++ == 0) standin_recorded.shell_hit_count = *count;
}
void shells_hit_blocks(game_state *, void (*)(game_state *, int), box *, int32_t *) {}
void eraser_button_update(game_state *) {}
void tightropes_update(game_state *) {}
void swing_platforms_update(game_state *) {}
void shooters_update_fire(game_state *) {}
void lit_bombs_update(game_state *) {}
void leapers_update(game_state *) {}
void embers_update(game_state *) {}
void foam_dots_shrink(game_state *) {}
void flame_particles_update(game_state *) {}
void waypoint_flyers_update(game_state *) {}
void lifts_follow_level(game_state *) {}
void lifts_carry_player(game_state *) {}
