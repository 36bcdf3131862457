/*
 * Replaces the stage draw hooks with functions that log each call into the live draw_recorder's
 * calls and then make the matching Allegro call, so the picture is still painted. The constructor
 * installs these hooks, and the destructor clears the live recorder and resets the hooks to their
 * defaults.
 */
#include "tests/stages/draw_recorder.h"

#include <allegro5/allegro_primitives.h>

#include "stages/stage_frame.h"

namespace {
// Only one recorder is live at a time: a newer one takes over, and destroying any recorder clears
// it.
draw_recorder *current = nullptr;

void add(const drawn &d) {
    if (current) current->calls.push_back(d);
}
void bitmap(ALLEGRO_BITMAP *b, float x, float y, int flags) {
    // A plain bitmap records white as its tint, which lets it be compared like a tinted draw.
    add({DRAWN_BITMAP, b, al_map_rgb(255, 255, 255), {}, x, y, 0, 0, flags, 0});
    al_draw_bitmap(b, x, y, flags);
}
void tinted(ALLEGRO_BITMAP *b, ALLEGRO_COLOR c, float x, float y, int flags) {
    add({DRAWN_TINTED, b, c, {}, x, y, 0, 0, flags, 0});
    al_draw_tinted_bitmap(b, c, x, y, flags);
}
void tinted_scaled(ALLEGRO_BITMAP *b, ALLEGRO_COLOR c, float sx, float sy, float sw, float sh,
                   float dx, float dy, float dw, float dh, int flags) {
    add({DRAWN_TINTED_SCALED, b, c, {sx, sy, sw, sh}, dx, dy, dw, dh, flags, 0});
    al_draw_tinted_scaled_bitmap(b, c, sx, sy, sw, sh, dx, dy, dw, dh, flags);
}
void line(float x1, float y1, float x2, float y2, ALLEGRO_COLOR c, float thickness) {
    add({DRAWN_LINE, nullptr, c, {}, x1, y1, x2, y2, 0, thickness});
    al_draw_line(x1, y1, x2, y2, c, thickness);
}
} // namespace

draw_recorder::draw_recorder() {
    current = this;
    stage_draws = {
        .bitmap = bitmap, .tinted = tinted, .tinted_scaled = tinted_scaled, .line = line};
}

draw_recorder::~draw_recorder() {
    current = nullptr;
    stage_draws_reset();
}

std::vector<drawn> draw_recorder::of(ALLEGRO_BITMAP *b) const {
    std::vector<drawn> out;
    for (const drawn &d : calls)
        if (d.bitmap == b && d.kind != DRAWN_LINE) out.push_back(d);
    return out;
}

std::vector<drawn> draw_recorder::lines() const {
    std::vector<drawn> out;
    for (const drawn &d : calls)
        if (d.kind == DRAWN_LINE) out.push_back(d);
    return out;
}
