/*
 * Tests stage 6-3 through a fixture that builds it from a profile copy at world index 5, stage
 * index 2, with the garlic flag chosen per build. The garlic actor keeps its state outside the
 * game state and is read through actor_garlic_peek. It is reset around each test but carries over
 * between builds within one test. The cases cover the start and the view triggers, taking the
 * garlic and where each mode places it, and the ceiling a jump stops at. They also check that
 * sprite animations step once per drawn frame and the order in which the cave, the level and the
 * garlic are drawn.
 */
#include "stages/world6/stage_6_3.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/actor_eggplant_garlic.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/player.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage63Test : public StageTest {
  protected:
    // Resetting after the base setup makes every test begin with the garlic as at program start,
    // which the run-mode test relies on when its first build places nothing.
    void SetUp() override {
        StageTest::SetUp();
        actor_garlic_reset();
    }
    // Reset before the base teardown so a garlic left shown or taken never leaks into the next
    // test.
    void TearDown() override {
        actor_garlic_reset();
        StageTest::TearDown();
    }
    // Stage index 2 of world index 5 is the state shown as 6-3; a garlic flag of 1 marks it
    // already found, so the setup places it hidden.
    game_state *build(int32_t mode = PLAY_MODE_NORMAL, int32_t garlic = 0) {
        profile copy{};
        copy.world = 5;
        copy.stage = 2;
        copy.flags[PFLAG_GARLIC] = garlic;
        return StageTest::build(stage_6_3_new, mode, &copy);
    }
    // The player's box with its top left at (x, y), nothing else moved.
    void put_player(float x, float y) {
        t->player.box.x = x;
        t->player.box.y = y;
        // Recomputes the derived edges, such as x2, which the garlic pickup compares against.
        box_refresh(&t->player.box);
    }
};
} // namespace

TEST_F(Stage63Test, ThePlayerStartsOnIceAndTheDriftersWaitOnTheViewEdge) {
    build();
    EXPECT_FLOAT_EQ(t->player.box.x, 64.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 208.0f);
    EXPECT_EQ(t->player.ground_type, GROUND_ICE);
    std::vector<float> xs(t->view_triggers.x, t->view_triggers.x + t->view_triggers.count);
    for (float x : {296.0f, 568.0f, 1880.0f, 3480.0f})
        EXPECT_NE(std::find(xs.begin(), xs.end(), x), xs.end()) << x;
    // Two triggers share x 568, so the find above alone would not catch one of them missing.
    EXPECT_EQ(std::count(xs.begin(), xs.end(), 568.0f), 2);
    EXPECT_EQ(t->drifters.count, 0);
    // One frame fires the triggers the first view already covers, so exactly one drifter appears.
    frame(t, render);
    EXPECT_EQ(t->drifters.count, 1) << "the first lies inside the first view";
    ASSERT_EQ(t->decoy_walls.count, 1);
    EXPECT_EQ(t->decoy_walls.bitmap[0], BMP_DECOY_SMALL_ICE_WALL);
}

TEST_F(Stage63Test, TheGarlicLiesOnlyInNormalPlayAndIsTakenWithinTenPixelsOfItsCentre) {
    build();
    ASSERT_TRUE(actor_garlic_peek().shown);
    EXPECT_FLOAT_EQ(actor_garlic_peek().box.x, 328.0f);
    EXPECT_FLOAT_EQ(actor_garlic_peek().box.y, 88.0f);
    // A 16 x 16 box just outside the 20 x 20 square: int(x2) must pass 326.
    put_player(310.0f, 90.0f);
    // The width is forced to 16 so x2 is exactly 310 + 16 = 326, whatever the player's own size.
    t->player.box.w = 16.0f;
    box_refresh(&t->player.box);
    actor_garlic_update(t);
    EXPECT_TRUE(actor_garlic_peek().shown) << "x2 326 is not past 326";
    // x 311 gives x2 327, whose integer part is past 326, so this update takes the garlic.
    put_player(310.5f + 0.5f, 90.0f);
    // The sound count before the pickup, so the check below sees that taking it queues no sound.
    const int sounds = t->sounds.count;
    actor_garlic_update(t);
    EXPECT_FALSE(actor_garlic_peek().shown);
    EXPECT_EQ(t->profile.flags[PFLAG_GARLIC], 1);
    EXPECT_EQ(t->sounds.count, sounds) << "no sound";

    // Rebuilding with the flag already 1 is a later visit after the find.
    build(PLAY_MODE_NORMAL, 1);
    EXPECT_FALSE(actor_garlic_peek().shown) << "placed hidden once found";
}

TEST_F(Stage63Test, AGarlicLeftLyingShowsAgainInTheOtherModesOfTheSameRun) {
    build(PLAY_MODE_RUN);
    // SetUp's reset leaves nothing placed, and a run-mode setup does not place the garlic by
    // itself.
    EXPECT_FALSE(actor_garlic_peek().shown) << "nothing after program start";
    build(PLAY_MODE_NORMAL);
    ASSERT_TRUE(actor_garlic_peek().shown);
    // These builds follow the normal one with no reset between, so the garlic it placed stays
    // shown in new-game-plus and run modes.
    for (int32_t mode : {PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
        SCOPED_TRACE(mode);
        build(mode);
        EXPECT_TRUE(actor_garlic_peek().shown);
    }
    put_player(330.0f, 90.0f);
    // The stage tick runs the garlic update, so the pickup also works inside a run.
    stage_6_3_tick(t);
    EXPECT_FALSE(actor_garlic_peek().shown);
    EXPECT_EQ(t->profile.flags[PFLAG_GARLIC], 1) << "taken in the run too";
}

TEST_F(Stage63Test, AJumpNeverCarriesThePlayerAboveTheCeiling) {
    build();
    const struct {
        float y, want;
    } cases[] = {{-40.0f, -8.0f}, {-8.5f, -8.0f}, {-8.0f, -8.0f}, {-7.5f, -7.5f}};
    // A speed of -3 would carry each y three pixels up; starting at -8 or above the ceiling, the
    // tick holds the top at -8, while the -7.5 case is only checked not to pass it.
    for (const auto &c : cases) {
        put_player(64.0f, c.y);
        t->player.motion_y.speed = -3.0f;
        stage_6_3_tick(t);
        EXPECT_GE(t->player.box.y, -8.0f) << c.y;
        if (c.y <= -8.0f) {
            EXPECT_FLOAT_EQ(t->player.box.y, -8.0f) << c.y;
        }
    }
}

namespace {
// How far the coins' animations have run, summed.
long coin_steps(const game_state *s) {
    // Weights each frame as 256 ticks, so a step in either field changes the sum; frame 2 at tick
    // 3 adds 515.
    long n = 0;
    for (int i = 0; i < s->coins.count; i++)
        n += s->coins.sprite[i].anim.frame * 256L + s->coins.sprite[i].anim.tick;
    return n;
}
} // namespace

TEST_F(Stage63Test, DrawnTwiceTheSpritesStillStepOnceAFrame) {
    build();
    t->camera.view[0].x = 1500.0f; // coins 1 and 8 in view
    t->camera.offset_x[0] = -1500.0f;
    al_set_target_bitmap(render->screen);
    render->anim_step = 1;
    const long before = coin_steps(t);
    // One plain level draw measures how far a single frame's animation step moves the coins in
    // view.
    level_draw(t, render);
    const long once = coin_steps(t) - before;
    ASSERT_GT(once, 0);
    // The stage draw draws the level twice, under the cave and at its place, yet must add only one
    // more step.
    stage_6_3_draw(t, render);
    EXPECT_EQ(coin_steps(t) - before, 2 * once) << "one step from each frame's draw";
}

TEST_F(Stage63Test, TheLevelIsDrawnUnderTheIceCaveAndAgainAtItsPlaceWithTheGarlicOnTop) {
    build();
    // Solid pictures make the cave and garlic drawable, since the draws skip pictures that failed
    // to load; the magenta garlic is what the pixel check finds.
    solid_bitmap(BMP_BG_ICE_CAVE, 64, 64, al_map_rgb(100, 150, 200));
    solid_bitmap(BMP_GARLIC, 16, 16, al_map_rgb(255, 0, 255));
    al_set_target_bitmap(render->screen);
    t->camera.view[0].x = 100.0f;
    t->camera.offset_x[0] = -100.0f;
    t->camera.offset_y[0] = 0.0f;
    render->anim_step = 1;
    draw_recorder rec;
    stage_6_3_draw(t, render);
    const std::vector<drawn> cave = rec.of(render->bitmaps[BMP_BG_ICE_CAVE]);
    // 55 columns from x 0 to 3456 times 5 rows from y 0 to 256, 64 pixels apart, make 275 copies,
    // each shifted by the -100 offset.
    ASSERT_EQ(cave.size(), 275u) << "every copy, in view or not";
    EXPECT_FLOAT_EQ(cave[0].x, -100.0f);
    EXPECT_FLOAT_EQ(cave[274].x, 3456.0f - 100.0f);
    EXPECT_FLOAT_EQ(cave[274].y, 256.0f);
    EXPECT_NEAR(cave[0].tint.a, 0.7f, 1e-6);
    // The draw restores offset_y after its raised pass and leaves anim_step and bitmap holding as
    // it found them.
    EXPECT_FLOAT_EQ(t->camera.offset_y[0], 0.0f) << "the raised pass is undone";
    EXPECT_EQ(render->anim_step, 1);
    EXPECT_FALSE(al_is_bitmap_drawing_held());
    // The garlic at (328 - 100, 88), over everything else.
    EXPECT_EQ(px(render->screen, 236, 96, 0), 255);
    // The garlic at x 328 - 100 = 228, y 88 spans 228 to 244 and 88 to 104, so (236, 96) is its
    // middle; red 255 with green 0 is the magenta garlic, not the cave or the level.
    EXPECT_EQ(px(render->screen, 236, 96, 1), 0);
}
