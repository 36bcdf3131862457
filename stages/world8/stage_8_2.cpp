/*
 * Builds stage 8-2. The setup spawns the lava sea, empties the far giants and their shots, then
 * queues fourteen giants, each woken by the player's right edge. The cave door is added only when
 * the exit to 8-4 is set and stage_frame_exit_by_mode returns true. Each tick runs the level, the
 * giants, their shots, the drops' spin and then the sea. The draw clears to black, then layers the
 * giants, the rippled backdrop, the shots, the level and the sea, so the giants sit behind the
 * backdrop.
 */
#include "stages/world8/stage_8_2.h"

#include <allegro5/allegro.h>

#include "actors/actor_far_giant.h"
#include "actors/actor_far_shot.h"
#include "actors/actor_lava_sea.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/sprite.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "stages/world8/stage_8_2_room.h"
#include "stages/world8/stage_8_4.h"
#include "stages/world8/world8_frame.h"

namespace {
constexpr const char *LAYOUT = "stage_8_2";

// Where each giant rises, on the screen, and the player's right edge that
// wakes it, in the order they are queued.
struct giant_entry {
    float x, y, trigger_x;
};
// x and y are places on the screen, while trigger_x is a level x. The first giant rises at screen
// (100, 226) once the player's right edge passes 500. The fourteen entries reuse only a few screen
// spots.
constexpr giant_entry GIANTS[] = {
    {100.0f, 226.0f, 500.0f},  {400.0f, 196.0f, 600.0f},  {300.0f, 216.0f, 700.0f},
    {200.0f, 226.0f, 800.0f},  {100.0f, 226.0f, 1300.0f}, {300.0f, 216.0f, 1400.0f},
    {400.0f, 196.0f, 1500.0f}, {200.0f, 226.0f, 1600.0f}, {200.0f, 226.0f, 1900.0f},
    {400.0f, 196.0f, 2000.0f}, {300.0f, 216.0f, 2100.0f}, {100.0f, 226.0f, 2200.0f},
    {300.0f, 226.0f, 2700.0f}, {400.0f, 196.0f, 3000.0f},
};
static_assert(sizeof GIANTS / sizeof GIANTS[0] == 14);

// The door under the goal platform: standing on it leads into the cave room.
constexpr float DOOR_X = 3424.0f, DOOR_Y = 240.0f;

constexpr float DROP_SPIN = 0.05f; // radians a frame
constexpr float RIPPLE_TOP = 200.0f, RIPPLE_PARALLAX = 0.01f;

const stage_frame_desc STAGE =
    world8_desc(stage_8_2_setup, stage_8_2_draw, stage_8_2_tick, stage_8_2_lights, 2);
} // namespace

game_state *stage_8_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_8_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_8_2_new);
    actor_lava_sea_spawn(s);
    // Both resets run before any giant is queued, so a restart holds only these fourteen.
    actor_far_giant_reset();
    actor_far_shot_reset();
    for (const giant_entry &g : GIANTS)
        actor_far_giant_queue_spawn_at_player(s, g.x, g.y, g.trigger_x);
    if (stage_frame_exit_by_mode(s, stage_8_4_new))
        warp_pipe_spawn_door_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_c, stage_8_2_room_new);
}

void stage_8_2_tick(game_state *s) {
    level_update(s);
    actor_far_giant_update(s);
    actor_far_shot_update(s);
    // Only the far shots' drops fall here; the pause tick leaves them still.
    thrown_object_pool &drops = s->thrown_objects;
    // At 0.05 rad a frame, a drop turns 3 rad in 60 frames.
    for (int i = drops.count - 1; i >= 0; i--)
        drops.sprite[i].angle += DROP_SPIN;
    actor_lava_sea_update(s);
}

void stage_8_2_draw(game_state *s, render_context *render) {
    // Clears to black because this stage paints no sky rows.
    al_clear_to_color(al_map_rgb(0, 0, 0));
    actor_far_giant_draw(s, render);
    // The backdrop's rippled part starts at y 200 and scrolls at a hundredth of the view's speed.
    render_rippled_background(s, BMP_BG_EIGHT1, RIPPLE_TOP, RIPPLE_PARALLAX, render);
    actor_far_shot_draw(s, render);
    level_draw(s, render);
    actor_lava_sea_draw(s, render);
}

void stage_8_2_lights(game_state *s, render_context *render) {
    draw_lava_glow_lights(s, render, WORLD8_GLOW_Y);
}
