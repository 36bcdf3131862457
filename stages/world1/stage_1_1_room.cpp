/*
 * The secret room behind stage 1-1's door. Setup loads its layout, runs the common init, names its
 * own factory for restarts and spawns one hidden block. Draw clears to dark blue and tiles the
 * cave backdrop at half scroll under the level, and lights draws only the level's lights.
 */
#include "stages/world1/stage_1_1_room.h"

#include <allegro5/allegro.h>

#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_1_1_room";

// Above the third coin: revealed from below, it holds stage 1-1's last coin.
constexpr float HIDDEN_X = 2736.0f, HIDDEN_Y = 128.0f;

constexpr unsigned char CLEAR_R = 0, CLEAR_G = 0, CLEAR_B = 24;
constexpr float CAVE_STEP = 480.0f; // one copy of the backdrop per screen width
constexpr int CAVE_COPIES = 5;      // enough for the view's last x, 3040, at half speed
constexpr float CAVE_PARALLAX = 0.5f, CAVE_Y = 25.0f;

// Secret-area music, no darkness and the world's own level style.
const stage_frame_desc ROOM = {
    .setup = stage_1_1_room_setup,
    .draw = stage_1_1_room_draw,
    .tick = stage_1_1_room_tick,
    .lights = stage_1_1_room_lights,
    .music = music_desc_secret,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_1_1_room_new() {
    return stage_frame_new(&ROOM);
}

void stage_1_1_room_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_1_1_room_new);
    hidden_block_spawn(s, HIDDEN_X, HIDDEN_Y);
}

void stage_1_1_room_tick(game_state *s) {
    level_update(s);
}

void stage_1_1_room_draw(game_state *s, render_context *render) {
    const float ox = s->camera.offset_x[0];
    al_clear_to_color(al_map_rgb(CLEAR_R, CLEAR_G, CLEAR_B));
    // With an offset of -3040 the copies start at -1520, -1040, -560, -80 and 400, so the last two
    // still span the 480-pixel screen.
    for (int k = 0; k < CAVE_COPIES; k++)
        draw_at(render, BMP_BG_CAVE, static_cast<float>(k) * CAVE_STEP + CAVE_PARALLAX * ox,
                CAVE_Y);
    level_draw(s, render);
}

void stage_1_1_room_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
