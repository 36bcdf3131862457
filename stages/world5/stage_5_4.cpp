/*
 * Builds stage 5-4 on the shared stage frame, with one flag that lives outside the state. Setup
 * loads the layout and runs the common init. It then queues the fallers and the smasher against
 * the player, adds the fading pipe walls, clears the flag and, in normal play with an exit, places
 * the star. Tick steps the level and the star, then fires the single shot the first time the
 * player passes the trigger. Draw clears to blue, lays two slow backdrops, the level and finally
 * the star.
 */
#include "stages/world5/stage_5_4.h"

#include <allegro5/allegro.h>

#include "actors/flappers.h"
#include "actors/launchers.h"
#include "actors/secret_star.h"
#include "actors/smashers.h"
#include "actors/spinners.h"
#include "core/assets.h"
#include "core/profile.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/castles/castle_5.h"
#include "stages/stage_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_5_4";

// Under the hanging pipes: each faller drops once the player's right edge is
// near its x (the queue adds its own lead).
struct faller_entry {
    // Level px; x also serves as the faller's trigger x.
    float x, y;
};
constexpr faller_entry FALLERS[] = {
    {976.0f, 64.0f},  {1040.0f, 64.0f}, {1312.0f, 64.0f}, {1440.0f, 48.0f}, {1648.0f, 48.0f},
    {1776.0f, 48.0f}, {1920.0f, 48.0f}, {2080.0f, 64.0f}, {2144.0f, 64.0f}, {2208.0f, 64.0f},
    {2272.0f, 64.0f}, {2896.0f, 32.0f}, {2960.0f, 32.0f}, {3024.0f, 32.0f}, {3088.0f, 32.0f},
};
static_assert(sizeof FALLERS / sizeof FALLERS[0] == 15);

// Pipe sections that fade as the player walks into them.
constexpr float DECOY_X[] = {2898.0f, 2962.0f, 3026.0f, 3090.0f};
// Each decoy is a 32 px square over a pipe section, the four 64 px apart.
constexpr float DECOY_Y = 192.0f, DECOY_SIZE = 32.0f;

constexpr float SMASHER_X = 2416.0f, SMASHER_Y = 272.0f, SMASHER_TRIGGER = 2336.0f;

// One shot from beyond the right edge of the view, whatever the player does.
constexpr float SHOT_TRIGGER = 2896.0f;
constexpr float SHOT_X = 3200.0f, SHOT_Y = 64.0f, SHOT_VX = -4.0f;

constexpr float STAR_X = 2992.0f, STAR_Y = 192.0f; // above the painted-over hole

constexpr double CLOUDS_PARALLAX = 0.01, HILLS_PARALLAX = 0.05;
constexpr float CLOUDS_Y = 60.0f, HILLS_Y = 126.0f;

// Registered with the statics so it is held outside any game_state; its record is kept under the
// given name.
bool cannon_fired = false;
[[maybe_unused]] const bool cannon_fired_kept =
    statics_register("5-4 cannon fired", &cannon_fired, sizeof cannon_fired);

const stage_frame_desc STAGE = {
    .setup = stage_5_4_setup,
    .draw = stage_5_4_draw,
    .tick = stage_5_4_tick,
    .lights = nullptr,
    .music = music_desc_ragtime,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};
} // namespace

game_state *stage_5_4_new() {
    return stage_frame_new(&STAGE);
}

void stage_5_4_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_5_4_new);
    for (const faller_entry &f : FALLERS)
        faller_queue_spawn_at_player(s, f.x, f.y, f.x);
    for (float x : DECOY_X)
        decoy_wall_add(s, x, DECOY_Y, DECOY_SIZE, DECOY_SIZE, BMP_DECOY_GREEN_PIPE);
    smasher_queue_spawn_at_player_up(s, SMASHER_X, SMASHER_Y, SMASHER_TRIGGER);
    // Cleared on every setup, so a restart or a new play can fire the shot again.
    cannon_fired = false;
    // The star needs both an exit named by the mode and normal play.
    if (stage_frame_exit_by_mode(s, castle_5_new) &&
        s->profile.flags[PFLAG_MODE] == PLAY_MODE_NORMAL)
        actor_star_spawn(s, STAR_X, STAR_Y);
}

void stage_5_4_tick(game_state *s) {
    level_update(s);
    actor_star_update(s);
    // Marked before the spawn: a full bullet pool costs the shot for good.
    if (s->player.box.x2 > SHOT_TRIGGER && !cannon_fired) {
        cannon_fired = true;
        // From x 3200, 304 px right of the trigger, at 4 px a frame leftward it needs 76 frames to
        // reach x 2896.
        bullet_spawn(s, SHOT_X, SHOT_Y, SHOT_VX);
    }
}

void stage_5_4_draw(game_state *s, render_context *render) {
    const float ox = s->camera.offset_x[0];
    // Clouds and hills move at 0.01 and 0.05 of the offset: with ox -2000 they stand at -20 and
    // -100.
    al_clear_to_color(al_map_rgb(80, 100, 200));
    draw_at(render, BMP_BG_CLOUDS2, static_cast<float>(CLOUDS_PARALLAX * ox), CLOUDS_Y);
    draw_at(render, BMP_BG_PLODDS, static_cast<float>(HILLS_PARALLAX * ox), HILLS_Y);
    level_draw(s, render);
    // Last, so the star shows over the level; it takes both of view 0's offsets.
    actor_star_draw(render, ox, s->camera.offset_y[0]);
}

// Reads the flag kept outside the state, so it reflects the last setup or shot.
bool stage_5_4_cannon_fired() {
    return cannon_fired;
}

void stage_5_4_statics_reset() {
    cannon_fired = false;
}
