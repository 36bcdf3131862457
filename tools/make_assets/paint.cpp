#include "tools/make_assets/paint.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>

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
    float h = std::fmod(hue, 360.0f) / 60.0f;
    float c = val * sat, xx = c * (1.0f - std::fabs(std::fmod(h, 2.0f) - 1.0f)), m = val - c;
    float r = 0, g = 0, b = 0;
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
    if (k <= 1.0f) return al_map_rgb_f(c.r * k, c.g * k, c.b * k);
    float t = k - 1.0f;
    return al_map_rgb_f(clamp01(c.r + (1 - c.r) * t), clamp01(c.g + (1 - c.g) * t),
                        clamp01(c.b + (1 - c.b) * t));
}

static void eyes(float cx, float cy, float spread, float r) {
    if (r < 0.75f) {
        al_draw_filled_rectangle(cx - spread - 0.5f, cy - 0.5f, cx - spread + 0.5f, cy + 0.5f,
                                 BLACK);
        al_draw_filled_rectangle(cx + spread - 0.5f, cy - 0.5f, cx + spread + 0.5f, cy + 0.5f,
                                 BLACK);
        return;
    }
    al_draw_filled_circle(cx - spread, cy, r, WHITE);
    al_draw_filled_circle(cx + spread, cy, r, WHITE);
    al_draw_filled_circle(cx - spread + r * 0.3f, cy, r * 0.5f, BLACK);
    al_draw_filled_circle(cx + spread + r * 0.3f, cy, r * 0.5f, BLACK);
}

void paint_figure(float x, float y, float w, float h, ALLEGRO_COLOR body) {
    const float cx = x + w * 0.5f;
    const float head_r = fmin2(w * 0.32f, h * 0.2f);
    const float head_cy = y + head_r + 0.5f;
    const float body_top = head_cy + head_r * 0.6f;
    const float leg_top = y + h * 0.78f;
    // Legs first, so the body overlaps them; both legs reach the bottom row.
    al_draw_filled_rectangle(x + w * 0.25f, leg_top, x + w * 0.45f, y + h, paint_scale(body, 0.5f));
    al_draw_filled_rectangle(x + w * 0.55f, leg_top, x + w * 0.75f, y + h, paint_scale(body, 0.5f));
    al_draw_filled_rounded_rectangle(x + w * 0.15f, body_top, x + w * 0.85f, leg_top + 1.0f, 2, 2,
                                     body);
    al_draw_filled_circle(cx, head_cy, head_r, al_map_rgb(250, 205, 160));
    al_draw_filled_rectangle(cx - head_r, head_cy - head_r, cx + head_r, head_cy - head_r * 0.3f,
                             body); // cap
    eyes(cx, head_cy + head_r * 0.15f, head_r * 0.45f, head_r * 0.3f);
}

void paint_enemy(float x, float y, float w, float h, ALLEGRO_COLOR body) {
    const float cx = x + w * 0.5f;
    const float foot_h = h * 0.15f;
    al_draw_filled_rectangle(x + w * 0.1f, y + h - foot_h, x + w * 0.4f, y + h,
                             paint_scale(body, 0.4f));
    al_draw_filled_rectangle(x + w * 0.6f, y + h - foot_h, x + w * 0.9f, y + h,
                             paint_scale(body, 0.4f));
    al_draw_filled_ellipse(cx, y + (h - foot_h) * 0.55f, w * 0.5f, (h - foot_h) * 0.55f, body);
    const float r = fmin2(w, h) * 0.12f;
    eyes(cx, y + h * 0.38f, w * 0.18f, r);
    if (r >= 1.0f) // angry brows tell enemies from friends
        al_draw_line(cx - w * 0.3f, y + h * 0.38f - r * 2.0f, cx - w * 0.06f, y + h * 0.38f - r,
                     BLACK, 1.0f);
    if (r >= 1.0f)
        al_draw_line(cx + w * 0.3f, y + h * 0.38f - r * 2.0f, cx + w * 0.06f, y + h * 0.38f - r,
                     BLACK, 1.0f);
}

void paint_coin(float x, float y, float w, float h) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    al_draw_filled_ellipse(cx, cy, w * 0.5f, h * 0.5f, al_map_rgb(170, 110, 0));
    al_draw_filled_ellipse(cx, cy, w * 0.5f - 1.0f, h * 0.5f - 1.0f, al_map_rgb(255, 200, 20));
    al_draw_filled_rectangle(cx - 0.5f, y + h * 0.25f, cx + 0.5f, y + h * 0.75f,
                             al_map_rgb(255, 245, 170));
}

void paint_hazard(float x, float y, float w, float h) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const ALLEGRO_COLOR red = al_map_rgb(230, 30, 20), dark = al_map_rgb(120, 0, 0);
    const float r = fmin2(w, h) * 0.5f;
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
    al_draw_filled_rectangle(x, y, x + w, y + h, paint_scale(base, 0.55f));
    al_draw_filled_rectangle(x, y, x + w - 1.0f, y + h - 1.0f, paint_scale(base, 1.3f));
    al_draw_filled_rectangle(x + 1.0f, y + 1.0f, x + w - 1.0f, y + h - 1.0f, base);
    if (w >= 8 && h >= 8) { // mortar lines of a brick course
        al_draw_filled_rectangle(x + 1, y + h * 0.5f - 0.5f, x + w - 1, y + h * 0.5f + 0.5f,
                                 paint_scale(base, 0.7f));
        al_draw_filled_rectangle(x + w * 0.5f - 0.5f, y + 1, x + w * 0.5f + 0.5f, y + h * 0.5f,
                                 paint_scale(base, 0.7f));
    }
}

void paint_platform(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    const float plank = h < 6.0f ? h : (h * 0.4f > 8.0f ? 8.0f : h * 0.4f);
    al_draw_filled_rectangle(x, y, x + w, y + plank, base);
    al_draw_filled_rectangle(x, y, x + w, y + 1.0f, paint_scale(base, 1.6f));
    // Posts under the plank, with gaps: nothing solid from below.
    for (float px = x + 2.0f; px + 2.0f <= x + w; px += 12.0f)
        al_draw_filled_rectangle(px, y + plank, px + 2.0f, y + h, paint_scale(base, 0.6f));
}

void paint_pipe(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    const float rim = h * 0.25f > 10.0f ? 10.0f : h * 0.25f;
    al_draw_filled_rectangle(x + w * 0.1f, y + rim, x + w * 0.9f, y + h, base);
    al_draw_filled_rectangle(x + w * 0.2f, y + rim, x + w * 0.3f, y + h, paint_scale(base, 1.5f));
    al_draw_filled_rectangle(x, y, x + w, y + rim, paint_scale(base, 0.8f));
    al_draw_filled_rectangle(x + w * 0.1f, y + 1, x + w * 0.2f, y + rim - 1,
                             paint_scale(base, 1.5f));
}

void paint_pipe_sideways(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    // The upright pipe turned a quarter anticlockwise: its top becomes the left.
    ALLEGRO_TRANSFORM saved, turn;
    al_copy_transform(&saved, al_get_current_transform());
    al_identity_transform(&turn);
    al_rotate_transform(&turn, -ALLEGRO_PI / 2);
    al_translate_transform(&turn, x, y + h);
    al_compose_transform(&turn, &saved);
    al_use_transform(&turn);
    paint_pipe(0, 0, h, w, base);
    al_use_transform(&saved);
}

void paint_decoration(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    al_draw_filled_rounded_rectangle(x, y, x + w, y + h, w * 0.3f, h * 0.3f,
                                     paint_scale(base, 1.4f));
    if (w >= 6 && h >= 6)
        al_draw_filled_ellipse(x + w * 0.5f, y + h * 0.5f, w * 0.25f, h * 0.25f,
                               paint_scale(base, 1.7f));
}

void paint_frame_marker(float x, float y, float w, float h, int frame, int frames) {
    if (frames < 2 || w < 4 || h < 4) return;
    const float span = w - 3.0f;
    const float mx = x + 1.0f + span * static_cast<float>(frame) / static_cast<float>(frames - 1);
    al_draw_filled_rectangle(mx, y + 1.0f, mx + 2.0f, y + 3.0f, al_map_rgb(255, 255, 255));
    al_draw_filled_rectangle(mx + 0.5f, y + 1.5f, mx + 1.5f, y + 2.5f, al_map_rgb(0, 0, 0));
}
