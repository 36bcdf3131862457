#include "stages/world6/stage_6_1.h"

#include "actors/bird_guide.h"
#include "actors/effects.h"
#include "actors/embers.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/pause.h"
#include "stages/stage_frame.h"
#include "stages/world6/ice_world.h"
#include "stages/world6/stage_6_1_room.h"
#include "stages/world6/stage_6_3.h"

namespace {
constexpr const char *LAYOUT = "stage_6_1";

struct melt_entry {
    float x, y, width, period;
};
// The bridge away from the start first: it lies in the first view.
constexpr melt_entry MELT_BLOCKS[] = {{224.0f, 176.0f, 320.0f, 0.3f},
                                      {1264.0f, 224.0f, 16.0f, 0.3f},
                                      {1648.0f, 128.0f, 48.0f, 0.2f},
                                      {2240.0f, 144.0f, 48.0f, 0.05f},
                                      {2720.0f, 160.0f, 16.0f, 0.1f}};

// Over the pocket in the left wall and the wall column beside it.
constexpr float FALSE_WALL_X = 0.0f, FALSE_WALL_Y = 80.0f, FALSE_WALL_SIZE = 64.0f;
constexpr float PIPE_X = 16.0f, PIPE_Y = 128.0f; // standing in the pocket

constexpr int SNOW_ODDS = 30; // one frame in thirty on average

// The tick fills the pause slot itself.
constexpr stage_frame_desc STAGE = [] {
    stage_frame_desc d = ice_state_desc(stage_6_1_setup, stage_6_1_draw, stage_6_1_tick, 1);
    d.no_pause_tick = true;
    return d;
}();
} // namespace

game_state *stage_6_1_new() {
    return stage_frame_new(&STAGE);
}

void stage_6_1_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_6_1_new);
    s->player.ground_type = GROUND_ICE;
    for (const melt_entry &m : MELT_BLOCKS)
        melt_block_spawn(s, m.x, m.y, m.width, m.period);
    decoy_wall_add(s, FALSE_WALL_X, FALSE_WALL_Y, FALSE_WALL_SIZE, FALSE_WALL_SIZE,
                   BMP_DECOY_ICE_WALL);
    actor_bird_guide_spawn();
    if (stage_frame_exit_by_mode(s, stage_6_3_new))
        warp_pipe_spawn_to_state(s, PIPE_X, PIPE_Y, frame_warp_entry_a, stage_6_1_room_new);
}

void stage_6_1_tick(game_state *s) {
    // The pause is taken away for the talk: the level input opens it only
    // while the slot is set, and this runs after the frame's input.
    if (actor_bird_guide_is_talking()) {
        actor_bird_guide_update_dialogue(s);
        if (s->tick[PHASE_PAUSED] == pause_tick) s->tick[PHASE_PAUSED] = nullptr;
    } else {
        level_update(s);
        if (rand_range(0, SNOW_ODDS) == 0) snowflake_spawn(s);
        if (!s->tick[PHASE_PAUSED]) s->tick[PHASE_PAUSED] = pause_tick;
    }
    actor_bird_guide_check_touch(s);
}

void stage_6_1_draw(game_state *s, render_context *render) {
    ice_sky_draw(s, render, ice_trees_fading_out(s), 0);
    level_draw(s, render);
    actor_bird_guide_draw(s, render);
    if (actor_bird_guide_is_talking()) actor_bird_guide_draw_dialogue(render);
}
