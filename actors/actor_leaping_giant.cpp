/*
 * Drives the one giant kept in a file-level record. Spawn rebuilds it just past view 0's right
 * edge, swimming left. Update does nothing until the player's centre passes activation_x. After
 * that the giant bounces between the view's edges and rides the liquid's level. Once the player's
 * right edge has passed x 2752, it leaps the first time the player's right edge reaches past its
 * left edge while it is still right of 2752. From then on, touching it kills.
 */
#include "actors/actor_leaping_giant.h"

#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/body.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float GIANT_SIZE = 100.0f;
constexpr float START_PAST_VIEW = 8.0f, START_ABOVE_LIQUID = 8.0f; // px
constexpr float SWIM_SPEED = -3.0f, SPEED_LIMIT = 3.0f;            // px a frame
constexpr uint8_t GIANT_PERIOD = 3;
// It rides the liquid this far above its level, bobbing with the second
// surface point: 4 px of height for every px a frame that point moves.
constexpr float RIDE_ABOVE = 12.0f, RIDE_BOB = 4.0f;
constexpr float LEAP_LINE = 2752.0f; // level x beyond which the leap comes
constexpr float LEAP_GRAVITY = 0.05f;
constexpr float LEAP_SPEED = -3.0f; // px a frame, up and to the left

actor_leaping_giant_statics giant = {};
[[maybe_unused]] const bool giant_kept = statics_register("leaping giant", &giant, sizeof giant);

void leap() {
    giant.leaping = 1;
    anim_set(&giant.sprite.anim, frame_leaping_giant_leap, true);
    giant.my.accel = LEAP_GRAVITY;
    giant.box.x = LEAP_LINE;
    giant.my.speed = LEAP_SPEED;
    giant.mx.speed = LEAP_SPEED;
}
} // namespace

void actor_leaping_giant_spawn(game_state *s, float activation_x) {
    giant = {};
    box_make(&giant.box, s->camera.view[0].x2 + START_PAST_VIEW,
             s->liquid_surface.level_y - START_ABOVE_LIQUID, GIANT_SIZE, GIANT_SIZE);
    motion_set(&giant.mx, SWIM_SPEED, 0.0f, SPEED_LIMIT, 0.0f);
    motion_set(&giant.my, 0.0f, 0.0f, SPEED_LIMIT, 0.0f);
    sprite_init_anim(&giant.sprite, ANCHOR_TOP, BMP_BOSSES, GIANT_PERIOD, frame_leaping_giant,
                     false);
    giant.activation_x = activation_x;
}

void actor_leaping_giant_update(game_state *s) {
    const player &pl = s->player;
    if (!giant.active) {
        if (pl.box.cx > giant.activation_x) giant.active = 1;
        return;
    }
    const box &view = s->camera.view[0];
    // The speed flips only while the giant is moving outward, so a giant still past an edge after
    // turning does not flip back each frame.
    if (giant.box.x < view.x && giant.mx.speed < 0) giant.mx.speed = -giant.mx.speed;
    if (giant.box.x2 > view.x2 && giant.mx.speed > 0) giant.mx.speed = -giant.mx.speed;
    sprites_face_motion(&giant.mx, &giant.sprite, 1);
    motion_apply_all(&giant.box, &giant.mx, &giant.my, 1, s->fps);
    if (giant.leaping) {
        player_touch_hazards(&s->player, DEATH_NORMAL, &giant.box, 1);
    } else {
        const liquid_surface &liquid = s->liquid_surface;
        // Riding overwrites the motion's y. Example: at level_y 300 with the second point moving
        // 0.5 px a frame, y = 300 - 2 - 12 = 286.
        giant.box.y = liquid.level_y - RIDE_BOB * liquid.point_my[1].speed - RIDE_ABOVE;
    }
    if (pl.box.x2 > LEAP_LINE) giant.passed = 1;
    // The !leaping test makes the leap happen once. The leap snaps x to 2752, so this test cannot
    // pass again.
    if (giant.passed && !giant.leaping && pl.box.x2 > giant.box.x && giant.box.x > LEAP_LINE)
        leap();
    box_refresh(&giant.box);
}

void actor_leaping_giant_draw(game_state *s, render_context *render) {
    if (!giant.active) return;
    sprites_draw(&giant.sprite, &giant.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

const actor_leaping_giant_statics &actor_leaping_giant_peek() {
    return giant;
}
