#include "stages/warp_rooms.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/camera.h"
#include "core/profile.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/player.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/map.h"
#include "stages/stage_frame.h"

namespace {
// What sets one room apart: its layout, its own factory and the worlds it
// deals with, numbered from 1 as the map shows them.
struct warp_room {
    const char *layout;
    state_factory own;
    int32_t far_world;  // opened, and its first node the map walks to
    int32_t from_world; // its castle bought whatever the flags hold
};

constexpr float PLAYER_X = 104.0f, PLAYER_Y = 96.0f; // under the ledge's stub
constexpr float SIGN_X = 144.0f, SIGN_Y = 176.0f, SIGN_SIZE = 16.0f;
constexpr float CLEAR_R = 0.1f, CLEAR_G = 0.1f, CLEAR_B = 0.2f;

const warp_room ROOM_4 = {"warp_room_4", warp_room_4_new, 4, 1};
const warp_room ROOM_8 = {"warp_room_8", warp_room_8_new, 8, 4};

// The world-open flag of world w (2 to 9) and the castle flag of world w (1 to 8).
int32_t world_open_flag(int32_t w) {
    return PFLAG_WORLD_OPEN + w - 2;
}
int32_t castle_flag(int32_t w) {
    return PFLAG_CASTLE_OPEN + w - 1;
}

void warp_room_setup(game_state *s, render_context *render, audio_context *audio,
                     const warp_room &room) {
    stage_load(s, render, room.layout);
    level_init_common(s, render, audio);
    level_set_restart_factory(room.own);
    int32_t *flags = s->profile.flags;
    flags[world_open_flag(room.far_world)] = 1;
    flags[castle_flag(room.from_world)] = 1;
    // The castles skipped over count as bought where their worlds are open;
    // flags already set stay, none is cleared.
    for (int32_t w = room.from_world + 1; w < room.far_world; w++)
        if (flags[world_open_flag(w)] != 0) flags[castle_flag(w)] = 1;
    map_set_walk_target(room.far_world, 1);
    player_spawn(s, PLAYER_X, PLAYER_Y);
    camera_follow(&s->camera, 0, &s->player.box);
    level_sign_add(&s->signs, SIGN_X, SIGN_Y, SIGN_SIZE, SIGN_SIZE, BMP_WARP_ZONE_SIGN);
}

void warp_room_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb_f(CLEAR_R, CLEAR_G, CLEAR_B));
    level_draw(s, render);
}

stage_frame_desc room_desc(void (*setup)(game_state *, render_context *, audio_context *),
                           void (*draw)(game_state *, render_context *),
                           void (*tick)(game_state *)) {
    return {.setup = setup,
            .draw = draw,
            .tick = tick,
            .lights = nullptr,
            .music = music_desc_secret,
            .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
            .level_style = STYLE_BY_WORLD};
}

const stage_frame_desc ROOM_4_FRAME =
    room_desc(warp_room_4_setup, warp_room_4_draw, warp_room_4_tick);
const stage_frame_desc ROOM_8_FRAME =
    room_desc(warp_room_8_setup, warp_room_8_draw, warp_room_8_tick);
} // namespace

game_state *warp_room_4_new() {
    return stage_frame_new(&ROOM_4_FRAME);
}

void warp_room_4_setup(game_state *s, render_context *render, audio_context *audio) {
    warp_room_setup(s, render, audio, ROOM_4);
}

void warp_room_4_draw(game_state *s, render_context *render) {
    warp_room_draw(s, render);
}

void warp_room_4_tick(game_state *s) {
    level_update(s);
}

game_state *warp_room_8_new() {
    return stage_frame_new(&ROOM_8_FRAME);
}

void warp_room_8_setup(game_state *s, render_context *render, audio_context *audio) {
    warp_room_setup(s, render, audio, ROOM_8);
}

void warp_room_8_draw(game_state *s, render_context *render) {
    warp_room_draw(s, render);
}

void warp_room_8_tick(game_state *s) {
    level_update(s);
}
