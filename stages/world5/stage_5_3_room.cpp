/*
 * Builds stage 5-3's secret room on the shared stage frame. Setup loads the layout, runs the
 * common init and adds world 5's pickup. Tick steps the level; draw clears to black, then lays the
 * cave picture once at the origin under a grey tint from cave_brightening, then the level. The
 * lights slot hands over to the level's lights.
 */
#include "stages/world5/stage_5_3_room.h"

#include <allegro5/allegro.h>

#include "actors/unlock_pickups.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_5_3_room";

constexpr float PICKUP_X = 672.0f, PICKUP_Y = 160.0f;

// Full colours only 2000 px in; the room ends well before.
constexpr double CAVE_BRIGHTEN = 0.0005; // per pixel of view x

const stage_frame_desc ROOM = {
    .setup = stage_5_3_room_setup,
    .draw = stage_5_3_room_draw,
    .tick = stage_5_3_room_tick,
    .lights = stage_5_3_room_lights,
    .music = music_desc_secret,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
};
} // namespace

game_state *stage_5_3_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_5_3_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    unlock_pickup_spawn_world5(s, PICKUP_X, PICKUP_Y);
}

void stage_5_3_room_tick(game_state *s) {
    level_update(s);
}

void stage_5_3_room_draw(game_state *s, render_context *render) {
    // t is used as the red, green and blue of the tint with alpha 1, so the picture darkens but
    // never turns see-through.
    const float t = cave_brightening(s, CAVE_BRIGHTEN);
    // The clear gives black wherever the single picture at 0, 0 does not reach.
    al_clear_to_color(al_map_rgb(0, 0, 0));
    draw_tinted(render, BMP_BG_CAVE2, 0.0f, 0.0f, {t, t, t, 1.0f});
    level_draw(s, render);
}

void stage_5_3_room_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
