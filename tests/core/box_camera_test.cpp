/*
 * Checks box geometry and camera following. box_make fills a box's edges and centre from its
 * position and size, and box_refresh recomputes them after x or y changes. The clamp test shows
 * that skipping the refresh leaves stale edges in use. The camera tests run camera_init on a 480
 * by 270 logical screen and then call camera_follow under each mode. They read the view rectangle
 * and the drawing offset it yields, including under a seeded shake.
 */
#include <gtest/gtest.h>

#include "core/box.h"
#include "core/camera.h"
#include "core/platform/game_rand.h"
#include "core/render.h"

namespace {
// box_make fills b, and the filled box is returned by value.
box make(float x, float y, float w, float h) {
    box b;
    return box_make(&b, x, y, w, h);
}

// Only the size fields that camera_init reads are set.
render_context logical_screen() {
    render_context r{};
    r.width = 480;
    r.height = 270;
    return r;
}
} // namespace

TEST(Box, OverlapTruncatesThenComparesStrictly) {
    struct {
        box a, b;
        bool overlaps;
    } cases[] = {
        {make(0, 0, 10, 10), make(10, 0, 10, 10), false},      // shared edge
        {make(0, 0, 10.9f, 10), make(10.2f, 0, 5, 10), false}, // under a pixel after truncation
        {make(0, 0, 11.5f, 10), make(10.2f, 0, 5, 10), true},
        {make(-0.5f, 0, 0.9f, 5), make(0, 0, 5, 5), false}, // -0.5 counts as 0, x2 0.4 as 0
        {make(-3, -3, 4, 4), make(0, 0, 5, 5), true},
        {make(0, 20, 10, 10), make(0, 0, 10, 10), false},
    };
    // Edges are cut to integers and compared with <. In the second case 10.9 and 10.2 both become
    // 10, which is not past 10; in the third, 11.5 becomes 11 and the boxes overlap. Each pair is
    // also tried swapped.
    for (auto &c : cases) {
        EXPECT_EQ(box_overlaps(&c.a, &c.b), c.overlaps) << c.a.x << "," << c.a.x2;
        EXPECT_EQ(box_overlaps(&c.b, &c.a), c.overlaps);
    }
    box b = make(10, 10, 10, 10);
    // The box spans 10 to 20. A square centred at x 5 with half-size 6 reaches 11, past the edge,
    // but with half-size 5 it reaches exactly 10, which does not count.
    EXPECT_TRUE(box_touches_square(5, 15, 6, &b));
    EXPECT_FALSE(box_touches_square(5, 15, 5, &b));
    EXPECT_TRUE(circles_overlap(0, 0, 3, 5, 0, 3));
    EXPECT_FALSE(circles_overlap(0, 0, 2.9f, 5, 0, 3));
}

TEST(Box, ClampInsideUsesTheStaleRightEdge) {
    box bounds = make(0, 0, 100, 100);
    box wide = make(-10, 0, 150, 10); // sticks out left and right
    box_clamp_inside(&wide, &bounds);
    EXPECT_FLOAT_EQ(wide.x, -50); // the right test saw x2 = 140 from before the left move
    box left_only = make(-10, 0, 150, 10);
    left_only.x2 = 50; // stale: only the left side is tested out
    box_clamp_inside(&left_only, &bounds);
    // The left move sets x to 0, and the refresh makes x2 150 again.
    EXPECT_FLOAT_EQ(left_only.x, 0);
    EXPECT_FLOAT_EQ(left_only.x2, 150);
}

TEST(Box, CallFirstOutsideCallsOnlyTheHighestIndexOutside) {
    box boxes[] = {make(-50, 0, 10, 10), make(20, 20, 10, 10), make(500, 0, 10, 10)};
    std::vector<int> called;
    auto fn = [](void *owner, int i) { static_cast<std::vector<int> *>(owner)->push_back(i); };
    // Only the highest index outside the screen is called: box 2 of all three, box 0 of the first
    // two, and nothing for box 1 alone.
    boxes_call_first_outside(&called, boxes, fn, 3, 0, 0, 270, 480);
    EXPECT_EQ(called, std::vector<int>{2});
    called.clear();
    boxes_call_first_outside(&called, boxes, fn, 2, 0, 0, 270, 480);
    EXPECT_EQ(called, std::vector<int>{0});
    called.clear();
    boxes_call_first_outside(&called, &boxes[1], fn, 1, 0, 0, 270, 480);
    EXPECT_TRUE(called.empty());
}

TEST(Camera, InitSetsEveryViewAndKeepsModes) {
    render_context r = logical_screen();
    camera cam{};
    // A mode set before init survives it.
    cam.mode[2] = CAMERA_DEAD_ZONE;
    box limit = make(0, 0, 3520, 272);
    camera_init(&cam, &limit, &r);
    EXPECT_EQ(cam.count, 1);
    EXPECT_EQ(cam.current, 0);
    EXPECT_EQ(cam.mode[2], CAMERA_DEAD_ZONE);
    // Slot 7 is filled though the count is 1, so init sets every view and limit.
    EXPECT_FLOAT_EQ(cam.view[7].x2, 480);
    EXPECT_FLOAT_EQ(cam.limit[7].x2, 3520);
}

TEST(Camera, FollowModes) {
    render_context r = logical_screen();
    box limit = make(0, 0, 3520, 1000);
    camera cam{};
    camera_init(&cam, &limit, &r);

    box inside = make(200, 100, 16, 16);
    camera_follow(&cam, 0, &inside); // keep-inside: already in view
    EXPECT_FLOAT_EQ(cam.view[0].x, 0);

    // The zone edges are 0.33 × 480 = 158.4 and 480 − 158.4 = 321.6. The box's right edge at 346
    // is past 321.6, so the view moves right by the difference, 24.4.
    cam.mode[0] = CAMERA_DEAD_ZONE; // zone x from 158.4 to 321.6
    box right = make(330, 100, 16, 16);
    camera_follow(&cam, 0, &right);
    EXPECT_NEAR(cam.view[0].x, 346 - (480 - 0.33f * 480), 1e-3);
    EXPECT_FLOAT_EQ(cam.offset_x[0], -cam.view[0].x);

    camera_init(&cam, &limit, &r);
    // The box's right edge at 286 is 14 past 272, so the view moves right by 14.
    cam.mode[0] = CAMERA_CENTRE_BOX; // zone x from 208 to 272
    box centre_right = make(270, 100, 16, 16);
    camera_follow(&cam, 0, &centre_right);
    EXPECT_FLOAT_EQ(cam.view[0].x, 14);

    camera_init(&cam, &limit, &r);
    cam.mode[0] = CAMERA_SCROLL_RIGHT;
    cam.view[0].y = 50;
    box runner = make(150, 300, 16, 16); // x2 166 passes 0.3 * 480 = 144
    camera_follow(&cam, 0, &runner);
    EXPECT_NEAR(cam.view[0].x, 22.1f, 1e-4);
    // This mode sets y to 0, though it was 50 before.
    EXPECT_FLOAT_EQ(cam.view[0].y, 0);
    box back = make(0, 0, 16, 16);
    camera_follow(&cam, 0, &back); // never moves left
    EXPECT_NEAR(cam.view[0].x, 22.1f, 1e-4);
    box far = make(5000, 0, 16, 16);
    camera_follow(&cam, 0, &far); // stops at the limit's right edge
    // 3520 − 480 = 3040 is the furthest the view can go and still stay inside the limit.
    EXPECT_FLOAT_EQ(cam.view[0].x, 3520 - 480);
}

TEST(Camera, ShakeLastsThirtyFramesWithinFourPixels) {
    render_context r = logical_screen();
    box limit = make(0, 0, 3520, 272);
    camera cam{};
    camera_init(&cam, &limit, &r);
    cam.view[0].x = 100;
    box_refresh(&cam.view[0]);
    box target = make(200, 100, 16, 16);
    // A fixed seed keeps the shake offsets the same on every run.
    game_srand(7);
    camera_shake(&cam, 0.5f);
    EXPECT_EQ(cam.shake[0], 30);
    for (int i = 0; i < 30; i++) {
        camera_follow(&cam, 0, &target);
        // The view sits at x 100, so the offset stays within 4 of −100.
        EXPECT_GE(cam.offset_x[0], -4 - 100);
        EXPECT_LE(cam.offset_x[0], 4 - 100);
    }
    EXPECT_EQ(cam.shake[0], 0);
    camera_follow(&cam, 0, &target);
    // Once the counter reaches 0, the offset is exactly the negated view x.
    EXPECT_FLOAT_EQ(cam.offset_x[0], -100);
}
