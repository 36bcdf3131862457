/*
 * Exercises the brick pool through the fixture state s: bumps from below and the rise, fall and
 * snap back that follow, breaking with its slot swap, fragments, sound and dust, the random
 * fragment ranges, breaking every brick a box touches, and the theme tint and castle shimmer. Most
 * tests spawn bricks, call boxes_refresh so the boxes' derived edges match, drive one function,
 * then read the pool's parallel arrays.
 */
#include "actors/bricks.h"

#include <algorithm>

#include "core/assets.h"
#include "level/goal.h"
#include "tests/actors/actor_fixture.h"

namespace {
class Bricks : public ActorTest {};

// A 12 by 16 body box at (x, y), the size the bump rows below are worked out with.
box body_at(float x, float y) {
    box b;
    box_make(&b, x, y, 12, 16);
    return b;
}
} // namespace

// A bump needs horizontal overlap, a rising body, the body's top strictly below the brick's centre
// line and a brick at rest, and each row breaks one of these. For example, at x 120 the body spans
// 120 to 132 and misses the brick's 100 to 114.
TEST_F(Bricks, BumpNeedsOverlapRisingTopBelowCentreAndRest) {
    struct row {
        const char *what;
        float body_x, body_y, vy;
        float brick_vy;
        bool bumped;
    };
    // Brick (100, 100, 14, 16): centre line y 108.
    const row rows[] = {
        {"rising from below", 99, 110, -2, 0, true},
        {"falling", 101, 110, 2, 0, false},
        {"standing still", 101, 110, 0, 0, false},
        {"top on the centre line", 101, 108, -2, 0, false},
        {"top above the centre line", 101, 100, -2, 0, false},
        {"beside it", 120, 110, -2, 0, false},
        {"already bumping", 101, 110, -2, -0.5f, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Each row starts from one fresh brick, a cleared timer and no queued sounds, so the
        // counts can be compared against zero.
        s->bricks.count = 0;
        s->bricks.timer[0] = {};
        s->sounds.count = 0;
        ASSERT_EQ(brick_spawn(s, 100, 100), 0);
        boxes_refresh(s->bricks.box, 1);
        // A nonzero vertical speed on the brick stands for a bump already under way.
        s->bricks.my[0].speed = r.brick_vy;
        const box b = body_at(r.body_x, r.body_y);
        motion my = {r.vy, 0, 3, 0};
        bricks_bump_from_below(s, &b, &my, 1);
        EXPECT_EQ(s->bricks.timer[0].frames != 0, r.bumped);
        EXPECT_EQ(sounds_of(SND_BUMP), r.bumped ? 1 : 0);
        if (r.bumped) {
            // The body's centre x 105 is left of the brick's 107, so the tilt is positive.
            EXPECT_FLOAT_EQ(s->bricks.my[0].speed, -0.5f);
            EXPECT_FLOAT_EQ(s->bricks.sprite[0].angle, 0.3f) << "tilts away from the body";
        }
    }
}

TEST_F(Bricks, BumpRisesFallsAndSnapsBackToRest) {
    // A quarter-pixel y lets the test check that the brick returns to exactly its rest height,
    // hence the exact comparisons at the end.
    ASSERT_EQ(brick_spawn(s, 100, 100.25f), 0);
    boxes_refresh(s->bricks.box, 1);
    const box b = body_at(110, 110); // centre right of the brick's
    motion my = {-2, 0, 3, 0};
    bricks_bump_from_below(s, &b, &my, 1);
    // The body's centre 116 is right of the brick's 107, so the tilt is negative.
    EXPECT_FLOAT_EQ(s->bricks.sprite[0].angle, -0.3f);
    bricks_bump_from_below(s, &b, &my, 1);
    EXPECT_EQ(sounds_of(SND_BUMP), 1) << "a second overlap does not restart it";
    float highest = 100.25f;
    for (int f = 0; f < 12; f++) {
        step_pool(s->bricks);
        highest = std::min(highest, s->bricks.box[0].y);
    }
    // Over the bump the brick peaks 2 px above rest and is back at rest within 12 frames.
    EXPECT_FLOAT_EQ(highest, 98.25f);
    EXPECT_EQ(s->bricks.box[0].y, 100.25f);
    EXPECT_EQ(s->bricks.sprite[0].angle, 0.0f);
    EXPECT_EQ(s->bricks.my[0].speed, 0.0f);
}

// Bricks at x 100, 114 and 128. Breaking slot 0 copies the last brick into it, and the fragments
// and the boom both sit at the broken brick's centre (107, 108).
TEST_F(Bricks, BreakLeavesSixFragmentsBoomDustAndSwapsTheLastIn) {
    for (int i = 0; i < 3; i++)
        brick_spawn(s, 100.0f + 14 * i, 100);
    boxes_refresh(s->bricks.box, 3);
    brick_break(s, 0);
    EXPECT_EQ(s->bricks.count, 2);
    EXPECT_FLOAT_EQ(s->bricks.box[0].x, 128) << "the last brick moved into the slot";
    EXPECT_EQ(s->brick_debris.count, 6);
    EXPECT_EQ(sounds_of(SND_BOOM), 1);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 107);
    EXPECT_GT(s->dust_particles.count, 0);
    for (int i = 0; i < 6; i++) {
        EXPECT_FLOAT_EQ(s->brick_debris.box[i].x, 107);
        EXPECT_FLOAT_EQ(s->brick_debris.box[i].y, 108);
    }
    // Only two fragment slots are left, so the second break adds two fragments and still removes
    // the brick.
    s->brick_debris.count = BRICK_DEBRIS_MAX - 2;
    brick_break(s, 0);
    EXPECT_EQ(s->brick_debris.count, BRICK_DEBRIS_MAX) << "a full fragment pool takes what fits";
    EXPECT_EQ(s->bricks.count, 1);
}

TEST_F(Bricks, FragmentsFlyWithinTheirRanges) {
    // Each spawn draws random values, so 400 tries probe the ranges; resetting count keeps the new
    // fragment in slot 0. Vertical speed stays between -4 and -1, so fragments always start
    // upward.
    for (int n = 0; n < 400; n++) {
        s->brick_debris.count = 0;
        brick_debris_spawn(s, 10, 20);
        const brick_debris_pool &p = s->brick_debris;
        ASSERT_GE(p.mx[0].speed, -6.0f);
        ASSERT_LE(p.mx[0].speed, 6.0f);
        ASSERT_GE(p.my[0].speed, -4.0f);
        ASSERT_LE(p.my[0].speed, -1.0f);
        ASSERT_FLOAT_EQ(p.my[0].accel, 0.1f);
        ASSERT_FLOAT_EQ(p.my[0].max, 5.0f);
        ASSERT_GE(p.fade_rate[0], -0.05f);
        ASSERT_LE(p.fade_rate[0], 0.0f);
        ASSERT_GE(p.spin_rate[0], -0.1f);
        ASSERT_LE(p.spin_rate[0], 0.1f);
    }
}

// Bricks at x 100, 114, 128 and 142 plus one at 400, and the hit box spans x 110 to 126. A break
// moves the last brick into the freed slot, so that slot has to be tested again before the scan
// goes on.
TEST_F(Bricks, BreakTouchingTestsTheMovedBrickToo) {
    for (int i = 0; i < 4; i++)
        brick_spawn(s, 100.0f + 14 * i, 100);
    brick_spawn(s, 400, 100);
    boxes_refresh(s->bricks.box, s->bricks.count);
    box hit;
    box_make(&hit, 110, 104, 16, 4); // over bricks 0 and 1 only
    bricks_break_touching(s, &hit, 1);
    EXPECT_EQ(s->bricks.count, 3);
    for (int i = 0; i < s->bricks.count; i++)
        EXPECT_FALSE(box_overlaps(&hit, &s->bricks.box[i]));
}

// The tint is read at shimmer level 0.2. World 42, past the listed worlds, gets the same tint as
// worlds 2 and 8, and alpha is 1 in every row.
TEST_F(Bricks, ThemeTintFollowsTheStageLook) {
    struct row {
        int style, world;
        color want; // at level 0.2
    };
    const row rows[] = {
        {STYLE_CASTLE, 0, {0.7f, 0.7f, 0.7f, 1}},     {STYLE_CAVE, 0, {0.4f, 0.4f, 0.7f, 1}},
        {STYLE_BY_WORLD, 0, {1, 0.6f, 0.1f, 1}},      {STYLE_BY_WORLD, 1, {0.25f, 0.65f, 0.61f, 1}},
        {STYLE_BY_WORLD, 3, {1, 0.25f, 0.22f, 1}},    {STYLE_BY_WORLD, 5, {0.65f, 0.3f, 0.4f, 1}},
        {STYLE_BY_WORLD, 7, {0.7f, 0.7f, 0.7f, 1}},   {STYLE_BY_WORLD, 2, {0.65f, 0.4f, 0.21f, 1}},
        {STYLE_BY_WORLD, 8, {0.65f, 0.4f, 0.21f, 1}}, {STYLE_BY_WORLD, 42, {0.65f, 0.4f, 0.21f, 1}},
    };
    for (const row &r : rows) {
        s->level_style = r.style;
        s->profile.world = r.world;
        const color c = block_theme_tint(s, 0.2f);
        EXPECT_FLOAT_EQ(c.r, r.want.r) << r.style << "/" << r.world;
        EXPECT_FLOAT_EQ(c.g, r.want.g) << r.style << "/" << r.world;
        EXPECT_FLOAT_EQ(c.b, r.want.b) << r.style << "/" << r.world;
        EXPECT_FLOAT_EQ(c.a, 1.0f);
    }
}

TEST_F(Bricks, CastleShimmerSettlesIntoItsBand) {
    s->level_style = STYLE_CASTLE;
    for (int i = 0; i < 8; i++)
        brick_spawn(s, 14.0f * i, 0);
    // Twenty frames first let each brick's level settle before the band is checked. After that,
    // the red channel tracks level plus 0.5 on every frame.
    for (int f = 0; f < 20; f++)
        blocks_update_shimmer(s, s->bricks.sprite, s->bricks.shimmer, s->bricks.count);
    for (int f = 0; f < 600; f++) {
        blocks_update_shimmer(s, s->bricks.sprite, s->bricks.shimmer, s->bricks.count);
        for (int i = 0; i < s->bricks.count; i++) {
            ASSERT_GE(s->bricks.shimmer[i].level, 0.05f);
            ASSERT_LE(s->bricks.shimmer[i].level, 0.45f);
            ASSERT_FLOAT_EQ(s->bricks.sprite[i].tint.r, s->bricks.shimmer[i].level + 0.5f);
        }
    }
}
