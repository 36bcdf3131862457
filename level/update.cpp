/*
 * Runs one frame of a level as a fixed sequence of steps, each a flat list of calls over the kind
 * pools held in game_state. Small templates in the anonymous namespace turn a pool's columns (box,
 * mx, my, contact, sprite, count) into the argument lists of the shared movers, refreshers,
 * collision, zone, stomp, catch and despawn routines, so each line names only a kind. The order in
 * level_update matters: zones are rebuilt before the player and the bodies test against them,
 * motion comes after the player's decisions, boxes are refreshed after motion and before
 * collisions, and the goal test reads the settled frame.
 */
#include "level/update.h"

#include "actors/bombs.h"
#include "actors/bricks.h"
#include "actors/burrowers.h"
#include "actors/chasers.h"
#include "actors/coins.h"
#include "actors/defeated_bodies.h"
#include "actors/drifters.h"
#include "actors/effects.h"
#include "actors/fast_runners.h"
#include "actors/flappers.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "actors/pipe_plants.h"
#include "actors/runners.h"
#include "actors/shell_walkers.h"
#include "actors/shells.h"
#include "actors/smashers.h"
#include "actors/spinners.h"
#include "actors/springboards.h"
#include "actors/sway_columns.h"
#include "actors/trigger_platforms.h"
#include "actors/water_drops.h"
#include "core/audio.h"
#include "core/box.h"
#include "core/camera.h"
#include "core/motion.h"
#include "core/state.h"
#include "core/timer.h"
#include "core/trigger.h"
#include "level/body.h"
#include "level/characters.h"
#include "level/collide.h"
#include "level/common_update.h"
#include "level/goal.h"
#include "level/photo.h"
#include "level/player_death.h"
#include "level/player_move.h"
#include "level/tongue.h"
#include "level/zones.h"
#include "screens/services.h"

namespace {
// Left edge of the lift despawn window in level pixels, fixed rather than taken from the view, so
// a lift is dropped on the left only once it is this far left of level x 0.
constexpr float LIFT_DESPAWN_LEFT = -128.0f; // lifts drift right; only one far behind goes

// Every pool names its columns the same way, so one line per kind reads as
// the kind's name and nothing else.
template <class P> void move(P &p, double dt) {
    // Applies the pool's per-element motion columns mx, my to its boxes over count elements with
    // the frame step; kinds whose motion lives in other columns (the player, pipe plants,
    // springboard tops) call motion_apply_all directly instead.
    motion_apply_all(p.box, p.mx, p.my, p.count, dt);
}
// Used after a pool's boxes change and before they are tested, as level_move_falling_hazards and
// level_refresh_boxes do.
template <class P> void refresh(P &p) {
    boxes_refresh(p.box, p.count);
}
// Resolves each body of the pool against the level through level_collide_bodies, which gets the
// motion and contact columns along with the boxes.
template <class P> void collide(game_state *s, P &p) {
    level_collide_bodies(s, p.box, p.mx, p.my, p.contact, p.count);
}
// Tests the player's box against every box of the pool; kind is the death kind handed on, and in
// this file it is DEATH_BURN only for fire bars.
template <class P> void hazard(game_state *s, int32_t kind, P &p) {
    player_touch_hazards(&s->player, kind, p.box, p.count);
}
// Copies the pool's boxes into the dynamic solid lists of every zone they overlap; platforms below
// does the same for the platform lists, which only the downward and foot probes of
// level_box_blocked read.
template <class P> void solids(game_state *s, P &p) {
    zone_add_dynamic_solids(s, p.box, p.count);
}
// A stomp line with the usual bounce.
template <void (*Stomp)(game_state *, int), class P> void stomp(game_state *s, P &p) {
    // The count goes by pointer so level_stomp_check reads the live count if the Stomp callback
    // changes it.
    level_stomp_check(s, &s->player.box, p.box, player_bounce_stomp, Stomp, &p.count);
}
template <class P> void platforms(game_state *s, P &p) {
    zone_add_dynamic_platforms(s, p.box, p.count);
}

// Adapts a typed remove function to the void-pointer callback that boxes_call_first_outside takes;
// the owner it receives must be the game_state that despawn passes as s.
template <void (*Remove)(game_state *, int)> void remove_thunk(void *owner, int index) {
    Remove(static_cast<game_state *>(owner), index);
}

// The despawn windows of one frame, from the view as the last frame left it.
struct despawn_window {
    float l, t, b, r; // the near window
    float t2, b2;     // the wide top and bottom
    float rl, ll;     // the level's right and left ends
};

// Builds the windows from the current camera view and level limit 0. Example: a view with x 100,
// x2 420, y 0, y2 240 gives l 36, t -64, r 436, b 256, and the wide t2 -96, b2 288.
despawn_window despawn_window_of(const game_state *s) {
    const box &v = s->camera.view[s->camera.current];
    const box &limit = s->camera.limit[0];
    despawn_window w;
    w.l = v.x - DESPAWN_MARGIN_SIDE;
    w.t = v.y - DESPAWN_MARGIN_SIDE;
    w.b = v.y2 + DESPAWN_MARGIN_EDGE;
    w.r = v.x2 + DESPAWN_MARGIN_EDGE;
    w.t2 = w.t - DESPAWN_MARGIN_WIDE;
    w.b2 = w.b + DESPAWN_MARGIN_WIDE;
    w.rl = limit.x + limit.w;
    w.ll = limit.x;
    return w;
}

// Each kind picks its own four edges from the window; a left of 0 or of the level's left end keeps
// things that fell behind the view alive until they leave the level, and rl as right does the same
// ahead of the view.
template <void (*Remove)(game_state *, int), class P>
void despawn(game_state *s, P &p, float left, float top, float bottom, float right) {
    boxes_call_first_outside(s, p.box, remove_thunk<Remove>, p.count, left, top, bottom, right);
}
} // namespace

// photo_countdown counts the frames of the freeze and 0 means none. Each frame photo_flash rises
// by 25 while below 25, so -10 becomes 15, then 40, and stays there. With a countdown of 60 the
// level freezes for 60 frames: the copy is requested on the frame it reaches 1, the save happens
// on the frame it reaches 0, which still returns true, and the next frame returns false.
bool level_photo_freeze(game_state *s) {
    if (s->photo_countdown == 0) return false;
    if (s->photo_flash < PHOTO_FLASH_STEP) s->photo_flash += PHOTO_FLASH_STEP;
    s->photo_countdown--;
    // The present after this frame's draw is the picture the player saw last.
    if (s->photo_countdown == 1) photo_copy_request();
    if (s->photo_countdown == 0) photo_save(s->profile.world);
    return true;
}

// Smashers, thrown objects and fallers move and refresh here, ahead of the zone rebuild, and are
// absent from level_apply_motion and level_refresh_boxes, so they move once a frame; the brick
// test reads their refreshed boxes.
void level_move_falling_hazards(game_state *s) {
    const double dt = s->fps;
    move(s->smashers, dt);
    move(s->thrown_objects, dt);
    move(s->fallers, dt);
    refresh(s->smashers);
    refresh(s->thrown_objects);
    refresh(s->fallers);
    bricks_break_touching(s, s->smashers.box, s->smashers.count);
    bricks_break_touching(s, s->thrown_objects.box, s->thrown_objects.count);
    bricks_break_touching(s, s->fallers.box, s->fallers.count);
}

// Clears every zone's dynamic lists and refills them from this frame's moving solids and
// platforms. A full zone list drops later boxes, so the order of these lines decides which kinds
// keep their place when space runs out. Springboards enter their top box, not their body.
void level_fill_dynamic_zones(game_state *s) {
    zone_clear_dynamic(s);
    solids(s, s->eraser_buttons);
    solids(s, s->sway_columns);
    solids(s, s->bricks);
    solids(s, s->item_blocks);
    zone_add_dynamic_solids(s, s->springboards.top, s->springboards.count);
    solids(s, s->perch_blocks);
    platforms(s, s->swing_platforms);
    platforms(s, s->trigger_platforms);
    platforms(s, s->lifts);
    solids(s, s->melt_blocks);
    solids(s, s->used_blocks);
    solids(s, s->launchers);
    solids(s, s->warp_pipes);
    // Bridge rows go in from the last row down to row 0.
    for (int row = BRIDGE_ROW_MAX - 1; row >= 0; row--)
        zone_add_dynamic_solids(s, s->bridge_rows[row].box, s->bridge_rows[row].count);
}

// On the right, r keeps the near window, rl lets a kind live anywhere up to the level's right end,
// and the fixed additions BULLET_DESPAWN_AHEAD and SMASHER_AHEAD stretch the window for kinds that
// come in from the right.
void level_despawn(game_state *s) {
    const despawn_window w = despawn_window_of(s);
    despawn<chaser_remove>(s, s->chasers, w.l, w.t, w.b, w.r);
    despawn<faller_remove>(s, s->fallers, w.l, w.t, w.b, w.rl);
    despawn<trap_blade_remove>(s, s->trap_blades, w.l, w.t, w.b, w.r);
    despawn<small_hopper_remove>(s, s->small_hoppers, w.l, w.t, w.b, w.rl);
    despawn<crusher_remove>(s, s->crushers, w.l, w.t, w.b, w.rl);
    despawn<falling_coin_remove>(s, s->falling_coins, w.l, w.t2, w.b2, w.rl);
    // Sway columns get the level's left end widened by DESPAWN_MARGIN_WIDE, so one goes only once
    // it is that far past the left end.
    despawn<sway_column_remove>(s, s->sway_columns, w.ll - DESPAWN_MARGIN_WIDE, w.t2, w.b2, w.rl);
    despawn<spinner_remove>(s, s->spinners, w.l, w.t2, w.b2, w.rl);
    despawn<springy_chaser_remove>(s, s->springy_chasers, w.l, w.t, w.b, w.r);
    despawn<knife_hopper_remove>(s, s->knife_hoppers, 0.0f, w.t2, w.b2, w.rl);
    despawn<shell_walker_remove>(s, s->shell_walkers, w.l, w.t, w.b, w.r);
    despawn<shell_remove>(s, s->shells, w.l, w.t, w.b, w.r);
    despawn<homing_shot_remove>(s, s->homing_shots, w.l, w.t, w.b, w.r);
    despawn<burrower_remove>(s, s->burrowers, w.l, w.t, w.b, w.r);
    despawn<shooter_remove>(s, s->shooters, w.l, w.t, w.b, w.r);
    despawn<bullet_remove>(s, s->bullets, w.l, w.t, w.b, w.r + BULLET_DESPAWN_AHEAD);
    despawn<drifter_remove>(s, s->drifters, w.l, w.t, w.b, w.rl);
    despawn<two_hit_walker_remove>(s, s->two_hit_walkers, w.ll, w.t, w.b, w.rl);
    despawn<volley_thrower_remove>(s, s->volley_throwers, w.l, w.t, w.b, w.r);
    despawn<lobber_remove>(s, s->lobbers, w.l, w.t, w.b, w.r);
    despawn<rear_swooper_remove>(s, s->rear_swoopers, 0.0f, w.t, w.b, w.r);
    despawn<smasher_remove>(s, s->smashers, w.l, w.t, w.b, w.r + SMASHER_AHEAD);
    despawn<flapper_remove>(s, s->flappers, w.l, w.t2, w.b2, w.rl);
    despawn<runner_remove>(s, s->runners, w.l, w.t2, w.b2, w.r);
    despawn<fast_runner_remove>(s, s->fast_runners, w.l, w.t2, w.b2, w.r);
    despawn<flame_jumper_remove>(s, s->flame_jumpers, w.l, w.t2, w.b2, w.rl);
    despawn<leaper_remove>(s, s->leapers, w.l, w.t2, w.b2, w.rl);
    despawn<trigger_platform_remove>(s, s->trigger_platforms, w.l, w.t2, w.b2, w.rl);
    despawn<lift_remove>(s, s->lifts, LIFT_DESPAWN_LEFT, w.t2, w.b2, w.r);
    despawn<thrown_object_remove>(s, s->thrown_objects, 0.0f, w.t2, w.b2, w.rl);
    despawn<lurker_remove>(s, s->lurkers, 0.0f, w.t2, w.b2, w.rl);
    despawn<rager_remove>(s, s->ragers, 0.0f, w.t2, w.b2, w.rl);
    despawn<emitted_walker_remove>(s, s->emitted_walkers, 0.0f, w.t2, w.b2, w.rl);
    despawn<walking_bomb_remove>(s, s->walking_bombs, w.l, w.t2, w.b2, w.rl);
    despawn<popup_item_remove>(s, s->popup_items, w.l, w.t, w.b, w.r);
    despawn<lob_shot_remove>(s, s->lob_shots, 0.0f, w.t, w.b, w.rl);
    despawn<defeated_body_remove>(s, s->defeated_bodies, w.l, w.t, w.b, w.r);
    despawn<brick_debris_remove>(s, s->brick_debris, w.l, w.t, w.b, w.r);
    despawn<splash_drops_remove>(s, s->splash_drops, w.l, w.t, w.b, w.r);
    despawn<water_drops_remove>(s, s->water_drops, w.l, w.t, w.b, w.r);
    despawn<foam_dots_remove>(s, s->foam_dots, w.l, w.t, w.b, w.r);
    // A bubble bursts once it has risen above the surface.
    despawn<bubbles_remove>(s, s->bubbles, w.l, s->liquid_surface.level_y, w.b, w.r);
    despawn<fx_sprite_remove>(s, s->fx_sprites, w.l, w.t, w.b, w.r);
    despawn<ambient_sprite_remove>(s, s->ambient_sprites, w.l, w.t, w.b, w.rl);
    despawn<snowflake_remove>(s, s->snowflakes, w.l, w.t, w.b, w.rl);
}

void level_fire_triggers(game_state *s) {
    // View triggers fire by the view's right edge and player triggers by the player's right edge;
    // the player's list is skipped while dying, so a dying player sets off none of them.
    triggers_fire(s, &s->view_triggers, s->camera.view[s->camera.current].x2);
    if (!s->player.dying) triggers_fire(s, &s->player_triggers, s->player.box.x2);
}

// Each pool's timers tick once here, before this frame's player phase.
void level_tick_timers(game_state *s) {
    timers_tick(s, s->bricks.timer, s->bricks.count);
    timers_tick(s, s->item_blocks.timer, s->item_blocks.count);
    timers_tick(s, s->springboards.timer, s->springboards.count);
    timers_tick(s, s->melt_blocks.timer, s->melt_blocks.count);
    timers_tick(s, s->coins.timer, s->coins.count);
    timers_tick(s, s->world_coins.timer, s->world_coins.count);
    timers_tick(s, s->drifters.wobble_timer, s->drifters.count);
    timers_tick(s, s->two_hit_walkers.recover_timer, s->two_hit_walkers.count);
    timers_tick(s, s->two_hit_walkers.touch_timer, s->two_hit_walkers.count);
    timers_tick(s, s->volley_throwers.timer, s->volley_throwers.count);
    timers_tick(s, s->lobbers.timer, s->lobbers.count);
    timers_tick(s, s->rear_swoopers.timer, s->rear_swoopers.count);
    timers_tick(s, s->lurkers.timer, s->lurkers.count);
    timers_tick(s, s->ragers.timer, s->ragers.count);
    timers_tick(s, s->poppers.flip_timer, s->poppers.count);
    timers_tick(s, s->homing_shots.steer_timer, s->homing_shots.count);
    timers_tick(s, s->chasers.turn_timer, s->chasers.count);
    timers_tick(s, s->chasers.look_timer, s->chasers.count);
    timers_tick(s, s->knife_hoppers.watch_timer, s->knife_hoppers.count);
    timers_tick(s, s->knife_hoppers.hop_timer, s->knife_hoppers.count);
    timers_tick(s, s->squash_corpses.remove_timer, s->squash_corpses.count);
    timers_tick(s, s->pipe_plants.pattern_timer, s->pipe_plants.count);
    timers_tick(s, s->pipe_plants.arm_timer, s->pipe_plants.count);
    timers_tick(s, s->breaking_windows.break_timer, s->breaking_windows.count);
    timers_tick(s, s->flappers.timer, s->flappers.count);
    timers_tick(s, s->burrowers.run_timer, s->burrowers.count);
    timers_tick(s, s->fast_runners.step_timer, s->fast_runners.count);
    timers_tick(s, s->flame_jumpers.step_timer, s->flame_jumpers.count);
    timers_tick(s, s->segment_stacks.check_timer, s->segment_stacks.count);
    timers_tick(s, s->leapers.rest_timer, s->leapers.count);
    timers_tick(s, s->winged_patrollers.steer_timer, s->winged_patrollers.count);
    timers_tick(s, s->winged_circlers.face_timer, s->winged_circlers.count);
    timers_tick(s, s->thrown_objects.launch_timer, s->thrown_objects.count);
    timers_tick(s, s->trigger_platforms.timer, s->trigger_platforms.count);
    timers_tick(s, s->shells.grace_timer, s->shells.count);
    timers_tick(s, s->springy_chasers.turn_timer, s->springy_chasers.count);
    timers_tick(s, s->springy_chasers.look_timer, s->springy_chasers.count);
    timers_tick(s, s->lit_bombs.fuse_timer, s->lit_bombs.count);
    timers_tick(s, s->bulb_hoppers.check_timer, s->bulb_hoppers.count);
    timers_tick(s, s->warp_pipes.timer, s->warp_pipes.count);
    timers_tick(s, s->blasts.life_timer, s->blasts.count);
    timers_tick(s, s->walker_emitters.emit_timer, s->walker_emitters.count);
    timers_tick(s, s->walker_emitters.smoke_timer, s->walker_emitters.count);
    timers_tick(s, s->launchers.aim_timer, s->launchers.count);
    timers_tick(s, s->launchers.fire_timer, s->launchers.count);
    timers_tick(s, s->launchers.rearm_timer, s->launchers.count);
    timers_tick(s, s->popup_items.drift_timer, s->popup_items.count);
}

namespace {
void player_hazards(game_state *s) {
    const bool krobb = s->player.character == CHAR_KROBB;
    hazard(s, DEATH_NORMAL, s->knife_hoppers);
    hazard(s, DEATH_NORMAL, s->trap_blades);
    hazard(s, DEATH_NORMAL, s->crushers);
    hazard(s, DEATH_NORMAL, s->homing_shots);
    hazard(s, DEATH_NORMAL, s->dashers);
    hazard(s, DEATH_NORMAL, s->shooters);
    hazard(s, DEATH_NORMAL, s->poppers);
    hazard(s, DEATH_NORMAL, s->drifters);
    hazard(s, DEATH_NORMAL, s->volley_throwers);
    hazard(s, DEATH_NORMAL, s->lobbers);
    hazard(s, DEATH_NORMAL, s->rear_swoopers);
    hazard(s, DEATH_NORMAL, s->leapers);
    hazard(s, DEATH_NORMAL, s->springy_chasers);
    // Krobb is heavy enough to walk through the small fry.
    if (!krobb) {
        hazard(s, DEATH_NORMAL, s->waypoint_flyers);
        hazard(s, DEATH_NORMAL, s->fallers);
        hazard(s, DEATH_NORMAL, s->small_hoppers);
        hazard(s, DEATH_NORMAL, s->burrowers);
        hazard(s, DEATH_NORMAL, s->flappers);
        hazard(s, DEATH_NORMAL, s->chasers);
        hazard(s, DEATH_NORMAL, s->smashers);
        hazard(s, DEATH_NORMAL, s->thrown_objects);
        hazard(s, DEATH_NORMAL, s->bullets);
        hazard(s, DEATH_NORMAL, s->shell_walkers);
        hazard(s, DEATH_NORMAL, s->fast_runners);
        hazard(s, DEATH_NORMAL, s->winged_patrollers);
        hazard(s, DEATH_NORMAL, s->emitted_walkers);
        hazard(s, DEATH_NORMAL, s->winged_circlers);
        hazard(s, DEATH_NORMAL, s->walking_bombs);
        hazard(s, DEATH_NORMAL, s->lob_shots);
    }
    hazard(s, DEATH_NORMAL, s->blasts);
    hazard(s, DEATH_NORMAL, s->flame_jumpers);
    hazard(s, DEATH_NORMAL, s->popup_items);
    // Fire bars are the only hazard in this list that kills with DEATH_BURN.
    hazard(s, DEATH_BURN, s->fire_bars);
    hazard(s, DEATH_NORMAL, s->lurkers);
    hazard(s, DEATH_NORMAL, s->ragers);
    // Shells and unlock pickups have their own touch handling instead of the plain hazard test.
    shells_touch_player(s);
    unlock_pickups_check(s);
}

void player_stomps(game_state *s) {
    player *p = &s->player;
    // What hurts the others is something Krobb can stand on.
    if (char_index(p->character) == CHAR_KROBB) {
        level_stomp_check(s, &p->box, s->smashers.box, player_bounce_stomp, smasher_stomp,
                          &s->smashers.count);
        level_stomp_check(s, &p->box, s->thrown_objects.box, player_bounce_stomp,
                          thrown_object_stomp, &s->thrown_objects.count);
    }
    stomp<two_hit_walker_stomp>(s, s->two_hit_walkers);
    level_stomp_check(s, &p->box, s->chasers.box, player_bounce_stomp, chaser_stomp,
                      &s->chasers.count);
    // Springy chasers and springboards send the player up with player_bounce_high rather than the
    // usual stomp bounce.
    level_stomp_check(s, &p->box, s->springy_chasers.box, player_bounce_high, springy_chaser_stomp,
                      &s->springy_chasers.count);
    level_stomp_check(s, &p->box, s->springboards.box, player_bounce_high, springboard_stomp,
                      &s->springboards.count);
    stomp<shell_walker_stomp>(s, s->shell_walkers);
    // A stomp kicks a resting shell and stops a moving one; it never defeats it.
    stomp<shell_kick>(s, s->shells);
    stomp<flapper_stomp>(s, s->flappers);
    stomp<shooter_stomp>(s, s->shooters);
    stomp<leaper_stomp>(s, s->leapers);
    stomp<emitted_walker_stomp>(s, s->emitted_walkers);
    stomp<burrower_stomp>(s, s->burrowers);
    stomp<winged_patroller_stomp>(s, s->winged_patrollers);
    stomp<winged_circler_stomp>(s, s->winged_circlers);
    stomp<walking_bomb_stomp>(s, s->walking_bombs);
    stomp<bullet_stomp>(s, s->bullets);
}

// Hands tongue_catch the pool's boxes, its sprite column for the carried picture, the kind's
// remove and its live count.
template <void (*Remove)(game_state *, int), class P> void catch_kind(game_state *s, P &p) {
    tongue_catch(s, p.box, p.sprite, Remove, &p.count);
}

// The edible kinds, in the order the tongue tries them; the first kind it
// touches is the only one eaten in the frame.
void tongue_catches(game_state *s) {
    // Only Grenzel has a tongue; for every other character no kind is tried.
    if (char_index(s->player.character) != CHAR_GRENZEL) return;
    catch_kind<chaser_remove>(s, s->chasers);
    catch_kind<shell_remove>(s, s->shells);
    catch_kind<faller_remove>(s, s->fallers);
    catch_kind<shell_walker_remove>(s, s->shell_walkers);
    catch_kind<winged_patroller_remove>(s, s->winged_patrollers);
    catch_kind<winged_circler_remove>(s, s->winged_circlers);
    catch_kind<burrower_remove>(s, s->burrowers);
    catch_kind<flapper_remove>(s, s->flappers);
    catch_kind<leaper_remove>(s, s->leapers);
    catch_kind<walking_bomb_remove>(s, s->walking_bombs);
    catch_kind<lit_bomb_remove>(s, s->lit_bombs);
    catch_kind<bullet_remove>(s, s->bullets);
    catch_kind<emitted_walker_remove>(s, s->emitted_walkers);
    catch_kind<lob_shot_remove>(s, s->lob_shots);
    catch_kind<volley_thrower_remove>(s, s->volley_throwers);
    catch_kind<rear_swooper_remove>(s, s->rear_swoopers);
    catch_kind<lobber_remove>(s, s->lobbers);
    catch_kind<two_hit_walker_remove>(s, s->two_hit_walkers);
    catch_kind<fast_runner_remove>(s, s->fast_runners);
    catch_kind<popper_remove>(s, s->poppers);
    catch_kind<flame_jumper_remove>(s, s->flame_jumpers);
    catch_kind<pipe_plant_remove>(s, s->pipe_plants);
    catch_kind<rager_remove>(s, s->ragers);
    catch_kind<lurker_remove>(s, s->lurkers);
    catch_kind<knife_hopper_remove>(s, s->knife_hoppers);
}

// The tongue runs before the hazard test, so an element it eats this frame has already gone to its
// remove and is out of its pool before it could hurt Grenzel.
void player_alive(game_state *s) {
    player *p = &s->player;
    player_stomps(s);
    camera_follow(&s->camera, 0, &p->box);
    // player_step gets the left edge of view 0 after camera_follow has moved it, cut to whole
    // pixels.
    player_step(p, static_cast<int32_t>(s->camera.view[0].x));
    player_stop_at_walls(p);
    // The wall kick is tried only while wall_kick_timer is zero.
    if (p->wall_kick_timer == 0) player_wall_kick(s, p);
    player_fall_out_step(s);
    char_specials_update(s);
    tongue_catches(s);
    player_hazards(s);
}
} // namespace

// A dying player gets only the death step: no stomps, camera follow, tongue or hazards.
void level_player_phase(game_state *s) {
    if (s->player.dying)
        player_dying_step(s);
    else
        player_alive(s);
}

// A sound below 0 means none is pending; a pending one is queued at the player's centre x and
// reset to -1 so it plays only once. Because this runs after the player phase, sounds set there,
// such as the tongue's, go out in the same frame.
void level_push_player_sound(game_state *s) {
    player *p = &s->player;
    if (p->sound < 0) return;
    sound_queue_push(&s->sounds, p->sound, p->box.cx);
    p->sound = -1;
}

// The falling hazards are missing from this list because level_move_falling_hazards already moved
// them this frame.
void level_apply_motion(game_state *s) {
    const double dt = s->fps;
    player *p = &s->player;
    motion_apply_all(&p->box, &p->motion_x, &p->motion_y, 1, dt);
    move(s->chasers, dt);
    move(s->sway_columns, dt);
    move(s->dashers, dt);
    move(s->shooters, dt);
    move(s->small_hoppers, dt);
    move(s->crushers, dt);
    move(s->homing_shots, dt);
    move(s->poppers, dt);
    move(s->waypoint_flyers, dt);
    move(s->knife_hoppers, dt);
    move(s->lurkers, dt);
    move(s->unlock_pickups, dt);
    move(s->ragers, dt);
    move(s->two_hit_walkers, dt);
    move(s->drifters, dt);
    move(s->rear_swoopers, dt);
    move(s->volley_throwers, dt);
    move(s->lobbers, dt);
    move(s->springy_chasers, dt);
    move(s->shell_walkers, dt);
    move(s->winged_patrollers, dt);
    move(s->shells, dt);
    // Pipe plants carry two motion pairs, and both are applied to the same boxes, so a plant moves
    // by the sum of the two.
    motion_apply_all(s->pipe_plants.box, s->pipe_plants.m0x, s->pipe_plants.m0y,
                     s->pipe_plants.count, dt);
    motion_apply_all(s->pipe_plants.box, s->pipe_plants.m1x, s->pipe_plants.m1y,
                     s->pipe_plants.count, dt);
    move(s->flame_jumpers, dt);
    move(s->fast_runners, dt);
    move(s->runners, dt);
    move(s->flappers, dt);
    move(s->bulb_hoppers, dt);
    move(s->leapers, dt);
    move(s->emitted_walkers, dt);
    move(s->burrowers, dt);
    move(s->breaking_windows, dt);
    move(s->trigger_platforms, dt);
    move(s->lifts, dt);
    move(s->bullets, dt);
    move(s->spinners, dt);
    move(s->walking_bombs, dt);
    move(s->lit_bombs, dt);
    move(s->coin_pops, dt);
    move(s->falling_coins, dt);
    move(s->popup_items, dt);
    move(s->lob_shots, dt);
    move(s->bricks, dt);
    move(s->balloons, dt);
    move(s->springboards, dt);
    // Springboard tops get the same motion as their bodies, so each top box keeps its place on its
    // springboard.
    motion_apply_all(s->springboards.top, s->springboards.mx, s->springboards.my,
                     s->springboards.count, dt);
    move(s->item_blocks, dt);
    move(s->brick_debris, dt);
    move(s->water_drops, dt);
    move(s->foam_dots, dt);
    move(s->fx_sprites, dt);
    move(s->ambient_sprites, dt);
    move(s->snowflakes, dt);
    move(s->splash_drops, dt);
    move(s->puffs, dt);
    move(s->dust_particles, dt);
    move(s->bubbles, dt);
    move(s->embers, dt);
    move(s->sparkles, dt);
    segment_stacks_move(s);
}

// Runs after level_apply_motion and before level_collide, so collisions and the goal test read the
// moved boxes; the camera views are refreshed here too, while the falling hazards were refreshed
// in their own step.
void level_refresh_boxes(game_state *s) {
    box_refresh(&s->player.box);
    boxes_refresh(s->camera.view, s->camera.count);
    refresh(s->chasers);
    refresh(s->sway_columns);
    refresh(s->eraser_buttons);
    refresh(s->dashers);
    refresh(s->shooters);
    refresh(s->crushers);
    refresh(s->homing_shots);
    refresh(s->poppers);
    refresh(s->knife_hoppers);
    refresh(s->waypoint_flyers);
    refresh(s->lurkers);
    refresh(s->unlock_pickups);
    refresh(s->small_hoppers);
    refresh(s->ragers);
    refresh(s->two_hit_walkers);
    refresh(s->drifters);
    refresh(s->rear_swoopers);
    refresh(s->volley_throwers);
    refresh(s->lobbers);
    refresh(s->springy_chasers);
    refresh(s->shell_walkers);
    refresh(s->fast_runners);
    refresh(s->runners);
    refresh(s->winged_patrollers);
    refresh(s->winged_circlers);
    refresh(s->shells);
    refresh(s->burrowers);
    refresh(s->leapers);
    refresh(s->emitted_walkers);
    refresh(s->flappers);
    refresh(s->bulb_hoppers);
    refresh(s->trigger_platforms);
    refresh(s->lifts);
    refresh(s->swing_platforms);
    refresh(s->bullets);
    refresh(s->spinners);
    refresh(s->launchers);
    refresh(s->flame_jumpers);
    refresh(s->lob_shots);
    refresh(s->breaking_windows);
    refresh(s->coin_pops);
    refresh(s->falling_coins);
    refresh(s->walking_bombs);
    refresh(s->lit_bombs);
    refresh(s->blasts);
    refresh(s->popup_items);
    refresh(s->warp_pipes);
    refresh(s->brick_debris);
    refresh(s->balloons);
    refresh(s->springboards);
    boxes_refresh(s->springboards.top, s->springboards.count);
    refresh(s->melt_blocks);
    refresh(s->bricks);
    refresh(s->item_blocks);
    refresh(s->water_drops);
    refresh(s->fx_sprites);
    refresh(s->ambient_sprites);
    refresh(s->splash_drops);
    refresh(s->snowflakes);
    refresh(s->foam_dots);
    refresh(s->defeated_bodies);
    refresh(s->puffs);
    refresh(s->sparkles);
    refresh(s->embers);
    refresh(s->bubbles);
    refresh(s->dust_particles);
}

// The player's bump tests run first, then its body collision, and a dying player skips all three;
// the counts of 1 pass the single player as a pool of one.
void level_collide(game_state *s) {
    player *p = &s->player;
    if (!p->dying) {
        bricks_bump_from_below(s, &p->box, &p->motion_y, 1);
        item_blocks_bump_from_below(s, &p->box, 1);
        level_collide_bodies(s, &p->box, &p->motion_x, &p->motion_y, &p->contact, 1);
    }
    collide(s, s->unlock_pickups);
    collide(s, s->small_hoppers);
    collide(s, s->crushers);
    collide(s, s->spinners);
    collide(s, s->two_hit_walkers);
    collide(s, s->drifters);
    collide(s, s->volley_throwers);
    collide(s, s->lobbers);
    collide(s, s->bulb_hoppers);
    collide(s, s->chasers);
    collide(s, s->dashers);
    collide(s, s->shooters);
    collide(s, s->knife_hoppers);
    collide(s, s->springy_chasers);
    collide(s, s->smashers);
    collide(s, s->walking_bombs);
    collide(s, s->lit_bombs);
    collide(s, s->shell_walkers);
    collide(s, s->shells);
    collide(s, s->burrowers);
    collide(s, s->fast_runners);
    collide(s, s->runners);
    collide(s, s->popup_items);
    collide(s, s->lob_shots);
    collide(s, s->lurkers);
    collide(s, s->ragers);
}

void level_update(game_state *s) {
    // While a photograph is being taken the frame ends here, so no kind moves, ticks or despawns
    // during those frames.
    if (level_photo_freeze(s)) return;
    level_move_falling_hazards(s);
    level_fill_dynamic_zones(s);
    level_despawn(s);
    level_fire_triggers(s);
    level_tick_timers(s);
    level_player_phase(s);
    level_push_player_sound(s);
    level_common_update(s);
    level_apply_motion(s);
    level_refresh_boxes(s);
    level_collide(s);
    level_check_goal(s);
}
