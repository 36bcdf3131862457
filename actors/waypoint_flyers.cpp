/*
 * Flies enemies around a loop of three waypoints by steering rather than moving straight. Each
 * update points the acceleration at the current waypoint with a fixed strength and moves on to the
 * next waypoint once the box is within reach. The motion columns are capped at 2 px a frame but
 * are not advanced in this code. Spawn turns tile positions into pixels. Two wing values swing
 * back and forth each update and feed only the drawing, which builds wings from splines and a body
 * from ellipses and circles.
 */
#include "actors/waypoint_flyers.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <cmath>

#include "core/rand_table.h"
#include "core/state.h"

namespace {
constexpr float TILE = 16.0f; // positions come in tiles
constexpr float FLYER_W = 18.0f, FLYER_H = 14.0f;
constexpr float SPEED_LIMIT = 2.0f; // pixels a frame, either axis
constexpr double STEER = 0.1;       // of the speed limit
constexpr float REACH = 18.0f;      // half-size of the square that counts as arrived
constexpr int WAYPOINTS = 3;
constexpr float WING_MIN = -0.1f, WING_SPAN = 0.2f;
constexpr float WING_B_START = -0.1f, WING_B_STEP = 0.1f;
constexpr float WING_TURN = 1.0f;
constexpr float SWING = 0.6f; // of a wing value, for the wing curves and the spots
constexpr int WING_CURVES[] = {10, 7, 4, 1};

// The step flips only while the value is past ±1 and still heading outward, so it overshoots by up
// to one step: with step 0.1 a value swings about -1.1 to 1.1.
void flap(float &value, float &step) {
    if ((value > WING_TURN && step > 0.0f) || (value < -WING_TURN && step < 0.0f)) step = -step;
    value += step;
}

int next_waypoint(int current) {
    // Goes 0, 1, 2, then back to 0; any index outside 0 to 2 also gives 0.
    return current >= 0 && current < WAYPOINTS - 1 ? current + 1 : 0;
}

// Black under grey, as every stroke of the wings.
void wing(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3) {
    float pts[8] = {x0, y0, x1, y1, x2, y2, x3, y3};
    // The 3 px black pass under the 1 px grey one gives each wing stroke an outline.
    al_draw_spline(pts, al_map_rgb(0, 0, 0), 3.0f);
    al_draw_spline(pts, al_map_rgb(99, 99, 99), 1.0f);
}

void draw_flyer(float cx, float cy, float a, float b) {
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0), grey = al_map_rgb(99, 99, 99);
    const ALLEGRO_COLOR red = al_map_rgb(224, 26, 14), white = al_map_rgb(255, 255, 255);
    const float l = SWING * a, m = SWING * b;
    // All strokes start 5 px above the centre; n = 10 gives the lowest, narrowest curve and n = 1
    // the highest, widest one, each pulled in by n / 2.
    for (int n : WING_CURVES) {
        const float f = static_cast<float>(n), h = 0.5f * f;
        wing(cx, cy - 5, cx - 6 + h, cy + f + f * l, cx - 12 + h, cy + f - f * l, cx - 16 + h,
             cy + f + f * m);
    }
    for (int n : WING_CURVES) {
        const float f = static_cast<float>(n), h = 0.5f * f;
        wing(cx, cy - 5, cx + 6 - h, cy + f + f * l, cx + 12 - h, cy + f - f * m, cx + 16 - h,
             cy + f + f * l);
    }
    // The grey ellipse, 1 px smaller, leaves a black rim.
    al_draw_filled_ellipse(cx, cy, 11.8f, 8.0f, black);
    al_draw_filled_ellipse(cx, cy, 10.8f, 7.0f, grey);
    // The red spots bob by 0.6 of the wing values, the left with a and the right with b.
    al_draw_filled_circle(cx - 3, cy + 3 + SWING * a, 4.0f, red);
    al_draw_filled_circle(cx + 3, cy + 3 + SWING * b, 4.0f, red);
    al_draw_filled_circle(cx - 3, cy + 6 + SWING * a, 1.5f, white);
    al_draw_filled_circle(cx + 3, cy + 6 + SWING * b, 1.5f, white);
    al_draw_filled_ellipse(cx - 5, cy - 5, 4.0f, 6.0f, white);
    al_draw_filled_ellipse(cx + 5, cy - 5, 4.0f, 6.0f, white);
    // The pupils cross over: the left moves with b and the right with a, each by 3 times the
    // value.
    al_draw_filled_circle(cx - 6, cy - 5 + 3 * b, 2.0f, black);
    al_draw_filled_circle(cx + 6, cy - 5 + 3 * a, 2.0f, black);
}
} // namespace

void waypoint_flyer_spawn(game_state *s, float x, float y, float wx1, float wy1, float wx2,
                          float wy2, float wx3, float wy3) {
    waypoint_flyer_pool &p = s->waypoint_flyers;
    const int i = pool_append(p);
    if (i < 0) return;
    // Positions are in tiles: x = 2 puts the box at 32 px.
    box_make(&p.box[i], TILE * x, TILE * y, FLYER_W, FLYER_H);
    motion_set(&p.mx[i], 0.0f, 0.0f, SPEED_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, SPEED_LIMIT, 0.0f);
    p.waypoint[i] = 0;
    // a starts between -0.1 and 0.1, and its step is the negation of a second such draw.
    p.wing_a[i] = rand_float(WING_MIN, WING_SPAN);
    p.wing_a_step[i] = -rand_float(WING_MIN, WING_SPAN);
    p.wing_b[i] = WING_B_START;
    p.wing_b_step[i] = WING_B_STEP;
    p.wx[i] = {{TILE * wx1, TILE * wx2, TILE * wx3}};
    p.wy[i] = {{TILE * wy1, TILE * wy2, TILE * wy3}};
}

void waypoint_flyers_update(game_state *s) {
    waypoint_flyer_pool &p = s->waypoint_flyers;
    for_each_desc(p.count, [&](int i) {
        flap(p.wing_a[i], p.wing_a_step[i]);
        flap(p.wing_b[i], p.wing_b_step[i]);
        // A waypoint outside the loop is taken as the first.
        int32_t &w = p.waypoint[i];
        if (w < 0 || w >= WAYPOINTS) w = 0;
        const box &b = p.box[i];
        const float tx = p.wx[i].v[w], ty = p.wy[i].v[w];
        // The y difference is reversed because screen y grows downward, giving an ordinary math
        // angle; the sin is negated again below. With the target straight below, the angle is -π/2
        // and the y acceleration is +0.2, downward.
        const double angle =
            std::atan2(static_cast<double>(b.cy) - ty, static_cast<double>(tx) - b.cx);
        // The target is read before this test, so on the frame the flyer arrives it still steers
        // toward the waypoint it has just reached. The reach square is 36 px wide.
        if (box_touches_square(tx, ty, REACH, &b)) w = next_waypoint(w);
        // Strength is 0.1 of the x speed limit, 0.2, and is used for both axes.
        const double strength = STEER * p.mx[i].max;
        p.mx[i].accel = static_cast<float>(strength * std::cos(angle));
        p.my[i].accel = static_cast<float>(-strength * std::sin(angle));
    });
}

void waypoint_flyers_draw(game_state *s) {
    waypoint_flyer_pool &p = s->waypoint_flyers;
    const int v = s->camera.current;
    // The offset of whichever camera view is current.
    const float ox = s->camera.offset_x[v], oy = s->camera.offset_y[v];
    for_each_desc(p.count, [&](int i) {
        // The whole figure also shifts sideways by wing_a, about a pixel either way.
        draw_flyer(p.box[i].cx + ox + p.wing_a[i], p.box[i].cy + oy, p.wing_a[i], p.wing_b[i]);
    });
}
