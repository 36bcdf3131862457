#include "level/standins.h"

#include "core/state.h"

standin_log standin_recorded = {};

namespace {
int boss_thrower_defeated = 0;
} // namespace

void standin_log_reset() {
    standin_recorded = {};
    boss_thrower_defeated = 0;
}

int boss_thrower_is_defeated() {
    return boss_thrower_defeated;
}
void standin_boss_thrower_defeated_set(int defeated) {
    boss_thrower_defeated = defeated;
}

void eraser_button_update(game_state *) {}
