/*
 * Spawns, sways, cuts and draws the sway columns in the state's pool. sway_columns_push_player
 * starts a swing when the player runs into a column. sway_columns_damp then steps each swing back
 * and forth each frame, shrinking it until it stops. sway_columns_slice halves column 0 when one
 * of the given boxes crosses it and drops the cut part as a new column. Drawing bends each
 * column's strokes by its sway value.
 */
#include "actors/sway_columns.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>

#include "core/state.h"

namespace {
constexpr float COLUMN_W = 48.0f;
constexpr float COLUMN_LIMIT = 2.0f; // px a frame on either axis
constexpr float CUT_FALL = 0.2f;     // the gravity of a cut-off part
constexpr float CUT_GAP = 2.0f;      // px between column 0 and the part cut off it
constexpr float PUSH_AMPLITUDE = 20.0f, PUSH_SWAY = 2.0f;
constexpr float PUSH_CLEAR = 16.0f; // px right of the column the player lands
constexpr float SWAY_STEP = 2.0f;   // px a frame
constexpr float SWING_DECAY = 0.9f;
constexpr float STILL_BELOW = 5.0f; // amplitude under which it stops

// The strokes: outline, body and highlight, each thinner as the column bends.
constexpr float OUTLINE_W = 50.0f, BODY_W = 48.0f, HIGHLIGHT_W = 38.4f;
constexpr float BEND_THINS = 0.8f;
constexpr float BEND_AT = 0.75f, BEND_LOW = 1.1f, FOOT_SHIFT = 0.1f;
constexpr float BODY_GREY = 0.7f, HIGHLIGHT_GREY = 0.9f;
constexpr float EYE_DOWN = 10.0f, EYE_R = 4.0f, FACE_SHIFT = 0.1f;
constexpr float MOUTH_X0 = 2.0f, MOUTH_Y0 = 14.0f, MOUTH_X1 = 3.0f, MOUTH_Y1 = 2.0f;
constexpr float MOUTH_W = 2.0f;

void draw_column(const ::box &b, float sway, float ox, bool face) {
    // Snapped to a whole pixel by truncation toward zero, so the strokes do not shimmer between
    // pixels.
    const float X = static_cast<float>(static_cast<int>(b.cx + ox));
    // Bending thins every stroke: at sway 10 the widths become 42, 40 and 30.4.
    const float Y = b.y, B = b.y2, s = sway, thin = std::fabs(BEND_THINS * s);
    const float G = X + s, H = X + 2 * s;
    // The bend point scales the absolute y: with Y 100 and height 80 it is (100 + 60) times 1.1,
    // which is 176.
    const float D = (Y + BEND_AT * b.h) * BEND_LOW, L = B + std::fabs(FOOT_SHIFT * s);
    // Four control points from the top through the bend to the foot; the foot sways twice as far
    // as the bend, and the outline reaches 1 px further at each end.
    float outline[8] = {X, Y - 1, G, D - 1, G, D + 1, H, L + 1};
    float body[8] = {X, Y, G, D, G, D, H, L};
    al_draw_spline(outline, al_map_rgb_f(0, 0, 0), OUTLINE_W - thin);
    al_draw_spline(body, al_map_rgb_f(BODY_GREY, BODY_GREY, BODY_GREY), BODY_W - thin);
    al_draw_spline(body, al_map_rgb_f(HIGHLIGHT_GREY, HIGHLIGHT_GREY, HIGHLIGHT_GREY),
                   HIGHLIGHT_W - thin);
    if (!face) return;
    al_draw_filled_circle(X + FACE_SHIFT * s, Y + EYE_DOWN, EYE_R, al_map_rgb_f(0, 0, 0));
    al_draw_line(X + MOUTH_X0 + FACE_SHIFT * s, Y + MOUTH_Y0, X + MOUTH_X1, Y + MOUTH_Y1,
                 al_map_rgb_f(0, 0, 0), MOUTH_W);
}
} // namespace

int sway_column_spawn(game_state *s, float x, float y, float height) {
    sway_column_pool &p = s->sway_columns;
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, COLUMN_W, height);
    p.contact[i] = contact_flags_zero();
    motion_set(&p.mx[i], 0.0f, 0.0f, COLUMN_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, COLUMN_LIMIT, 0.0f);
    p.sway[i] = 0.0f;
    p.amplitude[i] = 0.0f;
    return i;
}

void sway_column_remove(game_state *s, int i) {
    pool_swap_remove(s->sway_columns, i);
}

void sway_columns_damp(game_state *s) {
    sway_column_pool &p = s->sway_columns;
    for_each_desc(p.count, [&](int i) {
        float &sway = p.sway[i], &amp = p.amplitude[i];
        // A sway of exactly 0 marks a column at rest, which is how spawn leaves it.
        if (sway == 0.0f) return;
        // Two tests in a row: a swing that reverses to the left takes its
        // first leftward step in the same frame.
        if (sway > 0.0f) {
            // From sway 18 at amplitude 20 it steps to 20; at 20 the test fails, so the sway
            // becomes -2, the amplitude 18, and the next test moves it straight on to -4.
            if (sway + SWAY_STEP > amp) {
                sway = -SWAY_STEP;
                amp *= SWING_DECAY;
            } else {
                sway += SWAY_STEP;
            }
        }
        if (sway < 0.0f) {
            if (sway - SWAY_STEP < -amp) {
                sway = SWAY_STEP;
                amp *= SWING_DECAY;
            } else {
                sway -= SWAY_STEP;
            }
        }
        // Each reversal multiplies the amplitude by 0.9, so a swing from 20 falls below 5 after 14
        // reversals (about 4.58) and stops there.
        if (amp < STILL_BELOW) sway = 0.0f;
    });
}

void sway_columns_push_player(game_state *s) {
    sway_column_pool &p = s->sway_columns;
    player &pl = s->player;
    for_each_desc(p.count, [&](int i) {
        if (pl.dying) return;
        ::box column;
        // The overlap test runs on a copy rebuilt with box_make, so its edges come from x, y, w
        // and h as they stand.
        box_make(&column, p.box[i].x, p.box[i].y, p.box[i].w, p.box[i].h);
        if (!box_overlaps(&column, &pl.box)) return;
        p.amplitude[i] = PUSH_AMPLITUDE;
        p.sway[i] = PUSH_SWAY;
        // Each overlapping column restarts its swing, and the player's left edge lands 16 px past
        // the column's right edge.
        pl.box.x = column.x2 + PUSH_CLEAR;
        box_refresh(&pl.box);
    });
}

void sway_columns_slice(game_state *s, const box *boxes, int count) {
    sway_column_pool &p = s->sway_columns;
    // Without a column 0 there is nothing to cut.
    if (p.count == 0) return;
    for (int k = count - 1; k >= 0; k--) {
        ::box strip;
        // A 2 px strip across each box's full width at its vertical centre; only column 0 is
        // tested.
        box_make(&strip, boxes[k].x, boxes[k].cy, boxes[k].w, 2.0f);
        if (!box_overlaps(&strip, &p.box[0])) continue;
        ::box &c = p.box[0];
        box_make(&c, c.x, c.y, c.w, c.h / 2);
        // A column at y 100 and 80 tall becomes 40 tall, ending at 140; the part starts at 142, is
        // 40 tall, falls at 0.2 px a frame per frame and is capped at 2 px a frame. With the pool
        // full, the column is still halved but no part appears.
        const int part = sway_column_spawn(s, c.x, c.y2 + CUT_GAP, c.h);
        if (part >= 0) p.my[part].accel = CUT_FALL;
        // At most one cut per call.
        return;
    }
}

void sway_columns_draw(game_state *s) {
    sway_column_pool &p = s->sway_columns;
    const float ox = s->camera.offset_x[0];
    for (int i = p.count - 1; i >= 0; i--)
        draw_column(p.box[i], p.sway[i], ox, i == 0);
}
