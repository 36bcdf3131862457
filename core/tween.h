// Tweens and colour fades: the two small engines for movement that is not a
// frame sequence. A tween drives a value 0..1 through an easing curve into a
// callback each frame (slides, pop-ups, menu motion); a colour fade runs a
// particle's tint through a list of colours while it grows and spins. Both
// are plain arrays walked once a frame by their owner.
#pragma once
#include <cstdint>

#include "core/color.h"
#include "core/easing.h"

struct sprite;

using tween_fn = void (*)(void *owner, int index, float value);

struct tween {
    float t;        // elapsed, in the units of duration
    float speed;    // time scale; 0 = inactive, never touched
    ease_fn ease;   // shapes t / duration into the value handed on
    float duration; // in the units of t
    tween_fn on_update;
    tween_fn on_done; // one-shot: cleared after its call
};

// One frame for every tween, last first. Past the end a tween calls
// on_update(1.0), then on_done once; it keeps running until its owner sets
// its speed to 0. Time grows by speed * 0.0166 a frame.
void tweens_run(void *owner, tween *tweens, int count);

struct color_fade {
    float rate;  // added to the phase each frame
    float spin;  // radians added to the sprite's angle each frame
    float grow;  // added to both of the sprite's scales each frame
    float phase; // 0..1 between colours[stage] and colours[stage + 1]
    int32_t stage;
};

// Called for an element whose strip has reached the end stage; it removes
// the element by moving the pool's last element into its slot.
using color_fade_end_fn = void (*)(void *owner, int index);

// Fills out with a * (1 - t) + b * t channel by channel; returns out.
color *color_lerp(color *out, const color *a, const color *b, float t);
// One frame for every fade, last first, tinting sprites[i] from colours,
// which holds end_stage + 1 entries. An element that reached end_stage is
// handed to on_end and not stepped further this frame.
void color_fades_run(void *owner, int end_stage, int count, color_fade_end_fn on_end,
                     const color *colours, color_fade *fades, sprite *sprites);
