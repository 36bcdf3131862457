/*
 * Scripts a large squid as a chain of tweens on three slots, held in file-level statics that are
 * registered with statics_register, along with a list of tentacles. Reset starts a rise on tween_a
 * that ends in begin_sink (phase 1). In phase 1, once view 0 passes x 1760, the update calls
 * rise_again (phase 2). Its done callbacks chain through begin_second_sink and begin_dive (phase
 * 5) to begin_spin (phase 6), whose tweens end the chain with no done callback. A tentacle waits
 * until the player's right edge comes within 32 px of its x, slides to its limit, throws splashes
 * and kills the player on touch.
 */
#include "actors/giant_squid.h"

#include <allegro5/allegro.h>

#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/easing.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player_death.h"

namespace {
constexpr float TRAVEL = 250.0f;         // px a rise or sink covers by the end of its tween
constexpr float SPIN_RATE = 0.005f;      // radians a frame at the spin's full value
constexpr float SECOND_RISE_X = 1760.0f; // view x beyond which the squid reappears
constexpr float TENTACLE_W = 20.0f, TENTACLE_H = 60.0f;
constexpr float TENTACLE_SPEED = 4.0f; // px a frame
constexpr float WAKE_AHEAD = 32.0f;    // px before its x the player wakes a tentacle
constexpr float ABOVE_START = -64.0f, ABOVE_STOP = -24.0f; // from its y, hanging
constexpr float BELOW_START = 48.0f, BELOW_STOP = -32.0f;  // from its y, rising
constexpr uint8_t TENTACLE_PERIOD = 3;
constexpr int TENTACLE_FRAMES = 8;
constexpr int SPLASH_ONE_IN = 25;
constexpr int32_t FLIP_VERTICAL = 2;

actor_giant_squid_statics squid = {};
[[maybe_unused]] const bool squid_kept = statics_register("giant squid", &squid, sizeof squid);
tentacle_list tentacles = {};
[[maybe_unused]] const bool tentacles_kept =
    statics_register("squid tentacles", &tentacles, sizeof tentacles);

// Restarts the tween from 0 at unit speed; other tween fields are left as they are.
void start(tween &t, ease_fn ease, float seconds, tween_fn update, tween_fn done) {
    t.t = 0.0f;
    t.speed = 1.0f;
    t.ease = ease;
    t.duration = seconds;
    t.on_update = update;
    t.on_done = done;
}

// Tween callbacks ignore the pointer and index and write the statics. E.g. in rise_again, base 330
// with v at 1 puts y at 80.
void tween_rise(void *, int, float v) {
    squid.y = squid.base - TRAVEL * v;
}
void tween_sink(void *, int, float v) {
    squid.y = squid.base + TRAVEL * v;
}
void tween_spin(void *, int, float v) {
    // Adds to the angle on each call, so the angle keeps growing for the whole tween.
    squid.angle += SPIN_RATE * v;
}

void begin_spin(void *, int, float) {
    squid.phase = 6;
    squid.x = 190.0f;
    squid.base = -150.0f;
    squid.y = 500.0f;
    squid.angle = 1.5f;
    start(squid.tween_c, ease_expo_in, 5.0f, tween_sink, nullptr);
    start(squid.tween_b, ease_sine_in_out, 11.0f, tween_spin, nullptr);
}

void begin_dive(void *, int, float) {
    squid.phase = 5;
    squid.x = 0.0f;
    squid.y = 0.0f;
    squid.base = -100.0f;
    squid.angle = 1.745329f; // 100 degrees
    start(squid.tween_a, ease_expo_in, 5.0f, tween_sink, begin_spin);
}

void begin_second_sink(void *, int, float) {
    // The base is taken from the current y, so the sink carries on from where the rise stopped.
    squid.base = squid.y;
    start(squid.tween_b, ease_expo_in, 2.0f, tween_sink, begin_dive);
}

void begin_sink(void *, int, float) {
    squid.phase = 1;
    squid.base = squid.y;
    start(squid.tween_a, ease_expo_in, 5.0f, tween_sink, nullptr);
}

void rise_again() {
    // Setting phase 2 leaves the phase-1 test in the update, so this runs once.
    squid.phase = 2;
    squid.x = 220.0f;
    squid.base = 330.0f;
    squid.y = 380.0f;
    squid.angle = -0.5f;
    start(squid.tween_a, ease_sine_in_out, 2.0f, tween_rise, begin_second_sink);
}

void tentacles_update(game_state *s) {
    tentacle_list &t = tentacles;
    const float reach = s->player.box.x2;
    for (int i = t.count - 1; i >= 0; i--) {
        // Only tentacles the player has reached move or splash.
        if (!(reach > t.trigger_x[i])) continue;
        float &y = t.box[i].y;
        // Moves only while the limit is still ahead in the direction of travel. The distances are
        // whole multiples of 4: from above, -64 to -24 takes 10 steps; from below, 48 to -32 takes
        // 20.
        if ((t.speed[i] < 0.0f && y > t.limit_y[i]) || (t.speed[i] > 0.0f && y < t.limit_y[i]))
            y += t.speed[i];
        if (rand_range(0, SPLASH_ONE_IN) == 0) splash_drop_spawn(s, t.box[i].cx, y);
    }
    player_touch_hazards(&s->player, DEATH_NORMAL, t.box, t.count);
    // Moved y values get their derived fields refreshed here, after the touch test.
    boxes_refresh(t.box, t.count);
}
} // namespace

void actor_giant_squid_reset() {
    // Clears the whole record before setting the start pose, then empties the tentacle list so
    // spawns start over.
    squid = {};
    squid.x = 120.0f;
    squid.y = 242.0f;
    squid.base = 240.0f;
    squid.angle = 0.1f;
    squid.phase = 0;
    start(squid.tween_a, ease_expo_in, 5.0f, tween_rise, begin_sink);
    tentacles.count = 0;
}

void actor_tentacle_spawn(float x, float y, int32_t from) {
    tentacle_list &t = tentacles;
    // Guards both ends, so a corrupt negative count cannot index the arrays.
    if (t.count < 0 || t.count >= TENTACLE_MAX) return;
    const int i = t.count++;
    sprite &spr = t.sprite[i];
    sprite_init(&spr, ANCHOR_BOTTOM, BMP_MASTER);
    spr.anim.period = TENTACLE_PERIOD;
    anim_set(&spr.anim, frame_tentacle, true);
    // A random start frame out of the 8 keeps tentacles from animating in step.
    spr.anim.frame = rand_range(0, TENTACLE_FRAMES);
    t.trigger_x[i] = x - WAKE_AHEAD;
    float top;
    // From above: flipped, it descends from y - 64 to y - 24. Otherwise it rises from y + 48 to y
    // - 32.
    if (from == TENTACLE_FROM_ABOVE) {
        spr.flags = FLIP_VERTICAL;
        t.speed[i] = TENTACLE_SPEED;
        top = y + ABOVE_START;
        t.limit_y[i] = y + ABOVE_STOP;
    } else {
        t.speed[i] = -TENTACLE_SPEED;
        top = y + BELOW_START;
        t.limit_y[i] = y + BELOW_STOP;
    }
    // The derived fields wait for the next update's refresh.
    t.box[i] = {};
    t.box[i].x = x;
    t.box[i].y = top;
    t.box[i].w = TENTACLE_W;
    t.box[i].h = TENTACLE_H;
}

void actor_giant_squid_update(game_state *s) {
    // Ended tweens keep running; where two write the height, the later wins.
    tweens_run(s, &squid.tween_a, 1);
    tweens_run(s, &squid.tween_b, 1);
    tweens_run(s, &squid.tween_c, 1);
    // Only phase 1 starts the second rise, once view 0's x passes 1760.
    if (squid.phase == 1 && s->camera.view[0].x > SECOND_RISE_X) rise_again();
    tentacles_update(s);
}

void actor_giant_squid_draw(render_context *render) {
    // Rotates about the bitmap's top-left corner, placed at the squid's x and y in radians, with
    // no camera offset applied.
    if (ALLEGRO_BITMAP *pic = render_bitmap(render, BMP_GIANT_SQUINDLE))
        al_draw_rotated_bitmap(pic, 0.0f, 0.0f, squid.x, squid.y, squid.angle, 0);
}

void actor_tentacle_draw(game_state *s, render_context *render) {
    // Tentacles are drawn with view 0's camera offsets.
    sprites_draw(tentacles.sprite, tentacles.box, tentacles.count, s->camera.offset_x[0],
                 s->camera.offset_y[0], render);
}

// Returns the same object that statics_register was given.
actor_giant_squid_statics &actor_giant_squid_record() {
    return squid;
}

tentacle_list &actor_tentacles_record() {
    return tentacles;
}
