// Friends, foes and bosses. A face tells the families apart at any size:
// friends have dot eyes and a smile, foes and bosses white eyes under angry
// brows in the one brow colour nothing else paints. The body tells a foe's
// way of moving, spikes on top say a stomp will not beat it, horns mark a
// boss.
#include "tools/make_assets/paint_sprites.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>

#include "tools/make_assets/paint.h"

namespace {
const ALLEGRO_COLOR WHITE = al_map_rgb(255, 255, 255);
const ALLEGRO_COLOR PUPIL = al_map_rgb(0, 0, 0);
const ALLEGRO_COLOR SKIN = al_map_rgb(252, 218, 184);
const ALLEGRO_COLOR SKIN_EDGE = al_map_rgb(196, 146, 118);
const ALLEGRO_COLOR SMILE = al_map_rgb(128, 62, 58);
const ALLEGRO_COLOR CHEEK = al_map_rgb(248, 168, 160);
// The crest spikes reuse SHEET_SPIKE's channels, so they match the sheet's other spikes.
const ALLEGRO_COLOR SPIKE = al_map_rgb(SHEET_SPIKE.r, SHEET_SPIKE.g, SHEET_SPIKE.b);
const ALLEGRO_COLOR SPIKE_EDGE = al_map_rgb(64, 66, 84);
const ALLEGRO_COLOR HORN = al_map_rgb(242, 230, 198);
const ALLEGRO_COLOR HORN_EDGE = al_map_rgb(96, 82, 60);
const ALLEGRO_COLOR EARTH = al_map_rgb(112, 80, 52);
const ALLEGRO_COLOR EARTH_EDGE = al_map_rgb(62, 42, 26);
const ALLEGRO_COLOR EARTH_CRUMB = al_map_rgb(150, 114, 80);
const ALLEGRO_COLOR STEM = al_map_rgb(64, 150, 66);
const ALLEGRO_COLOR STEM_EDGE = al_map_rgb(26, 70, 30);
const ALLEGRO_COLOR MOUTH = al_map_rgb(70, 14, 36);

// The top half of an ellipse standing on base_y.
void dome(float cx, float base_y, float rx, float ry, ALLEGRO_COLOR c) {
    // The dome is sixteen wedges fanned from the base centre from angle 0 to π. The sine is
    // subtracted because y grows downwards.
    constexpr int STEPS = 16;
    for (int i = 0; i < STEPS; i++) {
        const float a0 = ALLEGRO_PI * static_cast<float>(i) / STEPS;
        const float a1 = ALLEGRO_PI * static_cast<float>(i + 1) / STEPS;
        al_draw_filled_triangle(cx, base_y, cx + std::cos(a0) * rx, base_y - std::sin(a0) * ry,
                                cx + std::cos(a1) * rx, base_y - std::sin(a1) * ry, c);
    }
}

// A row of spikes standing on base_y between x0 and x1: never fewer than
// three, so a crest never reads as a pair of horns.
void spikes(float x0, float x1, float base_y, float spike_h) {
    const float span = x1 - x0;
    // For example, a span of 40 px gives 5 spikes of 8 px each, and a span of 14 px gives 3 spikes
    // of about 4.7 px.
    const int n = span < 24.0f ? 3 : static_cast<int>(span / 7.0f);
    const float step = span / static_cast<float>(n);
    for (int i = 0; i < n; i++) {
        const float l = x0 + step * static_cast<float>(i), r = l + step, m = (l + r) * 0.5f;
        // The outline triangle is drawn 0.5 px wider and taller, and the spike colour is then
        // drawn inset inside it.
        al_draw_filled_triangle(l - 0.5f, base_y + 1.5f, r + 0.5f, base_y + 1.5f, m,
                                base_y - spike_h - 0.5f, SPIKE_EDGE);
        al_draw_filled_triangle(l + 0.6f, base_y + 1.0f, r - 0.6f, base_y + 1.0f, m,
                                base_y - spike_h + 1.2f, SPIKE);
    }
}

// Two horns curling out of the top corners of a body whose top is at top_y.
void horns(float cx, float top_y, float half_w, float horn_h) {
    // side -1 paints the left horn and +1 the mirrored right one.
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const float root_in = cx + s * half_w * 0.35f, root_out = cx + s * half_w * 0.75f;
        const float tip_x = cx + s * (half_w * 0.95f), tip_y = top_y - horn_h;
        // Each horn's root reaches 0.6 of horn_h below top_y, into the body; the callers draw the
        // crest after the body, so the root covers the body's top edge.
        al_draw_filled_triangle(root_in, top_y + horn_h * 0.6f, root_out + s, top_y + horn_h * 0.6f,
                                tip_x + s, tip_y - 1.0f, HORN_EDGE);
        al_draw_filled_triangle(root_in + s * 1.5f, top_y + horn_h * 0.45f, root_out - s * 0.5f,
                                top_y + horn_h * 0.45f, tip_x, tip_y + 0.5f, HORN);
    }
}

// White eyes with pupils under brows slanting down to the middle: angry.
void angry_face(float cx, float ey, float spread, float r, bool closed) {
    // The brow is at least 1.3 px thick, so small faces still show it.
    const float t = std::fmax(1.3f, r * 0.6f); // brow thickness
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const float ex = cx + s * spread;
        if (closed) {
            // Closed eyes are a flat black bar in place of the white eye and pupil.
            al_draw_filled_rectangle(ex - r, ey, ex + r, ey + std::fmax(1.0f, r * 0.4f), PUPIL);
        } else {
            al_draw_filled_ellipse(ex, ey, std::fmax(r, 1.0f), std::fmax(r * 1.15f, 1.0f), WHITE);
            const float pr = std::fmax(r * 0.55f, 0.6f);
            // The pupil is a square set low in the eye, reaching further below its centre than
            // above.
            al_draw_filled_rectangle(ex - pr, ey - pr * 0.6f, ex + pr, ey + pr * 1.4f, PUPIL);
        }
        // Outer end high, inner end low.
        const float ox = ex + s * r * 1.3f, oy = ey - r * 1.9f - t * 0.5f;
        const float ix = ex - s * r * 0.9f, iy = ey - r * 0.9f - t * 0.5f;
        // The outer brow end is 1.9 r above the eye and the inner end only 0.9 r, so the brows
        // slope down towards the middle.
        paint_quad(ox, oy, ix, iy, ix, iy + t, ox, oy + t, paint_rgb(SHEET_BROW));
    }
}

// Fangs under the eyes of a foe big enough to show them.
void fangs(float cx, float my, float w) {
    // Fangs are skipped below 14 px of width, where they would not read.
    if (w < 14.0f) return;
    const float half = std::fmax(w * 0.14f, 2.0f), fh = std::fmax(w * 0.08f, 1.5f);
    al_draw_filled_rectangle(cx - half - 1.0f, my - 1.0f, cx + half + 1.0f, my + 0.5f, MOUTH);
    al_draw_filled_triangle(cx - half, my, cx - half + fh, my, cx - half + fh * 0.5f, my + fh,
                            WHITE);
    al_draw_filled_triangle(cx + half - fh, my, cx + half, my, cx + half - fh * 0.5f, my + fh,
                            WHITE);
}

struct body_box {
    float x, y, w, h; // what is left below the spikes or horns
};

body_box below_crest(float x, float y, float w, float h, const foe_style &st) {
    if (!st.spiked && !st.boss) return {x, y, w, h};
    // The crest is a fifth of the height (0.16 for a boss), kept between 3 and 24 px. For example,
    // a spiked h 32 gives 6.4 px, and a boss of h 200 gives 32, cut to 24. A foe that is both
    // spiked and a boss uses the boss fraction.
    const float crest = std::fmin(std::fmax(3.0f, h * (st.boss ? 0.16f : 0.2f)), 24.0f);
    return {x, y + crest, w, h - crest};
}

void crest(float cx, float top, float half_w, float h, const foe_style &st) {
    // This must use the same formula as below_crest, so the horns and spikes exactly fill the room
    // left above the body.
    const float crest_h = std::fmin(std::fmax(3.0f, h * (st.boss ? 0.16f : 0.2f)), 24.0f);
    if (st.boss) horns(cx, top, half_w, crest_h);
    if (st.spiked) spikes(cx - half_w * 0.45f, cx + half_w * 0.45f, top + 1.0f, crest_h);
}

void feet(float x, float w, float bottom, float foot_h, ALLEGRO_COLOR c, int frame) {
    // Every other frame lifts the left foot a pixel: a step, while the right
    // one always stands on the bottom row.
    const float lift = frame % 2 ? 1.0f : 0.0f;
    al_draw_filled_rounded_rectangle(x + w * 0.12f, bottom - foot_h - lift, x + w * 0.42f,
                                     bottom - lift, 1.0f, 1.0f, c);
    al_draw_filled_rounded_rectangle(x + w * 0.58f, bottom - foot_h, x + w * 0.88f, bottom, 1.0f,
                                     1.0f, c);
}

float rim_of(float w, const foe_style &st) {
    // The rim is 2 px only for bosses wider than 40 px; everything else gets 1 px.
    return st.boss && w > 40.0f ? 2.0f : 1.0f;
}

void walker(float x, float y, float w, float h, const foe_style &st, int frame) {
    const ALLEGRO_COLOR dark = paint_scale(st.body, 0.42f);
    const body_box b = below_crest(x, y, w, h, st);
    const float cx = x + w * 0.5f, foot_h = std::fmax(2.0f, h * 0.14f);
    // The body ellipse ends 0.6 of a foot height above the box bottom, so it overlaps the feet.
    // For example, w 24 and h 24 with no crest give foot_h 3.36, a bottom at y + 21.98, ry 10.99
    // and rx 11.52.
    const float bottom = b.y + b.h - foot_h * 0.6f;
    const float rx = w * 0.48f, ry = (bottom - b.y) * 0.5f, cy = b.y + ry;
    // The feet are drawn first, at the frame's bottom, so the body covers their tops.
    feet(x, w, y + h, foot_h, dark, frame);
    paint_rimmed_ellipse(cx, cy, rx, ry, rim_of(w, st), st.body, dark);
    al_draw_filled_ellipse(cx, cy + ry * 0.45f, rx * 0.55f, ry * 0.35f,
                           paint_scale(st.body, 1.35f));
    // The crest is drawn after the body, so it sits over the body's top edge.
    crest(cx, b.y, rx, h, st);
    const float r = std::fmax(1.2f, std::fmin(rx, ry) * 0.26f);
    angry_face(cx, cy - ry * 0.12f, rx * 0.4f, r, st.eyes_closed);
    fangs(cx, cy + ry * 0.42f, w);
}

// Pale wings spread level from the body's sides, a little up on even frames
// and down on odd ones, with feather lines along them.
void wings(float cx, float cy, float body_rx, float ry, float half_w, ALLEGRO_COLOR body,
           int frame) {
    const ALLEGRO_COLOR edge = paint_scale(body, 0.42f), wing = paint_scale(body, 1.75f);
    const float th = std::fmax(2.0f, ry * 0.5f);
    // The frame's parity picks the wing tip's height: 0.3 ry above the body centre on even frames
    // and 0.45 ry below it on odd ones.
    const float tip_y = cy + (frame % 2 ? ry * 0.45f : -ry * 0.3f);
    for (int side = -1; side <= 1; side += 2) {
        const float s = static_cast<float>(side);
        const float root = cx + s * body_rx * 0.6f, tip = cx + s * (half_w - 0.5f);
        // The outline quad is 1 px bigger at every corner than the fill quad drawn over it.
        paint_quad(root, cy - th - 1.0f, tip + s * 0.5f, tip_y - th * 0.6f - 1.0f, tip + s * 0.5f,
                   tip_y + th * 0.3f + 1.0f, root, cy + th + 1.0f, edge);
        paint_quad(root, cy - th, tip - s * 0.5f, tip_y - th * 0.6f, tip - s * 0.5f,
                   tip_y + th * 0.3f, root, cy + th, wing);
        // Two feather lines are drawn, at a third and two thirds of the way along the wing's lower
        // edge.
        for (int k = 1; k <= 2; k++) {
            const float t = static_cast<float>(k) / 3.0f;
            const float fx = root + (tip - root) * t;
            const float fy = cy + th + (tip_y + th * 0.3f - cy - th) * t;
            al_draw_filled_rectangle(fx - 0.5f, fy - th * 0.7f, fx + 0.5f, fy, edge);
        }
    }
}

void flyer(float x, float y, float w, float h, const foe_style &st, int frame) {
    const ALLEGRO_COLOR dark = paint_scale(st.body, 0.42f);
    const body_box b = below_crest(x, y, w, h, st);
    const float cx = x + w * 0.5f;
    // The body is 0.3 w wide, which leaves room for the wings out to w/2. Its ry is at least 0.3
    // of the box height (or 1.1 rx if larger) and at most 0.42 of it.
    const float rx = w * 0.3f, ry = std::fmin(b.h * 0.42f, std::fmax(rx * 1.1f, b.h * 0.3f));
    const float cy = b.y + ry + 0.5f;
    // The wings are drawn first, so the body covers their roots.
    wings(cx, cy, rx, ry, w * 0.5f, st.body, frame);
    paint_rimmed_ellipse(cx, cy, rx, ry, rim_of(w, st), st.body, dark);
    // A small tail under the body, so nothing about it reads as feet.
    al_draw_filled_triangle(cx - rx * 0.3f, cy + ry * 0.8f, cx + rx * 0.3f, cy + ry * 0.8f, cx,
                            std::fmin(cy + ry * 1.5f, y + h), dark);
    crest(cx, b.y, rx, h, st);
    const float r = std::fmax(1.2f, std::fmin(rx, ry) * 0.3f);
    angry_face(cx, cy - ry * 0.1f, rx * 0.42f, r, st.eyes_closed);
    fangs(cx, cy + ry * 0.5f, w * 0.8f);
}

// A shelled kind: a dark, ridged dome over a body in its own colour that
// peeks out under the rim.
void shelled(float x, float y, float w, float h, const foe_style &st, int frame) {
    const ALLEGRO_COLOR dark = paint_scale(st.body, 0.42f);
    const ALLEGRO_COLOR shell = paint_scale(st.body, 0.7f), ridge = paint_scale(st.body, 0.35f);
    const body_box b = below_crest(x, y, w, h, st);
    const float cx = x + w * 0.5f, foot_h = std::fmax(2.0f, h * 0.13f);
    // A frame more than 1.2 times taller than wide puts the shell's rim halfway down the body box
    // instead of at 60%.
    const bool tall = h > w * 1.2f;
    const float rim_y = b.y + b.h * (tall ? 0.5f : 0.6f);
    feet(x, w, y + h, foot_h, dark, frame);
    const float face_bottom = y + h - foot_h * 0.5f;
    paint_rimmed_ellipse(cx, (rim_y + face_bottom) * 0.5f, w * 0.42f,
                         (face_bottom - rim_y) * 0.5f + 1.0f, 1.0f, st.body, dark);
    // The ridge-coloured dome is 1 px bigger than the shell dome drawn over it, and so shows as
    // its outline.
    dome(cx, rim_y + 1.0f, w * 0.5f, rim_y + 1.0f - b.y, ridge);
    dome(cx, rim_y, w * 0.5f - 1.0f, rim_y - b.y - 1.0f, shell);
    // Ridges across the dome, then the rim band it ends in.
    const float dh = rim_y - b.y;
    for (int i = 1; i <= 2; i++) {
        const float ry = b.y + dh * 0.34f * static_cast<float>(i);
        // The ridge lines sit at 34% and 68% of the dome height, each as wide as the ellipse at
        // that height: at 34% the half width is w/2 × sqrt(1 - 0.66²), about 0.375 w.
        const float half =
            w * 0.5f * std::sqrt(std::fmax(0.0f, 1.0f - (1.0f - 0.34f * i) * (1.0f - 0.34f * i)));
        al_draw_filled_rectangle(cx - half + 1.5f, ry, cx + half - 1.5f, ry + 1.0f, ridge);
    }
    // A centre seam runs down the shell, and then a 2-px band marks the rim.
    al_draw_filled_rectangle(cx - 0.5f, b.y + 1.5f, cx + 0.5f, rim_y, ridge);
    al_draw_filled_rectangle(x + 0.5f, rim_y - 1.0f, x + w - 0.5f, rim_y + 1.0f, ridge);
    crest(cx, b.y, w * 0.48f, h, st);
    const float r = std::fmax(1.2f, std::fmin(w * 0.12f, (face_bottom - rim_y) * 0.3f));
    angry_face(cx, rim_y + 1.5f + r * 1.9f, w * 0.18f, r, st.eyes_closed);
}

void plant(float x, float y, float w, float h, const foe_style &st, int frame) {
    const ALLEGRO_COLOR dark = paint_scale(st.body, 0.42f);
    const body_box b = below_crest(x, y, w, h, st);
    const float cx = x + w * 0.5f;
    // A tall or a large frame shows its stem; a head alone fills the rest.
    const bool stem = h > w * 1.25f || w >= 40.0f;
    const float head_h = stem ? b.h * 0.5f : b.h;
    const float rx = w * (stem ? 0.36f : 0.47f), ry = head_h * 0.47f;
    const float hy = b.y + ry + 0.5f;
    if (stem) {
        // The stem leans by 6% of the width, to the left on even frames and to the right on odd
        // ones.
        const float sw = std::fmax(2.0f, w * 0.12f), sway = (frame % 2 ? 1.0f : -1.0f) * w * 0.06f;
        const float mid_y = (hy + y + h) * 0.5f;
        // The stem is two quads that bend at mid_y: base to mid, then mid to head. Each gets an
        // edge quad and then a fill inset by 1 px.
        paint_quad(cx - sw, y + h, cx + sw, y + h, cx + sway + sw, mid_y, cx + sway - sw, mid_y,
                   STEM_EDGE);
        paint_quad(cx - sw + 1.0f, y + h, cx + sw - 1.0f, y + h, cx + sway + sw - 1.0f, mid_y,
                   cx + sway - sw + 1.0f, mid_y, STEM);
        paint_quad(cx + sway - sw, mid_y, cx + sway + sw, mid_y, cx + sw, hy, cx - sw, hy,
                   STEM_EDGE);
        paint_quad(cx + sway - sw + 1.0f, mid_y, cx + sway + sw - 1.0f, mid_y, cx + sw - 1.0f, hy,
                   cx - sw + 1.0f, hy, STEM);
        const float leaf_y = mid_y + (y + h - mid_y) * 0.4f;
        al_draw_filled_ellipse(cx - w * 0.2f, leaf_y, w * 0.16f, std::fmax(1.5f, h * 0.05f), STEM);
        al_draw_filled_ellipse(cx + w * 0.2f, leaf_y - h * 0.05f, w * 0.16f,
                               std::fmax(1.5f, h * 0.05f), STEM);
    }
    paint_rimmed_ellipse(cx, hy, rx, ry, rim_of(w, st), st.body, dark);
    crest(cx, b.y, rx, h, st);
    const float r = std::fmax(1.2f, std::fmin(rx, ry) * 0.24f);
    if (!st.mouth) {
        angry_face(cx, hy - ry * 0.05f, rx * 0.42f, r, st.eyes_closed);
        return;
    }
    // With a mouth, the eyes move up to make room below them.
    angry_face(cx, hy - ry * 0.38f, rx * 0.42f, r, st.eyes_closed);
    // The mouth opens and shuts with the frames, teeth along its top.
    const float open = ry * (frame % 2 ? 0.18f : 0.32f) + 0.5f;
    const float my = hy + ry * 0.3f, mw = rx * 0.7f;
    al_draw_filled_ellipse(cx, my, mw, open, MOUTH);
    // A mouth under 4 px of half width gets two teeth instead of three.
    const int teeth = mw < 4.0f ? 2 : 3;
    const float tw = mw * 2.0f / static_cast<float>(teeth);
    const float th = std::fmax(1.0f, open * 0.7f);
    for (int i = 0; i < teeth; i++) {
        const float l = cx - mw + tw * static_cast<float>(i);
        al_draw_filled_triangle(l + 0.5f, my - open + 0.5f, l + tw - 0.5f, my - open + 0.5f,
                                l + tw * 0.5f, my - open + th + 0.5f, WHITE);
    }
}

void burrower(float x, float y, float w, float h, const foe_style &st, int frame) {
    const ALLEGRO_COLOR dark = paint_scale(st.body, 0.42f);
    const body_box b = below_crest(x, y, w, h, st);
    const float cx = x + w * 0.5f;
    // The ground line sits at 62% of the height and rises 1 px on odd frames, so the foe bobs.
    const float ground = y + h * 0.62f - (frame % 2 ? 1.0f : 0.0f);
    const float rx = w * 0.36f, ry = ground - b.y;
    // The dark dome is 1 px larger each way and sits behind the body dome as its outline.
    dome(cx, ground + 1.0f, rx + 1.0f, ry + 1.0f, dark);
    dome(cx, ground + 1.0f, rx, ry, st.body);
    // Half in the ground: a mound of earth over its lower half.
    const float mound_ry = y + h - ground;
    // The mound is centred on the frame's bottom edge, so only its upper half reaches into the
    // frame and covers the body's base.
    paint_rimmed_ellipse(cx, y + h, w * 0.5f, mound_ry + 1.0f, 1.0f, EARTH, EARTH_EDGE);
    // Four crumbs are spaced across the mound, alternating between two heights.
    for (int i = 0; i < 4; i++) {
        const float px = x + w * (0.18f + 0.2f * static_cast<float>(i));
        const float py = ground + mound_ry * (i % 2 ? 0.5f : 0.35f);
        al_draw_filled_rectangle(px, py, px + 1.5f, py + 1.5f, EARTH_CRUMB);
    }
    crest(cx, b.y, rx, h, st);
    const float r = std::fmax(1.2f, std::fmin(rx, ry) * 0.27f);
    angry_face(cx, b.y + ry * 0.55f, rx * 0.42f, r, st.eyes_closed);
}
} // namespace

// Turns a sheet_rgb triple into an opaque colour.
ALLEGRO_COLOR paint_rgb(sheet_rgb c) {
    return al_map_rgb(c.r, c.g, c.b);
}

void paint_friend(float x, float y, float w, float h, ALLEGRO_COLOR body, int frame) {
    const float cx = x + w * 0.5f;
    const ALLEGRO_COLOR edge = paint_scale(body, 0.7f), legs = paint_scale(body, 0.62f);
    // The head is limited by both width and height: w 12 and h 24 give head_r min(4.56, 6) = 4.56.
    const float head_r = std::fmin(w * 0.38f, h * 0.25f);
    const float head_cy = y + head_r + 0.5f;
    const float leg_top = y + h * 0.8f;
    const float body_top = head_cy + head_r * 0.7f;
    // On odd frames the left leg stops 1 px short while the right one stays on the bottom row.
    const float step = frame % 2 ? 1.0f : 0.0f;
    al_draw_filled_rectangle(x + w * 0.27f, leg_top, x + w * 0.45f, y + h - step, legs);
    al_draw_filled_rectangle(x + w * 0.55f, leg_top, x + w * 0.73f, y + h, legs);
    al_draw_filled_rounded_rectangle(x + w * 0.14f, body_top, x + w * 0.86f, leg_top + 1.0f,
                                     w * 0.2f, w * 0.2f, edge);
    al_draw_filled_rounded_rectangle(x + w * 0.14f + 1.0f, body_top + 1.0f, x + w * 0.86f - 1.0f,
                                     leg_top, w * 0.2f, w * 0.2f, body);
    paint_rimmed_ellipse(cx, head_cy, head_r, head_r, 1.0f, SKIN, SKIN_EDGE);
    // Dot eyes and a smile; no brows, ever.
    const float ey = head_cy - head_r * 0.05f, spread = head_r * 0.4f;
    const float d = std::fmax(0.6f, head_r * 0.13f);
    al_draw_filled_rectangle(cx - spread - d, ey - d, cx - spread + d, ey + d, PUPIL);
    al_draw_filled_rectangle(cx + spread - d, ey - d, cx + spread + d, ey + d, PUPIL);
    // The smile is a dark ellipse whose top is covered by a skin-coloured ellipse shifted up,
    // which leaves a crescent. It is drawn only from a head radius of 3.5; cheeks are added from
    // 5.
    if (head_r >= 3.5f) {
        const float my = head_cy + head_r * 0.42f, mrx = head_r * 0.36f, mry = head_r * 0.2f;
        al_draw_filled_ellipse(cx, my, mrx, mry, SMILE);
        al_draw_filled_ellipse(cx, my - std::fmax(1.0f, mry * 0.8f), mrx + 0.5f, mry, SKIN);
    }
    if (head_r >= 5.0f) {
        al_draw_filled_circle(cx - head_r * 0.62f, head_cy + head_r * 0.3f, head_r * 0.14f, CHEEK);
        al_draw_filled_circle(cx + head_r * 0.62f, head_cy + head_r * 0.3f, head_r * 0.14f, CHEEK);
    }
}

void paint_foe(float x, float y, float w, float h, const foe_style &style, int frame) {
    // Any shape not listed here, SHAPE_WALKER included, is drawn as a walker.
    switch (style.shape) {
    case SHAPE_FLYER:
        flyer(x, y, w, h, style, frame);
        break;
    case SHAPE_SHELLED:
        shelled(x, y, w, h, style, frame);
        break;
    case SHAPE_PLANT:
        plant(x, y, w, h, style, frame);
        break;
    case SHAPE_BURROWER:
        burrower(x, y, w, h, style, frame);
        break;
    default:
        walker(x, y, w, h, style, frame);
        break;
    }
}
