#include "stages/world3/stage_3_4.h"

#include "actors/cloud_bomber.h"
#include "actors/drifters.h"
#include "actors/item_blocks.h"
#include "actors/smashers.h"
#include "actors/waypoint_flyers.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/castles/castle_3.h"
#include "stages/stage_frame.h"
#include "stages/world3/jungle.h"

namespace {
constexpr const char *LAYOUT = "stage_3_4";

// In tiles: the start, then the three waypoints it loops through. The second,
// third, fifth and sixth have equal first and second waypoints.
struct flyer_entry {
    float x, y, wx1, wy1, wx2, wy2, wx3, wy3;
};
constexpr flyer_entry FLYERS[] = {
    {26.0f, 6.0f, 20.0f, 2.0f, 29.0f, 7.0f, 26.0f, 10.0f},
    {46.0f, 4.0f, 46.0f, 7.0f, 46.0f, 7.0f, 46.0f, 3.0f},
    {58.0f, 4.0f, 58.0f, 7.0f, 58.0f, 7.0f, 58.0f, 3.0f},
    {113.0f, 4.0f, 144.0f, 8.0f, 128.0f, 7.0f, 113.0f, 4.0f},
    {187.0f, 13.0f, 187.0f, 15.0f, 187.0f, 15.0f, 187.0f, 11.0f},
    {193.0f, 8.0f, 193.0f, 10.0f, 193.0f, 10.0f, 193.0f, 6.0f},
};
static_assert(sizeof FLYERS / sizeof FLYERS[0] == 6);

// The bomber waits until the player's right edge passes this, and comes back
// after a stomp only while the view is still left of it.
constexpr float BOMBER_START_X = 960.0f;
constexpr int32_t BOMBER_FAST = 0;

struct place {
    float x, y;
};
constexpr place PLANT_BLOCKS[] = {{2720.0f, 160.0f}, {2832.0f, 144.0f}};

// The run's smashers fall from above the view together.
constexpr float RUN_SMASHER_X[] = {1216.0f, 1360.0f, 1312.0f, 1264.0f};
constexpr float RUN_SMASHER_Y = -16.0f, RUN_SMASHER_TRIGGER = 1120.0f;
// The run's blades on the single blocks of columns 123 and 134.
struct blade_entry {
    float x, y, trigger_x;
};
constexpr blade_entry RUN_BLADES[] = {{1968.0f, 192.0f, 1952.0f}, {2144.0f, 192.0f, 2128.0f}};

// Brush pairs hang from y -32, then -48.
constexpr float BRUSH_FIRST_Y = -32.0f, BRUSH_SECOND_Y = -48.0f;

bool bomber_started; // see the header

const stage_frame_desc STAGE = {
    .setup = stage_3_4_setup,
    .draw = stage_3_4_draw,
    .tick = stage_3_4_tick,
    .lights = stage_3_4_lights,
    .music = music_desc_overworld,
    .darkness = {0.2f, 0.15f, 0.2f, 0.9f},
    .level_style = STYLE_BY_WORLD,
};
[[maybe_unused]] const bool bomber_started_kept =
    statics_register("3-4 bomber started", &bomber_started, sizeof bomber_started);
} // namespace

game_state *stage_3_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_3_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_3_4_new);
    for (const flyer_entry &f : FLYERS)
        waypoint_flyer_spawn(s, f.x, f.y, f.wx1, f.wy1, f.wx2, f.wy2, f.wx3, f.wy3);
    actor_cloud_bomber_spawn(s, BOMBER_START_X, BOMBER_FAST);
    for (const place &b : PLANT_BLOCKS)
        item_block_spawn_content(s, b.x, b.y, ITEM_CONTENT_PLANT);
    bomber_started = false;
    if (stage_frame_exit_by_mode(s, castle_3_new)) return;
    for (float x : RUN_SMASHER_X)
        smasher_queue_spawn_at_player_down(s, x, RUN_SMASHER_Y, RUN_SMASHER_TRIGGER);
    for (const blade_entry &b : RUN_BLADES)
        trap_blade_queue_spawn_at_player(s, b.x, b.y, b.trigger_x);
}

void stage_3_4_tick(game_state *s) {
    level_update(s);
    if (s->player.box.x2 > BOMBER_START_X) bomber_started = true;
    if (bomber_started) actor_cloud_bomber_update(s);
    jungle_leaf_step(s);
}

void stage_3_4_draw(game_state *s, render_context *render) {
    jungle_backdrop_draw(s, render);
    level_draw(s, render);
    if (bomber_started) actor_cloud_bomber_draw(s, render);
    jungle_brush_draw(s, render, BRUSH_FIRST_Y, BRUSH_SECOND_Y);
}

void stage_3_4_lights(game_state *s, render_context *render) {
    jungle_shafts_draw(s, render);
}

bool stage_3_4_bomber_started() {
    return bomber_started;
}

void stage_3_4_statics_reset() {
    bomber_started = false;
}
