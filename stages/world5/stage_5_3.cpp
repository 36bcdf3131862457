/*
 * Builds stage 5-3 on the shared stage frame. Setup loads the layout and runs the common init. It
 * then adds the poppers, the cannon pipe and the dragon coin from the tables here, and last
 * decides by play mode on the exit and the room pipe. Tick steps only the level. Draw paints the
 * sunset sky with no clear, then the castle and the clouds at their own parallax, then the level;
 * the castle and cloud offsets derive from view 0's offset.
 */
#include "stages/world5/stage_5_3.h"

#include <allegro5/allegro.h>

#include "actors/coins.h"
#include "actors/fast_runners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world5/stage_5_3_room.h"
#include "stages/world5/stage_5_4.h"
#include "stages/world5/sunset.h"

namespace {
constexpr const char *LAYOUT = "stage_5_3";

// Each rests on its line inside the terrain; a negative gravity hangs it in a
// ceiling, and it drops out downward.
struct popper_entry {
    // Level px for x and y; a positive gravity sits the popper in a floor, a negative one in a
    // ceiling.
    float x, y, gravity, strength;
};
constexpr popper_entry POPPERS[] = {
    {104.0f, 240.0f, 0.2f, 4.0f},    {136.0f, 240.0f, 0.2f, 4.0f},
    {168.0f, 208.0f, 0.3f, 6.0f},    {200.0f, 208.0f, 0.3f, 6.0f},
    {296.0f, 240.0f, 0.3f, 6.0f},    {328.0f, 240.0f, 0.3f, 6.0f},
    {360.0f, 240.0f, 0.2f, 5.0f},    {392.0f, 240.0f, 0.2f, 5.0f},
    {568.0f, 256.0f, 0.17f, 6.0f},   {600.0f, 256.0f, 0.17f, 6.0f},
    {632.0f, 256.0f, 0.17f, 6.0f},   {664.0f, 256.0f, 0.17f, 6.0f},
    {696.0f, 256.0f, 0.17f, 6.0f},   {728.0f, 256.0f, 0.17f, 6.0f},
    {760.0f, 256.0f, 0.17f, 6.0f},   {1048.0f, 108.8f, -0.19f, 5.2f},
    {1080.0f, 108.8f, -0.19f, 5.2f}, {1112.0f, 108.8f, -0.19f, 5.2f},
    {1496.0f, 224.0f, 0.2f, 4.0f},   {1592.0f, 224.0f, 0.2f, 5.0f},
    {1688.0f, 224.0f, 0.2f, 4.0f},   {1784.0f, 224.0f, 0.2f, 5.0f},
    {2872.0f, 208.0f, 0.14f, 5.0f},  {3032.0f, 208.0f, 0.14f, 5.0f},
    {3208.0f, 208.0f, 0.14f, 5.0f},  {2968.0f, 44.8f, -0.14f, 5.0f},
    {3128.0f, 44.8f, -0.14f, 5.0f},
};
// Ties the table to the header's count, so a row added or removed without changing
// STAGE_5_3_POPPERS fails to compile.
static_assert(sizeof POPPERS / sizeof POPPERS[0] == STAGE_5_3_POPPERS);

// On the pillar near the end, a pixel left of its edge; the shot clears the
// last stretch from above the view.
constexpr float CANNON_X = 2863.0f, CANNON_Y = 192.0f;
// The shot starts at the level's top row, 10 px a frame right and 2 px a frame up.
constexpr float SHOT_X = 3192.0f, SHOT_Y = 0.0f, SHOT_VX = 10.0f, SHOT_VY = -2.0f;

constexpr float DRAGON_COIN_X = 2296.0f, DRAGON_COIN_Y = 64.0f; // its left 8 px in the wall

// Behind the bump of the long ledge.
constexpr float ROOM_PIPE_X = 2576.0f, ROOM_PIPE_Y = 160.0f;

// The castle moves at a quarter of the offset: with ox -800 it stands at screen x -200.
constexpr float CASTLE_PARALLAX = 0.25f, CASTLE_Y = 170.0f;
constexpr float CLOUD_PARALLAX = 0.75f;
// Indexed like SUNSET_CLOUD_ROW: the first and last clouds keep their picture, the six between are
// mirrored.
constexpr int CLOUD_FLAGS[SUNSET_CLOUDS] = {0,
                                            ALLEGRO_FLIP_HORIZONTAL,
                                            ALLEGRO_FLIP_HORIZONTAL,
                                            ALLEGRO_FLIP_HORIZONTAL,
                                            ALLEGRO_FLIP_HORIZONTAL,
                                            ALLEGRO_FLIP_HORIZONTAL,
                                            ALLEGRO_FLIP_HORIZONTAL,
                                            0};

const stage_frame_desc STAGE = {
    .setup = stage_5_3_setup,
    .draw = stage_5_3_draw,
    .tick = stage_5_3_tick,
    .lights = nullptr,
    .music = music_desc_athletic,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_5_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_5_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_5_3_new);
    // All in one frame, so they jump together.
    for (const popper_entry &p : POPPERS)
        popper_spawn(s, p.x, p.y, p.gravity, p.strength);
    warp_pipe_spawn_cannon(s, CANNON_X, CANNON_Y, frame_warp_entry_b, SHOT_X, SHOT_Y, SHOT_VX,
                           SHOT_VY);
    world_coin_spawn(s, DRAGON_COIN_X, DRAGON_COIN_Y);
    // The room pipe is added only when stage_frame_exit_by_mode returns true, so a mode where it
    // returns false has no way into the room.
    if (stage_frame_exit_by_mode(s, stage_5_4_new))
        warp_pipe_spawn_to_state(s, ROOM_PIPE_X, ROOM_PIPE_Y, frame_warp_entry_b,
                                 stage_5_3_room_new);
}

void stage_5_3_tick(game_state *s) {
    level_update(s);
}

void stage_5_3_draw(game_state *s, render_context *render) {
    // Read once so the castle and the clouds scroll from the same offset within a frame.
    const float ox = s->camera.offset_x[0];
    // No clear is needed: the sky's 270 lines repaint the whole width each frame.
    sunset_sky_draw();
    draw_at(render, BMP_BG_SHADOW_CASTLE, CASTLE_PARALLAX * ox, CASTLE_Y);
    // At three quarters of the offset, floored to whole pixels inside sunset_clouds_draw; with ox
    // -800 the cloud at level x 320 lands at -280.
    sunset_clouds_draw(render, CLOUD_PARALLAX * ox, CLOUD_FLAGS);
    level_draw(s, render);
}
