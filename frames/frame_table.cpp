#include "frames/frame_table.h"

const frame_rect FRAME_TABLE[] = {
#include "frame_table.inc"
};

const int FRAME_TABLE_COUNT = sizeof FRAME_TABLE / sizeof FRAME_TABLE[0];

const char *frame_sheet_name(frame_sheet sheet) {
    static const char *const NAMES[FRAME_SHEET_COUNT] = {"master", "bosses", "props"};
    return sheet < FRAME_SHEET_COUNT ? NAMES[sheet] : "";
}
