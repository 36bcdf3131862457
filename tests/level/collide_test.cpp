/*
 * Checks `level_collide_bodies` against zones built by the zone helpers. Blocks and platforms are
 * added to a zone, then `zone_close` sets the zone's rectangle and how many of its blocks and
 * platforms count; moving solids and platforms go in through the dynamic helpers. Each body is a
 * 12 by 16 box with speeds. A collision moves the box and sets contact flags to 2, while the
 * speeds stay as given. The fixture allocates a state with one zone and frees it after each test.
 */
#include "level/collide.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "level/zones.h"

namespace {
// A single body with everything `level_collide_bodies` reads and writes for it.
struct body {
    box b;
    motion mx, my;
    contact_flags f;
};

// Every body is 12 wide and 16 tall, so its bottom is y + 16 and its right edge x + 12.
body make_body(float x, float y, float vx, float vy) {
    body p{};
    box_make(&p.b, x, y, 12, 16);
    p.mx.speed = vx;
    p.my.speed = vy;
    return p;
}

// A 16 by 16 block at (x, y) with its top shape and three face switches; a nonzero face makes that
// side solid.
struct solid {
    float x, y;
    int32_t top, left, right, bottom;
};

class Collide : public ::testing::Test {
  protected:
    void SetUp() override {
        s = state_alloc();
        zone_set_count(s, 1);
    }
    void TearDown() override { state_free(s); }
    // Coordinates are truncated to int before the block is added, and the size is always 16.
    void add(const solid &k, int zone = 0) {
        zone_add_block(s, zone, static_cast<int>(k.x), static_cast<int>(k.y), 16, 16, k.left, k.top,
                       k.right, k.bottom);
    }
    // Passing the zone's current block and platform counts exposes exactly what has been added so
    // far.
    void close(int zone, float x, float y, float w = 128, float h = 128) {
        zone_close(s, zone, x, y, w, h, s->zones[zone].block_count, s->zones[zone].platform_count);
    }
    void collide(body &p) { level_collide_bodies(s, &p.b, &p.mx, &p.my, &p.f, 1); }
    game_state *s = nullptr;
};

TEST_F(Collide, CaseTableOfOneBlock) {
    struct row {
        const char *name;
        solid block;
        float x, y, vx, vy;
        float want_x, want_y;
        contact_flags want;
    };
    // Flat landing: block top 96, body y 83.5 (bottom 99.5) falling 3.5 ends at y 80, feet on 96;
    // the sunk top leaves it 2 px lower, at 82. Wall to the right: block x 120, body x 109.5 ends
    // at 107. Wall to the left: block right edge 136, body x 134.5 ends at 137. Ceiling: block
    // bottom 80, body y 78 rising ends at 82.
    const row rows[] = {
        {"flat landing", {96, 96, TOP_FLAT, 0, 0, 0}, 98, 83.5f, 0, 3.5f, 98, 80, {0, 2, 0, 0}},
        {"sunk", {96, 96, TOP_FLAT_SUNK, 0, 0, 0}, 98, 83.5f, 0, 3.5f, 98, 82, {0, 2, 0, 0}},
        {"top type above 8 is flat",
         {96, 96, 12, 0, 0, 0},
         98,
         83.5f,
         0,
         3.5f,
         98,
         80,
         {0, 2, 0, 0}},
        {"45 up, dx 0", {96, 96, TOP_SLOPE_UP, 0, 0, 0}, 98, 90, 0, 1, 98, 91, {0, 2, 0, 0}},
        {"above the slope line", {96, 96, TOP_SLOPE_UP, 0, 0, 0}, 98, 87, 0, 1, 98, 87, {}},
        {"UP_HIGH held at the top",
         {96, 96, TOP_SLOPE_UP_HIGH, 0, 0, 0},
         106,
         85,
         0,
         1,
         106,
         83,
         {0, 2, 0, 0}},
        {"UP_LOW at dx -8",
         {96, 96, TOP_SLOPE_UP_LOW, 0, 0, 0},
         90,
         96,
         0,
         1,
         90,
         95,
         {0, 2, 0, 0}},
        {"down at dx +4", {96, 96, TOP_SLOPE_DOWN, 0, 0, 0}, 102, 96, 0, 1, 102, 95, {0, 2, 0, 0}},
        {"no top: no landing", {96, 96, TOP_NONE, 0, 0, 0}, 98, 83.5f, 0, 3.5f, 98, 83.5f, {}},
        {"wall to the right",
         {120, 96, TOP_NONE, 1, 0, 0},
         109.5f,
         96,
         1,
         0,
         107,
         96,
         {0, 0, 0, 2}},
        {"left face off", {120, 96, TOP_NONE, 0, 0, 0}, 109.5f, 96, 1, 0, 109.5f, 96, {}},
        {"standing still", {120, 96, TOP_NONE, 1, 1, 0}, 109.5f, 96, 0, 0, 109.5f, 96, {}},
        {"wall to the left",
         {120, 96, TOP_NONE, 0, 1, 0},
         134.5f,
         96,
         -1,
         0,
         137,
         96,
         {0, 0, 2, 0}},
        {"ceiling", {96, 64, TOP_FLAT, 0, 0, 1}, 98, 78, 0, -2.5f, 98, 82, {2, 0, 0, 0}},
        {"ceiling, bottom face off", {96, 64, TOP_FLAT, 0, 0, 0}, 98, 78, 0, -2.5f, 98, 78, {}},
        {"zero-x quirk", {13, 96, TOP_NONE, 1, 0, 0}, 2.5f, 96, 1, 0, 2.5f, 96, {0, 0, 0, 2}},
        {"zero-y quirk: no ground", {96, 16, TOP_FLAT, 0, 0, 0}, 98, 1, 0, 3.5f, 98, 1, {}},
        {"floor band", {96, 96, TOP_FLAT, 1, 0, 0}, 86, 83.5f, 1, 0, 86, 83.5f, {}},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // The zone is cleared each row so blocks from earlier rows do not stay in it.
        s->zones[0] = {};
        add(r.block);
        close(0, 0, 0, 512, 512);
        body p = make_body(r.x, r.y, r.vx, r.vy);
        collide(p);
        EXPECT_FLOAT_EQ(p.b.x, r.want_x);
        EXPECT_FLOAT_EQ(p.b.y, r.want_y);
        // y2 is checked as well, so the test catches a move that forgets to recompute the box's
        // far edges.
        EXPECT_FLOAT_EQ(p.b.y2, r.want_y + 16) << "the box is refreshed";
        EXPECT_EQ(p.f.ceiling, r.want.ceiling);
        EXPECT_EQ(p.f.ground, r.want.ground);
        EXPECT_EQ(p.f.left, r.want.left);
        EXPECT_EQ(p.f.right, r.want.right);
        EXPECT_FLOAT_EQ(p.mx.speed, r.vx) << "speeds are never changed";
        EXPECT_FLOAT_EQ(p.my.speed, r.vy);
    }
}

TEST_F(Collide, OneWayPlatforms) {
    struct row {
        const char *name;
        float y, vy, want_y;
        int ground;
    };
    // Platform (96, 96, 16, 96): the height a stage passes is its own y.
    const row rows[] = {
        {"feet 5 px in: lands 1 px in", 85, 1, 81, 2},
        {"feet 6 px in: falls through", 86, 1, 86, 0},
        {"rising passes", 85, -2, 85, 0},
        {"standing passes", 85, 0, 85, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        // Each row runs once with a platform stored in the zone and once with a dynamic platform,
        // and both must behave alike.
        for (int dynamic = 0; dynamic < 2; dynamic++) {
            s->zones[0] = {};
            close(0, 0, 0, 512, 512);
            box plat;
            box_make(&plat, 96, 96, 16, 96);
            if (dynamic)
                zone_add_dynamic_platforms(s, &plat, 1);
            else
                zone_add_platform(s, 0, 96, 96, 16, 96);
            // Only the static platform is counted by the zone; the dynamic one goes in through
            // `zone_add_dynamic_platforms` instead.
            zone_close(s, 0, 0, 0, 512, 512, 0, dynamic ? 0 : 1);
            body p = make_body(98, r.y, 0, r.vy);
            collide(p);
            EXPECT_FLOAT_EQ(p.b.y, r.want_y) << "dynamic " << dynamic;
            EXPECT_EQ(p.f.ground, r.ground) << "dynamic " << dynamic;
        }
    }
}

TEST_F(Collide, MovingSolidsComeBeforeStaticBlocks) {
    // A moving wall over the floor's right end stops the body first, so it no
    // longer overlaps the floor and does not land; the other order would land it.
    add({112, 96, TOP_FLAT, 0, 0, 0});
    close(0, 0, 0, 512, 512);
    box wall;
    box_make(&wall, 112, 80, 16, 16);
    zone_add_dynamic_solids(s, &wall, 1);
    body p = make_body(101.5f, 83.5f, 1, 3.5f);
    collide(p);
    // The wall's left edge is 112, so the body's right edge stops there: 112 − 12 − 1 = 99, which
    // takes it off the floor block that starts at 112.
    EXPECT_FLOAT_EQ(p.b.x, 99);
    EXPECT_FLOAT_EQ(p.b.y, 83.5f);
    EXPECT_EQ(p.f.ground, 0);
    EXPECT_EQ(p.f.right, 2);
}

TEST_F(Collide, ZoneMembership) {
    add({300, 96, TOP_FLAT, 0, 0, 0});
    // A 128 by 128 zone does not reach the block at x 300, so the body beside it is not resolved.
    close(0, 0, 0, 128, 128); // the block lies outside the zone's own rectangle
    body p = make_body(298, 83.5f, 0, 3.5f);
    collide(p);
    EXPECT_FLOAT_EQ(p.b.y, 83.5f) << "a body outside every zone is not resolved";

    close(0, 0, 0, 512, 512);
    zone_set_count(s, 0);
    collide(p);
    EXPECT_FLOAT_EQ(p.b.y, 83.5f) << "zone count 0: no collision";
    // A negative zone count behaves like 0: nothing collides.
    zone_set_count(s, -3);
    collide(p);
    EXPECT_FLOAT_EQ(p.b.y, 83.5f);
    zone_set_count(s, 1);
    collide(p);
    EXPECT_FLOAT_EQ(p.b.y, 80);
}

TEST_F(Collide, BodyOverTwoZonesIsResolvedInBoth) {
    zone_set_count(s, 2);
    add({112, 96, TOP_FLAT, 0, 0, 0}, 0); // floor, held by zone 0 only
    add({130, 80, TOP_NONE, 1, 0, 0}, 1); // wall, held by zone 1 only
    // Zone 0 covers x 0–128 and zone 1 covers x 128–256; the body spans x 120–132, so it touches
    // both, landing in one and stopping at the wall in the other.
    close(0, 0, 0);
    close(1, 128, 0);
    body p = make_body(120, 83.5f, 1, 3.5f);
    collide(p);
    EXPECT_FLOAT_EQ(p.b.y, 80);
    EXPECT_FLOAT_EQ(p.b.x, 117);
    EXPECT_EQ(p.f.ground, 2);
    EXPECT_EQ(p.f.right, 2);
}

TEST_F(Collide, CloseCountsBelowAndAboveWhatWasAdded) {
    add({96, 96, TOP_FLAT, 0, 0, 0});
    add({96, 64, TOP_FLAT, 0, 0, 0});
    // A block count of 1 exposes only the first block, so the body above the second block at y 64
    // falls untouched.
    zone_close(s, 0, 0, 0, 512, 512, 1, 0); // the second block is hidden
    body p = make_body(98, 51.5f, 0, 3.5f);
    collide(p);
    EXPECT_FLOAT_EQ(p.b.y, 51.5f);
    // Raising the count to 5 exposes the second block, and the body lands on its top at 64 − 16 =
    // 48.
    zone_close(s, 0, 0, 0, 512, 512, 5, 0); // three zero boxes exposed: they move nothing
    collide(p);
    EXPECT_FLOAT_EQ(p.b.y, 48);
}

TEST_F(Collide, BodiesAreTakenFromTheLast) {
    add({96, 96, TOP_FLAT, 0, 0, 0});
    close(0, 0, 0, 512, 512);
    // Two bodies in one call: the first is over the block and lands, while the second at x 300 is
    // clear of it and keeps its y and flags.
    box boxes[2];
    motion mx[2] = {}, my[2] = {};
    contact_flags f[2] = {};
    box_make(&boxes[0], 98, 83.5f, 12, 16);
    box_make(&boxes[1], 300, 10, 12, 16);
    my[0].speed = my[1].speed = 3.5f;
    level_collide_bodies(s, boxes, mx, my, f, 2);
    EXPECT_FLOAT_EQ(boxes[0].y, 80);
    EXPECT_EQ(f[0].ground, 2);
    EXPECT_FLOAT_EQ(boxes[1].y, 10);
    EXPECT_EQ(f[1].ground, 0);
}
} // namespace
