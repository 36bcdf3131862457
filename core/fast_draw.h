// A batch of textured quads sharing one texture, drawn with one primitive
// call. The render context owns one; the tile layers go through it, which
// turns thousands of tile draws a frame into a few calls.
#pragma once
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstdint>

#include "core/color.h"

struct fast_draw_cache {
    ALLEGRO_VERTEX *vertices; // 4 per quad when indexed, else 6
    int32_t *indices;         // 6 per quad when indexed, else none
    uint32_t capacity;        // quads the arrays hold
    int32_t count;            // quads queued
    ALLEGRO_BITMAP *texture;  // what every queued quad uses; null when empty
    uint8_t use_indices;      // fixed at creation
};

// A zeroed cache grown to the initial capacity; fatal when memory runs out.
fast_draw_cache *fast_draw_create(uint32_t capacity, bool use_indices);
void fast_draw_destroy(fast_draw_cache *cache);
void fast_draw_grow(fast_draw_cache *cache, uint32_t capacity);
// Draws the queue to the current target and empties it.
void fast_draw_flush(fast_draw_cache *cache);
// Queues one quad; a quad of another texture flushes the queue first. A
// bitmap that failed to load (null) queues nothing.
void fast_draw_quad(fast_draw_cache *cache, ALLEGRO_BITMAP *bitmap, color tint, float sx, float sy,
                    float sw, float sh, float dx, float dy, float dw, float dh);
// Queues a source rectangle at its own size, untinted.
void fast_draw_region(fast_draw_cache *cache, ALLEGRO_BITMAP *bitmap, float sx, float sy, float sw,
                      float sh, float dx, float dy);
