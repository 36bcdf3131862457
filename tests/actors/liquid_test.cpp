/*
 * Checks the liquid surface actor. It covers where spawning puts the four spline points, how they
 * bob, and how the tide moves under liquid_update. It covers the splashes and bubbles a player or
 * leaper raises, the limits of the bubble, splash-drop and foam-dot pools, and how drops and the
 * surface body are drawn. Each test uses the ActorTest game state s plus its own render context.
 * Drawing tests render into a bitmap cleared to magenta, so any pixel still magenta afterwards had
 * nothing drawn on it.
 */
#include "actors/liquid.h"

#include <allegro5/allegro_primitives.h>

#include <algorithm>
#include <cmath>

#include "level/update.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
// Adds a render context to the actor fixture, because liquid_spawn takes one and the drawing tests
// draw through it.
class Liquid : public ActorTest {
  protected:
    // The base fixture runs first so the state exists; liquid_draw_reset then clears the liquid's
    // drawing state, so each test's first liquid_draw starts alike.
    void SetUp() override {
        ActorTest::SetUp();
        render = fixture_render_create();
        liquid_draw_reset();
    }
    // Undoes SetUp in reverse order, releasing the render context before the base fixture tears
    // down the state.
    void TearDown() override {
        fixture_render_destroy(render);
        ActorTest::TearDown();
    }
    render_context *render = nullptr;
};

// Packs a pixel as 0xRRGGBB so expectations can be hex literals; al_map_rgb(32, 178, 170), for
// example, reads back as 0x20B2AA.
uint32_t rgb_at(ALLEGRO_BITMAP *b, int x, int y) {
    unsigned char r, g, bl;
    al_unmap_rgb(al_get_pixel(b, x, y), &r, &g, &bl);
    return (r << 16) | (g << 8) | bl;
}
} // namespace

// With speed 0 the tide never moves, so the level stays at 200 for all 600 frames. The points only
// bob about their spawn heights: the outer two start 30 px above the level, the inner two on it,
// with opposite starting accelerations.
TEST_F(Liquid, SpawnPlacesTheFourPointsAndSpeedZeroOnlyBobs) {
    liquid_spawn(s, 200, 150, 0, render);
    const liquid_surface &l = s->liquid_surface;
    const float xs[] = {0, 24, 48, 72}, ys[] = {170, 200, 200, 170};
    const float bobs[] = {-0.1f, 0.2f, 0.2f, -0.1f};
    for (int k = 0; k < 4; k++) {
        EXPECT_FLOAT_EQ(l.point_box[k].x, xs[k]);
        EXPECT_FLOAT_EQ(l.point_box[k].y, ys[k]);
        EXPECT_FLOAT_EQ(l.point_my[k].accel, bobs[k]);
    }
    // Screen y grows downward, so lowest keeps the greatest y of inner point 1 and highest the
    // least y of outer point 0; the first frame beats both start values.
    float lowest = 0, highest = 1000;
    for (int f = 0; f < 600; f++) {
        liquid_update(s);
        EXPECT_FLOAT_EQ(l.level_y, 200);
        lowest = std::max(lowest, l.point_box[1].y);
        highest = std::min(highest, l.point_box[0].y);
        EXPECT_FLOAT_EQ(l.point_box[2].x, 48) << "the points never move sideways";
    }
    EXPECT_GT(lowest, 203) << "the inner points swing below the level";
    EXPECT_LT(lowest, 212);
    EXPECT_LT(highest, 185) << "the outer ones above it";
}

// Rising 20 px from 260 to 240 at 0.05 px a frame takes 20 / 0.05 = 400 frames, and sinking back
// takes the same; 10 frames either way are allowed.
TEST_F(Liquid, ATideOf260To240At005TakesAbout400FramesEachWay) {
    liquid_spawn(s, 260, 240, 0.05f, render);
    const liquid_surface &l = s->liquid_surface;
    int frames = 0;
    // Runs until direction reads 3, but never stops before the second update; the ASSERT bound
    // ends a loop whose direction never changes.
    while (l.direction != 3 || frames < 2) {
        liquid_update(s);
        frames++;
        ASSERT_LT(frames, 1000);
    }
    EXPECT_NEAR(frames, 400, 10) << "rising";
    EXPECT_LT(l.level_y, 240.05f);
    const int rose = frames;
    while (l.direction != 1) {
        liquid_update(s);
        frames++;
        ASSERT_LT(frames, 2000);
    }
    EXPECT_NEAR(frames - rose, 400, 10) << "sinking";
    EXPECT_GT(l.level_y, 259.9f);
}

// A player whose head crosses the surface throws two to five splash drops every frame but raises
// no bubbles; a player wholly under the level bubbles instead.
TEST_F(Liquid, ThePlayersHeadSplashesAndASubmergedPlayerBubbles) {
    liquid_spawn(s, 200, 150, 0, render);
    place_player(100, 196, 12, 16); // the head strip meets the surface band
    for (int f = 0; f < 50; f++) {
        // Counting the pool around each update isolates that frame's drops; nothing here removes
        // drops, so the pool keeps growing across the 50 frames.
        const int before = s->splash_drops.count;
        liquid_update(s);
        const int made = s->splash_drops.count - before;
        ASSERT_GE(made, 2);
        ASSERT_LE(made, 5);
    }
    // Every drop from those frames lies within the player's 12 px width, x 100 to 112, and in a
    // band from y 204 to 210.
    for (int i = 0; i < s->splash_drops.count; i++) {
        ASSERT_GE(s->splash_drops.box[i].x, 100);
        ASSERT_LE(s->splash_drops.box[i].x, 112);
        ASSERT_GE(s->splash_drops.box[i].y, 204);
        ASSERT_LE(s->splash_drops.box[i].y, 210);
    }
    EXPECT_EQ(s->bubbles.count, 0);

    // At y 230 the whole 16 px box is below the level at 200; 70 to 130 bubbles in 6000 frames is
    // roughly one per 60 frames.
    place_player(100, 230, 12, 16);
    for (int f = 0; f < 6000; f++)
        liquid_update(s);
    EXPECT_GT(s->bubbles.count, 70) << "about one a second";
    EXPECT_LT(s->bubbles.count, 130);
    EXPECT_FLOAT_EQ(s->bubbles.box[0].x, 104);
    EXPECT_FLOAT_EQ(s->bubbles.radius[0], 3);
}

// Only the first leaper's 14 px box, starting at y 195, reaches the surface at 200; the second, at
// y 100, is far above it, so one update yields exactly one drop.
TEST_F(Liquid, ALeaperAtTheSurfaceThrowsOneDropAFrame) {
    liquid_spawn(s, 200, 150, 0, render);
    s->leapers.count = 2;
    box_make(&s->leapers.box[0], 300, 195, 14, 14);
    box_make(&s->leapers.box[1], 300, 100, 14, 14);
    liquid_update(s);
    EXPECT_EQ(s->splash_drops.count, 1);
}

// Runs the pool's motion, box refresh and level_despawn frame by frame until one of the two
// bubbles is gone; the frames < 100 bound stops a bubble that never bursts.
TEST_F(Liquid, ABubbleBurstsOnceItRisesAboveTheSurface) {
    liquid_spawn(s, 200, 150, 0, render);
    bubble_spawn(s, 100, 199, 3);
    bubble_spawn(s, 100, 210, 3);
    bubble_pool &b = s->bubbles;
    int frames = 0;
    while (b.count == 2 && frames < 100) {
        motion_apply_all(b.box, b.mx, b.my, b.count, s->fps);
        boxes_refresh(b.box, b.count);
        level_despawn(s);
        frames++;
    }
    // The survivor, spawned at y 210, has risen 3 px in those 3 frames and is now read from slot
    // 0, the slot the burst bubble left.
    EXPECT_EQ(frames, 3) << "gone once its bottom is above y 200";
    EXPECT_FLOAT_EQ(b.box[0].y, 207);
}

// A spawned dot gets a radius between 0.1 and 2.1, a box width equal to it and speed 1. Forced to
// the largest radius, 2.1, it survives 43 shrink calls and goes on the 44th.
TEST_F(Liquid, TheLargestFoamDotGoesAtThe44thShrink) {
    box area;
    box_make(&area, 10, 10, 8, 8);
    ASSERT_EQ(foam_dot_spawn(s, area, 1, 2), 0);
    foam_dot_pool &f = s->foam_dots;
    EXPECT_GE(f.radius[0], 0.1f);
    EXPECT_LE(f.radius[0], 2.1f);
    EXPECT_FLOAT_EQ(f.box[0].w, f.radius[0]);
    EXPECT_FLOAT_EQ(f.mx[0].speed, 1);
    f.radius[0] = 2.1f;
    int calls = 0;
    while (f.count == 1) {
        foam_dots_shrink(s);
        calls++;
        ASSERT_LT(calls, 100);
    }
    EXPECT_EQ(calls, 44);
}

// Water drops past the limit are skipped, so their count stops at WATER_DROP_MAX. The other three
// spawns return the new slot's index, then -1 once full. The loop uses BUBBLE_MAX for all three,
// so it requires the three pools to share that size.
TEST_F(Liquid, FullPoolsSkipOrRefuse) {
    for (int i = 0; i < WATER_DROP_MAX + 5; i++)
        water_drop_spawn(s, 10, 10, 1, 0);
    EXPECT_EQ(s->water_drops.count, WATER_DROP_MAX);
    box area;
    box_make(&area, 0, 0, 4, 4);
    for (int i = 0; i < BUBBLE_MAX; i++) {
        ASSERT_EQ(bubble_spawn(s, 0, 0, 1), i);
        ASSERT_EQ(splash_drop_spawn(s, 0, 0), i);
        ASSERT_EQ(foam_dot_spawn(s, area, 0, 0), i);
    }
    EXPECT_EQ(bubble_spawn(s, 0, 0, 1), -1);
    EXPECT_EQ(splash_drop_spawn(s, 0, 0), -1);
    EXPECT_EQ(foam_dot_spawn(s, area, 0, 0), -1);
}

// Draws one drop, radius forced to 2, into a 64 px bitmap with no camera offset. It must show the
// white shine, the water colour and the tail with its black outline above it, and nothing below it
// or beside the tail.
TEST_F(Liquid, ADropFallingStraightDownTrailsItsTailStraightUp) {
    ALLEGRO_BITMAP *b = al_create_bitmap(64, 64);
    al_set_target_bitmap(b);
    al_clear_to_color(al_map_rgb(255, 0, 255));
    water_drop_spawn(s, 30.5f, 30.5f, 3, 0); // centre (32, 32), tail 6 px up
    water_drop_pool &d = s->water_drops;
    d.radius[0] = 2;
    water_drops_draw(d.box, d.radius, d.mx, d.my, 0, 0, d.count);
    EXPECT_EQ(rgb_at(b, 31, 31), 0xFFFFFF) << "the shine";
    EXPECT_EQ(rgb_at(b, 32, 33), 0xB0E0E6) << "the water";
    EXPECT_EQ(rgb_at(b, 32, 28), 0xB0E0E6) << "the tail above";
    EXPECT_EQ(rgb_at(b, 32, 25), 0x000000) << "its outline reaches further";
    EXPECT_EQ(rgb_at(b, 32, 37), 0xFF00FF) << "nothing below";
    EXPECT_EQ(rgb_at(b, 26, 28), 0xFF00FF) << "nor beside the tail";

    al_destroy_bitmap(b);
}

// Spawned with 200 and 190, the body counts 2 × 10 = 20 strokes. Four columns across the 480 px
// width must each hold some body colour between y 160 and 234, and stay untouched at y 120 and
// 260.
TEST_F(Liquid, TheSurfaceIsDrawnOverTheScreenWithItsBodyBelow) {
    ALLEGRO_BITMAP *b = al_create_bitmap(480, 270);
    al_set_target_bitmap(b);
    al_clear_to_color(al_map_rgb(255, 0, 255));
    liquid_spawn(s, 200, 190, 0, render); // 20 splines thick below the line
    liquid_draw(s, al_map_rgb(32, 178, 170));
    for (int x : {5, 100, 300, 470}) {
        bool body = false;
        for (int y = 160; y < 235; y++)
            body |= rgb_at(b, x, y) == 0x20B2AA;
        EXPECT_TRUE(body) << x;
        EXPECT_EQ(rgb_at(b, x, 120), 0xFF00FF) << x << ": above the surface";
        EXPECT_EQ(rgb_at(b, x, 260), 0xFF00FF) << x << ": below the body";
    }
    al_destroy_bitmap(b);
}

namespace {
// The body as its strokes describe it: stroke k lowered k px, k px thick,
// between the black line above and the white line below, ten copies.
void draw_stacked_strokes(const liquid_surface &l, float phase, ALLEGRO_COLOR colour) {
    // Two strokes per pixel between the bounds, rounded: bounds 200 and 190 give 20, equal bounds
    // give none.
    const int strokes = 2 * static_cast<int>(std::lround(l.lower_bound - l.upper_bound));
    // Copies the four surface points, moved right by shift and down by lift, into the eight floats
    // al_draw_spline reads as x, y pairs.
    auto stroke = [&](float shift, float lift, ALLEGRO_COLOR c, float thickness) {
        float points[8];
        for (int k = 0; k < 4; k++) {
            points[2 * k] = l.point_box[k].x + shift;
            points[2 * k + 1] = l.point_box[k].y + lift;
        }
        al_draw_spline(points, c, thickness);
    };
    // Offsets 0, 71, ..., 639 give ten copies, each moved by phase as well; with phase -141 they
    // start at x -141 and reach past the right edge of a 480 px screen.
    for (int offset = 0; offset < 640; offset += 71) {
        const float shift = static_cast<float>(offset) + phase;
        stroke(shift, -1.0f, al_map_rgb(0, 0, 0), 2.0f);
        for (int k = 0; k < strokes; k++)
            stroke(shift, static_cast<float>(k), colour, static_cast<float>(k));
        stroke(shift, 1.0f, al_map_rgb(255, 255, 255), 2.0f);
    }
}
} // namespace

// The body is drawn as one band per copy; it must still look like the stack
// of strokes it stands for, for shallow and deep tides and bobbing points.
TEST_F(Liquid, TheBodyLooksLikeItsStackOfStrokes) {
    // The cases run from no depth at all (200/200) through 1 and 10 px to deep tides, some bobbed
    // first, so points are drawn both at spawn and displaced.
    struct tide_case {
        float level, upper;
        int bob_frames;
    };
    const tide_case cases[] = {{200, 200, 0}, {200, 199, 0},  {200, 190, 0}, {260, 240, 37},
                               {260, 150, 0}, {260, 150, 90}, {150, 40, 60}};
    ALLEGRO_BITMAP *got = al_create_bitmap(480, 270);
    ALLEGRO_BITMAP *want = al_create_bitmap(480, 270);
    const ALLEGRO_COLOR sea = al_map_rgb(32, 178, 170);
    for (const tide_case &c : cases) {
        liquid_spawn(s, c.level, c.upper, 0, render);
        for (int f = 0; f < c.bob_frames; f++)
            liquid_update(s);
        // Resetting before every draw gives each case's liquid_draw the same phase as the
        // reference strokes.
        liquid_draw_reset();
        al_set_target_bitmap(got);
        al_clear_to_color(al_map_rgb(255, 0, 255));
        liquid_draw(s, sea); // the phase wraps to -141 on this call
        al_set_target_bitmap(want);
        al_clear_to_color(al_map_rgb(255, 0, 255));
        draw_stacked_strokes(s->liquid_surface, -141.0f, sea);
        // differ counts pixels where the two images disagree; body counts reference body pixels,
        // used only in the failure message.
        int differ = 0, body = 0;
        for (int y = 0; y < 270; y++)
            for (int x = 0; x < 480; x++) {
                const uint32_t a = rgb_at(got, x, y), b = rgb_at(want, x, y);
                differ += a != b;
                body += b == 0x20B2AA;
            }
        // The tolerance is 480 × 270 / 1000 = 129 pixels in integer division.
        EXPECT_LE(differ, 480 * 270 / 1000) // a few edge pixels where copies join
            << c.level << "/" << c.upper << " after " << c.bob_frames << " frames: " << differ
            << " pixels differ, " << body << " in the body";
    }
    al_destroy_bitmap(got);
    al_destroy_bitmap(want);
}
