// Terrain, props and scenery in the sheets. Terrain is plain and solid and
// tells its kinds apart by marks, not colours; scenery is pale and soft, so
// nothing in it asks to be taken or avoided.
#include "tools/make_assets/paint_sprites.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>
#include <initializer_list>

#include "tools/make_assets/paint.h"

namespace {
// Blocks are light and neutral: the game's theme tint gives them colour.
const ALLEGRO_COLOR B_FACE = al_map_rgb(226, 222, 214);
// The block palette runs from this near-white highlight down to the dark line colour, and bevel()
// layers them in that order.
const ALLEGRO_COLOR B_LIGHT = al_map_rgb(255, 255, 250);
const ALLEGRO_COLOR B_SHADE = al_map_rgb(150, 146, 140);
const ALLEGRO_COLOR B_LINE = al_map_rgb(92, 88, 84);
// The item mark and its dark rim keep their own yellow and brown, apart from the neutral block
// shades.
const ALLEGRO_COLOR MARK = al_map_rgb(255, 236, 128);
const ALLEGRO_COLOR MARK_EDGE = al_map_rgb(92, 60, 20);
// This steel trio is shared by the perch, lift, spring base, lever and button, so they read as one
// family of metal props.
const ALLEGRO_COLOR STEEL = al_map_rgb(150, 162, 182);
const ALLEGRO_COLOR STEEL_DARK = al_map_rgb(56, 62, 80);
const ALLEGRO_COLOR STEEL_LIGHT = al_map_rgb(214, 222, 236);

// A plain bevelled block: light top and left, shaded bottom and right.
void bevel(float x, float y, float w, float h, ALLEGRO_COLOR face, ALLEGRO_COLOR light,
           ALLEGRO_COLOR shade, ALLEGRO_COLOR line) {
    // Each rectangle paints over the one before, so the order makes the rim. For w=16 the line
    // colour survives only in column x+15 and the bottom row. Light survives in column x and the
    // top row. Shade survives in column x+14 and the second-to-last row. The face fills x+1 to
    // x+14. Swapping any two steps loses a band.
    paint_rect(x, y, x + w, y + h, line);
    paint_rect(x, y, x + w - 1.0f, y + h - 1.0f, light);
    paint_rect(x + 1.0f, y + 1.0f, x + w - 1.0f, y + h - 1.0f, shade);
    paint_rect(x + 1.0f, y + 1.0f, x + w - 2.0f, y + h - 2.0f, face);
}
void rivets(float x, float y, float w, float h, float inset, ALLEGRO_COLOR c) {
    // Rivets are 2px squares on blocks at least 12px wide and 1px otherwise. Each square is
    // centred on a pixel's centre (px+0.5). For inset 2 and w=16 the rivets sit at x+2 and x+13,
    // one per corner.
    const float r = w >= 12.0f ? 1.0f : 0.5f;
    for (float px : {x + inset, x + w - inset - 1.0f})
        for (float py : {y + inset, y + h - inset - 1.0f})
            paint_rect(px - r + 0.5f, py - r + 0.5f, px + r + 0.5f, py + r + 0.5f, c);
}

// The upper course has one joint at half the width and the lower course has two at the quarters,
// so no vertical joint lines up across the mortar line at mid-height.
void brick(float x, float y, float w, float h) {
    bevel(x, y, w, h, B_FACE, B_LIGHT, B_SHADE, B_LINE);
    // Two courses, the joints offset: a brick is the only block with them.
    const float mid = y + h * 0.5f;
    paint_rect(x + 1.0f, mid - 0.5f, x + w - 1.0f, mid + 0.5f, B_LINE);
    paint_rect(x + w * 0.5f - 0.5f, y + 1.0f, x + w * 0.5f + 0.5f, mid, B_LINE);
    paint_rect(x + w * 0.25f - 0.5f, mid, x + w * 0.25f + 0.5f, y + h - 1.0f, B_LINE);
    paint_rect(x + w * 0.75f - 0.5f, mid, x + w * 0.75f + 0.5f, y + h - 1.0f, B_LINE);
}

// The item block's mark, drawn over it untinted: a diamond that pulses.
void item_mark(float x, float y, float w, float h, int frame, int frames) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // The beat is sin(pi*frame/frames), which rises from 0 and falls back. For frames=4 it gives
    // 0, 0.71, 1, 0.71. A single frame never pulses.
    const float beat =
        frames > 1 ? std::sin(ALLEGRO_PI * static_cast<float>(frame) / static_cast<float>(frames))
                   : 0.0f;
    // On a 16px block the half-diagonal runs from 4.16px at rest to 5.12px at the peak of the
    // beat.
    const float r = std::fmin(w, h) * (0.26f + 0.06f * beat);
    // Two triangles share a base along cy to form the diamond. The edge diamond is 1px larger and
    // the fill is 0.5px smaller, leaving a rim about 1.5px wide.
    al_draw_filled_triangle(cx - r - 1.0f, cy, cx + r + 1.0f, cy, cx, cy - r - 1.0f, MARK_EDGE);
    al_draw_filled_triangle(cx - r - 1.0f, cy, cx + r + 1.0f, cy, cx, cy + r + 1.0f, MARK_EDGE);
    al_draw_filled_triangle(cx - r + 0.5f, cy, cx + r - 0.5f, cy, cx, cy - r + 0.5f, MARK);
    al_draw_filled_triangle(cx - r + 0.5f, cy, cx + r - 0.5f, cy, cx, cy + r - 0.5f, MARK);
    // A short light stroke in the upper half serves as the mark's shine.
    paint_rect(cx - 0.5f, cy - r * 0.5f, cx + 0.5f, cy, B_LIGHT);
}

// The spent block's mark: a dull sunken dot where the diamond was.
void spent_mark(float x, float y, float w, float h) {
    // The dot's radius is 16% of the block's smaller side. It is given 1px extra for its rim in
    // the block line colour.
    const float cx = x + w * 0.5f, cy = y + h * 0.5f, r = std::fmin(w, h) * 0.16f;
    paint_rimmed_ellipse(cx, cy, r + 1.0f, r + 1.0f, 1.0f, al_map_rgb(120, 114, 108), B_LINE);
}

void perch(float x, float y, float w, float h) {
    // The shade is the steel colour scaled to 70%, the same shade the lever and button bases use.
    bevel(x, y, w, h, STEEL, STEEL_LIGHT, paint_scale(STEEL, 0.7f), STEEL_DARK);
    // The slot the blade springs out of, and bolts.
    paint_rect(x + w * 0.3f, y + 1.0f, x + w * 0.7f, y + h * 0.22f, STEEL_DARK);
    rivets(x, y, w, h, 2.5f, STEEL_DARK);
}

void debris(float x, float y, float w, float h) {
    // Three nested triangles share roughly one outline: the dark one is the edge, the inset one is
    // the face, and the smaller one is a lit facet.
    al_draw_filled_triangle(x, y + h, x + w, y + h * 0.3f, x + w * 0.2f, y, B_LINE);
    al_draw_filled_triangle(x + 1.5f, y + h - 1.0f, x + w - 1.5f, y + h * 0.32f, x + w * 0.25f,
                            y + 1.5f, B_FACE);
    al_draw_filled_triangle(x + w * 0.3f, y + h * 0.7f, x + w - 2.0f, y + h * 0.35f, x + w * 0.25f,
                            y + 1.5f, B_LIGHT);
}

// A beam to stand on: bright top, dark underside; a truss below when tall.
void beam(float x, float y, float w, float h, ALLEGRO_COLOR base) {
    const ALLEGRO_COLOR dark = paint_scale(base, 0.45f);
    // Short beams are all plank. Taller ones use 35% of the height, clamped to 6..10px. For
    // example, h=16 gives 6 and h=40 gives 10.
    const float plank = h <= 10.0f ? h : std::fmin(std::fmax(h * 0.35f, 6.0f), 10.0f);
    paint_rect(x, y, x + w, y + plank, dark);
    paint_rect(x, y, x + w, y + plank - 1.0f, base);
    paint_rect(x, y, x + w, y + 1.0f, paint_scale(base, 1.6f));
    // Nails start 4px in and repeat every 8px along the plank's middle.
    for (float px = x + 4.0f; px < x + w - 1.0f; px += 8.0f) // nails
        paint_rect(px, y + plank * 0.5f - 0.5f, px + 1.0f, y + plank * 0.5f + 0.5f, dark);
    // If less than 3px is left below the plank, no truss is drawn.
    if (h - plank < 3.0f) return;
    // Struts from the plank's ends and middle: open below, nothing solid there.
    const float top = y + plank, bottom = y + h;
    // The strut thickness is 5% of the width but never below 1.5px.
    const float t = std::fmax(1.5f, w * 0.05f);
    // Bays are kept roughly square: the width divided by the truss depth, with the depth at least
    // 8, and always at least one bay. For w=64 and h=32 the plank is 10 and the depth 22, giving 2
    // bays of 32px.
    const int bays = static_cast<int>(std::fmax(1.0f, w / std::fmax(h - plank, 8.0f)));
    const float bay = w / static_cast<float>(bays);
    // Each bay gets an X of struts and a post on its left. The struts stop t short of the bottom
    // so they meet the bottom chord.
    for (int i = 0; i < bays; i++) {
        const float l = x + bay * static_cast<float>(i), r = l + bay;
        al_draw_line(l + t, top, r - t, bottom - t, dark, t);
        al_draw_line(r - t, top, l + t, bottom - t, dark, t);
        paint_rect(l, top, l + t, bottom, dark);
    }
    // The last post on the right and the bottom chord close the frame that the per-bay posts leave
    // open.
    paint_rect(x + w - t, top, x + w, bottom, dark);
    paint_rect(x, bottom - t, x + w, bottom, dark);
}

// The lift is drawn as an outline, a steel body and a light top stripe, without a bevel.
void lift(float x, float y, float w, float h) {
    paint_rect(x, y, x + w, y + h, STEEL_DARK);
    paint_rect(x + 1.0f, y + 1.0f, x + w - 1.0f, y + h - 1.0f, STEEL);
    paint_rect(x + 1.0f, y + 1.0f, x + w - 1.0f, y + 2.0f, STEEL_LIGHT);
    // Chevrons on the side say it moves.
    for (float px = x + 4.0f; px + 4.0f < x + w - 2.0f; px += 7.0f)
        al_draw_filled_triangle(px, y + h * 0.35f, px, y + h * 0.75f, px + 3.0f, y + h * 0.55f,
                                STEEL_DARK);
    rivets(x, y, w, h, 2.0f, STEEL_DARK);
}

void pillar(float x, float y, float w, float h) {
    const ALLEGRO_COLOR stone = al_map_rgb(178, 172, 190), dark = al_map_rgb(74, 70, 88);
    // The capital is 10% of the height but no more than 10px. This keeps beam() below on its
    // all-plank branch, so a pillar never gets a truss.
    const float cap = std::fmin(10.0f, h * 0.1f);
    // The shaft is inset 12% of the width on each side, with a dark edge under a stone fill.
    paint_rect(x + w * 0.12f, y + cap, x + w * 0.88f, y + h, dark);
    paint_rect(x + w * 0.12f + 1.0f, y + cap, x + w * 0.88f - 1.0f, y + h - 1.0f, stone);
    paint_rect(x + w * 0.22f, y + cap, x + w * 0.3f, y + h - 1.0f, al_map_rgb(226, 222, 236));
    // Flutes every 14% of the width cover the right part of the shaft. A lighter stripe on the
    // left marks the lit side.
    for (float fx = x + w * 0.42f; fx < x + w * 0.8f; fx += w * 0.14f)
        paint_rect(fx, y + cap + 2.0f, fx + 1.0f, y + h - 3.0f, paint_scale(stone, 0.8f));
    beam(x, y, w, cap, al_map_rgb(196, 190, 210));
}

// A springboard squashed a little more on each frame.
void spring(float x, float y, float w, float h, int frame, int frames) {
    // The squash is frame/frames, so it never reaches 1. The top plate sinks by up to half the
    // height times that. For frames=4 and frame=2, it sinks h*0.25.
    const float squash = frames > 1 ? static_cast<float>(frame) / static_cast<float>(frames) : 0.0f;
    const float plate = std::fmax(2.0f, h * 0.18f);
    const float top = y + (h * 0.5f) * squash;
    const float coil_top = top + plate, coil_bottom = y + h - plate;
    const int turns = 3;
    // The coil is six strokes that zigzag between 25% and 75% of the width. Odd strokes run right
    // to left.
    const float step = (coil_bottom - coil_top) / static_cast<float>(turns * 2);
    for (int i = 0; i < turns * 2; i++) {
        const float y0 = coil_top + step * static_cast<float>(i), y1 = y0 + step;
        const float l = x + w * 0.25f, r = x + w * 0.75f;
        al_draw_line(i % 2 ? r : l, y0, i % 2 ? l : r, y1, STEEL_LIGHT, 1.5f);
    }
    // The plates are painted after the coil so they cover its ends.
    paint_rect(x + 1.0f, top, x + w - 1.0f, top + plate, STEEL_DARK);
    paint_rect(x + 2.0f, top, x + w - 2.0f, top + plate - 1.0f, al_map_rgb(70, 190, 200));
    paint_rect(x, y + h - plate, x + w, y + h, STEEL_DARK);
}

void lever(float x, float y, float w, float h) {
    // The base is at least 3px tall or a quarter of the height.
    const float base_h = std::fmax(3.0f, h * 0.25f);
    // The stick runs from the centre of the base to the upper right, where the knob sits. The
    // bevelled base is drawn last to hide the stick's foot.
    al_draw_line(x + w * 0.5f, y + h - base_h, x + w * 0.8f, y + h * 0.2f, STEEL_DARK,
                 std::fmax(2.0f, w * 0.15f));
    al_draw_filled_circle(x + w * 0.8f, y + h * 0.2f, std::fmax(2.0f, w * 0.18f), STEEL_DARK);
    // The blue knob is 1px smaller than its dark disc, which leaves a rim.
    al_draw_filled_circle(x + w * 0.8f, y + h * 0.2f, std::fmax(1.0f, w * 0.18f - 1.0f),
                          al_map_rgb(90, 130, 230));
    bevel(x, y + h - base_h, w, base_h, STEEL, STEEL_LIGHT, paint_scale(STEEL, 0.7f), STEEL_DARK);
}

void button(float x, float y, float w, float h) {
    // The base is at most 5px tall and 35% of the height.
    const float base_h = std::fmin(5.0f, h * 0.35f);
    const ALLEGRO_COLOR cap = al_map_rgb(170, 90, 220);
    const float cap_h = h - base_h;
    // The cap's vertical radius is the whole height above the base, so its top reaches y. Its
    // lower half is covered by the base painted afterwards.
    paint_rimmed_ellipse(x + w * 0.5f, y + h - base_h, w * 0.36f, cap_h, 1.0f, cap,
                         paint_scale(cap, 0.45f));
    al_draw_filled_ellipse(x + w * 0.4f, y + h - base_h - cap_h * 0.55f, w * 0.08f, cap_h * 0.2f,
                           paint_scale(cap, 1.6f));
    bevel(x, y + h - base_h, w, base_h, STEEL, STEEL_LIGHT, paint_scale(STEEL, 0.7f), STEEL_DARK);
}

// A launcher: a squat dark tower with a muzzle on each side it can fire from.
void cannon(float x, float y, float w, float h, int frame) {
    const ALLEGRO_COLOR body = al_map_rgb(84, 92, 116), dark = al_map_rgb(30, 32, 44);
    // The tower starts a quarter of the way down the sprite. The dome ellipse above it reaches
    // nearly to the top.
    paint_rect(x, y + h * 0.25f, x + w, y + h, dark);
    paint_rect(x + 1.0f, y + h * 0.25f + 1.0f, x + w - 1.0f, y + h - 1.0f, body);
    paint_rimmed_ellipse(x + w * 0.5f, y + h * 0.3f, w * 0.42f, h * 0.24f, 1.0f, body, dark);
    paint_rect(x + 2.0f, y + h * 0.55f, x + w - 2.0f, y + h * 0.6f, dark);
    paint_rect(x + w * 0.2f, y + h * 0.3f, x + w * 0.3f, y + h * 0.9f, paint_scale(body, 1.5f));
    // The muzzle radius is 18% of the smaller side. A grey ring 1px wider surrounds the black
    // bore.
    const float mr = std::fmin(w, h) * 0.18f;
    al_draw_filled_circle(x + w * 0.5f, y + h * 0.33f, mr + 1.0f, al_map_rgb(150, 160, 180));
    al_draw_filled_circle(x + w * 0.5f, y + h * 0.33f, mr, al_map_rgb(0, 0, 0));
    // On odd frames a yellow flash fills half the bore, so alternating frames blink.
    if (frame % 2)
        al_draw_filled_circle(x + w * 0.5f, y + h * 0.33f, mr * 0.5f, al_map_rgb(255, 220, 60));
    // Rivets are placed on the lower 45% only, below the band.
    rivets(x, y + h * 0.55f, w, h * 0.45f, 2.0f, dark);
}

void speck(float x, float y, float w, float h, ALLEGRO_COLOR c) {
    // At 3px or less an ellipse has no room, so a plain square of the colour stands in.
    if (w <= 3.0f || h <= 3.0f) {
        paint_rect(x, y, x + w, y + h, c);
        return;
    }
    // A darker full ellipse is overlaid with a lighter, smaller one nudged up-left.
    al_draw_filled_ellipse(x + w * 0.5f, y + h * 0.5f, w * 0.5f, h * 0.5f, paint_scale(c, 0.8f));
    al_draw_filled_ellipse(x + w * 0.45f, y + h * 0.45f, w * 0.3f, h * 0.3f, paint_scale(c, 1.3f));
}

// A sparkle: a pale cross with a white heart, no outline, as it is no pickup.
void glint(float x, float y, float w, float h, ALLEGRO_COLOR c) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Both arms are 1px wide and span the whole rectangle through its centre.
    paint_rect(cx - 0.5f, y, cx + 0.5f, y + h, c);
    paint_rect(x, cy - 0.5f, x + w, cy + 0.5f, c);
    paint_rect(cx - 0.5f, cy - 0.5f, cx + 0.5f, cy + 0.5f, al_map_rgb(255, 255, 255));
}

void glow(float x, float y, float w, float h) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // Four ellipses shrink by 22% each (k = 1, 0.78, 0.56, 0.34) and brighten (200, 218, 236, 254
    // grey). The largest is drawn first so each smaller one sits on top. The base colour is not
    // used.
    for (int i = 0; i < 4; i++) {
        const float k = 1.0f - 0.22f * static_cast<float>(i);
        const int v = 200 + 18 * i;
        al_draw_filled_ellipse(cx, cy, w * 0.5f * k, h * 0.5f * k, al_map_rgb(v, v, v));
    }
}

void flag(float x, float y, float w, float h, ALLEGRO_COLOR c, int frame) {
    paint_rect(x, y, x + 1.0f, y + h, al_map_rgb(90, 80, 70));
    // The tip of the cloth drops 0, 1 or 2px as the frame cycles through three.
    const float wave = (frame % 3) * 1.0f;
    // A darker triangle is drawn first and the base-coloured one inset over it, giving the cloth
    // an edge.
    al_draw_filled_triangle(x + 1.0f, y, x + 1.0f, y + h * 0.5f, x + w, y + h * 0.2f + wave,
                            paint_scale(c, 0.6f));
    al_draw_filled_triangle(x + 1.0f, y + 1.0f, x + 1.0f, y + h * 0.5f - 1.0f, x + w - 1.5f,
                            y + h * 0.2f + wave, c);
}

void pole(float x, float y, float w, float h) {
    // The top 2px are a pale knob and the rest is the dark shaft.
    paint_rect(x, y + 2.0f, x + w, y + h, al_map_rgb(90, 80, 70));
    paint_rect(x, y, x + w, y + 2.0f, al_map_rgb(230, 220, 170));
}

void curtain(float x, float y, float w, float h, ALLEGRO_COLOR c) {
    paint_rect(x, y, x + w, y + h, paint_scale(c, 0.7f));
    // Folds are an eighth of the width but at least 6px. Each has a base-coloured band with a
    // lighter streak, on a shaded backing.
    const float fold = std::fmax(6.0f, w / 8.0f);
    for (float fx = x; fx < x + w; fx += fold) {
        paint_rect(fx + fold * 0.2f, y, fx + fold * 0.6f, y + h, c);
        paint_rect(fx + fold * 0.3f, y, fx + fold * 0.4f, y + h, paint_scale(c, 1.3f));
    }
    // The hem is 4px tall, or 10% of short curtains, and is drawn at half brightness.
    paint_rect(x, y + h - std::fmin(4.0f, h * 0.1f), x + w, y + h, paint_scale(c, 0.5f));
}

void window(float x, float y, float w, float h, bool broken) {
    const ALLEGRO_COLOR frame_c = al_map_rgb(96, 84, 110), pane = al_map_rgb(190, 214, 236);
    paint_rect(x, y, x + w, y + h, frame_c);
    // The bar width is 6% of the width but at least 2px.
    const float bar = std::fmax(2.0f, w * 0.06f);
    for (int i = 0; i < 2; i++)
        for (int j = 0; j < 2; j++) {
            // Panes tile 2 by 2 inside the frame colour. For w=32 the bar is 2, the panes start at
            // x+2 and x+17 and are 13px wide, and the bars fall at x+15 and x+30.
            const float px = x + bar + (w - bar) * 0.5f * static_cast<float>(i);
            const float py = y + bar + (h - bar) * 0.5f * static_cast<float>(j);
            const float pw = (w - bar) * 0.5f - bar, ph = (h - bar) * 0.5f - bar;
            paint_rect(px, py, px + pw, py + ph, broken ? al_map_rgb(36, 32, 48) : pane);
            // A broken pane is dark with two pale shards left in opposite corners. A whole pane
            // gets a single white glare.
            if (broken) {
                al_draw_filled_triangle(px, py, px + pw * 0.5f, py, px, py + ph * 0.6f, pane);
                al_draw_filled_triangle(px + pw, py + ph, px + pw * 0.6f, py + ph, px + pw,
                                        py + ph * 0.5f, pane);
            } else {
                al_draw_filled_triangle(px + 2.0f, py + ph * 0.6f, px + pw * 0.5f, py + 2.0f,
                                        px + pw * 0.6f, py + 2.0f, al_map_rgb(236, 244, 252));
            }
        }
}

void drop(float x, float y, float w, float h, ALLEGRO_COLOR c) {
    // The radius is half the width or 35% of the height, whichever is smaller. The circle rests on
    // the bottom and the triangle rises from its centre line to the top point.
    const float r = std::fmin(w * 0.5f, h * 0.35f), cx = x + w * 0.5f, cy = y + h - r;
    al_draw_filled_triangle(cx - r, cy, cx + r, cy, cx, y, c);
    al_draw_filled_circle(cx, cy, r, c);
    // The highlight keeps at least 0.6px radius so tiny drops still show one.
    al_draw_filled_circle(cx - r * 0.3f, cy - r * 0.2f, std::fmax(0.6f, r * 0.3f),
                          paint_scale(c, 1.4f));
}
} // namespace

void paint_terrain(float x, float y, float w, float h, sheet_shape shape, ALLEGRO_COLOR base,
                   int frame, int frames) {
    // Only the item mark and spring use frames, only the pipe and beam use base, and only the
    // cannon uses frame alone.
    switch (shape) {
    case SHAPE_BRICK:
        brick(x, y, w, h);
        break;
    case SHAPE_ITEM_BLOCK:
        // The item block is a bevelled body with rivets. Its diamond is the separate
        // SHAPE_ITEM_MARK, painted over it.
        bevel(x, y, w, h, B_FACE, B_LIGHT, B_SHADE, B_LINE);
        rivets(x, y, w, h, 2.0f, B_LINE);
        break;
    case SHAPE_ITEM_MARK:
        item_mark(x, y, w, h, frame, frames);
        break;
    case SHAPE_SPENT_BLOCK:
        // Flat: no bevel, just the outline and the rivets of an item block.
        paint_rect(x, y, x + w, y + h, B_LINE);
        paint_rect(x + 1.0f, y + 1.0f, x + w - 1.0f, y + h - 1.0f, B_SHADE);
        rivets(x, y, w, h, 2.0f, B_LINE);
        break;
    case SHAPE_SPENT_MARK:
        spent_mark(x, y, w, h);
        break;
    case SHAPE_PERCH_BLOCK:
        perch(x, y, w, h);
        break;
    case SHAPE_DEBRIS:
        debris(x, y, w, h);
        break;
    case SHAPE_LIFT:
        lift(x, y, w, h);
        break;
    case SHAPE_PILLAR:
        pillar(x, y, w, h);
        break;
    case SHAPE_SPRING:
        spring(x, y, w, h, frame, frames);
        break;
    case SHAPE_PIPE:
        paint_pipe(x, y, w, h, base);
        break;
    case SHAPE_SWITCH:
        lever(x, y, w, h);
        break;
    case SHAPE_BUTTON:
        button(x, y, w, h);
        break;
    case SHAPE_CANNON:
        cannon(x, y, w, h, frame);
        break;
    // Any shape not listed here falls through to a beam in the base colour.
    default:
        beam(x, y, w, h, base);
        break;
    }
}

void paint_decor(float x, float y, float w, float h, sheet_shape shape, ALLEGRO_COLOR base,
                 int frame) {
    // Only the speck, drop, glint, flag and curtain take the base colour. Every other listed shape
    // brings its own.
    switch (shape) {
    case SHAPE_SPECK:
        speck(x, y, w, h, base);
        break;
    case SHAPE_DROP:
        drop(x, y, w, h, base);
        break;
    case SHAPE_GLINT:
        glint(x, y, w, h, base);
        break;
    case SHAPE_GLOW:
        glow(x, y, w, h);
        break;
    case SHAPE_FLAG:
        flag(x, y, w, h, base, frame);
        break;
    case SHAPE_POLE:
        pole(x, y, w, h);
        break;
    case SHAPE_CURTAIN:
        curtain(x, y, w, h, base);
        break;
    case SHAPE_WINDOW:
        window(x, y, w, h, false);
        break;
    case SHAPE_BROKEN_WINDOW:
        window(x, y, w, h, true);
        break;
    // Shapes not listed here go to paint_decoration with the base colour.
    default:
        paint_decoration(x, y, w, h, base);
        break;
    }
}
