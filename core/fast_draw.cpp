/*
 * Collects textured quads into growable vertex arrays, plus an index array when the cache is
 * indexed, and hands them to Allegro as one triangle list per texture. fast_draw_quad appends a
 * quad. It flushes first when the quad's texture differs from the queued one, and it grows the
 * arrays when they are full. fast_draw_flush draws the queue and empties it. Sub-bitmaps are
 * resolved to their parent with offset texture coordinates, so quads cut from one sheet share a
 * batch.
 */
#include "core/fast_draw.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr color OPAQUE_WHITE = {1, 1, 1, 1};

// Running out of memory for the batch is fatal, in release builds as well.
void require(bool ok, const char *what, int line) {
    if (ok) return;
    fprintf(stderr, "%s:%d: Assertion `%s' failed.\n", __FILE__, line, what);
    abort();
}
// Passes the line of the check itself, so the report points at the failing check in this file
// rather than at require.
#define FAST_DRAW_REQUIRE(cond) require((cond), #cond, __LINE__)

ALLEGRO_VERTEX vertex(float x, float y, float u, float v, ALLEGRO_COLOR c) {
    ALLEGRO_VERTEX out{};
    out.x = x;
    out.y = y;
    out.z = 0;
    out.u = u;
    out.v = v;
    out.color = c;
    return out;
}
} // namespace

fast_draw_cache *fast_draw_create(uint32_t capacity, bool use_indices) {
    // calloc leaves both arrays null, the count zero and the texture null, so the first grow's
    // realloc acts as a plain allocation.
    auto *cache = static_cast<fast_draw_cache *>(calloc(1, sizeof(fast_draw_cache)));
    FAST_DRAW_REQUIRE(cache);
    cache->use_indices = use_indices;
    fast_draw_grow(cache, capacity);
    return cache;
}

void fast_draw_destroy(fast_draw_cache *cache) {
    if (!cache) return;
    free(cache->indices);
    free(cache->vertices);
    free(cache);
}

void fast_draw_grow(fast_draw_cache *cache, uint32_t capacity) {
    FAST_DRAW_REQUIRE(cache);
    size_t per_quad = cache->use_indices ? 4 : 6;
    cache->vertices = static_cast<ALLEGRO_VERTEX *>(
        realloc(cache->vertices, capacity * per_quad * sizeof(ALLEGRO_VERTEX)));
    if (cache->use_indices)
        cache->indices =
            static_cast<int32_t *>(realloc(cache->indices, capacity * 6 * sizeof(int32_t)));
    cache->capacity = capacity;
    // A request for zero quads may return null from realloc, so only a nonzero capacity is
    // checked.
    if (capacity != 0) {
        FAST_DRAW_REQUIRE(cache->vertices);
        if (cache->use_indices) FAST_DRAW_REQUIRE(cache->indices);
    }
}

void fast_draw_flush(fast_draw_cache *cache) {
    FAST_DRAW_REQUIRE(cache);
    if (cache->count == 0) return;
    if (cache->use_indices)
        al_draw_indexed_prim(cache->vertices, nullptr, cache->texture, cache->indices,
                             cache->count * 6, ALLEGRO_PRIM_TRIANGLE_LIST);
    else
        al_draw_prim(cache->vertices, nullptr, cache->texture, 0, cache->count * 6,
                     ALLEGRO_PRIM_TRIANGLE_LIST);
    // With the texture cleared, the next quad of any texture starts a fresh batch, and the flush
    // it triggers finds nothing to draw.
    cache->texture = nullptr;
    cache->count = 0;
}

void fast_draw_quad(fast_draw_cache *cache, ALLEGRO_BITMAP *bitmap, color tint, float sx, float sy,
                    float sw, float sh, float dx, float dy, float dw, float dh) {
    FAST_DRAW_REQUIRE(cache);
    // A sheet that failed to load leaves a hole in the table: nothing to draw.
    if (!bitmap) return;
    ALLEGRO_BITMAP *texture = bitmap;
    float ox = 0, oy = 0;
    if (al_is_sub_bitmap(bitmap)) {
        texture = al_get_parent_bitmap(bitmap);
        ox = static_cast<float>(al_get_bitmap_x(bitmap));
        oy = static_cast<float>(al_get_bitmap_y(bitmap));
    }
    // The flush comes before the new texture is recorded, so the queued quads are drawn with the
    // texture they were queued for.
    if (texture != cache->texture) fast_draw_flush(cache);
    cache->texture = texture;
    if (cache->capacity < static_cast<uint32_t>(cache->count) + 1)
        fast_draw_grow(cache, cache->capacity * 3 / 2 + 1);
    // Texture coordinates are in pixels of the parent bitmap: a source rectangle at (4, 8) in a
    // sub-bitmap placed at (32, 0) gives u 36 and v 8.
    float ul = sx + ox, vt = sy + oy, ur = ul + sw, vb = vt + sh;
    float x1 = dx, y1 = dy, x2 = dx + dw, y2 = dy + dh;
    ALLEGRO_COLOR c = al_map_rgba_f(tint.r, tint.g, tint.b, tint.a);
    int q = cache->count;
    if (cache->use_indices) {
        ALLEGRO_VERTEX *v = &cache->vertices[4 * q];
        v[0] = vertex(x1, y1, ul, vt, c);
        v[1] = vertex(x2, y1, ur, vt, c);
        v[2] = vertex(x2, y2, ur, vb, c);
        v[3] = vertex(x1, y2, ul, vb, c);
        int32_t *i = &cache->indices[6 * q];
        const int32_t base = 4 * q;
        // The two triangles are top-left, bottom-right, bottom-left and top-left, top-right,
        // bottom-right. For the third quad (q 2) the indices are 8, 10, 11, 8, 9, 10.
        const int32_t order[6] = {0, 2, 3, 0, 1, 2};
        for (int k = 0; k < 6; k++)
            i[k] = base + order[k];
    } else {
        // Without indices the same two triangles are written out in full, six vertices per quad.
        ALLEGRO_VERTEX *v = &cache->vertices[6 * q];
        v[0] = vertex(x1, y1, ul, vt, c);
        v[1] = vertex(x2, y2, ur, vb, c);
        v[2] = vertex(x1, y2, ul, vb, c);
        v[3] = vertex(x1, y1, ul, vt, c);
        v[4] = vertex(x2, y1, ur, vt, c);
        v[5] = vertex(x2, y2, ur, vb, c);
    }
    cache->count++;
}

void fast_draw_region(fast_draw_cache *cache, ALLEGRO_BITMAP *bitmap, float sx, float sy, float sw,
                      float sh, float dx, float dy) {
    fast_draw_quad(cache, bitmap, OPAQUE_WHITE, sx, sy, sw, sh, dx, dy, sw, sh);
}
