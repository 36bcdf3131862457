/*
 * Spawns and runs several pooled enemy kinds: drifters, volley throwers that turn into lobbers,
 * trap blades, lurkers that turn into ragers, rear swoopers, two-hit walkers and breaking windows.
 * Most spawns go through body_spawn with a body_kind table. Behaviour comes from timers whose
 * index_thunk callbacks receive the slot index and usually re-arm themselves. Queue spawns defer a
 * spawn to a view trigger or a pool queue. Every remove is swap removal, so a callback that
 * removes its element leaves another one, or none, in that slot.
 */
#include "actors/drifters.h"

#include <allegro5/allegro_primitives.h>
#include <initializer_list>

#include "actors/defeated_bodies.h"
#include "actors/effects.h"
#include "actors/pipe_plants.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/player_death.h"

namespace {
constexpr motion FALLING = {0.0f, 0.3f, 3.0f, 0.0f}; // gravity 0.3, at most 3 px a frame

// What a walking or floating kind is made of at its spawn.
struct body_kind {
    float w, h;
    // Starting motion copied into the pool's mx and my columns, in the order speed, accel, max,
    // friction.
    motion mx, my;
    int32_t anchor;
    uint8_t period;
};

// Returns the new slot or -1 when the pool is full; the requires expression resets the contact
// column at compile time only in pools that have one.
template <class P>
int body_spawn(P &p, float x, float y, const body_kind &k, frame_fn frame, bool loop) {
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, k.w, k.h);
    p.mx[i] = k.mx;
    p.my[i] = k.my;
    sprite_init_anim(&p.sprite[i], k.anchor, BMP_MASTER, k.period, frame, loop);
    if constexpr (requires { p.contact; }) p.contact[i] = contact_flags_zero();
    return i;
}

constexpr float DRIFTER_DROP = 6.0f; // its box hangs this far below the spawn point
constexpr float DRIFTER_SPEED = 0.2f;
// Left and right drifters start at 0.2 px a frame in their direction with a 0.2 cap and fall under
// FALLING; they differ only in animation period, 10 and 6.
constexpr body_kind DRIFTER_LEFT = {
    26, 26, {-DRIFTER_SPEED, 0, DRIFTER_SPEED, 0}, FALLING, ANCHOR_BOTTOM, 10};
constexpr body_kind DRIFTER_RIGHT = {
    26, 26, {DRIFTER_SPEED, 0, DRIFTER_SPEED, 0}, FALLING, ANCHOR_BOTTOM, 6};
constexpr int DRIFTER_FIRST_FRAMES = 3; // it starts on frame 0, 1 or 2
// The spawn trigger sits 8 px right of the spawn point.
constexpr float DRIFTER_TRIGGER_AHEAD = 8.0f;
constexpr float WOBBLE_RATE = 0.015f; // scale a frame, swelling or shrinking
constexpr float WOBBLE_SECONDS = 0.2f;

constexpr float VOLLEY_RAISE = 4.0f;
constexpr body_kind VOLLEY_THROWER = {20, 20, {-1, 0, 1, 0}, FALLING, ANCHOR_BOTTOM, 4};
constexpr float VOLLEY_REACH = 100.0f; // px left of it the player's right edge sets it off
constexpr float WATCH_SECONDS = 0.1f;
constexpr float THROW_VX = -3.0f, THROW_SIZE = 14.0f;
// One throw per entry: six objects at vx -3, fanning from 5 px a frame upward to level.
constexpr float VOLLEY_VY[] = {-5.0f, -4.0f, -3.0f, -2.0f, -1.0f, 0.0f};
constexpr float LAUNCH_AT_ONCE = 0.0f; // a launch x every player is past
// Passed for each volley throw so the six stay silent and a single throw sound plays for the
// volley.
constexpr int32_t NO_SOUND = -1;

constexpr body_kind LOBBER = {20, 20, {0, 0, 3, 0}, FALLING, ANCHOR_BOTTOM, 2};
// The lobber stands still until its first throw sets its speed to 3.
constexpr float LOBBER_WALK = 3.0f, LOBBER_THROW_VY = -6.0f;
constexpr float LOBBER_FIRST_SECONDS = 0.5f;
constexpr float LOBBER_THROW_SECONDS = 0.2f, LOBBER_RELOAD_SECONDS = 0.3f;

constexpr float BLADE_X = 6.0f, BLADE_Y = 4.0f, BLADE_W = 2.0f, BLADE_H = 12.0f;

constexpr body_kind LURKER = {14, 14, {-0.7f, 0, 1, 0}, FALLING, ANCHOR_BOTTOM, 4};
constexpr float LURK_HALF_W = 80.0f, LURK_H = 16.0f; // the strip it watches
// Ragers start at rest and accelerate 0.2 toward the player, up to 3.
constexpr body_kind RAGER = {14, 14, {0, 0, 3, 0}, FALLING, ANCHOR_BOTTOM, 1};
constexpr float RAGER_ACCEL = 0.2f;
constexpr float RAGER_TURN_SECONDS = 0.3f;

// Swoopers fly at 2 px a frame with a vertical accel of 0.02 capped at 1, which the bob timer
// flips.
constexpr body_kind REAR_SWOOPER = {20, 20, {2, 0, 2, 0}, {0, 0.02f, 1, 0}, ANCHOR_BOTTOM, 4};
constexpr float SWOOPER_BEHIND = 500.0f; // px behind its trigger it appears
constexpr float SWOOPER_PAST = 80.0f;    // px past the player's left edge it turns
constexpr float SWOOPER_SWING_RATE = 0.01f, SWOOPER_SWING_LIMIT = 0.2f;
constexpr float SWOOPER_BOB_SECONDS = 0.3f, SWOOPER_TURN_SECONDS = 0.2f;
constexpr float SWOOPER_THROW_SECONDS = 0.1f;
constexpr float SWOOPER_BACK = -2.0f;
constexpr float SWOOPER_SHOT_VX = 2.0f, SWOOPER_SHOT_VY = -6.0f, SWOOPER_SHOT_SIZE = 8.0f;

// Walkers start at -1 with a cap of 2, which the first stomp's doubling reaches.
constexpr body_kind TWO_HIT_WALKER = {14, 16, {-1, 0, 2, 0}, {0, 0.3f, 1, 0}, ANCHOR_CENTRE, 6};
// Spawns cycle through these looks in the order listed.
constexpr frame_fn TWO_HIT_LOOKS[] = {frame_two_hit_walker_a, frame_two_hit_walker_b,
                                      frame_two_hit_walker_d, frame_two_hit_walker_c};
constexpr int TWO_HIT_LOOK_COUNT = sizeof TWO_HIT_LOOKS / sizeof TWO_HIT_LOOKS[0];
constexpr float TWO_HIT_REACH = 4.0f; // half-size of the square that hurts
constexpr float TWO_HIT_SWING_RATE = -0.01f, TWO_HIT_SWING_LIMIT = 0.2f;
constexpr float TOUCH_FIRST_SECONDS = 0.3f, TOUCH_SECONDS = 0.2f;
constexpr float RECOVER_SECONDS = 0.3f;
constexpr uint8_t STOMPED_PERIOD = 2;
constexpr float STOMPED_SQUASH = -0.2f;

constexpr body_kind WINDOW = {71, 72, {0, 0, 3, 0}, {0, 0, 3, 0}, ANCHOR_CENTRE, 0};
constexpr float BREAK_POLL_SECONDS = 0.2f;
// The plant appears 14 px left of the window's centre and 36 px above its bottom.
constexpr float PLANT_LEFT_OF_CENTRE = 14.0f, PLANT_ABOVE_BOTTOM = 36.0f;
constexpr int32_t PLANT_SHOOTS = 1;
constexpr int SHARDS = 32;
constexpr float SHARD_INSET = 10.0f, SHARD_SPAN_LESS = 4.0f;
constexpr float SHARD_VX_MIN = -2.0f, SHARD_VX_SPAN = 4.0f;
constexpr float SHARD_RISE_MIN = 0.5f, SHARD_RISE_SPAN = 2.0f;
constexpr float SHARD_GRAVITY = 0.3f, SHARD_SPIN = -0.01f;
constexpr color GLASS = {135 / 255.0f, 206 / 255.0f, 235 / 255.0f, 1.0f};
constexpr float ROOM_INSET = 1.0f, ROOM_INSET_FAR = 2.0f;

// In the first stage of the seventh world the throwers throw switch pictures.
frame_fn thrown_picture(const game_state *s) {
    return s->profile.world == 6 && s->profile.stage == 0 ? frame_bridge_switch
                                                          : frame_thrown_object;
}

// The random starting frame keeps drifters spawned together out of step; the wobble starts at
// -0.015 and its timer flips it every 0.2 s.
void drifter_spawn(game_state *s, float x, float y, const body_kind &k) {
    drifter_pool &p = s->drifters;
    const int i = body_spawn(p, x, y + DRIFTER_DROP, k, frame_drifter, true);
    if (i < 0) return;
    p.sprite[i].anim.frame = rand_range(0, DRIFTER_FIRST_FRAMES);
    p.wobble_rate[i] = -WOBBLE_RATE;
    timer_set(&p.wobble_timer[i], WOBBLE_SECONDS, index_thunk<drifter_timer_wobble>);
}

// Accelerates toward the player's centre; equal centres count as the player being to the right.
void rager_aim(game_state *s, int i) {
    rager_pool &p = s->ragers;
    p.mx[i].accel = p.box[i].cx > s->player.box.cx ? -RAGER_ACCEL : RAGER_ACCEL;
}
} // namespace

void drifter_spawn_left(game_state *s, float x, float y) {
    drifter_spawn(s, x, y, DRIFTER_LEFT);
}

void drifter_spawn_right(game_state *s, float x, float y) {
    drifter_spawn(s, x, y, DRIFTER_RIGHT);
}

void drifter_queue_spawn_left(game_state *s, float x, float y) {
    // Adds a view trigger at x + 8 whose thunk calls drifter_spawn_left with x, y.
    trigger_add(&s->view_triggers, trigger_thunk<drifter_spawn_left>, x, y,
                x + DRIFTER_TRIGGER_AHEAD);
}

void drifter_queue_spawn_right(game_state *s, float x, float y) {
    trigger_add(&s->view_triggers, trigger_thunk<drifter_spawn_right>, x, y,
                x + DRIFTER_TRIGGER_AHEAD);
}

void drifter_timer_wobble(game_state *s, int i) {
    drifter_pool &p = s->drifters;
    // Flips between shrinking and swelling and re-arms, so each phase lasts 0.2 s.
    p.wobble_rate[i] = p.wobble_rate[i] < 0.0f ? WOBBLE_RATE : -WOBBLE_RATE;
    timer_set(&p.wobble_timer[i], WOBBLE_SECONDS, index_thunk<drifter_timer_wobble>);
}

void drifter_remove(game_state *s, int i) {
    pool_swap_remove(s->drifters, i);
}

void volley_thrower_spawn(game_state *s, float x, float y) {
    volley_thrower_pool &p = s->volley_throwers;
    const int i = body_spawn(p, x, y - VOLLEY_RAISE, VOLLEY_THROWER, frame_volley_thrower, true);
    if (i < 0) return;
    timer_set(&p.timer[i], WATCH_SECONDS, index_thunk<volley_thrower_timer_watch>);
}

void volley_thrower_queue_spawn(game_state *s, float x, float y) {
    pool_queue_spawn<volley_thrower_spawn>(s, x, y);
}

void volley_thrower_timer_watch(game_state *s, int i) {
    volley_thrower_pool &p = s->volley_throwers;
    // A thrower at x 500 fires once the player's right edge passes 400: six throws from its top
    // centre, one throw sound, a lobber at its corner, then its own removal.
    if (s->player.box.x2 > p.box[i].x - VOLLEY_REACH) {
        const ::box b = p.box[i];
        for (float vy : VOLLEY_VY)
            thrown_object_spawn(s, b.cx, b.y, THROW_VX, vy, THROW_SIZE, LAUNCH_AT_ONCE,
                                thrown_picture(s), NO_SOUND);
        sound_queue_push(&s->sounds, SND_PKWR_THROW, b.cx);
        lobber_spawn(s, b.x, b.y);
        volley_thrower_remove(s, i);
    }
    // The slot now holds the thrower moved into it, if any; its watch restarts.
    timer_set(&p.timer[i], WATCH_SECONDS, index_thunk<volley_thrower_timer_watch>);
}

void volley_thrower_remove(game_state *s, int i) {
    pool_swap_remove(s->volley_throwers, i);
}

void lobber_spawn(game_state *s, float x, float y) {
    lobber_pool &p = s->lobbers;
    const int i = body_spawn(p, x, y, LOBBER, frame_lobber, false);
    if (i < 0) return;
    // First throw after 0.5 s; throw and reload then alternate at 0.2 and 0.3 s, one throw each
    // 0.5 s.
    timer_set(&p.timer[i], LOBBER_FIRST_SECONDS, index_thunk<lobber_timer_throw>);
}

void lobber_timer_throw(game_state *s, int i) {
    lobber_pool &p = s->lobbers;
    p.mx[i].speed = LOBBER_WALK;
    // Each throw flies at vx -3, vy -6 with its own throw sound.
    thrown_object_spawn(s, p.box[i].cx, p.box[i].y, THROW_VX, LOBBER_THROW_VY, THROW_SIZE,
                        LAUNCH_AT_ONCE, thrown_picture(s), SND_PKWR_THROW);
    anim_set(&p.sprite[i].anim, frame_lobber_throw, true);
    timer_set(&p.timer[i], LOBBER_THROW_SECONDS, index_thunk<lobber_timer_reload>);
}

void lobber_timer_reload(game_state *s, int i) {
    lobber_pool &p = s->lobbers;
    anim_set(&p.sprite[i].anim, frame_lobber_reload, true);
    timer_set(&p.timer[i], LOBBER_RELOAD_SECONDS, index_thunk<lobber_timer_throw>);
}

void lobber_remove(game_state *s, int i) {
    pool_swap_remove(s->lobbers, i);
}

void trap_blade_spawn(game_state *s, float x, float y) {
    trap_blade_pool &p = s->trap_blades;
    const int i = pool_append(p);
    if (i < 0) return;
    // The 2 by 12 blade box sits 6 px right of and 4 px below the spawn point.
    box_make(&p.box[i], x + BLADE_X, y + BLADE_Y, BLADE_W, BLADE_H);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 1, frame_trap_blade, false);
    sound_queue_push(&s->sounds, SND_KNIFE, p.box[i].cx);
}

void trap_blade_queue_spawn_at_player(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<trap_blade_spawn>(s, x, y, trigger_x);
}

void trap_blade_remove(game_state *s, int i) {
    pool_swap_remove(s->trap_blades, i);
}

void lurker_spawn(game_state *s, float x, float y) {
    lurker_pool &p = s->lurkers;
    const int i = body_spawn(p, x, y, LURKER, frame_lurker, true);
    if (i < 0) return;
    timer_set(&p.timer[i], WATCH_SECONDS, index_thunk<lurker_timer_watch>);
}

void lurker_queue_spawn(game_state *s, float x, float y) {
    pool_queue_spawn<lurker_spawn>(s, x, y);
}

void lurker_timer_watch(game_state *s, int i) {
    lurker_pool &p = s->lurkers;
    ::box strip;
    // Lurker centre 300, top 200: the strip spans x 220 to 380 and y 200 to 216, and any overlap
    // with the player's box turns the lurker into a rager.
    box_make(&strip, p.box[i].cx - LURK_HALF_W, p.box[i].y, 2 * LURK_HALF_W, LURK_H);
    if (box_overlaps(&strip, &s->player.box)) {
        rager_spawn(s, p.box[i].x, p.box[i].y);
        lurker_remove(s, i);
        // Returns without re-arming, since slot i now holds another lurker or lies past the end.
        return;
    }
    timer_set(&p.timer[i], WATCH_SECONDS, index_thunk<lurker_timer_watch>);
}

void lurker_remove(game_state *s, int i) {
    pool_swap_remove(s->lurkers, i);
}

void rager_spawn(game_state *s, float x, float y) {
    rager_pool &p = s->ragers;
    const int i = body_spawn(p, x, y, RAGER, frame_rager, true);
    if (i < 0) return;
    // Aimed at once, then re-aimed every 0.3 s.
    rager_aim(s, i);
    timer_set(&p.timer[i], RAGER_TURN_SECONDS, index_thunk<rager_timer_turn>);
}

void rager_timer_turn(game_state *s, int i) {
    rager_aim(s, i);
    timer_set(&s->ragers.timer[i], RAGER_TURN_SECONDS, index_thunk<rager_timer_turn>);
}

void rager_remove(game_state *s, int i) {
    pool_swap_remove(s->ragers, i);
}

void rear_swooper_spawn(game_state *s, float x, float y) {
    rear_swooper_pool &p = s->rear_swoopers;
    const int i = body_spawn(p, x, y, REAR_SWOOPER, frame_rear_swooper, true);
    if (i < 0) return;
    p.swing_rate[i] = SWOOPER_SWING_RATE;
    p.swing_limit[i] = SWOOPER_SWING_LIMIT;
    timer_set(&p.timer[i], SWOOPER_BOB_SECONDS, index_thunk<rear_swooper_timer_bob>);
}

void rear_swooper_queue_spawn(game_state *s, float x, float y) {
    // Spawned at x - 500 by the trigger at x.
    trigger_add(&s->view_triggers, trigger_thunk<rear_swooper_spawn>, x - SWOOPER_BEHIND, y, x);
}

void rear_swooper_timer_bob(game_state *s, int i) {
    rear_swooper_pool &p = s->rear_swoopers;
    // With the player's left edge at 1000, bobbing continues until the swooper's right edge passes
    // 920; the turn follows 0.2 s later.
    if (p.box[i].x2 > s->player.box.x - SWOOPER_PAST) {
        timer_set(&p.timer[i], SWOOPER_TURN_SECONDS, index_thunk<rear_swooper_timer_turn>);
        return;
    }
    // Flipping the vertical accel every 0.3 s makes it bob.
    p.my[i].accel = -p.my[i].accel;
    timer_set(&p.timer[i], SWOOPER_BOB_SECONDS, index_thunk<rear_swooper_timer_bob>);
}

void rear_swooper_timer_turn(game_state *s, int i) {
    rear_swooper_pool &p = s->rear_swoopers;
    anim_set(&p.sprite[i].anim, frame_rear_swooper_turn, false);
    timer_set(&p.timer[i], SWOOPER_THROW_SECONDS, index_thunk<rear_swooper_timer_throw>);
}

void rear_swooper_timer_throw(game_state *s, int i) {
    rear_swooper_pool &p = s->rear_swoopers;
    // Reverses at 2 px a frame and throws one shot; no timer is set, so it throws only once.
    p.mx[i].speed = SWOOPER_BACK;
    thrown_object_spawn(s, p.box[i].cx, p.box[i].y, SWOOPER_SHOT_VX, SWOOPER_SHOT_VY,
                        SWOOPER_SHOT_SIZE, LAUNCH_AT_ONCE, frame_rear_swooper_shot, SND_PKWR_THROW);
}

void rear_swooper_remove(game_state *s, int i) {
    pool_swap_remove(s->rear_swoopers, i);
}

void two_hit_walker_spawn(game_state *s, float x, float y) {
    two_hit_walker_pool &p = s->two_hit_walkers;
    // A look_counter of 3 gives look 3, frame_two_hit_walker_c, and the counter returns to 0; it
    // advances only when a slot was found.
    const auto look = static_cast<uint32_t>(p.look_counter) % TWO_HIT_LOOK_COUNT;
    const int i = body_spawn(p, x, y, TWO_HIT_WALKER, TWO_HIT_LOOKS[look], true);
    if (i < 0) return;
    p.look_counter = static_cast<int32_t>((look + 1) % TWO_HIT_LOOK_COUNT);
    // The recover timer is cleared, and the first touch check comes 0.3 s after spawn, then every
    // 0.2 s.
    p.recover_timer[i] = {};
    timer_set(&p.touch_timer[i], TOUCH_FIRST_SECONDS, index_thunk<two_hit_walker_timer_touch>);
    p.hit_once[i] = 0;
    p.harmful[i] = 1;
    p.squash_rate[i] = 0.0f;
    p.swing_rate[i] = TWO_HIT_SWING_RATE;
    p.swing_limit[i] = TWO_HIT_SWING_LIMIT;
}

void two_hit_walker_queue_spawn(game_state *s, float x, float y, float trigger_x) {
    trigger_add(&s->view_triggers, trigger_thunk<two_hit_walker_spawn>, x, y, trigger_x);
}

void two_hit_walker_timer_touch(game_state *s, int i) {
    two_hit_walker_pool &p = s->two_hit_walkers;
    player &pl = s->player;
    // Kills only while harmful and the player is not already dying, when the player's box touches
    // the 8 by 8 square around its centre; the check re-arms whatever the outcome.
    if (p.harmful[i] && !pl.dying &&
        box_touches_square(p.box[i].cx, p.box[i].cy, TWO_HIT_REACH, &pl.box))
        player_die(&pl, DEATH_NORMAL);
    timer_set(&p.touch_timer[i], TOUCH_SECONDS, index_thunk<two_hit_walker_timer_touch>);
}

void two_hit_walker_stomp(game_state *s, int i) {
    two_hit_walker_pool &p = s->two_hit_walkers;
    if (i < 0 || i >= p.count) return;
    // hit_once is set only by the recovery, so a stomp after recovery becomes a defeated body.
    if (p.hit_once[i]) {
        defeated_body_from(s, p.box[i], p.sprite[i], two_hit_walker_remove, i);
        return;
    }
    // The first stomp makes it harmless, doubles its speed, quickens its animation and squashes
    // it. A second stomp inside the 0.3 s recovery finds hit_once still 0 and repeats this branch,
    // restarting the timer and doubling the speed again.
    timer_set(&p.recover_timer[i], RECOVER_SECONDS, index_thunk<two_hit_walker_timer_recover>);
    p.mx[i].speed *= 2.0f;
    p.sprite[i].anim.period = STOMPED_PERIOD;
    p.squash_rate[i] = STOMPED_SQUASH;
    p.harmful[i] = 0;
}

void two_hit_walker_timer_recover(game_state *s, int i) {
    // After recovery it hurts again and the next stomp defeats it.
    s->two_hit_walkers.hit_once[i] = 1;
    s->two_hit_walkers.harmful[i] = 1;
}

void two_hit_walker_remove(game_state *s, int i) {
    pool_swap_remove(s->two_hit_walkers, i);
}

void breaking_window_spawn(game_state *s, float x, float y) {
    breaking_window_pool &p = s->breaking_windows;
    const int i = body_spawn(p, x, y, WINDOW, frame_window, false);
    if (i < 0) return;
    // Polls every 0.2 s until the player reaches it.
    timer_set(&p.break_timer[i], BREAK_POLL_SECONDS, index_thunk<breaking_window_timer_break>);
}

void breaking_window_timer_break(game_state *s, int i) {
    breaking_window_pool &p = s->breaking_windows;
    const ::box b = p.box[i];
    // Breaks once the player's right edge passes the window's left edge; after that the timer is
    // not re-armed and the window stays in its pool, showing the broken frame.
    if (!(s->player.box.x2 > b.x)) {
        timer_set(&p.break_timer[i], BREAK_POLL_SECONDS, index_thunk<breaking_window_timer_break>);
        return;
    }
    pipe_plant_spawn(s, b.cx - PLANT_LEFT_OF_CENTRE, b.y2 - PLANT_ABOVE_BOTTOM, 0, PLANT_SHOOTS,
                     PIPE_PLANT_UP);
    anim_set(&p.sprite[i].anim, frame_window_broken, false);
    sound_queue_push(&s->sounds, SND_WINDOW, b.cx);
    fx_sprite_pool &fx = s->fx_sprites;
    for (int k = 0; k < SHARDS; k++) {
        const float x = rand_float(b.x + SHARD_INSET, b.w - SHARD_SPAN_LESS);
        const float y = rand_float(b.y + SHARD_INSET, b.h - SHARD_SPAN_LESS);
        const int j = fx_sprite_spawn(s, frame_dot, x, y);
        // Shards that find the fx pool full are skipped; the rest rise, fall under 0.3 gravity and
        // spin with the glass tint.
        if (j < 0) continue;
        fx.mx[j].speed = rand_float(SHARD_VX_MIN, SHARD_VX_SPAN);
        fx.my[j].speed = -rand_float(SHARD_RISE_MIN, SHARD_RISE_SPAN);
        fx.my[j].accel = SHARD_GRAVITY;
        fx.spin_rate[j] = SHARD_SPIN;
        fx.sprite[j].tint = GLASS;
    }
}

// Draws windows last to first: a near-black room filled behind each, inset 1 px at the top left
// and 2 px at the bottom right, then all sprites over them at camera layer 0's offset.
void breaking_windows_draw(game_state *s, render_context *render) {
    breaking_window_pool &p = s->breaking_windows;
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    const ALLEGRO_COLOR room = al_map_rgb(10, 10, 10);
    for (int i = p.count - 1; i >= 0; i--) {
        const ::box &b = p.box[i];
        al_draw_filled_rectangle(b.x + ROOM_INSET + ox, b.y + ROOM_INSET + oy,
                                 b.x2 - ROOM_INSET_FAR + ox, b.y2 - ROOM_INSET_FAR + oy, room);
    }
    sprites_draw(p.sprite, p.box, p.count, ox, oy, render);
}
