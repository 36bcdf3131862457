// The bouncing figure: one boss-sheet figure that waits, then drifts
// diagonally and turns at a frame 128 px beyond every screen edge. One
// instance for the whole run, started by the title background at full size
// and by stage 1-1 at half size; bounce_sprite_start resets it whole.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"

struct render_context;

struct bounce_sprite_statics {
    int32_t start_delay; // ticks before it moves
    motion motion_y;     // speed +-scale, no acceleration or friction
    motion motion_x;
    ::box box; // screen coordinates
    ::sprite sprite;
};

extern bounce_sprite_statics bounce_sprite;

// Places the figure at (400, 280), 50x70 times scale, moving up-left, and
// holds it still for delay_s seconds.
void bounce_sprite_start(float scale, float delay_s);
// One tick; dt is the measured frame rate.
void bounce_sprite_tick(float dt);
void bounce_sprite_draw(render_context *render);
