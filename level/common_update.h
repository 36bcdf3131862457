// The common per-frame kind update: after the player and its pending sound,
// the contact counters, the kills by blasts and shells, the kinds' own
// updates, the shared sprite and body behaviours over each kind's columns,
// the warp pipes, the decoy walls and the picture signs, in one fixed order.
// A kind killed in an early step is gone for the later steps of the frame.
#pragma once

struct game_state;

constexpr float KROBB_BREAK_SPEED = 3.0f;  // falling faster than this breaks bricks
constexpr float KROBB_BREAK_REACH = 10.0f; // half-size of the square about a brick's centre
constexpr float UNLOCK_PICKUP_HOP = -3.0f; // y speed of a landed pickup's hop
constexpr float UNLOCK_PICKUP_SQUASH = -0.2f;
constexpr float DECOY_WALL_FADE = 0.1f; // alpha a frame: 10 frames each way

// Once a frame from level_update, after the player phase, before the motion.
void level_common_update(game_state *state);
