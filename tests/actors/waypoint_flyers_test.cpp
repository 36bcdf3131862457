/*
 * Checks the waypoint flyer pool. Spawning turns tile coordinates into pixels and refuses any
 * flyer past WAYPOINT_FLYER_MAX. Each update aims a fixed-size acceleration at the current
 * waypoint and steps to the next one when the box touches a square around it, while the wing
 * values swing back and forth. After each update the tests apply motion and refresh the boxes
 * themselves, as a frame loop would, so steering and movement are checked apart. The drawing test
 * reads pixels off a headless screen through a camera offset.
 */
#include "actors/waypoint_flyers.h"

#include <allegro5/allegro.h>

#include <cmath>
#include <vector>

#include "tests/actors/actor_fixture.h"
#include "tests/actors/draw_probe.h"
#include "tests/level/level_fixture.h"

namespace {
class WaypointFlyers : public ActorTest {};
} // namespace

// The arguments are a start tile and three waypoint tiles, at 16 pixels a tile: (10, 5) gives the
// box corner (160, 80), and the 18 by 14 box then has its centre at (169, 87).
TEST_F(WaypointFlyers, PositionsComeInTilesAndTheSeventeenthFlyerIsNotMade) {
    waypoint_flyer_spawn(s, 10, 5, 20, 5, 20, 10, 10, 10);
    const waypoint_flyer_pool &p = s->waypoint_flyers;
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 160);
    EXPECT_FLOAT_EQ(p.box[0].y, 80);
    EXPECT_FLOAT_EQ(p.box[0].w, 18);
    EXPECT_FLOAT_EQ(p.box[0].h, 14);
    // 160 plus half of 18 gives 169, so spawn has already filled the derived fields.
    EXPECT_FLOAT_EQ(p.box[0].cx, 169) << "refreshed";
    EXPECT_FLOAT_EQ(p.wx[0].v[0], 320);
    EXPECT_FLOAT_EQ(p.wy[0].v[1], 160);
    EXPECT_FLOAT_EQ(p.wx[0].v[2], 160);
    EXPECT_EQ(p.waypoint[0], 0);
    EXPECT_EQ(p.mx[0].speed, 0.0f) << "it starts at rest";
    EXPECT_EQ(p.mx[0].max, 2.0f);
    EXPECT_EQ(p.my[0].max, 2.0f);
    EXPECT_LE(std::abs(p.wing_a[0]), 0.1f);
    EXPECT_LE(std::abs(p.wing_a_step[0]), 0.1f);
    EXPECT_EQ(p.wing_b[0], -0.1f);
    EXPECT_EQ(p.wing_b_step[0], 0.1f);
    // The loop makes WAYPOINT_FLYER_MAX more attempts, one more than the pool has room for, so the
    // last attempt is dropped and the count stays at the maximum.
    for (int i = 1; i < WAYPOINT_FLYER_MAX + 1; i++)
        waypoint_flyer_spawn(s, 0, 0, 0, 0, 0, 0, 0, 0);
    EXPECT_EQ(p.count, WAYPOINT_FLYER_MAX);
}

TEST_F(WaypointFlyers, ItLoopsThroughItsWaypointsForEverNeverFasterThanTwoAPixelsAFrame) {
    waypoint_flyer_spawn(s, 10, 5, 20, 5, 20, 10, 10, 10);
    waypoint_flyer_pool &p = s->waypoint_flyers;
    waypoint_flyers_update(s);
    // From its centre (169, 87) to (320, 80): right and a little up.
    const double heading = std::atan2(7.0, 151.0);
    // The acceleration has length 0.2 along the heading. dy is 80 minus 87, so the y part is
    // negative, which is up on screen.
    EXPECT_NEAR(p.mx[0].accel, 0.2 * std::cos(heading), 1e-6);
    EXPECT_NEAR(p.my[0].accel, -0.2 * std::sin(heading), 1e-6);
    std::vector<int> order;
    float fastest = 0.0f;
    for (int f = 0; f < 3000; f++) {
        const int before = p.waypoint[0];
        // The square of half-size 18 about the waypoint it is heading for.
        const float tx = p.wx[0].v[before], ty = p.wy[0].v[before];
        // Taken before the update, because the update tests the box as it stands before this
        // frame's move.
        const bool near = box_touches_square(tx, ty, 18, &p.box[0]);
        waypoint_flyers_update(s);
        // The waypoint changes on exactly the frames where the box touched the target's square,
        // and on no others.
        ASSERT_EQ(p.waypoint[0] != before, near) << f;
        if (p.waypoint[0] != before) order.push_back(p.waypoint[0]);
        // Moves by the speeds and then refreshes, so the next frame's touch test sees the new
        // edges and centre.
        motion_apply_all(p.box, p.mx, p.my, p.count, s->fps);
        boxes_refresh(p.box, p.count);
        fastest = std::max({fastest, std::abs(p.mx[0].speed), std::abs(p.my[0].speed)});
    }
    ASSERT_GE(order.size(), 6u);
    for (size_t k = 0; k < order.size(); k++)
        EXPECT_EQ(order[k], static_cast<int>((k + 1) % 3)) << k;
    EXPECT_LE(fastest, 2.0f);
    // Equality with 2 shows the speed is clamped at the cap, not merely kept under it.
    EXPECT_EQ(fastest, 2.0f) << "and it reaches the limit, so it overshoots";
    EXPECT_EQ(p.count, 1) << "never removed";
}

TEST_F(WaypointFlyers, TheWingValuesSwingBetweenAboutMinusOneAndOne) {
    // All four points are the same tile, since only the wings are watched here.
    waypoint_flyer_spawn(s, 10, 5, 10, 5, 10, 5, 10, 5);
    float lo = 9, hi = -9;
    for (int f = 0; f < 200; f++) {
        waypoint_flyers_update(s);
        lo = std::min(lo, s->waypoint_flyers.wing_b[0]);
        hi = std::max(hi, s->waypoint_flyers.wing_b[0]);
    }
    // Each turns once it has passed 1, so it may end a step beyond.
    EXPECT_LT(lo, -0.99f);
    // Steps of 0.1 can end one step past 1, hence the bound of 1.1 with room for float rounding.
    EXPECT_GE(lo, -1.1f - 1e-5f);
    EXPECT_GT(hi, 0.99f);
    EXPECT_LE(hi, 1.1f + 1e-5f);
}

TEST_F(WaypointFlyers, AFlyerIsDrawnWithItsBodyEyesAndRedSpots) {
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *b = render->screen;
    al_set_target_bitmap(b);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    waypoint_flyer_spawn(s, 10, 5, 20, 5, 20, 10, 10, 10); // centre (169, 87)
    // Zeroed wing values give a fixed pose for the pixel checks.
    s->waypoint_flyers.wing_a[0] = 0;
    s->waypoint_flyers.wing_b[0] = 0;
    s->camera.offset_x[0] = -100;
    // Offsets add to world positions: 169 − 100 = 69 and 87 + 20 = 107.
    s->camera.offset_y[0] = 20; // centre on screen (69, 107)
    waypoint_flyers_draw(s);
    // The spots sit 3 pixels either side of the centre column and 3 pixels below the centre row.
    EXPECT_TRUE(pixel_is(b, 66, 110, 224, 26, 14)) << "the left red spot";
    EXPECT_TRUE(pixel_is(b, 72, 110, 224, 26, 14)) << "the right red spot";
    EXPECT_TRUE(pixel_is(b, 66, 113, 255, 255, 255)) << "a white dot on it";
    EXPECT_TRUE(pixel_is(b, 61, 99, 255, 255, 255)) << "the left eye";
    EXPECT_TRUE(pixel_is(b, 63, 102, 0, 0, 0)) << "its pupil";
    EXPECT_TRUE(pixel_is(b, 59, 107, 99, 99, 99)) << "the grey body";
    EXPECT_GT(inked(b, 52, 100, 58, 120), 10) << "the left wing's tips";
    EXPECT_GT(inked(b, 80, 100, 86, 120), 10) << "the right wing's tips";
    // The bands above and below the flyer hold no ink, so the offset moved the whole drawing.
    EXPECT_EQ(inked(b, 0, 0, 480, 90) + inked(b, 0, 125, 480, 270), 0);
    fixture_render_destroy(render);
}
