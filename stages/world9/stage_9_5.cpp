#include "stages/world9/stage_9_5.h"

#include <allegro5/allegro.h>

#include "actors/drifters.h"
#include "actors/lifts.h"
#include "actors/liquid.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "stages/world9/stage_9_5_tower.h"
#include "stages/world9/world9_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_9_5";

constexpr float DOOR_X = 3280.0f, DOOR_Y = 160.0f;

// Still: the level never leaves 240, and the bound 200 sets only the depth
// of the fill below it.
constexpr float LIQUID_Y = 240.0f, LIQUID_BOUND_Y = 200.0f, LIQUID_SPEED = 0.0f;

// Three blades on the floor of island 3, all springing up at once.
constexpr float BLADE_X[] = {1504.0f, 1520.0f, 1536.0f};
constexpr float BLADE_Y = 176.0f, BLADE_TRIGGER_X = 1520.0f;

// The centres are single-precision, 1411.2f as 1411.199951171875.
struct bar_entry {
    float cx, cy, angular_speed; // radians a frame
};
constexpr int BAR_SEGMENTS = 5;
constexpr bar_entry BARS[] = {
    {1411.2f, 120.0f, 0.03f}, {163.2f, 192.0f, -0.31f}, {195.2f, 192.0f, 0.31f},
    {259.2f, 192.0f, -0.31f}, {291.2f, 192.0f, 0.31f},  {627.2f, 144.0f, 0.31f},
    {627.2f, 144.0f, -0.31f}, // on the same centre, turning the other way
};
static_assert(sizeof BARS / sizeof BARS[0] == 7);

struct swing_entry {
    float pivot_x, pivot_y, angular_speed, radius;
};
constexpr swing_entry SWINGS[] = {{1120.0f, 128.0f, 0.03f, 45.0f}, {1584.0f, 96.0f, 0.03f, 45.0f}};

// Both wait above the level, their bottoms at y -32.
struct crusher_entry {
    float x, bottom_y, trigger_x, speed, turn_y;
};
constexpr crusher_entry CRUSHERS[] = {{2288.0f, -32.0f, 2256.0f, 6.0f, 2.0f},
                                      {2464.0f, -32.0f, 2432.0f, 8.0f, 2.0f}};

const stage_frame_desc STAGE =
    world9_desc(stage_9_5_setup, stage_9_5_draw, stage_9_5_tick, music_desc_airship);
} // namespace

game_state *stage_9_5_new() {
    return stage_frame_new(&STAGE);
}

// No exit in any mode: the tower behind the door leads on.
void stage_9_5_setup(game_state *s, render_context *render, audio_context *audio) {
    world9_lay_out(s, render, audio, LAYOUT, stage_9_5_new);
    warp_pipe_spawn_door_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_d, stage_9_5_tower_new);
    liquid_spawn(s, LIQUID_Y, LIQUID_BOUND_Y, LIQUID_SPEED, render);
    for (float x : BLADE_X)
        trap_blade_queue_spawn_at_player(s, x, BLADE_Y, BLADE_TRIGGER_X);
    for (const bar_entry &b : BARS)
        fire_bar_spawn(s, b.cx, b.cy, BAR_SEGMENTS, b.angular_speed);
    for (const swing_entry &w : SWINGS)
        swing_platform_spawn(s, w.pivot_x, w.pivot_y, w.angular_speed, w.radius);
    for (const crusher_entry &c : CRUSHERS)
        crusher_spawn(s, c.x, c.bottom_y, c.trigger_x, c.speed, c.turn_y);
}

void stage_9_5_tick(game_state *s) {
    world9_tick(s);
    liquid_update(s);
}

void stage_9_5_draw(game_state *s, render_context *render) {
    world9_clear(render);
    level_draw(s, render);
    liquid_draw(s, al_map_rgb(100, 32, 50)); // dark red
}
