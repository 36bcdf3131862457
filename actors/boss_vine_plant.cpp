/*
 * Runs an undefeatable head on a vine from one registered static record. Update moves the head,
 * clamps it inside the area grown by 64 px, points its accelerations back toward the area, kills a
 * player at its mouth and lays the vine's points. Draw then strokes that vine and draws the head.
 * The vine is laid in update with the current view's offsets, so draw uses the points as stored.
 */
#include "actors/boss_vine_plant.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float AREA_X = 2960.0f, AREA_Y = 112.0f, AREA_W = 96.0f, AREA_H = 64.0f;
constexpr float OVERSHOOT = 64.0f; // px the head may swing past the area on every side
constexpr float HEAD_X = 3008.0f, HEAD_Y = 112.0f, HEAD_SIZE = 50.0f;
constexpr float SWING_X = 0.5f, SWING_Y = 0.05f; // accelerations back toward the area
constexpr float START_ACCEL_Y = 0.5f;
constexpr float LIMIT_X = 6.0f, LIMIT_Y = 3.0f; // px a frame
constexpr uint8_t HEAD_PERIOD = 2;
constexpr float BITE_HALF = 20.0f; // half-size of the deadly square
constexpr float STEM_X = 3024.0f;  // where the vine rises
// Stem points below the head; with the head's centre they make the four points of the spline.
constexpr float STEM_Y[VINE_POINTS - 1] = {96.0f, 192.0f, 288.0f};

struct stroke {
    float r, g, b, thickness;
};
constexpr stroke VINE_STROKES[] = {
    {0.0f, 0.0f, 0.0f, 8.0f},
    {0.1f, 0.7f, 0.1f, 6.0f},
    {0.7f, 1.0f, 0.7f, 2.0f},
};

boss_vine_plant_statics vine = {};
[[maybe_unused]] const bool vine_kept = statics_register("vine plant", &vine, sizeof vine);

void swing_back() {
    const box &h = vine.head_box, &a = vine.area;
    // Each edge past the area turns the acceleration back toward it. Inside the area the last one
    // holds, so the head overshoots and swings back.
    if (h.x < a.x) vine.mx.accel = SWING_X;
    if (h.x2 > a.x2) vine.mx.accel = -SWING_X;
    if (h.y < a.y) vine.my.accel = SWING_Y;
    if (h.y2 > a.y2) vine.my.accel = -SWING_Y;
}

void lay_vine(const game_state *s) {
    const int v = s->camera.current;
    const float ox = s->camera.offset_x[v], oy = s->camera.offset_y[v];
    vine.vine[0] = vine.head_box.cx + ox;
    vine.vine[1] = vine.head_box.cy + oy;
    for (int k = 1; k < VINE_POINTS; k++) {
        vine.vine[2 * k] = STEM_X + ox;
        vine.vine[2 * k + 1] = STEM_Y[k - 1] + oy;
    }
}
} // namespace

void boss_vine_plant_spawn() {
    vine = {};
    box_make(&vine.area, AREA_X, AREA_Y, AREA_W, AREA_H);
    box_make(&vine.head_box, HEAD_X, HEAD_Y, HEAD_SIZE, HEAD_SIZE);
    // It starts pulling left at 0.5 and down at 0.5. The first y crossing replaces the downward
    // pull with the weaker 0.05.
    motion_set(&vine.mx, 0.0f, -SWING_X, LIMIT_X, 0.0f);
    motion_set(&vine.my, 0.0f, START_ACCEL_Y, LIMIT_Y, 0.0f);
    sprite_init_anim(&vine.head_sprite, ANCHOR_CENTRE, BMP_BOSSES, HEAD_PERIOD,
                     frame_boss_vine_plant, true);
}

void boss_vine_plant_update(game_state *s) {
    box &h = vine.head_box;
    motion_apply(&h, &vine.mx, &vine.my, s->fps);
    box_refresh(&h);
    box reach;
    // Example: the area (2960, 112, 96, 64) grows to x 2896 to 3120 and y 48 to 240.
    box_make(&reach, vine.area.x - OVERSHOOT, vine.area.y - OVERSHOOT,
             vine.area.w + 2.0f * OVERSHOOT, vine.area.h + 2.0f * OVERSHOOT);
    box_clamp_inside(&h, &reach);
    swing_back();
    player &pl = s->player;
    // A 40 px square about the head's centre, smaller than its 50 px box.
    if (box_touches_square(h.cx, h.cy, BITE_HALF, &pl.box)) player_die(&pl, DEATH_NORMAL);
    lay_vine(s);
}

void boss_vine_plant_draw(game_state *s, render_context *render) {
    for (const stroke &k : VINE_STROKES)
        al_draw_spline(vine.vine, al_map_rgb_f(k.r, k.g, k.b), k.thickness);
    const int v = s->camera.current;
    sprites_draw(&vine.head_sprite, &vine.head_box, 1, s->camera.offset_x[v], s->camera.offset_y[v],
                 render);
}

const boss_vine_plant_statics &boss_vine_plant_peek() {
    return vine;
}
