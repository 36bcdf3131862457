#include "level/standins.h"

#include <cmath>
#include <initializer_list>

#include "core/state.h"
#include "level/signs.h"
#include "level/zones.h"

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

void shooters_reset_clock() {
    note("shooters_reset_clock");
}

void shell_walker_queue_spawn(game_state *, float, float) {
    note("shell_walker_queue_spawn");
}
int pipe_plant_spawn(game_state *, float x, float y, int32_t spare, int32_t shooter,
                     int32_t direction) {
    note("pipe_plant_spawn", {x, y, static_cast<float>(spare), static_cast<float>(shooter),
                              static_cast<float>(direction)});
    return -1;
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
void winged_patroller_spawn_hover(game_state *, float, float) {
    note("winged_patroller_spawn_hover");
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
void dasher_spawn(game_state *, float, float) {
    note("dasher_spawn");
}
void faller_queue_spawn_at_player(game_state *, float, float, float) {
    note("faller_queue_spawn_at_player");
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

void level_stomp_check(game_state *, const box *, box *, void (*)(game_state *),
                       void (*)(game_state *, int), int32_t *) {}

void level_check_goal(game_state *) {
    standin_recorded.goal_checks++;
}

void level_clock_advance() {
    standin_recorded.clock_advances++;
}

void level_common_update(game_state *state) {
    player *p = &state->player;
    p->contact.ground = 0;
    contact_flags_tick(state, &p->contact, nullptr, nullptr);
    level_sign_update(&p->box, &state->signs);
}
