#include "stages/world4/stage_4_1.h"

#include <allegro5/allegro.h>

#include "actors/segment_stacks.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world4/desert.h"
#include "stages/world4/stage_4_2.h"

namespace {
constexpr const char *LAYOUT = "stage_4_1";

struct stack_entry {
    float x, y, x_acceleration;
    int pieces_below_head;
    float left_x, right_x;
};
// Between the first open stretch and the first pyramid, and between the
// scaffold and the second pyramid; the second starts past its right bound
// and turns at its first check.
constexpr stack_entry STACKS[] = {{256.0f, 208.0f, 0.2f, 4, 256.0f, 304.0f},
                                  {912.0f, 208.0f, 0.2f, 3, 864.0f, 910.4f}};

// The sky runs from pink at the start to blue at the right end.
constexpr double DUSK_RATE = 0.0003; // per pixel of view x, taken in double

const stage_frame_desc STAGE = {
    .setup = stage_4_1_setup,
    .draw = stage_4_1_draw,
    .tick = stage_4_1_tick,
    .lights = nullptr,
    .music = music_desc_indian_ragga,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_4_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_4_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_4_1_new);
    for (const stack_entry &e : STACKS)
        segment_stack_spawn(s, e.x, e.y, e.x_acceleration, e.pieces_below_head, e.left_x,
                            e.right_x);
    stage_frame_exit_by_mode(s, stage_4_2_new);
}

void stage_4_1_tick(game_state *s) {
    level_update(s);
}

stage_4_1_looks stage_4_1_looks_at(float view_x) {
    const float t = static_cast<float>(DUSK_RATE * view_x);
    return {{1.0f - 0.5f * t, 0.5f, 0.5f + 0.5f * t, 1.0f}, 1.0f - t};
}

void stage_4_1_draw(game_state *s, render_context *render) {
    const stage_4_1_looks looks = stage_4_1_looks_at(s->camera.view[0].x);
    al_clear_to_color(al_map_rgb_f(looks.sky.r, looks.sky.g, looks.sky.b));
    desert_pyramids_draw(render, s->camera.offset_x[0], looks.silhouette);
    level_draw(s, render);
}
