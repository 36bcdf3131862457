/*
 * Stage 8-3's coin gate on the state's trick pipe record. The spawn keeps the home x in a
 * registered static. While any of coins 0 to 9 is missing, each update holds the pipe 32 px past
 * the player's right edge. Once all are in, it snaps the pipe home, opens it and places the goal
 * once.
 */
#include "actors/coin_gate.h"

#include "actors/coins.h"
#include "actors/trick_pipe.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/level.h"

namespace {
constexpr float GATE_W = 80.0f, GATE_H = 32.0f;
constexpr float LEAD = 32.0f;                         // px ahead of the player's right edge
constexpr float GOAL_LEFT = 48.0f, GOAL_DOWN = 16.0f; // the goal from the gate's corner

float home_x = 0.0f;
[[maybe_unused]] const bool home_x_kept = statics_register("coin gate", &home_x, sizeof home_x);

bool all_coins_in(const game_state *s) {
    for (int n = 0; n < COIN_GATE_COINS; n++)
        if (!coin_collected(s, n)) return false;
    return true;
}
} // namespace

void trick_pipe_spawn_coin_gate(game_state *s, float x, float y) {
    trick_pipe_spawn(s, x, y);
    home_x = x;
}

void trick_pipe_update_coin_gate(game_state *s) {
    trick_pipe &g = s->trick_pipe;
    if (!g.active) return;
    if (!all_coins_in(s)) {
        g.open = 0;
        const float reach = s->player.box.x2;
        // Home 1000: a right edge of 980 passes 968 and puts the box at 1012; short of 968 the box
        // stays where it is.
        if (reach > home_x - LEAD) box_make(&g.box, reach + LEAD, g.box.y, GATE_W, GATE_H);
        return;
    }
    g.open = 1;
    if (g.box.x != home_x) box_make(&g.box, home_x, g.box.y, GATE_W, GATE_H);
    if (!g.goal_placed) {
        g.goal_placed = 1;
        level_set_goal(s, g.box.x - GOAL_LEFT, g.box.y + GOAL_DOWN);
    }
}
