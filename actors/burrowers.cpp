/*
 * Spawns and runs five ground kinds through the shared pool helpers. Each spawn appends a slot,
 * fills its columns and arms any timers, and the run, emit and smoke callbacks rearm themselves
 * until their work is done. Every removal here is by swap, so an index held across a removal may
 * name a different actor. Shooters fire from one file-level clock that shooters_update_fire counts
 * down once a frame, not from per-actor timers. Walker emitters feed the emitted walker pool
 * through emitted_walker_spawn.
 */
#include "actors/burrowers.h"

#include "actors/defeated_bodies.h"
#include "actors/effects.h"
#include "actors/launchers.h"
#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"

namespace {
constexpr float GRAVITY = 0.3f, FALL_MAX = 3.0f;
constexpr uint8_t WALK_PERIOD = 2;

constexpr float BURROWER_W = 30.0f, BURROWER_H = 14.0f;
constexpr float BURROWER_LIMIT = 3.0f, BURST_SPEED = -3.0f;
constexpr float RUN_CHECK_SECONDS = 0.3f;
constexpr int DIRT_SPECKS = 10;
constexpr float DIRT_DROP = 16.0f; // the specks start below the spawn point
constexpr float DIRT_X_MIN = -4.0f, DIRT_X_SPAN = 8.0f;
constexpr float DIRT_UP_MIN = 1.0f, DIRT_UP_SPAN = 3.0f;
constexpr float DIRT_GRAVITY = 0.3f, DIRT_SPIN = -0.01f;
constexpr color DIRT = {139.0f / 255.0f, 69.0f / 255.0f, 19.0f / 255.0f, 1.0f};

constexpr float DASHER_SIDE = 14.0f;
constexpr float DASH_SPEED = -3.5f, DASH_LIMIT = 4.0f;

constexpr float SHOOTER_W = 14.0f, SHOOTER_H = 28.0f;
constexpr float SHOOTER_SPEED = -1.5f, SHOOTER_LIMIT = 4.0f;
constexpr float SHOT_DROP = 8.0f; // the shot leaves 8 px below the top
constexpr int32_t SHOOTER_CLOCK_FRAMES = 120;

constexpr float EMITTER_SIDE = 16.0f;
constexpr float RETIRE_REACH = 36.0f; // the view's left edge past x - 36 retires it
constexpr float SMOKE_SECONDS = 0.1f;
constexpr float MOUTH_FRONT = 13.0f, MOUTH_W = 3.0f;
constexpr int SMOKE_DOTS = 5;
constexpr float SMOKE_DRIFT = 0.3f; // of the walkers' speed
constexpr float SMOKE_Y_MIN = -0.1f, SMOKE_Y_SPAN = 2.0f;

constexpr float WALKER_SIDE = 14.0f, WALKER_LIMIT = 3.0f, WALKER_SINK = 0.1f;
constexpr uint8_t WALKER_PERIOD = 3;
constexpr float WALKER_START_HEIGHT = 0.5f, WALKER_GROW = 0.05f;

// Lives outside game_state and is registered with statics_register by its address and size; only
// shooters_update_fire and shooters_reset_clock write it.
int32_t shooter_clock = SHOOTER_CLOCK_FRAMES;
[[maybe_unused]] const bool shooter_clock_kept =
    statics_register("shooters' clock", &shooter_clock, sizeof shooter_clock);

// The three walkers that share one shape: box, motions and a clean contact.
template <class P>
int ground_walker(P &p, float x, float y, float w, float h, motion mx, motion my, frame_fn frame) {
    // A full pool returns -1 with nothing written, so callers that drop the result simply spawn
    // nothing.
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, w, h);
    p.mx[i] = mx;
    p.my[i] = my;
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, WALK_PERIOD, frame, true);
    p.contact[i] = contact_flags_zero();
    return i;
}

// Ten specks sit one pixel apart from x to x + 9, 16 px below y, each thrown upward and pulled
// back by gravity 0.3. A speck the effect pool refuses is skipped, so the spray thins rather than
// failing.
void dirt_spray(game_state *s, float x, float y) {
    fx_sprite_pool &fx = s->fx_sprites;
    for (int k = 0; k < DIRT_SPECKS; k++) {
        const int d = fx_sprite_spawn(s, frame_dot, x + static_cast<float>(k), y + DIRT_DROP);
        if (d < 0) continue;
        fx.mx[d].speed = rand_float(DIRT_X_MIN, DIRT_X_SPAN);
        fx.my[d].speed = -rand_float(DIRT_UP_MIN, DIRT_UP_SPAN);
        fx.my[d].accel = DIRT_GRAVITY;
        fx.spin_rate[d] = DIRT_SPIN;
        fx.sprite[d].tint = DIRT;
    }
}
} // namespace

void burrower_spawn(game_state *s, float x, float y) {
    // The x motion starts still with limit 3. The y motion starts at -3, so it bursts upward and
    // falls back under gravity 0.3, capped at 3.
    const int i = ground_walker(s->burrowers, x, y, BURROWER_W, BURROWER_H,
                                {0.0f, 0.0f, BURROWER_LIMIT, 0.0f},
                                {BURST_SPEED, GRAVITY, FALL_MAX, 0.0f}, frame_burrower);
    if (i < 0) return;
    timer_set(&s->burrowers.run_timer[i], RUN_CHECK_SECONDS, index_thunk<burrower_timer_run>);
    dirt_spray(s, x, y);
}

void burrower_queue_spawn_at_player(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<burrower_spawn>(s, x, y, trigger_x);
}

void burrower_timer_run(game_state *s, int i) {
    burrower_pool &p = s->burrowers;
    // Only a grounded burrower with no x speed starts running, at -max (3 px a frame leftward). It
    // then returns without rearming, so the run check ends for good once it has moved.
    if (p.contact[i].ground != 0 && p.mx[i].speed == 0.0f) {
        p.mx[i].speed = -p.mx[i].max;
        return;
    }
    timer_set(&p.run_timer[i], RUN_CHECK_SECONDS, index_thunk<burrower_timer_run>);
}

void burrower_stomp(game_state *s, int i) {
    // The defeated body is handed burrower_remove and the index to call back later; nothing is
    // removed here.
    defeated_body_from(s, s->burrowers.box[i], s->burrowers.sprite[i], burrower_remove, i);
}

void burrower_remove(game_state *s, int i) {
    pool_swap_remove(s->burrowers, i);
}

void dasher_spawn(game_state *s, float x, float y) {
    (void)ground_walker(s->dashers, x, y, DASHER_SIDE, DASHER_SIDE,
                        {DASH_SPEED, 0.0f, DASH_LIMIT, 0.0f}, {0.0f, GRAVITY, FALL_MAX, 0.0f},
                        frame_dasher);
}

void dasher_remove(game_state *s, int i) {
    pool_swap_remove(s->dashers, i);
}

void shooter_spawn(game_state *s, float x, float y) {
    (void)ground_walker(s->shooters, x, y, SHOOTER_W, SHOOTER_H,
                        {SHOOTER_SPEED, 0.0f, SHOOTER_LIMIT, 0.0f}, {0.0f, GRAVITY, FALL_MAX, 0.0f},
                        frame_shooter);
}

void shooter_queue_spawn_at_player(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<shooter_spawn>(s, x, y, trigger_x);
}

void shooter_stomp(game_state *s, int i) {
    defeated_body_from(s, s->shooters.box[i], s->shooters.sprite[i], shooter_remove, i);
}

void shooter_remove(game_state *s, int i) {
    pool_swap_remove(s->shooters, i);
}

void shooters_reset_clock() {
    shooter_clock = SHOOTER_CLOCK_FRAMES;
}

void shooters_update_fire(game_state *s) {
    // Counts down to 0 and fires on the next call, so a reset to 120 gives 120 quiet frames and a
    // volley on the 121st.
    if (shooter_clock != 0) {
        shooter_clock--;
        return;
    }
    shooter_pool &p = s->shooters;
    // Each shooter fires from its centre x, 8 px below its top. The clock resets even when no
    // shooter exists.
    for_each_desc(p.count,
                  [&](int i) { homing_shot_spawn(s, p.box[i].cx, p.box[i].y + SHOT_DROP); });
    shooter_clock = SHOOTER_CLOCK_FRAMES;
}

int32_t shooters_clock_get() {
    return shooter_clock;
}

void walker_emitter_spawn(game_state *s, float x, float y, float trigger_x, float vx,
                          float period_s, int32_t count) {
    walker_emitter_pool &p = s->walker_emitters;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, EMITTER_SIDE, EMITTER_SIDE);
    p.period[i] = period_s;
    p.vx[i] = vx;
    p.trigger_x[i] = trigger_x;
    p.remaining[i] = count;
    timer_set(&p.emit_timer[i], period_s, index_thunk<walker_emitter_timer_emit>);
    timer_set(&p.smoke_timer[i], SMOKE_SECONDS, index_thunk<walker_emitter_timer_smoke>);
}

void walker_emitter_timer_emit(game_state *s, int i) {
    walker_emitter_pool &p = s->walker_emitters;
    // The emit timer keeps rearming before the trigger is crossed, so the first walker comes on
    // the first tick after the player's right edge passes trigger_x, up to one period late. A
    // remaining of -1 never reaches 0, because only positive counts are decremented; that makes
    // the emitter endless.
    if (s->player.box.x2 > p.trigger_x[i] && p.remaining[i] != 0) {
        if (p.remaining[i] > 0) p.remaining[i]--;
        // A full walker pool uses the walker up all the same.
        emitted_walker_spawn(s, p.box[i].x, p.box[i].y, p.vx[i]);
    }
    // This check comes after emitting, so an emitter can still send a walker on the tick it
    // retires. Retirement happens once the current view's left edge is more than x - 36.
    if (s->camera.view[s->camera.current].x > p.box[i].x - RETIRE_REACH) pool_swap_remove(p, i);
    // After a retirement the emitter moved into the slot restarts its period.
    timer_set(&p.emit_timer[i], p.period[i], index_thunk<walker_emitter_timer_emit>);
}

void walker_emitter_timer_smoke(game_state *s, int i) {
    walker_emitter_pool &p = s->walker_emitters;
    const ::box &b = p.box[i];
    ::box mouth;
    // The mouth is a 3 px strip. It sits at x + 13 for an emitter sending walkers right (vx >= 0),
    // so its right edge meets the 16 px box's at x + 16, and at the left edge otherwise.
    box_make(&mouth, p.vx[i] >= 0.0f ? b.x + MOUTH_FRONT : b.x, b.y, MOUTH_W, b.h);
    // The dots drift at 0.3 of the walkers' speed. Smoking does not wait for the trigger, and an
    // emitter spawned with count 0 still puffs once at 0.1 s.
    for (int k = 0; k < SMOKE_DOTS; k++)
        foam_dot_spawn(s, mouth, SMOKE_DRIFT * p.vx[i], rand_float(SMOKE_Y_MIN, SMOKE_Y_SPAN));
    // One that has sent all its walkers stops smoking; one without end never does.
    if (p.remaining[i] != 0)
        timer_set(&p.smoke_timer[i], SMOKE_SECONDS, index_thunk<walker_emitter_timer_smoke>);
}

void emitted_walker_spawn(game_state *s, float x, float y, float vx) {
    emitted_walker_pool &p = s->emitted_walkers;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, WALKER_SIDE, WALKER_SIDE);
    // The walker flies at vx with limit 3 and sinks from rest with accel 0.1, capped at 3.
    motion_set(&p.mx[i], vx, 0.0f, WALKER_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, WALKER_SINK, WALKER_LIMIT, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, WALKER_PERIOD, frame_emitted_walker,
                     true);
    // It starts at half height (scale_y 0.5). grow_rate is only stored here.
    p.sprite[i].scale_y = WALKER_START_HEIGHT;
    if (vx > 0.0f) p.sprite[i].flags = 1;
    p.grow_rate[i] = WALKER_GROW;
}

void emitted_walker_stomp(game_state *s, int i) {
    defeated_body_from(s, s->emitted_walkers.box[i], s->emitted_walkers.sprite[i],
                       emitted_walker_remove, i);
}

void emitted_walker_remove(game_state *s, int i) {
    pool_swap_remove(s->emitted_walkers, i);
}
