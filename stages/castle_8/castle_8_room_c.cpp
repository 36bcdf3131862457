/*
 * Builds castle 8-5's room C on the shared castle 8 frame: castle_8_room_c_new hands the frame
 * this file's four callbacks, and the setup begins the frame with the room's layout, its own
 * constructor and its coin preset, arms the entry fade, then places platforms, the blade,
 * spinners, two doors and coins from the tables above. The tick and lights defer wholly to the
 * frame. The draw feeds the frame the fade pair, which lives at file scope and is registered with
 * statics_register so it carries from one state to the next, and castle_8_room_c_fade reads that
 * pair back.
 */
#include "stages/castle_8/castle_8_room_c.h"

#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/spinners.h"
#include "actors/trigger_platforms.h"
#include "actors/warp_pipes.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/level.h"
#include "stages/castle_8/castle_8_frame.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castle_8/castle_8_room_d.h"

namespace {
constexpr const char *LAYOUT = "castle_8_room_c";

// Room C's coins follow room B's one.
constexpr int32_t COIN_PRESET = 9;

// Fields go to trigger_platform_spawn in declaration order; a direction is one of the
// PLATFORM_DIR_ values, and the second entry passes a null frame.
struct platform_place {
    float x, y, trigger_x;
    int32_t direction;
    float speed; // px a frame
    frame_fn frame;
};
// The girder that drops away between the stepping stones, then the lattice
// bar over the long lava.
const platform_place PLATFORMS[] = {
    {672.0f, 180.8f, 670.4f, PLATFORM_DIR_DOWN, 6.0f, frame_castle_8_room_c_platform},
    {2016.0f, 128.0f, 2027.2f, PLATFORM_DIR_RIGHT, 2.0f, nullptr},
};

constexpr float BLADE_X = 352.0f, BLADE_Y = 160.0f, BLADE_TRIGGER_X = 352.0f;

// Each entry goes to spinner_spawn as is; all three vx values are negative, so each starts toward
// smaller x, and only the last has jump set.
struct spinner_place {
    float x, y, vx, gravity;
    bool jump;
};
constexpr spinner_place SPINNERS[] = {{1088.0f, 48.0f, -3.0f, 0.2f, false},
                                      {1360.0f, 48.0f, -5.0f, 0.2f, false},
                                      {1664.0f, 160.0f, -5.0f, 0.2f, true}};

constexpr float LOWER_DOOR_X = 80.0f, LOWER_DOOR_Y = 192.0f;
constexpr float BACK_DOOR_X = 3408.0f, BACK_DOOR_Y = 160.0f;

// Stage coins 9 to 12 in this order.
constexpr float COINS[][2] = {
    {3392.0f, 128.0f}, {3408.0f, 128.0f}, {80.0f, 176.0f}, {96.0f, 176.0f}};

float entry_fade_alpha = 0.0f, entry_fade_step = 0.0f;
// The bool exists so the registration runs at static initialisation, before any setup touches the
// pair.
[[maybe_unused]] const bool entry_fade_alpha_kept =
    statics_register("castle 8 C fade alpha", &entry_fade_alpha, sizeof entry_fade_alpha);
[[maybe_unused]] const bool entry_fade_step_kept =
    statics_register("castle 8 C fade step", &entry_fade_step, sizeof entry_fade_step);
} // namespace

game_state *castle_8_room_c_new() {
    return castle_8_frame_new(castle_8_room_c_setup, castle_8_room_c_tick, castle_8_room_c_draw,
                              castle_8_room_c_lights);
}

void castle_8_room_c_setup(game_state *s, render_context *render, audio_context *audio) {
    castle_8_frame_begin(s, render, audio, LAYOUT, castle_8_room_c_new, COIN_PRESET);
    castle_8_frame_arm_fade(&entry_fade_alpha, &entry_fade_step);
    for (const platform_place &p : PLATFORMS)
        trigger_platform_spawn(s, p.x, p.y, p.trigger_x, p.direction, p.speed, p.frame);
    trap_blade_queue_spawn_at_player(s, BLADE_X, BLADE_Y, BLADE_TRIGGER_X);
    for (const spinner_place &p : SPINNERS)
        spinner_spawn(s, p.x, p.y, p.vx, p.gravity, p.jump);
    // Both doors use the same entry frame: this one, near the start, leads to room D, and the next
    // leads back to room A.
    warp_pipe_spawn_to_state(s, LOWER_DOOR_X, LOWER_DOOR_Y, frame_warp_entry_d,
                             castle_8_room_d_new);
    warp_pipe_spawn_to_state(s, BACK_DOOR_X, BACK_DOOR_Y, frame_warp_entry_d, castle_8_room_a_new);
    for (const auto &c : COINS)
        coin_spawn(s, c[0], c[1]);
}

void castle_8_room_c_tick(game_state *s) {
    castle_8_frame_tick(s);
}

void castle_8_room_c_draw(game_state *s, render_context *render) {
    castle_8_frame_draw(s, render, CASTLE_8_PAINTING, &entry_fade_alpha, entry_fade_step);
}

void castle_8_room_c_lights(game_state *s, render_context *render) {
    castle_frame_lava_lights(s, render);
}

castle_fade castle_8_room_c_fade() {
    return {entry_fade_alpha, entry_fade_step};
}
