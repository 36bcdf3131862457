/*
 * Room A of castle 8-5 runs on castle_8_frame, and its setup is castle_8_hall_setup fed with
 * ROOM_A. Room D calls the same function with its own castle_8_hall, so the traps, windows, fire
 * bars and start point here serve both rooms, while the layout, restart, door, coin preset and
 * fade pair come from the record. The entry fade pair is registered with statics_register, and
 * each draw hands it to the frame.
 */
#include "stages/castle_8/castle_8_room_a.h"

#include "actors/drifters.h"
#include "actors/smashers.h"
#include "actors/warp_pipes.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/level.h"
#include "level/player.h"
#include "stages/castle_8/castle_8_frame.h"
#include "stages/castle_8/castle_8_room_b.h"

namespace {
constexpr float START_X = 48.0f, START_Y = 192.0f;
constexpr float DOOR_X = 3424.0f, DOOR_Y = 176.0f;

// Queued on the player's right edge: x, y, trigger x.
struct queued_trap {
    float x, y, trigger_x;
};
// Both blades share the trigger x 1241.6, so one crossing queues the pair.
constexpr queued_trap BLADES[] = {{1232.0f, 48.0f, 1241.6f}, {1248.0f, 48.0f, 1241.6f}};
constexpr float WINDOWS[][2] = {
    {1072.0f, 96.0f}, {1600.0f, 64.0f}, {1696.0f, 64.0f}, {1840.0f, 64.0f}};
constexpr queued_trap SMASHERS[] = {
    {320.0f, -32.0f, 312.0f}, {1968.0f, -32.0f, 1960.0f}, {3040.0f, -32.0f, 3040.0f}};
constexpr castle_fire_bar FIRE_BARS[] = {{530.4f, 162.4f, 3, -0.03f},
                                         {706.4f, 210.4f, 4, 0.03f},
                                         {2178.4f, 34.4f, 13, 0.08f},
                                         {2402.4f, 34.4f, 13, 0.08f}};

float entry_fade_alpha = 0.0f, entry_fade_step = 0.0f;
[[maybe_unused]] const bool entry_fade_alpha_kept =
    statics_register("castle 8 A fade alpha", &entry_fade_alpha, sizeof entry_fade_alpha);
[[maybe_unused]] const bool entry_fade_step_kept =
    statics_register("castle 8 A fade step", &entry_fade_step, sizeof entry_fade_step);

// A coin_preset of -1 makes castle_8_frame_begin leave the coin index untouched.
const castle_8_hall ROOM_A = {.layout = "castle_8_room_a",
                              .own = castle_8_room_a_new,
                              .door_to = castle_8_room_b_new,
                              .coin_preset = -1,
                              .fade_alpha = &entry_fade_alpha,
                              .fade_step = &entry_fade_step};
} // namespace

game_state *castle_8_room_a_new() {
    return castle_8_frame_new(castle_8_room_a_setup, castle_8_room_a_tick, castle_8_room_a_draw,
                              castle_8_room_a_lights);
}

void castle_8_room_a_setup(game_state *s, render_context *render, audio_context *audio) {
    castle_8_hall_setup(s, render, audio, &ROOM_A);
}

void castle_8_room_a_tick(game_state *s) {
    castle_8_frame_tick(s);
}

void castle_8_room_a_draw(game_state *s, render_context *render) {
    // The alpha goes by pointer so the frame can move it; the step goes by value only.
    castle_8_frame_draw(s, render, CASTLE_8_WINDOWS, &entry_fade_alpha, entry_fade_step);
}

void castle_8_room_a_lights(game_state *s, render_context *render) {
    castle_frame_lava_lights(s, render);
}

castle_fade castle_8_room_a_fade() {
    return {entry_fade_alpha, entry_fade_step};
}

void castle_8_hall_setup(game_state *s, render_context *render, audio_context *audio,
                         const castle_8_hall *hall) {
    castle_8_frame_begin(s, render, audio, hall->layout, hall->own, hall->coin_preset);
    player_spawn(s, START_X, START_Y);
    // Goes through the hall's pointers, so room D arms its own pair and not room A's.
    castle_8_frame_arm_fade(hall->fade_alpha, hall->fade_step);
    for (const queued_trap &b : BLADES)
        trap_blade_queue_spawn_at_player(s, b.x, b.y, b.trigger_x);
    for (const auto &w : WINDOWS)
        breaking_window_spawn(s, w[0], w[1]);
    for (const queued_trap &m : SMASHERS)
        smasher_queue_spawn_at_player_down(s, m.x, m.y, m.trigger_x);
    castle_frame_place_fire_bars(s, FIRE_BARS, sizeof FIRE_BARS / sizeof FIRE_BARS[0]);
    // The door leads to hall->door_to, which is room B when the hall is room A.
    warp_pipe_spawn_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_d, hall->door_to);
}
