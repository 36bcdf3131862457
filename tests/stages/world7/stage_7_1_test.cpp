// Stage 7-1: its ropes, the smashers that cut them, the striker at the end,
// and the camera that keeps its 240-px level on the bottom of the screen.
#include "stages/world7/stage_7_1.h"

#include <gtest/gtest.h>

#include "actors/rope_striker.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/trigger.h"
#include "level/player.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage71Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        profile copy{};
        copy.world = 6;
        ASSERT_NE(build(stage_7_1_new, PLAY_MODE_NORMAL, &copy), nullptr);
    }
    // The player's box at (x, y), its derived edges fresh.
    void put(float x, float y) {
        box_make(&t->player.box, x, y, t->player.box.w, t->player.box.h);
        t->player.motion_y.speed = 0.0f;
    }
};
} // namespace

TEST_F(Stage71Test, EightRopesHangInPlacingOrderWithTheirLinesFifteenPixelsDown) {
    const struct {
        bool fragile;
        float line_y, x, right;
    } ropes[] = {{false, 223, 112, 224},   {false, 223, 544, 1120},  {true, 159, 1232, 1428.8f},
                 {false, 223, 1584, 1840}, {false, 207, 1856, 2240}, {true, 223, 2256, 2416},
                 {true, 207, 2640, 2768},  {false, 223, 2784, 2912}};
    ASSERT_EQ(t->tightropes.count, 8);
    for (int i = 0; i < 8; i++) {
        SCOPED_TRACE(i);
        const box &b = t->tightropes.box[i];
        EXPECT_EQ(t->tightropes.fragile[i] != 0, ropes[i].fragile);
        EXPECT_FLOAT_EQ(b.x, ropes[i].x);
        EXPECT_FLOAT_EQ(b.x + b.w, ropes[i].right);
        EXPECT_FLOAT_EQ(b.h, 30.0f);
        EXPECT_FLOAT_EQ(b.cy, ropes[i].line_y);
    }
}

TEST_F(Stage71Test, FiveSmashersWaitForThePlayerAndTheLastRisesWithItsMoo) {
    const float triggers[] = {1648, 1984, 2288, 2672, 2816};
    ASSERT_EQ(t->player_triggers.count, 5);
    for (int i = 0; i < 5; i++)
        EXPECT_FLOAT_EQ(t->player_triggers.x[i], triggers[i]) << i;
    // Past every trigger at once: all five are out, the cow below the level.
    put(2816.0f - t->player.box.w + 0.5f, 40.0f);
    t->sounds.count = 0;
    triggers_fire(t, &t->player_triggers, t->player.box.x2);
    ASSERT_EQ(t->smashers.count, 5);
    int rising = 0;
    for (int i = 0; i < 5; i++)
        rising += t->smashers.box[i].x == 2832.0f && t->smashers.box[i].y == 256.0f;
    EXPECT_EQ(rising, 1);
    bool moo = false;
    for (int k = 0; k < t->sounds.count; k++)
        moo = moo || (t->sounds.ids[k] == SND_COW && t->sounds.xs[k] == 2832.0f);
    EXPECT_TRUE(moo);
}

TEST_F(Stage71Test, ASmasherCutsItsRopeWithNobodyOnIt) {
    // The first drop falls through rope 3 at x 1664 + 11.
    put(1640.0f, 40.0f);
    for (int f = 0; f < 60 && t->tightropes.cut[3].cut == 0; f++) {
        put(1640.0f, 40.0f);
        frame(t, render);
    }
    EXPECT_NE(t->tightropes.cut[3].cut, 0) << "cut before the player gets there";
}

// The striker starts only on a frame on which the player is right of 3208,
// wholly above y 8 and left of 3288; it neither moves nor kills then.
TEST_F(Stage71Test, TheStrikerStartsOnlyForAPlayerHighAndLeftOfIt) {
    const struct {
        float x, y; // the player's box corner (12 x 16)
        bool starts;
    } cases[] = {
        {3210.0f, -9.0f, true},   // centre 3216, bottom 7, right 3222
        {3210.0f, -8.0f, false},  // bottom exactly 8
        {3270.0f, -20.0f, true},  // right 3282
        {3276.0f, -20.0f, false}, // right exactly 3288
        {3202.0f, -20.0f, false}, // centre exactly 3208
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
        actor_rope_striker_spawn();
        put(c.x, c.y);
        actor_rope_striker_update(t);
        const actor_rope_striker_statics &r = actor_rope_striker_record();
        EXPECT_EQ(r.active != 0, c.starts);
        EXPECT_EQ(r.steps, 0u);
        EXPECT_FLOAT_EQ(r.box.x, 3288.0f);
        EXPECT_FLOAT_EQ(r.box.y, 8.0f);
        EXPECT_EQ(t->player.dying, 0);
    }
}

TEST_F(Stage71Test, OnceStartedTheStrikerKillsAndSoDoesItsSpentHead) {
    for (uint32_t steps : {0u, 250u}) {
        SCOPED_TRACE(steps);
        build(stage_7_1_new);
        actor_rope_striker_statics &r = actor_rope_striker_record();
        EXPECT_EQ(r.active, 0) << "every setup puts it back to rest";
        r.active = 1;
        r.steps = steps;
        put(r.box.cx - 6.0f, r.box.cy - 8.0f);
        stage_7_1_tick(t);
        EXPECT_NE(t->player.dying, 0);
    }
}

// The level is 240 px under a 270-px view: the camera's clamp, from the tick
// the runner gives every stage before its fade-in, keeps view 0 at y -30.
TEST_F(Stage71Test, TheLevelSitsOnTheBottomOfTheScreen) {
    stage_7_1_tick(t);
    EXPECT_FLOAT_EQ(t->camera.view[0].y, -30.0f);
    for (int f = 0; f < 120; f++)
        frame(t, render);
    EXPECT_FLOAT_EQ(t->camera.view[0].y, -30.0f);
    EXPECT_FLOAT_EQ(t->camera.offset_y[0], 30.0f);
}
