/*
 * Tests for the puff pool shared by the cloud actors. cloud_puffs_add takes its position and drift
 * from game_rand in a fixed order. cloud_puffs_update moves each puff with the cloud and its own
 * drift, grows or shrinks it, and removes it below size 0 by moving the last puff into its slot.
 * The tests also cover cloud_puffs_draw, which layers one circle per shade, and cloud_steer.
 */
#include "actors/cloud_puffs.h"

#include <allegro5/allegro.h>

#include <vector>

#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "tests/level/level_fixture.h"

namespace {
// One puff of size 1 at rest, followed frame by frame until it is gone.
std::vector<float> puff_life(cloud_puff_turn turn, float rate) {
    cloud_puff_pool p = {};
    cloud_puffs_add(&p, 100, 0, 100, 0, rate);
    // Zero drift leaves only size and rate changing. A size of -1 marks the frame the puff was
    // removed, and the loop stops at 200 frames.
    p.mx[0].speed = p.my[0].speed = 0.0f;
    std::vector<float> sizes;
    while (p.count > 0 && sizes.size() < 200) {
        cloud_puffs_update(&p, 0.0f, 0.0f, turn, 60.0);
        sizes.push_back(p.count > 0 ? p.size[0] : -1.0f);
    }
    return sizes;
}
} // namespace

TEST(CloudPuffs, ThePositionIsDrawnYFirstThenXThenTheTwoDrifts) {
    // Reseeding replays the same draws, so the four values here must match what the add takes, in
    // that order.
    game_srand(99);
    const float y = rand_float(40, 9), x = rand_float(10, 20);
    const float vx = rand_float(-0.3f, 0.6f), vy = rand_float(0.1f, 0.3f);
    game_srand(99);
    cloud_puff_pool p = {};
    cloud_puffs_add(&p, 10, 20, 40, 9, 0.3f);
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, x);
    EXPECT_FLOAT_EQ(p.box[0].y, y);
    EXPECT_FLOAT_EQ(p.box[0].w, 3.0f);
    EXPECT_FLOAT_EQ(p.mx[0].speed, vx);
    EXPECT_FLOAT_EQ(p.my[0].speed, vy);
    EXPECT_FLOAT_EQ(p.size[0], 1.0f);
    EXPECT_FLOAT_EQ(p.rate[0], 0.3f);
    // Adds past the pool's capacity are dropped, leaving count at CLOUD_PUFF_MAX.
    for (int i = 1; i < CLOUD_PUFF_MAX + 5; i++)
        cloud_puffs_add(&p, 10, 20, 40, 9, 0.3f);
    EXPECT_EQ(p.count, CLOUD_PUFF_MAX);
}

TEST(CloudPuffs, TheBombersPuffsTurnOnSizeTheRidersOnRate) {
    // Size 1 at 0.3: 1.3, then 1.63 turns the rate to -0.1; 1.53 is still
    // above 1.5 and turns it again; from there it shrinks ever faster.
    const std::vector<float> bomber = puff_life(PUFF_TURN_ON_SIZE, 0.3f);
    // The bomber's puff is removed in its 13th frame; the last entry is the -1 removal marker.
    ASSERT_GE(bomber.size(), 5u);
    EXPECT_NEAR(bomber[0], 1.3f, 1e-5f);
    EXPECT_NEAR(bomber[1], 1.63f, 1e-5f);
    EXPECT_NEAR(bomber[2], 1.53f, 1e-5f);
    EXPECT_NEAR(bomber[3], 1.43f, 1e-5f);
    EXPECT_NEAR(bomber[4], 1.32f, 1e-5f);
    EXPECT_EQ(bomber.back(), -1.0f) << "removed below size 0";
    EXPECT_EQ(bomber.size(), 13u);
    // The rider's grows until its rate passes 1.5: 0.2 x 1.1^n, n = 22.
    const std::vector<float> rider = puff_life(PUFF_TURN_ON_RATE, 0.2f);
    // The peak at index 21 is the 22nd frame, which matches n = 22 in the comment above.
    size_t peak = 0;
    for (size_t i = 1; i < rider.size(); i++)
        if (rider[i] > rider[peak]) peak = i;
    EXPECT_EQ(peak, 21u);
    EXPECT_GT(rider[peak], 15.0f);
    EXPECT_EQ(rider.back(), -1.0f);
    EXPECT_GT(rider.size(), 40u);
}

TEST(CloudPuffs, PuffsTravelWithTheCloudAndTheLastMovesIntoARemovedSlot) {
    cloud_puff_pool p = {};
    for (int i = 0; i < 3; i++) {
        cloud_puffs_add(&p, 100.0f * i, 0, 50, 0, 0.3f);
        // Each puff starts at exactly 100 times i, since the x span is 0, and drifts 0.5 per
        // frame.
        p.mx[i].speed = 0.5f;
        p.my[i].speed = 0.0f;
    }
    // Puff 1 goes below zero this frame and is removed.
    p.size[1] = 0.05f;
    p.rate[1] = -0.1f;
    cloud_puffs_update(&p, 2.0f, -1.0f, PUFF_TURN_ON_SIZE, 60.0);
    ASSERT_EQ(p.count, 2);
    EXPECT_FLOAT_EQ(p.box[0].x, 2.5f);
    // Worked: the third puff moves from 200 by 2 with the cloud plus its own 0.5 of drift,
    // reaching 202.5. Its y is 50 - 1 = 49, and its centre is 202.5 + 1.5 = 204.
    EXPECT_FLOAT_EQ(p.box[1].x, 202.5f) << "the third puff took the removed one's slot";
    EXPECT_FLOAT_EQ(p.box[1].y, 49.0f);
    EXPECT_FLOAT_EQ(p.box[1].cx, 204.0f) << "refreshed";
}

// The inner circles of a small puff have radius 0 or less: they are skipped,
// so only the dark rim is drawn.
TEST(CloudPuffs, CirclesWithoutARadiusAreSkipped) {
    render_context *render = fixture_render_create();
    // Per the row comments, each circle's radius is the puff's size plus the shade's last field;
    // at size 4 they are 5.5, 3, 2.5 and 2.
    const cloud_puff_shade shades[CLOUD_PUFF_SHADES] = {
        {0, 0, 0, 0.0f, 1.5f},
        {255, 0, 0, 0.0f, -1.0f},
        {0, 255, 0, 0.0f, -1.5f},
        {0, 0, 255, 0.0f, -2.0f},
    };
    struct row {
        float size;
        float r, g, b; // at the centre
    };
    const row rows[] = {
        {0.5f, 0, 0, 0}, // radii 2, -0.5, -1, -1.5
        {1.0f, 0, 0, 0}, // radius 0 for the second
        {4.0f, 0, 0, 1}, // all four
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.size);
        cloud_puff_pool p = {};
        // A 3 px box at 98.5 is centred on pixel (100, 100), the one sampled.
        box_make(&p.box[0], 98.5f, 98.5f, 3, 3);
        p.size[0] = r.size;
        p.count = 1;
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgb(255, 255, 255));
        cloud_puffs_draw(&p, shades, nullptr, 0.0f, render);
        const ALLEGRO_COLOR c = al_get_pixel(render->screen, 100, 100);
        EXPECT_NEAR(c.r, r.r, 0.01f);
        EXPECT_NEAR(c.g, r.g, 0.01f);
        EXPECT_NEAR(c.b, r.b, 0.01f);
    }
    fixture_render_destroy(render);
}

TEST(CloudPuffs, TheSteerTurnsAtOnceAndBobsBetween32And48) {
    struct row {
        float player_cx, speed_before, y;
        float accel_after, speed_after, bob_after;
    };
    const row rows[] = {
        {300, -2.0f, 40, 0.2f, 0.0f, 0.11f}, // player right: a leftward speed drops
        {300, 1.5f, 40, 0.2f, 1.5f, 0.11f},  // already heading there
        {100, 1.5f, 40, -0.2f, 0.0f, 0.11f}, // player left
        {200, 1.5f, 40, -0.2f, 0.0f, 0.11f}, // level counts as left
        {300, 0.0f, 31, 0.2f, 0.0f, 0.11f},  // above 32: down
        {300, 0.0f, 49, 0.2f, 0.0f, -0.11f}, // below 48: up
    };
    for (const row &r : rows) {
        // The first three motion fields are speed, accel and max.
        motion mx = {r.speed_before, 0.0f, 3.0f, 0.0f}, my = {0.0f, -0.11f, 1.0f, 0.0f};
        // Row y 31 starts rising at -0.11, and all other rows start sinking at 0.11. The bob turns
        // it down above 32 and up below 48.
        if (r.y != 31) my.accel = 0.11f;
        box cloud;
        // The cloud is 20 wide at x 190, so its centre is 200. A player at 200 counts as left of
        // it.
        box_make(&cloud, 190, r.y, 20, 26);
        cloud_steer(&mx, &my, cloud, r.player_cx, 0.2f);
        EXPECT_FLOAT_EQ(mx.accel, r.accel_after) << r.player_cx << " " << r.speed_before;
        EXPECT_FLOAT_EQ(mx.speed, r.speed_after) << r.player_cx << " " << r.speed_before;
        EXPECT_FLOAT_EQ(my.accel, r.bob_after) << r.y;
    }
}
