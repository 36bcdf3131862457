#include "stages/world1/stage_1_2_room.h"

#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "actors/unlock_pickups.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world1/world1_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_1_2_room";

// The backdrop brightens from black at the left edge to 0.328 at the view's
// last x, 656.
// On the ledge past the pit; the pickup places itself only while world 1's
// secret is still to be found.
constexpr float PICKUP_X = 672.0f, PICKUP_Y = 160.0f;

constexpr double CAVE_BRIGHTENING = 0.0005; // per pixel of view x, taken in double

const stage_frame_desc ROOM = {
    .setup = stage_1_2_room_setup,
    .draw = stage_1_2_room_draw,
    .tick = stage_1_2_room_tick,
    .lights = stage_1_2_room_lights,
    .music = music_desc_secret,
    .darkness = WORLD1_CAVE_DARKNESS,
    .level_style = WORLD1_CAVE_STYLE,
};
} // namespace

game_state *stage_1_2_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_1_2_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    unlock_pickup_spawn_world1(s, PICKUP_X, PICKUP_Y);
}

void stage_1_2_room_tick(game_state *s) {
    level_update(s);
}

void stage_1_2_room_draw(game_state *s, render_context *render) {
    draw_cave_room(s, render, CAVE_BRIGHTENING);
}

void stage_1_2_room_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
