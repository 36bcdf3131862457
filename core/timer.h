// Frame-count timers with callbacks. A kind's behaviour over time is a chain
// of these: each step does its work and re-arms the timer with the next step.
#pragma once

using timer_fn = void (*)(void *owner, int index);

struct timer {
    int frames; // countdown; 0 = idle
    timer_fn fn;
};

// Durations are 32-bit floats, widened and multiplied by 60 in double
// precision, the way the original build computed them: 0.7 s is 41 frames,
// 0.9 s is 53. Taking float means no caller can pass an unrounded double.
int seconds_to_frames(float seconds);
// Arms t; a timer of N >= 2 frames fires once, N - 1 ticks later.
void timer_set(timer *t, float seconds, timer_fn fn);
// One frame for every timer, last first; a callback may re-arm its own timer
// or remove its own element.
void timers_tick(void *owner, timer *timers, int count);
