#include "stages/world8/stage_8_3.h"

#include "actors/actor_lava_monster.h"
#include "actors/actor_lava_sea.h"
#include "actors/coin_gate.h"
#include "actors/spinners.h"
#include "actors/trigger_platforms.h"
#include "core/assets.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/world8/world8_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_8_3";

// The rock picture over the pocket of coins 8 and 9, a pixel right of its
// tile column.
constexpr float DECOY_X = 1537.0f, DECOY_Y = 176.0f, DECOY_SIZE = 64.0f;

// The girder over the first gap and the raft on the lava lake: each starts
// right once the player's right edge passes trigger_x and drops once its
// own right edge passes fall_x.
struct platform_entry {
    float x, y, trigger_x, fall_x;
};
constexpr platform_entry PLATFORMS[] = {
    {1360.0f, 176.0f, 1368.0f, 1472.0f},
    {1888.0f, 266.4f, 1896.0f, 2576.0f}, // 266.4f on the lava surface, not 266
};
constexpr float PLATFORM_SPEED = 1.0f;

// The monster's leaps from the lava and its plunge from above.
constexpr float MONSTER_TRIGGERS[] = {880.0f, 1344.0f, 2496.0f};
constexpr float MONSTER_CEILING_X = 3056.0f;

constexpr float GATE_X = 3232.0f, GATE_Y = 176.0f;

// Far heavier than the other lava stages': only the glow strip and the
// level's lights show much.
constexpr color DARKNESS = {0.4f, 0.9f, 0.9f, 0.9f};

const stage_frame_desc STAGE = {.setup = stage_8_3_setup,
                                .draw = stage_8_3_draw,
                                .tick = stage_8_3_tick,
                                .lights = stage_8_3_lights,
                                .music = music_desc_airship,
                                .darkness = DARKNESS,
                                .level_style = STYLE_BY_WORLD,
                                .no_pause_tick = false,
                                .label_world = 8,
                                .label_stage = 3};
} // namespace

game_state *stage_8_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_8_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_8_3_new);
    actor_lava_sea_spawn(s);
    actor_lava_monster_reset();
    decoy_wall_add(s, DECOY_X, DECOY_Y, DECOY_SIZE, DECOY_SIZE, BMP_DECOY_SAND_WALL2);
    for (const platform_entry &p : PLATFORMS)
        trigger_platform_spawn_falling(s, p.x, p.y, p.trigger_x, p.fall_x, PLATFORM_DIR_RIGHT,
                                       PLATFORM_SPEED, nullptr);
    for (float x : MONSTER_TRIGGERS)
        actor_lava_monster_add_trigger(x);
    actor_lava_monster_set_ceiling_trigger(MONSTER_CEILING_X);
    trick_pipe_spawn_coin_gate(s, GATE_X, GATE_Y);
    stage_frame_exit_by_mode(s, castle_8_room_a_new);
}

void stage_8_3_tick(game_state *s) {
    level_update(s);
    trick_pipe_update_coin_gate(s);
    actor_lava_sea_update(s);
    actor_lava_monster_update(s);
}

void stage_8_3_draw(game_state *s, render_context *render) {
    const float cam = s->camera.offset_x[0];
    world8_lava_backdrop(s, render, cam);
    level_draw(s, render);
    actor_lava_sea_draw(s, render);
    actor_lava_monster_draw(render, cam);
}

void stage_8_3_lights(game_state *s, render_context *render) {
    draw_lava_glow_lights(s, render, WORLD8_GLOW_Y);
}
