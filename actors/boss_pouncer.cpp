/*
 * Runs the pouncer as three phases in one file-scope record: rising from its spawn, dropping in
 * from above, then settled. It stays inactive until the player's right edge passes 2384. From then
 * on each frame moves it, kills the player inside its square, and checks the phase changes: the
 * drop when the player's right edge passes 2560, and the settle when view 0's right edge passes
 * 3024.
 */
#include "actors/boss_pouncer.h"

#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float POUNCER_SIZE = 85.0f;
constexpr float START_X = 2400.0f, START_Y = 320.0f;
constexpr float RISE_VX = -1.0f, RISE_VY = -6.0f; // px a frame
constexpr float LIMIT_X = 6.0f, LIMIT_Y = 100.0f; // px a frame
constexpr uint8_t POUNCER_PERIOD = 6;
constexpr float WAKE_X = 2384.0f; // the player's right edge past these
constexpr float DROP_X = 2560.0f;
constexpr float DROP_FROM_X = 2592.0f, DROP_FROM_Y = -160.0f;
constexpr float DROP_VX = 1.0f, DROP_VY = 12.0f;
constexpr float SETTLE_VIEW_X = 3024.0f; // view 0's right edge past this
constexpr float SETTLE_X = 3136.0f, SETTLE_Y = 192.0f;
constexpr float TOUCH_HALF = 45.0f; // half-size of its deadly square

boss_pouncer_statics pouncer = {};
[[maybe_unused]] const bool pouncer_kept = statics_register("pouncer", &pouncer, sizeof pouncer);
} // namespace

void boss_pouncer_spawn() {
    pouncer = {};
    box_make(&pouncer.box, START_X, START_Y, POUNCER_SIZE, POUNCER_SIZE);
    // It rises at 6 a frame and drifts left at 1 with no gravity or friction, so it keeps going
    // until the drop moves it.
    motion_set(&pouncer.mx, RISE_VX, 0.0f, LIMIT_X, 0.0f);
    motion_set(&pouncer.my, RISE_VY, 0.0f, LIMIT_Y, 0.0f);
    sprite_init_anim(&pouncer.sprite, ANCHOR_CENTRE, BMP_BOSSES, POUNCER_PERIOD, frame_boss_pouncer,
                     false);
    pouncer.phase = POUNCER_RISING;
}

void boss_pouncer_update(game_state *s) {
    player &pl = s->player;
    box &b = pouncer.box;
    if (!pouncer.active) {
        if (pl.box.x2 > WAKE_X) pouncer.active = 1;
        return;
    }
    motion_apply(&b, &pouncer.mx, &pouncer.my, s->fps);
    box_refresh(&b);
    // The 45 half-size square reaches past the 85 box's 42.5 half. It is tested after moving but
    // before any phase jump, so a new place is first tested on the next frame.
    if (box_touches_square(b.cx, b.cy, TOUCH_HALF, &pl.box)) player_die(&pl, DEATH_NORMAL);
    if (pouncer.phase == POUNCER_RISING && pl.box.x2 > DROP_X) {
        pouncer.phase = POUNCER_DROPPING;
        // The drop restarts it from (2592, -160) at 1 right and 12 down.
        box_make(&b, DROP_FROM_X, DROP_FROM_Y, POUNCER_SIZE, POUNCER_SIZE);
        pouncer.mx.speed = DROP_VX;
        pouncer.my.speed = DROP_VY;
    }
    // A drop and a settle can both happen in one frame when view 0 is already past 3024.
    if (pouncer.phase == POUNCER_DROPPING && s->camera.view[0].x2 > SETTLE_VIEW_X) {
        pouncer.phase = POUNCER_SETTLED;
        // Zero limits hold it still at (3136, 192), where it stays deadly.
        pouncer.mx.max = 0.0f;
        pouncer.my.max = 0.0f;
        box_make(&b, SETTLE_X, SETTLE_Y, POUNCER_SIZE, POUNCER_SIZE);
    }
}

void boss_pouncer_draw(game_state *s, render_context *render) {
    if (!pouncer.active) return;
    sprites_draw(&pouncer.sprite, &pouncer.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

const boss_pouncer_statics &boss_pouncer_peek() {
    return pouncer;
}
