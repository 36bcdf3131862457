/*
 * Spawns and runs spinners, crushers, fire-bar segments and decoy walls, each kind in its own
 * pool. spinners_update and crushers_update make one pass over their pool per call. Spinners kill
 * near their centre everywhere, but roll and jump only while in view. Crushers wait for the
 * player's trigger x, fall, then rise toward a turn line. A fire bar adds one pool element per
 * segment. Decoy walls are added and drawn here.
 */
#include "actors/spinners.h"

#include <allegro5/allegro.h>

#include <cmath>

#include "core/assets.h"
#include "core/camera.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float SPINNER_SIZE = 14.0f;
constexpr float SPINNER_ROLL_LIMIT = 100.0f; // pixels a frame: no real limit
constexpr float SPINNER_FALL_LIMIT = 6.0f;
constexpr float SPINNER_REACH = 12.0f;      // kills within this of its centre
constexpr float SPINNER_JUMP_REACH = 24.0f; // the player's right edge + this passes its x
constexpr float SPINNER_JUMP_SPEED = 6.0f;
// Together with SPIN_WRAP: the angle falls 0.1 a frame, and once it is below -6, just short of a
// full turn, it restarts at -0.1.
constexpr float SPIN_STEP = -0.1f; // radians a frame
constexpr float SPIN_WRAP = -6.0f;
// READY means one jump is pending; USED means it is spent.
constexpr int32_t SPIN_JUMP_NONE = 0, SPIN_JUMP_READY = 1, SPIN_JUMP_USED = 2;
constexpr uint8_t SPINNER_PERIOD = 2;
constexpr float CRUSHER_W = 32.0f, CRUSHER_H = 262.0f;
constexpr float CRUSHER_RISE = -0.25f; // of its speed
constexpr float SEGMENT_SIZE = 10.0f;
constexpr float SEGMENT_SPACING = 10.0f; // px between radii
constexpr color GLOW_TINT = {1.0f, 0.0f, 0.0f, 10.0f / 255.0f};
} // namespace

void spinner_spawn(game_state *s, float x, float y, float vx, float gravity, bool jump) {
    spinner_pool &p = s->spinners;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, SPINNER_SIZE, SPINNER_SIZE);
    sprite_init(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER);
    p.sprite[i].anim.period = SPINNER_PERIOD;
    anim_set(&p.sprite[i].anim, frame_spinner, false);
    // Roll speed stays 0 until the spinner is first seen. The wanted speed waits in stored_vx.
    motion_set(&p.mx[i], 0.0f, 0.0f, SPINNER_ROLL_LIMIT, 0.0f);
    // Gravity comes from the caller, so its sign decides which way the spinner falls.
    motion_set(&p.my[i], 0.0f, gravity, SPINNER_FALL_LIMIT, 0.0f);
    p.contact[i] = {};
    p.stored_vx[i] = vx;
    p.jump_state[i] = jump ? SPIN_JUMP_READY : SPIN_JUMP_NONE;
}

void spinner_remove(game_state *s, int i) {
    pool_swap_remove(s->spinners, i);
}

void spinners_update(game_state *s) {
    spinner_pool &p = s->spinners;
    player &pl = s->player;
    for_each_desc(p.count, [&](int i) {
        float &angle = p.sprite[i].angle;
        angle = angle < SPIN_WRAP ? SPIN_STEP : angle + SPIN_STEP;
        // This runs before the view check, so a spinner out of view still kills within the 12 px
        // square about its centre.
        if (!pl.dying && box_touches_square(p.box[i].cx, p.box[i].cy, SPINNER_REACH, &pl.box))
            player_die(&pl, DEATH_NORMAL);
        // Out of view, the spinner neither starts rolling nor jumps.
        if (!camera_view_overlaps(&s->camera, &p.box[i])) return;
        // Seen for the first time, or stopped by a wall: roll again.
        if (p.mx[i].speed == 0.0f) p.mx[i].speed = p.stored_vx[i];
        // The jump triggers when the player's right edge plus 24 passes the spinner's left edge,
        // and only once.
        if (pl.box.x2 + SPINNER_JUMP_REACH > p.box[i].x && p.jump_state[i] == SPIN_JUMP_READY) {
            p.jump_state[i] = SPIN_JUMP_USED;
            // The jump opposes the vertical speed: a positive speed becomes -6, and zero or
            // negative becomes +6.
            p.my[i].speed = p.my[i].speed > 0.0f ? -SPINNER_JUMP_SPEED : SPINNER_JUMP_SPEED;
        }
    });
}

void crusher_spawn(game_state *s, float x, float y, float trigger_x, float speed, float turn_y) {
    crusher_pool &p = s->crushers;
    const int i = pool_append(p);
    if (i < 0) return;
    p.started[i] = 0;
    p.turn_y[i] = turn_y;
    p.speed[i] = speed;
    p.trigger_x[i] = trigger_x;
    // y is the crusher's bottom. For example, y 300 gives a box from 38 to 300.
    box_make(&p.box[i], x, y - CRUSHER_H, CRUSHER_W, CRUSHER_H);
    sprite_init(&p.sprite[i], ANCHOR_TOP, BMP_MASTER);
    p.sprite[i].anim.period = 1;
    anim_set(&p.sprite[i].anim, frame_crusher, true);
    // A zero limit and zero speed: a crusher never moves sideways.
    motion_set(&p.mx[i], 0.0f, 0.0f, 0.0f, 0.0f);
    // It waits at speed 0 until triggered. The limit is its own speed.
    motion_set(&p.my[i], 0.0f, 0.0f, speed, 0.0f);
    p.contact[i] = {};
}

void crusher_remove(game_state *s, int i) {
    pool_swap_remove(s->crushers, i);
}

void crushers_update(game_state *s) {
    crusher_pool &p = s->crushers;
    for_each_desc(p.count, [&](int i) {
        motion &my = p.my[i];
        if (!p.started[i]) {
            // Starts once the player's right edge passes trigger_x.
            if (s->player.box.x2 > p.trigger_x[i]) {
                p.started[i] = 1;
                my.speed = p.speed[i];
            }
        } else if (p.contact[i].ground != 0) {
            // The ground counter is never counted down for crushers, so once
            // landed this sets the rise every frame and the turn below gives
            // one frame of drop: it hovers near its creeping turn line.
            anim_set(&p.sprite[i].anim, frame_crusher, false);
            // A turn_y of exactly 0 turns off rising, so it stays landed. Otherwise the rise is a
            // quarter of the speed upward; for example, speed 4 gives -1.
            if (p.turn_y[i] != 0.0f) my.speed = CRUSHER_RISE * p.speed[i];
        }
        // While rising, once the bottom is above the turn line, the line moves up to the bottom
        // and the crusher falls again at full speed.
        if (my.speed < 0.0f && p.turn_y[i] > p.box[i].y2) {
            p.turn_y[i] = p.box[i].y2;
            my.speed = p.speed[i];
        }
    });
}

void fire_bar_spawn(game_state *s, float cx, float cy, int count, float angular_speed) {
    fire_bar_pool &p = s->fire_bars;
    // Segments are added from the outermost, k = count - 1, down to the centre. For example, count
    // 4 gives radii 30, 20, 10 and 0. A pool that fills midway keeps the outer ones already added.
    for (int k = count - 1; k >= 0; k--) {
        const int i = pool_append(p);
        if (i < 0) return;
        // Only the size is set; the box gets no position here.
        p.box[i] = {};
        p.box[i].w = SEGMENT_SIZE;
        p.box[i].h = SEGMENT_SIZE;
        sprite_init(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER);
        p.sprite[i].anim.period = 1;
        anim_set(&p.sprite[i].anim, frame_fire_bar, false);
        sprite_init(&p.glow[i], ANCHOR_CENTRE, BMP_MASTER);
        p.glow[i].anim.period = 1;
        // The glow is a red tint with alpha 10/255.
        p.glow[i].tint = GLOW_TINT;
        anim_set(&p.glow[i].anim, frame_glow, false);
        p.centre_x[i] = cx;
        p.centre_y[i] = cy;
        p.radius[i] = SEGMENT_SPACING * static_cast<float>(k);
        p.angle[i] = 0.0f;
        p.angular_speed[i] = angular_speed;
        p.light_bitmap[i] = BMP_INVERTED_BIGLIGHT;
    }
}

void decoy_wall_add(game_state *s, float x, float y, float w, float h, int32_t bitmap) {
    decoy_wall_pool &p = s->decoy_walls;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, w, h);
    // Alpha 1 draws the wall fully opaque.
    p.alpha[i] = 1.0f;
    p.bitmap[i] = bitmap;
}

void decoy_walls_draw(game_state *s, render_context *render) {
    decoy_wall_pool &p = s->decoy_walls;
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    for_each_desc(p.count, [&](int i) {
        // Bitmap ids outside 0 to BMP_COUNT - 1, and bitmaps the renderer lacks, are skipped.
        if (p.bitmap[i] < 0 || p.bitmap[i] >= BMP_COUNT) return;
        ALLEGRO_BITMAP *bmp = render_bitmap(render, p.bitmap[i]);
        if (!bmp) return;
        const float a = p.alpha[i];
        // Every channel is scaled by alpha, and the position is floored to whole pixels after the
        // camera offset.
        al_draw_tinted_bitmap(bmp, al_map_rgba_f(a, a, a, a), std::floor(p.box[i].x + ox),
                              std::floor(p.box[i].y + oy), 0);
    });
}
