/*
 * Tests stage 4-4: its look that turns from dusk to night, its star tables, the drawn sky with
 * stars and glow row, camera shake, the hidden door to warp room 8, the cliff decoy and the
 * smasher trigger. view_at sets the camera's view and offset and adds a shake to the offset only.
 * hide_desert takes the two desert bitmaps out of the shared render table and keeps them in kept,
 * so that TearDown can put them back before the fixture's own teardown.
 */
#include "stages/world4/stage_4_4.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <utility>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "stages/warp_rooms.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage44Test : public StageTest {
  protected:
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 3;
        copy.stage = 3;
        return StageTest::build(stage_4_4_new, mode, &copy);
    }
    void view_at(float view_x, float shake = 0.0f) {
        t->camera.view[0].x = view_x;
        // The shake goes into the offset alone, so only layers placed by the offset move with it.
        t->camera.offset_x[0] = -view_x + shake;
    }
    // Nothing but the sky, the stars and the glow row (and the level).
    void hide_desert() {
        for (int id : {BMP_BG_DESERT_PYRAMIDS, BMP_BG_DESERT_PYRAMIDS_SILOUETTE}) {
            // The bitmaps are saved before they are nulled so TearDown can restore the shared
            // render table; the draw skips the missing pictures.
            kept[id] = render->bitmaps[id];
            render->bitmaps[id] = nullptr;
        }
    }
    void TearDown() override {
        for (auto &[id, b] : kept)
            render->bitmaps[id] = b;
        StageTest::TearDown();
    }
    std::map<int, ALLEGRO_BITMAP *> kept;
};
} // namespace

TEST_F(Stage44Test, DuskTurnsToNightAsTheViewMovesRight) {
    // From view x 0, dusk falls by 0.0003 per pixel. Sky red falls and sky blue and star grey rise
    // by 0.00015, and glow_y rises by 0.001, so view 1000 gives 0.6, 0.5, 0.4 and 149. Stars
    // appear only past view x 100, two at once, and 149.9 still shows two.
    const struct {
        float view_x;
        float sky_r, sky_b;
        int stars;
        float grey, glow_y, dusk;
    } cases[] = {
        {0.0f, 0.75f, 0.35f, 0, 0.25f, 148.0f, 0.5f},
        {100.0f, 0.735f, 0.365f, 0, 0.265f, 148.1f, 0.47f},
        {100.1f, 0.734985f, 0.365015f, 2, 0.265015f, 148.1001f, 0.46997f},
        {149.9f, 0.727515f, 0.372485f, 2, 0.272485f, 148.1499f, 0.45503f},
        {1000.0f, 0.6f, 0.5f, 20, 0.4f, 149.0f, 0.2f},
        {3040.0f, 0.294f, 0.806f, 60, 0.706f, 151.04f, -0.412f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        const stage_4_4_looks k = stage_4_4_looks_at(c.view_x);
        EXPECT_NEAR(k.dusk, c.dusk, 2e-6f);
        EXPECT_NEAR(k.sky.r, c.sky_r, 2e-6f);
        EXPECT_FLOAT_EQ(k.sky.g, 0.2f);
        EXPECT_NEAR(k.sky.b, c.sky_b, 2e-6f);
        EXPECT_EQ(k.stars, c.stars);
        EXPECT_NEAR(k.star_grey, c.grey, 2e-6f);
        EXPECT_NEAR(k.glow_y, c.glow_y, 1e-4f);
        // Kept as computed, outside 0..1 at the right end.
        EXPECT_FLOAT_EQ(k.glow.r, k.dusk + 0.5f);
        EXPECT_FLOAT_EQ(k.glow.a, k.dusk);
        EXPECT_FLOAT_EQ(k.silhouette, 1.0f - k.dusk);
    }
    EXPECT_NEAR(stage_4_4_looks_at(3040.0f).silhouette, 1.412f, 1e-6f);
    EXPECT_NEAR(stage_4_4_looks_at(3040.0f).glow.g, -0.412f, 1e-6f);
    // The star count is held at 0 on the left and at STAGE_4_4_STARS_MAX far to the right.
    EXPECT_EQ(stage_4_4_star_count(-60.0f), 0);
    EXPECT_EQ(stage_4_4_star_count(1e6f), STAGE_4_4_STARS_MAX);
}

TEST_F(Stage44Test, TheStarPatternOpensAsKnownAndNoTwoPointsCoincide) {
    const std::pair<float, float> first[] = {{150, 8},   {7, 13},    {2, 110},  {68, 101},
                                             {249, 187}, {329, 192}, {418, 10}, {186, 32}};
    for (int i = 0; i < 8; i++) {
        EXPECT_EQ(stage_4_4_star_x[i], first[i].first) << i;
        EXPECT_EQ(stage_4_4_star_y[i], first[i].second) << i;
    }
    std::set<std::pair<float, float>> seen;
    // The y table is walked in full, and the x table's last entry is checked on its own, because
    // the two tables have separate counts.
    for (int i = 0; i < STAGE_4_4_STAR_Y_COUNT; i++) {
        const float x = stage_4_4_star_x[i], y = stage_4_4_star_y[i];
        EXPECT_TRUE(x >= 2 && x <= 468 && std::floor(x) == x) << i;
        EXPECT_TRUE(y >= 1 && y <= 200 && std::floor(y) == y) << i;
        // Only the first STARS_MAX points can ever show, so only those must be distinct.
        if (i < STAGE_4_4_STARS_MAX) {
            EXPECT_TRUE(seen.insert({x, y}).second) << i;
        }
    }
    const float last = stage_4_4_star_x[STAGE_4_4_STAR_X_COUNT - 1];
    EXPECT_TRUE(last >= 2 && last <= 468);
}

TEST_F(Stage44Test, TheNightSkyShowsItsStarsAndAGlowRowHeldToVisibleColours) {
    build();
    hide_desert();
    // A white glow picture lets the tint alone set the colour of the glow row.
    solid_bitmap(BMP_BIGLIGHT, 52, 52, al_map_rgb(255, 255, 255));
    al_set_target_bitmap(render->screen);
    // sky_r is sky red times 255: 0.75 gives 191 and 0.294 gives 75. glow_r and glow_g are read
    // where two glows overlap, with the tint held to 0..1, so they are not one raw tint times 255.
    const struct {
        float view_x;
        int sky_r, stars, glow_top;
        int glow_r, glow_g; // where two glows overlap, the tint held to 0..1
    } cases[] = {{0.0f, 191, 0, 148, 255, 204}, {3040.0f, 75, 60, 151, 119, 51}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.view_x);
        view_at(c.view_x);
        stage_4_4_draw(t, render);
        EXPECT_NEAR(px(render->screen, 5, 5, 0), c.sky_r, 1) << "no star lies there";
        int lit = 0;
        for (int i = 0; i < STAGE_4_4_STARS_MAX; i++) {
            const int x = static_cast<int>(stage_4_4_star_x[i]);
            const int y = static_cast<int>(stage_4_4_star_y[i]);
            // Only stars above y 140 are counted, which keeps them clear of the glow row, whose
            // top is at 148 or lower.
            if (y < 140) lit += px(render->screen, x, y, 0) > c.sky_r + 20;
        }
        int want = 0;
        // want is the number of the first c.stars table entries that lie above y 140, so the drawn
        // stars must match the count from the looks.
        for (int i = 0; i < c.stars; i++)
            want += stage_4_4_star_y[i] < 140;
        EXPECT_EQ(lit, want);
        // One pixel above the glow top is sky, and one pixel below it is glow.
        EXPECT_NEAR(px(render->screen, 13, c.glow_top - 1, 0), c.sky_r, 1);
        EXPECT_NEAR(px(render->screen, 13, c.glow_top + 1, 0), c.glow_r, 2);
        EXPECT_NEAR(px(render->screen, 13, c.glow_top + 1, 1), c.glow_g, 2);
    }
}

TEST_F(Stage44Test, AShakingCameraJittersOnlyTheDesert) {
    build();
    solid_bitmap(BMP_BG_DESERT_PYRAMIDS, 64, 32, al_map_rgb(255, 255, 255));
    solid_bitmap(BMP_BG_DESERT_PYRAMIDS_SILOUETTE, 64, 32, al_map_rgba(0, 0, 0, 0));
    solid_bitmap(BMP_BIGLIGHT, 52, 52, al_map_rgb(255, 255, 255));
    al_set_target_bitmap(render->screen);
    view_at(3040.0f);
    stage_4_4_draw(t, render);
    // At view 3040, x 112 is the left edge of a desert copy, as in 4-1, so any shift moves the
    // edge across this pixel. (0, 160) lies in the glow row.
    const int desert = px(render->screen, 112, 110, 1), glow = px(render->screen, 0, 160, 0);
    // The copies drift at 0.3 of the offset, so a 4 px shake moves them 1.2 px.
    view_at(3040.0f, 4.0f); // the desert's third copy moves 1.2 px right
    stage_4_4_draw(t, render);
    EXPECT_NE(px(render->screen, 112, 110, 1), desert);
    EXPECT_EQ(px(render->screen, 0, 160, 0), glow);
    EXPECT_NEAR(px(render->screen, 5, 5, 0), 75, 1);
}

TEST_F(Stage44Test, StandingOnTheHiddenDoorLeadsToTheWarpRoomASecondLater) {
    build();
    put(1096.0f, 224.0f);
    int f = 0;
    for (; f < 200 && t->phase == PHASE_MAIN; f++)
        frame(t, render);
    EXPECT_EQ(t->phase, PHASE_FADE_OUT);
    // That is one frame to take the player in at once, plus the roughly 60 frames before the fade
    // starts.
    EXPECT_NEAR(f, 61, 1) << "taken in at once, gone a second later";
    EXPECT_EQ(t->next, warp_room_8_new);
}

TEST_F(Stage44Test, TheCliffPictureFadesInTenFramesAroundThePlayerAndComesBack) {
    build();
    ASSERT_EQ(t->decoy_walls.count, 1);
    EXPECT_EQ(t->decoy_walls.bitmap[0], BMP_DECOY_SAND_WALL2);
    // x 1122, y 256 is below the ground line at 224, inside the cavity.
    put(1122.0f, 256.0f); // in the cavity beside the door
    for (int f = 0; f < 10; f++)
        frame(t, render);
    EXPECT_NEAR(t->decoy_walls.alpha[0], 0.0f, 1e-6f);
    // Back on the plateau, the picture returns over the same ten frames.
    put(940.0f, 128.0f); // back on the plateau
    for (int f = 0; f < 10; f++)
        frame(t, render);
    EXPECT_NEAR(t->decoy_walls.alpha[0], 1.0f, 1e-6f);
}

TEST_F(Stage44Test, TheSmasherFallsOnceWhenThePlayerPasses2240) {
    build();
    ASSERT_EQ(t->player_triggers.count, 1);
    put(2100.0f, 128.0f);
    stage_4_4_tick(t);
    EXPECT_EQ(t->smashers.count, 0);
    put(2230.0f, 128.0f); // right edge past 2240
    stage_4_4_tick(t);
    ASSERT_EQ(t->smashers.count, 1);
    // The smasher appears at 2256, 16 px right of the trigger line at 2240.
    EXPECT_FLOAT_EQ(t->smashers.box[0].x, 2256.0f);
    EXPECT_EQ(t->player_triggers.count, 0);
    // A rebuild runs setup again, which queues the trigger once more.
    ASSERT_NE(build(), nullptr);
    EXPECT_EQ(t->player_triggers.count, 1) << "queued again by a restart";
}
