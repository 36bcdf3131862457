/*
 * Tests tile storage and drawing on a 220 by 17 grid of 16 px cells. tile_add turns a cell into a
 * box and a source position in one layer. tile_draw_layer queues one quad per visible tile into
 * the render context's fast-draw buffer, which the fixture reads back vertex by vertex. draw
 * resets the buffer count first, so each check sees only that call's quads.
 */
#include "level/tiles.h"

#include <gtest/gtest.h>

#include "core/fast_draw.h"
#include "level/level.h"
#include "tests/level/level_fixture.h"

namespace {
class Tiles : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        level_set_grid(s, render, 220, 17, 16, 16);
    }
    int queued() const { return render->fast_draw->count; }
    // The top-left vertex of queued quad q (4 vertices a quad, indexed).
    const ALLEGRO_VERTEX &corner(int q) const { return render->fast_draw->vertices[4 * q]; }
    void draw(int layer) {
        render->fast_draw->count = 0;
        tile_draw_layer(s, layer, FIXTURE_TILESET, &s->camera, render);
    }
};

TEST_F(Tiles, AddStoresTheCellBoxAndSource) {
    tile_add(s, 2, 5, 3, 18, 35);
    const tile_layer &l = s->layers[2];
    ASSERT_EQ(l.count, 1);
    EXPECT_FLOAT_EQ(l.box[0].x, 80);
    EXPECT_FLOAT_EQ(l.box[0].y, 48);
    EXPECT_FLOAT_EQ(l.box[0].w, 16);
    EXPECT_FLOAT_EQ(l.box[0].y2, 64);
    EXPECT_EQ(l.src_x[0], 18);
    EXPECT_EQ(l.src_y[0], 35);
}

// i % 220 and i / 220 keep every cell inside the 220-column grid, so the one refused add is
// refused for capacity alone. Layers -1 and 5 fall outside the layers.
TEST_F(Tiles, AppendsBeyondCapacityOrOutsideTheLayersAreRefused) {
    for (int i = 0; i < TILE_LAYER_CAPACITY + 1; i++)
        tile_add(s, 0, static_cast<uint32_t>(i % 220), static_cast<uint32_t>(i / 220), i, 0);
    EXPECT_EQ(s->layers[0].count, TILE_LAYER_CAPACITY);
    EXPECT_EQ(s->layers[0].src_x[TILE_LAYER_CAPACITY - 1], TILE_LAYER_CAPACITY - 1);
    EXPECT_EQ(s->layers[1].count, 0) << "nothing spilled into the next layer";
    tile_add(s, -1, 0, 0, 1, 1);
    tile_add(s, 5, 0, 0, 1, 1);
    for (int l = 1; l < TILE_LAYER_COUNT; l++)
        EXPECT_EQ(s->layers[l].count, 0);
}

TEST_F(Tiles, DrawQueuesOnlyTilesOverlappingTheView) {
    draw(0);
    EXPECT_EQ(queued(), 0) << "an empty layer queues nothing";

    tile_add(s, 0, 29, 0, 1, 1);  // x 464: inside
    tile_add(s, 0, 30, 0, 18, 1); // x 480: touches the view's right edge only
    // Of the four tiles, only the one starting at x 480 is left out, and the other three are
    // queued in the order they were added.
    tile_add(s, 0, 0, 16, 35, 1); // y 256: inside at the bottom
    tile_add(s, 0, 2, 3, 52, 18); // inside
    draw(0);
    ASSERT_EQ(queued(), 3);
    EXPECT_FLOAT_EQ(corner(0).x, 464) << "insertion order";
    EXPECT_FLOAT_EQ(corner(1).y, 256);
    EXPECT_FLOAT_EQ(corner(2).x, 32);
    EXPECT_FLOAT_EQ(corner(2).y, 48);
    EXPECT_FLOAT_EQ(corner(2).u, 52) << "the source region";
    EXPECT_FLOAT_EQ(corner(2).v, 18);
    // Vertex 2 of a quad is the corner opposite vertex 0, 16 px further on in both the source and
    // the screen.
    const ALLEGRO_VERTEX &far = render->fast_draw->vertices[4 * 2 + 2];
    EXPECT_FLOAT_EQ(far.u - corner(2).u, 16);
    EXPECT_FLOAT_EQ(far.y - corner(2).y, 16);
}

TEST_F(Tiles, DestinationsAreWholePixels) {
    tile_add(s, 1, 7, 0, 1, 1); // x 112
    // A camera offset of -100.6 puts x 112 at 11.4, and the -0.4 offset puts y 0 at -0.4. Both are
    // floored, to 11 and -1.
    box_make(&s->camera.view[0], 100.6f, 0, 480, 270);
    s->camera.offset_x[0] = -100.6f;
    s->camera.offset_y[0] = -0.4f;
    draw(1);
    ASSERT_EQ(queued(), 1);
    EXPECT_FLOAT_EQ(corner(0).x, 11) << "floor(112 - 100.6), not 12";
    EXPECT_FLOAT_EQ(corner(0).y, -1);
}

// A sheet index with no bitmap, a negative or too-large sheet index, or a layer past the last each
// queue nothing.
TEST_F(Tiles, NothingWithoutASheetOrOutsideTheLayers) {
    tile_add(s, 0, 1, 1, 1, 1);
    tile_draw_layer(s, 0, 5, &s->camera, render); // no bitmap loaded under 5
    tile_draw_layer(s, 0, -1, &s->camera, render);
    tile_draw_layer(s, 0, 4096, &s->camera, render);
    tile_draw_layer(s, 7, FIXTURE_TILESET, &s->camera, render);
    EXPECT_EQ(queued(), 0);
}
} // namespace
