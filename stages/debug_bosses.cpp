/*
 * Gives the debug stage its bosses and one-stage actors. Setup places each once on the layout,
 * resetting the far giants, lava sea and lava monster before queuing their cues, and the tick then
 * updates all of them in a fixed order each frame. The draws are split in two: the far giants,
 * their shots and the wall smasher go behind the level, and the rest go in front of it. The front
 * draw ends with debug_bosses_draw_placed, which draws the placed actors and puts the lava sea
 * last.
 */
#include "stages/debug_bosses.h"

#include "actors/actor_burst_monster.h"
#include "actors/actor_devourer.h"
#include "actors/actor_far_giant.h"
#include "actors/actor_far_shot.h"
#include "actors/actor_lava_monster.h"
#include "actors/actor_lava_sea.h"
#include "actors/actor_leaping_giant.h"
#include "actors/actor_poof_trap.h"
#include "actors/boss_hopper.h"
#include "actors/boss_lobber.h"
#include "actors/boss_patroller.h"
#include "actors/boss_pouncer.h"
#include "actors/boss_sky_dropper.h"
#include "actors/boss_thrower.h"
#include "actors/boss_vine_plant.h"
#include "actors/boss_wall_smasher.h"
#include "core/state.h"

namespace {
constexpr float FLOOR_Y = 240.0f; // the top of the layout's ground

// Far giants rise in the distance as the walk goes on: screen x and y, then
// the player's right edge that raises each.
struct far_giant_cue {
    float x, y, trigger_x;
};
// The triggers rise in order (200, 800, 1400), so the giants rise from left to right as the player
// walks. The second giant, for example, is queued at (260, 206) and rises once the player's right
// edge reaches 800.
constexpr far_giant_cue FAR_GIANTS[] = {{100, 226, 200}, {260, 206, 800}, {400, 196, 1400}};

constexpr float POOF_TRAP_X = 1600.0f;
constexpr float SPOUT_X = 1900.0f, SPOUT_SECONDS = 1.5f;
constexpr float BURST_MONSTER_X = 2200.0f;
constexpr float LAVA_MONSTER_RISE_X = 2250.0f, LAVA_MONSTER_PLUNGE_X = 2700.0f;
// The room-takers start past the kinds of the first screens.
constexpr float DEVOURER_FROM_X = 2300.0f; // its own wake is at x 144
constexpr float LEAPING_GIANT_WAKE_X = 2400.0f;
constexpr float WALL_SMASHER_X = 2450.0f; // it marches once the player is 250 past it
constexpr float SKY_DROPPER_X = 2800.0f, SKY_DROPPER_Y = 60.0f;
// Stage 1-1's layout as the castles place them.
constexpr float PATROLLER_X = 2944.0f, PATROLLER_Y = 144.0f;
constexpr float PATROLLER_LEFT = 2880.0f, PATROLLER_RIGHT = 3024.0f;
constexpr float HOPPER_X = 3168.0f;
constexpr float THROWER_X = 3250.0f, THROWER_LEFT = 3150.0f, THROWER_RIGHT = 3420.0f;
} // namespace

void debug_bosses_setup(game_state *s) {
    actor_far_giant_reset();
    for (const far_giant_cue &g : FAR_GIANTS)
        actor_far_giant_queue_spawn_at_player(s, g.x, g.y, g.trigger_x);
    actor_lava_sea_reset();
    actor_lava_sea_spawn(s);
    actor_lava_sea_add_spout(SPOUT_X, SPOUT_SECONDS);
    // Heights are measured up from the floor top: here 240 - 16 = 224.
    actor_poof_trap_spawn(POOF_TRAP_X, FLOOR_Y - 16);
    actor_burst_monster_spawn(s, BURST_MONSTER_X, FLOOR_Y - 30);
    actor_lava_monster_reset();
    actor_lava_monster_add_trigger(LAVA_MONSTER_RISE_X);
    actor_lava_monster_set_ceiling_trigger(LAVA_MONSTER_PLUNGE_X);
    actor_devourer_spawn();
    actor_leaping_giant_spawn(s, LEAPING_GIANT_WAKE_X);
    // 240 - 200 puts the wall smasher at y 40, far above the ground.
    boss_wall_smasher_spawn(WALL_SMASHER_X, FLOOR_Y - 200);
    boss_pouncer_spawn();
    boss_lobber_spawn();
    boss_vine_plant_spawn();
    boss_sky_dropper_spawn(SKY_DROPPER_X, SKY_DROPPER_Y);
    boss_patroller_spawn(s, PATROLLER_X, PATROLLER_Y, PATROLLER_LEFT, PATROLLER_RIGHT);
    boss_hopper_spawn(s, HOPPER_X, FLOOR_Y - 40);
    // The thrower starts at y 140, between its bounds at 3150 and 3420.
    boss_thrower_spawn(THROWER_X, FLOOR_Y - 100, THROWER_LEFT, THROWER_RIGHT);
}

void debug_bosses_tick(game_state *s) {
    actor_far_giant_update(s);
    actor_far_shot_update(s);
    actor_poof_trap_update(s);
    actor_burst_monster_update(s);
    actor_lava_monster_update(s);
    // The test is strict. At x 2300 the devourer still stands still, and it starts moving only
    // from the first frame past it. It is drawn before this, because debug_bosses_draw_placed
    // draws it every frame.
    if (s->player.box.x > DEVOURER_FROM_X) actor_devourer_update(s);
    actor_leaping_giant_update(s);
    boss_wall_smasher_update(s);
    boss_pouncer_update(s);
    boss_lobber_update(s);
    boss_vine_plant_update(s);
    boss_sky_dropper_update(s);
    boss_patroller_update(s);
    boss_hopper_update(s);
    boss_thrower_update(s);
    // The lava sea is updated after every other actor here.
    actor_lava_sea_update(s);
}

void debug_bosses_draw_back(game_state *s, render_context *render) {
    actor_far_giant_draw(s, render);
    actor_far_shot_draw(s, render);
    boss_wall_smasher_draw(s, render);
}

void debug_bosses_draw_front(game_state *s, render_context *render) {
    boss_pouncer_draw(s, render);
    boss_lobber_draw(s, render);
    boss_vine_plant_draw(s, render);
    // Because this call comes last, the placed actors and the lava sea are drawn over the pouncer,
    // lobber and vine plant.
    debug_bosses_draw_placed(s, render);
}

void debug_bosses_draw_placed(game_state *s, render_context *render) {
    actor_poof_trap_draw(s, render);
    actor_burst_monster_draw(s, render);
    actor_devourer_draw(s, render);
    actor_leaping_giant_draw(s, render);
    boss_sky_dropper_draw(s, render);
    boss_patroller_draw(s, render);
    boss_hopper_draw(s, render);
    boss_thrower_draw(s, render);
    // Of the camera, the lava monster's draw gets only view 0's x offset.
    actor_lava_monster_draw(render, s->camera.offset_x[0]);
    // Nothing in this function is drawn over the lava sea.
    actor_lava_sea_draw(s, render);
}
