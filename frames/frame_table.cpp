/*
 * Defines the frame packing table from an included data file, its row count, each sheet's pixel
 * size and the sheets' names.
 */
#include "frames/frame_table.h"

const frame_rect FRAME_TABLE[] = {
#include "frame_table.inc"
};

const int FRAME_TABLE_COUNT = sizeof FRAME_TABLE / sizeof FRAME_TABLE[0];

const frame_sheet_size FRAME_SHEET_SIZES[FRAME_SHEET_COUNT] = {
    {1024, 1024}, // FRAME_SHEET_MASTER
    {1024, 640},  // FRAME_SHEET_BOSSES
    {1024, 256},  // FRAME_SHEET_PROPS
};

const char *frame_sheet_name(frame_sheet sheet) {
    static const char *const NAMES[FRAME_SHEET_COUNT] = {"master", "bosses", "props"};
    // Any value from FRAME_SHEET_COUNT up gets an empty name instead of reading past NAMES.
    return sheet < FRAME_SHEET_COUNT ? NAMES[sheet] : "";
}
