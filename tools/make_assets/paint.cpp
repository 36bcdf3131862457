/*
 * Implements the small painters with Allegro primitives, each drawing straight onto the current
 * target bitmap. Two colour helpers come first: paint_hue turns hue, saturation and value into
 * RGB, and paint_scale darkens or lightens a colour; most painters build their edge, shade and
 * highlight colours from one base this way. paint_figure is paint_figure_posed with POSE_STAND,
 * paint_enemy and paint_coin hand their work to the sprite painters paint_foe and paint_pickup,
 * and paint_pipe_sideways reuses paint_pipe under a rotated transform, which it restores
 * afterwards. Inside each painter the draws go back to front, so every later shape covers the
 * earlier ones.
 */
#include "tools/make_assets/paint.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>
#include <initializer_list>

#include "tools/make_assets/paint_sprites.h"

namespace {
const ALLEGRO_COLOR WHITE = al_map_rgb(255, 255, 255);
const ALLEGRO_COLOR BLACK = al_map_rgb(0, 0, 0);

float clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
float fmin2(float a, float b) {
    return a < b ? a : b;
}
} // namespace

ALLEGRO_COLOR paint_hue(float hue, float sat, float val) {
    // The hue becomes a sector number 0..6. For example, hue 120 at full saturation and value
    // gives h 2, c 1, xx 0 and m 0, so case 2 sets g = 1 and the result is pure green. Hue 360
    // wraps to 0, which is red.
    float h = std::fmod(hue, 360.0f) / 60.0f;
    float c = val * sat, xx = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f)), m = val - c;
    float r = 0, g = 0, b = 0;
    // Sectors 0 to 4 have their own cases; sector 5 falls to the default.
    switch (static_cast<int>(h)) {
    case 0:
        r = c, g = xx;
        break;
    case 1:
        r = xx, g = c;
        break;
    case 2:
        g = c, b = xx;
        break;
    case 3:
        g = xx, b = c;
        break;
    case 4:
        r = xx, b = c;
        break;
    default:
        r = c, b = xx;
        break;
    }
    return al_map_rgb_f(r + m, g + m, b + m);
}

ALLEGRO_COLOR paint_scale(ALLEGRO_COLOR c, float k) {
    // Below 1 each channel is multiplied towards black. Above 1 each channel moves the fraction k
    // - 1 of the way to white: k 1.3 turns 0.5 into 0.65, and any k of 2 or more gives white. The
    // result is always opaque because al_map_rgb_f sets alpha to 1, and any alpha in c is dropped.
    if (k <= 1.0f) return al_map_rgb_f(c.r * k, c.g * k, c.b * k);
    float t = k - 1.0f;
    return al_map_rgb_f(clamp01(c.r + (1 - c.r) * t), clamp01(c.g + (1 - c.g) * t),
                        clamp01(c.b + (1 - c.b) * t));
}

void paint_rect(float x1, float y1, float x2, float y2, ALLEGRO_COLOR c) {
    al_draw_filled_rectangle(x1, y1, x2, y2, c);
}

static void eyes(float cx, float cy, float spread, float r) {
    // A circle under about 1.5 px across does not draw cleanly, so tiny eyes become one-pixel
    // black squares instead.
    if (r < 0.75f) {
        al_draw_filled_rectangle(cx - spread - 0.5f, cy - 0.5f, cx - spread + 0.5f, cy + 0.5f,
                                 BLACK);
        al_draw_filled_rectangle(cx + spread - 0.5f, cy - 0.5f, cx + spread + 0.5f, cy + 0.5f,
                                 BLACK);
        return;
    }
    al_draw_filled_circle(cx - spread, cy, r, WHITE);
    al_draw_filled_circle(cx + spread, cy, r, WHITE);
    // The pupils are half the eye's radius and sit 0.3 r towards the right, so both eyes look the
    // same way.
    al_draw_filled_circle(cx - spread + r * 0.3f, cy, r * 0.5f, BLACK);
    al_draw_filled_circle(cx + spread + r * 0.3f, cy, r * 0.5f, BLACK);
}

void paint_figure(float x, float y, float w, float h, ALLEGRO_COLOR body) {
    paint_figure_posed(x, y, w, h, body, POSE_STAND);
}

void paint_figure_posed(float x, float y, float w, float h, ALLEGRO_COLOR body, figure_pose pose) {
    const float cx = x + w * 0.5f;
    // The head is limited by both width and height. For example, w 16 and h 24 give head_r
    // min(5.12, 4.8) = 4.8, the head centre at y + 5.3, the body top 2.88 px below that and the
    // legs starting at y + 18.72.
    const float head_r = fmin2(w * 0.32f, h * 0.2f);
    const float head_cy = y + head_r + 0.5f;
    const float body_top = head_cy + head_r * 0.6f;
    const float leg_top = y + h * 0.78f;
    const ALLEGRO_COLOR edge = paint_scale(body, 0.45f), legs = paint_scale(body, 0.5f);
    // Legs first, so the body overlaps them; the right leg always reaches the
    // bottom row, and a step lifts the left one.
    const float spread = pose == POSE_AIR ? w * 0.1f : 0.0f;
    const float lift = pose == POSE_STEP ? 1.0f : 0.0f;
    al_draw_filled_rectangle(x + w * 0.25f - spread, leg_top, x + w * 0.45f - spread, y + h - lift,
                             legs);
    al_draw_filled_rectangle(x + w * 0.55f + spread, leg_top, x + w * 0.75f + spread, y + h, legs);
    // The arms are drawn before the body, so the body covers their inner ends.
    if (pose == POSE_AIR) { // arms up
        al_draw_filled_rectangle(x + w * 0.06f, body_top - head_r * 0.6f, x + w * 0.18f,
                                 body_top + 2.0f, edge);
        al_draw_filled_rectangle(x + w * 0.82f, body_top - head_r * 0.6f, x + w * 0.94f,
                                 body_top + 2.0f, edge);
    }
    // The outline is drawn first, then the body fill inset by 1 px, which leaves a 1-px edge.
    al_draw_filled_rounded_rectangle(x + w * 0.15f, body_top, x + w * 0.85f, leg_top + 1.0f, 2, 2,
                                     edge);
    al_draw_filled_rounded_rectangle(x + w * 0.15f + 1.0f, body_top + 1.0f, x + w * 0.85f - 1.0f,
                                     leg_top, 2, 2, body);
    al_draw_filled_circle(cx, head_cy, head_r, al_map_rgb(180, 126, 96));
    // The inner radius is floored at 0.5, so even a tiny head keeps a dot of skin colour inside
    // its edge.
    al_draw_filled_circle(cx, head_cy, head_r - 1.0f > 0.5f ? head_r - 1.0f : 0.5f,
                          al_map_rgb(250, 205, 160));
    // The cap covers the top 0.7 of the head's radius, with an edge and then a body-coloured fill
    // inset by 1 px.
    al_draw_filled_rectangle(cx - head_r, head_cy - head_r, cx + head_r, head_cy - head_r * 0.3f,
                             edge); // cap
    al_draw_filled_rectangle(cx - head_r + 1.0f, head_cy - head_r + 1.0f, cx + head_r - 1.0f,
                             head_cy - head_r * 0.3f - 1.0f, body);
    // A beaten figure returns after its crosses, so it never gets the round eyes.
    if (pose == POSE_DOWN) { // crossed-out eyes
        const float ey = head_cy + head_r * 0.15f, s = head_r * 0.45f, d = head_r * 0.22f + 0.5f;
        for (float ex : {cx - s, cx + s}) {
            al_draw_line(ex - d, ey - d, ex + d, ey + d, BLACK, 1.0f);
            al_draw_line(ex - d, ey + d, ex + d, ey - d, BLACK, 1.0f);
        }
        return;
    }
    eyes(cx, head_cy + head_r * 0.15f, head_r * 0.45f, head_r * 0.3f);
}

void paint_enemy(float x, float y, float w, float h, ALLEGRO_COLOR body) {
    paint_foe(x, y, w, h, {SHAPE_WALKER, body, false, false, false, false}, 0);
}

void paint_coin(float x, float y, float w, float h) {
    paint_pickup(x, y, w, h, SHAPE_COIN, 0);
}

void paint_hazard(float x, float y, float w, float h) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const ALLEGRO_COLOR red = al_map_rgb(230, 30, 20), dark = al_map_rgb(120, 0, 0);
    const float r = fmin2(w, h) * 0.5f;
    // A hazard more than 2.5 times longer than it is thick becomes a striped bar. For example, w
    // 48 and h 8 give a band of 8 px and dark stripes at 0, 16 and 32 px; fmin cuts the last
    // stripe off at the bar's end.
    if (w > 2.5f * h || h > 2.5f * w) { // long hazards: a striped bar
        al_draw_filled_rectangle(x, y, x + w, y + h, red);
        const float band = fmin2(w, h);
        for (float p = 0; p < (w > h ? w : h); p += band * 2.0f) {
            if (w > h)
                al_draw_filled_rectangle(x + p, y, fmin2(x + p + band, x + w), y + h, dark);
            else
                al_draw_filled_rectangle(x, y + p, x + w, fmin2(y + p + band, y + h), dark);
        }
        return;
    }
    // There are eight spikes, π/4 apart. Each triangle has its tip at radius r and its base
    // corners ±0.4 rad away at 0.6 r, so the body ellipse drawn next hides the bases.
    for (int i = 0; i < 8; i++) { // spikes
        float a = static_cast<float>(i) * 0.785398f;
        al_draw_filled_triangle(
            cx + std::cos(a) * r, cy + std::sin(a) * r, cx + std::cos(a + 0.4f) * r * 0.6f,
            cy + std::sin(a + 0.4f) * r * 0.6f, cx + std::cos(a - 0.4f) * r * 0.6f,
            cy + std::sin(a - 0.4f) * r * 0.6f, dark);
    }
    al_draw_filled_ellipse(cx, cy, w * 0.35f, h * 0.35f, red);
    al_draw_filled_ellipse(cx - w * 0.08f, cy - h * 0.08f, w * 0.1f, h * 0.1f,
                           al_map_rgb(255, 200, 80));
}

void paint_block(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    // Three layers make the bevel: a dark full rectangle, a light one cut 1 px short at the right
    // and bottom, and the base colour inset by 1 px. This leaves light top-left and dark
    // bottom-right edges.
    al_draw_filled_rectangle(x, y, x + w, y + h, paint_scale(base, 0.55f));
    al_draw_filled_rectangle(x, y, x + w - 1.0f, y + h - 1.0f, paint_scale(base, 1.3f));
    al_draw_filled_rectangle(x + 1.0f, y + 1.0f, x + w - 1.0f, y + h - 1.0f, base);
    // Mortar lines are drawn only when the block is 8 px or more each way.
    if (w >= 8 && h >= 8) { // mortar lines of a brick course
        al_draw_filled_rectangle(x + 1, y + h * 0.5f - 0.5f, x + w - 1, y + h * 0.5f + 0.5f,
                                 paint_scale(base, 0.7f));
        al_draw_filled_rectangle(x + w * 0.5f - 0.5f, y + 1, x + w * 0.5f + 0.5f, y + h * 0.5f,
                                 paint_scale(base, 0.7f));
    }
}

void paint_pipe(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    // A cylinder: dark edges, a light stripe down it, and a wider rim at the
    // open end with a dark mouth.
    const ALLEGRO_COLOR edge = paint_scale(base, 0.4f), light = paint_scale(base, 1.55f);
    // The rim is a quarter of the height but at most 10 px: h 32 gives 8 and h 64 gives 10.
    const float rim = h * 0.25f > 10.0f ? 10.0f : h * 0.25f;
    // The shaft spans 8% to 92% of the width, so the rim, which spans the full width, overhangs it
    // on both sides.
    al_draw_filled_rectangle(x + w * 0.08f, y + rim, x + w * 0.92f, y + h, edge);
    al_draw_filled_rectangle(x + w * 0.08f + 1.0f, y + rim, x + w * 0.92f - 1.0f, y + h, base);
    al_draw_filled_rectangle(x + w * 0.62f, y + rim, x + w * 0.92f - 1.0f, y + h,
                             paint_scale(base, 0.75f));
    al_draw_filled_rectangle(x + w * 0.2f, y + rim, x + w * 0.3f, y + h, light);
    al_draw_filled_rectangle(x, y, x + w, y + rim, edge);
    al_draw_filled_rectangle(x + 1.0f, y + 1.0f, x + w - 1.0f, y + rim - 1.0f, base);
    al_draw_filled_rectangle(x + w * 0.66f, y + 1.0f, x + w - 1.0f, y + rim - 1.0f,
                             paint_scale(base, 0.75f));
    al_draw_filled_rectangle(x + w * 0.12f, y + 1.0f, x + w * 0.22f, y + rim - 1.0f, light);
    // A 1-px very dark line across the top is the open mouth.
    al_draw_filled_rectangle(x + 2.0f, y, x + w - 2.0f, y + 1.0f, paint_scale(base, 0.2f));
}

void paint_pipe_sideways(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    // The upright pipe turned a quarter anticlockwise: its top becomes the left.
    ALLEGRO_TRANSFORM saved, turn;
    al_copy_transform(&saved, al_get_current_transform());
    al_identity_transform(&turn);
    // After the rotation and the translation, a local point (u, v) lands at (x + v, y + h - u).
    // The local width h therefore runs upwards from y + h to y, and the local top (the rim) ends
    // up at the left.
    al_rotate_transform(&turn, -ALLEGRO_PI / 2);
    al_translate_transform(&turn, x, y + h);
    // Composing with the saved transform keeps any transform the caller had set.
    al_compose_transform(&turn, &saved);
    al_use_transform(&turn);
    paint_pipe(0, 0, h, w, base);
    // The saved transform is restored so that later painters draw unrotated.
    al_use_transform(&saved);
}

void paint_decoration(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    al_draw_filled_rounded_rectangle(x, y, x + w, y + h, w * 0.3f, h * 0.3f,
                                     paint_scale(base, 1.4f));
    // The inner highlight is drawn only when the shape is at least 6 px each way.
    if (w >= 6 && h >= 6)
        al_draw_filled_ellipse(x + w * 0.5f, y + h * 0.5f, w * 0.25f, h * 0.25f,
                               paint_scale(base, 1.7f));
}

void paint_rimmed_ellipse(float cx, float cy, float rx, float ry, float rim, ALLEGRO_COLOR fill,
                          ALLEGRO_COLOR edge) {
    al_draw_filled_ellipse(cx, cy, rx, ry, edge);
    // The inner radii never go below 0.5, so a rim as wide as the ellipse still leaves a fill dot.
    al_draw_filled_ellipse(cx, cy, std::fmax(rx - rim, 0.5f), std::fmax(ry - rim, 0.5f), fill);
}

void paint_quad(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                ALLEGRO_COLOR c) {
    // The quad is split along the diagonal from a to c, so the corners must be given in order
    // around the shape.
    al_draw_filled_triangle(ax, ay, bx, by, cx, cy, c);
    al_draw_filled_triangle(ax, ay, cx, cy, dx, dy, c);
}

void paint_star(float cx, float cy, float outer, float inner, int points, float turn,
                ALLEGRO_COLOR c) {
    // The star is 2 × points wedges fanned from the centre, each spanning π / points, with tips
    // alternating between the outer and inner radius. For example, points 5 gives ten 36° wedges
    // with outer tips at turn, turn + 72° and so on.
    for (int i = 0; i < points * 2; i++) {
        const float a0 = turn + ALLEGRO_PI * static_cast<float>(i) / static_cast<float>(points);
        const float a1 = turn + ALLEGRO_PI * static_cast<float>(i + 1) / static_cast<float>(points);
        const float r0 = i % 2 ? inner : outer, r1 = i % 2 ? outer : inner;
        al_draw_filled_triangle(cx, cy, cx + std::cos(a0) * r0, cy + std::sin(a0) * r0,
                                cx + std::cos(a1) * r1, cy + std::sin(a1) * r1, c);
    }
}
