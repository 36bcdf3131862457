/*
 * Spawns item blocks and the blocks they leave behind, and runs each frame's release of their
 * contents. A bump from below goes through the shared block bump code, which calls back into the
 * item block timers through thunk; blocks_update then releases the content on the first frame the
 * block moves, and once an emptied block is back at rest it is swapped out for a spent block at
 * its resting y. Coin blocks take consecutive numbers from the state's coin_index so a coin
 * already collected can be recognised. Hidden blocks turn into coin blocks when the rising player
 * enters them, and each perch block queues a trap blade.
 */
#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/fast_runners.h"
#include "actors/item_blocks.h"
#include "actors/pipe_plants.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/profile.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr int CONTENT_COOLDOWN = 10;    // frames between two releases of one block
constexpr float COIN_RISE_FROM = 15.0f; // the coin pops up this far above the block
// The plant is placed 8 px left of and 12 px above the block's box origin.
constexpr float PLANT_OFFSET_X = -8.0f, PLANT_OFFSET_Y = -12.0f;
constexpr int32_t PLANT_SHOOTS = 1;
constexpr int32_t PLANT_FACING_UP = 1; // the pipe plants' upward direction
constexpr float SMASHER_OFFSET_X = -5.0f;
constexpr float USED_TINT_LEVEL = 0.2f;
constexpr float USED_TINT_SHADE = 0.7f;  // spent blocks are darker
constexpr float BLADE_ABOVE = 16.0f;     // the trap blade stands on the perch block
constexpr float BLADE_TRIGGER_IN = 2.0f; // pixels of the block the player passes first
// A positive vertical speed, the opposite sign of the rising test in hidden_blocks_update, so a
// hit sends the player back down.
constexpr float HIDDEN_KNOCK_SPEED = 3.0f;

// Turns a state-and-index function into the owner-pointer callback the shared block code takes;
// owner must really be a game_state.
template <void (*Fn)(game_state *, int)> void thunk(void *owner, int index) {
    Fn(static_cast<game_state *>(owner), index);
}

// In the run mode, blocks whose coins were already collected still come back as coin blocks.
bool chained_run(const game_state *s) {
    return s->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN;
}

template <class P> void blocks_update(game_state *s, P *p) {
    for (int i = 0; i < p->count; i++) {
        // Only a block in mid-bump (nonzero speed) that still has hits left can release content.
        if (p->my[i].speed != 0.0f && p->hits_left[i] > 0) {
            if (p->hit_cooldown[i] > 0) {
                p->hit_cooldown[i]--;
            } else {
                p->hits_left[i]--;
                // Compiled for item blocks only, because the content function takes an
                // item_block_pool and brick_pool cannot be passed to it.
                if constexpr (std::is_same_v<P, item_block_pool>) {
                    if (p->content[i]) {
                        p->content[i](s, p, i);
                        // The 10-frame cooldown starts only after a real release, so a bump that
                        // lasts longer than that can release again while hits remain.
                        p->hit_cooldown[i] = CONTENT_COOLDOWN;
                    }
                }
            }
        }
        // The content check keeps blocks with no content from being turned into spent blocks.
        if (p->my[i].speed == 0.0f && p->hits_left[i] == 0 && p->content[i]) {
            // rest_y is used rather than the box's current y, so the spent block sits where the
            // block rests.
            used_block_spawn(s, p->box[i].x, p->rest_y[i]);
            pool_swap_remove(*p, i);
        }
    }
}
} // namespace

void item_block_content_coin(game_state *s, item_block_pool *p, int i) {
    // The coin appears 15 px above the block's current top and carries the block's coin number, so
    // its collection can be recorded.
    coin_collect(s, p->box[i].x, p->box[i].y - COIN_RISE_FROM, p->coin_number[i]);
}

void item_block_content_plant(game_state *s, item_block_pool *p, int i) {
    sound_queue_push(&s->sounds, SND_POWERUP_APPEARS, p->box[i].cx);
    pipe_plant_spawn(s, p->box[i].x + PLANT_OFFSET_X, p->box[i].y + PLANT_OFFSET_Y, 0, PLANT_SHOOTS,
                     PLANT_FACING_UP);
}

void item_block_content_seeker(game_state *s, item_block_pool *p, int i) {
    popup_item_spawn_seeker(s, p->box[i].x, p->box[i].y);
}

void item_block_content_fleer(game_state *s, item_block_pool *p, int i) {
    popup_item_spawn_fleer(s, p->box[i].x, p->box[i].y);
}

void item_block_content_smasher(game_state *s, item_block_pool *p, int i) {
    smasher_queue_spawn_at_player_down(s, p->box[i].x + SMASHER_OFFSET_X, p->box[i].y, p->box[i].x);
}

int item_block_spawn(game_state *s, float x, float y, item_block_content_fn content, int32_t hits) {
    item_block_pool &p = s->item_blocks;
    const int i = pool_append(p);
    if (i < 0) return -1;
    block_init_slot(&p, i, x, y);
    p.content[i] = content;
    p.hits_left[i] = hits;
    anim_set(&p.sprite[i].anim, frame_item_block, true);
    // The overlay starts as a copy of the whole block sprite, then gets a plain white tint and its
    // own looping frames, so any tint shows only on the base.
    p.overlay[i] = p.sprite[i];
    p.overlay[i].tint = {1, 1, 1, 1};
    anim_set(&p.overlay[i].anim, frame_item_block_overlay, true);
    return i;
}

void item_block_spawn_content(game_state *s, float x, float y, int32_t code) {
    switch (code) {
    case ITEM_CONTENT_PLANT:
        item_block_spawn(s, x, y, item_block_content_plant, 1);
        return;
    case ITEM_CONTENT_SEEKER:
        item_block_spawn(s, x, y, item_block_content_seeker, 1);
        return;
    case ITEM_CONTENT_FLEER:
        item_block_spawn(s, x, y, item_block_content_fleer, 1);
        return;
    case ITEM_CONTENT_SMASHER:
        item_block_spawn(s, x, y, item_block_content_smasher, 1);
        return;
    // Also covers ITEM_CONTENT_COIN and any unknown code.
    default:
        item_block_spawn_coin(s, &s->item_blocks, x, y);
        return;
    }
}

void item_block_spawn_coin(game_state *s, item_block_pool *pool, float x, float y) {
    (void)pool; // item_block_spawn always fills the state's own pool
    // Example: coin 3 already collected outside the run mode gives a spent block, and coin_index
    // still moves to 4, so later blocks keep their numbers.
    if (coin_collected(s, s->coin_index) && !chained_run(s)) {
        used_block_spawn(s, x, y);
        s->coin_index++;
        return;
    }
    const int i = item_block_spawn(s, x, y, item_block_content_coin, 1);
    // A full pool returns before the increment, so the number goes to the next coin block.
    if (i < 0) return;
    s->item_blocks.coin_number[i] = s->coin_index++;
}

void item_blocks_bump_from_below(game_state *s, const ::box *boxes, int count) {
    // Unlike bricks, a falling body bumps an item block too.
    blocks_bump_from_below(s, &s->item_blocks, boxes, nullptr, count,
                           thunk<item_block_timer_bump_down>);
}

void item_block_timer_bump_down(game_state *s, int i) {
    // The bump's first phase; it hands the block code item_block_timer_bump_end as the next step.
    block_bump_down(&s->item_blocks, i, thunk<item_block_timer_bump_end>);
}

void item_block_timer_bump_end(game_state *s, int i) {
    block_bump_end(&s->item_blocks, i);
}

void item_blocks_update(game_state *s, item_block_pool *pool) {
    blocks_update(s, pool);
}

void item_blocks_update(game_state *s, brick_pool *pool) {
    blocks_update(s, pool);
}

int used_block_spawn(game_state *s, float x, float y) {
    used_block_pool &p = s->used_blocks;
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, BLOCK_W, BLOCK_H);
    ::sprite &spr = p.sprite[i];
    // The sprite is zeroed and then built by hand, not through sprite_init.
    spr = {};
    spr.anim.period = 1;
    spr.bitmap = BMP_MASTER;
    spr.scale_x = spr.scale_y = 1.0f;
    spr.anchor = ANCHOR_CENTRE;
    const color c = block_theme_tint(s, USED_TINT_LEVEL);
    spr.tint = {c.r * USED_TINT_SHADE, c.g * USED_TINT_SHADE, c.b * USED_TINT_SHADE, 1.0f};
    // The overlay is copied before either animation is set; each then gets its own non-looping
    // frame, and the overlay is untinted.
    p.overlay[i] = spr;
    p.overlay[i].tint = {1, 1, 1, 1};
    anim_set(&p.overlay[i].anim, frame_used_block_overlay, false);
    anim_set(&spr.anim, frame_used_block, false);
    return i;
}

int hidden_block_spawn(game_state *s, float x, float y) {
    hidden_block_pool &p = s->hidden_blocks;
    const int i = pool_append(p);
    if (i < 0) return -1;
    // Only a box, with no sprite, so a hidden block is never drawn.
    box_make(&p.box[i], x, y, BLOCK_W, BLOCK_H);
    return i;
}

void hidden_blocks_update(game_state *s) {
    player &pl = s->player;
    if (pl.dying) return;
    hidden_block_pool &p = s->hidden_blocks;
    // Descending, because hidden_block_reveal swap-removes slot i and the element moved into it
    // from the end has already been checked.
    for_each_desc(p.count, [&](int i) {
        // Only a player moving up (negative speed) who overlaps the block counts.
        if (!box_overlaps(&pl.box, &p.box[i]) || !(pl.motion_y.speed < 0.0f)) return;
        // The player's top is set to the block's centre line before the knock down.
        pl.box.y = p.box[i].cy;
        box_refresh(&pl.box);
        pl.motion_y.speed = HIDDEN_KNOCK_SPEED;
        pl.jump_phase = JUMP_FALL;
        hidden_block_reveal(s, i);
    });
}

void hidden_block_reveal(game_state *s, int i) {
    hidden_block_pool &p = s->hidden_blocks;
    // An index outside the pool does nothing.
    if (i < 0 || i >= p.count) return;
    // The box is copied first because the swap removal overwrites slot i.
    const ::box b = p.box[i];
    pool_swap_remove(p, i);
    item_block_spawn_coin(s, &s->item_blocks, b.x, b.y);
}

int perch_block_spawn(game_state *s, float x, float y) {
    perch_block_pool &p = s->perch_blocks;
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, BLOCK_W, BLOCK_H);
    sprite_init(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER);
    p.sprite[i].anim.period = 1;
    anim_set(&p.sprite[i].anim, frame_perch_block, false);
    // The blade is queued 16 px above the block and fires once the player reaches 2 px past the
    // block's left edge.
    trap_blade_queue_spawn_at_player(s, x, y - BLADE_ABOVE, x + BLADE_TRIGGER_IN);
    return i;
}
