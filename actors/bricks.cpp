/*
 * Gives bricks and item blocks one shared slot setup and a three-step bump, templated on the pool,
 * and keeps the brick-only parts: spawning, breaking into debris, and the fragments themselves. A
 * bump tilts and raises the block, then a timer sinks it and a second timer snaps it back to its
 * rest height. The brick wrappers pass thunks that turn the timer's owner back into the game
 * state. The tint helper picks a colour by stage look and world, and the shimmer step swings each
 * block's brightness.
 */
#include "actors/bricks.h"

#include "actors/effects.h"
#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/goal.h"

namespace {
constexpr float BLOCK_SPEED_LIMIT = 1.0f; // pixels a frame, both axes
constexpr uint8_t BLOCK_PERIOD = 2;
constexpr float BUMP_TILT = 0.3f;    // radians, away from the body
constexpr float BUMP_SPEED = 0.5f;   // pixels a frame, up then down
constexpr float BUMP_SECONDS = 0.1f; // each half of the bump
constexpr int DEBRIS_PER_BRICK = 6;
constexpr float DEBRIS_SIZE = 5.0f;
constexpr float DEBRIS_GRAVITY = 0.1f;
constexpr float DEBRIS_FALL_LIMIT = 5.0f;
constexpr float DEBRIS_SIDE_LIMIT = 10.0f;
constexpr float DEBRIS_TINT_LEVEL = 0.5f;
constexpr float SHIMMER_LOW = 0.1f, SHIMMER_HIGH = 0.4f;

// Adapts a (state, index) step to the timer callback, whose owner arrives untyped.
template <void (*Fn)(game_state *, int)> void timer_thunk(void *owner, int index) {
    Fn(static_cast<game_state *>(owner), index);
}

} // namespace

template <class P> void block_init_slot(P *pool, int i, float x, float y) {
    pool->box[i] = {};
    pool->box[i].x = x;
    pool->box[i].y = y;
    pool->box[i].w = BLOCK_W;
    pool->box[i].h = BLOCK_H;
    motion_set(&pool->mx[i], 0.0f, 0.0f, BLOCK_SPEED_LIMIT, 0.0f);
    motion_set(&pool->my[i], 0.0f, 0.0f, BLOCK_SPEED_LIMIT, 0.0f);
    sprite_init(&pool->sprite[i], ANCHOR_CENTRE, BMP_MASTER);
    pool->sprite[i].anim.period = BLOCK_PERIOD;
    pool->shimmer[i].rising = rand_range(0, 4) != 0;
    pool->shimmer[i].level = rand_float(0.1f, 0.4f);
    // Rest y is what the bump's end restores.
    pool->coin_number[i] = -1;
    pool->hit_cooldown[i] = 0;
    pool->rest_y[i] = y;
}
// Explicit instances for both pools, so the template definitions can stay in this file.
template void block_init_slot<brick_pool>(brick_pool *, int, float, float);
template void block_init_slot<item_block_pool>(item_block_pool *, int, float, float);

template <class P>
void block_bump(game_state *s, P *pool, int i, const ::box &body, timer_fn next) {
    // Example: a block centred at 300, hit by a body centred at 290, tilts by +0.3.
    pool->sprite[i].angle = pool->box[i].cx > body.cx ? BUMP_TILT : -BUMP_TILT;
    pool->my[i].speed = -BUMP_SPEED;
    sound_queue_push(&s->sounds, SND_BUMP, pool->box[i].cx);
    // The next step runs after 0.1 s. Chained through bump down and bump end, the block is back at
    // rest after 0.2 s.
    timer_set(&pool->timer[i], BUMP_SECONDS, next);
}
template void block_bump<brick_pool>(game_state *, brick_pool *, int, const ::box &, timer_fn);
template void block_bump<item_block_pool>(game_state *, item_block_pool *, int, const ::box &,
                                          timer_fn);

template <class P>
void blocks_bump_from_below(game_state *s, P *p, const ::box *boxes, const motion *y_motions,
                            int count, timer_fn next) {
    for (int i = 0; i < p->count; i++)
        for (int j = count - 1; j >= 0; j--) {
            if (!box_overlaps(&boxes[j], &p->box[i])) continue;
            // Upward speed is negative, so only a rising body bumps. Without y_motions every
            // overlapping body counts.
            if (y_motions && !(y_motions[j].speed < 0.0f)) continue;
            // The body's top must be below the block's centre, so a body landing on the block does
            // not bump it.
            if (!(boxes[j].y > p->box[i].cy)) continue;
            // A block already rising or sinking is skipped, so it takes one bump at a time even
            // when several bodies hit it on one frame.
            if (p->my[i].speed != 0.0f) continue;
            block_bump(s, p, i, boxes[j], next);
        }
}
template void blocks_bump_from_below<brick_pool>(game_state *, brick_pool *, const ::box *,
                                                 const motion *, int, timer_fn);
template void blocks_bump_from_below<item_block_pool>(game_state *, item_block_pool *,
                                                      const ::box *, const motion *, int, timer_fn);

template <class P> void block_bump_down(P *pool, int i, timer_fn next) {
    pool->my[i].speed = BUMP_SPEED;
    timer_set(&pool->timer[i], BUMP_SECONDS, next);
}
template void block_bump_down<brick_pool>(brick_pool *, int, timer_fn);
template void block_bump_down<item_block_pool>(item_block_pool *, int, timer_fn);

template <class P> void block_bump_end(P *pool, int i) {
    pool->my[i].speed = 0.0f;
    pool->sprite[i].angle = 0.0f;
    // Snapping to the stored rest y keeps the up and down halves from drifting the block.
    pool->box[i].y = pool->rest_y[i];
}
template void block_bump_end<brick_pool>(brick_pool *, int);
template void block_bump_end<item_block_pool>(item_block_pool *, int);

int brick_spawn(game_state *s, float x, float y) {
    brick_pool &p = s->bricks;
    const int i = pool_append(p);
    if (i < 0) return -1;
    block_init_slot(&p, i, x, y);
    // Bricks hold no content and no hits; item blocks fill these fields themselves.
    p.content[i] = nullptr;
    p.hits_left[i] = 0;
    anim_set(&p.sprite[i].anim, frame_brick, false);
    return i;
}

void bricks_bump_from_below(game_state *s, const ::box *boxes, const motion *y_motions, int count) {
    blocks_bump_from_below(s, &s->bricks, boxes, y_motions, count,
                           timer_thunk<brick_timer_bump_down>);
}

void brick_timer_bump_down(game_state *s, int i) {
    block_bump_down(&s->bricks, i, timer_thunk<brick_timer_bump_end>);
}

void brick_timer_bump_end(game_state *s, int i) {
    block_bump_end(&s->bricks, i);
}

void brick_break(game_state *s, int i) {
    brick_pool &p = s->bricks;
    if (i < 0 || i >= p.count) return;
    // A copy: the effects read it, and the slot is swapped out at the end.
    const ::box b = p.box[i];
    for (int k = 0; k < DEBRIS_PER_BRICK; k++)
        brick_debris_spawn(s, b.cx, b.cy);
    sound_queue_push(&s->sounds, SND_BOOM, b.cx);
    dust_burst(s, &b, 0.0f);
    pool_swap_remove(p, i);
}

void bricks_break_touching(game_state *s, const ::box *boxes, int count) {
    brick_pool &p = s->bricks;
    for (int i = p.count - 1; i >= 0; i--)
        for (int j = count - 1; j >= 0 && i < p.count; j--)
            if (box_overlaps(&boxes[j], &p.box[i])) brick_break(s, i);
}

void brick_debris_spawn(game_state *s, float x, float y) {
    brick_debris_pool &p = s->brick_debris;
    const int i = pool_append(p);
    if (i < 0) return;
    p.box[i] = {};
    p.box[i].x = x;
    p.box[i].y = y;
    p.box[i].w = DEBRIS_SIZE;
    p.box[i].h = DEBRIS_SIZE;
    motion_set(&p.mx[i], rand_float(-6.0f, 12.0f), 0.0f, DEBRIS_SIDE_LIMIT, 0.0f);
    motion_set(&p.my[i], -rand_float(1.0f, 3.0f), DEBRIS_GRAVITY, DEBRIS_FALL_LIMIT, 0.0f);
    ::sprite &spr = p.sprite[i];
    spr = {};
    spr.tint = block_theme_tint(s, DEBRIS_TINT_LEVEL);
    spr.bitmap = BMP_MASTER;
    spr.scale_x = spr.scale_y = 1.0f;
    spr.angle = rand_float(0.0f, 10.0f);
    spr.anchor = ANCHOR_CENTRE;
    anim_set(&spr.anim, frame_brick_debris, false);
    p.spin_rate[i] = rand_float(-0.1f, 0.2f);
    // Negative, so every tint channel dims.
    p.fade_rate[i] = -rand_float(0.0f, 0.05f);
}

void brick_debris_remove(game_state *s, int i) {
    pool_swap_remove(s->brick_debris, i);
}

color block_theme_tint(const game_state *s, float v) {
    // Castle and cave looks take precedence over the world. For example, a castle at level 0.4
    // gives grey 0.9.
    if (s->level_style == STYLE_CASTLE) return {v + 0.5f, v + 0.5f, v + 0.5f, 1.0f};
    if (s->level_style == STYLE_CAVE) return {v + 0.2f, v + 0.2f, v + 0.5f, 1.0f};
    switch (s->profile.world) {
    case 0:
        return {1.0f, 0.5f + 0.5f * v, 0.5f * v, 1.0f};
    case 1:
        return {v + 0.05f, v + 0.45f, v + 0.41f, 1.0f};
    case 3:
        return {1.0f, v + 0.05f, v + 0.02f, 1.0f};
    case 5:
        return {v + 0.45f, v + 0.1f, v + 0.2f, 1.0f};
    case 7:
        return {v + 0.5f, v + 0.5f, v + 0.5f, 1.0f};
    default:
        return {v + 0.45f, v + 0.2f, v + 0.01f, 1.0f};
    }
}

void blocks_update_shimmer(game_state *s, ::sprite *sprites, block_shimmer *shimmer, int count) {
    for_each_desc(count, [&](int i) {
        block_shimmer &sh = shimmer[i];
        if (sh.rising) {
            sh.level += rand_float(0.01f, 0.04f);
            // The level turns once it passes 0.4 going up or 0.1 going down, so it overshoots each
            // bound by at most one step.
            if (sh.level > SHIMMER_HIGH) sh.rising = 0;
        } else {
            sh.level -= rand_float(0.01f, 0.04f);
            if (sh.level < SHIMMER_LOW) sh.rising = 1;
        }
        sprites[i].tint = block_theme_tint(s, sh.level);
    });
}
