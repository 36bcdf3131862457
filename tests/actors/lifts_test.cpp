/*
 * Tests lifts, swing platforms and tightropes. Lifts ride the liquid surface, carry a rider and
 * push it off against zone walls, and level_despawn removes at most one lift per call. Swing
 * platforms move on a circle around their pivot, and their ropes are drawn into a render target
 * probed with inked. Tightropes sag under a rider and may snap if fragile. They are also cut by
 * thrown objects and smashers, and they draw either bent or in two halves. The Lifts fixture
 * builds one zone with two walls, and the Tightropes fixture spawns one rope from x 100 to 200.
 */
#include "actors/lifts.h"

#include <allegro5/allegro.h>

#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "level/update.h"
#include "level/zones.h"
#include "tests/actors/actor_fixture.h"
#include "tests/actors/draw_probe.h"
#include "tests/level/level_fixture.h"

namespace {
class Lifts : public ActorTest {
  protected:
    // One zone over the level with a wall from x 300 to 316 and one from 100 to 116.
    void walls() {
        zone_set_count(s, 1);
        zone_add_block(s, 0, 100, 0, 16, 272, 1, TOP_FLAT, 1, 1);
        zone_add_block(s, 0, 300, 0, 16, 272, 1, TOP_FLAT, 1, 1);
        zone_close(s, 0, 0, 0, 2048, 272, 2, 0);
    }
};

class Tightropes : public ActorTest {
  protected:
    // A rope from x 100 to 200 whose line is y 115 (its box 100 to 130).
    void SetUp() override {
        ActorTest::SetUp();
        ASSERT_EQ(tightrope_spawn(s, 100, 100, 200), 0);
    }
    // The player falling onto the rope with its feet dy below the sag point.
    void stand(float dy) {
        // The player is 16 px tall, so its bottom lands dy below the sag point; a y speed of 1
        // makes it a falling rider.
        place_player(140, s->tightropes.sag_y[0] + dy - 16.0f);
        s->player.motion_y.speed = 1.0f;
    }
};
} // namespace

TEST_F(Lifts, ALiftFloatsEightPixelsAboveTheLiquidAndBobsWithItsSecondPoint) {
    lift_spawn(s, 50, 120);
    lift_pool &l = s->lifts;
    EXPECT_FLOAT_EQ(l.box[0].w, 40);
    EXPECT_FLOAT_EQ(l.box[0].h, 14);
    EXPECT_EQ(l.sprite[0].anchor, ANCHOR_BOTTOM);
    EXPECT_EQ(l.mx[0].speed, 1.0f);
    EXPECT_EQ(l.mx[0].max, 1.0f);
    EXPECT_EQ(l.my[0].max, 0.0f) << "its y speed stays 0";
    EXPECT_EQ(l.swing_rate[0], -0.01f);
    EXPECT_EQ(l.swing_limit[0], 0.2f);
    struct row {
        const char *what;
        float level, bob0, bob1, y;
    };
    // The lift's y is the level minus 8 plus the second point's speed. 200 - 8 gives 192, with
    // -0.75 it gives 191.25, and with 0.5 it gives 192.5. The first point's speed is ignored, and
    // a level of 0 still gives -8.
    const row rows[] = {
        {"no liquid at all", 0, 0, 0, -8},
        {"a still liquid", 200, 0, 0, 192},
        {"the second point rising", 200, 3, -0.75f, 191.25f},
        {"the first point does not count", 200, 2, 0.5f, 192.5f},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->liquid_surface.level_y = r.level;
        s->liquid_surface.point_my[0].speed = r.bob0;
        s->liquid_surface.point_my[1].speed = r.bob1;
        lifts_follow_level(s);
        EXPECT_FLOAT_EQ(l.box[0].y, r.y);
        EXPECT_FLOAT_EQ(l.box[0].y2, r.y + 14) << "refreshed";
        EXPECT_FLOAT_EQ(l.box[0].x, 50);
    }
    // Spawns past LIFT_MAX are dropped.
    for (int i = 1; i < LIFT_MAX + 4; i++)
        lift_spawn(s, 0, 0);
    EXPECT_EQ(l.count, LIFT_MAX);
}

TEST_F(Lifts, ARiderMovesWithTheLiftAndAWallScrapesItOffAPixelAtATime) {
    walls();
    struct row {
        const char *what;
        float lift_x, vx, player_x, player_bottom, x_after;
    };
    // The lift's top strip is y 199 to 201; its centre y is 207.
    const row rows[] = {
        {"riding right in the open", 200, 1, 220, 200, 221},
        {"riding left in the open", 200, -1, 220, 200, 219},
        {"feet below the lift's centre", 200, 1, 220, 208, 220},
        {"beside the strip", 200, 1, 250, 198, 250},
        {"carried into the wall on the right", 260, 1, 287, 200, 287},
        {"already three pixels in the wall", 260, 1, 291, 200, 287},
        {"carried into the wall on the left", 110, -1, 116, 200, 117},
    };
    // In the open, the rider moves by the lift's speed, from 220 to 221 or 219. Feet at 208, below
    // the centre 207, or a rider beside the strip do not move. Against the wall at 300, a rider
    // carried right stays at 287, and one already inside is put back to 287. On the left, the wall
    // ending at 116 leaves the rider at 117.
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->lifts.count = 0;
        lift_spawn(s, r.lift_x, 200);
        s->lifts.mx[0].speed = r.vx;
        place_player(r.player_x, r.player_bottom - 16);
        lifts_carry_player(s);
        EXPECT_FLOAT_EQ(s->player.box.x, r.x_after);
        EXPECT_FLOAT_EQ(s->player.box.x2, r.x_after + 12) << "refreshed";
    }
}

TEST_F(Lifts, TheDespawnTakesLiftsOnlyFarBehindAndFlameJumpersOnlyBehindTheView) {
    // The view starts at x 200 and is 480 wide. The first call removes the lift at 900, beyond the
    // view's right edge plus 16. The second removes the one with right edge -129. The lift with
    // right edge -128 is not far enough behind, so the third call removes nothing.
    box_make(&s->camera.view[0], 200, 0, 480, 270);
    s->camera.offset_x[0] = -200;
    lift_spawn(s, -169, 100); // right edge -129
    lift_spawn(s, -168, 100); // right edge -128
    lift_spawn(s, 900, 100);  // past the view's right edge + 16
    level_despawn(s);
    ASSERT_EQ(s->lifts.count, 2) << "one removal a frame";
    EXPECT_FLOAT_EQ(s->lifts.box[0].x, -169.0f) << "the lift ahead of the view went";
    level_despawn(s);
    ASSERT_EQ(s->lifts.count, 1);
    EXPECT_FLOAT_EQ(s->lifts.box[0].x, -168.0f);
    level_despawn(s);
    EXPECT_EQ(s->lifts.count, 1);

    flame_jumper_spawn(s, 1800, 100); // ahead, inside the level: stays
    // Its right edge of 114 lies left of 200 - 64 = 136, so it goes, while the one at 1800 stays.
    flame_jumper_spawn(s, 100, 100);  // its right edge 114 is left of 200 - 64
    boxes_refresh(s->flame_jumpers.box, s->flame_jumpers.count);
    level_despawn(s);
    level_despawn(s);
    ASSERT_EQ(s->flame_jumpers.count, 1);
    EXPECT_FLOAT_EQ(s->flame_jumpers.box[0].x, 1800.0f);
}

TEST_F(Lifts, ASwingPlatformSwingsFromAngleZeroToJustPastThreeAndBack) {
    swing_platform_spawn(s, 300, 50, 0.0f, 80);
    // The second platform hangs from the pivot (100, 20) on a radius of 60 and starts with an
    // angular speed of 0.05.
    swing_platform_spawn(s, 100, 20, 0.05f, 60);
    swing_platform_pool &p = s->swing_platforms;
    EXPECT_EQ(p.sprite[1].anchor, ANCHOR_TOP);
    float lo = 10, hi = -10;
    bool turned_back = false;
    for (int f = 0; f < 300; f++) {
        swing_platforms_update(s);
        lo = std::min(lo, p.angle[1]);
        hi = std::max(hi, p.angle[1]);
        turned_back |= p.angular_speed[1] < 0;
        const double a = p.angle[1];
        // Every frame the box must sit on the circle, at the pivot plus the radius times cos and
        // sin of the angle.
        ASSERT_NEAR(p.box[1].x, 100 + 60 * std::cos(a), 1e-3);
        ASSERT_NEAR(p.box[1].y, 20 + 60 * std::sin(a), 1e-3);
        ASSERT_FLOAT_EQ(p.box[1].w, 46);
        ASSERT_FLOAT_EQ(p.box[1].y2, p.box[1].y + 8) << "refreshed";
    }
    EXPECT_TRUE(turned_back);
    // The angle overshoots 3 and dips below 0 by at most one 0.05 step each way.
    EXPECT_GT(hi, 3.0f);
    EXPECT_LE(hi, 3.0f + 0.05f + 1e-5f);
    EXPECT_LT(lo, 0.0f);
    EXPECT_GE(lo, -0.05f - 1e-5f);
    EXPECT_EQ(p.angle[0], 0.0f) << "no speed, no swing";
    EXPECT_FLOAT_EQ(p.box[0].x, 380) << "right of the pivot at the radius";
    EXPECT_FLOAT_EQ(p.box[0].y, 50);
    for (int i = 2; i < SWING_PLATFORM_MAX + 3; i++)
        swing_platform_spawn(s, 0, 0, 0, 0);
    EXPECT_EQ(p.count, SWING_PLATFORM_MAX);
}

TEST_F(Lifts, SwingRopesHangFromAboveTheLevelsTopEdge) {
    render_context *render = fixture_render_create();
    swing_platform_spawn(s, 240, 100, 0.0f, 0);
    s->swing_platforms.box[0].y = 150;
    box_refresh(&s->swing_platforms.box[0]); // the platform at (240, 150) to (286, 158)
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    // Drawn with a y offset of 20, so world y -8 lands on screen row 12 and the platform top at
    // 150 on row 170.
    swing_platforms_draw(s, 0, 20, render);
    ALLEGRO_BITMAP *b = render->screen;
    EXPECT_GT(inked(b, 232, 11, 237, 13), 0) << "the left rope's top, at y -8 + 20";
    EXPECT_GT(inked(b, 243, 11, 248, 13), 0) << "the right rope's top";
    EXPECT_EQ(inked(b, 0, 0, 480, 10), 0) << "nothing above the anchors";
    EXPECT_GT(inked(b, 238, 172, 243, 176), 0) << "the left rope meets the platform";
    EXPECT_GT(inked(b, 284, 172, 289, 176), 0) << "the right rope meets it";
    EXPECT_EQ(inked(b, 250, 150, 280, 200), 0) << "no rope across the middle";
    fixture_render_destroy(render);
}

TEST_F(Tightropes, ARopeSpawnsAtRestAndTheSeventeenthIsRefused) {
    const tightrope_pool &t = s->tightropes;
    EXPECT_FLOAT_EQ(t.box[0].w, 100);
    EXPECT_FLOAT_EQ(t.box[0].h, 30);
    EXPECT_FLOAT_EQ(t.sag_y[0], 115);
    EXPECT_EQ(t.sag_speed[0], 0.0f);
    EXPECT_EQ(t.cut[0].cut, 0);
    EXPECT_EQ(t.fragile[0], 0);
    tightrope_spawn_fragile(s, 300, 100, 400);
    EXPECT_EQ(t.fragile[1], 1);
    // Slots 2 to TIGHTROPE_MAX - 1 return their index; the next plain or fragile spawn is refused.
    for (int i = 2; i < TIGHTROPE_MAX; i++)
        EXPECT_EQ(tightrope_spawn(s, 0, 0, 10), i);
    EXPECT_EQ(tightrope_spawn(s, 0, 0, 10), -1);
    tightrope_spawn_fragile(s, 0, 0, 10);
    EXPECT_EQ(t.count, TIGHTROPE_MAX);
    EXPECT_EQ(t.fragile[TIGHTROPE_MAX - 1], 0) << "a refused fragile spawn marks nothing";
}

TEST_F(Tightropes, TheSagBouncesSixPixelsAroundTheLineUnderARider) {
    // Down 1.5 a frame, past 121 it jumps to 120 and rises, below 109 it
    // stops, and the rider sets it off again.
    const float want[] = {115,    116.5f, 118,    119.5f, 121,    120, 118.5f, 117,
                          115.5f, 114,    112.5f, 111,    109.5f, 108, 109.5f, 111};
    for (float w : want) {
        stand(3.0f);
        tightropes_update(s);
        ASSERT_FLOAT_EQ(s->tightropes.sag_y[0], w);
        ASSERT_EQ(s->tightropes.player_on[0], 1);
        ASSERT_EQ(s->player.contact.ground, 1);
        ASSERT_EQ(s->player.motion_y.speed, 0.0f) << "a falling rider stops";
        // The player's bottom is set to each value, so the rider follows the sag point exactly.
        ASSERT_FLOAT_EQ(s->player.box.y2, w) << "and stands on the sag point";
    }
    place_player(140, 60); // jumped clear of the rope's box
    tightropes_update(s);
    EXPECT_FLOAT_EQ(s->tightropes.sag_y[0], 115) << "the sag springs back at once";
    EXPECT_EQ(s->tightropes.sag_speed[0], 0.0f);
    EXPECT_EQ(s->tightropes.player_on[0], 0);
}

TEST_F(Tightropes, OnlyFeetBetweenTheSagAndTheRopesBottomStandOnIt) {
    struct row {
        const char *what;
        float feet;  // the player's bottom
        float speed; // its y speed
        bool on;
        float bottom_after;
    };
    // Feet must be strictly below the sag at 115 and above the box's bottom at 130. A falling
    // rider is lifted to 115, while a rising one keeps 116 but still counts as on the rope.
    // Standing starts the sag at 1.5.
    const row rows[] = {
        {"feet just below the line, falling", 116, 2, true, 115},
        {"feet just below the line, rising", 116, -2, true, 116},
        {"feet on the line", 115, 2, false, 115},
        {"feet at the box's bottom", 130, 2, false, 130},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->tightropes.sag_y[0] = 115;
        s->tightropes.sag_speed[0] = 0;
        s->player.contact.ground = 0;
        place_player(140, r.feet - 16);
        s->player.motion_y.speed = r.speed;
        tightropes_update(s);
        EXPECT_EQ(s->tightropes.player_on[0], r.on ? 1 : 0);
        EXPECT_EQ(s->player.contact.ground, r.on ? 1 : 0);
        EXPECT_EQ(s->tightropes.sag_speed[0], r.on ? 1.5f : 0.0f);
        EXPECT_FLOAT_EQ(s->player.box.y2, r.bottom_after);
    }
    stand(3.0f);
    // A dying rider is released and the sag stops at once, even mid-bounce.
    s->player.dying = 1;
    s->tightropes.sag_speed[0] = 1.5f;
    tightropes_update(s);
    EXPECT_EQ(s->tightropes.player_on[0], 0) << "a dying player falls through";
    EXPECT_EQ(s->tightropes.sag_speed[0], 0.0f);
}

TEST_F(Tightropes, AFragileRopeSnapsUnderTheRiderTheFrameAfterItSags) {
    // The fixture's plain rope is dropped so the fragile one takes slot 0.
    s->tightropes.count = 0;
    tightrope_spawn_fragile(s, 100, 100, 200);
    stand(3.0f);
    tightropes_update(s);
    EXPECT_EQ(s->tightropes.cut[0].cut, 0) << "one frame of sag";
    EXPECT_EQ(sounds_of(SND_ROPE), 0);
    stand(3.0f);
    tightropes_update(s);
    const tightrope_cut_record &c = s->tightropes.cut[0];
    ASSERT_EQ(c.cut, 1);
    EXPECT_EQ(sounds_of(SND_ROPE), 1);
    // The player's centre is 140 + 6 = 146, and the two halves meet there on the line at 115.
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 146) << "at the player's centre";
    EXPECT_FLOAT_EQ(c.x1, 100);
    EXPECT_FLOAT_EQ(c.x2, 146);
    EXPECT_FLOAT_EQ(c.x3, 146);
    EXPECT_FLOAT_EQ(c.x4, 200);
    EXPECT_FLOAT_EQ(c.y1, 115);
    EXPECT_FLOAT_EQ(c.y4, 115);
    stand(3.0f);
    s->player.contact.ground = 0;
    tightropes_update(s);
    EXPECT_EQ(s->player.contact.ground, 0) << "a cut rope holds nobody up";
    EXPECT_FLOAT_EQ(c.x2, 136) << "the halves pull back 10 px a frame";
    EXPECT_FLOAT_EQ(c.x3, 156);
    // After ten more frames, each loose end has passed its anchor by less than one 10 px step.
    for (int f = 0; f < 10; f++)
        tightropes_update(s);
    EXPECT_LE(c.x2, c.x1) << "and stop past their anchors";
    EXPECT_GT(c.x2, c.x1 - 10);
    EXPECT_GE(c.x3, c.x4);
    EXPECT_LT(c.x3, c.x4 + 10);
    EXPECT_EQ(sounds_of(SND_ROPE), 1);
}

TEST_F(Tightropes, ACutterCrossingTheStripAroundTheLineCutsAtItsCentre) {
    const box &rope = s->tightropes.box[0]; // strip (100, 114, 100, 3): y 114 to 117
    struct row {
        const char *what;
        float x, y, w, h;
        float cut_at;
    };
    // A cutter must overlap the strip y 114 to 117 strictly. A bottom at 114 only touches the top,
    // a top at 117 only the bottom, and a bottom at 115 reaches in. A box starting at x 200 misses
    // the rope's right end. A hit returns the cutter's centre x, 140 + 5 = 145.
    const row rows[] = {
        {"across the line", 140, 110, 10, 10, 145},
        {"bottom on the strip's top", 140, 104, 10, 10, -1},
        {"top on the strip's bottom", 140, 117, 10, 10, -1},
        {"just reaching in from above", 140, 105, 10, 10, 145},
        {"beyond the rope's right end", 200, 110, 10, 10, -1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        box b;
        box_make(&b, r.x, r.y, r.w, r.h);
        EXPECT_FLOAT_EQ(tightrope_find_cutter(&rope, &b, 1), r.cut_at);
    }
    box two[2];
    box_make(&two[0], 120, 110, 10, 10);
    box_make(&two[1], 170, 110, 10, 10);
    // Cutters are checked from the last to the first, so the one centred at 175 wins; a count of 0
    // returns -1.
    EXPECT_FLOAT_EQ(tightrope_find_cutter(&rope, two, 2), 175) << "the last one first";
    EXPECT_FLOAT_EQ(tightrope_find_cutter(&rope, two, 0), -1);

    // A thrown object and a smasher on the rope in one frame: the thrown one
    // cuts first, the smasher cuts it again.
    box_make(&s->thrown_objects.box[0], 120, 110, 10, 10);
    s->thrown_objects.count = 1;
    box_make(&s->smashers.box[0], 170, 110, 10, 10);
    s->smashers.count = 1;
    // The thrown object cuts first at 125, then the smasher cuts again at 175, and the cut record
    // keeps 175.
    tightropes_update(s);
    ASSERT_EQ(s->sounds.count, 2);
    EXPECT_EQ(s->sounds.ids[0], SND_ROPE);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 125);
    EXPECT_FLOAT_EQ(s->sounds.xs[1], 175);
    EXPECT_FLOAT_EQ(s->tightropes.cut[0].x2, 175);
    tightropes_update(s);
    EXPECT_EQ(s->sounds.count, 2) << "a cut rope is not cut again";
}

TEST_F(Tightropes, AnIntactRopeBendsThroughItsSagAndACutOneShowsItsHalves) {
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *b = render->screen;
    al_set_target_bitmap(b);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    // A sag of 121 is below the line at 115, so the middle of the curve must bend down.
    s->tightropes.sag_y[0] = 121;
    tightropes_draw(s);
    EXPECT_GT(inked(b, 92, 114, 96, 117), 0) << "it starts 8 px left of the box";
    EXPECT_GT(inked(b, 204, 114, 208, 117), 0) << "and ends 8 px right of it";
    EXPECT_GT(inked(b, 145, 118, 155, 123), 0) << "it sags in the middle";
    EXPECT_EQ(inked(b, 145, 112, 155, 116), 0) << "not along the line";
    EXPECT_TRUE(pixel_is(b, 150, 116, 0, 0, 0) || pixel_is(b, 150, 117, 0, 0, 0) ||
                pixel_is(b, 150, 118, 0, 0, 0))
        << "a black edge";

    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    tightrope_cut_record &c = s->tightropes.cut[0];
    // A cut rope with its halves from 100 to 130 and from 170 to 200, both on the line at y 115.
    c = {1, 100, 115, 130, 115, 170, 115, 200, 115};
    tightropes_draw(s);
    EXPECT_GT(inked(b, 100, 113, 130, 118), 20) << "the left half";
    EXPECT_GT(inked(b, 171, 113, 199, 118), 20) << "the right half";
    EXPECT_EQ(inked(b, 133, 100, 168, 130), 0) << "the gap";
    EXPECT_TRUE(pixel_is(b, 115, 114, 255, 255, 255) || pixel_is(b, 115, 115, 255, 255, 255))
        << "a white core on the line";
    fixture_render_destroy(render);
}
