#include "actors/liquid.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>

#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"

namespace {
constexpr int SINKING = 3, RISING = 1;
constexpr float POINT_SPACING = 0.05f; // of the screen width between spline points
constexpr float OUTER_RAISE = 30.0f;   // the outer points start this much higher
constexpr float OUTER_BOB = -0.1f, INNER_BOB = 0.2f, BOB_LIMIT = 1.0f;
// The bands the points bob in, relative to the level: the outer points swing
// about 10 px above it, the inner ones about 4 px below.
constexpr float OUTER_TOP = -15.0f, OUTER_BOTTOM = -5.0f;
constexpr float INNER_TOP = 3.0f, INNER_BOTTOM = 5.0f;

constexpr float PROBE_BACK = 4.0f, PROBE_W = 20.0f, PROBE_H = 8.0f; // at the player's head
constexpr float BAND_W = 480.0f, BAND_H = 5.0f;
constexpr int SPLASH_BASE = 2, SPLASH_SPREAD = 4; // 2 to 5 drops a frame
constexpr float SPLASH_DEPTH = 6.0f;              // below the centre they start in
constexpr int BUBBLE_ONE_IN = 60;
constexpr float BUBBLE_INSET = 4.0f, BUBBLE_RADIUS = 3.0f;

// Ten copies 71 px apart of a 72 px wide spline join into one 710 px line
// that wraps after 142 frames.
constexpr float PHASE_WRAP = -141.0f;
constexpr int COPY_STEP = 71, COPIES_END = 640;
constexpr float EDGE_THICKNESS = 2.0f;
constexpr int BODY_POINTS = 17; // a 72 px wave reads smooth at 4.5 px a step

float scroll_phase = 0.0f; // px, -141 to 0
[[maybe_unused]] const bool scroll_phase_kept =
    statics_register("liquid scroll", &scroll_phase, sizeof scroll_phase);

// One splash drop somewhere over b's width, from its centre to 6 px below.
void splash_from(game_state *s, const ::box &b) {
    const float x = rand_float(b.x, b.w);
    const float y = rand_float(b.cy, SPLASH_DEPTH);
    splash_drop_spawn(s, x, y);
}

// Only an acceleration of the wrong sign turns, so each point swings about
// its band.
void bob(motion &m, float y, float top, float bottom) {
    if (y < top && m.accel < 0.0f) m.accel = -m.accel;
    if (y > bottom && m.accel > 0.0f) m.accel = -m.accel;
}

void tide(liquid_surface &l) {
    if (l.direction == SINKING) {
        if (!(l.level_y <= l.lower_bound)) l.direction = RISING;
        l.level_y += l.speed;
    }
    if (l.direction == RISING) {
        if (l.level_y < l.upper_bound) l.direction = SINKING;
        l.level_y -= l.speed;
    }
}

// The four surface points as a spline's control points, moved by (shift, lift).
void control_points(const liquid_surface &l, float shift, float lift,
                    float points[2 * LIQUID_SURFACE_POINTS]) {
    for (int k = 0; k < LIQUID_SURFACE_POINTS; k++) {
        points[2 * k] = l.point_box[k].x + shift;
        points[2 * k + 1] = l.point_box[k].y + lift;
    }
}

void spline_at(const liquid_surface &l, float shift, float lift, ALLEGRO_COLOR colour,
               float thickness) {
    float points[2 * LIQUID_SURFACE_POINTS];
    control_points(l, shift, lift, points);
    al_draw_spline(points, colour, thickness);
}

// The body is n strokes, stroke k lowered k px and k px thick. Together they
// fill one band from the surface down to the lower edge of the deepest
// stroke, so the band is drawn once in place of the strokes: castle 2-5's
// tide stacks 220 of them, up to 219 px thick, in each of ten copies, which
// cost more than a whole frame. The hairline of stroke 0 still marks the top.
void body_at(const liquid_surface &l, float shift, int strokes, ALLEGRO_COLOR colour) {
    spline_at(l, shift, 0.0f, colour, 0.0f);
    if (strokes < 2) return;
    float control[2 * LIQUID_SURFACE_POINTS];
    control_points(l, shift, 0.0f, control);
    float centre[2 * BODY_POINTS];
    al_calculate_spline(centre, 2 * sizeof(float), control, 0.0f, BODY_POINTS);
    const float deepest = static_cast<float>(strokes - 1);
    ALLEGRO_VERTEX band[2 * BODY_POINTS] = {};
    for (int i = 0; i < BODY_POINTS; i++) {
        const int before = i > 0 ? i - 1 : i, after = i < BODY_POINTS - 1 ? i + 1 : i;
        const float tx = centre[2 * after] - centre[2 * before];
        const float ty = centre[2 * after + 1] - centre[2 * before + 1];
        const float length = std::hypot(tx, ty);
        // The stroke's thickness lies across the curve, half of it below.
        const float nx = length > 0.0f ? -ty / length : 0.0f;
        const float ny = length > 0.0f ? tx / length : 1.0f;
        const float x = centre[2 * i], y = centre[2 * i + 1];
        band[2 * i] = {x, y, 0.0f, 0.0f, 0.0f, colour};
        band[2 * i + 1] = {
            x + nx * deepest / 2.0f, y + deepest + ny * deepest / 2.0f, 0.0f, 0.0f, 0.0f, colour};
    }
    al_draw_prim(band, nullptr, nullptr, 0, 2 * BODY_POINTS, ALLEGRO_PRIM_TRIANGLE_STRIP);
}
} // namespace

void liquid_spawn(game_state *s, float level_y, float upper_y, float speed,
                  render_context *render) {
    liquid_surface &l = s->liquid_surface;
    l.level_y = level_y;
    l.lower_bound = level_y;
    l.upper_bound = upper_y;
    l.speed = speed;
    l.direction = SINKING;
    const float bobs[LIQUID_SURFACE_POINTS] = {OUTER_BOB, INNER_BOB, INNER_BOB, OUTER_BOB};
    for (int k = 0; k < LIQUID_SURFACE_POINTS; k++) {
        const bool outer = k == 0 || k == LIQUID_SURFACE_POINTS - 1;
        l.point_box[k] = {};
        l.point_box[k].x = static_cast<float>(k) * POINT_SPACING * render->width;
        l.point_box[k].y = outer ? level_y - OUTER_RAISE : level_y;
        motion_set(&l.point_mx[k], 0.0f, 0.0f, BOB_LIMIT, 0.0f);
        motion_set(&l.point_my[k], 0.0f, bobs[k], BOB_LIMIT, 0.0f);
    }
}

void liquid_update(game_state *s) {
    liquid_surface &l = s->liquid_surface;
    const ::box &pb = s->player.box;
    ::box probe, band;
    box_make(&probe, pb.x - PROBE_BACK, pb.y, PROBE_W, PROBE_H);
    box_make(&band, s->camera.view[0].x, l.level_y, BAND_W, BAND_H);

    motion_apply_all(l.point_box, l.point_mx, l.point_my, LIQUID_SURFACE_POINTS, s->fps);
    const float level = l.level_y;
    for (int k = 0; k < LIQUID_SURFACE_POINTS; k++) {
        const bool outer = k == 0 || k == LIQUID_SURFACE_POINTS - 1;
        bob(l.point_my[k], l.point_box[k].y, level + (outer ? OUTER_TOP : INNER_TOP),
            level + (outer ? OUTER_BOTTOM : INNER_BOTTOM));
    }
    tide(l);

    if (box_overlaps(&probe, &band)) {
        const int n = rand_range(SPLASH_BASE, SPLASH_SPREAD);
        for (int k = 0; k < n; k++)
            splash_from(s, pb);
    } else if (band.y < pb.y && rand_range(0, BUBBLE_ONE_IN) == 0) {
        bubble_spawn(s, pb.x + BUBBLE_INSET, pb.y, BUBBLE_RADIUS);
    }

    leaper_pool &leapers = s->leapers;
    for (int i = leapers.count - 1; i >= 0; i--)
        if (box_overlaps(&leapers.box[i], &band)) splash_from(s, leapers.box[i]);
}

void liquid_draw(game_state *s, ALLEGRO_COLOR colour) {
    const liquid_surface &l = s->liquid_surface;
    scroll_phase += 1.0f;
    if (scroll_phase > 0.0f) scroll_phase = PHASE_WRAP;
    const int depth = 2 * static_cast<int>(std::lround(l.lower_bound - l.upper_bound));
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0), white = al_map_rgb(255, 255, 255);
    for (int offset = 0; offset < COPIES_END; offset += COPY_STEP) {
        const float shift = static_cast<float>(offset) + scroll_phase;
        spline_at(l, shift, -1.0f, black, EDGE_THICKNESS);
        if (depth > 0) body_at(l, shift, depth, colour);
        spline_at(l, shift, 1.0f, white, EDGE_THICKNESS);
    }
}

void liquid_draw_reset() {
    scroll_phase = 0.0f;
}
