// Colours as four floats 0..1 (red, green, blue, alpha), the layout the
// state record and sprites store.
#pragma once

struct color {
    float r, g, b, a;
};
