#include "actors/bulb_hoppers.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/rand_table.h"
#include "core/state.h"
#include "level/player_death.h"

namespace {
constexpr float W_MIN = 8.0f, W_SPAN = 4.0f;  // pixels
constexpr float H_MIN = 10.0f, H_SPAN = 4.0f; // pixels
constexpr float STAND = 16.0f;                // the floor lies this far below y
constexpr float STAND_GAP = 0.5f;             // pixels above the floor
constexpr float INSET = 0.25f;                // of its width, from x
constexpr float GRAVITY = 0.4f, FALL_LIMIT = 4.0f;
constexpr float JUMP_SPEED = -4.0f;
constexpr float WOBBLE_MIN = 0.0f, WOBBLE_SPAN = 6.0f;
constexpr float RATE_MIN = 0.3f, RATE_SPAN = 0.7f;
constexpr float FIRST_CHECK = 0.5f, CHECK_EVERY = 0.25f; // seconds
constexpr float DEADLY_REACH = 4.0f;                     // half-size of the square about its centre
constexpr float COLUMN_H = 300.0f;                       // from y 0
constexpr float WOBBLE_FLOOR = 1.0f;
constexpr float SQUASH = 0.03f;
constexpr float LEAF_LIFT = 0.4f, LEAF_SINK = 0.2f; // of the wobble, of the width

struct bulb_colours {
    ALLEGRO_COLOR black, white, grey, green;
};

constexpr timer_fn CHECK = index_thunk<bulb_hopper_timer_check>;

// The wobble's step before the hopper is drawn: it turns at the box width
// and at 1; the squash term grows with its square.
float wobble_turn(float &wobble, float &rate, float width) {
    if (wobble > width && rate > 0.0f) rate = -rate;
    if (wobble < WOBBLE_FLOOR) {
        if (rate < 0.0f) rate = -rate;
        wobble = WOBBLE_FLOOR;
        return SQUASH;
    }
    return SQUASH * wobble * wobble;
}

// Six leaves curve up from the foot to tips spread by the wobble; each is a
// dark stroke, and then a light one over it, in the order of the table.
void draw_bulb(float X, float B, float T, float W, float Q, float L, const bulb_colours &k) {
    struct leaf {
        float x0, y0; // the foot end
        float rise;   // the two middle points stand rise and 2 rise above it
        float x3, y3; // the tip
    };
    const leaf a = {X, B, 2, X - W - Q, T + L}, b = {X, B, 2, X + W + Q, T + L};
    const leaf c = {X - 2, B - 2, 1, X - W, T + 2 + L}, d = {X + 2, B - 2, 1, X + W, T + 2 + L};
    const leaf e = {X - 3, B - 3, 1, X - W, T + 4 + L}, f = {X + 3, B - 3, 1, X + W, T + 4 + L};
    struct stroke {
        const leaf &l;
        const ALLEGRO_COLOR &colour;
        float thickness;
    };
    const stroke strokes[] = {
        {f, k.black, 5}, {d, k.black, 4}, {a, k.black, 3}, {b, k.black, 3},
        {c, k.black, 4}, {e, k.black, 5}, {f, k.grey, 3},  {d, k.white, 2},
        {a, k.white, 1}, {b, k.white, 1}, {c, k.white, 2}, {e, k.white, 3},
    };
    for (const stroke &s : strokes) {
        const leaf &l = s.l;
        float pts[8] = {l.x0, l.y0, l.x0, l.y0 - l.rise, l.x0, l.y0 - 2 * l.rise, l.x3, l.y3};
        al_draw_spline(pts, s.colour, s.thickness);
    }
    al_draw_filled_circle(X + 2 + 0.3f * W, B - 5, 1, k.black);
    al_draw_filled_circle(X + 2 + 0.3f * W, B - 4, 1, k.black);
    al_draw_filled_circle(X - 3, B + 1, 2, k.black);
    al_draw_filled_circle(X + 3, B + 1, 2, k.black);
    al_draw_filled_circle(X, B + 1, 3, k.black);
    al_draw_filled_circle(X, B + 1, 2, k.green);
}
} // namespace

int bulb_hopper_spawn(game_state *s, float x, float y) {
    bulb_hopper_pool &p = s->bulb_hoppers;
    const int i = pool_append(p);
    if (i < 0) return -1;
    const float w = rand_float(W_MIN, W_SPAN);
    const float h = rand_float(H_MIN, H_SPAN);
    box_make(&p.box[i], x + w * INSET, y + STAND - h - STAND_GAP, w, h);
    motion_set(&p.mx[i], 0.0f, 0.0f, 0.0f, 0.0f);
    motion_set(&p.my[i], 0.0f, GRAVITY, FALL_LIMIT, 0.0f);
    p.contact[i] = contact_flags_zero();
    p.wobble[i] = rand_float(WOBBLE_MIN, WOBBLE_SPAN);
    p.wobble_rate[i] = rand_float(RATE_MIN, RATE_SPAN);
    timer_set(&p.check_timer[i], FIRST_CHECK, CHECK);
    return i;
}

void bulb_hopper_timer_check(game_state *s, int i) {
    bulb_hopper_pool &p = s->bulb_hoppers;
    player &pl = s->player;
    const box &b = p.box[i];
    if (box_touches_square(b.cx, b.cy, DEADLY_REACH, &pl.box)) player_die(&pl, DEATH_NORMAL);
    box column;
    box_make(&column, b.x, 0.0f, b.w, COLUMN_H);
    if (p.contact[i].ground != 0 && box_overlaps(&pl.box, &column)) p.my[i].speed = JUMP_SPEED;
    timer_set(&p.check_timer[i], CHECK_EVERY, CHECK);
}

void bulb_hoppers_draw(game_state *s) {
    bulb_hopper_pool &p = s->bulb_hoppers;
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    const bulb_colours k = {al_map_rgb(0, 0, 0), al_map_rgb(244, 240, 242),
                            al_map_rgb(184, 190, 192), al_map_rgb(48, 99, 42)};
    for_each_desc(p.count, [&](int i) {
        const box &b = p.box[i];
        float &wobble = p.wobble[i];
        const float q = wobble_turn(wobble, p.wobble_rate[i], b.w);
        const float leaf = LEAF_LIFT * wobble - LEAF_SINK * b.w;
        draw_bulb(b.cx + ox, b.y2 + oy, b.y + oy, wobble, q, leaf, k);
        wobble += p.wobble_rate[i];
    });
}
