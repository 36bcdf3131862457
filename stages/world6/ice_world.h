// What the stages and rooms of the ice world share: the pale sky with the
// tree line far behind it that fades out (6-1) or in (6-2, 6-4) as the view
// moves right, and the water rooms of 6-1 and 6-4 with their tide, followed
// by the view both ways.
#pragma once
#include <cstdint>

#include "level/goal.h"
#include "stages/stage_frame.h"

struct game_state;
struct render_context;
struct audio_context;

// The settings of every ice-world state but the cave: the icy track, no
// lights and no darkness, shown as stage 6-stage.
constexpr stage_frame_desc ice_state_desc(void (*setup)(game_state *, render_context *,
                                                        audio_context *),
                                          void (*draw)(game_state *, render_context *),
                                          void (*tick)(game_state *), int32_t stage) {
    return {.setup = setup,
            .draw = draw,
            .tick = tick,
            .lights = nullptr,
            .music = music_desc_icey,
            .darkness = {},
            .level_style = STYLE_BY_WORLD,
            .no_pause_tick = false,
            .label_world = 6,
            .label_stage = stage};
}

// How far above the level's top a jumping player may rise in the stages
// with a ceiling.
constexpr float ICE_CEILING_Y = -8.0f;

// The tree line's tint by view 0's x: falling from 1 at the left end, or
// rising from 0. Worked in double, kept as the float the draw is handed; it
// leaves 0..1 near the right end and is drawn clamped.
float ice_trees_fading_out(const game_state *state);
float ice_trees_fading_in(const game_state *state);
// The sky, then the tree line at a hundredth of the scroll under tint t
// (Allegro's drawing flags: 0 or mirrored).
void ice_sky_draw(game_state *state, render_context *render, float t, int flags);

// Tick slot 0 of 6-2 and 6-4: the level, then the ceiling.
void ice_ceiling_tick(game_state *state);
// Draw slot 0 of 6-2 and 6-4: the sky, the mirrored tree line fading in, the
// level.
void ice_trees_in_draw(game_state *state, render_context *render);

// The water lying in a room's pits, rising and sinking below its terrain.
void ice_room_water(game_state *state, render_context *render);
// View 0 put on the player once, then kept on it both ways for the room.
void ice_room_follow(game_state *state);
// Tick slot 0 of the water rooms: the level, then the tide.
void ice_room_tick(game_state *state);
// Draw slot 0 of the water rooms: the sky colour, the level, the water over
// the level and the player.
void ice_room_draw(game_state *state, render_context *render);
