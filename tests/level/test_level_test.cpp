// The shared test level built through the loader, with one body dropped,
// walked and thrown against its floors, slopes, platforms, walls and ceiling.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include <cmath>

#include "level/level.h"
#include "tests/level/level_fixture.h"

namespace {
class TestLevel : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        build_test_level();
    }
    void run(int frames) {
        for (int i = 0; i < frames; i++)
            frame(s, render);
    }
};

TEST_F(TestLevel, IsBuiltFromItsStageFile) {
    EXPECT_FLOAT_EQ(s->level_bounds.w, 1024);
    EXPECT_FLOAT_EQ(s->level_bounds.h, 272);
    EXPECT_EQ(s->layers[0].count, 138);
    EXPECT_EQ(s->layers[1].count, 4);
    EXPECT_EQ(s->layers[3].count, 1);
    EXPECT_EQ(s->layers[4].count, 1) << "stored, never drawn";
    EXPECT_EQ(s->zone_count, 24);
    EXPECT_FLOAT_EQ(s->zones[23].rect.x, 896);
    EXPECT_FLOAT_EQ(s->zones[23].rect.y, 256);
    EXPECT_TRUE(s->goal.enabled);
    EXPECT_FLOAT_EQ(s->goal.x, 896);
    EXPECT_EQ(s->camera.mode[0], CAMERA_SCROLL_RIGHT);
    EXPECT_EQ(s->photo_keys_enabled, 1);
    EXPECT_EQ(level_restart_factory(), test_level_new);
    EXPECT_FLOAT_EQ(s->player.box.x, 32); // the real spawn: Pimbor standing on the floor
    EXPECT_FLOAT_EQ(s->player.box.y + s->player.box.h, 240);
}

TEST_F(TestLevel, DroppedBodiesLandWhereTheCaseTableSays) {
    struct row {
        const char *name;
        float x;
        float bottom; // 0: falls out of the level
    };
    const row rows[] = {
        {"floor A", 50, 240},
        {"top of the wall", 162, 192},
        {"45 up, centre on the block centre", 290, 235},
        {"plateau", 338, 208},
        {"45 down, centre on the block centre", 386, 219},
        {"one-way platform", 466, 177},
        {"floor B", 420, 240},
        {"pit", 570, 0},
        {"floor C", 700, 240},
        {"sunk patch", 994, 242},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        test_body_place(r.x, 100, 0, 0);
        run(90);
        if (r.bottom == 0) {
            EXPECT_GT(test_body.b.y, 272) << "falls out of the level";
            EXPECT_EQ(test_body.flags.ground, 0);
        } else {
            EXPECT_FLOAT_EQ(test_body.b.y2, r.bottom);
            EXPECT_NE(test_body.flags.ground, 0);
        }
    }
}

TEST_F(TestLevel, WallsStopBodiesAndTheCeilingBumpsThem) {
    // At 1 px a frame the body steps from 147 to 148, where it only touches
    // the wall, and is pushed back on the next step.
    test_body_place(120, 224, 1, 0);
    int stops = 0;
    for (int i = 0; i < 60; i++) {
        frame(s, render);
        EXPECT_LE(test_body.b.x, 148);
        if (test_body.flags.right == 2) {
            EXPECT_FLOAT_EQ(test_body.b.x, 147) << "floor(160 - 12 - 1)";
            stops++;
        }
    }
    EXPECT_GT(stops, 10);
    EXPECT_FLOAT_EQ(test_body.b.y2, 240) << "walked the floor without catching on seams";

    test_body_place(544.5f, 240, -1, 0); // in the pit, against floor B's right face
    run(1);
    EXPECT_FLOAT_EQ(test_body.b.x, 545);
    EXPECT_EQ(test_body.flags.left, 2);

    test_body_place(98, 180, 0, -3);
    test_body.my.accel = 0; // a steady rise into the block at col 6, row 10
    run(2);
    EXPECT_FLOAT_EQ(test_body.b.y, 178) << "floor(176 + 2)";
    EXPECT_EQ(test_body.flags.ceiling, 2);
}

TEST_F(TestLevel, WalkingUpAndDownTheSlopesKeepsContact) {
    test_body_place(260, 224, 1, 0);
    for (int i = 0; i < 60; i++) {
        frame(s, render);
        const box &b = test_body.b;
        SCOPED_TRACE(b.cx);
        EXPECT_EQ(test_body.flags.ground, 2);
        if (b.cx >= 296 && b.cx <= 313) {
            EXPECT_FLOAT_EQ(b.y2, std::ceil(528 - b.cx + 3)) << "feet 3 px into the surface";
        }
    }
    // Off the plateau's edge the centre is 6 px out over the slope, deeper
    // than the 3 px sink: the body drops for two frames, then keeps contact.
    test_body_place(340, 192, 1, 0);
    int airborne = 0;
    for (int i = 0; i < 90; i++) {
        frame(s, render);
        SCOPED_TRACE(test_body.b.cx);
        if (test_body.b.cx < 392)
            airborne += test_body.flags.ground != 2;
        else
            EXPECT_EQ(test_body.flags.ground, 2);
    }
    EXPECT_EQ(airborne, 2);
    EXPECT_FLOAT_EQ(test_body.b.y2, 240) << "down onto floor B";
}

TEST_F(TestLevel, DrawPaintsTheTilesInTheView) {
    al_set_target_bitmap(render->bitmaps[FIXTURE_TILESET]);
    al_clear_to_color(al_map_rgb(200, 100, 50));
    frame(s, render, true);
    unsigned char r, g, b;
    al_unmap_rgb(al_get_pixel(render->screen, 8, 250), &r, &g, &b);
    EXPECT_EQ(r, 200) << "a floor tile";
    EXPECT_EQ(b, 50);
    al_unmap_rgb(al_get_pixel(render->screen, 8, 8), &r, &g, &b);
    EXPECT_EQ(r, 40) << "the layer-4 tile at (0, 0) is not drawn";
    al_unmap_rgb(al_get_pixel(render->screen, 200, 100), &r, &g, &b);
    EXPECT_EQ(r, 40) << "open sky";
}
} // namespace
