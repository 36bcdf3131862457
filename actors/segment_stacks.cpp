/*
 * Keeps each group's pieces inside one pool element, packed in slots 0 to count - 1, beside the
 * group's motion, sways and bounds. Spawn stacks the pieces above (x, y) and arms a 0.1 s check
 * that re-arms itself. Each check turns the slide at the bounds, kills a touching player and
 * removes pieces, and each removal rebuilds every rest height from base. The move lets pieces sink
 * onto those rests, and the draw advances the sways and bends the column's x positions along a
 * Bezier curve.
 */
#include "actors/segment_stacks.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/defeated_bodies.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/characters.h"
#include "level/player_death.h"
#include "level/tongue.h"

namespace {
constexpr float PIECE = 14.0f; // pixels, both sides
constexpr float SLIDE_LIMIT = 2.0f, SINK = 0.03f, SINK_LIMIT = 2.0f;
constexpr float SWAY_RATE = 0.1f; // the two sways start in opposite directions
constexpr float SWAY_TURN = 1.0f;
constexpr float SWAY_REACH = 20.0f; // pixels of bend at a full sway
constexpr float CHECK_SECONDS = 0.1f;
constexpr float PIECE_RADIUS = 7.0f; // for blasts and shells, and the tongue's reach
const frame_fn HEADS[] = {frame_segment_head_0, frame_segment_head_1, frame_segment_head_2,
                          frame_segment_head_3};
constexpr int HEAD_COUNT = sizeof HEADS / sizeof HEADS[0];

constexpr timer_fn CHECK = index_thunk<segment_stack_timer_check>;

// Piece k against every killer box of count, the killers read afresh after
// each removal, so the piece moved into slot k meets the ones still to come.
template <class Hits>
void knock_off(game_state *s, int g, const box *killers, const int32_t &count, Hits hits) {
    segment_stack_pool &p = s->segment_stacks;
    // The inner k guard ends the pass when a removal leaves k past the last piece. A hit is the
    // piece's 7 px circle overlapping a circle of half the killer's width.
    for (int k = 0; k < p.piece_count[g]; k++)
        for (int j = 0; j < count && k < p.piece_count[g]; j++) {
            const box &piece = p.pieces[g].box[k];
            const box &killer = killers[j];
            if (hits(j) && circles_overlap(piece.cx, piece.cy, PIECE_RADIUS, killer.cx, killer.cy,
                                           killer.w * 0.5f))
                segment_stack_remove_segment(s, g, k, true);
        }
}

void tongue_bites(game_state *s, int g) {
    segment_stack_pool &p = s->segment_stacks;
    player &pl = s->player;
    for (int k = 0; k < p.piece_count[g]; k++) {
        // Tested for each piece, so the holding flag set by one catch ends the pass: at most one
        // piece per check.
        if (pl.tongue_state == TONGUE_IDLE || char_index(pl.character) != CHAR_GRENZEL ||
            pl.tongue_holding)
            return;
        const box &piece = p.pieces[g].box[k];
        if (!box_touches_square(piece.cx, piece.cy, PIECE_RADIUS, &pl.tongue_box)) continue;
        pl.tongue_holding = 1;
        pl.tongue_state = TONGUE_BACK;
        // The sprite is taken before the removal, which overwrites slot k with the bottom piece.
        tongue_set_caught_sprite(p.pieces[g].sprite[k]);
        segment_stack_remove_segment(s, g, k, false);
    }
}

void draw_piece(::sprite &spr, float x, float y, float ox, float oy, render_context *r) {
    box b;
    box_make(&b, x, y, PIECE, PIECE);
    sprites_draw(&spr, &b, 1, ox, oy, r);
}
} // namespace

int segment_stack_spawn(game_state *s, float x, float y, float ax, int segments, float left_x,
                        float right_x) {
    segment_stack_pool &p = s->segment_stacks;
    const int g = pool_append(p);
    if (g < 0) return -1;
    segment_stack_pieces &pc = p.pieces[g];
    p.piece_count[g] = 1;
    p.left_bound[g] = left_x;
    p.right_bound[g] = right_x;
    sprite_init(&pc.sprite[0], ANCHOR_BOTTOM, BMP_MASTER);
    motion_set(&p.mx[g], 0.0f, ax, SLIDE_LIMIT, 0.0f);
    motion_set(&p.my[g], 0.0f, SINK, SINK_LIMIT, 0.0f);
    box_make(&pc.box[0], x, y, PIECE, PIECE);
    pc.rest_bottom[0] = pc.box[0].y2;
    p.base[g] = y + PIECE;
    p.sway_1[g] = p.sway_2[g] = 0.0f;
    p.sway_rate_1[g] = -SWAY_RATE;
    p.sway_rate_2[g] = SWAY_RATE;
    timer_set(&p.check_timer[g], CHECK_SECONDS, CHECK);
    // Each added piece lifts the others by 14 and goes below the last, so the bottom stays at (x,
    // y) and base is its bottom edge. With two segments at y = 100 the pieces span 72 to 86, 86 to
    // 100 and 100 to 114, and base is 114. Segments past 15 are dropped.
    for (int n = 0; n < segments && p.piece_count[g] < SEGMENT_STACK_SEGMENTS_MAX; n++) {
        const int last = p.piece_count[g] - 1;
        for (int k = 0; k <= last; k++) {
            pc.box[k].y -= PIECE;
            box_refresh(&pc.box[k]);
            pc.rest_bottom[k] = pc.box[k].y2;
        }
        const int add = p.piece_count[g]++;
        box_make(&pc.box[add], pc.box[last].x, pc.box[last].y2, PIECE, PIECE);
        sprite_init_anim(&pc.sprite[add], ANCHOR_BOTTOM, BMP_MASTER, 0, frame_segment_body, false);
        pc.rest_bottom[add] = pc.box[add].y2;
    }
    anim_set(&pc.sprite[0].anim, HEADS[rand_range(0, HEAD_COUNT)], false);
    return g;
}

void segment_stack_timer_check(game_state *s, int g) {
    segment_stack_pool &p = s->segment_stacks;
    segment_stack_pieces &pc = p.pieces[g];
    float &ax = p.mx[g].accel;
    // Only the head is tested and only the acceleration flips, so the group can run past a bound
    // while its speed turns. The sign tests stop a second flip while it is still outside.
    if (pc.box[0].x < p.left_bound[g] && ax < 0.0f)
        ax = -ax;
    else if (pc.box[0].x2 > p.right_bound[g] && ax > 0.0f)
        ax = -ax;
    // Hazards are checked before any removal, so a piece knocked out in this check can still kill.
    player_touch_hazards(&s->player, DEATH_NORMAL, pc.box, p.piece_count[g]);
    knock_off(s, g, s->blasts.box, s->blasts.count, [](int) { return true; });
    const shell_pool &shells = s->shells;
    knock_off(s, g, shells.box, shells.count, [&](int j) { return shells.mx[j].speed != 0.0f; });
    tongue_bites(s, g);
    timer_set(&p.check_timer[g], CHECK_SECONDS, CHECK);
}

void segment_stack_remove_segment(game_state *s, int g, int k, bool leave_body) {
    segment_stack_pool &p = s->segment_stacks;
    segment_stack_pieces &pc = p.pieces[g];
    int32_t &count = p.piece_count[g];
    if (k < 0 || k >= count) return;
    if (leave_body) defeated_body_spawn(s, pc.box[k], pc.sprite[k]);
    const int m = --count;
    if (m == 0) return;
    pc.box[k] = pc.box[m];
    pc.sprite[k] = pc.sprite[m];
    pc.rest_bottom[k] = pc.rest_bottom[m];
    // With four pieces and piece 1 removed, m is 3 and the rests become base - 28, base - 14 and
    // base. The head and the new last piece sink 14 px, and the old bottom, now in slot 1, is
    // lifted by the move's clamp.
    for (int j = 0; j < m; j++)
        pc.rest_bottom[j] = p.base[g] - PIECE * static_cast<float>(m - 1 - j);
}

void segment_stacks_move(game_state *s) {
    segment_stack_pool &p = s->segment_stacks;
    const double dt = s->fps;
    for_each_desc(p.count, [&](int g) {
        motion &mx = p.mx[g], &my = p.my[g];
        mx.speed = motion_step(mx.speed, mx.accel, mx.max, mx.friction, dt);
        my.speed = motion_step(my.speed, my.accel, my.max, my.friction, dt);
        segment_stack_pieces &pc = p.pieces[g];
        // Every piece takes the group's speeds; the y speed only sinks, so this clamp is what
        // holds each piece up.
        for (int k = p.piece_count[g] - 1; k >= 0; k--) {
            box &b = pc.box[k];
            b.x += mx.speed;
            b.y += my.speed;
            box_refresh(&b);
            if (b.y2 > pc.rest_bottom[k]) {
                b.y = pc.rest_bottom[k] - PIECE;
                box_refresh(&b);
            }
        }
    });
}

void segment_stacks_draw(game_state *s, render_context *render, float ox, float oy) {
    segment_stack_pool &p = s->segment_stacks;
    for_each_desc(p.count, [&](int g) {
        float *sways[2] = {&p.sway_1[g], &p.sway_2[g]};
        float *rates[2] = {&p.sway_rate_1[g], &p.sway_rate_2[g]};
        for (int n = 0; n < 2; n++) {
            float &sway = *sways[n], &rate = *rates[n];
            // The sways advance once per draw, each bouncing between just past -1 and just past 1.
            sway += rate;
            if ((sway < -SWAY_TURN && rate < 0.0f) || (sway > SWAY_TURN && rate > 0.0f))
                rate = -rate;
        }
        const int count = p.piece_count[g];
        segment_stack_pieces &pc = p.pieces[g];
        // A curve needs two points: an empty group shows nothing, and a lone
        // piece stands where the curve would begin, at its own centre.
        if (count <= 0) return;
        if (count == 1) {
            draw_piece(pc.sprite[0], pc.box[0].cx - PIECE * 0.5f, pc.box[0].y, ox, oy, render);
            return;
        }
        const box &head = pc.box[0], &bottom = pc.box[count - 1];
        // The two handles sit 20 px per unit of sway from the head's x, one at the head's height
        // and one at the bottom's.
        float points[8] = {head.cx,
                           head.cy,
                           head.cx + SWAY_REACH * p.sway_1[g],
                           head.cy,
                           head.cx + SWAY_REACH * p.sway_2[g],
                           bottom.cy,
                           bottom.cx,
                           bottom.cy};
        float curve[SEGMENT_STACK_SEGMENTS_MAX * 2];
        al_calculate_spline(curve, 2 * sizeof(float), points, 0.0f, count);
        // Only x follows the curve, point k for piece k. Pieces are drawn from the bottom up, so
        // higher pieces cover lower ones.
        for (int k = count - 1; k >= 0; k--)
            draw_piece(pc.sprite[k], curve[2 * k] - PIECE * 0.5f, pc.box[k].y, ox, oy, render);
    });
}
