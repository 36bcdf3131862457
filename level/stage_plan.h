// What the stage-data loader learns from checking a file: where each section
// lies in the text and the counts the call stream needs. Only the loader uses
// it; a plan exists only for a file that passed every check.
#pragma once
#include <cstddef>
#include <cstdint>

#include "level/stage_loader.h"
#include "level/tiles.h"
#include "level/zones.h"

constexpr int STAGE_SYMBOLS = 62;  // a-z, A-Z, 0-9
constexpr int STAGE_ZONE_SPAN = 8; // cells per zone side
constexpr int STAGE_CELL = 16;     // pixels per cell side

struct stage_layer_plan {
    int32_t layer;                                      // 0 to 4
    uint8_t listed;                                     // the list form ("tiles"); else a map
    size_t first;                                       // offset of the first map row or list line
    int32_t src_x[STAGE_SYMBOLS], src_y[STAGE_SYMBOLS]; // by symbol rank, map form only
};

struct stage_plan {
    const char *text;
    size_t size;
    uint32_t cols, rows;
    int32_t zone_cols, zone_rows, zones;
    uint8_t own_y; // platform height = its own y; else 16
    uint8_t solid; // close counts include the ':' cells
    int digest_line;
    char digest[65];
    size_t presets_first;
    int32_t presets;
    size_t objects_first;
    int32_t objects;
    stage_layer_plan layers[TILE_LAYER_COUNT];
    int32_t layer_count;
    size_t blocks_first, faces_first, platforms_first; // first map row of each
    size_t post_first;
    int32_t post;
    int32_t zone_blocks[ZONE_CAPACITY];    // zone_add_block calls per zone
    int32_t zone_solid[ZONE_CAPACITY];     // ':' cells per zone
    int32_t zone_platforms[ZONE_CAPACITY]; // zone_add_platform calls per zone
};

// Checks a whole file. False with err filled ("name.stg:line: fault") on the
// first fault.
bool stage_plan_read(stage_plan *plan, const char *name, const char *text, size_t size,
                     stage_error *err);
// Parses one object line that passed the checks (or checks it when why is
// given: false and the fault written there).
bool stage_object_parse(const char *line, size_t size, stage_object *out, char *why, int why_size);
// The rank of a map symbol (a-z 0-25, A-Z 26-51, 0-9 52-61), or -1.
int stage_symbol_rank(char c);
// The length of the line starting at offset, without its LF.
size_t stage_line_length(const char *text, size_t size, size_t offset);
