/*
 * Runs one sleeping giant from a single registered static record. Spawn resets the record. Update
 * waits for the player, then counts the wake timer, moves the giant and wraps it back above the
 * player once it drops past the screen bottom, and then kills or breaks what it touches. The
 * timer's step gives it its hop and gravity, and draw shows it at view 0.
 */
#include "actors/boss_sky_dropper.h"

#include "actors/bricks.h"
#include "actors/pool.h"
#include "actors/timer_thunk.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float DROPPER_SIZE = 40.0f;
constexpr float FALL_LIMIT = 4.0f, SIDE_LIMIT = 1.0f; // px a frame
constexpr uint8_t ASLEEP_PERIOD = 3, JUMP_PERIOD = 5;
constexpr float WAKE_REACH = 128.0f; // px left of it the player's right edge wakes it
constexpr float WAKE_SECONDS = 1.0f;
constexpr float JUMP_SPEED = -4.0f, GRAVITY = 0.3f;
constexpr float SCREEN_BOTTOM = 270.0f;
constexpr float REAPPEAR_LEFT = 6.0f, REAPPEAR_Y = -32.0f; // px left of the player, px

boss_sky_dropper_statics dropper = {};
[[maybe_unused]] const bool dropper_kept =
    statics_register("sky dropper", &dropper, sizeof dropper);
} // namespace

void boss_sky_dropper_spawn(float x, float y) {
    dropper = {};
    box_make(&dropper.box, x, y, DROPPER_SIZE, DROPPER_SIZE);
    motion_set(&dropper.my, 0.0f, 0.0f, FALL_LIMIT, 0.0f);
    motion_set(&dropper.mx, 0.0f, 0.0f, SIDE_LIMIT, 0.0f);
    sprite_init_anim(&dropper.sprite, ANCHOR_BOTTOM, BMP_BOSSES, ASLEEP_PERIOD,
                     frame_boss_sky_dropper_asleep, true);
    timer_set(&dropper.wake_timer, WAKE_SECONDS, state_timer_thunk<boss_sky_dropper_timer_jump>);
}

void boss_sky_dropper_update(game_state *s) {
    player &pl = s->player;
    box &b = dropper.box;
    if (!dropper.awake) {
        // Example: spawned at x 1000, it wakes once the player's right edge passes 872. Returning
        // here means its timer first counts on the next frame.
        if (pl.box.x2 > b.x - WAKE_REACH) dropper.awake = 1;
        return;
    }
    timers_tick(s, &dropper.wake_timer, 1);
    motion_apply(&b, &dropper.mx, &dropper.my, s->fps);
    // It is placed 6 px left of the player's left edge and 32 px above the top, so it falls onto
    // the player again.
    if (b.y > SCREEN_BOTTOM) {
        b.x = pl.box.x - REAPPEAR_LEFT;
        b.y = REAPPEAR_Y;
    }
    box_refresh(&b);
    player_touch_hazards(&pl, DEATH_NORMAL, &b, 1);
    // This happens only while falling, so the rising hop leaves bricks whole.
    if (dropper.my.speed > 0.0f) bricks_break_touching(s, &b, 1);
}

void boss_sky_dropper_draw(game_state *s, render_context *render) {
    sprites_draw(&dropper.sprite, &dropper.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

void boss_sky_dropper_timer_jump(game_state *) {
    dropper.sprite.anim.period = JUMP_PERIOD;
    dropper.my.speed = JUMP_SPEED;
    dropper.my.accel = GRAVITY;
    anim_set(&dropper.sprite.anim, frame_boss_sky_dropper_jump, false);
}

const boss_sky_dropper_statics &boss_sky_dropper_peek() {
    return dropper;
}
