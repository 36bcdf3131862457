/*
 * Checks the quad batching cache. Quads from one texture pile up as vertices until a quad from
 * another texture, or an explicit flush, draws them in one call and empties the batch. An indexed
 * cache stores four corners and six indices per quad, while a plain cache stores six vertices.
 * Sub-bitmaps are folded into their parent sheet, with their offset added to the texture
 * coordinates. The fixture works on memory bitmaps so that drawn pixels can be read back.
 */
#include "core/fast_draw.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>
#include <vector>

namespace {
// A white tint leaves the texture's colours as they are.
constexpr color WHITE = {1, 1, 1, 1};

struct FastDrawTest : testing::Test {
    ALLEGRO_BITMAP *sheet = nullptr, *other = nullptr, *target = nullptr;
    fast_draw_cache *cache = nullptr;

    void SetUp() override {
        ASSERT_TRUE(al_init_primitives_addon());
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        sheet = make(64, 64, al_map_rgb(255, 0, 0));
        other = make(16, 16, al_map_rgb(0, 0, 255));
        target = make(32, 32, al_map_rgb(0, 0, 0));
        al_set_target_bitmap(target);
        // Starts empty, with capacity 0, and indexed; passing false instead gives a cache with no
        // index array.
        cache = fast_draw_create(0, true);
    }
    void TearDown() override {
        fast_draw_destroy(cache);
        // The target is unset before the bitmaps it might refer to are destroyed.
        al_set_target_bitmap(nullptr);
        al_destroy_bitmap(target);
        al_destroy_bitmap(other);
        al_destroy_bitmap(sheet);
    }
    static ALLEGRO_BITMAP *make(int w, int h, ALLEGRO_COLOR c) {
        ALLEGRO_BITMAP *b = al_create_bitmap(w, h);
        al_set_target_bitmap(b);
        al_clear_to_color(c);
        return b;
    }
    unsigned char red_at(int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(target, x, y), &r, &g, &b);
        return r;
    }
};

void expect_vertex(const ALLEGRO_VERTEX &v, float x, float y, float u, float vv) {
    EXPECT_EQ(v.x, x);
    EXPECT_EQ(v.y, y);
    EXPECT_EQ(v.z, 0);
    EXPECT_EQ(v.u, u);
    EXPECT_EQ(v.v, vv);
}
} // namespace

TEST_F(FastDrawTest, CapacityGrowsByHalfAgainPlusOneAndNeverShrinks) {
    std::vector<uint32_t> seen;
    for (int i = 0; i < 139; i++) {
        fast_draw_region(cache, sheet, 0, 0, 1, 1, 0, 0);
        if (seen.empty() || seen.back() != cache->capacity) seen.push_back(cache->capacity);
    }
    // Each growth takes the old capacity plus half of it, rounded down, plus one: 0 to 1, 1 to 2,
    // 2 to 4, 4 to 7, and finally 92 + 46 + 1 = 139, counted in quads.
    EXPECT_EQ(seen, (std::vector<uint32_t>{1, 2, 4, 7, 11, 17, 26, 40, 61, 92, 139}));
    EXPECT_EQ(cache->count, 139);
    fast_draw_flush(cache);
    // A flush empties the batch but keeps the storage.
    EXPECT_EQ(cache->capacity, 139u);
}

TEST_F(FastDrawTest, IndexedQuadsTakeFourCornersAndSixIndices) {
    fast_draw_region(cache, sheet, 0, 0, 1, 1, 0, 0);
    // Draws source rectangle (2, 3), 4 by 5, at (10, 20) as 8 by 6. As the second quad, its
    // corners start at vertex 4 and its indices at 6.
    fast_draw_quad(cache, sheet, WHITE, 2, 3, 4, 5, 10, 20, 8, 6);
    const ALLEGRO_VERTEX *v = &cache->vertices[4];
    expect_vertex(v[0], 10, 20, 2, 3);
    expect_vertex(v[1], 18, 20, 6, 3);
    expect_vertex(v[2], 18, 26, 6, 8);
    expect_vertex(v[3], 10, 26, 2, 8);
    const int32_t *i = &cache->indices[6];
    // The two triangles, 4-6-7 and 4-5-6, share the diagonal from corner 4 to corner 6.
    EXPECT_EQ(std::vector<int32_t>(i, i + 6), (std::vector<int32_t>{4, 6, 7, 4, 5, 6}));
}

TEST_F(FastDrawTest, PlainQuadsTakeSixVertices) {
    fast_draw_cache *plain = fast_draw_create(0, false);
    fast_draw_quad(plain, sheet, {0.5f, 1, 1, 1}, 2, 3, 4, 5, 10, 20, 8, 6);
    EXPECT_EQ(plain->indices, nullptr);
    const ALLEGRO_VERTEX *v = plain->vertices;
    expect_vertex(v[0], 10, 20, 2, 3);
    // The triangles are top-left, bottom-right, bottom-left and then top-left, top-right,
    // bottom-right.
    expect_vertex(v[1], 18, 26, 6, 8);
    expect_vertex(v[2], 10, 26, 2, 8);
    expect_vertex(v[3], 10, 20, 2, 3);
    expect_vertex(v[4], 18, 20, 6, 3);
    expect_vertex(v[5], 18, 26, 6, 8);
    // The tint is copied into each vertex's colour.
    EXPECT_FLOAT_EQ(v[5].color.r, 0.5f);
    fast_draw_flush(plain);
    // Red halved by the 0.5 tint is still above zero.
    EXPECT_GT(red_at(12, 22), 0); // the red sheet landed
    fast_draw_destroy(plain);
}

TEST_F(FastDrawTest, SubBitmapsOfOneSheetShareItsTexture) {
    ALLEGRO_BITMAP *a = al_create_sub_bitmap(sheet, 16, 0, 16, 16);
    ALLEGRO_BITMAP *b = al_create_sub_bitmap(sheet, 32, 16, 16, 16);
    fast_draw_region(cache, a, 1, 2, 4, 4, 0, 0);
    fast_draw_region(cache, b, 1, 2, 4, 4, 4, 0);
    EXPECT_EQ(cache->count, 2);
    EXPECT_EQ(cache->texture, sheet);
    // Sub-bitmap a starts at x 16 of the sheet, so source x 1 becomes u 17. Sub-bitmap b starts at
    // (32, 16), so (1, 2) becomes (33, 18).
    EXPECT_EQ(cache->vertices[0].u, 17);
    EXPECT_EQ(cache->vertices[4].u, 33);
    EXPECT_EQ(cache->vertices[4].v, 18);
    EXPECT_EQ(red_at(1, 1), 0); // nothing drawn yet
    fast_draw_flush(cache);
    al_destroy_bitmap(b);
    al_destroy_bitmap(a);
}

TEST_F(FastDrawTest, AnotherSheetDrawsTheEarlierQuadsFirst) {
    fast_draw_region(cache, sheet, 0, 0, 4, 4, 0, 0);
    fast_draw_region(cache, sheet, 0, 0, 4, 4, 4, 0);
    // The new texture flushes both red quads at once and starts its own batch of one.
    fast_draw_region(cache, other, 0, 0, 4, 4, 20, 20);
    EXPECT_EQ(red_at(1, 1), 255);
    EXPECT_EQ(red_at(5, 1), 255);
    EXPECT_EQ(cache->count, 1);
    EXPECT_EQ(cache->texture, other);
    fast_draw_flush(cache);
    EXPECT_EQ(cache->count, 0);
    EXPECT_EQ(cache->texture, nullptr);
    // after a flush the next quad starts a batch of its own
    fast_draw_region(cache, sheet, 0, 0, 4, 4, 0, 8);
    EXPECT_EQ(cache->count, 1);
    // A batch is not drawn until it is flushed.
    EXPECT_EQ(red_at(1, 9), 0);
    fast_draw_flush(cache);
    EXPECT_EQ(red_at(1, 9), 255);
}

TEST_F(FastDrawTest, EmptyFlushAndUnloadedSheetsChangeNothing) {
    fast_draw_flush(cache);
    EXPECT_EQ(cache->count, 0);
    EXPECT_EQ(cache->capacity, 0u);
    fast_draw_region(cache, sheet, 0, 0, 4, 4, 0, 0);
    // A null bitmap is ignored: no quad is added and the batch keeps its texture.
    fast_draw_region(cache, nullptr, 0, 0, 4, 4, 8, 8);
    EXPECT_EQ(cache->count, 1);
    EXPECT_EQ(cache->texture, sheet);
    fast_draw_flush(cache);
    // The spot where the ignored quad would have gone stays black.
    EXPECT_EQ(red_at(9, 9), 0);
}

TEST(FastDrawDeath, GrowingNoCacheStops) {
    // Growing a null cache must abort with a message containing "cache", and destroying null must
    // return quietly.
    EXPECT_DEATH(fast_draw_grow(nullptr, 4), "cache");
    fast_draw_destroy(nullptr);
}
