// The packing of every animation frame on the three sprite sheets, compiled
// from frames/data/frames.csv. The frame functions read it, and the asset
// generator paints the sheets from it, so a rectangle can never point outside
// its sheet.
#pragma once
#include <cstdint>

enum frame_sheet : uint8_t {
    FRAME_SHEET_MASTER,
    FRAME_SHEET_BOSSES,
    FRAME_SHEET_PROPS,
    FRAME_SHEET_COUNT
};

struct frame_rect {
    const char *anim; // the animation's name, e.g. "frame_pimbor_walk"
    int16_t frame;    // frame number within the animation, from 0
    frame_sheet sheet;
    int16_t x, y, w, h; // source rectangle, pixels
};

extern const frame_rect FRAME_TABLE[];
extern const int FRAME_TABLE_COUNT;

// Each sheet's size in pixels: the generator paints sheets of this size, and
// every rectangle of the table lies inside its sheet.
struct frame_sheet_size {
    int16_t w, h;
};
extern const frame_sheet_size FRAME_SHEET_SIZES[FRAME_SHEET_COUNT];

// The sheet's name as the table writes it ("master", "bosses", "props").
const char *frame_sheet_name(frame_sheet sheet);
