/*
 * Builds stage 2-1: the setup loads the layout, runs the common setup, registers its own restart,
 * adds the sea, the leapers from the table and the burst monster, and sets the exit by play mode.
 * Each tick runs the level, then the sea, then the monster; the draw goes sky and beach, monster,
 * level, sea.
 */
#include "stages/world2/stage_2_1.h"

#include <allegro5/allegro.h>

#include "actors/actor_burst_monster.h"
#include "actors/flappers.h"
#include "actors/liquid.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world2/seaside.h"
#include "stages/world2/stage_2_2.h"

namespace {
constexpr const char *LAYOUT = "stage_2_1";

// Each entry goes to leaper_spawn field by field in this order.
struct leaper_entry {
    float x, trigger_x, top_y, rest_s;
};
// The four from 2560 come out of the sea together under the last strips.
constexpr leaper_entry LEAPERS[] = {
    {272.0f, 208.0f, 80.0f, 3.0f},    {544.0f, 448.0f, 112.0f, 3.0f},
    {1072.0f, 992.0f, 96.0f, 3.0f},   {1520.0f, 1360.0f, 32.0f, 1.0f},
    {1728.0f, 1600.0f, 32.0f, 1.0f},  {1840.0f, 1760.0f, 32.0f, 2.0f},
    {2096.0f, 1936.0f, 16.0f, 9.0f},  {2832.0f, 2560.0f, 16.0f, 8.0f},
    {2752.0f, 2560.0f, 160.0f, 9.0f}, {2816.0f, 2560.0f, 160.0f, 9.0f},
    {2880.0f, 2560.0f, 160.0f, 9.0f}, {3392.0f, 3264.0f, 96.0f, 1.0f}};
// Keeps the table at twelve leapers; adding or removing one must update this count.
static_assert(sizeof LEAPERS / sizeof LEAPERS[0] == 12);

constexpr float BURST_X = 3168.0f, BURST_Y = 176.0f; // on the single block before the goal

const stage_frame_desc STAGE = {
    .setup = stage_2_1_setup,
    .draw = stage_2_1_draw,
    .tick = stage_2_1_tick,
    .lights = nullptr,
    .music = music_desc_seaside,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_2_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_2_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_2_1_new);
    seaside_sea_spawn(s, render);
    for (const leaper_entry &l : LEAPERS)
        leaper_spawn(s, l.x, l.trigger_x, l.top_y, l.rest_s);
    actor_burst_monster_spawn(s, BURST_X, BURST_Y);
    // The result is dropped: this stage adds nothing that only runs outside the chained run.
    stage_frame_exit_by_mode(s, stage_2_2_new);
}

void stage_2_1_tick(game_state *s) {
    level_update(s);
    liquid_update(s);
    actor_burst_monster_update(s);
}

void stage_2_1_draw(game_state *s, render_context *render) {
    seaside_backdrop_draw(s, render, false);
    actor_burst_monster_draw(s, render);
    level_draw(s, render);
    // Drawn last, so the sea covers the level and the player where they overlap.
    seaside_sea_draw(s);
}
