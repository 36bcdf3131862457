#include "stages/world7/stage_7_2.h"

#include "actors/actor_eggplant_garlic.h"
#include "actors/chasers.h"
#include "actors/coins.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world7/stage_7_3.h"
#include "stages/world7/world7_frame.h"

int stage_7_2_chase_phase = 0;
int stage_7_2_chase_countdown = 0;
int stage_7_2_chase_slot = 0;
namespace {
[[maybe_unused]] const bool stage_7_2_chase_phase_kept =
    statics_register("7-2 chase phase", &stage_7_2_chase_phase, sizeof stage_7_2_chase_phase);
[[maybe_unused]] const bool stage_7_2_chase_countdown_kept = statics_register(
    "7-2 chase countdown", &stage_7_2_chase_countdown, sizeof stage_7_2_chase_countdown);
[[maybe_unused]] const bool stage_7_2_chase_slot_kept =
    statics_register("7-2 chase slot", &stage_7_2_chase_slot, sizeof stage_7_2_chase_slot);
} // namespace

namespace {
constexpr const char *LAYOUT = "stage_7_2";

constexpr float PLAYER_X = 32.0f, PLAYER_Y = 224.0f;

struct place {
    float x, y;
};
// Stage coins 0 to 9 in this order.
constexpr place COINS[] = {
    {256.0f, 144.0f}, {480.0f, 144.0f},  {688.0f, 192.0f},  {928.0f, 208.0f},  {1072.0f, 208.0f},
    {1408.0f, 96.0f}, {1456.0f, 128.0f}, {1840.0f, 192.0f}, {1952.0f, 224.0f}, {2704.0f, 208.0f}};
static_assert(sizeof COINS / sizeof COINS[0] == 10);

// The chase starts once the player's centre passes the first x and ends with
// the drop that finds its left edge past the second.
constexpr float CHASE_START_X = 592.0f, CHASE_END_X = 1632.0f;
constexpr int CHASE_WAIT = 60; // the drops come one call later: 61 apart
constexpr float DROP_Y = -8.0f;
constexpr int DROP_SLOTS = sizeof STAGE_7_2_DROP_OFFSETS / sizeof STAGE_7_2_DROP_OFFSETS[0];
enum { CHASE_WAITING, CHASE_DROPPING, CHASE_OVER };

// Standing on the level's bottom edge; it drops the player into the goal
// area from 16 px above the top.
constexpr float PIPE_X = 3119.0f, PIPE_Y = 240.0f, PIPE_DEST_X = 3360.0f, PIPE_DEST_Y = -16.0f;
// The cloud over the eggplant.
constexpr float CLOUD_X = 2816.0f, CLOUD_Y = 224.0f, CLOUD_W = 48.0f, CLOUD_H = 32.0f;
constexpr float EGGPLANT_X = 2832.0f, EGGPLANT_Y = 224.0f;

constexpr double SKYLINE_PARALLAX = 0.25;
constexpr float SKYLINE_Y = 158.0f;

const stage_frame_desc STAGE = world7_desc(stage_7_2_setup, stage_7_2_draw, stage_7_2_tick);
} // namespace

game_state *stage_7_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_7_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_7_2_new);
    player_spawn(s, PLAYER_X, PLAYER_Y);
    for (const place &c : COINS)
        coin_spawn(s, c.x, c.y);
    stage_7_2_chase_phase = CHASE_WAITING;
    warp_pipe_spawn_teleport(s, PIPE_X, PIPE_Y, frame_warp_entry_b, PIPE_DEST_X, PIPE_DEST_Y);
    decoy_wall_add(s, CLOUD_X, CLOUD_Y, CLOUD_W, CLOUD_H, BMP_DECOY_CLOUD);
    if (s->profile.flags[PFLAG_MODE] == PLAY_MODE_NORMAL) {
        actor_eggplant_spawn(s, EGGPLANT_X, EGGPLANT_Y);
        return;
    }
    // The eggplant's record outlives the state: one left shown by a normal
    // run must not be found in the chained run or New Game Plus.
    actor_eggplant_hide();
    stage_frame_exit_by_mode(s, stage_7_3_new);
}

void stage_7_2_chase_step(game_state *s) {
    if (stage_7_2_chase_phase == CHASE_WAITING) {
        if (s->player.box.cx <= CHASE_START_X || s->player.dying) return;
        stage_7_2_chase_phase = CHASE_DROPPING;
    }
    if (stage_7_2_chase_phase != CHASE_DROPPING) return;
    if (stage_7_2_chase_countdown > 0) {
        stage_7_2_chase_countdown--;
        return;
    }
    chaser_queue_spawn(s, STAGE_7_2_DROP_OFFSETS[stage_7_2_chase_slot] + s->camera.view[0].x,
                       DROP_Y);
    stage_7_2_chase_countdown = CHASE_WAIT;
    stage_7_2_chase_slot = (stage_7_2_chase_slot + 1) % DROP_SLOTS;
    if (s->player.box.x > CHASE_END_X) stage_7_2_chase_phase = CHASE_OVER;
}

void stage_7_2_tick(game_state *s) {
    stage_7_2_chase_step(s);
    level_update(s);
    actor_eggplant_update(s);
}

void stage_7_2_draw(game_state *s, render_context *render) {
    draw_sky_rows(WORLD7_SKY_DARK_RG, WORLD7_SKY_DARK_B);
    world7_skyline_draw(s, render, BMP_M_STAGE_THREE, SKYLINE_PARALLAX, SKYLINE_Y);
    actor_eggplant_draw(render, s->camera.offset_x[0], s->camera.offset_y[0]);
    level_draw(s, render);
}

void stage_7_2_statics_reset() {
    stage_7_2_chase_phase = 0;
    stage_7_2_chase_countdown = 0;
    stage_7_2_chase_slot = 0;
}
