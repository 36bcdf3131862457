#include "stages/world9/stage_9_1.h"

#include "actors/burrowers.h"
#include "actors/drifters.h"
#include "core/assets.h"
#include "core/state.h"
#include "stages/world9/stage_9_2.h"
#include "stages/world9/world9_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_9_1";

// One blade over each cell of the floating strip, each springing up as the
// player's right edge passes its own x.
constexpr float BLADE_FIRST_X = 2912.0f, BLADE_STEP = 16.0f, BLADE_Y = 64.0f;
constexpr int BLADES = 15;

// Each shooter drops in once the player is 320 px short of it.
struct shooter_entry {
    float x, y, trigger_x;
};
constexpr shooter_entry SHOOTERS[] = {
    {944.0f, 80.0f, 624.0f},    {1008.0f, 144.0f, 688.0f},  {1376.0f, 64.0f, 1056.0f},
    {1664.0f, 112.0f, 1344.0f}, {2416.0f, 144.0f, 2096.0f},
};

const stage_frame_desc STAGE =
    world9_desc(stage_9_1_setup, stage_9_1_draw, stage_9_1_tick, music_desc_athletic);
} // namespace

game_state *stage_9_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_9_1_setup(game_state *s, render_context *render, audio_context *audio) {
    world9_lay_out(s, render, audio, LAYOUT, stage_9_1_new);
    for (int i = 0; i < BLADES; i++) {
        const float x = BLADE_FIRST_X + BLADE_STEP * static_cast<float>(i);
        trap_blade_queue_spawn_at_player(s, x, BLADE_Y, x);
    }
    for (const shooter_entry &e : SHOOTERS)
        shooter_queue_spawn_at_player(s, e.x, e.y, e.trigger_x);
    stage_frame_exit_by_mode(s, stage_9_2_new);
}

void stage_9_1_tick(game_state *s) {
    world9_tick(s);
}

void stage_9_1_draw(game_state *s, render_context *render) {
    world9_draw_over_backdrop(s, render, BMP_BG_MINUS_WORLD2, 0);
}
