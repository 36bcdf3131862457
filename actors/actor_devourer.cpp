/*
 * Runs one creature that sleeps until the player's x passes 144 and then acts every frame. It
 * steers its vertical acceleration toward the player's centre and is kept ahead of view 0's left
 * edge. It moves, then pulls in and eats elements of three pools: bricks, trigger platforms and
 * winged patrollers. Each pool passes its own removal function to the shared pull loop as the eat
 * callback. Touching the creature is a normal death.
 */
#include "actors/actor_devourer.h"

#include "actors/bricks.h"
#include "actors/shell_walkers.h"
#include "actors/trigger_platforms.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/body.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float HIDDEN_XY = -32.0f;
constexpr float DEVOURER_W = 12.0f, DEVOURER_H = 32.0f;
constexpr float CREEP_SPEED = 1.0f, SPEED_LIMIT = 1.0f; // px a frame
constexpr uint8_t DEVOURER_PERIOD = 6;
constexpr float WAKE_X = 144.0f;       // the player's x that wakes it
constexpr float DRIFT_ACCEL = 0.0875f; // toward the player's height
constexpr float VIEW_LEAD = 8.0f;      // px right of the view's left edge it keeps
constexpr float REACH = 24.0f;         // px right of its x that it sucks in
constexpr float PULL_SPIN = 0.1f;      // radians a frame
constexpr float PULL_SPEED = 6.0f;     // px a frame
constexpr float PULLED_LIMIT = 100.0f; // speed limit of what it pulls

actor_devourer_statics devourer = {};
[[maybe_unused]] const bool devourer_kept =
    statics_register("devourer", &devourer, sizeof devourer);
} // namespace

void actor_devourer_spawn() {
    devourer = {};
    // Its derived fields stay zero until its first update refreshes them.
    devourer.box = {HIDDEN_XY, HIDDEN_XY, DEVOURER_W, DEVOURER_H, 0, 0, 0, 0};
    // It creeps right at a steady 1 px a frame; vertical motion starts at rest and comes only from
    // the drift acceleration.
    motion_set(&devourer.mx, CREEP_SPEED, 0.0f, SPEED_LIMIT, 0.0f);
    motion_set(&devourer.my, 0.0f, 0.0f, SPEED_LIMIT, 0.0f);
    sprite_init_anim(&devourer.sprite, ANCHOR_CENTRE, BMP_BOSSES, DEVOURER_PERIOD, frame_devourer,
                     false);
}

void actor_devourer_update(game_state *s) {
    player &pl = s->player;
    if (!devourer.active) {
        // While asleep it returns before any motion, pull or hazard check, and the draw skips it
        // too.
        if (pl.box.x <= WAKE_X) return;
        devourer.active = 1;
    }
    box &b = devourer.box;
    // The acceleration is never zero. When its centre is lower than the player's (greater y) it is
    // -0.0875, otherwise +0.0875.
    devourer.my.accel = b.cy > pl.box.cy ? -DRIFT_ACCEL : DRIFT_ACCEL;
    const box &view = s->camera.view[0];
    // Applies only once the view has scrolled past 0. For example, with view x 200 and b.x 150, it
    // jumps to 208.
    if (view.x > 0.0f && view.x + VIEW_LEAD > b.x) b.x = view.x + VIEW_LEAD;
    motion_apply(&b, &devourer.mx, &devourer.my, s->fps);
    // Refreshed before the pulls, so they aim at this frame's centre.
    box_refresh(&b);
    brick_pool &bricks = s->bricks;
    actor_devourer_pull(s, bricks.box, bricks.sprite, bricks.mx, bricks.my, brick_break,
                        bricks.count);
    trigger_platform_pool &platforms = s->trigger_platforms;
    actor_devourer_pull(s, platforms.box, platforms.sprite, platforms.mx, platforms.my,
                        trigger_platform_remove, platforms.count);
    winged_patroller_pool &flyers = s->winged_patrollers;
    actor_devourer_pull(s, flyers.box, flyers.sprite, flyers.mx, flyers.my, winged_patroller_remove,
                        flyers.count);
    player_touch_hazards(&pl, DEATH_NORMAL, &b, 1);
}

void actor_devourer_draw(game_state *s, render_context *render) {
    if (!devourer.active) return;
    sprites_draw(&devourer.sprite, &devourer.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

void actor_devourer_pull(game_state *s, const ::box *boxes, ::sprite *sprites, motion *x_motions,
                         motion *y_motions, devourer_eat_fn eat, int count) {
    const box &d = devourer.box;
    // Walks from the last index down, so if eat fills slot i from the end, the element moved there
    // has already been visited.
    for (int i = count - 1; i >= 0; i--) {
        // Only x is tested: every element whose left edge is left of x + 24, at any height, is
        // pulled.
        if (d.x + REACH > boxes[i].x) {
            sprites[i].angle -= PULL_SPIN;
            velocity_toward_until_reached(d.cx, d.cy, boxes[i].x, boxes[i].y, &x_motions[i].speed,
                                          &y_motions[i].speed, PULL_SPEED);
            // Raises the element's limits to 100, so an element's own lower limit cannot cut the 6
            // px pull.
            x_motions[i].max = PULLED_LIMIT;
            y_motions[i].max = PULLED_LIMIT;
        }
        // Eating is tested separately from reach, so an element that overlaps the devourer is
        // eaten even on the frame it is first pulled.
        if (box_overlaps(&boxes[i], &d)) eat(s, i);
    }
}

const actor_devourer_statics &actor_devourer_peek() {
    return devourer;
}
