/*
 * Runs the shared part of one level frame over the kind pools in a fixed sequence: contact
 * counters, removals by blasts and shells, a first batch of kinds' own updates, brick breaking by
 * a falling Krobb, shared sprite effects, warp pipe entry, decoy wall fading, a second batch of
 * updates, and then wall, ledge and facing steering. Small templates read the same named columns
 * (box, sprite, count, contact, mx and the rate columns) from each pool, so one line per kind
 * hands those columns to a shared routine. Every step works on the one game_state, and the removal
 * steps take counts by address, so later steps see only what earlier ones left.
 */
#include "level/common_update.h"

#include "actors/balloons.h"
#include "actors/bombs.h"
#include "actors/bridges.h"
#include "actors/burrowers.h"
#include "actors/climb_cells.h"
#include "actors/defeated_bodies.h"
#include "actors/effects.h"
#include "actors/eraser_button.h"
#include "actors/fast_runners.h"
#include "actors/flappers.h"
#include "actors/launchers.h"
#include "actors/pipe_plants.h"
#include "actors/shell_walkers.h"
#include "actors/shells.h"
#include "actors/smashers.h"
#include "actors/sway_columns.h"
#include "actors/trigger_platforms.h"
#include "actors/water_drops.h"
#include "core/box.h"
#include "core/motion.h"
#include "core/state.h"
#include "level/body.h"
#include "level/characters.h"
#include "level/signs.h"
#include "level/zones.h"

namespace {
// Adapts a function taking the game state and an index to the contact callback's untyped-owner
// form; the owner handed to it must be the game_state, which is what contact_flags_tick is given
// here.
template <void (*Fn)(game_state *, int)> void contact_thunk(void *owner, int index) {
    Fn(static_cast<game_state *>(owner), index);
}

// One line per kind, so each step reads as the list of its kinds.
template <class P> void tick(game_state *s, P &p, contact_fn fn = nullptr) {
    // fn defaults to null; only smashers and shells pass one, in contact_ticks.
    contact_flags_tick(s, p.contact, &p.count, fn);
}
template <class P> void blasted(game_state *s, P &p, void (*remove)(game_state *, int)) {
    // Hands the kind's box, sprite and count columns, with the blast pool's boxes and count, to
    // the shared kill test along with the kind's own remove function.
    kinds_killed_by_boxes(s, p.box, p.sprite, &p.count, s->blasts.box, &s->blasts.count, remove);
}
template <class P> void shelled(game_state *s, P &p, void (*remove)(game_state *, int)) {
    shells_hit_kind(s, remove, p.box, p.sprite, &p.count);
}
template <class P> void grow(P &p) {
    sprites_grow(p.sprite, p.grow_rate, p.count);
}
template <class P> void squash(P &p) {
    sprites_squash_stretch(p.sprite, p.squash_rate, p.count);
}
template <class P> void spin(P &p) {
    sprites_spin(p.sprite, p.spin_rate, p.count);
}
template <class P> void orbit(P &p) {
    motion_orbit(p.box, p.angle, p.angular_speed, p.radius, p.centre_x, p.centre_y, p.count);
}
template <class P> void swing(P &p) {
    sprites_swing(p.sprite, p.swing_rate, p.swing_limit, p.count);
}
template <class P> void fade(P &p) {
    sprites_fade(p.sprite, p.fade_rate, p.count);
}
template <class P> void bounce(P &p) {
    bodies_bounce_off_walls(p.contact, p.mx, p.count);
}
template <class P> void ledges(game_state *s, P &p) {
    bodies_turn_at_ledges(s, p.box, p.mx, p.count);
}
template <class P> void face(P &p) {
    sprites_face_motion(p.mx, p.sprite, p.count);
}

// The player has no pool count or callback, and its ground counter is zeroed outright instead of
// counted down, so ground contact from an earlier frame does not carry over through this tick; it
// has to be set anew, as collision does by writing 2.
void player_contacts(game_state *s) {
    player *p = &s->player;
    p->contact.ground = 0;
    contact_flags_tick(s, &p->contact, nullptr, nullptr);
}

void contact_ticks(game_state *s) {
    tick(s, s->chasers);
    tick(s, s->dashers);
    tick(s, s->shooters);
    tick(s, s->small_hoppers);
    tick(s, s->spinners);
    tick(s, s->unlock_pickups);
    tick(s, s->knife_hoppers);
    tick(s, s->lurkers);
    tick(s, s->ragers);
    tick(s, s->fast_runners);
    tick(s, s->springy_chasers);
    tick(s, s->shell_walkers);
    // Only smashers and shells get a callback, wrapped by contact_thunk so it receives the game
    // state.
    tick(s, s->smashers, contact_thunk<smasher_bump>);
    tick(s, s->shells, contact_thunk<shell_bump>);
    tick(s, s->walking_bombs);
    tick(s, s->lit_bombs);
    tick(s, s->popup_items);
    tick(s, s->drifters);
    tick(s, s->two_hit_walkers);
    tick(s, s->bulb_hoppers);
}

void blast_kills(game_state *s) {
    blasted(s, s->pipe_plants, pipe_plant_remove);
    blasted(s, s->dashers, dasher_remove);
    blasted(s, s->shells, shell_remove);
    blasted(s, s->flappers, flapper_remove);
    blasted(s, s->chasers, chaser_remove);
    blasted(s, s->shell_walkers, shell_walker_remove);
    blasted(s, s->springy_chasers, springy_chaser_remove);
    blasted(s, s->walking_bombs, walking_bomb_remove);
    blasted(s, s->lit_bombs, lit_bomb_remove);
}

// The brick moved into slot i by a break meets the blasts still to come.
void blast_bricks(game_state *s) {
    brick_pool &bricks = s->bricks;
    const blast_pool &blasts = s->blasts;
    // The inner loop re-checks i against the count because a break can shrink the pool mid-loop:
    // with one brick left, breaking it leaves a count of 0, and the blasts still to come are
    // skipped rather than tested against a slot past the end.
    for (int i = 0; i < bricks.count; i++)
        for (int j = 0; j < blasts.count && i < bricks.count; j++)
            if (box_overlaps(&bricks.box[i], &blasts.box[j])) blast_break_brick(s, i);
}

void shell_hits(game_state *s) {
    shelled(s, s->chasers, chaser_remove);
    shelled(s, s->dashers, dasher_remove);
    shelled(s, s->shooters, shooter_remove);
    shelled(s, s->bullets, bullet_remove);
    shelled(s, s->shell_walkers, shell_walker_remove);
    shelled(s, s->springy_chasers, springy_chaser_remove);
    shelled(s, s->pipe_plants, pipe_plant_remove);
    shelled(s, s->flappers, flapper_remove);
    shelled(s, s->walking_bombs, walking_bomb_remove);
    // A shell sets a lit bomb off rather than carrying it away.
    shelled(s, s->lit_bombs, lit_bomb_timer_explode);
    // Bricks hit by a shell go to brick_break, the same break a falling Krobb uses below.
    shells_hit_blocks(s, brick_break, s->bricks.box, &s->bricks.count);
}

void first_kind_updates(game_state *s) {
    sway_columns_damp(s);
    sway_columns_push_player(s);
    eraser_button_update(s);
    poppers_update(s);
    tightropes_update(s);
    squash_corpses_update(s);
    spinners_update(s);
    swing_platforms_update(s);
    sway_columns_slice(s, s->bullets.box, s->bullets.count);
}

void krobb_breaks_bricks(game_state *s) {
    const player &p = s->player;
    // Returns unless the player is Krobb and falling faster than KROBB_BREAK_SPEED. At a y speed
    // of 3.5 bricks break; at exactly 3 or less they do not. The negated test also returns when
    // the speed is not a number.
    if (char_index(p.character) != CHAR_KROBB || !(p.motion_y.speed > KROBB_BREAK_SPEED)) return;
    brick_pool &bricks = s->bricks;
    // Walking from the last brick down means a break that refills slot i from the end only moves a
    // brick already checked. A brick breaks when the player's box touches the square of half-size
    // KROBB_BREAK_REACH about its centre, 20 pixels across.
    for (int i = bricks.count - 1; i >= 0; i--)
        if (box_touches_square(bricks.box[i].cx, bricks.box[i].cy, KROBB_BREAK_REACH, &p.box))
            brick_break(s, i);
}

void sprite_effects(game_state *s) {
    grow(s->bullets);
    grow(s->emitted_walkers);
    squash(s->unlock_pickups);
    squash(s->two_hit_walkers);
    // Drifters squash by their wobble column rather than a squash_rate column, so they bypass the
    // squash helper; thrown objects likewise spin by their own spin column.
    sprites_squash_stretch(s->drifters.sprite, s->drifters.wobble_rate, s->drifters.count);
    squash(s->springy_chasers);
    squash(s->springboards);

    unlock_pickup_pool &pickups = s->unlock_pickups;
    // A pickup touching ground this frame is sent up again: its y speed becomes UNLOCK_PICKUP_HOP
    // and its squash rate UNLOCK_PICKUP_SQUASH, so a pickup hops each time it lands.
    for (int i = pickups.count - 1; i >= 0; i--)
        if (pickups.contact[i].ground != 0) {
            pickups.squash_rate[i] = UNLOCK_PICKUP_SQUASH;
            pickups.my[i].speed = UNLOCK_PICKUP_HOP;
        }

    spin(s->ambient_sprites);
    spin(s->fx_sprites);
    spin(s->brick_debris);
    sprites_spin(s->thrown_objects.sprite, s->thrown_objects.spin, s->thrown_objects.count);

    orbit(s->fire_bars);
    orbit(s->winged_circlers);

    swing(s->two_hit_walkers);
    swing(s->rear_swoopers);
    swing(s->flappers);
    swing(s->lifts);

    fade(s->fx_sprites);
    fade(s->brick_debris);
}

// A wall that hides a passage fades while the player is inside it.
void decoy_walls(game_state *s) {
    decoy_wall_pool &walls = s->decoy_walls;
    for (int i = walls.count - 1; i >= 0; i--) {
        float &alpha = walls.alpha[i];
        if (box_overlaps(&s->player.box, &walls.box[i])) {
            // Alpha moves only while still short of the end it is heading for, so a full fade from
            // 1 takes about ten frames and may overshoot 0 or 1 by less than one step.
            if (alpha > 0) alpha -= DECOY_WALL_FADE;
        } else if (alpha < 1) {
            alpha += DECOY_WALL_FADE;
        }
    }
}

void second_kind_updates(game_state *s) {
    climb_cells_test_player(s);
    pipe_plants_update(s);
    coins_update(s);
    puffs_update(s);
    sparkles_update(s);
    shooters_update_fire(s);
    small_hoppers_update(s);
    lit_bombs_update(s);
    leapers_update(s);
    crushers_update(s);
    dust_particles_update(s);
    embers_update(s);
    foam_dots_shrink(s);
    flame_particles_update(s);
    waypoint_flyers_update(s);
    trigger_platforms_carry(s);
    lifts_follow_level(s);
    lifts_carry_player(s);
    bridge_switches_update(s);
    balloons_update(s);
    hidden_blocks_update(s);
    // The same block update serves bricks and item blocks, given each pool in turn; the shimmer
    // below likewise runs once for each pool.
    item_blocks_update(s, &s->bricks);
    item_blocks_update(s, &s->item_blocks);
    // Defeated bodies get the frame rate as a whole number, truncated from s->fps.
    defeated_bodies_update(s, s->defeated_bodies.count, static_cast<int>(s->fps));
    blocks_update_shimmer(s, s->bricks.sprite, s->bricks.shimmer, s->bricks.count);
    blocks_update_shimmer(s, s->item_blocks.sprite, s->item_blocks.shimmer, s->item_blocks.count);
}

void body_steering(game_state *s) {
    // Kinds whose contact counters show a wall have their x motion reversed by the shared bounce
    // routine.
    bounce(s->runners);
    bounce(s->drifters);
    bounce(s->two_hit_walkers);
    bounce(s->lurkers);
    bounce(s->shell_walkers);
    bounce(s->shells);
    bounce(s->walking_bombs);
    bounce(s->burrowers);
    bounce(s->dashers);
    bounce(s->shooters);
    bounce(s->lob_shots);

    // Facing comes after the bounce and ledge steps, which are handed the same x motion columns,
    // so a turn made this frame shows in the sprite this frame.
    ledges(s, s->walking_bombs);
    ledges(s, s->burrowers);
    ledges(s, s->dashers);
    ledges(s, s->shooters);
    ledges(s, s->lurkers);
    ledges(s, s->two_hit_walkers);
    ledges(s, s->ragers);

    face(s->burrowers);
    face(s->runners);
    face(s->knife_hoppers);
    face(s->lurkers);
    face(s->ragers);
    face(s->drifters);
    face(s->two_hit_walkers);
    face(s->rear_swoopers);
    face(s->shell_walkers);
    face(s->winged_patrollers);
    face(s->walking_bombs);
    face(s->lob_shots);
    face(s->shooters);
    face(s->fast_runners);
}
} // namespace

void level_common_update(game_state *s) {
    player_contacts(s);
    contact_ticks(s);
    blast_kills(s);
    blast_bricks(s);
    shell_hits(s);
    first_kind_updates(s);
    krobb_breaks_bricks(s);
    sprite_effects(s);
    warp_pipes_enter_check(s, s->warp_pipes.box, s->warp_pipes.count);
    decoy_walls(s);
    second_kind_updates(s);
    body_steering(s);
    // Signs are updated last, from the player's box as every earlier step has left it.
    level_sign_update(&s->player.box, &s->signs);
}
