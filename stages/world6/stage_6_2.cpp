/*
 * Describes stage 6-2 with the shared tree-fading draw and the ceiling tick. Its setup loads the
 * layout, runs the common level setup, points restarts at stage_6_2_new and makes the ground icy.
 */
#include "stages/world6/stage_6_2.h"

#include "core/state.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "stages/castles/castle_6.h"
#include "stages/stage_frame.h"
#include "stages/world6/ice_world.h"

namespace {
constexpr const char *LAYOUT = "stage_6_2";

constexpr stage_frame_desc STAGE =
    ice_state_desc(stage_6_2_setup, ice_trees_in_draw, ice_ceiling_tick, 2);
} // namespace

game_state *stage_6_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_6_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_6_2_new);
    s->player.ground_type = GROUND_ICE;
    // The result is unused: unlike 6-1, nothing here is added only outside the chained run.
    stage_frame_exit_by_mode(s, castle_6_new);
}
