// Stage 7-3: the ceiling that keeps the brick column from being jumped, and
// the bomber in world 7's own looks.
#include "stages/world7/stage_7_3.h"

#include <gtest/gtest.h>

#include "actors/cloud_bomber.h"
#include "core/state.h"
#include "frames/frames.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage73Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        profile copy{};
        copy.world = 6;
        copy.stage = 2;
        ASSERT_NE(build(stage_7_3_new, PLAY_MODE_NORMAL, &copy), nullptr);
    }
};
} // namespace

TEST_F(Stage73Test, TheTickHoldsThePlayersTopAtMinusTwoAndWritesOnlyItsY) {
    // Each case gives the top before the tick and a vertical speed; the tops at -40 and -5.5 lie
    // above -2 and are pulled back to it, while -1 and 100 already lie below it and are left
    // alone.
    const struct {
        float y, speed;
        bool held;
    } cases[] = {
        {-40.0f, -6.0f, true}, {-5.5f, -3.0f, true}, {-1.0f, 0.0f, false}, {100.0f, -6.0f, false}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.y);
        box_make(&t->player.box, 1200.0f, c.y, t->player.box.w, t->player.box.h);
        t->player.motion_y.speed = c.speed; // rising: the update takes it higher still
        stage_7_3_tick(t);
        if (c.held) {
            EXPECT_FLOAT_EQ(t->player.box.y, -2.0f);
            // The tick writes only y, so y2 still holds the old bottom; the old top was above -2,
            // so that bottom is still above -2 plus the height.
            EXPECT_LT(t->player.box.y2, -2.0f + t->player.box.h)
                << "the bottom waits for a refresh";
        } else {
            EXPECT_NE(t->player.box.y, -2.0f);
        }
    }
}

TEST_F(Stage73Test, TheBomberRidesInAtTheTopInWorldSevensLooks) {
    const actor_cloud_bomber_statics &b = actor_cloud_bomber_record();
    EXPECT_EQ(b.active, 1);
    EXPECT_FLOAT_EQ(b.respawn_x, 400.0f);
    EXPECT_EQ(b.fast, 0);
    // The bomber starts 8 px past the right edge of view 0 and slides in from there.
    EXPECT_FLOAT_EQ(b.box.x, t->camera.view[0].x2 + 8.0f);
    EXPECT_FLOAT_EQ(b.box.y, 50.0f);
    EXPECT_EQ(b.sprite.anim.getter, frame_cloud_bomber_world7);
}
