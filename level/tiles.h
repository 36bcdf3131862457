// Tile layers: the drawn scenery of a level, square pictures cut from the tile
// sheet and laid on the level grid. Tiles are pictures only; collision comes
// from the zones. Five layers live in the state; the level draw paints 0 to 3
// at fixed places in its order, and layer 4 is stored but never drawn.
#pragma once
#include <cstdint>

#include "core/box.h"

struct game_state;
struct render_context;
struct camera;

constexpr int TILE_LAYER_COUNT = 5;
constexpr int TILE_LAYER_CAPACITY = 4096; // tiles per layer; the stages use at most 1,283

struct tile_layer {
    ::box box[TILE_LAYER_CAPACITY]; // level pixels: (col * tile_w, row * tile_h, tile_w, tile_h)
    int32_t src_x[TILE_LAYER_CAPACITY]; // the picture's corner on the sheet, pixels
    int32_t src_y[TILE_LAYER_CAPACITY];
    uint32_t cols, rows;     // the grid, set for every layer by level_set_grid
    uint32_t tile_w, tile_h; // pixels, 16 x 16 in every stage
    int32_t count;           // tiles 0 to count - 1 are live, in the order added
};

// Appends one tile to layer 0 to 4 with that layer's tile size. A layer out of
// range or already holding TILE_LAYER_CAPACITY tiles takes nothing.
void tile_add(game_state *state, int32_t layer, uint32_t col, uint32_t row, int32_t src_x,
              int32_t src_y);
// Queues every tile of the layer that overlaps the camera's current view into
// the render context's batch, at whole pixels; flushes nothing. A layer out of
// range, or a sheet that failed to load, queues nothing.
void tile_draw_layer(game_state *state, int32_t layer, int bitmap_id, const camera *cam,
                     render_context *render);
