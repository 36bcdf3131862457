/*
 * Runs the one bouncing figure kept in bounce_sprite, which is registered with statics_register
 * under a name and its size. bounce_sprite_start sets the box, both motions, the animated sprite
 * and a delay in ticks. Each tick first spends that delay, then turns any axis whose box has
 * passed the frame while still moving outward, then moves the box. Draw renders the sprite at the
 * box.
 */
#include "screens/bounce_sprite.h"

#include "core/assets.h"
#include "core/statics.h"
#include "frames/frames.h"

namespace {
constexpr float START_X = 400.0f, START_Y = 280.0f; // pixels, below the screen
constexpr float WIDTH = 50.0f, HEIGHT = 70.0f;      // pixels at scale 1
// The turning frame, the same for every scale: 128 px beyond the screen.
constexpr float FRAME_LEFT = -128.0f, FRAME_TOP = -128.0f;
// 608 and 398 are 128 beyond the right and bottom edges of a 480 by 270 screen.
constexpr float FRAME_RIGHT = 608.0f, FRAME_BOTTOM = 398.0f;
} // namespace

bounce_sprite_statics bounce_sprite;
namespace {
// The call runs during static initialization because its result initializes this constant, which
// nothing reads.
[[maybe_unused]] const bool bounce_sprite_kept =
    statics_register("bounce sprite", &bounce_sprite, sizeof bounce_sprite);
} // namespace

void bounce_sprite_start(float s, float delay_s) {
    bounce_sprite_statics &b = bounce_sprite;
    box_make(&b.box, START_X, START_Y, WIDTH * s, HEIGHT * s);
    // Both axes get the same arguments, so the figure drifts on a 45-degree diagonal.
    motion_set(&b.motion_x, -s, 0, s, 0);
    motion_set(&b.motion_y, -s, 0, s, 0);
    sprite_init(&b.sprite, ANCHOR_BOTTOM, BMP_BOSSES);
    b.sprite.anim.period = 1;
    b.sprite.scale_x = s;
    b.sprite.scale_y = s;
    anim_set(&b.sprite.anim, frame_bounce_sprite, true);
    // The delay assumes 60 ticks a second and truncates: for example, 0.5 s gives 30 ticks.
    b.start_delay = static_cast<int32_t>(delay_s * 60.0f);
}

void bounce_sprite_tick(float dt) {
    bounce_sprite_statics &b = bounce_sprite;
    if (b.start_delay != 0) {
        b.start_delay--;
        return;
    }
    // Each turn also needs the speed to point outward, so a box that is still past the edge after
    // turning is not flipped back on the next tick.
    if (b.box.x < FRAME_LEFT && b.motion_x.speed < 0) b.motion_x.speed = b.motion_x.max;
    if (b.box.x2 > FRAME_RIGHT && b.motion_x.speed > 0) b.motion_x.speed = -b.motion_x.max;
    if (b.box.y < FRAME_TOP && b.motion_y.speed < 0) b.motion_y.speed = b.motion_y.max;
    if (b.box.y2 > FRAME_BOTTOM && b.motion_y.speed > 0) b.motion_y.speed = -b.motion_y.max;
    motion_apply(&b.box, &b.motion_x, &b.motion_y, dt);
    box_refresh(&b.box);
}

void bounce_sprite_draw(render_context *render) {
    sprites_draw(&bounce_sprite.sprite, &bounce_sprite.box, 1, 0, 0, render);
}
