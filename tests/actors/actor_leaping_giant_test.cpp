/*
 * Tests the leaping giant against a boss-room fixture: a 4096 by 272 level, the camera view at x
 * 2400 and a liquid surface at y 200, with the giant spawned for 2500. The first test checks that
 * it stays asleep until the player's centre passes 2500, then swims harmlessly back and forth
 * inside the view. The second checks that it leaps only when both it and the player are beyond
 * 2752 with the player to its right, and that it is deadly during the leap.
 */
#include "actors/actor_leaping_giant.h"

#include "frames/frames.h"
#include "tests/actors/boss_room.h"

namespace {
class LeapingGiant : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        box_make(&s->level_bounds, 0, 0, 4096, 272);
        s->camera.limit[0] = s->level_bounds;
        // The view is 480 wide, so it spans x 2400 to 2880, the edges the giant must bounce
        // between.
        view_at(2400);
        s->liquid_surface.level_y = 200.0f;
        s->liquid_surface.point_my[1].speed = 0.5f;
        actor_leaping_giant_spawn(s, 2500);
    }
    void view_at(float x) { box_make(&s->camera.view[0], x, 0, 480, 270); }
    const actor_leaping_giant_statics &g() const { return actor_leaping_giant_peek(); }
};
} // namespace

TEST_F(LeapingGiant, RidesTheLiquidBouncingBetweenTheViewsEdgesHarmlessly) {
    // Spawned at 2888, 8 px beyond the view's right edge at 2880.
    EXPECT_FLOAT_EQ(g().box.x, 2888.0f);
    EXPECT_FLOAT_EQ(g().box.y, 192.0f);
    // The player is 12 wide, so x 2494 puts its centre on 2500 and 2495 puts it at 2501; only the
    // second wakes the giant.
    place_player(2494, 190); // centre exactly 2500
    actor_leaping_giant_update(s);
    EXPECT_EQ(g().active, 0);
    place_player(2495, 190);
    actor_leaping_giant_update(s);
    ASSERT_EQ(g().active, 1);
    EXPECT_FLOAT_EQ(g().box.x, 2888.0f) << "nothing else in the frame it wakes";
    int turns = 0;
    float last = g().mx.speed;
    // The player stands where it swims through, well left of 2752.
    place_player(2450, 190);
    bool touched = false;
    for (int f = 0; f < 600; f++) {
        actor_leaping_giant_update(s);
        // Riding height traced: 200 - 4 * 0.5 - 12 = 186, using the surface point speed set in
        // SetUp.
        EXPECT_FLOAT_EQ(g().box.y, 200.0f - 4.0f * 0.5f - 12.0f);
        touched = touched || box_overlaps(&g().box, &s->player.box);
        // The first 200 frames are skipped while it swims in from x 2888, outside the view.
        if (f > 200) { // it came in from beyond the right edge
            EXPECT_GE(g().box.x, 2400.0f - 3.0f);
            EXPECT_LE(g().box.x2, 2880.0f + 3.0f);
        }
        // A turn is counted each time the sign of the horizontal speed flips.
        if ((g().mx.speed > 0) != (last > 0)) turns++;
        last = g().mx.speed;
    }
    EXPECT_GE(turns, 3);
    EXPECT_TRUE(touched);
    EXPECT_EQ(s->player.dying, 0) << "harmless while it rides";
    EXPECT_EQ(g().leaping, 0);
}

TEST_F(LeapingGiant, LeapsOnlyWithThePlayerAndItselfBeyond2752AndThePlayerToItsRight) {
    place_player(2600, 190);
    actor_leaping_giant_update(s); // wakes
    view_at(2700);
    // Beyond 2752 but left of the giant: no leap.
    place_player(2760, 100);
    for (int f = 0; f < 20; f++)
        actor_leaping_giant_update(s);
    EXPECT_EQ(g().leaping, 0);
    // Going past 2752 sets the passed flag even though no leap follows.
    EXPECT_EQ(g().passed, 1);
    // The flag keeps the pass when the player goes back; it leaps once the
    // player is to its right and it is itself beyond 2752.
    place_player(2000, 100);
    int f = 0;
    for (; f < 600 && !g().leaping; f++) {
        // Keeps the player 50 px to the giant's right once the giant itself is beyond 2752, the
        // last condition for a leap.
        if (g().box.x > 2752.0f) place_player(g().box.x + 50, 100);
        actor_leaping_giant_update(s);
    }
    ASSERT_EQ(g().leaping, 1);
    // The leap starts at exactly x 2752 with both speeds at -3.
    EXPECT_FLOAT_EQ(g().box.x, 2752.0f);
    EXPECT_FLOAT_EQ(g().my.speed, -3.0f);
    EXPECT_FLOAT_EQ(g().mx.speed, -3.0f);
    EXPECT_EQ(g().sprite.anim.getter, frame_leaping_giant_leap);
    EXPECT_EQ(g().sprite.anim.loop, 1);
    float top = g().box.y;
    for (int k = 0; k < 200; k++) {
        actor_leaping_giant_update(s);
        top = std::min(top, g().box.y);
        EXPECT_LE(g().my.speed, 3.0f);
    }
    // Rising from y 192 to above 152 means the leap climbs more than 40 px.
    EXPECT_LT(top, 192.0f - 40.0f) << "an arc up out of the liquid";
    place_player(g().box.x + 40, g().box.y + 40);
    actor_leaping_giant_update(s);
    EXPECT_EQ(s->player.dying, 1) << "deadly once it leaps";
}
