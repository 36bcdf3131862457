/*
 * Tests bulb hoppers: their random size and floor placement at spawn, the periodic check that
 * makes a grounded hopper jump when the player is in its column and kills on a small square about
 * its centre, the ban on sideways motion, and the wobbling draw. place overrides the random box
 * with a fixed one and sets the hopper grounded, so results can be worked out by hand.
 */
#include "actors/bulb_hoppers.h"

#include <allegro5/allegro.h>

#include <algorithm>

#include "tests/actors/actor_fixture.h"
#include "tests/actors/draw_probe.h"
#include "tests/level/level_fixture.h"

namespace {
class BulbHoppers : public ActorTest {
  protected:
    // A hopper of a chosen size at (100, 200) to (110, 212), standing.
    int place(float w = 10, float h = 12) {
        // The spawn picks a random size, so the box is rebuilt at a known size and ground contact
        // is set, which the jump check requires.
        const int i = bulb_hopper_spawn(s, 100, 200);
        box_make(&s->bulb_hoppers.box[i], 100, 200, w, h);
        s->bulb_hoppers.contact[i].ground = 1;
        return i;
    }
};
} // namespace

// Filling the pool at (160, 100) samples the size ranges, widths 8 to 12 and heights 10 to 14, and
// checks that both ends come within half a pixel. The box is shifted right by a quarter of its
// width, so a width of 10 gives x 162.5.
TEST_F(BulbHoppers, EachHopperHasItsOwnSizeAndStandsOnTheFloorBelowItsSpawn) {
    float wmin = 99, wmax = 0, hmin = 99, hmax = 0;
    for (int i = 0; i < BULB_HOPPER_MAX; i++) {
        ASSERT_EQ(bulb_hopper_spawn(s, 160, 100), i);
        const box &b = s->bulb_hoppers.box[i];
        wmin = std::min(wmin, b.w);
        wmax = std::max(wmax, b.w);
        hmin = std::min(hmin, b.h);
        hmax = std::max(hmax, b.h);
        ASSERT_FLOAT_EQ(b.x, 160 + b.w * 0.25f);
        ASSERT_FLOAT_EQ(b.y2, 115.5f) << "half a pixel above y + 16";
        ASSERT_GE(s->bulb_hoppers.wobble[i], 0.0f);
        ASSERT_LE(s->bulb_hoppers.wobble[i], 6.0f);
        ASSERT_GE(s->bulb_hoppers.wobble_rate[i], 0.3f);
        ASSERT_LE(s->bulb_hoppers.wobble_rate[i], 1.0f + 1e-6f);
    }
    EXPECT_GE(wmin, 8.0f);
    EXPECT_LE(wmax, 12.0f);
    EXPECT_LT(wmin, 8.5f);
    EXPECT_GT(wmax, 11.5f);
    EXPECT_GE(hmin, 10.0f);
    EXPECT_LE(hmax, 14.0f);
    const bulb_hopper_pool &p = s->bulb_hoppers;
    EXPECT_EQ(p.my[0].accel, 0.4f);
    EXPECT_EQ(p.my[0].max, 4.0f);
    EXPECT_EQ(p.mx[0].max, 0.0f);
    // A full pool refuses the spawn with -1 and leaves the count unchanged.
    EXPECT_EQ(bulb_hopper_spawn(s, 0, 0), -1);
    EXPECT_EQ(p.count, BULB_HOPPER_MAX);
}

TEST_F(BulbHoppers, ItChecks29TicksAfterItsSpawnAndThenEvery14) {
    place();
    place_player(102, 100); // in its column
    bulb_hopper_pool &p = s->bulb_hoppers;
    int jumps[3] = {}, n = 0;
    // A jump shows as a vertical speed of -4, which is cleared so that the next check's jump can
    // be seen.
    for (int t = 1; t <= 60 && n < 3; t++) {
        timers_tick(s, p.check_timer, p.count);
        if (p.my[0].speed == -4.0f) {
            jumps[n++] = t;
            p.my[0].speed = 0;
        }
    }
    EXPECT_EQ(jumps[0], 29);
    EXPECT_EQ(jumps[1], 43);
    EXPECT_EQ(jumps[2], 57);
}

// The player box must strictly overlap the column: at x 88 it spans 88 to 100 and only touches the
// hopper's left edge. A ground value of 2 counts as grounded, and every check rearms the timer
// whether or not it jumps.
TEST_F(BulbHoppers, AGroundedHopperJumpsWhenThePlayerIsAnywhereInItsColumn) {
    struct row {
        const char *what;
        float x, y;
        bool grounded, jumps;
    };
    // The column is x 100 to 110 from y 0 to 300; the player is 12 by 16.
    const row rows[] = {
        {"high above", 102, 0, true, true},
        {"far below", 102, 283, true, true},
        {"below the column", 102, 300, true, false},
        {"overlapping its left edge", 89, 100, true, true},
        {"touching its left edge", 88, 100, true, false},
        {"touching its right edge", 110, 100, true, false},
        {"in the column, but it is in the air", 102, 0, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->bulb_hoppers.count = 0;
        place();
        s->bulb_hoppers.contact[0].ground = r.grounded ? 2 : 0;
        place_player(r.x, r.y);
        bulb_hopper_timer_check(s, 0);
        EXPECT_EQ(s->bulb_hoppers.my[0].speed, r.jumps ? -4.0f : 0.0f);
        EXPECT_EQ(s->bulb_hoppers.check_timer[0].frames, 15) << "the next check in 0.25 s";
    }
}

// The square reaches 4 px from the centre, and touching it does not count. A player at y 186 ends
// at 202, the square's top edge, and survives, while at y 187 it overlaps by one pixel and dies.
TEST_F(BulbHoppers, OnlyTheSquareAboutItsCentreKills) {
    struct row {
        const char *what;
        float x, y;
        bool dies;
    };
    // Hopper (100, 200, 10, 12): centre (105, 206), deadly square 101..109 x 202..210.
    const row rows[] = {
        {"on its box's left edge only", 89, 200, false},
        {"reaching into the square", 90, 195, true},
        {"its box's top but not the square", 95, 186, false},
        {"a pixel into the square from above", 95, 187, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->bulb_hoppers.count = 0;
        s->player.dying = 0;
        place();
        // Ground contact is cleared so the check cannot start a jump, which leaves only the kill
        // to test.
        s->bulb_hoppers.contact[0].ground = 0;
        place_player(r.x, r.y);
        bulb_hopper_timer_check(s, 0);
        EXPECT_EQ(s->player.dying != 0, r.dies);
    }
}

TEST_F(BulbHoppers, ItNeverMovesSideways) {
    place();
    bulb_hopper_pool &p = s->bulb_hoppers;
    // Sideways speed and acceleration are forced in, yet ten motion steps must still leave x at
    // 100.
    p.mx[0].speed = 3;
    p.mx[0].accel = 1;
    for (int f = 0; f < 10; f++)
        motion_apply_all(p.box, p.mx, p.my, p.count, s->fps);
    EXPECT_FLOAT_EQ(p.box[0].x, 100);
}

TEST_F(BulbHoppers, ItWobblesBetweenOneAndItsWidthAndIsDrawnWithLeavesAndAFoot) {
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *b = render->screen;
    al_set_target_bitmap(b);
    place(8, 12);
    // Starting at 0.5 with a falling rate, the wobble is pushed back up at 1 and later turns down
    // just after it passes the width of 8. It never goes more than one rate step beyond the width.
    s->bulb_hoppers.wobble[0] = 0.5f;
    s->bulb_hoppers.wobble_rate[0] = -0.7f;
    float lo = 99, hi = -99;
    for (int f = 0; f < 200; f++) {
        bulb_hoppers_draw(s);
        // The value the draw used, before it grew by the rate.
        const float drawn = s->bulb_hoppers.wobble[0] - s->bulb_hoppers.wobble_rate[0];
        lo = std::min(lo, drawn);
        hi = std::max(hi, drawn);
    }
    EXPECT_NEAR(lo, 1.0f, 1e-4f) << "held at 1 from below";
    EXPECT_GT(hi, 8.0f) << "turned just past its width";
    EXPECT_LE(hi, 8.0f + 0.7f + 1e-4f);

    // The second draw uses a fixed wobble of 4 and probes for the foot under the hopper's bottom
    // and the leaves above it.
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    s->bulb_hoppers.wobble[0] = 4;
    s->camera.offset_x[0] = -50; // centre x 104 on screen at 54, bottom 212
    bulb_hoppers_draw(s);
    EXPECT_TRUE(pixel_is(b, 54, 213, 48, 99, 42)) << "the green foot";
    EXPECT_GT(inked(b, 44, 195, 64, 210), 20) << "the leaves";
    EXPECT_EQ(inked(b, 0, 0, 480, 190), 0) << "nothing above the leaves' tips";
    EXPECT_EQ(inked(b, 0, 0, 40, 270), 0) << "nothing far left";
    fixture_render_destroy(render);
}
