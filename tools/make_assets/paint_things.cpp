// Pickups and hazards. Pickups are gold or bright inside the one pickup
// outline, with a white shine, each its own shape; hazards are things, not
// creatures, and keep to reds, oranges and yellows with hard edges.
#include "tools/make_assets/paint_sprites.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>

#include "tools/make_assets/paint.h"

namespace {
// The pickup palette; every pickup also takes its outline colour from SHEET_PICKUP_OUTLINE through
// paint_rgb. Each pickup gets its white streak from SHINE.
const ALLEGRO_COLOR SHINE = al_map_rgb(255, 255, 236);
const ALLEGRO_COLOR GOLD = al_map_rgb(255, 204, 36);
const ALLEGRO_COLOR GOLD_DEEP = al_map_rgb(222, 150, 14);
const ALLEGRO_COLOR GEM = al_map_rgb(80, 226, 255);
const ALLEGRO_COLOR GEM_DEEP = al_map_rgb(30, 140, 220);
const ALLEGRO_COLOR RIBBON = al_map_rgb(226, 60, 170);

// The hazard palette: every one of these is warm (see sheet_rgb_is_warm).
const ALLEGRO_COLOR H_EDGE = al_map_rgb(112, 18, 0);
const ALLEGRO_COLOR H_RED = al_map_rgb(226, 42, 16);
const ALLEGRO_COLOR H_ORANGE = al_map_rgb(250, 132, 20);
const ALLEGRO_COLOR H_YELLOW = al_map_rgb(255, 220, 60);
const ALLEGRO_COLOR H_PALE = al_map_rgb(255, 242, 150);

// Draws a stage coin. The width picks the view: 8 px or less gives the coin edge on, anything
// wider gives the full face. For example, w=6 takes the bar branch with corner radius 3, while
// w=16 takes the face branch.
void coin(float x, float y, float w, float h, int frame) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    const ALLEGRO_COLOR edge = paint_rgb(SHEET_PICKUP_OUTLINE);
    if (w <= 8.0f) { // edge on: a rounded bar
        // The bar is filled in the outline colour first, then in gold 1 px inside it, so a 1 px
        // rim of outline is left showing round the gold.
        al_draw_filled_rounded_rectangle(x, y, x + w, y + h, w * 0.5f, w * 0.5f, edge);
        al_draw_filled_rounded_rectangle(x + 1.0f, y + 1.0f, x + w - 1.0f, y + h - 1.0f, w * 0.4f,
                                         w * 0.4f, GOLD);
        // A 1 px wide glint down the middle, running from 20% to 45% of the height.
        paint_rect(cx - 0.5f, y + h * 0.2f, cx + 0.5f, y + h * 0.45f, SHINE);
        return;
    }
    paint_rimmed_ellipse(cx, cy, w * 0.5f, h * 0.5f, 1.0f, GOLD, edge);
    // The deep gold ellipse and the gold one 1 px smaller on top leave a 1 px inner ring. With
    // w=16 the radii are 4.8 and then 3.8.
    al_draw_filled_ellipse(cx, cy, w * 0.3f, h * 0.32f, GOLD_DEEP);
    al_draw_filled_ellipse(cx, cy, w * 0.3f - 1.0f, h * 0.32f - 1.0f, GOLD);
    // Odd and even frames move the streak between 30% and 36% of the width, so the shine flickers.
    // With w=16 it sits at x+4.8 or x+5.76 and is max(1, 1.6) = 1.6 px wide.
    const float sx = x + w * (frame % 2 ? 0.3f : 0.36f);
    paint_rect(sx, y + h * 0.2f, sx + std::fmax(1.0f, w * 0.1f), y + h * 0.5f, SHINE);
}

// A world coin: a broad medal hanging from a ribbon, its shine sweeping
// across as it turns.
void medal(float x, float y, float w, float h, int frame) {
    const ALLEGRO_COLOR edge = paint_rgb(SHEET_PICKUP_OUTLINE);
    // The radius is the smaller of half the width and 34% of the height, and the disc is placed so
    // its bottom meets y+h. Example: w=20 and h=30 give r=min(10, 10.2)=10, cy=y+20 and knot=y+11,
    // one pixel below the disc top.
    const float r = std::fmin(w * 0.5f, h * 0.34f), cx = x + w * 0.5f, cy = y + h - r;
    const float knot = cy - r + 1.0f;
    // The ribbon tails are drawn before the disc, so the disc drawn later hides where they meet.
    // The outline triangles reach knot+1 and the ribbon ones only knot-1, which keeps an outline
    // border round each tail.
    al_draw_filled_triangle(cx - w * 0.36f, y, cx - w * 0.08f, y, cx, knot + 1.0f, edge);
    al_draw_filled_triangle(cx + w * 0.08f, y, cx + w * 0.36f, y, cx, knot + 1.0f, edge);
    al_draw_filled_triangle(cx - w * 0.3f, y + 1.0f, cx - w * 0.12f, y + 1.0f, cx, knot - 1.0f,
                            RIBBON);
    al_draw_filled_triangle(cx + w * 0.12f, y + 1.0f, cx + w * 0.3f, y + 1.0f, cx, knot - 1.0f,
                            RIBBON);
    paint_rimmed_ellipse(cx, cy, r, r, 1.0f, GOLD, edge);
    // A raised ring with a boss in the middle, so it is no stage coin.
    paint_rimmed_ellipse(cx, cy, r * 0.62f, r * 0.62f, std::fmax(1.0f, r * 0.16f), GOLD, GOLD_DEEP);
    paint_rimmed_ellipse(cx, cy, r * 0.24f, r * 0.24f, 1.0f, GOLD_DEEP, edge);
    // The shine steps across the face over four frames, at offsets of -0.6r, -0.25r, 0.1r and
    // 0.45r from the centre. With r=10 that is cx-6, cx-2.5, cx+1 and cx+4.5.
    const float sx = cx - r * 0.6f + r * 0.35f * static_cast<float>(frame % 4);
    paint_rect(sx, cy - r * 0.6f, sx + std::fmax(1.0f, r * 0.2f), cy - r * 0.1f, SHINE);
}

// A world's secret: a cut gem, bright, outlined, shining.
void gem(float x, float y, float w, float h) {
    const ALLEGRO_COLOR edge = paint_rgb(SHEET_PICKUP_OUTLINE);
    // The girdle, the widest line of the gem, sits at 38% of the height. Top and bottom are pulled
    // in half a pixel so the outline stays inside the cell.
    const float cx = x + w * 0.5f, top = y + 0.5f, bottom = y + h - 0.5f, girdle = y + h * 0.38f;
    // The silhouette is drawn in the outline colour: a pavilion triangle down to the bottom, a
    // crown block between 22% and 78% of the width, and two sloping side triangles joining the
    // crown to the girdle corners.
    al_draw_filled_triangle(x, girdle, x + w, girdle, cx, bottom, edge);
    paint_rect(x + w * 0.22f, top, x + w * 0.78f, girdle, edge);
    al_draw_filled_triangle(x, girdle, x + w * 0.22f, top, x + w * 0.22f, girdle, edge);
    al_draw_filled_triangle(x + w, girdle, x + w * 0.78f, top, x + w * 0.78f, girdle, edge);
    // The same shapes are drawn again inset by 1 to 1.5 px, deep blue below and bright above, so
    // the outline is left as a rim.
    al_draw_filled_triangle(x + 1.5f, girdle, x + w - 1.5f, girdle, cx, bottom - 1.5f, GEM_DEEP);
    paint_rect(x + w * 0.22f + 1.0f, top + 1.0f, x + w * 0.78f - 1.0f, girdle, GEM);
    al_draw_filled_triangle(x + 1.5f, girdle, x + w * 0.22f + 1.0f, top + 1.0f,
                            x + w * 0.22f + 1.0f, girdle, GEM);
    al_draw_filled_triangle(x + w - 1.5f, girdle, x + w * 0.78f - 1.0f, top + 1.0f,
                            x + w * 0.78f - 1.0f, girdle, GEM);
    // A lighter facet down the middle of the pavilion; it stops 3 px above the bottom.
    al_draw_filled_triangle(cx - w * 0.15f, girdle, cx + w * 0.15f, girdle, cx, bottom - 3.0f, GEM);
    paint_rect(x + w * 0.3f, top + 1.5f, x + w * 0.3f + std::fmax(1.0f, w * 0.12f), girdle - 1.0f,
               SHINE);
}

// Fire: a dark-edged ball whose tongues lick upward and flicker by frame.
void flame(float x, float y, float w, float h, int frame) {
    // The ball's radius is half the smaller side, and the ball rests on the bottom edge of the
    // cell.
    const float cx = x + w * 0.5f, r = std::fmin(w, h) * 0.5f, cy = y + h - r;
    // Cells whose smaller side is under 6 px get a plain three-colour spark, because the tongues
    // would not be readable at that size.
    if (r < 3.0f) {
        al_draw_filled_triangle(cx, y, x + w, cy + r * 0.3f, x, cy + r * 0.3f, H_RED);
        paint_rect(x + w * 0.2f, cy - r * 0.3f, x + w * 0.8f, y + h, H_ORANGE);
        paint_rect(cx - 0.5f, cy - 0.5f, cx + 0.5f, cy + 0.5f, H_YELLOW);
        return;
    }
    // frame % 3 - 1 gives -1, 0 or 1, so the tongue tips lean by -0.2r, 0 or +0.2r. With r=8 that
    // is a sway of 1.6 px.
    const float sway = (frame % 3 - 1) * r * 0.2f;
    for (int i = -1; i <= 1; i++) {
        const float bx = cx + static_cast<float>(i) * r * 0.55f;
        // The middle tongue reaches the top of the cell and the two side tongues, 0.55r to each
        // side, stop a quarter of the height lower. Each one is a dark outline triangle with a
        // narrower red one on top, whose tip is 2 px lower and leans 0.8 of the sway.
        const float tip = y + (i == 0 ? 0.0f : h * 0.25f);
        al_draw_filled_triangle(bx - r * 0.45f, cy, bx + r * 0.45f, cy, bx + sway, tip, H_EDGE);
        al_draw_filled_triangle(bx - r * 0.3f, cy, bx + r * 0.3f, cy, bx + sway * 0.8f, tip + 2.0f,
                                H_RED);
    }
    // The ball is drawn after the tongues, so it covers their bases. The orange and yellow cores
    // sit lower than the centre so the heat looks bottom-heavy.
    paint_rimmed_ellipse(cx, cy, r, r, 1.0f, H_RED, H_EDGE);
    al_draw_filled_ellipse(cx, cy + r * 0.1f, r * 0.66f, r * 0.66f, H_ORANGE);
    al_draw_filled_ellipse(cx, cy + r * 0.2f, r * 0.34f, r * 0.34f, H_YELLOW);
}

// A spike with a block base. The dark triangle rises from 78% of the height to the top, with a
// yellow triangle inset inside it. The orange triangle over the right half of that inset shades
// one side.
void blade(float x, float y, float w, float h) {
    const float cx = x + w * 0.5f, hilt = y + h * 0.78f;
    al_draw_filled_triangle(x, hilt, x + w, hilt, cx, y, H_EDGE);
    al_draw_filled_triangle(x + 1.5f, hilt - 0.5f, x + w - 1.5f, hilt - 0.5f, cx, y + 2.5f,
                            H_YELLOW);
    al_draw_filled_triangle(cx, hilt - 0.5f, x + w - 1.5f, hilt - 0.5f, cx, y + 2.5f, H_ORANGE);
    paint_rect(x, hilt, x + w, y + h, H_EDGE);
    paint_rect(x + 1.0f, hilt + 1.0f, x + w - 1.0f, y + h - 1.0f, H_RED);
}

void saw(float x, float y, float w, float h) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f, r = std::fmin(w, h) * 0.5f;
    // paint_star is called twice with the same centre and count, the second time with radii 1.5
    // and 1 px smaller. The H_EDGE pass therefore shows as a rim round the orange teeth, and the
    // two rimmed discs make the hub.
    paint_star(cx, cy, r, r * 0.7f, 8, 0.0f, H_EDGE);
    paint_star(cx, cy, r - 1.5f, r * 0.7f - 1.0f, 8, 0.0f, H_ORANGE);
    paint_rimmed_ellipse(cx, cy, r * 0.62f, r * 0.62f, 1.0f, H_RED, H_EDGE);
    paint_rimmed_ellipse(cx, cy, r * 0.25f, r * 0.25f, 1.0f, H_YELLOW, H_EDGE);
}

// A crusher: a long column of warning bands ending in teeth.
void press(float x, float y, float w, float h, int frame) {
    // The teeth are the smaller of 30% of the width and 20% of the height. Example: w=16 and h=64
    // give teeth 4.8 px tall and body_bottom = y+59.2.
    const float teeth_h = std::fmin(w * 0.3f, h * 0.2f);
    const float body_bottom = y + h - teeth_h;
    paint_rect(x, y, x + w, body_bottom, H_EDGE);
    // The band is at least 4 px tall; odd frames push every stripe half a band down, so the
    // stripes seem to crawl between frames.
    const float band = std::fmax(4.0f, w * 0.3f);
    const float shift = band * 0.5f * static_cast<float>(frame % 2);
    // The loop starts two bands above the top so that shifted stripes still cover the top edge.
    // Each pass paints one red and one orange band, each clamped between y and 1 px above
    // body_bottom.
    for (float by = y - band * 2.0f + shift; by < body_bottom; by += band * 2.0f) {
        paint_rect(x + 2.0f, std::fmax(by, y), x + w - 2.0f,
                   std::fmin(by + band, body_bottom - 1.0f), H_RED);
        paint_rect(x + 2.0f, std::fmax(by + band, y), x + w - 2.0f,
                   std::fmin(by + band * 2.0f, body_bottom - 1.0f), H_ORANGE);
    }
    // Teeth are about 8 px wide, with at least two. The float is truncated, so w=20 gives 2.5 and
    // then 2 teeth of 10 px, while w=16 gives 2 teeth of 8 px.
    const int n = static_cast<int>(std::fmax(2.0f, w / 8.0f));
    const float tw = w / static_cast<float>(n);
    for (int i = 0; i < n; i++) {
        const float l = x + tw * static_cast<float>(i);
        // Each tooth starts half a pixel above body_bottom so it overlaps the body with no gap.
        // The yellow fill is inset 1.5 px at the sides and 2.5 px from the tip.
        al_draw_filled_triangle(l, body_bottom - 0.5f, l + tw, body_bottom - 0.5f, l + tw * 0.5f,
                                y + h, H_EDGE);
        al_draw_filled_triangle(l + 1.5f, body_bottom - 0.5f, l + tw - 1.5f, body_bottom - 0.5f,
                                l + tw * 0.5f, y + h - 2.5f, H_YELLOW);
    }
}

// Shots: a hot ball, or a dart when long and thin.
void shot(float x, float y, float w, float h, int frame) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    // A shot counts as a dart when one side is more than three times the other; anything squarer
    // is drawn as a ball.
    if (w > h * 3.0f || h > w * 3.0f) {
        // l is the length and t the thickness. (dx, dy) is the unit step along the length, so
        // adding dy·… and dx·… moves across it, and one set of expressions draws both horizontal
        // and vertical darts. Example: w=30 and h=6 give across, l=30, t=6, x0=x and y0=cy-3. That
        // puts the tail point at (x, cy) and the head tip at (x+30, cy).
        const bool across = w > h;
        const float l = across ? w : h, t = across ? h : w;
        const float x0 = across ? x : cx - t * 0.5f, y0 = across ? cy - t * 0.5f : y;
        const float dx = across ? 1.0f : 0.0f, dy = across ? 0.0f : 1.0f;
        al_draw_filled_triangle(x0 + dy * t * 0.5f, y0 + dx * t * 0.5f, x0 + dx * l * 0.2f,
                                y0 + dy * l * 0.2f, x0 + dx * l * 0.2f + dy * t,
                                y0 + dy * l * 0.2f + dx * t, H_EDGE);
        paint_rect(x0 + dx * l * 0.2f, y0 + dy * l * 0.2f, x0 + dx * l * 0.8f + dy * t,
                   y0 + dy * l * 0.8f + dx * t, H_EDGE);
        al_draw_filled_triangle(x0 + dx * l * 0.8f, y0 + dy * l * 0.8f, x0 + dx * l * 0.8f + dy * t,
                                y0 + dy * l * 0.8f + dx * t, x0 + dx * l + dy * t * 0.5f,
                                y0 + dy * l + dx * t * 0.5f, H_EDGE);
        // The orange fill is inset 1 px across the thickness over the middle 20–80% of the length.
        // The yellow core covers 35–65% of the length and 30–70% of the thickness.
        paint_rect(x0 + dx * l * 0.2f + dy, y0 + dy * l * 0.2f + dx,
                   x0 + dx * l * 0.8f + dy * (t - 1.0f), y0 + dy * l * 0.8f + dx * (t - 1.0f),
                   H_ORANGE);
        paint_rect(x0 + dx * l * 0.35f + dy * t * 0.3f, y0 + dy * l * 0.35f + dx * t * 0.3f,
                   x0 + dx * l * 0.65f + dy * t * 0.7f, y0 + dy * l * 0.65f + dx * t * 0.7f,
                   H_YELLOW);
        return;
    }
    const float rx = w * 0.5f, ry = h * 0.5f;
    // Only balls at least 10 px on their smaller side get the toothed rim. The sixth argument to
    // paint_star alternates between 0 and 0.3 with the frame, and the body then shrinks to 80% so
    // the teeth show round it.
    if (std::fmin(w, h) >= 10.0f) {
        // Short sharp teeth round the rim: this is a thing that hurts.
        const float r = std::fmin(rx, ry);
        paint_star(cx, cy, r, r * 0.78f, 10, 0.3f * static_cast<float>(frame % 2), H_EDGE);
        paint_rimmed_ellipse(cx, cy, rx * 0.8f, ry * 0.8f, 1.0f, H_RED, H_EDGE);
    } else {
        paint_rimmed_ellipse(cx, cy, rx, ry, 1.0f, H_RED, H_EDGE);
    }
    al_draw_filled_ellipse(cx, cy, rx * 0.5f, ry * 0.5f, H_ORANGE);
    // The pale highlight is set up and to the left of the centre.
    al_draw_filled_ellipse(cx - rx * 0.15f, cy - ry * 0.15f, rx * 0.22f, ry * 0.22f, H_PALE);
}

void bolt(float x, float y, float w, float h, int frame) {
    const int zigs = 6;
    // The height is split into six segments, and each one runs from the previous end point px to a
    // new x at 0.3w either side of the centre. (i + frame) % 2 flips the side at every segment and
    // again every frame. Example: w=20 and h=60 give segments 10 px tall, t = max(2, 4.4) = 4.4,
    // and on frame 0 the first segment goes from cx to cx-6.
    const float seg = h / static_cast<float>(zigs);
    float px = x + w * 0.5f;
    for (int i = 0; i < zigs; i++) {
        const float s = ((i + frame) % 2 ? 1.0f : -1.0f);
        const float nx = x + w * 0.5f + s * w * 0.3f;
        const float y0 = y + seg * static_cast<float>(i), y1 = y0 + seg;
        const float t = std::fmax(2.0f, w * 0.22f);
        // The two dark triangles make a band 1 px wider and longer than the bright core, so each
        // segment is outlined and overlaps the next one. Carrying px forward joins the segments
        // into one line.
        al_draw_filled_triangle(px - t - 1.0f, y0, px + t + 1.0f, y0, nx, y1 + 1.0f, H_EDGE);
        al_draw_filled_triangle(nx - t - 1.0f, y1 + 1.0f, nx + t + 1.0f, y1 + 1.0f, px, y0, H_EDGE);
        al_draw_filled_triangle(px - t * 0.5f, y0, px + t * 0.5f, y0, nx, y1, H_YELLOW);
        al_draw_filled_triangle(nx - t * 0.5f, y1, nx + t * 0.5f, y1, px, y0, H_PALE);
        px = nx;
    }
}

// Something heavy and hard: a banded slab; chevrons point where it flies.
void weight(float x, float y, float w, float h, int frame, int dir) {
    // c is the corner cut, 22% of the smaller side. The two crossing rectangles and the four
    // corner triangles together give a dark octagon, which is then filled red inset by 1.5 px.
    const float c = std::fmin(w, h) * 0.22f;
    const float cx = x + w * 0.5f, cy = y + h * 0.5f;
    al_draw_filled_rectangle(x + c, y, x + w - c, y + h, H_EDGE);
    al_draw_filled_rectangle(x, y + c, x + w, y + h - c, H_EDGE);
    al_draw_filled_triangle(x, y + c, x + c, y, x + c, y + c, H_EDGE);
    al_draw_filled_triangle(x + w, y + c, x + w - c, y, x + w - c, y + c, H_EDGE);
    al_draw_filled_triangle(x, y + h - c, x + c, y + h, x + c, y + h - c, H_EDGE);
    al_draw_filled_triangle(x + w, y + h - c, x + w - c, y + h, x + w - c, y + h - c, H_EDGE);
    paint_rect(x + c, y + 1.5f, x + w - c, y + h - 1.5f, H_RED);
    paint_rect(x + 1.5f, y + c, x + w - 1.5f, y + h - c, H_RED);
    // A horizontal orange band through the middle, at least 2 px on each side of cy.
    const float band = std::fmax(2.0f, std::fmin(w, h) * 0.14f);
    paint_rect(x + 1.5f, cy - band, x + w - 1.5f, cy + band, H_ORANGE);
    if (dir == 0) {
        // Spun as it flies: a bright corner that turns with the frames.
        const int k = frame % 4;
        // k runs through 0, 1, 2 and 3, putting the yellow patch top-left, top-right, bottom-right
        // and then bottom-left, so it travels clockwise.
        const float qx = k == 1 || k == 2 ? cx : x + c * 0.5f;
        const float qy = k >= 2 ? cy : y + c * 0.5f;
        paint_rect(qx + 1.0f, qy + 1.0f, qx + w * 0.35f, qy + h * 0.3f, H_YELLOW);
        return;
    }
    const float s = std::fmin(w, h) * 0.28f;
    // Two chevrons offset ±0.7s along their axis. dir 1 points them left, 2 right and 3 up; any
    // other nonzero dir falls to the default and points them down.
    for (int i = -1; i <= 1; i += 2) {
        const float o = static_cast<float>(i) * s * 0.7f;
        switch (dir) {
        case 1:
            al_draw_filled_triangle(cx - s + o, cy, cx + o, cy - s, cx + o, cy + s, H_YELLOW);
            break;
        case 2:
            al_draw_filled_triangle(cx + s + o, cy, cx + o, cy - s, cx + o, cy + s, H_YELLOW);
            break;
        case 3:
            al_draw_filled_triangle(cx, cy - s + o, cx - s, cy + o, cx + s, cy + o, H_YELLOW);
            break;
        default:
            al_draw_filled_triangle(cx, cy + s + o, cx - s, cy + o, cx + s, cy + o, H_YELLOW);
            break;
        }
    }
}

void bomb(float x, float y, float w, float h, int frame) {
    // The body's radius is the smaller of half the width and 40% of the height, and it rests on
    // the bottom edge. The fuse is a 2 px wide orange strip from 0.18h above the body into its
    // top.
    const float r = std::fmin(w * 0.5f, h * 0.4f), cx = x + w * 0.5f, cy = y + h - r;
    paint_rect(cx - 1.0f, cy - r - h * 0.18f, cx + 1.0f, cy - r + 1.0f, H_ORANGE);
    // The fill and the rim are both H_EDGE, so the body is a solid dark ball with a red gleam at
    // the upper left.
    paint_rimmed_ellipse(cx, cy, r, r, 1.0f, H_EDGE, H_EDGE);
    al_draw_filled_ellipse(cx - r * 0.3f, cy - r * 0.3f, r * 0.35f, r * 0.3f, H_RED);
    const float sy = cy - r - h * 0.2f;
    // The spark sits 0.2h above the top of the body; odd frames draw it larger and turned.
    paint_star(cx, sy, frame % 2 ? 3.0f : 2.2f, 1.0f, 4, frame % 2 ? 0.4f : 0.0f, H_YELLOW);
}

void blast(float x, float y, float w, float h, int frame) {
    const float cx = x + w * 0.5f, cy = y + h * 0.5f, r = std::fmin(w, h) * 0.5f;
    // The blast pulses between full size and 85%. Its turn grows by 0.2 every frame with no wrap,
    // and the red layer is inset 2 and 1 px from the dark one.
    const float grow = frame % 2 ? 1.0f : 0.85f;
    paint_star(cx, cy, r * grow, r * 0.55f * grow, 9, 0.2f * static_cast<float>(frame), H_EDGE);
    paint_star(cx, cy, r * grow - 2.0f, r * 0.5f * grow - 1.0f, 9, 0.2f * static_cast<float>(frame),
               H_RED);
    al_draw_filled_circle(cx, cy, r * 0.5f * grow, H_ORANGE);
    al_draw_filled_circle(cx, cy, r * 0.28f * grow, H_YELLOW);
}

} // namespace

// SHAPE_MEDAL and SHAPE_GEM have their own painters; any other shape is painted as a stage coin.
// The gem has no animation, so it is not passed the frame.
void paint_pickup(float x, float y, float w, float h, sheet_shape shape, int frame) {
    switch (shape) {
    case SHAPE_MEDAL:
        medal(x, y, w, h, frame);
        break;
    case SHAPE_GEM:
        gem(x, y, w, h);
        break;
    default:
        coin(x, y, w, h, frame);
        break;
    }
}

// Any shape not listed here, including the flame's own, is painted as a flame. Only the weight
// uses dir.
void paint_hazard_shape(float x, float y, float w, float h, sheet_shape shape, int frame, int dir) {
    switch (shape) {
    case SHAPE_BLADE:
        blade(x, y, w, h);
        break;
    case SHAPE_SAW:
        saw(x, y, w, h);
        break;
    case SHAPE_PRESS:
        press(x, y, w, h, frame);
        break;
    case SHAPE_SHOT:
        shot(x, y, w, h, frame);
        break;
    case SHAPE_BOLT:
        bolt(x, y, w, h, frame);
        break;
    case SHAPE_WEIGHT:
        weight(x, y, w, h, frame, dir);
        break;
    case SHAPE_BOMB:
        bomb(x, y, w, h, frame);
        break;
    case SHAPE_BLAST:
        blast(x, y, w, h, frame);
        break;
    default:
        flame(x, y, w, h, frame);
        break;
    }
}
