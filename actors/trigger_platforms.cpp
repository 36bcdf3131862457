/*
 * Spawns, starts, carries, drops and draws the trigger platforms in the state's pool. Each
 * platform waits with zero speed, and its timer polls every 0.1 s until the player's right edge
 * passes its trigger x. It then moves at the start speeds worked out from its direction code. Each
 * frame, trigger_platforms_carry moves a riding player with its platform, and it sends a falling
 * platform down at 6 px a frame once it passes its fall x. A platform without an animation draws
 * as a red girder.
 */
#include "actors/trigger_platforms.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>

#include "core/assets.h"
#include "core/audio.h"
#include "core/state.h"
#include "level/zones.h"

namespace {
constexpr float PLATFORM_W = 30.0f, PLATFORM_H = 6.0f;
constexpr float WAIT_SECONDS = 0.1f;
constexpr float DROP_SPEED = 6.0f; // px a frame once past the fall x
constexpr int32_t SILENT = -1;
constexpr float RIDE_STRIP_ABOVE = 1.0f, RIDE_STRIP_H = 2.0f;

constexpr float RAIL_INSET = 4.0f;
constexpr float STRUT_FIRST = 3.0f, STRUT_EVERY = 6.0f, STRUT_INSET = 2.0f;
constexpr float BLACK_W = 4.0f, RED_W = 2.0f;

struct start_speeds {
    float vx, vy;
};

// The start speeds of a direction code; the falling platforms know only the
// four straight ones.
start_speeds speeds_for(int32_t direction, float speed, bool diagonals) {
    // For example, PLATFORM_DIR_DOWN at speed 3 gives (0, 3); an unknown code moves right at full
    // speed.
    switch (direction) {
    case PLATFORM_DIR_LEFT:
        return {-speed, 0.0f};
    case PLATFORM_DIR_UP:
        return {0.0f, -speed};
    case PLATFORM_DIR_DOWN:
        return {0.0f, speed};
    case PLATFORM_DIR_LEFT_DOWN:
        if (diagonals) return {-speed, speed};
        return {speed, 0.0f};
    case PLATFORM_DIR_RIGHT_DOWN:
        if (diagonals) return {speed, speed};
        return {speed, 0.0f};
    default:
        return {speed, 0.0f};
    }
}

int platform_spawn(game_state *s, float x, float y, float trigger_x, float speed, frame_fn frame,
                   start_speeds start) {
    trigger_platform_pool &p = s->trigger_platforms;
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, PLATFORM_W, PLATFORM_H);
    // The limit on both axes is the travel speed; the platform stays still until the wait timer
    // gives it its start speeds.
    motion_set(&p.mx[i], 0.0f, 0.0f, speed, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, speed, 0.0f);
    // No sound plays on start unless one is stored later; only codes above 0 are played.
    p.sound[i] = SILENT;
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, 1, frame, false);
    p.trigger_x[i] = trigger_x;
    p.fall_x[i] = TRIGGER_PLATFORM_NO_FALL;
    timer_set(&p.timer[i], WAIT_SECONDS, index_thunk<trigger_platform_timer_wait>);
    p.start_vx[i] = start.vx;
    p.start_vy[i] = start.vy;
    return i;
}

// The player rides a platform whose top strip it touches with its feet
// above the platform's middle.
void carry(game_state *s, trigger_platform_pool &p, int i) {
    ::box strip;
    box_make(&strip, p.box[i].x, p.box[i].y - RIDE_STRIP_ABOVE, p.box[i].w, RIDE_STRIP_H);
    ::box &pb = s->player.box;
    // A player in the strip but with its feet below the platform's middle is not carried.
    if (!box_overlaps(&strip, &pb) || !(p.box[i].cy > pb.y2)) return;
    const float vx = p.mx[i].speed;
    pb.x += vx;
    pb.y += p.my[i].speed;
    box_refresh(&pb);
    // A wall the ride pushes the player into holds it back.
    if (vx > 0.0f)
        while (level_box_blocked(s, &pb, PROBE_RIGHT, 1.0f)) {
            pb.x -= 1.0f;
            box_refresh(&pb);
        }
    if (vx < 0.0f)
        while (level_box_blocked(s, &pb, PROBE_LEFT, 1.0f)) {
            pb.x += 1.0f;
            box_refresh(&pb);
        }
}

// A red lattice: struts, then the two rails. The phase follows the axis the
// platform does not travel along, so a straight ride keeps one shape.
void draw_girder(const ::box &b, const motion &mx, float ox, float oy) {
    const double p = mx.speed != 0.0f ? b.y : b.x;
    const auto sn = [p](double k) { return static_cast<float>(std::sin(k * p)); };
    const auto cs = [p](double k) { return static_cast<float>(std::cos(k * p)); };
    const float X = ox + b.x, R = ox + b.x2, T = oy + b.y, U = oy + b.y2;
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
    float top[8] = {X,           T + sn(0.2), X + RAIL_INSET, T - cs(0.6), R - RAIL_INSET,
                    T - sn(0.6), R,           T + cs(0.4)};
    float bottom[8] = {X,           U - sn(0.2), X + RAIL_INSET, U + cs(0.6), R - RAIL_INSET,
                       U + sn(0.6), R,           U - cs(0.2)};
    // One strut every 6 px from 3 px in: a platform from x 100 to 130 gets struts at 103, 109,
    // 115, 121 and 127.
    for (int n = static_cast<int>(b.x + STRUT_FIRST); n < b.x2;
         n += static_cast<int>(STRUT_EVERY)) {
        // The sine and cosine of the phase give each strut a small wobble.
        const float a = ox + n + sn(6.0), c = ox + n + cs(6.0);
        const float t = T + sn(0.2), u = U + cs(0.6);
        float strut[8] = {a, t, c, t + STRUT_INSET, c, u - STRUT_INSET, a, u};
        al_draw_spline(strut, black, BLACK_W);
        al_draw_spline(strut, al_map_rgb(150, 0, 0), RED_W);
    }
    al_draw_spline(top, black, BLACK_W);
    al_draw_spline(bottom, black, BLACK_W);
    al_draw_spline(top, al_map_rgb(200, 0, 0), RED_W);
    al_draw_spline(bottom, al_map_rgb(200, 0, 0), RED_W);
}
} // namespace

int trigger_platform_spawn(game_state *s, float x, float y, float trigger_x, int32_t direction,
                           float speed, frame_fn frame) {
    return platform_spawn(s, x, y, trigger_x, speed, frame, speeds_for(direction, speed, true));
}

void trigger_platform_spawn_falling(game_state *s, float x, float y, float trigger_x, float fall_x,
                                    int32_t direction, float speed, frame_fn frame) {
    const int i =
        platform_spawn(s, x, y, trigger_x, speed, frame, speeds_for(direction, speed, false));
    // Silent like the others: a reused slot must not play the sound of the
    // platform that held it before.
    if (i >= 0) s->trigger_platforms.fall_x[i] = fall_x;
}

void trigger_platform_timer_wait(game_state *s, int i) {
    trigger_platform_pool &p = s->trigger_platforms;
    // Not yet passed: the timer is set again, so the check repeats every 0.1 s.
    if (!(s->player.box.x2 > p.trigger_x[i])) {
        timer_set(&p.timer[i], WAIT_SECONDS, index_thunk<trigger_platform_timer_wait>);
        return;
    }
    // The timer is not reset here, so a platform starts only once.
    p.mx[i].speed = p.start_vx[i];
    p.my[i].speed = p.start_vy[i];
    if (p.sound[i] > 0) sound_queue_push(&s->sounds, p.sound[i], p.box[i].cx);
}

void trigger_platforms_carry(game_state *s) {
    trigger_platform_pool &p = s->trigger_platforms;
    for_each_desc(p.count, [&](int i) {
        carry(s, p, i);
        // For a platform from the plain spawn, fall_x holds TRIGGER_PLATFORM_NO_FALL.
        if (p.box[i].x2 > p.fall_x[i]) {
            // start_vy is set as well, so a trigger that fires after the drop has begun keeps the
            // platform falling. The limit is raised to 6 so the speed is not capped lower.
            p.start_vy[i] = DROP_SPEED;
            p.my[i].speed = DROP_SPEED;
            p.my[i].max = DROP_SPEED;
        }
    });
}

void trigger_platform_remove(game_state *s, int i) {
    pool_swap_remove(s->trigger_platforms, i);
}

void trigger_platforms_draw(const box *boxes, const motion *x_motions, sprite *sprites, int count,
                            float ox, float oy, render_context *render) {
    for (int i = count - 1; i >= 0; i--) {
        // A sprite with no frame getter marks a girder platform, drawn with its own x motion.
        if (sprites[i].anim.getter)
            sprites_draw(&sprites[i], &boxes[i], 1, ox, oy, render);
        else
            draw_girder(boxes[i], x_motions[i], ox, oy);
    }
}
