/*
 * Runs the single cloud bomber record, which lives outside any state and is registered with the
 * statics. Spawn resets the record and arms the aim and steer timers. Each update carries the puff
 * trail; while active it also checks the stomp, pulls the bomber ahead of a view that has passed
 * it, ticks the timers, kills on touch and moves it. The aim timer rearms itself and arms the
 * throw timer, which spawns a bomb. A stomp hands the body to the defeated bodies and arms the
 * respawn timer.
 */
#include "actors/cloud_bomber.h"

#include "actors/bombs.h"
#include "actors/defeated_bodies.h"
#include "actors/timer_thunk.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/body.h"
#include "level/player_death.h"
#include "level/player_move.h"

namespace {
constexpr float BOMBER_W = 20.0f, BOMBER_H = 26.0f;
constexpr float ENTRY_GAP = 8.0f; // px beyond view 0's right edge
constexpr float ENTRY_Y = 50.0f;
constexpr float SIDE_MAX = 3.0f;   // px a frame
constexpr float BOB_ACCEL = 0.11f; // px a frame per frame
constexpr float BOB_MAX_FAST = 3.0f, BOB_MAX = 1.0f;
constexpr float STEER_ACCEL = 0.1f; // px a frame per frame, toward the player
constexpr uint8_t PERIOD = 3;
// Aim at 5 s plus the 0.2 s throw wait puts the first bomb 5.2 s after a spawn.
constexpr float AIM_FIRST_SECONDS = 5.0f;
constexpr float AIM_UNDER_SECONDS = 0.3f, AIM_SECONDS = 0.8f;
constexpr float THROW_SECONDS = 0.2f;
constexpr float STEER_FIRST_SECONDS = 0.3f, STEER_SECONDS = 0.5f;
constexpr float RESPAWN_SECONDS = 5.0f;
// The column below the bomber in which the player draws the faster aim.
constexpr float COLUMN_LEFT = 10.0f, COLUMN_W = 40.0f, COLUMN_H = 200.0f;
constexpr float TOSS_SPEED = 2.0f; // px a frame a thrown bomb rises first
constexpr float PUFF_RATE = 0.3f;
constexpr int32_t WORLD_7 = 6; // world index with its own look
// White puffs with a dark rim and a bright top left.
constexpr cloud_puff_shade SHADES[CLOUD_PUFF_SHADES] = {
    {0, 0, 0, 1.0f, 1.5f},
    {50, 50, 50, 0.0f, -1.0f},
    {200, 200, 200, 1.0f, -1.5f},
    {240, 240, 240, 3.0f, -2.0f},
};

// Registering during static initialisation, through the bool's initialiser, ties this record to
// the statics before any state uses it.
actor_cloud_bomber_statics bomber = {};
[[maybe_unused]] const bool bomber_kept = statics_register("cloud bomber", &bomber, sizeof bomber);

// The stomp callback's int argument is not used: any stomp kills the bomber.
void stomped(game_state *s, int) {
    actor_cloud_bomber_kill(s);
}

// At zero speed neither test holds, so the bomber keeps its last facing.
void face_motion() {
    if (bomber.mx.speed < 0.0f) bomber.sprite.flags = 0;
    if (bomber.mx.speed > 0.0f) bomber.sprite.flags = 1;
}

void update_active(game_state *s) {
    actor_cloud_bomber_statics &b = bomber;
    player &pl = s->player;
    // New puffs start anywhere across the box's width and from its centre down a third of its
    // height; for the 26 px box that is about 8.7 px.
    if (b.puffs.count < CLOUD_PUFF_MAX)
        cloud_puffs_add(&b.puffs, b.box.x, b.box.w, b.box.cy, b.box.h / 3.0f, PUFF_RATE);
    if (!pl.dying) {
        int32_t one = 1;
        level_stomp_check(s, &pl.box, &b.box, player_bounce_stomp, stomped, &one);
    }
    // Stomped just now: what is left of this frame belongs to the falling body.
    if (!b.active) return;
    const box &view = s->camera.view[0];
    // With a view from 500 to 820, a bomber whose right edge is at 490 jumps to x 828.
    if (view.x > b.box.x2) b.box.x = view.x2 + ENTRY_GAP;
    face_motion();
    // Ticks aim, throw and steer, the first three timers, but not respawn, which runs only while
    // inactive.
    timers_tick(s, b.timer, BOMBER_STEER + 1);
    player_touch_hazards(&pl, DEATH_NORMAL, &b.box, 1);
    // Motion comes after every decision; box_refresh then brings the box's other fields up to date
    // with the new x and y.
    motion_apply(&b.box, &b.mx, &b.my, s->fps);
    box_refresh(&b.box);
}
} // namespace

void actor_cloud_bomber_spawn(game_state *s, float respawn_x, int32_t fast) {
    actor_cloud_bomber_statics &b = bomber;
    // The whole record is cleared, puffs included, so leftover puffs from a stomped bomber vanish
    // when the next one arrives.
    b = {};
    box_make(&b.box, s->camera.view[0].x2 + ENTRY_GAP, ENTRY_Y, BOMBER_W, BOMBER_H);
    motion_set(&b.mx, 0.0f, 0.0f, SIDE_MAX, 0.0f);
    motion_set(&b.my, 0.0f, BOB_ACCEL, fast ? BOB_MAX_FAST : BOB_MAX, 0.0f);
    sprite_init(&b.sprite, ANCHOR_CENTRE, BMP_MASTER);
    b.sprite.anim.period = PERIOD;
    b.respawn_x = respawn_x;
    b.fast = fast;
    b.active = 1;
    timer_set(&b.timer[BOMBER_AIM], AIM_FIRST_SECONDS,
              state_timer_thunk<actor_cloud_bomber_timer_aim>);
    timer_set(&b.timer[BOMBER_STEER], STEER_FIRST_SECONDS,
              state_timer_thunk<actor_cloud_bomber_timer_steer>);
    actor_cloud_bomber_set_frames(s->profile.world, false);
}

void actor_cloud_bomber_update(game_state *s) {
    actor_cloud_bomber_statics &b = bomber;
    // After a stomp the puffs go on updating until none are left, carried by whatever speeds mx
    // and my held at the stomp.
    if (b.puffs.count > 0 || b.active)
        cloud_puffs_update(&b.puffs, b.mx.speed, b.my.speed, PUFF_TURN_ON_SIZE, s->fps);
    if (b.active)
        update_active(s);
    else
        timers_tick(s, &b.timer[BOMBER_RESPAWN], 1);
}

void actor_cloud_bomber_draw(game_state *s, render_context *render) {
    actor_cloud_bomber_statics &b = bomber;
    const float ox = s->camera.offset_x[0];
    // The face belongs to a live cloud, so it is left out once the bomber is inactive.
    cloud_puffs_draw(&b.puffs, SHADES, b.active ? &b.box : nullptr, ox, render);
    if (!b.active) return;
    sprites_draw(&b.sprite, &b.box, 1, ox, s->camera.offset_y[0], render);
}

void actor_cloud_bomber_timer_aim(game_state *s) {
    actor_cloud_bomber_statics &b = bomber;
    actor_cloud_bomber_set_frames(s->profile.world, true);
    timer_set(&b.timer[BOMBER_THROW], THROW_SECONDS,
              state_timer_thunk<actor_cloud_bomber_timer_throw>);
    box column;
    // The column starts 10 px left of the bomber's x and runs from y 0 down 200 px. With the
    // bomber at x 300, a player overlapping 290 to 330 brings the next aim after 0.3 s instead of
    // 0.8 s.
    box_make(&column, b.box.x - COLUMN_LEFT, 0.0f, COLUMN_W, COLUMN_H);
    const bool under = box_overlaps(&s->player.box, &column);
    timer_set(&b.timer[BOMBER_AIM], under ? AIM_UNDER_SECONDS : AIM_SECONDS,
              state_timer_thunk<actor_cloud_bomber_timer_aim>);
}

void actor_cloud_bomber_timer_throw(game_state *s) {
    actor_cloud_bomber_statics &b = bomber;
    // The bomb starts at the bomber's centre x and top. If the bomb pool refuses it, only the
    // sound plays.
    const int i = lit_bomb_spawn(s, b.box.cx, b.box.y);
    if (i >= 0) s->lit_bombs.my[i].speed -= TOSS_SPEED;
    sound_queue_push(&s->sounds, SND_THROW, b.box.cx);
}

void actor_cloud_bomber_timer_steer(game_state *s) {
    actor_cloud_bomber_statics &b = bomber;
    // Runs first at 0.3 s, then every 0.5 s.
    cloud_steer(&b.mx, &b.my, b.box, s->player.box.cx, STEER_ACCEL);
    timer_set(&b.timer[BOMBER_STEER], STEER_SECONDS,
              state_timer_thunk<actor_cloud_bomber_timer_steer>);
}

void actor_cloud_bomber_timer_respawn(game_state *s) {
    // Once view 0's left edge reaches respawn_x, nothing rearms this timer, so no bomber returns.
    if (bomber.respawn_x > s->camera.view[0].x)
        actor_cloud_bomber_spawn(s, bomber.respawn_x, bomber.fast);
}

void actor_cloud_bomber_kill(game_state *s) {
    actor_cloud_bomber_statics &b = bomber;
    defeated_body_spawn(s, b.box, b.sprite);
    b.active = 0;
    timer_set(&b.timer[BOMBER_RESPAWN], RESPAWN_SECONDS,
              state_timer_thunk<actor_cloud_bomber_timer_respawn>);
}

void actor_cloud_bomber_set_frames(int32_t world_index, bool throwing) {
    ::anim &a = bomber.sprite.anim;
    anim_set(&a, frame_cloud_bomber, true);
    // Only world index 6 uses its own pictures; every other index shares the default ones.
    const bool world_7 = world_index == WORLD_7;
    if (throwing)
        anim_set(&a, world_7 ? frame_cloud_bomber_world7_throw : frame_cloud_bomber_throw, false);
    else
        anim_set(&a, world_7 ? frame_cloud_bomber_world7 : frame_cloud_bomber, true);
}

actor_cloud_bomber_statics &actor_cloud_bomber_record() {
    return bomber;
}
