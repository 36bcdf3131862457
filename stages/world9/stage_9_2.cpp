#include "stages/world9/stage_9_2.h"

#include "actors/fast_runners.h"
#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/state.h"
#include "stages/world9/stage_9_3.h"
#include "stages/world9/world9_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_9_2";

// A row of seeker blocks over the 13-cell platform; they take no coin number.
constexpr float SEEKER_BLOCK_X[] = {1968.0f, 1984.0f, 2000.0f, 2016.0f};
constexpr float SEEKER_BLOCK_Y = 32.0f;

// Strength is the frames a hop pushes up: 5 barely leaves the ground, 35
// clears a platform. Some start high and drop onto their block.
struct hopper_entry {
    float x, y;
    int32_t strength;
};
constexpr hopper_entry HOPPERS[] = {
    {688.0f, 144.0f, 30},  {736.0f, 64.0f, 30},   {1200.0f, 128.0f, 25}, {1344.0f, 80.0f, 25},
    {1504.0f, 192.0f, 35}, {1680.0f, 112.0f, 35}, {1920.0f, 80.0f, 5},   {2048.0f, 80.0f, 5},
    {3072.0f, 64.0f, 10},  {3344.0f, 160.0f, 30},
};
static_assert(sizeof HOPPERS / sizeof HOPPERS[0] == 10);

const stage_frame_desc STAGE =
    world9_desc(stage_9_2_setup, stage_9_2_draw, stage_9_2_tick, music_desc_athletic);
} // namespace

game_state *stage_9_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_9_2_setup(game_state *s, render_context *render, audio_context *audio) {
    world9_lay_out(s, render, audio, LAYOUT, stage_9_2_new);
    for (float x : SEEKER_BLOCK_X)
        item_block_spawn_content(s, x, SEEKER_BLOCK_Y, ITEM_CONTENT_SEEKER);
    for (const hopper_entry &h : HOPPERS)
        small_hopper_spawn(s, h.x, h.y, h.strength);
    stage_frame_exit_by_mode(s, stage_9_3_new);
}

void stage_9_2_tick(game_state *s) {
    world9_tick(s);
}

void stage_9_2_draw(game_state *s, render_context *render) {
    world9_draw_over_backdrop(s, render, BMP_BG_MINUS_WORLD, 0);
}
