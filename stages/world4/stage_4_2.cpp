#include "stages/world4/stage_4_2.h"

#include <allegro5/allegro.h>

#include "actors/burrowers.h"
#include "actors/coins.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world4/stage_4_3.h"

namespace {
constexpr const char *LAYOUT = "stage_4_2";

struct burrower_entry {
    float x, y, trigger_x;
};
// Each comes out of its surface as the player's right edge passes a little
// before it.
constexpr burrower_entry BURROWERS[] = {{192.0f, 192.0f, 176.0f},   {496.0f, 160.0f, 464.0f},
                                        {672.0f, 144.0f, 656.0f},   {784.0f, 112.0f, 768.0f},
                                        {1712.0f, 208.0f, 1696.0f}, {3104.0f, 96.0f, 3088.0f}};
static_assert(sizeof BURROWERS / sizeof BURROWERS[0] == 6);

// In the pocket of the hanging ledges, open to the left.
constexpr float WORLD_COIN_X = 2000.0f, WORLD_COIN_Y = 64.0f;

// The cave picture repeats every screen width, over more than the level.
constexpr float CAVE_STEP = 480.0f, CAVE_END = 3840.0f;

const stage_frame_desc STAGE = {
    .setup = stage_4_2_setup,
    .draw = stage_4_2_draw,
    .tick = stage_4_2_tick,
    .lights = stage_4_2_lights,
    .music = music_desc_underground,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
};
} // namespace

game_state *stage_4_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_4_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_4_2_new);
    for (const burrower_entry &e : BURROWERS)
        burrower_queue_spawn_at_player(s, e.x, e.y, e.trigger_x);
    world_coin_spawn(s, WORLD_COIN_X, WORLD_COIN_Y);
    stage_frame_exit_by_mode(s, stage_4_3_new);
}

void stage_4_2_tick(game_state *s) {
    level_update(s);
}

void stage_4_2_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // All eight every frame; those off the screen are clipped.
    for (float base = 0.0f; base < CAVE_END; base += CAVE_STEP)
        draw_at(render, BMP_BG_CAVE, base + s->camera.offset_x[0], 0.0f);
    level_draw(s, render);
}

void stage_4_2_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
