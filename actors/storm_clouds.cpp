/*
 * Runs the set of storm clouds, which lives in one module-level record rather than in a
 * game_state. Each update ticks the clouds' timers, refreshes their boxes and tests every cloud
 * against the player and each chaser. A touch shows the strike look and starts a 0.2 s strike
 * timer, and a catch starts the recover look and a 1 s flash timer. After catching the player, the
 * flash shows the leader look for 0.5 s and spits the character out before the cloud goes idle.
 * The leader, held by index, also drops sprites at random and may chase the player.
 */
#include "actors/storm_clouds.h"

#include <allegro5/allegro.h>

#include "actors/chasers.h"
#include "actors/effects.h"
#include "actors/timer_thunk.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player_death.h"

namespace {
constexpr float CLOUD_SIZE = 14.0f;
constexpr uint8_t PERIOD = 5;
constexpr float REACH = 12.0f; // half-size of the square a cloud strikes in
constexpr float STRIKE_SECONDS = 0.2f;
constexpr float RECOVER_SECONDS = 1.0f;
constexpr float FLASH_SECONDS = 0.5f;
constexpr int DROP_ONE_IN = 30;         // frames, on average, between the leader's drops
constexpr float DROP_LEFT = 16.0f;      // px left of the leader's x
constexpr float DROP_RISE = -0.3f;      // px a frame per frame: drops float away upwards
constexpr float CHASE_FROM_X = 2896.0f; // view x beyond which the leader chases
constexpr float CHASE_STEP = 0.5f;      // px a frame on each axis
constexpr float SPIT_SHIFT = 8.0f;      // the character flies out from up and left of the centre
constexpr float SPIT_VX = -5.0f, SPIT_VY = -1.0f;
constexpr float BIG_CLOUD_LEFT = 45.0f, BIG_CLOUD_UP = 30.0f; // the leader's picture around it

actor_storm_cloud_statics clouds;
// The record is registered by name and size with statics_register.
[[maybe_unused]] const bool clouds_kept = statics_register("storm clouds", &clouds, sizeof clouds);

// True when b touches the square of half-size 12 about the cloud's centre, a 24 by 24 area.
bool in_reach(int i, const box &b) {
    return box_touches_square(clouds.box[i].cx, clouds.box[i].cy, REACH, &b);
}

void touched(int i) {
    anim_set(&clouds.sprite[i].anim, frame_storm_cloud_strike, false);
    // The strike timer starts only when none is running, so touches on later frames neither
    // restart nor delay a strike already under way.
    if (clouds.timer[i].frames == 0)
        timer_set(&clouds.timer[i], STRIKE_SECONDS,
                  state_timer_thunk<actor_storm_cloud_timer_strike>);
}

void add(float x, float y, frame_fn look) {
    actor_storm_cloud_statics &c = clouds;
    if (c.count < 0 || c.count >= STORM_CLOUD_MAX) return;
    const int i = c.count++;
    // The derived fields wait for the next update's refresh.
    c.box[i] = {};
    c.box[i].x = x;
    c.box[i].y = y;
    c.box[i].w = CLOUD_SIZE;
    c.box[i].h = CLOUD_SIZE;
    sprite_init(&c.sprite[i], ANCHOR_CENTRE, BMP_MASTER);
    c.sprite[i].anim.period = PERIOD;
    anim_set(&c.sprite[i].anim, look, false);
    c.hit[i] = 0;
    c.timer[i] = {};
}

bool has_leader() {
    // Checked against count as well, since actor_storm_clouds_clear empties the set without
    // touching the record's other fields.
    return clouds.leader >= 0 && clouds.leader < clouds.count;
}

void leader_drops(game_state *s) {
    const int l = clouds.leader;
    // No drops while the leader shows its strike, recover or other look.
    if (clouds.sprite[l].anim.getter != frame_storm_cloud_leader) return;
    // About one frame in 30.
    if (rand_range(0, DROP_ONE_IN) != 0) return;
    const box &b = clouds.box[l];
    const int d = fx_sprite_spawn(s, frame_storm_drop_wide, b.x - DROP_LEFT, b.cy);
    if (d < 0) return;
    fx_sprite_pool &fx = s->fx_sprites;
    fx.my[d].accel = DROP_RISE;
    // The second coin flip overrides the first: thin with chance 1/2, narrow 1/4, wide 1/4.
    if (rand_range(0, 2) == 0) fx.sprite[d].anim.getter = frame_storm_drop_narrow;
    if (rand_range(0, 2) == 0) fx.sprite[d].anim.getter = frame_storm_drop_thin;
}

void leader_chases(game_state *s) {
    box &b = clouds.box[clouds.leader];
    const box &pb = s->player.box;
    // Half a pixel toward the player's centre on each axis; on a tie it steps right or down. The
    // derived fields catch up at the next update's boxes_refresh.
    b.x += b.cx > pb.cx ? -CHASE_STEP : CHASE_STEP;
    b.y += b.cy > pb.cy ? -CHASE_STEP : CHASE_STEP;
}
} // namespace

void actor_storm_clouds_clear() {
    clouds.count = 0;
    clouds.leader = -1;
}

void actor_storm_cloud_add(float x, float y) {
    add(x, y, frame_storm_cloud);
}

void actor_storm_cloud_add_leader(float x, float y) {
    const int before = clouds.count;
    add(x, y, frame_storm_cloud_leader);
    // The new cloud becomes the leader only if add appended it; with the set full, any earlier
    // leader stays.
    if (clouds.count > before) clouds.leader = before;
}

void actor_storm_clouds_update(game_state *s) {
    actor_storm_cloud_statics &c = clouds;
    // Timers run before the touch tests, so a strike timer set this frame first fires on a later
    // tick.
    timers_tick(s, c.timer, c.count);
    boxes_refresh(c.box, c.count);
    const player &pl = s->player;
    const chaser_pool &ch = s->chasers;
    // A cloud with the player and a chaser both in reach is touched twice in one frame, which
    // touched absorbs.
    for (int i = c.count - 1; i >= 0; i--) {
        if (!pl.dying && in_reach(i, pl.box)) touched(i);
        for (int k = 0; k < ch.count; k++)
            if (in_reach(i, ch.box[k])) touched(i);
    }
    if (!has_leader()) return;
    leader_drops(s);
    // Only view 0's x is compared.
    if (s->camera.view[0].x > CHASE_FROM_X) leader_chases(s);
}

void actor_storm_clouds_draw(game_state *s, render_context *render) {
    actor_storm_cloud_statics &c = clouds;
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    // The large picture goes first so the small clouds draw over it; it sits 45 px left of and 30
    // px above the leader's centre.
    if (has_leader())
        if (ALLEGRO_BITMAP *big = render_bitmap(render, BMP_KILLER_CLOUD1)) {
            const box &l = c.box[c.leader];
            al_draw_bitmap(big, l.cx - BIG_CLOUD_LEFT + ox, l.cy - BIG_CLOUD_UP + oy, 0);
        }
    sprites_draw(c.sprite, c.box, c.count, ox, oy, render);
}

void actor_storm_cloud_timer_strike(game_state *s, int i) {
    actor_storm_cloud_statics &c = clouds;
    // Nothing happens if the cloud has left the strike look in the meantime.
    if (c.sprite[i].anim.getter != frame_storm_cloud_strike) return;
    player &pl = s->player;
    // The player is tested first and the strike ends at the first catch, so one strike takes at
    // most one victim.
    if (!pl.dying && in_reach(i, pl.box)) {
        player_die(&pl, DEATH_VANISH);
        c.hit[i] = 1;
        // hit marks the catch for the flash timer 1 s later.
        actor_storm_cloud_rearm(i);
        return;
    }
    const chaser_pool &ch = s->chasers;
    for (int k = 0; k < ch.count; k++)
        if (in_reach(i, ch.box[k])) {
            chaser_remove(s, k);
            actor_storm_cloud_rearm(i);
            return;
        }
}

void actor_storm_cloud_timer_flash(game_state *s, int i) {
    actor_storm_cloud_statics &c = clouds;
    // Ends the sequence: a cloud that caught nothing, or one already through the 0.5 s flash, goes
    // back to idle.
    if (!c.hit[i]) {
        anim_set(&c.sprite[i].anim, frame_storm_cloud, false);
        return;
    }
    anim_set(&c.sprite[i].anim, frame_storm_cloud_leader, true);
    timer_set(&c.timer[i], FLASH_SECONDS, state_timer_thunk<actor_storm_cloud_timer_flash>);
    // Cleared before the second flash so that one returns the cloud to idle.
    c.hit[i] = 0;
    // The character starts 8 px left of and 8 px above the cloud's centre, moving 5 px left and 1
    // px up a frame.
    player_spawn_char_effect(s, c.box[i].cx - SPIT_SHIFT, c.box[i].cy - SPIT_SHIFT, SPIT_VX,
                             SPIT_VY);
}

void actor_storm_cloud_rearm(int i) {
    anim_set(&clouds.sprite[i].anim, frame_storm_cloud_recover, true);
    timer_set(&clouds.timer[i], RECOVER_SECONDS, state_timer_thunk<actor_storm_cloud_timer_flash>);
}

actor_storm_cloud_statics &actor_storm_clouds_record() {
    return clouds;
}
