/*
 * Holds the steps a stage setup calls to build its level. These clear the tile layers and the zone
 * static lists, size the grid, bounds and camera, place the goal, and run the common setup tail.
 * The restart factory lives in a file-scope pointer registered with statics_register, so it
 * outlives a state. Per-stage coin counts come from a fixed table.
 */
#include "level/level.h"

#include "actors/actor_npc.h"
#include "core/audio.h"
#include "core/camera.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/death.h"
#include "actors/burrowers.h"
#include "screens/services.h"

namespace {
constexpr float INTRO_SPEED = 1.0f;
constexpr float INTRO_DURATION = 2.5f;  // seconds of the death intro
constexpr float NPC_PARKED_X = -200.0f; // out of reach until a stage places its own
constexpr float NPC_PARKED_Y = 0.0f;

constexpr int COIN_WORLDS = 9;
constexpr int COIN_STAGES = 5;
// The 400 stage coins of the game, by world and stage.
constexpr int32_t COIN_TOTALS[COIN_WORLDS][COIN_STAGES] = {
    {7, 14, 10, 10, 10}, {10, 12, 10, 10, 10}, {17, 8, 10, 9, 10},
    {10, 10, 10, 10, 5}, {7, 10, 14, 10, 10},  {10, 10, 10, 9, 9},
    {6, 10, 14, 4, 10},  {8, 10, 10, 7, 13},   {1, 2, 2, 2, 0},
};

// The registration runs during static initialization; restart_factory_kept exists only to make
// that call.
state_factory restart_factory = nullptr;
[[maybe_unused]] const bool restart_factory_kept =
    statics_register("restart factory", &restart_factory, sizeof restart_factory);
} // namespace

void level_reset(game_state *state) {
    for (tile_layer &layer : state->layers)
        layer.count = 0;
    // Only the block, platform and edge arrays are zeroed. Edges have no count of their own, so
    // their entries are cleared in full.
    for (zone &z : state->zones) {
        for (int i = 0; i < ZONE_LIST_CAPACITY; i++) {
            z.block[i] = {};
            z.platform[i] = {};
            z.edge[i] = {};
        }
        z.block_count = 0;
        z.platform_count = 0;
    }
}

void level_set_grid(game_state *state, render_context *render, uint32_t cols, uint32_t rows,
                    uint32_t tile_w, uint32_t tile_h) {
    // The product is taken in uint32_t before the float conversion: 200 columns of 16 px give a
    // width of 3200.
    box_make(&state->level_bounds, 0, 0, static_cast<float>(cols * tile_w),
             static_cast<float>(rows * tile_h));
    for (tile_layer &layer : state->layers) {
        layer.cols = cols;
        layer.rows = rows;
        layer.tile_w = tile_w;
        layer.tile_h = tile_h;
    }
    // Comes after the bounds are written, since the camera is passed their address.
    camera_init(&state->camera, &state->level_bounds, render);
}

void level_set_goal(game_state *state, float x, float y) {
    state->goal.x = x;
    state->goal.y = y;
    state->goal.enabled = 1;
}

void level_init_common(game_state *state, render_context *render, audio_context *audio) {
    level_intro_tween = {0.0f,           INTRO_SPEED,      ease_expo_in_out,
                         INTRO_DURATION, level_intro_step, level_intro_done};
    state->camera.mode[0] = CAMERA_SCROLL_RIGHT;
    // The death intro replaces the fade-in draw only when the last run ended in a death.
    if (level_died_last_run) state->draw[PHASE_FADE_IN] = level_draw_death_intro;
    audio_music_resume(audio);
    pause_menu_build(render, audio, state);
    shooters_reset_clock();
    actor_npc_spawn(NPC_PARKED_X, NPC_PARKED_Y, nullptr, "nothing here");
    state->photo_keys_enabled = 1;
}

void level_set_restart_factory(state_factory factory) {
    restart_factory = factory;
}

state_factory level_restart_factory() {
    return restart_factory;
}

void level_restart_reset() {
    restart_factory = nullptr;
}

int32_t level_coin_total(int32_t world, int32_t stage) {
    // An index outside the 9 by 5 table gives 0 instead of a read past it. For example, (8, 4)
    // gives 0 from the table itself and (9, 0) gets 0 from this guard.
    if (world < 0 || world >= COIN_WORLDS || stage < 0 || stage >= COIN_STAGES) return 0;
    return COIN_TOTALS[world][stage];
}
