#include "stages/world9/stage_9_3.h"

#include <allegro5/allegro.h>

#include "actors/burrowers.h"
#include "actors/drifters.h"
#include "actors/flappers.h"
#include "actors/launchers.h"
#include "actors/liquid.h"
#include "actors/spinners.h"
#include "actors/trigger_platforms.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "stages/world9/stage_9_3_room.h"
#include "stages/world9/world9_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_9_3";

// The tide starts 32 px below the level's bottom and swings up to it.
constexpr float TIDE_LOW_Y = 272.0f, TIDE_HIGH_Y = 240.0f, TIDE_SPEED = 0.05f;

// Platform A drifts right over the pit and drops once past 1168; B rises.
constexpr float PLATFORM_A_X = 1040.0f, PLATFORM_A_Y = 216.0f, PLATFORM_A_TRIGGER = 1024.0f;
constexpr float PLATFORM_A_FALL_X = 1168.0f;
constexpr float PLATFORM_B_X = 1328.0f, PLATFORM_B_Y = 208.0f, PLATFORM_B_TRIGGER = 1328.0f;
constexpr int32_t PLATFORM_RIGHT = 2, PLATFORM_UP = 1;
constexpr float PLATFORM_SPEED = 0.5f;

// The wall picture covers the pocket the pipe stands in.
constexpr float WALL_X = 1520.0f, WALL_Y = 160.0f, WALL_W = 64.0f, WALL_H = 64.0f;
constexpr float PIPE_X = 1536.0f, PIPE_Y = 208.0f;

struct queued {
    float x, y, trigger_x;
};
// Ten blades along the upper block all at once, then two more together.
constexpr float BLADE_ROW_X = 1008.0f, BLADE_STEP = 16.0f, BLADE_Y = 48.0f;
constexpr int BLADE_ROW = 10;
constexpr queued LATE_BLADES[] = {{1216.0f, 48.0f, 1216.0f}, {1232.0f, 48.0f, 1216.0f}};
constexpr queued FALLER = {2400.0f, -48.0f, 2368.0f};
constexpr queued SHOOTERS[] = {{2992.0f, 112.0f, 2672.0f}, {2080.0f, 128.0f, 1760.0f}};

// A player up in the top right corner draws one shot from the corner block.
constexpr float CORNER_X = 3440.0f, CORNER_Y = 80.0f;
constexpr float SHOT_X = 3472.0f, SHOT_Y = 32.0f, SHOT_VX = -2.0f;

uint8_t shot_fired = 0;
[[maybe_unused]] const bool shot_fired_kept =
    statics_register("9-3 shot fired", &shot_fired, sizeof shot_fired);

void arm_corner_shot() {
    shot_fired = 0;
}

const stage_frame_desc STAGE =
    world9_desc(stage_9_3_setup, stage_9_3_draw, stage_9_3_tick, music_desc_athletic);
} // namespace

game_state *stage_9_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_9_3_setup(game_state *s, render_context *render, audio_context *audio) {
    world9_lay_out(s, render, audio, LAYOUT, stage_9_3_new, arm_corner_shot);
    liquid_spawn(s, TIDE_LOW_Y, TIDE_HIGH_Y, TIDE_SPEED, render);
    trigger_platform_spawn_falling(s, PLATFORM_A_X, PLATFORM_A_Y, PLATFORM_A_TRIGGER,
                                   PLATFORM_A_FALL_X, PLATFORM_RIGHT, PLATFORM_SPEED,
                                   frame_stage_9_3_platform);
    trigger_platform_spawn(s, PLATFORM_B_X, PLATFORM_B_Y, PLATFORM_B_TRIGGER, PLATFORM_UP,
                           PLATFORM_SPEED, frame_stage_9_3_platform);
    decoy_wall_add(s, WALL_X, WALL_Y, WALL_W, WALL_H, BMP_DECOY_BEACH_BLUE_WALL);
    for (int i = 0; i < BLADE_ROW; i++)
        trap_blade_queue_spawn_at_player(s, BLADE_ROW_X + BLADE_STEP * static_cast<float>(i),
                                         BLADE_Y, BLADE_ROW_X);
    for (const queued &b : LATE_BLADES)
        trap_blade_queue_spawn_at_player(s, b.x, b.y, b.trigger_x);
    faller_queue_spawn_at_player(s, FALLER.x, FALLER.y, FALLER.trigger_x);
    for (const queued &e : SHOOTERS)
        shooter_queue_spawn_at_player(s, e.x, e.y, e.trigger_x);
    // The room behind the pipe holds the goal, so the pipe stands in every mode.
    warp_pipe_spawn_to_state(s, PIPE_X, PIPE_Y, frame_warp_entry_a, stage_9_3_room_new);
}

void stage_9_3_tick(game_state *s) {
    world9_tick(s);
    liquid_update(s);
    stage_9_3_corner_shot(s);
}

void stage_9_3_draw(game_state *s, render_context *render) {
    world9_draw_over_backdrop(s, render, BMP_BG_MINUS_WORLD, ALLEGRO_FLIP_HORIZONTAL);
    liquid_draw(s, al_map_rgb(32, 178, 170)); // teal
}

// Fires for a dying player too, and counts as fired when the bullet pool
// refused it: the corner gives one shot a play, whatever became of it.
void stage_9_3_corner_shot(game_state *s) {
    if (shot_fired) return;
    const box &p = s->player.box;
    if (p.cx > CORNER_X && p.y2 < CORNER_Y) {
        bullet_spawn(s, SHOT_X, SHOT_Y, SHOT_VX);
        shot_fired = 1;
    }
}

uint8_t stage_9_3_shot_fired() {
    return shot_fired;
}
