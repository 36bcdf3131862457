#include "tests/actors/showcase_bosses.h"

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
#include "stages/debug_bosses.h"

namespace {
constexpr float FLOOR_Y = 240.0f;
constexpr int LAVA_MONSTER_FRAME = 84;  // it rises into the picture's last frames
constexpr float LAVA_MONSTER_X = 88.0f; // within reach of the player's left edge at 58

// Runs fn with the player's box moved to x, then puts it back: how the
// showcase wakes what waits for the player far to the right.
template <class F> void with_player_at(game_state *s, float x, F &&fn) {
    const box kept = s->player.box;
    box_make(&s->player.box, x, kept.y, kept.w, kept.h);
    fn();
    s->player.box = kept;
}

// Runs fn with view 0 shifted so that level (x, y) shows at screen (sx, sy).
template <class F> void with_view_at(game_state *s, float x, float y, float sx, float sy, F &&fn) {
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    s->camera.offset_x[0] = sx - x;
    s->camera.offset_y[0] = sy - y;
    fn();
    s->camera.offset_x[0] = ox;
    s->camera.offset_y[0] = oy;
}

// The fixed places of the castles' bosses and where they show on screen.
constexpr float LOBBER_X = 2944.0f, LOBBER_SCREEN_X = 380.0f;
constexpr float VINE_X = 2896.0f, VINE_SCREEN_X = 150.0f, VINE_SCREEN_Y = -60.0f;
constexpr float POUNCER_X = 3136.0f, POUNCER_Y = 192.0f, POUNCER_SCREEN_X = 260.0f;
// Woken at once by the player 250 px past it, it marches into the picture's left side.
constexpr float WALL_SMASHER_X = -285.0f;
} // namespace

void showcase_bosses_place(game_state *s) {
    actor_far_giant_reset();
    actor_far_giant_spawn(s, 24, 236);
    actor_far_shot_spawn(s, 470, 200);
    actor_lava_sea_reset();
    actor_lava_sea_spawn(s);
    actor_lava_sea_add_spout(4, 0.2f);
    actor_lava_monster_reset();
    actor_poof_trap_spawn(440, 70);
    actor_burst_monster_spawn(s, 464, 60);
    actor_devourer_spawn();
    with_player_at(s, 200, [&] { actor_devourer_update(s); });
    actor_leaping_giant_spawn(s, 0); // riding the showcase's liquid
    boss_wall_smasher_spawn(WALL_SMASHER_X, FLOOR_Y - 200);
    boss_wall_smasher_update(s); // the player is more than 250 past it
    boss_pouncer_spawn();
    with_player_at(s, 2380, [&] { boss_pouncer_update(s); });
    with_player_at(s, 2560, [&] {
        box_make(&s->camera.view[0], 2600, 0, 480, 270);
        boss_pouncer_update(s);
        box_make(&s->camera.view[0], 0, 0, 480, 270);
    });
    boss_lobber_spawn();
    with_player_at(s, 2400, [&] { boss_lobber_update(s); });
    boss_vine_plant_spawn();
    boss_sky_dropper_spawn(330, 10);
    boss_patroller_spawn(s, 400, 40, 360, 440);
    boss_hopper_spawn(s, 110, 40);
    boss_thrower_spawn(200, 0, 150, 260);
}

void showcase_bosses_tick(game_state *s, int frame) {
    if (frame == LAVA_MONSTER_FRAME) actor_lava_monster_add_trigger(LAVA_MONSTER_X);
    actor_far_giant_update(s);
    actor_far_shot_update(s);
    actor_poof_trap_update(s);
    actor_burst_monster_update(s);
    actor_lava_monster_update(s);
    actor_devourer_update(s);
    actor_leaping_giant_update(s);
    boss_wall_smasher_update(s);
    boss_pouncer_update(s);
    boss_lobber_update(s);
    with_view_at(s, VINE_X, 0, VINE_SCREEN_X, VINE_SCREEN_Y, [&] { boss_vine_plant_update(s); });
    boss_sky_dropper_update(s);
    boss_patroller_update(s);
    boss_hopper_update(s);
    boss_thrower_update(s);
    actor_lava_sea_update(s);
}

void showcase_bosses_draw_front(game_state *s, render_context *render) {
    with_view_at(s, POUNCER_X, POUNCER_Y, POUNCER_SCREEN_X, 0,
                 [&] { boss_pouncer_draw(s, render); });
    with_view_at(s, LOBBER_X, 0, LOBBER_SCREEN_X, 0, [&] { boss_lobber_draw(s, render); });
    with_view_at(s, VINE_X, 0, VINE_SCREEN_X, VINE_SCREEN_Y,
                 [&] { boss_vine_plant_draw(s, render); });
    debug_bosses_draw_placed(s, render);
}
