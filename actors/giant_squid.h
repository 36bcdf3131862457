// Stage 2-2's giant squid and its tentacles. The squid is a picture in the
// background that rises, sinks, reappears further on, dives and finally
// spins, driven by a chain of tweens; it never touches the player. The
// tentacles stand in the stage itself: each waits until the player comes
// within 32 px, then rises from below (80 px) or comes down from above
// (40 px) at 4 px a frame, splashes now and then, and kills on touch.
// Stage 2-2's setup resets the squid and adds ten tentacles; its tick runs
// the update after the level update; its draw draws the squid first, as a
// backdrop, and the tentacles before the level.
//
// Outlives a state: the squid's record and the tentacle list, reset by
// actor_giant_squid_reset.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"
#include "core/tween.h"

struct game_state;
struct render_context;

constexpr int TENTACLE_MAX = 32;
constexpr int32_t TENTACLE_FROM_ABOVE = 3; // the from argument of a hanging tentacle

struct actor_giant_squid_statics {
    float x, angle, y, base; // screen pixels; angle in radians; base is where a rise or sink starts
    int32_t phase;           // 0 rising, 1 sunk, 2 rising again, 5 diving, 6 spinning
    ::tween tween_c, tween_b, tween_a;
};

struct tentacle_list {
    ::box box[TENTACLE_MAX]; // 20 by 60
    ::sprite sprite[TENTACLE_MAX];
    float limit_y[TENTACLE_MAX];   // where its top stops
    float trigger_x[TENTACLE_MAX]; // the player's right edge past this wakes it
    float speed[TENTACLE_MAX];     // px a frame: -4 rising, +4 coming down
    int32_t count;
};

// The squid low at (120, 242) starting its first rise; no tentacles.
void actor_giant_squid_reset();
// A tentacle placed for (x, y); from TENTACLE_FROM_ABOVE hangs from above.
// Nothing when 32 exist.
void actor_tentacle_spawn(float x, float y, int32_t from);
// The tween chain, the second rise once view 0 is beyond x 1760, and the
// tentacles' movement, splashes and kills.
void actor_giant_squid_update(game_state *state);
// The squid picture rotated about its top-left corner, in screen pixels.
void actor_giant_squid_draw(render_context *render);
// Every tentacle, with view 0's offsets.
void actor_tentacle_draw(game_state *state, render_context *render);
// The records themselves, for tests.
actor_giant_squid_statics &actor_giant_squid_record();
tentacle_list &actor_tentacles_record();
