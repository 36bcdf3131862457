#include "stages/world6/stage_6_3.h"

#include <allegro5/allegro.h>

#include "actors/actor_eggplant_garlic.h"
#include "actors/drifters.h"
#include "actors/spinners.h"
#include "core/assets.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world6/ice_cave.h"
#include "stages/world6/ice_world.h"
#include "stages/world6/stage_6_4.h"

namespace {
constexpr const char *LAYOUT = "stage_6_3";

constexpr float START_X = 64.0f, START_Y = 208.0f;

struct drifter_entry {
    float x, y;
    bool right;
};
constexpr drifter_entry DRIFTERS[] = {{288.0f, 192.0f, false},
                                      {560.0f, 192.0f, false},
                                      {560.0f, 80.0f, true},
                                      {1872.0f, 112.0f, true},
                                      {3472.0f, 160.0f, false}};

// Hides the gap in the upper ledges at columns 23 to 25.
constexpr float DECOY_X = 368.0f, DECOY_Y = 112.0f, DECOY_SIZE = 48.0f;
constexpr float GARLIC_X = 320.0f, GARLIC_Y = 80.0f;

// The first pass sits this much higher, frozen, under the pale cave.
constexpr float RAISED_PASS = 10.0f;

const stage_frame_desc STAGE = {
    .setup = stage_6_3_setup,
    .draw = stage_6_3_draw,
    .tick = stage_6_3_tick,
    .lights = stage_6_3_lights,
    .music = music_desc_underground,
    .darkness = {0.1f, 0.1f, 0.1f, 0.1f},
    .level_style = STYLE_CAVE,
    .label_world = 6,
    .label_stage = 3,
};
} // namespace

game_state *stage_6_3_new() {
    return stage_frame_new(&STAGE);
}

void stage_6_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_6_3_new);
    player_spawn(s, START_X, START_Y);
    s->player.ground_type = GROUND_ICE;
    for (const drifter_entry &d : DRIFTERS)
        (d.right ? drifter_queue_spawn_right : drifter_queue_spawn_left)(s, d.x, d.y);
    decoy_wall_add(s, DECOY_X, DECOY_Y, DECOY_SIZE, DECOY_SIZE, BMP_DECOY_SMALL_ICE_WALL);
    // The garlic is placed only in normal play; elsewhere its record keeps
    // what the last normal visit of this run left.
    if (stage_frame_exit_by_mode(s, stage_6_4_new) &&
        s->profile.flags[PFLAG_MODE] == PLAY_MODE_NORMAL)
        actor_garlic_spawn(s, GARLIC_X, GARLIC_Y);
}

void stage_6_3_tick(game_state *s) {
    level_update(s);
    actor_garlic_update(s);
    player_clamp_top(s, ICE_CEILING_Y);
}

void stage_6_3_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // The raised pass must not step the sprites' animations a second time.
    // Nothing shakes this camera, so its y offset goes back to 0.
    s->camera.offset_y[0] -= RAISED_PASS;
    render->anim_step = 0;
    level_draw(s, render);
    s->camera.offset_y[0] = 0.0f;
    render->anim_step = 1;
    ice_cave_draw(render, s->camera.offset_x[0]);
    level_draw(s, render);
    actor_garlic_draw(render, s->camera.offset_x[0], s->camera.offset_y[0]);
}

void stage_6_3_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
