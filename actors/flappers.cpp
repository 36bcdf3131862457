/*
 * Drives three enemy kinds. A flapper uses one timer slot, first with the wait callback, which
 * polls the player's position every 0.1 s, then with the flap callback every 0.2 s. A leaper has
 * no repeating timer. leapers_update slows it near its top line, arms rest_timer when its speed
 * reaches zero, relaunches it from below the screen and makes its first leap; leaper_timer_fall
 * starts the drop. A faller only moves under its own gravity, and faller_remove spawns its
 * successor. Stomps pass box, sprite, remove callback and index to defeated_body_from.
 */
#include "actors/flappers.h"

#include <initializer_list>

#include "actors/defeated_bodies.h"
#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float FLAPPER_SIDE = 14.0f;
constexpr float FLY_LIMIT = 2.0f;    // pixels a frame on each axis
constexpr float FLY_SPEED = -2.0f;   // leftward, once awake
constexpr float WAKE_REACH = 200.0f; // px left of it the player wakes it
constexpr float HEIGHT_PULL = 0.1f;  // y acceleration toward the player's height
constexpr float SWING_RATE = -0.01f, SWING_LIMIT = 0.2f; // radians
constexpr float WAIT_SECONDS = 0.1f, FLAP_SECONDS = 0.2f;

constexpr float LEAPER_SIDE = 14.0f;
constexpr float LEAPER_START_Y = 280.0f; // below the screen
constexpr float LEAP_SPEED = -6.0f, LEAPER_LIMIT = 6.0f;
constexpr float SLOWING_BAND = 24.0f; // px below the top line it slows from
constexpr float SLOWING = 0.5f;       // y speed gained a frame there
constexpr float BELOW_SCREEN = 270.0f;
constexpr float FALL_START = 1.0f, FALL_PULL = 1.0f;
constexpr uint8_t LEAPER_PERIOD = 3;
constexpr float DRIP_HALF = 4.0f, DRIP_SIDE = 8.0f; // the foam box about its feet
constexpr int FOAM_PER_FRAME = 5;
constexpr float FOAM_X_MIN = -1.0f, FOAM_X_SPAN = 2.0f, FOAM_SINK = 2.0f;
constexpr int DRIP_ONE_IN = 10;
constexpr float DRIP_X_SPAN = 7.0f, DRIP_RISE = 3.0f, DRIP_Y_SPAN = 4.0f, DRIP_SPEED = 1.0f;

constexpr float FALLER_SHIFT = 6.0f; // the box stands 6 px right of the given x
constexpr float FALLER_W = 16.0f, FALLER_H = 24.0f;
constexpr float FALLER_GRAVITY = 0.2f, FALLER_FALL_MAX = 3.0f;
constexpr float FALLER_RETURN = 1.0f; // the remembered x is 1 px right of the given
constexpr float FALLER_EARLY = 32.0f; // px before its trigger a queued one appears
constexpr float FALLER_GONE_Y = 240.0f;

// Foam about the feet, and now and then a drop or two.
void drip(game_state *s, const ::box &b) {
    ::box feet;
    // An 8 x 8 box centred on the horizontal centre, straddling the bottom edge by 4 px either
    // way.
    box_make(&feet, b.cx - DRIP_HALF, b.y2 - DRIP_HALF, DRIP_SIDE, DRIP_SIDE);
    for (int k = 0; k < FOAM_PER_FRAME; k++)
        foam_dot_spawn(s, feet, rand_float(FOAM_X_MIN, FOAM_X_SPAN), FOAM_SINK);
    // There are two drop sources, the left edge and the centre. Each gets a drop only on the calls
    // where rand_range returns 0.
    for (const float from : {b.x, b.cx}) {
        if (rand_range(0, DRIP_ONE_IN) != 0) continue;
        // x runs from the source to 7 px right of it, and y from 3 px above the bottom edge to 1
        // px below it.
        const float x = rand_float(from, DRIP_X_SPAN);
        const float y = rand_float(b.y2 - DRIP_RISE, DRIP_Y_SPAN);
        water_drop_spawn(s, x, y, DRIP_SPEED, 0.0f);
    }
}
} // namespace

void flapper_spawn(game_state *s, float x, float y) {
    flapper_pool &p = s->flappers;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, FLAPPER_SIDE, FLAPPER_SIDE);
    motion_set(&p.mx[i], 0.0f, 0.0f, FLY_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, FLY_LIMIT, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, 1, frame_flapper, false);
    // E.g. x 500 wakes it once the player's right edge passes 300.
    p.trigger_x[i] = x - WAKE_REACH;
    // The swing fields stay zero until the wait callback sets them on waking.
    p.swing_limit[i] = 0.0f;
    p.swing_rate[i] = 0.0f;
    timer_set(&p.timer[i], WAIT_SECONDS, index_thunk<flapper_timer_wait>);
}

void flapper_timer_wait(game_state *s, int i) {
    flapper_pool &p = s->flappers;
    // Until the player's right edge is beyond trigger_x, it keeps polling every 0.1 s.
    if (!(s->player.box.x2 > p.trigger_x[i])) {
        timer_set(&p.timer[i], WAIT_SECONDS, index_thunk<flapper_timer_wait>);
        return;
    }
    anim_set(&p.sprite[i].anim, frame_flapper_flap, true);
    // The first flap comes 0.1 s after waking; later ones come every 0.2 s.
    timer_set(&p.timer[i], WAIT_SECONDS, index_thunk<flapper_timer_flap>);
    // x acceleration is zero, so it keeps this speed.
    p.mx[i].speed = FLY_SPEED;
    p.swing_rate[i] = SWING_RATE;
    p.swing_limit[i] = SWING_LIMIT;
}

void flapper_timer_flap(game_state *s, int i) {
    flapper_pool &p = s->flappers;
    const float player_y = s->player.box.cy, own_y = p.box[i].cy;
    // On equal heights neither branch runs and the previous pull stays. FLY_LIMIT caps the y speed
    // at 2.
    if (player_y > own_y)
        p.my[i].accel = HEIGHT_PULL;
    else if (player_y < own_y)
        p.my[i].accel = -HEIGHT_PULL;
    sound_queue_push(&s->sounds, SND_FLAP, p.box[i].cx);
    timer_set(&p.timer[i], FLAP_SECONDS, index_thunk<flapper_timer_flap>);
}

void flapper_stomp(game_state *s, int i) {
    defeated_body_from(s, s->flappers.box[i], s->flappers.sprite[i], flapper_remove, i);
}

void flapper_remove(game_state *s, int i) {
    pool_swap_remove(s->flappers, i);
}

void leaper_spawn(game_state *s, float x, float trigger_x, float top_y, float rest_s) {
    leaper_pool &p = s->leapers;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, LEAPER_START_Y, LEAPER_SIDE, LEAPER_SIDE);
    motion_set(&p.mx[i], 0.0f, 0.0f, LEAPER_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, LEAPER_LIMIT, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, LEAPER_PERIOD, frame_leaper, true);
    // A zeroed rest timer has 0 frames. Together with zero speed, the update reads this as still
    // waiting for the first leap.
    p.rest_timer[i] = {};
    p.top_y[i] = top_y;
    p.trigger_x[i] = trigger_x;
    p.rest_time[i] = rest_s;
}

void leaper_timer_fall(game_state *s, int i) {
    leaper_pool &p = s->leapers;
    // Falls 1 px the first frame, then gains 1 a frame up to the 6 limit.
    p.my[i].speed = FALL_START;
    p.my[i].accel = FALL_PULL;
}

void leaper_stomp(game_state *s, int i) {
    defeated_body_from(s, s->leapers.box[i], s->leapers.sprite[i], leaper_remove, i);
}

void leaper_remove(game_state *s, int i) {
    pool_swap_remove(s->leapers, i);
}

void leapers_update(game_state *s) {
    leaper_pool &p = s->leapers;
    for_each_desc(p.count, [&](int i) {
        ::box &b = p.box[i];
        motion &my = p.my[i];
        // Within 24 px of the top line while rising, the speed gains 0.5 a frame, so -6 reaches
        // exactly 0 after 12 frames. Halves are exact in float, which lets the == 0 test below
        // hit.
        if (b.y < p.top_y[i] + SLOWING_BAND && my.speed < 0.0f) {
            my.speed += SLOWING;
            box_refresh(&b);
            if (my.speed == 0.0f)
                timer_set(&p.rest_timer[i], p.rest_time[i], index_thunk<leaper_timer_fall>);
        }
        // Waiting means zero speed and a rest timer with no frames left, as after spawn; it does
        // not drip then.
        const bool waiting = my.speed == 0.0f && p.rest_timer[i].frames == 0;
        // Larger y is lower, so this drips only while the liquid surface lies below the leaper's
        // bottom edge.
        if (!waiting && s->liquid_surface.level_y > b.y2) drip(s, b);
        if (b.y > BELOW_SCREEN && my.speed > 0.0f) {
            // Acceleration is cleared so the fall's pull does not slow the new leap.
            my.speed = LEAP_SPEED;
            my.accel = 0.0f;
        } else if (s->player.box.x2 > p.trigger_x[i] && p.trigger_x[i] > 0.0f && my.speed == 0.0f) {
            my.accel = 0.0f;
            my.speed = LEAP_SPEED;
            p.trigger_x[i] = 0.0f;
        }
    });
}

void faller_spawn(game_state *s, float x, float y) {
    faller_pool &p = s->fallers;
    const int i = pool_append(p);
    if (i < 0) return;
    // E.g. x 100 gives a box at 106 and remembers 101; its successor's box stands at 107 and
    // remembers 102, so each return moves 1 px right.
    box_make(&p.box[i], x + FALLER_SHIFT, y, FALLER_W, FALLER_H);
    // All-zero horizontal motion: a faller never moves sideways.
    motion_set(&p.mx[i], 0.0f, 0.0f, 0.0f, 0.0f);
    motion_set(&p.my[i], 0.0f, FALLER_GRAVITY, FALLER_FALL_MAX, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 0, frame_faller, false);
    p.spawn_x[i] = x + FALLER_RETURN;
    p.spawn_y[i] = y;
}

void faller_queue_spawn_at_player(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<faller_spawn>(s, x, y, trigger_x - FALLER_EARLY);
}

void faller_remove(game_state *s, int i) {
    faller_pool &p = s->fallers;
    // Out-of-range indices are ignored before any column is read.
    if (i < 0 || i >= p.count) return;
    const ::box &b = p.box[i];
    // The successor is appended before this slot is freed, so with 32 present no successor
    // appears.
    if (b.y > FALLER_GONE_Y && b.x2 > -s->camera.offset_x[0])
        faller_spawn(s, p.spawn_x[i], p.spawn_y[i]);
    pool_swap_remove(p, i);
}
