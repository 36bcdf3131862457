/*
 * Manages a pool of shots kept in screen-like coordinates. Spawn starts each shot rising at 1 px a
 * frame at a random angle. Update moves all shots, refreshes them, then drops each one whose
 * bottom has gone above y 0. A drop becomes a large thrown object falling into the stage from
 * above the screen. Draw advances the spin and draws with 1 % of the camera's x scroll.
 */
#include "actors/actor_far_shot.h"

#include "actors/smashers.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/body.h"

namespace {
constexpr float SHOT_SIZE = 14.0f;
constexpr float RISE_SPEED = -1.0f, RISE_LIMIT = 4.0f; // px a frame
constexpr uint8_t SHOT_PERIOD = 2;
constexpr float ANGLE_STEP = 0.1f;  // radians a frame
constexpr float PARALLAX_X = 0.01f; // share of the camera's x offset
constexpr float DROP_Y = -48.0f;    // the dropped object starts above the screen
constexpr float DROP_SIZE = 48.0f;
constexpr float DROP_SPEED = 1.0f; // px a frame, straight down

actor_far_shot_statics shots = {};
[[maybe_unused]] const bool shots_kept = statics_register("far shots", &shots, sizeof shots);
} // namespace

void actor_far_shot_reset() {
    shots.count = 0;
}

void actor_far_shot_spawn(game_state *, float x, float y) {
    const int i = pool_append(shots);
    if (i < 0) return;
    box_make(&shots.box[i], x, y, SHOT_SIZE, SHOT_SIZE);
    shots.mx[i] = {};
    motion_set(&shots.my[i], RISE_SPEED, 0.0f, RISE_LIMIT, 0.0f);
    sprite_init_anim(&shots.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, SHOT_PERIOD, frame_far_shot,
                     false);
    // A random start angle between 0 and 3 radians keeps the shots from turning in step.
    shots.sprite[i].angle = rand_float(0.0f, 3.0f);
    shots.angle_step[i] = ANGLE_STEP;
}

void actor_far_shot_update(game_state *s) {
    motion_apply_all(shots.box, shots.mx, shots.my, shots.count, s->fps);
    boxes_refresh(shots.box, shots.count);
    // Walks from the last index down because a drop swap-removes shot i.
    for (int i = shots.count - 1; i >= 0; i--)
        if (shots.box[i].y2 < 0.0f) actor_far_shot_drop(s, i);
}

void actor_far_shot_draw(game_state *s, render_context *render) {
    // The angle advances in the draw, so the spin follows draw calls rather than updates.
    sprites_spin(shots.sprite, shots.angle_step, shots.count);
    sprites_draw(shots.sprite, shots.box, shots.count, s->camera.offset_x[0] * PARALLAX_X,
                 s->camera.offset_y[0], render);
}

void actor_far_shot_drop(game_state *s, int i) {
    // Adds view 0's left edge to the shot's screen x to get a stage x: with view x 500 and shot x
    // 120, the object falls at 620.
    const float x = s->camera.view[0].x + shots.box[i].x;
    const int k = thrown_object_spawn(s, x, DROP_Y, 0.0f, DROP_SPEED, DROP_SIZE, 0.0f,
                                      frame_far_shot_drop, -1);
    // A negative index means no object was made; the bitmap and anchor are overridden only on a
    // real spawn.
    if (k >= 0) {
        s->thrown_objects.sprite[k].bitmap = BMP_BOSSES;
        s->thrown_objects.sprite[k].anchor = ANCHOR_LEFT;
    }
    // The shot is removed whether or not the drop spawned.
    pool_swap_remove(shots, i);
}

const actor_far_shot_statics &actor_far_shot_peek() {
    return shots;
}
