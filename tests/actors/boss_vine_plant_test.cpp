/*
 * Covers the vine plant boss, using the BossRoom fixture directly. Over 3000 updates its head must
 * stay within x 2896 to 3120 and y 48 to 240, yet reach past the inner area of x 2960 to 3056 and
 * y 112 to 176 on every side. It must also kill a player placed on its head. The vine array holds
 * screen positions: the first pair is the head's centre and the next three pairs a fixed stem at x
 * 3024, each shifted by the camera offset.
 */
#include "actors/boss_vine_plant.h"

#include "tests/actors/boss_room.h"

TEST_F(BossRoom, VinePlantHeadRoamsInsideItsGrownAreaAndBites) {
    boss_vine_plant_spawn();
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    // With offsets (-2800, -10), a world point (x, y) appears in the vine array as (x - 2800, y -
    // 10).
    s->camera.offset_x[0] = -2800.0f;
    s->camera.offset_y[0] = -10.0f;
    for (int f = 0; f < 3000; f++) {
        boss_vine_plant_update(s);
        const box &h = boss_vine_plant_peek().head_box;
        left = std::min(left, h.x);
        right = std::max(right, h.x2);
        top = std::min(top, h.y);
        bottom = std::max(bottom, h.y2);
    }
    EXPECT_GE(left, 2896.0f);
    EXPECT_LE(right, 3120.0f);
    EXPECT_GE(top, 48.0f);
    EXPECT_LE(bottom, 240.0f);
    // It swings past its area on every side.
    EXPECT_LT(left, 2960.0f);
    EXPECT_GT(right, 3056.0f);
    EXPECT_LT(top, 112.0f);
    EXPECT_GT(bottom, 176.0f);

    const boss_vine_plant_statics &v = boss_vine_plant_peek();
    EXPECT_FLOAT_EQ(v.vine[0], v.head_box.cx - 2800.0f);
    EXPECT_FLOAT_EQ(v.vine[1], v.head_box.cy - 10.0f);
    // The stem points are at world (3024, 96), (3024, 192) and (3024, 288).
    const float stem[] = {3024 - 2800.0f, 96 - 10.0f,     3024 - 2800.0f,
                          192 - 10.0f,    3024 - 2800.0f, 288 - 10.0f};
    for (int k = 0; k < 6; k++)
        EXPECT_FLOAT_EQ(v.vine[2 + k], stem[k]) << k;

    EXPECT_EQ(s->player.dying, 0);
    place_player(v.head_box.cx + 10, v.head_box.cy + 10);
    boss_vine_plant_update(s);
    EXPECT_EQ(s->player.dying, 1);
}
