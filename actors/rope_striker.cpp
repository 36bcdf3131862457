#include "actors/rope_striker.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/state.h"
#include "core/statics.h"
#include "level/body.h"
#include "level/player_death.h"

namespace {
constexpr float REST_X = 3288.0f, REST_Y = 8.0f, SIZE = 16.0f;
constexpr float START_FROM_X = 3208.0f; // the player's centre beyond this starts it
constexpr float ANCHOR_X = 3288.0f, BEND_Y = 64.0f, ANCHOR_Y = 208.0f;
constexpr float BACK_Y = 48.0f; // where it drifts back to, below its rest
constexpr float REACH = 4.0f;   // half-size of the square around the ball that kills
// Its course in steps: swing out to the right at 3 px a frame, lash at the
// player at 7, drift back at 1, then hold still.
constexpr uint32_t LASH_FROM = 20, DRIFT_FROM = 50, STILL_FROM = 250;
constexpr float SWING_OUT = 100.0f;
constexpr float SWING_SPEED = 3.0f, LASH_SPEED = 7.0f, DRIFT_SPEED = 1.0f;
constexpr int ROPE_POINTS = 16;
constexpr int PENNANT_POINT = 5;
constexpr float PENNANT_W = 16.0f, PENNANT_H = 8.0f;
constexpr float PENNANT_EDGE = 2.0f, ROPE_DARK = 4.0f, ROPE_LIGHT = 2.0f;
constexpr float BALL_RIM = 5.0f, BALL = 4.0f;

actor_rope_striker_statics striker = {};
[[maybe_unused]] const bool striker_kept =
    statics_register("rope striker", &striker, sizeof striker);

void step(actor_rope_striker_statics &r, const player &pl) {
    // The 250th step only counts: it moves 249 times.
    if (++r.steps >= STILL_FROM) return;
    float tx = REST_X, ty = BACK_Y, speed = DRIFT_SPEED;
    if (r.steps < LASH_FROM) {
        tx = r.box.cx + SWING_OUT;
        ty = pl.box.cy;
        speed = SWING_SPEED;
    } else if (r.steps < DRIFT_FROM) {
        tx = pl.box.cx;
        ty = pl.box.cy;
        speed = LASH_SPEED;
    }
    float vx = 0.0f, vy = 0.0f;
    if (velocity_toward_until_reached(tx, ty, r.box.cx, r.box.cy, &vx, &vy, speed)) return;
    r.box.x += vx;
    r.box.y += vy;
}
} // namespace

void actor_rope_striker_spawn() {
    striker = {};
    box_make(&striker.box, REST_X, REST_Y, SIZE, SIZE);
}

void actor_rope_striker_update(game_state *s) {
    actor_rope_striker_statics &r = striker;
    player &pl = s->player;
    if (!r.active) {
        if (pl.box.cx > START_FROM_X && pl.box.y2 < r.box.y && pl.box.x2 < r.box.x) r.active = 1;
    } else {
        if (r.steps < STILL_FROM) step(r, pl);
        // The centre from before this frame's step: the box is refreshed last.
        if (box_touches_square(r.box.cx, r.box.cy, REACH, &pl.box)) player_die(&pl, DEATH_NORMAL);
    }
    box_refresh(&r.box);
}

void actor_rope_striker_draw(game_state *s) {
    const actor_rope_striker_statics &r = striker;
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    float control[8] = {r.box.x + ox,  r.box.y + oy, r.box.x + ox,  r.box.y + oy,
                        ANCHOR_X + ox, BEND_Y + oy,  ANCHOR_X + ox, ANCHOR_Y + oy};
    float p[ROPE_POINTS * 2];
    al_calculate_spline(p, 2 * sizeof(float), control, 0.0f, ROPE_POINTS);
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
    const float *tip = &p[PENNANT_POINT * 2];
    al_draw_triangle(p[0], p[1], tip[0], tip[1], p[0] + PENNANT_W, p[1] + PENNANT_H, black,
                     PENNANT_EDGE);
    al_draw_filled_triangle(p[0], p[1], tip[0], tip[1], p[0] + PENNANT_W, p[1] + PENNANT_H,
                            al_map_rgb(255, 255, 255));
    al_draw_ribbon(p, 2 * sizeof(float), black, ROPE_DARK, ROPE_POINTS);
    al_draw_ribbon(p, 2 * sizeof(float), al_map_rgb_f(0.7f, 0.4f, 0.4f), ROPE_LIGHT, ROPE_POINTS);
    al_draw_filled_circle(p[0], p[1], BALL_RIM, black);
    al_draw_filled_circle(p[0], p[1], BALL, al_map_rgb_f(0.9f, 0.7f, 0.2f));
}

actor_rope_striker_statics &actor_rope_striker_record() {
    return striker;
}
