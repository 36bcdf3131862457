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

int boss_thrower_defeated = 0;
} // namespace

void standin_log_reset() {
    standin_recorded = {};
    boss_thrower_defeated = 0;
}

void flame_jumper_spawn(game_state *, float, float) {
    note("flame_jumper_spawn");
}
int bulb_hopper_spawn(game_state *, float, float) {
    note("bulb_hopper_spawn");
    return -1;
}

int boss_thrower_is_defeated() {
    return boss_thrower_defeated;
}
void standin_boss_thrower_defeated_set(int defeated) {
    boss_thrower_defeated = defeated;
}

void eraser_button_update(game_state *) {}
void tightropes_update(game_state *) {}
void swing_platforms_update(game_state *) {}
void embers_update(game_state *) {}
void flame_particles_update(game_state *) {}
void waypoint_flyers_update(game_state *) {}
void lifts_follow_level(game_state *) {}
void lifts_carry_player(game_state *) {}
