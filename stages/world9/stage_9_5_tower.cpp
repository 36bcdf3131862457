#include "stages/world9/stage_9_5_tower.h"

#include <allegro5/allegro.h>

#include "actors/boss_thrower.h"
#include "actors/bridges.h"
#include "actors/trick_pipe.h"
#include "core/assets.h"
#include "core/camera.h"
#include "core/profile.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/credits.h"
#include "screens/epilogue.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_9_5_tower";

constexpr float PLAYER_X = 248.0f, PLAYER_Y = 48.0f; // just under the ceiling block

// Wholly above the shaft: it drops in on to bridge 0.
constexpr float BOSS_X = 80.0f, BOSS_Y = -64.0f, BOSS_LEFT = 64.0f, BOSS_RIGHT = 368.0f;

// Each bridge with the switch on its top that drops it, top to bottom; the
// sides alternate so the way down is forced.
struct bridge_entry {
    float y, switch_x, switch_y;
};
constexpr bridge_entry BRIDGES[] = {{160.0f, 32.0f, 144.0f},
                                    {480.0f, 432.0f, 464.0f},
                                    {800.0f, 432.0f, 784.0f},
                                    {1120.0f, 32.0f, 1104.0f},
                                    {1552.0f, 432.0f, 1536.0f}};

// Right of the level's right edge, on the floor; it slides in once the boss is out.
constexpr float GATE_X = 480.0f, GATE_Y = 1536.0f;

constexpr float BACKDROP_X = -10.0f;
constexpr double FAR_PARALLAX = 0.1, NEAR_PARALLAX = 0.2; // taken in double
constexpr float FAR_DROP = 512.0f; // the far picture starts this far down, over 10

const stage_frame_desc TOWER = {
    .setup = stage_9_5_tower_setup,
    .draw = stage_9_5_tower_draw,
    .tick = stage_9_5_tower_tick,
    .lights = nullptr,
    .music = music_desc_retro_castle,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_9_5_tower_new() {
    return stage_frame_new(&TOWER);
}

void stage_9_5_tower_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_9_5_tower_new);
    player_spawn(s, PLAYER_X, PLAYER_Y);
    // The shaft is as wide as the view: only the vertical follow matters.
    s->camera.mode[0] = CAMERA_CENTRE_BOX;
    boss_thrower_spawn(BOSS_X, BOSS_Y, BOSS_LEFT, BOSS_RIGHT);
    for (int32_t k = 0; k < static_cast<int32_t>(sizeof BRIDGES / sizeof BRIDGES[0]); k++) {
        bridge_spawn(s, k, BRIDGES[k].y);
        bridge_switch_spawn(s, k, BRIDGES[k].switch_x, BRIDGES[k].switch_y);
    }
    trick_pipe_spawn(s, GATE_X, GATE_Y);
    s->exit_next =
        s->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN ? ending_epilogue_new : credits_new;
}

void stage_9_5_tower_tick(game_state *s) {
    level_update(s);
    boss_thrower_update(s);
    trick_pipe_update_boss_gate(s);
}

void stage_9_5_tower_draw(game_state *s, render_context *render) {
    const float oy = s->camera.offset_y[0];
    al_clear_to_color(al_map_rgb(0, 0, 0));
    draw_at(render, BMP_BG_DREKNAR_TWO, BACKDROP_X,
            static_cast<float>(FAR_PARALLAX * static_cast<double>(FAR_DROP + oy)));
    draw_at(render, BMP_BG_DREKNAR, BACKDROP_X, static_cast<float>(NEAR_PARALLAX * oy));
    boss_thrower_draw(s, render);
    level_draw(s, render);
}
