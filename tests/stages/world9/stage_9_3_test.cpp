// Stage 9-3: what it adds after its layout (the tide, the two platforms, the
// wall over the pipe's pocket, the blades, the faller and the shooters on the
// player's edge), the tide's swing, and the one shot from the corner.
#include "stages/world9/stage_9_3.h"

#include <gtest/gtest.h>

#include <vector>

#include "actors/launchers.h"
#include "core/assets.h"
#include "core/state.h"
#include "stages/world9/stage_9_3_room.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage93Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        fresh();
    }
    void fresh(int32_t mode = PLAY_MODE_NORMAL) {
        profile copy{};
        copy.world = 8;
        copy.stage = 2;
        ASSERT_NE(build(stage_9_3_new, mode, &copy), nullptr);
    }
    // The player's box with its centre at cx and its bottom at y2.
    void centre_bottom(float cx, float y2) {
        player &p = t->player;
        box_make(&p.box, cx - p.box.w * 0.5f, y2 - p.box.h, p.box.w, p.box.h);
    }
};
} // namespace

TEST_F(Stage93Test, TheLateObjectsFollowTheLayoutInTheirOrder) {
    EXPECT_FALSE(t->goal.enabled);
    EXPECT_EQ(t->launchers.count, 3);
    EXPECT_EQ(t->pipe_plants.count, 21);
    EXPECT_EQ(t->perch_blocks.count, 1);
    EXPECT_EQ(t->bricks.count, 2);
    EXPECT_EQ(coin_number_at(1120, 176, true), 0);
    EXPECT_EQ(t->coin_index, 1);
    EXPECT_EQ(t->trigger_platforms.count, 2);
    ASSERT_EQ(t->decoy_walls.count, 1);
    EXPECT_FLOAT_EQ(t->decoy_walls.box[0].x, 1520.0f);
    EXPECT_FLOAT_EQ(t->decoy_walls.box[0].h, 64.0f);
    EXPECT_EQ(t->decoy_walls.bitmap[0], BMP_DECOY_BEACH_BLUE_WALL);
    ASSERT_EQ(t->warp_pipes.count, 1);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 1536.0f);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 208.0f);
    EXPECT_EQ(t->warp_pipes.target[0], stage_9_3_room_new);

    // The perch block's own blade first (it is placed with the layout), then
    // ten at 1008, two at 1216, the faller 32 px early, the two shooters.
    std::vector<float> want = {3442.0f};
    for (int i = 0; i < 10; i++)
        want.push_back(1008.0f);
    for (float x : {1216.0f, 1216.0f, 2336.0f, 2672.0f, 1760.0f})
        want.push_back(x);
    EXPECT_EQ(
        std::vector<float>(t->player_triggers.x, t->player_triggers.x + t->player_triggers.count),
        want);

    right_edge_at(1008.5f);
    stage_9_3_tick(t);
    EXPECT_EQ(t->trap_blades.count, 10) << "the whole row at once";
}

// It sinks a step from its lower bound first, then rises to 240 and back.
TEST_F(Stage93Test, TheTideRisesAndSinksBelowTheCourse) {
    EXPECT_FLOAT_EQ(t->liquid_surface.level_y, 272.0f);
    right_edge_at(100.0f);
    stage_9_3_tick(t);
    EXPECT_NEAR(t->liquid_surface.level_y, 272.05f, 1e-3f);
    float highest = 272.0f;
    int frames_to_top = -1;
    for (int f = 1; f < 2000; f++) {
        t->player.box.y = -100.0f;
        stage_9_3_tick(t);
        if (t->liquid_surface.level_y < highest) highest = t->liquid_surface.level_y;
        if (frames_to_top < 0 && t->liquid_surface.level_y <= 240.0f + 1e-3f) frames_to_top = f;
    }
    EXPECT_NEAR(highest, 240.0f, 0.15f);
    EXPECT_NEAR(frames_to_top, 640, 5);
    EXPECT_GT(t->liquid_surface.level_y, 241.0f) << "and sinks again";
}

TEST_F(Stage93Test, TheCornerGivesOneShotAPlayToAPlayerAboveItsLineRightOfItsEdge) {
    struct row {
        const char *what;
        float cx, y2;
        bool dying, full_pool, shot, bullet;
    } rows[] = {
        {"up in the corner", 3441.0f, 79.0f, false, false, true, true},
        {"centre exactly on the edge", 3440.0f, 70.0f, false, false, false, false},
        {"bottom exactly on the line", 3460.0f, 80.0f, false, false, false, false},
        {"standing on the perch block", 3447.0f, 96.0f, false, false, false, false},
        {"dying in the corner", 3460.0f, 60.0f, true, false, true, true},
        {"with every bullet out", 3460.0f, 60.0f, false, true, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        fresh();
        EXPECT_EQ(stage_9_3_shot_fired(), 0) << "every setup arms it";
        t->sounds.count = 0;
        t->bullets.count = r.full_pool ? BULLET_MAX : 0;
        t->player.dying = r.dying;
        centre_bottom(r.cx, r.y2);
        stage_9_3_corner_shot(t);
        EXPECT_EQ(stage_9_3_shot_fired(), r.shot ? 1 : 0);
        EXPECT_EQ(t->bullets.count, r.full_pool ? BULLET_MAX : r.bullet ? 1 : 0);
        if (r.bullet) {
            EXPECT_FLOAT_EQ(t->bullets.box[0].x, 3472.0f);
            EXPECT_FLOAT_EQ(t->bullets.box[0].y, 32.0f);
            EXPECT_EQ(sounds_at(SND_CANNON, 3484.0f), 1);
        }
        stage_9_3_corner_shot(t);
        EXPECT_EQ(t->bullets.count, r.full_pool ? BULLET_MAX
                                    : r.bullet  ? 1
                                                : 0)
            << "never a second";
    }
}

// Through the tick, after the level, the field and the tide have moved.
TEST_F(Stage93Test, TheTickFiresTheShotAfterTheLevelHasMovedThePlayer) {
    centre_bottom(3470.0f, 20.0f);
    stage_9_3_tick(t);
    EXPECT_EQ(stage_9_3_shot_fired(), 1);
}
