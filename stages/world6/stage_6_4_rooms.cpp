/*
 * Builds the two rooms behind stage 6-4's pipes from ice-room frame descriptors that share the
 * ice-room draw and tick. Each setup starts with room_begin, which loads the named layout, runs
 * the common level setup, makes a restart create stage 6-4, places the player and adds the water.
 * Each setup then lays its own melting blocks.
 */
#include "stages/world6/stage_6_4_rooms.h"

#include "actors/embers.h"
#include "core/state.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "stages/stage_frame.h"
#include "stages/world6/ice_world.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_4.h"

namespace {
constexpr float TRAP_START_X = 328.0f, TRAP_START_Y = 80.0f; // under the ceiling pipe
// The one block spanning the chamber, always in view, so always melting.
constexpr float TRAP_BLOCK_X = 96.0f, TRAP_BLOCK_Y = 144.0f, TRAP_BLOCK_W = 340.0f;
constexpr float TRAP_BLOCK_PERIOD = 0.1f;

constexpr float GOAL_START_X = 24.0f, GOAL_START_Y = 32.0f;
// One width for all six steps; only the position and the melt period vary from step to step.
constexpr float STEP_WIDTH = 40.0f;
struct step_entry {
    float x, y, period;
};
// Each higher step melts faster.
constexpr step_entry STEPS[] = {{224.0f, 176.0f, 0.1f},  {384.0f, 160.0f, 0.1f},
                                {544.0f, 144.0f, 0.09f}, {704.0f, 128.0f, 0.07f},
                                {864.0f, 112.0f, 0.05f}, {1024.0f, 96.0f, 0.04f}};

// Both rooms go on with 6-4's label: the tally and the run's caption name it.
constexpr stage_frame_desc TRAP =
    ice_state_desc(stage_6_4_room_trap_setup, ice_room_draw, ice_room_tick, 4);
constexpr stage_frame_desc GOAL =
    ice_state_desc(stage_6_4_room_goal_setup, ice_room_draw, ice_room_tick, 4);

void room_begin(game_state *s, render_context *render, audio_context *audio, const char *layout,
                float x, float y) {
    stage_load(s, render, layout);
    level_init_common(s, render, audio);
    // The restart goes to stage_6_4_new, not to the room, so a death in either room replays the
    // whole of stage 6-4.
    level_set_restart_factory(stage_6_4_new);
    player_spawn(s, x, y);
    ice_room_water(s, render);
}
} // namespace

game_state *stage_6_4_room_trap_new() {
    return stage_frame_new(&TRAP);
}

game_state *stage_6_4_room_goal_new() {
    return stage_frame_new(&GOAL);
}

void stage_6_4_room_trap_setup(game_state *s, render_context *render, audio_context *audio) {
    room_begin(s, render, audio, "stage_6_4_room_trap", TRAP_START_X, TRAP_START_Y);
    melt_block_spawn(s, TRAP_BLOCK_X, TRAP_BLOCK_Y, TRAP_BLOCK_W, TRAP_BLOCK_PERIOD);
    // Only the trap room calls ice_room_follow; the goal room's setup makes no such call.
    ice_room_follow(s);
}

void stage_6_4_room_goal_setup(game_state *s, render_context *render, audio_context *audio) {
    room_begin(s, render, audio, "stage_6_4_room_goal", GOAL_START_X, GOAL_START_Y);
    for (const step_entry &st : STEPS)
        melt_block_spawn(s, st.x, st.y, STEP_WIDTH, st.period);
    // Names stage 6-2 as the next state for the goal room, with the result ignored; the trap room
    // makes no exit call at all.
    stage_frame_exit_by_mode(s, stage_6_2_new);
}
