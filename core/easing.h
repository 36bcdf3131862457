// The easing curves that tweens shape their 0..1 value with. Each maps x
// (normally 0..1) to a float, computing in double and rounding once on
// return, the way the original build's extended precision did; the constants
// that build held as floats (the bounce's fractions, the elastic 0.1 and 0.4)
// stay floats here so the results match to the last bit.
#pragma once

using ease_fn = float (*)(float x);

float ease_quad_in(float x);     // x^2
float ease_cubic_in(float x);    // x^3
float ease_sine_in_out(float x); // 0.5 - cos(pi x) / 2
float ease_circ_in(float x);     // 1 - sqrt(1 - x^2)
float ease_expo_in(float x);     // 2^(10(x - 1)); 2^-10, not 0, at x = 0
float ease_expo_out(float x);    // 1 - 2^(-10x)
float ease_expo_in_out(float x);
float ease_bounce_in(float x); // 1 - bounce(1 - x): 0 at 0, 1 at 1
float ease_elastic_out(float x);
float ease_elastic_in_out(float x);
