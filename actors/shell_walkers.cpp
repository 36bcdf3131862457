/*
 * Spawns, steers, turns and stomps three kinds of walker: shell walkers, winged patrollers and
 * winged circlers. Each kind keeps its elements in its own column pool inside game_state. A spawn
 * function claims a slot and fills its box, motion and sprite. The patroller and the circler also
 * arm a timer whose callback sets the same timer again, so steering runs every 0.2 s and facing
 * runs every 0.3 s. Every stomp goes through leave_shell, which queues a sound, creates a shell
 * and then calls the kind's swap removal.
 */
#include "actors/shell_walkers.h"

#include <cmath>

#include "actors/shells.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
// One box size for all three kinds, so each leaves its shell at a box of the same shape.
constexpr float WALKER_W = 12.0f, WALKER_H = 24.0f;
constexpr float WALKER_RAISE = 6.0f; // the spawn's y is 6 px below the box's top
constexpr float WALK_SPEED = -1.0f;  // pixels a frame; also the limit
constexpr float GRAVITY = 0.3f, FALL_MAX = 3.0f;
constexpr uint8_t ANIM_PERIOD = 4;
constexpr float FLY_LIMIT = 2.0f;     // pixels a frame on each axis
constexpr float STEER_SHARE = 0.1f;   // of the limit: the steering acceleration
constexpr float TARGET_REACH = 32.0f; // half-size of the square about a target
constexpr float HOVER_DROP = 16.0f;   // px between a hoverer's two targets
constexpr float STEER_SECONDS = 0.2f;
constexpr float FACE_SECONDS = 0.3f;

// The walker by the profile's world index: worlds 2, 4, 5, 6 and 7 have
// their own.
constexpr frame_fn WALKER_BY_WORLD[] = {frame_shell_walker,        frame_shell_walker_world2,
                                        frame_shell_walker,        frame_shell_walker_world4,
                                        frame_shell_walker_world5, frame_shell_walker_world6,
                                        frame_shell_walker_world7};

// A world index that is negative or not below the table length gets the default walker and never
// reads past the table. For example, world 3 gives frame_shell_walker and world 9 does too.
frame_fn walker_frame(int32_t world) {
    const int n = static_cast<int>(sizeof WALKER_BY_WORLD / sizeof WALKER_BY_WORLD[0]);
    return world >= 0 && world < n ? WALKER_BY_WORLD[world] : frame_shell_walker;
}

// Both winged kinds share this looping animation, advanced every 4 frames.
void flyer_sprite(::sprite *spr) {
    sprite_init_anim(spr, ANCHOR_BOTTOM, BMP_MASTER, ANIM_PERIOD, frame_winged_flyer, true);
}

// Every stomp of this file: the sound, the shell at the top-left corner, then
// the stomped one's removal, which happens even with no room for the shell.
template <class P>
void leave_shell(game_state *s, P &p, int i, bool winged, void (*remove)(game_state *, int)) {
    // An index out of range does nothing: no sound, no shell and no removal.
    if (i < 0 || i >= p.count) return;
    sound_queue_push(&s->sounds, SND_STOMP, p.box[i].cx);
    // The shell's top-left corner is the stomped box's top-left corner. The winged flag picks the
    // shell's picture.
    shell_spawn(s, winged, p.box[i].x, p.box[i].y);
    // Removal comes last because the box has already been read. After a swap removal, slot i may
    // hold another element.
    remove(s, i);
}
} // namespace

void shell_walker_spawn(game_state *s, float x, float y) {
    shell_walker_pool &p = s->shell_walkers;
    const int i = pool_append(p);
    // When the pool is full, pool_append gives a negative index and no walker appears.
    if (i < 0) return;
    // The 24 px box ends 18 px below y. For example, y = 100 gives a top at 94 and a bottom at
    // 118.
    box_make(&p.box[i], x, y - WALKER_RAISE, WALKER_W, WALKER_H);
    // It starts at -1 px a frame with no acceleration. The limit is passed negated, so it is +1.
    motion_set(&p.mx[i], WALK_SPEED, 0.0f, -WALK_SPEED, 0.0f);
    motion_set(&p.my[i], 0.0f, GRAVITY, FALL_MAX, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, ANIM_PERIOD,
                     walker_frame(s->profile.world), true);
    // This clears contact left over from an earlier element in the same slot.
    p.contact[i] = contact_flags_zero();
}

void shell_walker_queue_spawn(game_state *s, float x, float y) {
    // The spawn is deferred through the pool's queue, with shell_walker_spawn as the deferred
    // call.
    pool_queue_spawn<shell_walker_spawn>(s, x, y);
}

void shell_walker_stomp(game_state *s, int i) {
    leave_shell(s, s->shell_walkers, i, false, shell_walker_remove);
}

void shell_walker_remove(game_state *s, int i) {
    pool_swap_remove(s->shell_walkers, i);
}

void winged_patroller_spawn(game_state *s, float x, float y, float ax, float ay, float bx,
                            float by) {
    winged_patroller_pool &p = s->winged_patrollers;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, WALKER_W, WALKER_H);
    // Both axes start at zero speed and zero acceleration, so the patroller hangs still until the
    // first steer tick 0.2 s later.
    motion_set(&p.mx[i], 0.0f, 0.0f, FLY_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, FLY_LIMIT, 0.0f);
    flyer_sprite(&p.sprite[i]);
    timer_set(&p.steer_timer[i], STEER_SECONDS, index_thunk<winged_patroller_timer_steer>);
    p.a_x[i] = ax;
    p.a_y[i] = ay;
    p.b_x[i] = bx;
    p.b_y[i] = by;
    // 0 means the first target is A.
    p.to_b[i] = 0;
}

void winged_patroller_spawn_hover(game_state *s, float x, float y) {
    // A is the spawn point, so the first tick finds the patroller already inside A's square and
    // flips to B.
    winged_patroller_spawn(s, x, y, x, y, x, y + HOVER_DROP);
}

void winged_patroller_timer_steer(game_state *s, int i) {
    winged_patroller_pool &p = s->winged_patrollers;
    const float tx = p.to_b[i] ? p.b_x[i] : p.a_x[i];
    const float ty = p.to_b[i] ? p.b_y[i] : p.a_y[i];
    const ::box &b = p.box[i];
    // Measured with y upward, as the steering was tuned.
    const float angle = std::atan2(b.cy - ty, tx - b.cx);
    // The flip happens after the angle is taken, so the tick on which it arrives still pulls
    // toward the old target. The new target applies from the next tick.
    if (box_touches_square(tx, ty, TARGET_REACH, &b)) p.to_b[i] = p.to_b[i] ? 0 : 1;
    // 0.1 of the 2 px limit gives 0.2 px a frame squared along the angle. For a target straight
    // above, the angle is π/2, so x gets 0.
    p.mx[i].accel = std::cos(angle) * STEER_SHARE * p.mx[i].max;
    // The sine is negated to return from y-up angles to screen y. In the straight-above case this
    // gives -0.2, which is upward.
    p.my[i].accel = -std::sin(angle) * STEER_SHARE * p.my[i].max;
    // Setting the timer again keeps the steering periodic. Without this line it would steer once.
    timer_set(&p.steer_timer[i], STEER_SECONDS, index_thunk<winged_patroller_timer_steer>);
}

void winged_patroller_stomp(game_state *s, int i) {
    leave_shell(s, s->winged_patrollers, i, true, winged_patroller_remove);
}

void winged_patroller_remove(game_state *s, int i) {
    pool_swap_remove(s->winged_patrollers, i);
}

void winged_circler_spawn(game_state *s, float centre_x, float centre_y, float radius,
                          float angular_speed) {
    winged_circler_pool &p = s->winged_circlers;
    const int i = pool_append(p);
    if (i < 0) return;
    // The orbit step places it, from the first frame on.
    box_make(&p.box[i], 0.0f, 0.0f, WALKER_W, WALKER_H);
    flyer_sprite(&p.sprite[i]);
    // The orbit starts at angle 0 with the given radius and speed.
    p.angle[i] = 0.0f;
    p.radius[i] = radius;
    p.centre_x[i] = centre_x;
    p.centre_y[i] = centre_y;
    p.angular_speed[i] = angular_speed;
    // The first facing happens 0.3 s after spawn.
    timer_set(&p.face_timer[i], FACE_SECONDS, index_thunk<winged_circler_timer_face>);
}

void winged_circler_timer_face(game_state *s, int i) {
    winged_circler_pool &p = s->winged_circlers;
    // The flags word becomes 1 when the circler's centre is left of or level with the player's
    // centre, and 0 otherwise. This replaces the whole flags value.
    p.sprite[i].flags = p.box[i].cx <= s->player.box.cx ? 1 : 0;
    timer_set(&p.face_timer[i], FACE_SECONDS, index_thunk<winged_circler_timer_face>);
}

void winged_circler_stomp(game_state *s, int i) {
    // Passes true, so circlers leave the winged shell, as patrollers do.
    leave_shell(s, s->winged_circlers, i, true, winged_circler_remove);
}

void winged_circler_remove(game_state *s, int i) {
    pool_swap_remove(s->winged_circlers, i);
}
