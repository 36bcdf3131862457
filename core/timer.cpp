/*
 * Turns seconds into 60-per-second frame counts and counts armed timers down once a frame, calling
 * a timer's callback as its count reaches 1.
 */
#include "core/timer.h"

int seconds_to_frames(float seconds) {
    return static_cast<int>(static_cast<double>(seconds) * 60.0);
}

void timer_set(timer *t, float seconds, timer_fn fn) {
    t->frames = seconds_to_frames(seconds);
    t->fn = fn;
}

void timers_tick(void *owner, timer *timers, int count) {
    for (int i = count - 1; i >= 0; i--) {
        timer &t = timers[i];
        if (t.frames == 0) continue;
        t.frames--;
        // Firing at 1 means the next tick takes the timer to idle 0 unless the callback re-armed
        // it.
        if (t.frames == 1 && t.fn) t.fn(owner, i);
    }
}
