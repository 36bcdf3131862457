/*
 * Builds castle 8-5's spare room on the castle 8 frame. The setup begins the frame, arms the entry
 * fade, spawns the winged enemies from the two tables, clears the trap flag, adds the door to the
 * final room and pushes a sway column in from the left. Each tick fires the single cannon shot
 * once the player crosses the shot line, holds the player under the ceiling, and then runs the
 * frame's tick. The fade pair and the trap flag are file-level values registered with
 * statics_register.
 */
#include "stages/castle_8/castle_8_spare_room.h"

#include "actors/launchers.h"
#include "actors/shell_walkers.h"
#include "actors/sway_columns.h"
#include "actors/warp_pipes.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/level.h"
#include "stages/castle_8/castle_8_final.h"
#include "stages/castle_8/castle_8_frame.h"

namespace {
constexpr const char *LAYOUT = "castle_8_spare_room";

constexpr int32_t COIN_PRESET = 11;

// In each entry all three x values match, so each patroller travels a vertical line: the first
// between y 16 and 192, the second from y 32 down to 320.
struct patroller_place {
    float x, y, ax, ay, bx, by;
};
// The second dives through the lava to a target below the room.
constexpr patroller_place PATROLLERS[] = {{592.0f, 16.0f, 592.0f, 192.0f, 592.0f, 16.0f},
                                          {944.0f, 32.0f, 944.0f, 320.0f, 944.0f, 32.0f}};
struct circler_place {
    float cx, cy, radius, speed; // radians a frame, positive clockwise on screen
};
// The first circle spans x 1184 to 1312 and y 0 to 128; at 0.05 radians a frame it turns once in
// about 126 frames, while the second, at -0.03, turns the other way in about 209.
constexpr circler_place CIRCLERS[] = {{1248.0f, 64.0f, 64.0f, 0.05f},
                                      {1520.0f, 64.0f, 64.0f, -0.03f}};

constexpr float DOOR_X = 3296.0f, DOOR_Y = 224.0f;

// The pillar comes in from beyond the left edge under the ceiling.
constexpr float PILLAR_X = -32.0f, PILLAR_Y = 16.0f, PILLAR_H = 200.0f;
constexpr float PILLAR_SPEED = 0.5f; // px a frame

// The shot starts 320 px to the right of this line and moves toward smaller x.
constexpr float SHOT_LINE_X = 1632.0f;
constexpr float SHOT_X = 1952.0f, SHOT_Y = 112.0f, SHOT_SPEED = -2.0f;
constexpr float CEILING_Y = 16.0f;

float entry_fade_alpha = 0.0f, entry_fade_step = 0.0f;
[[maybe_unused]] const bool entry_fade_alpha_kept =
    statics_register("castle 8 spare fade alpha", &entry_fade_alpha, sizeof entry_fade_alpha);
[[maybe_unused]] const bool entry_fade_step_kept =
    statics_register("castle 8 spare fade step", &entry_fade_step, sizeof entry_fade_step);
} // namespace

uint8_t castle_8_spare_room_trap_fired = 0;
namespace {
[[maybe_unused]] const bool castle_8_spare_room_trap_fired_kept = statics_register(
    "castle 8 spare trap", &castle_8_spare_room_trap_fired, sizeof castle_8_spare_room_trap_fired);
} // namespace

game_state *castle_8_spare_room_new() {
    return castle_8_frame_new(castle_8_spare_room_setup, castle_8_spare_room_tick,
                              castle_8_spare_room_draw, castle_8_spare_room_lights);
}

void castle_8_spare_room_setup(game_state *s, render_context *render, audio_context *audio) {
    castle_8_frame_begin(s, render, audio, LAYOUT, castle_8_spare_room_new, COIN_PRESET);
    castle_8_frame_arm_fade(&entry_fade_alpha, &entry_fade_step);
    for (const patroller_place &p : PATROLLERS)
        winged_patroller_spawn(s, p.x, p.y, p.ax, p.ay, p.bx, p.by);
    for (const circler_place &c : CIRCLERS)
        winged_circler_spawn(s, c.cx, c.cy, c.radius, c.speed);
    // Cleared on each entry, so the tick fires the shot once per visit.
    castle_8_spare_room_trap_fired = 0;
    warp_pipe_spawn_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_d, castle_8_final_new);
    // A full pool has no column to push: nothing to set then.
    const int i = sway_column_spawn(s, PILLAR_X, PILLAR_Y, PILLAR_H);
    if (i >= 0) s->sway_columns.mx[i].speed = PILLAR_SPEED;
}

void castle_8_spare_room_tick(game_state *s) {
    if (s->player.box.x2 > SHOT_LINE_X && !castle_8_spare_room_trap_fired) {
        castle_8_spare_room_trap_fired = 1;
        bullet_spawn(s, SHOT_X, SHOT_Y, SHOT_SPEED);
    }
    // The clamp comes after the trap check and before the frame's tick.
    player_clamp_top(s, CEILING_Y);
    castle_8_frame_tick(s);
}

void castle_8_spare_room_draw(game_state *s, render_context *render) {
    castle_8_frame_draw(s, render, CASTLE_8_WINDOWS, &entry_fade_alpha, entry_fade_step);
}

void castle_8_spare_room_lights(game_state *s, render_context *render) {
    castle_frame_lava_lights(s, render);
}

castle_fade castle_8_spare_room_fade() {
    return {entry_fade_alpha, entry_fade_step};
}
