#include "level/standins.h"

#include "core/state.h"

standin_log standin_recorded = {};

void standin_log_reset() {
    standin_recorded = {};
}

void eraser_button_update(game_state *) {}
