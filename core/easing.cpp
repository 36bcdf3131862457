/*
 * Evaluates the easing curves in double and rounds each to float once on return. The bounce and
 * elastic curves share helpers: bounce_out gives the outward bounce as four parabolas, and
 * elastic_phase turns x into the sine's angle.
 */
#include "core/easing.h"

#include <cmath>

namespace {

constexpr double PI = 3.14159265358979323846;

// The bounce's breakpoints and centres, as the single-precision constants
// the original arithmetic used (1/2.75, 2/2.75, 2.5/2.75; 1.5/2.75 ...).
constexpr double BOUNCE_EDGE_1 = 0.36363637f;
// These and the elastic pair are float literals widened to double, so they keep the float's
// rounding error rather than the nearest double value.
constexpr double BOUNCE_EDGE_2 = 0.72727275f;
constexpr double BOUNCE_EDGE_3 = 0.90909094f;
constexpr double BOUNCE_MID_2 = 0.54545456f;
constexpr double BOUNCE_MID_3 = 0.8181818f;
constexpr double BOUNCE_MID_4 = 0.95454544f;

// The elastic curves' phase shift and wavelength, also floats originally.
constexpr double ELASTIC_SHIFT = 0.1f;
constexpr double ELASTIC_WAVE = 0.4f;

double bounce_out(double a) {
    // Example: a = 0.2 gives 7.5625 × 0.04 = 0.3025. Each later parabola meets 1 at its edges and
    // dips to 0.75, 0.9375 and 0.984375 at its centre.
    if (a < BOUNCE_EDGE_1) return 7.5625 * a * a;
    if (a < BOUNCE_EDGE_2) {
        a -= BOUNCE_MID_2;
        return 7.5625 * a * a + 0.75;
    }
    if (a < BOUNCE_EDGE_3) {
        a -= BOUNCE_MID_3;
        return 7.5625 * a * a + 0.9375;
    }
    a -= BOUNCE_MID_4;
    return 7.5625 * a * a + 0.984375;
}

double elastic_phase(double x) {
    // Example: x = 0.1 gives angle 0 and x = 0.2 gives pi/2, so one full wave spans 0.4 of x.
    return (x - ELASTIC_SHIFT) * (2.0 * PI) / ELASTIC_WAVE;
}

} // namespace

float ease_quad_in(float x) {
    double d = x;
    return static_cast<float>(d * d);
}

float ease_cubic_in(float x) {
    double d = x;
    return static_cast<float>(d * d * d);
}

float ease_sine_in_out(float x) {
    return static_cast<float>(0.5 - std::cos(PI * x) / 2.0);
}

float ease_circ_in(float x) {
    double d = x;
    return static_cast<float>(1.0 - std::sqrt(1.0 - d * d));
}

float ease_expo_in(float x) {
    return static_cast<float>(std::pow(2.0, 10.0 * (x - 1.0)));
}

float ease_expo_out(float x) {
    return static_cast<float>(1.0 - std::pow(2.0, -10.0 * x));
}

float ease_expo_in_out(float x) {
    double d = x;
    if (d < 0.5) return static_cast<float>(std::pow(2.0, 10.0 * (2.0 * d - 1.0)) / 2.0);
    return static_cast<float>((2.0 - std::pow(2.0, -10.0 * (2.0 * d - 1.0))) / 2.0);
}

float ease_bounce_in(float x) {
    return static_cast<float>(1.0 - bounce_out(1.0 - x));
}

float ease_elastic_out(float x) {
    double d = x;
    return static_cast<float>(std::pow(2.0, -10.0 * d) * std::sin(elastic_phase(d)) + 1.0);
}

float ease_elastic_in_out(float x) {
    double d = x;
    double b = elastic_phase(d);
    if (d < 0.5) return static_cast<float>(-0.5 * std::sin(b) * std::pow(2.0, 10.0 * (d - 0.5)));
    return static_cast<float>(0.5 * std::sin(b) * std::pow(2.0, -10.0 * (d - 0.5)) + 1.0);
}
