/*
 * Checks the sway column pool: spawning into a fixed number of slots, shoving an overlapping
 * player out past a column's right edge, damping the swing that the shove starts, cutting column 0
 * with bullets into a top half and a falling part, and drawing. Most tests drive the pool's
 * functions directly on a bare ActorTest state. The falling-part test needs level frames, so it
 * uses ActorLevelTest. The drawing test reads pixels back from the LevelTest screen. Spawn takes
 * x, y and height, and the width comes out as 48, so a column at x 100 spans 100 to 148.
 */
#include "actors/sway_columns.h"

#include <allegro5/allegro.h>
#include <vector>

#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
using SwayColumns = ActorTest;
using SwayColumnsInLevel = ActorLevelTest;
} // namespace

TEST_F(SwayColumns, ARunInShovesThePlayer16PxPastTheRightEdge) {
    ASSERT_EQ(sway_column_spawn(s, 100, 40, 200), 0);
    EXPECT_FLOAT_EQ(s->sway_columns.box[0].w, 48);
    // Whether the player overlaps from the left (90) or from the right (140), it ends at 164, the
    // right edge 148 plus 16, with x2 at 164 + 12.
    for (float from : {90.0f, 140.0f}) { // its left side, its right side
        SCOPED_TRACE(from);
        // Both passes start from rest, so each push must set amplitude 20 and sway 2 again rather
        // than add to what the first pass left.
        s->sway_columns.sway[0] = s->sway_columns.amplitude[0] = 0;
        place_player(from, 100);
        // A dying player is left where it stands, and the push is retried once dying is cleared.
        s->player.dying = 1;
        sway_columns_push_player(s);
        EXPECT_FLOAT_EQ(s->player.box.x, from) << "not while dying";
        s->player.dying = 0;
        sway_columns_push_player(s);
        EXPECT_FLOAT_EQ(s->player.box.x, 164);
        EXPECT_FLOAT_EQ(s->player.box.x2, 176) << "refreshed";
        EXPECT_FLOAT_EQ(s->sway_columns.amplitude[0], 20);
        EXPECT_FLOAT_EQ(s->sway_columns.sway[0], 2);
    }
    // Slot 0 is already taken, so the remaining spawns fill slots 1 up to SWAY_COLUMN_MAX - 1 in
    // order, and one more is refused with -1.
    for (int i = 1; i < SWAY_COLUMN_MAX; i++)
        ASSERT_EQ(sway_column_spawn(s, 0, 0, 10), i);
    EXPECT_EQ(sway_column_spawn(s, 0, 0, 10), -1);
}

TEST_F(SwayColumns, ASwingShrinksByATenthAtEachReversalAndStopsAfterTheFourteenth) {
    sway_column_spawn(s, 100, 40, 200);
    sway_column_pool &p = s->sway_columns;
    p.amplitude[0] = 20;
    p.sway[0] = 2;
    std::vector<float> reversals;
    float amplitude = 20;
    int frames = 0;
    // The 1000-frame cap turns a column that never comes to rest into a failed assertion instead
    // of a hung test.
    while (p.sway[0] != 0.0f && frames < 1000) {
        const float before = p.sway[0];
        sway_columns_damp(s);
        frames++;
        // A reversal is a change in the sign of sway that does not land on zero, so the final stop
        // is not counted. It records the amplitude in force before this frame, because the next
        // line only updates the copy afterwards.
        if ((before > 0) != (p.sway[0] > 0) && p.sway[0] != 0.0f) reversals.push_back(amplitude);
        if (p.amplitude[0] != amplitude) amplitude = p.amplitude[0];
        ASSERT_LE(std::abs(p.sway[0]), 20);
    }
    // 20 * 0.9^13 is about 5.08, still at least 5, while 20 * 0.9^14 is about 4.58, so 13
    // reversals are recorded before the swing ends.
    ASSERT_EQ(reversals.size(), 13u) << "the fourteenth brings it below 5 and to rest";
    float want = 20;
    for (float r : reversals) {
        EXPECT_FLOAT_EQ(r, want);
        // Each recorded amplitude is a tenth smaller than the one before: 20, 18, 16.2, 14.58 and
        // so on.
        want *= 0.9f;
    }
    EXPECT_FLOAT_EQ(reversals[3], 14.58f);
    EXPECT_LT(p.amplitude[0], 5);
    // Dividing by 0.9 recovers the amplitude before the last cut, which was still at least 5, so
    // that cut is the one that stopped the column.
    EXPECT_GE(p.amplitude[0] / 0.9f, 5) << "the fourteenth reversal ended it";
    sway_columns_damp(s);
    EXPECT_EQ(p.sway[0], 0.0f) << "it stays still";
}

TEST_F(SwayColumns, BulletsHalveOnlyColumnZero) {
    sway_column_spawn(s, 300, 40, 200); // column 0
    sway_column_spawn(s, 100, 40, 200);
    sway_column_pool &p = s->sway_columns;
    ::box bullets[2];
    box_make(&bullets[0], 110, 100, 8, 8); // across column 1
    box_make(&bullets[1], 600, 100, 8, 8); // across nothing
    // Column 1 spans 100 to 148, so the bullet at x 110 crosses it, yet neither column changes
    // because column 0 at 300 to 348 is not hit.
    sway_columns_slice(s, bullets, 2);
    EXPECT_FLOAT_EQ(p.box[0].h, 200);
    EXPECT_FLOAT_EQ(p.box[1].h, 200);
    box_make(&bullets[1], 320, 100, 8, 8); // across column 0
    sway_columns_slice(s, bullets, 2);
    // Height 200 halves to 100, so the bottom moves to 40 + 100 = 140.
    EXPECT_FLOAT_EQ(p.box[0].h, 100);
    EXPECT_FLOAT_EQ(p.box[0].y2, 140);
    // The cut-off lower half is added as a new column in slot 2, starting 2 px under the new
    // bottom at 142, 100 high, with a downward acceleration.
    ASSERT_EQ(p.count, 3);
    EXPECT_FLOAT_EQ(p.box[2].x, 300);
    EXPECT_FLOAT_EQ(p.box[2].y, 142) << "2 px below the halved column";
    EXPECT_FLOAT_EQ(p.box[2].h, 100);
    EXPECT_FLOAT_EQ(p.my[2].accel, 0.2f) << "it falls";
    // After a removal the column moved into slot 0 is the one cut.
    sway_column_remove(s, 0);
    // The falling part, the last slot, was moved into slot 0, as its y of 142 shows.
    EXPECT_FLOAT_EQ(p.box[0].y, 142);
    // At y 180 the bullet crosses the part, which spans 142 to 242, so the part's height of 100
    // halves to 50.
    box_make(&bullets[0], 310, 180, 8, 8);
    sway_columns_slice(s, bullets, 1);
    EXPECT_FLOAT_EQ(p.box[0].h, 50);
}

// With every slot taken, the cut still halves column 0, but there is no room for a falling part,
// so the count and every acceleration stay as they were.
TEST_F(SwayColumns, WithFourColumnsACutHalvesColumnZeroAndMakesNoPart) {
    for (int i = 0; i < SWAY_COLUMN_MAX; i++)
        sway_column_spawn(s, 100.0f * i, 40, 200);
    sway_column_pool &p = s->sway_columns;
    ::box bullet;
    box_make(&bullet, 10, 100, 8, 8);
    sway_columns_slice(s, &bullet, 1);
    EXPECT_FLOAT_EQ(p.box[0].h, 100);
    EXPECT_EQ(p.count, SWAY_COLUMN_MAX);
    for (int i = 0; i < SWAY_COLUMN_MAX; i++)
        EXPECT_EQ(p.my[i].accel, 0.0f) << i;
}

TEST_F(SwayColumnsInLevel, ACutPartFallsAndIsRemovedBelowTheView) {
    // The column spans y 0 to 100. The cut leaves a 50-high top, and a falling part is added below
    // it.
    sway_column_spawn(s, 300, 0, 100);
    ::box bullet;
    box_make(&bullet, 310, 40, 8, 8);
    sway_columns_slice(s, &bullet, 1);
    ASSERT_EQ(s->sway_columns.count, 2);
    int f = 0;
    // The loop counts level frames until the part is removed, and the 300-frame cap keeps a part
    // that never leaves from hanging the test.
    while (s->sway_columns.count == 2 && f < 300) {
        frames(1);
        f++;
    }
    EXPECT_EQ(s->sway_columns.count, 1) << "gone below the window";
    EXPECT_LT(f, 300);
    // The part was the one removed, so what remains is the halved top column.
    EXPECT_FLOAT_EQ(s->sway_columns.box[0].h, 50);
}

TEST_F(LevelTest, AColumnIsDrawnAsThreeGreyStrokesAndColumnZeroHasAFace) {
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(0, 0, 255));
    sway_columns_draw(s);
    unsigned char r, g, b;
    // The blue clear colour is read back first, to show that an empty pool draws nothing.
    al_unmap_rgb(al_get_pixel(render->screen, 240, 135), &r, &g, &b);
    EXPECT_EQ(b, 255) << "nothing without columns";
    s->camera.offset_x[0] = -100;
    sway_column_spawn(s, 200, 40, 200); // centre x 224: X 124 on screen
    sway_columns_draw(s);
    auto grey = [&](int x, int y) {
        al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
        // A pixel counts as grey only when all three channels match, so the blue background gives
        // -1.
        return r == g && g == b ? static_cast<int>(r) : -1;
    };
    // The highlight is about 229, which is 0.9 of full scale, and the body beside it is about 178,
    // which is 0.7.
    EXPECT_NEAR(grey(124, 120), 0.9 * 255, 1) << "the highlight down the middle";
    EXPECT_NEAR(grey(124 + 21, 120), 0.7 * 255, 1) << "the body beside it";
    EXPECT_EQ(grey(124 + 24, 120), 0) << "the outline at the edge";
    EXPECT_EQ(grey(124, 50), 0) << "the eye, 10 px below the top";
    // At 40 px from the centre the pixel lies beyond the half-width of 24, so the blue background
    // shows through.
    EXPECT_EQ(grey(124 + 40, 120), -1) << "nothing further out";
}
