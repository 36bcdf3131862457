// Colours as four floats 0..1 (red, green, blue, alpha), the layout the
// state record and sprites store.
#pragma once

struct color {
    float r, g, b, a;
};

// A channel computed at run time (a tint, a fade, an alpha), held to 0..1
// where it reaches a draw call: the software rasteriser of memory bitmaps
// wraps a channel outside that range, while the display clamps it. Stored
// values keep what their computation gives; only the drawn one is clamped.
inline float color_clamp01(float v) {
    return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v);
}
