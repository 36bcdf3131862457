/*
 * Stores and draws the tile layers kept in the game state. tile_add appends a tile whose box is
 * its grid cell scaled by the layer's tile size. tile_draw_layer later walks that layer's live
 * tiles in the order added, skips those outside the camera's current view and queues the rest into
 * the fast-draw batch.
 */
#include "level/tiles.h"

#include <cmath>

#include "core/camera.h"
#include "core/fast_draw.h"
#include "core/render.h"
#include "core/state.h"

void tile_add(game_state *state, int32_t layer, uint32_t col, uint32_t row, int32_t src_x,
              int32_t src_y) {
    if (layer < 0 || layer >= TILE_LAYER_COUNT) return;
    tile_layer &l = state->layers[layer];
    // A count outside 0 to capacity takes nothing, so the box and source arrays are never written
    // past their end.
    if (l.count < 0 || l.count >= TILE_LAYER_CAPACITY) return;
    int i = l.count;
    // Example: col 3, row 2 on a 16 x 16 layer gives a box at (48, 32), 16 wide and 16 high.
    box_make(&l.box[i], static_cast<float>(col * l.tile_w), static_cast<float>(row * l.tile_h),
             static_cast<float>(l.tile_w), static_cast<float>(l.tile_h));
    l.src_x[i] = src_x;
    l.src_y[i] = src_y;
    l.count++;
}

void tile_draw_layer(game_state *state, int32_t layer, int bitmap_id, const camera *cam,
                     render_context *render) {
    if (layer < 0 || layer >= TILE_LAYER_COUNT) return;
    if (bitmap_id < 0 || bitmap_id >= RENDER_BITMAP_MAX || !render->fast_draw) return;
    ALLEGRO_BITMAP *sheet = render_bitmap(render, bitmap_id);
    if (!sheet) return;
    const tile_layer &l = state->layers[layer];
    const float w = static_cast<float>(l.tile_w), h = static_cast<float>(l.tile_h);
    const float ox = cam->offset_x[cam->current], oy = cam->offset_y[cam->current];
    // The count is capped at the capacity before it is used to index the arrays.
    int count = l.count < TILE_LAYER_CAPACITY ? l.count : TILE_LAYER_CAPACITY;
    for (int i = 0; i < count; i++) {
        const box &b = l.box[i];
        if (!camera_view_overlaps(cam, &b)) continue;
        // Whole-pixel destinations keep tiles from blurring or seaming while
        // the camera moves by fractions.
        fast_draw_region(render->fast_draw, sheet, static_cast<float>(l.src_x[i]),
                         static_cast<float>(l.src_y[i]), w, h, std::floor(b.x + ox),
                         std::floor(b.y + oy));
    }
}
