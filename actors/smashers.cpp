/*
 * Handles two pooled hazards: smashers that fly at a fixed velocity, and thrown objects that hang
 * until the player passes a line. The fixed-direction spawners wrap smasher_spawn with a velocity
 * and a frame getter. Their queued variants hand the same spawners to pool_queue_spawn_at_player.
 * Smashers have no acceleration, so once smasher_bump zeroes their speed they never move again. A
 * thrown object keeps its launch velocity in vx/vy and checks the player every 0.1 s until it
 * throws.
 */
#include "actors/smashers.h"

#include "actors/defeated_bodies.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/camera.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float BUMP_SHAKE_SECONDS = 0.2f;
constexpr uint8_t DROP_D_PERIOD = 3; // the slow drip among the drops
constexpr float THROWN_LIMIT = 5.0f; // px a frame on either axis
constexpr float THROWN_GRAVITY = 0.3f;
// How often a hanging object checks the player's position.
constexpr float LAUNCH_POLL_SECONDS = 0.1f;
constexpr float SPIN_PER_SPEED = 0.01f; // radians a frame per px a frame of launch speed

// Drops the index for spawners that need no further setup.
void fly(game_state *s, float x, float y, float vx, float vy, frame_fn frame) {
    (void)smasher_spawn(s, x, y, vx, vy, frame);
}
} // namespace

int smasher_spawn(game_state *s, float x, float y, float vx, float vy, frame_fn frame) {
    smasher_pool &p = s->smashers;
    const int i = pool_append(p);
    if (i < 0) return -1;
    p.box[i] = box_unrefreshed(x, y, SMASHER_SIZE, SMASHER_SIZE);
    // Zero acceleration on both axes: the smasher keeps (vx, vy) until smasher_bump.
    motion_set(&p.mx[i], vx, 0.0f, SMASHER_SPEED, 0.0f);
    motion_set(&p.my[i], vy, 0.0f, SMASHER_SPEED, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, 1, frame, true);
    p.contact[i] = contact_flags_zero();
    // The index is returned so callers such as drop_d can adjust the new element.
    return i;
}

void smasher_spawn_left(game_state *s, float x, float y) {
    fly(s, x, y, -SMASHER_SPEED, 0.0f, frame_smasher_left);
}
void smasher_spawn_up(game_state *s, float x, float y) {
    fly(s, x, y, 0.0f, -SMASHER_SPEED, frame_smasher_up);
}
void smasher_spawn_right(game_state *s, float x, float y) {
    fly(s, x, y, SMASHER_SPEED, 0.0f, frame_smasher_right);
}
void smasher_spawn_down(game_state *s, float x, float y) {
    fly(s, x, y, 0.0f, SMASHER_SPEED, frame_smasher_down);
}
void smasher_spawn_cow_down(game_state *s, float x, float y) {
    fly(s, x, y, 0.0f, SMASHER_SPEED, frame_smasher_cow);
}
void smasher_spawn_cow_up(game_state *s, float x, float y) {
    sound_queue_push(&s->sounds, SND_COW, x);
    fly(s, x, y, 0.0f, -SMASHER_SPEED, frame_smasher_cow);
}
void smasher_spawn_drop_a(game_state *s, float x, float y) {
    fly(s, x, y, 0.0f, SMASHER_SPEED, frame_smasher_drop_a);
}
void smasher_spawn_drop_b(game_state *s, float x, float y) {
    fly(s, x, y, 0.0f, SMASHER_SPEED, frame_smasher_drop_b);
}
void smasher_spawn_drop_c(game_state *s, float x, float y) {
    fly(s, x, y, 0.0f, SMASHER_SPEED, frame_smasher_drop_c);
}
void smasher_spawn_drop_d(game_state *s, float x, float y) {
    const int i = smasher_spawn(s, x, y, 0.0f, SMASHER_SPEED, frame_smasher_drop_d);
    // The period is changed after the spawn has set 1. The i >= 0 test skips this when the pool
    // was full.
    if (i >= 0) s->smashers.sprite[i].anim.period = DROP_D_PERIOD;
}

void smasher_queue_spawn_at_player_left(game_state *s, float x, float y, float trigger_x) {
    // The smasher_spawn_left instance is the call deferred until the player reaches trigger_x.
    pool_queue_spawn_at_player<smasher_spawn_left>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_up(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_up>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_right(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_right>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_down(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_down>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_cow_down(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_cow_down>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_cow_up(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_cow_up>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_drop_a(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_drop_a>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_drop_b(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_drop_b>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_drop_c(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_drop_c>(s, x, y, trigger_x);
}
void smasher_queue_spawn_at_player_drop_d(game_state *s, float x, float y, float trigger_x) {
    pool_queue_spawn_at_player<smasher_spawn_drop_d>(s, x, y, trigger_x);
}

void smasher_bump(game_state *s, int i) {
    smasher_pool &p = s->smashers;
    // An index out of range is ignored.
    if (i < 0 || i >= p.count) return;
    // No acceleration: once stopped it stays put until it is despawned.
    p.mx[i].speed = 0.0f;
    p.my[i].speed = 0.0f;
    // The shake and the sound happen on every bump call, including repeat calls for one that has
    // already stopped.
    camera_shake(&s->camera, BUMP_SHAKE_SECONDS);
    sound_queue_push(&s->sounds, SND_BUMP, p.box[i].cx);
}

void smasher_stomp(game_state *s, int i) {
    smasher_pool &p = s->smashers;
    if (i < 0 || i >= p.count) return;
    // The body copies the box and sprite, then the callback removes element i.
    defeated_body_from(s, p.box[i], p.sprite[i], smasher_remove, i);
}

void smasher_remove(game_state *s, int i) {
    pool_swap_remove(s->smashers, i);
}

int thrown_object_spawn(game_state *s, float x, float y, float vx, float vy, float size,
                        float launch_x, frame_fn frame, int32_t sound) {
    thrown_object_pool &p = s->thrown_objects;
    const int i = pool_append(p);
    if (i < 0) return -1;
    p.box[i] = box_unrefreshed(x, y, size, size);
    // Both speeds and accelerations start at 0, so the object hangs where it spawned.
    motion_set(&p.mx[i], 0.0f, 0.0f, THROWN_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, THROWN_LIMIT, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, 1, frame, true);
    p.launch_x[i] = launch_x;
    p.spin[i] = 0.0f;
    // The first check comes 0.1 s after spawn.
    timer_set(&p.launch_timer[i], LAUNCH_POLL_SECONDS, index_thunk<thrown_object_timer_launch>);
    p.sound[i] = sound;
    // The launch velocity waits here because mx/my stay at zero until launch.
    p.vx[i] = vx;
    p.vy[i] = vy;
    return i;
}

void thrown_object_timer_launch(game_state *s, int i) {
    thrown_object_pool &p = s->thrown_objects;
    // Launch happens once the player's right edge is past launch_x.
    if (s->player.box.x2 > p.launch_x[i]) {
        p.mx[i].speed = p.vx[i];
        p.my[i].speed = p.vy[i];
        // Gravity is switched on only now, so a hanging object does not fall.
        p.my[i].accel = THROWN_GRAVITY;
        // Spin follows the horizontal launch speed. For example, vx 4 gives 0.04 radians a frame
        // and vx -4 gives -0.04.
        p.spin[i] = p.vx[i] * SPIN_PER_SPEED;
        // A negative sound means a silent throw.
        if (p.sound[i] >= 0) sound_queue_push(&s->sounds, p.sound[i], p.box[i].cx);
        // Returns without setting the timer again, so the launch happens once.
        return;
    }
    // While the player is dying the timer is not set again. Nothing in this file sets it later, so
    // the object keeps hanging.
    if (!s->player.dying)
        timer_set(&p.launch_timer[i], LAUNCH_POLL_SECONDS, index_thunk<thrown_object_timer_launch>);
}

void thrown_object_stomp(game_state *s, int i) {
    thrown_object_pool &p = s->thrown_objects;
    if (i < 0 || i >= p.count) return;
    defeated_body_from(s, p.box[i], p.sprite[i], thrown_object_remove, i);
}

void thrown_object_remove(game_state *s, int i) {
    pool_swap_remove(s->thrown_objects, i);
}
