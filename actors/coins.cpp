/*
 * Drives stage coins, the rising pop a collected coin leaves, decorative coins that leap off ahead
 * of the player, the world's big coin and sparkles, each in its own pool of game_state. Stage
 * coins are numbered by coin_index and recorded in the profile's per-world, per-stage flags, while
 * the big coin has one profile flag per world. coins_update runs the pools each frame and turns
 * touches into collection, and glints repeat through self-rearming timers. Removal is swap
 * removal, so an index stays valid only until the next removal.
 */
#include "actors/coins.h"

#include <initializer_list>

#include "core/assets.h"
#include "core/audio.h"
#include "core/profile.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float COIN_W = 14.0f, COIN_H = 16.0f;
constexpr float WORLD_COIN_W = 18.0f, WORLD_COIN_H = 30.0f;
constexpr float SPARKLE_SIZE = 3.0f;
constexpr float SPARKLE_SECONDS = 0.5f; // between a coin's glints
constexpr float GLINT_VX = 0.01f, GLINT_VY = 0.5f;
constexpr float POP_RISE = -0.05f; // pixels a frame per frame
constexpr float POP_LIMIT = 3.0f;  // pixels a frame
constexpr float POP_FADE = 0.03f;  // per tint channel a frame
constexpr float POP_GONE_ALPHA = 0.05f;
constexpr uint8_t POP_PERIOD = 2;
constexpr uint8_t WORLD_COIN_PERIOD = 5;
constexpr int WORLD_COIN_SPARKLES = 10;
constexpr float LEAP_MARGIN = 8.0f;  // the player's right edge past x - this
constexpr float LEAP_GRAVITY = 0.3f; // pixels a frame per frame
constexpr float WORLD_COIN_REACH = 12.0f;
constexpr float STAGE_COIN_REACH = 6.0f;
constexpr float SPARKLE_RATE = 0.051f; // colour strip phase a frame
constexpr float SPARKLE_SPIN = -0.1f;  // radians a frame
constexpr int SPARKLE_END_STAGE = 3;
constexpr color SPARKLE_COLOURS[SPARKLE_END_STAGE + 1] = {
    {1, 1, 1, 1}, {0.7f, 0.7f, 0.7f, 0.7f}, {0.1f, 0.1f, 0.1f, 0.1f}, {0, 0, 0, 0}};

// Adapts a game_state function to the void-pointer owner callbacks that timers and colour fades
// call, so glint timers can re-arm themselves and fades can be handed sparkle_remove.
template <void (*Fn)(game_state *, int)> void thunk(void *owner, int index) {
    Fn(static_cast<game_state *>(owner), index);
}

bool chained_run(const game_state *s) {
    return s->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN;
}

// Worlds 1 to 8 get their own flag after PFLAG_DRAGON_COIN, so world 3 gives PFLAG_DRAGON_COIN +
// 3; any other world, 0 included, shares PFLAG_DRAGON_COIN + 0.
int32_t world_coin_flag_index(const game_state *s) {
    const int32_t w = s->profile.world;
    return PFLAG_DRAGON_COIN + (w >= 1 && w <= 8 ? w : 0);
}

// A stage coin's or falling coin's body and picture; coins turn at
// different speeds.
void turning_coin(::box *b, ::sprite *spr, float x, float y) {
    box_make(b, x, y, COIN_W, COIN_H);
    sprite_init(spr, ANCHOR_CENTRE, BMP_MASTER);
    spr->anim.period = static_cast<uint8_t>(rand_range(1, 4));
    anim_set(&spr->anim, frame_coin, true);
}

// A sparkle at a random point of b; the random numbers are drawn in a fixed
// order (x, then y), so a seeded run repeats on every compiler.
void sparkle_on(game_state *s, const ::box &b, float vx, float vy) {
    const float x = rand_float(b.x, b.w);
    const float y = rand_float(b.y, b.h);
    sparkle_spawn(s, x, y, vx, vy);
}

// Any shell's box within reach of the point.
bool shell_within(const game_state *s, float x, float y, float reach) {
    for (int j = 0; j < s->shells.count; j++)
        if (box_touches_square(x, y, reach, &s->shells.box[j])) return true;
    return false;
}

// Pops rise under POP_RISE, capped at 3 px a frame, and every tint channel fades by 0.03 a frame.
// An alpha starting at 1 drops under 0.05 on the 32nd frame (1 - 32 × 0.03 = 0.04), and the pop is
// removed.
void pops_update(game_state *s) {
    coin_pop_pool &p = s->coin_pops;
    for (int i = 0; i < p.count; i++) {
        motion &m = p.my[i];
        m.speed = motion_step(m.speed, m.accel, m.max, m.friction, s->fps);
        p.box[i].y += m.speed;
        box_refresh(&p.box[i]);
        color &t = p.sprite[i].tint;
        for (float *channel : {&t.a, &t.r, &t.g, &t.b})
            if (*channel > 0.0f) *channel -= POP_FADE;
        if (t.a < POP_GONE_ALPHA) pool_swap_remove(p, i);
    }
}

void falling_coins_update(game_state *s) {
    falling_coin_pool &p = s->falling_coins;
    for (int i = 0; i < p.count; i++) {
        // Once the player's right edge passes 8 px short of the coin's left edge, it gets full
        // horizontal speed, upward speed at its vertical limit and gravity 0.3.
        if (!(s->player.box.x2 > p.box[i].x - LEAP_MARGIN)) continue;
        p.mx[i].speed = p.mx[i].max;
        p.my[i].accel = LEAP_GRAVITY;
        p.my[i].speed = -p.my[i].max;
    }
}

void world_coins_update(game_state *s) {
    world_coin_pool &p = s->world_coins;
    for (int i = 0; i < p.count; i++) {
        const float x = p.box[i].cx, y = p.box[i].cy;
        // Either the player's box or any shell within 12 px of the coin's centre takes it.
        if (box_touches_square(x, y, WORLD_COIN_REACH, &s->player.box) ||
            shell_within(s, x, y, WORLD_COIN_REACH))
            world_coin_collect(s, i);
    }
}

// A coin taken by one reach is gone before the next is tried, so the coin
// moved into its slot meets the remaining reaches of this frame.
void stage_coin_take(game_state *s, int i) {
    coin_pool &p = s->coins;
    coin_collect(s, p.box[i].x, p.box[i].y, p.coin_number[i]);
    pool_swap_remove(p, i);
}

void stage_coins_update(game_state *s) {
    coin_pool &p = s->coins;
    const player &pl = s->player;
    const auto centre_within = [&](int i, const ::box &b) {
        return box_touches_square(p.box[i].cx, p.box[i].cy, STAGE_COIN_REACH, &b);
    };
    // The three reaches (body, shells, tongue while it is out) are tried in turn on slot i; the i
    // < p.count checks stop a take from reading past the end once the last coin was removed.
    for (int i = 0; i < p.count; i++) {
        if (centre_within(i, pl.box)) stage_coin_take(s, i);
        if (i < p.count && shell_within(s, p.box[i].cx, p.box[i].cy, STAGE_COIN_REACH))
            stage_coin_take(s, i);
        if (i < p.count && pl.tongue_state != TONGUE_IDLE && centre_within(i, pl.tongue_box))
            stage_coin_take(s, i);
    }
}
} // namespace

const int32_t *coin_flag(const game_state *s, int32_t n) {
    const int32_t w = s->profile.world, st = s->profile.stage;
    // World and stage index the profile's per-stage arrays and n picks the coin within the stage;
    // any of them out of range gives null.
    if (w < 0 || w >= PROFILE_WORLDS || st < 0 || st >= PROFILE_STAGES) return nullptr;
    if (n < 0 || n >= PROFILE_COINS) return nullptr;
    return &s->profile.coins[w][st][n];
}

int32_t *coin_flag(game_state *s, int32_t n) {
    // The mutable overload shares the const one's bounds check and casts its result back to
    // writable.
    return const_cast<int32_t *>(coin_flag(static_cast<const game_state *>(s), n));
}

bool coin_collected(const game_state *s, int32_t n) {
    const int32_t *flag = coin_flag(s, n);
    return flag && *flag != 0;
}

void coin_spawn(game_state *s, float x, float y) {
    // Outside the chained run, a coin already collected is skipped but still consumes its number,
    // so the coins after it keep the numbers they had on the first visit; in the chained run it
    // appears again.
    if (coin_collected(s, s->coin_index) && !chained_run(s)) {
        s->coin_index++;
        return;
    }
    coin_pool &p = s->coins;
    const int i = pool_append(p);
    // A full pool returns before coin_index advances, so the next spawn receives this number.
    if (i < 0) return;
    turning_coin(&p.box[i], &p.sprite[i], x, y);
    coin_timer_sparkle(s, i);
    p.coin_number[i] = s->coin_index++;
    p.light_bitmap[i] = BMP_INVERTED_BIGLIGHT;
}

void coin_collect(game_state *s, float x, float y, int32_t n) {
    coin_pop_pool &p = s->coin_pops;
    const int i = pool_append(p);
    // Returns before the flag is set, so a coin taken while 32 pops exist is not recorded as
    // collected.
    if (i < 0) return;
    if (int32_t *flag = coin_flag(s, n)) *flag = 1;
    box_make(&p.box[i], x, y, COIN_W, COIN_H);
    motion_set(&p.mx[i], 0.0f, 0.0f, POP_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, POP_RISE, POP_LIMIT, 0.0f);
    sprite_init(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER);
    p.sprite[i].anim.period = POP_PERIOD;
    anim_set(&p.sprite[i].anim, frame_coin, false);
    sound_queue_push(&s->sounds, SND_COIN, p.box[i].cx);
}

void coin_timer_sparkle(game_state *s, int i) {
    coin_pool &p = s->coins;
    sparkle_on(s, p.box[i], GLINT_VX, GLINT_VY);
    // Re-arms itself with the same callback, so the coin glints every 0.5 s for as long as its
    // timer runs.
    timer_set(&p.timer[i], SPARKLE_SECONDS, thunk<coin_timer_sparkle>);
}

int stage_coins_collected(const game_state *s) {
    int n = 0;
    for (int32_t k = 0; k < PROFILE_COINS; k++)
        n += coin_collected(s, k);
    return n;
}

void world_coin_spawn(game_state *s, float x, float y) {
    // Outside the chained run the big coin is placed even when its flag is set.
    if (chained_run(s) && s->profile.flags[world_coin_flag_index(s)] != 0) return;
    world_coin_pool &p = s->world_coins;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, WORLD_COIN_W, WORLD_COIN_H);
    sprite_init(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER);
    p.sprite[i].anim.period = WORLD_COIN_PERIOD;
    anim_set(&p.sprite[i].anim, frame_world_coin, true);
    world_coin_timer_sparkle(s, i);
}

void world_coin_collect(game_state *s, int i) {
    world_coin_pool &p = s->world_coins;
    // An index outside the pool does nothing: no sparkles, no flag, no sound.
    if (i < 0 || i >= p.count) return;
    for (int k = 0; k < WORLD_COIN_SPARKLES; k++) {
        const float x = rand_float(p.box[i].x, p.box[i].w);
        const float y = rand_float(p.box[i].y, p.box[i].h);
        const float vx = rand_float(-1.0f, 2.0f);
        const float vy = rand_float(-1.0f, 2.0f);
        sparkle_spawn(s, x, y, vx, vy);
    }
    pool_swap_remove(p, i);
    s->profile.flags[world_coin_flag_index(s)] = 1;
    sound_queue_push(&s->sounds, SND_DRAGON_COIN, 0.0f);
}

void world_coin_timer_sparkle(game_state *s, int i) {
    world_coin_pool &p = s->world_coins;
    sparkle_on(s, p.box[i], GLINT_VX, GLINT_VY);
    timer_set(&p.timer[i], SPARKLE_SECONDS, thunk<world_coin_timer_sparkle>);
}

void falling_coin_spawn(game_state *s, float x, float y) {
    falling_coin_pool &p = s->falling_coins;
    const int i = pool_append(p);
    if (i < 0) return;
    turning_coin(&p.box[i], &p.sprite[i], x, y);
    // Both start at rest; the random maxima become the leap's speeds in falling_coins_update.
    motion_set(&p.mx[i], 0.0f, 0.0f, static_cast<float>(rand_range(6, 3)), 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, static_cast<float>(rand_range(1, 3)), 0.0f);
}

void falling_coin_remove(game_state *s, int i) {
    pool_swap_remove(s->falling_coins, i);
}

void coins_update(game_state *s) {
    // Pops go first, so a pop created by this frame's stage-coin take does not move until the next
    // frame.
    pops_update(s);
    falling_coins_update(s);
    world_coins_update(s);
    stage_coins_update(s);
}

void sparkle_spawn(game_state *s, float x, float y, float vx, float vy) {
    sparkle_pool &p = s->sparkles;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, SPARKLE_SIZE, SPARKLE_SIZE);
    motion_set(&p.mx[i], vx, 0.0f, 1.0f, 0.0f);
    motion_set(&p.my[i], vy, 0.0f, 1.0f, 0.0f);
    // Fade and sprite are reset whole so nothing from the slot's previous sparkle carries over.
    p.fade[i] = {};
    p.fade[i].rate = SPARKLE_RATE;
    p.fade[i].spin = SPARKLE_SPIN;
    ::sprite &spr = p.sprite[i];
    spr = {};
    spr.anim.period = 1;
    spr.bitmap = BMP_MASTER;
    spr.scale_x = spr.scale_y = 1.0f;
    spr.angle = rand_float(-1.0f, 2.0f);
    spr.anchor = ANCHOR_CENTRE;
    anim_set(&spr.anim, frame_sparkle, false);
}

void sparkles_update(game_state *s) {
    sparkle_pool &p = s->sparkles;
    // Runs the fades of all sparkles over the four-entry SPARKLE_COLOURS strip, with
    // sparkle_remove as the removal callback.
    color_fades_run(s, SPARKLE_END_STAGE, p.count, thunk<sparkle_remove>, SPARKLE_COLOURS, p.fade,
                    p.sprite);
}

void sparkle_remove(game_state *s, int i) {
    pool_swap_remove(s->sparkles, i);
}
