#include "stages/world2/stage_2_2.h"

#include <allegro5/allegro.h>

#include "actors/flappers.h"
#include "actors/giant_squid.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world2/stage_2_2_room.h"
#include "stages/world2/stage_2_3.h"

namespace {
constexpr const char *LAYOUT = "stage_2_2";

// The leaper of the pit at columns 33 to 35.
constexpr float LEAPER_X = 544.0f, LEAPER_TRIGGER = 384.0f, LEAPER_TOP = 128.0f;
constexpr float LEAPER_REST = 1.0f; // seconds

struct tentacle_entry {
    float x, y;
    int32_t from; // TENTACLE_FROM_ABOVE hangs from the ceiling
};
constexpr int32_t FROM_BELOW = 1;
constexpr tentacle_entry TENTACLES[] = {
    {320.0f, 208.0f, FROM_BELOW},          {464.0f, 224.0f, FROM_BELOW},
    {1056.0f, 144.0f, FROM_BELOW},         {1200.0f, 32.0f, TENTACLE_FROM_ABOVE},
    {1504.0f, 144.0f, FROM_BELOW},         {1696.0f, 224.0f, FROM_BELOW},
    {1712.0f, 32.0f, TENTACLE_FROM_ABOVE}, {1744.0f, 208.0f, FROM_BELOW},
    {2256.0f, 208.0f, FROM_BELOW},         {3344.0f, 192.0f, FROM_BELOW}};
static_assert(sizeof TENTACLES / sizeof TENTACLES[0] == 10);

// The rock over the chamber at columns 150 to 153 that hides the door.
constexpr float ROCK_X = 2400.0f, ROCK_Y = 192.0f, ROCK_SIZE = 64.0f;
constexpr float SIGN_X = 1616.0f, SIGN_Y = 192.0f, SIGN_SIZE = 16.0f;
constexpr float DOOR_X = 2432.0f, DOOR_Y = 240.0f;

// Drops fall from just under the ceiling, from the view's left edge to 64 px
// past its right one, never over the start.
constexpr float DROP_AHEAD = 64.0f, DROP_LEFT_MIN = 80.0f, DROP_Y = 32.0f;
constexpr int DROP_CHANCE = 20; // one frame in this many

// The cave shows black at the start and its own colours from view x 1000.
constexpr double CAVE_BRIGHTEN = 0.001; // per pixel of view x, taken in double

const stage_frame_desc STAGE = {
    .setup = stage_2_2_setup,
    .draw = stage_2_2_draw,
    .tick = stage_2_2_tick,
    .lights = stage_2_2_lights,
    .music = music_desc_underground,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
};
} // namespace

game_state *stage_2_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_2_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_2_2_new);
    actor_giant_squid_reset();
    leaper_spawn(s, LEAPER_X, LEAPER_TRIGGER, LEAPER_TOP, LEAPER_REST);
    for (const tentacle_entry &e : TENTACLES)
        actor_tentacle_spawn(e.x, e.y, e.from);
    decoy_wall_add(s, ROCK_X, ROCK_Y, ROCK_SIZE, ROCK_SIZE, BMP_DECOY_BLUE_ROCK_WALL);
    level_sign_add(&s->signs, SIGN_X, SIGN_Y, SIGN_SIZE, SIGN_SIZE, BMP_THE_BEAST_SIGN);
    if (stage_frame_exit_by_mode(s, stage_2_3_new))
        warp_pipe_spawn_door_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_a, stage_2_2_room_new);
}

void stage_2_2_tick(game_state *s) {
    // Drawn before the update, from the view as the last frame left it.
    const box &view = s->camera.view[0];
    const float x = rand_float(view.x, view.w + DROP_AHEAD);
    level_update(s);
    actor_giant_squid_update(s);
    if (x > DROP_LEFT_MIN && rand_range(0, DROP_CHANCE) == 0)
        water_drop_spawn(s, x, DROP_Y, 0.0f, 0.0f);
}

void stage_2_2_draw(game_state *s, render_context *render) {
    const float t = cave_brightening(s, CAVE_BRIGHTEN);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    actor_giant_squid_draw(render);
    draw_tinted(render, BMP_BG_CAVE3, 0.0f, 0.0f, {t, t, t, 1.0f});
    actor_tentacle_draw(s, render);
    level_draw(s, render);
}

void stage_2_2_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
