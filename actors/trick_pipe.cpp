/*
 * Runs the state's single trick pipe on the boss gate. Each frame the update opens it while the
 * thrower boss is defeated, slides it left to its resting x, and then places the level goal beside
 * it once.
 */
#include "actors/trick_pipe.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "actors/boss_thrower.h"

namespace {
constexpr float PIPE_W = 80.0f, PIPE_H = 32.0f;
constexpr float GATE_OPEN_X = 448.0f; // where the sliding pipe comes to rest
constexpr float GOAL_LEFT = 48.0f, GOAL_BELOW = 16.0f;
} // namespace

void trick_pipe_spawn(game_state *s, float x, float y) {
    box_make(&s->trick_pipe.box, x, y, PIPE_W, PIPE_H);
    s->trick_pipe.active = 1;
}

void trick_pipe_update_boss_gate(game_state *s) {
    trick_pipe &t = s->trick_pipe;
    if (!t.active) return;
    // open follows the boss's defeat on every call rather than latching.
    t.open = boss_thrower_is_defeated() ? 1 : 0;
    if (!t.open) return;
    // Spawned at x 450, the pipe reaches 449 and then 448; once at 448 it places the goal at x 400
    // and 16 px below its top.
    if (t.box.x > GATE_OPEN_X) box_make(&t.box, t.box.x - 1.0f, t.box.y, PIPE_W, PIPE_H);
    if (t.box.x <= GATE_OPEN_X && !t.goal_placed) {
        // Set before the call so the goal is placed on one frame only.
        t.goal_placed = 1;
        level_set_goal(s, t.box.x - GOAL_LEFT, t.box.y + GOAL_BELOW);
    }
}

void trick_pipe_draw(game_state *s, render_context *render, float ox, float oy) {
    const trick_pipe &t = s->trick_pipe;
    if (!t.active) return;
    ALLEGRO_BITMAP *bmp = render->bitmaps[BMP_TRICK_PIPE];
    if (bmp) al_draw_bitmap(bmp, t.box.x + ox, t.box.y + oy, 0);
}
