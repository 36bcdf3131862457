/*
 * Tests castle 2's tide, leaping giant, platforms and door, and the critters and bubbles it keeps
 * in the global record castle_2_statics. The record is reset in SetUp and filled by castle_2_new's
 * setup from game_rand, so one seed must always give the same record. The last test writes single
 * critters and bubbles straight into the record and checks one castle_2_tick.
 */
#include "stages/castles/castle_2.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actors/actor_exit_door.h"
#include "actors/actor_leaping_giant.h"
#include "core/platform/game_rand.h"
#include "core/state.h"
#include "frames/frames.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle2Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // castle_2_statics is one global record, so it is reset before each test's build to keep
        // an earlier test's critters out.
        castle_2_statics_reset();
        build(castle_2_new);
    }
};
} // namespace

TEST_F(Castle2Test, TheTideGiantPlatformsAndDoorStandWhereTheCastleNeedsThem) {
    const liquid_surface &l = t->liquid_surface;
    // The tide starts at its lower bound 260, moves between 150 and 260, and has speed 0.3.
    EXPECT_FLOAT_EQ(l.level_y, 260.0f);
    EXPECT_FLOAT_EQ(l.lower_bound, 260.0f);
    EXPECT_FLOAT_EQ(l.upper_bound, 150.0f);
    EXPECT_FLOAT_EQ(l.speed, 0.3f);
    // Set up after the tide, the giant rides it just right of the first view.
    const actor_leaping_giant_statics &g = actor_leaping_giant_peek();
    EXPECT_FLOAT_EQ(g.box.x, 488.0f);
    EXPECT_FLOAT_EQ(g.box.y, 252.0f);
    EXPECT_FLOAT_EQ(g.activation_x, 1040.0f);
    EXPECT_EQ(g.active, 0);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().doorway.x, 3472.0f);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().doorway.y, 64.0f);
    ASSERT_EQ(t->trigger_platforms.count, 3);
    // The first platform falls at 1376 and starts with x speed 1; the other two start with y speed
    // 1.
    EXPECT_FLOAT_EQ(t->trigger_platforms.fall_x[0], 1376.0f);
    EXPECT_FLOAT_EQ(t->trigger_platforms.start_vx[0], 1.0f);
    for (int i : {1, 2})
        EXPECT_FLOAT_EQ(t->trigger_platforms.start_vy[i], 1.0f) << "they sink";
    EXPECT_EQ(t->climb_cells.count, 6);
    EXPECT_EQ(t->coins.count, 5);
    EXPECT_EQ(t->item_blocks.count, 5);
}

TEST_F(Castle2Test, ASeededRunPlacesTheSameCrittersAndBubblesInTheScreen) {
    game_srand(2025);
    build(castle_2_new);
    // The first record is copied by value because the second build overwrites castle_2_statics,
    // which again only refers to.
    const castle_2_record first = castle_2_statics;
    game_srand(2025);
    build(castle_2_new);
    const castle_2_record &again = castle_2_statics;
    EXPECT_EQ(std::memcmp(first.critter_box, again.critter_box, sizeof first.critter_box), 0);
    EXPECT_EQ(
        std::memcmp(first.critter_x_motion, again.critter_x_motion, sizeof first.critter_x_motion),
        0);
    EXPECT_EQ(
        std::memcmp(first.critter_y_motion, again.critter_y_motion, sizeof first.critter_y_motion),
        0);
    EXPECT_EQ(std::memcmp(first.bubble, again.bubble, sizeof first.bubble), 0);
    // Frame getters are function pointers and are compared one by one next to the byte compares.
    for (int i = 0; i < CASTLE_2_CRITTERS; i++)
        EXPECT_EQ(first.critter_sprite[i].anim.getter, again.critter_sprite[i].anim.getter);
    int leapers = 0;
    for (int i = 0; i < CASTLE_2_CRITTERS; i++) {
        SCOPED_TRACE(i);
        const box &b = first.critter_box[i];
        // Every critter must start inside 0..464 by 0..256 and be 14 wide.
        EXPECT_TRUE(b.x >= 0.0f && b.x <= 464.0f && b.y >= 0.0f && b.y <= 256.0f);
        EXPECT_FLOAT_EQ(b.w, 14.0f);
        const frame_fn f = first.critter_sprite[i].anim.getter;
        // Leapers start with an upward y speed from -4 to -1 and no x speed; the two walker kinds
        // keep a y speed of 0.
        if (f == frame_leaper) {
            leapers++;
            EXPECT_TRUE(first.critter_y_motion[i].speed >= -4.0f &&
                        first.critter_y_motion[i].speed <= -1.0f);
            EXPECT_FLOAT_EQ(first.critter_x_motion[i].speed, 0.0f);
        } else {
            EXPECT_TRUE(f == frame_emitted_walker || f == frame_castle_2_critter);
            EXPECT_FLOAT_EQ(first.critter_y_motion[i].speed, 0.0f) << "walkers keep their height";
        }
        const box &u = first.bubble[i];
        EXPECT_TRUE(u.w >= 1.0f && u.w <= 3.0f);
    }
    // Seed 2025 must give at least one leaper and at least one walker.
    EXPECT_GT(leapers, 0);
    EXPECT_LT(leapers, CASTLE_2_CRITTERS);
}

// Walkers that leave to the left come back at 480, those past 500 at 10,
// and a walker drawn faster than 1 moves 1 px a frame; bubbles rise 0.1 and
// start again at 256.
TEST_F(Castle2Test, CrittersWrapAroundTheScreenAndBubblesRiseAndRestart) {
    // A reference into the global record, so the writes below are what castle_2_tick reads.
    castle_2_record &k = castle_2_statics;
    // Each case puts critter 0 at x with x speed vx and expects want_x after one tick: -0.5 wraps
    // to 480, 490 goes to 10, and a speed of 1.4 moves it only 1 px, from 100 to 101.
    const struct {
        float x, vx, want_x;
    } walkers[] = {{-0.5f, 0.0f, 480.0f}, {490.0f, 0.0f, 10.0f}, {100.0f, 1.4f, 101.0f}};
    for (const auto &w : walkers) {
        SCOPED_TRACE(w.x);
        box_make(&k.critter_box[0], w.x, 100.0f, 14.0f, 14.0f);
        motion_set(&k.critter_x_motion[0], w.vx, 0.0f, 1.0f, 0.0f);
        motion_set(&k.critter_y_motion[0], 0.0f, 0.0f, 3.0f, 0.0f);
        castle_2_tick(t);
        EXPECT_FLOAT_EQ(k.critter_box[0].x, w.want_x);
        EXPECT_FLOAT_EQ(k.critter_box[0].y, 100.0f);
    }
    // Critter 1 starts above the top at y -1, falling at 1.5, and must come back in near 270 with
    // its y speed turned upward.
    box_make(&k.critter_box[1], 200.0f, -1.0f, 14.0f, 14.0f);
    motion_set(&k.critter_y_motion[1], 1.5f, 0.1f, 3.0f, 0.0f);
    // Bubble 2 at y 0.05 rises 0.1 past the top and restarts at 256; bubble 3 at 100 just rises to
    // 99.9.
    k.bubble[2] = {};
    k.bubble[2].x = 50.0f;
    k.bubble[2].y = 0.05f;
    k.bubble[3].y = 100.0f;
    castle_2_tick(t);
    EXPECT_GE(k.critter_box[1].y, 270.0f - 4.0f) << "back in from below";
    EXPECT_LT(k.critter_y_motion[1].speed, 0.0f) << "falling faster than 1, it is thrown up";
    EXPECT_FLOAT_EQ(k.bubble[2].y, 256.0f);
    EXPECT_FLOAT_EQ(k.bubble[3].y, 99.9f);
}
