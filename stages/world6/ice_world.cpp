/*
 * Shared pieces of the ice world's stages and water rooms. The tree tint is a straight line in
 * view 0's x, fading out or in, and ice_sky_draw lays the sky and the parallax tree line under
 * that tint. The ceiling tick steps the level and then clamps the player's top. The water rooms
 * spawn the liquid in setup, set the camera to follow the player, step level and tide in tick, and
 * draw the water over the level.
 */
#include "stages/world6/ice_world.h"

#include <allegro5/allegro.h>

#include "actors/liquid.h"
#include "core/assets.h"
#include "core/camera.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/update.h"
#include "stages/stage_frame.h"

namespace {
// At view x 1000 the fading-out tint is 1 - 0.35 = 0.65; past about 2857 px it turns negative.
constexpr double TREES_FADE = 0.00035; // tint per pixel of view x
constexpr double TREES_PARALLAX = 0.01;
constexpr float TREES_Y = 177.0f;

// The tide lies below the hills and slabs of every room.
constexpr float WATER_LOW = 260.0f, WATER_HIGH = 240.0f, WATER_SPEED = 0.05f;

// Uses view 0's x, not the draw offset that the tree line's position uses.
double view_x(const game_state *s) {
    return static_cast<double>(s->camera.view[0].x);
}

void sky_clear() {
    al_clear_to_color(al_map_rgb_f(0.8f, 0.9f, 1.0f));
}
} // namespace

float ice_trees_fading_out(const game_state *s) {
    return static_cast<float>(1.0 - TREES_FADE * view_x(s));
}

float ice_trees_fading_in(const game_state *s) {
    return static_cast<float>(TREES_FADE * view_x(s));
}

void ice_sky_draw(game_state *s, render_context *render, float t, int flags) {
    sky_clear();
    const float x = static_cast<float>(TREES_PARALLAX * static_cast<double>(s->camera.offset_x[0]));
    // t fills all four channels, so the tree line fades in alpha as well as in colour.
    draw_tinted_flagged(render, BMP_BG_TREES, x, TREES_Y, {t, t, t, t}, flags);
}

void ice_ceiling_tick(game_state *s) {
    level_update(s);
    // Clamped after the update, so this step's rise past -8 is undone before the frame is drawn.
    player_clamp_top(s, ICE_CEILING_Y);
}

void ice_trees_in_draw(game_state *s, render_context *render) {
    ice_sky_draw(s, render, ice_trees_fading_in(s), ALLEGRO_FLIP_HORIZONTAL);
    level_draw(s, render);
}

void ice_room_water(game_state *s, render_context *render) {
    liquid_spawn(s, WATER_LOW, WATER_HIGH, WATER_SPEED, render);
}

void ice_room_follow(game_state *s) {
    camera_follow(&s->camera, 0, &s->player.box);
    // Set after the follow, so the mode applies from the first followed frame.
    s->camera.mode[0] = CAMERA_KEEP_INSIDE;
}

void ice_room_tick(game_state *s) {
    level_update(s);
    liquid_update(s);
}

void ice_room_draw(game_state *s, render_context *render) {
    sky_clear();
    level_draw(s, render);
    // Drawn after the level, so the water covers the terrain and the player.
    liquid_draw(s, al_map_rgb(32, 178, 170));
}
