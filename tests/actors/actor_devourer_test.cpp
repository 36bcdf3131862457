#include "actors/actor_devourer.h"

#include <cmath>

#include "actors/bricks.h"
#include "actors/shell_walkers.h"
#include "tests/actors/actor_fixture.h"

namespace {
class Devourer : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_devourer_spawn();
    }
    const actor_devourer_statics &d() const { return actor_devourer_peek(); }
    // The devourer, then the level's motion and refresh of the bricks.
    void frame() {
        actor_devourer_update(s);
        step_pool(s->bricks, false);
    }
};
} // namespace

TEST_F(Devourer, WakesPast144AndCreepsWithTheView) {
    place_player(144, 100);
    frame();
    EXPECT_EQ(d().active, 0);
    EXPECT_FLOAT_EQ(d().box.x, -32.0f);
    place_player(145, 100);
    frame();
    EXPECT_EQ(d().active, 1);
    EXPECT_FLOAT_EQ(d().box.x, -31.0f) << "1 px a frame from its first frame";
    box_make(&s->camera.view[0], 300, 0, 480, 270);
    frame();
    EXPECT_FLOAT_EQ(d().box.x, 309.0f) << "pushed along 8 px inside the view, then its step";
    // It drifts toward the player's height, 1 px a frame at most.
    place_player(500, 200);
    for (int f = 0; f < 240; f++)
        frame();
    EXPECT_GT(d().box.cy, 150.0f);
    EXPECT_LE(d().my.speed, 1.0f);
}

TEST_F(Devourer, SucksInSpinsAndEatsABrickAndKillsOnTouch) {
    place_player(200, 0);
    box_make(&s->camera.view[0], 100, 0, 480, 270);
    frame(); // wakes at the view's left edge
    const float devourer_x = d().box.x;
    brick_spawn(s, devourer_x + 40, 0); // out of its reach
    brick_spawn(s, devourer_x + 20, 0); // in it
    boxes_refresh(s->bricks.box, s->bricks.count);
    frame();
    ASSERT_EQ(s->bricks.count, 2);
    EXPECT_FLOAT_EQ(s->bricks.sprite[0].angle, 0.0f);
    EXPECT_FLOAT_EQ(s->bricks.sprite[1].angle, -0.1f);
    const float speed = std::hypot(s->bricks.mx[1].speed, s->bricks.my[1].speed);
    EXPECT_NEAR(speed, 6.0f, 1e-3f) << "pulled at 6 px a frame";
    EXPECT_FLOAT_EQ(s->bricks.mx[1].max, 100.0f);
    int f = 0;
    for (; f < 60 && s->bricks.count == 2; f++)
        frame();
    EXPECT_EQ(s->bricks.count, 1) << "eaten when it touched";
    EXPECT_LT(f, 10);
    EXPECT_GT(s->brick_debris.count, 0) << "eaten by breaking";
    EXPECT_EQ(s->player.dying, 0);
    place_player(d().box.x + 2, d().box.y + 4);
    frame();
    EXPECT_EQ(s->player.dying, 1);
}

TEST_F(Devourer, EatsTheWingedPatrollersItPullsIn) {
    place_player(200, 0);
    frame(); // wakes and creeps from x -32
    winged_patroller_spawn(s, 0, 0, 0, 0, 100, 0);
    winged_patroller_spawn(s, 300, 0, 300, 0, 400, 0); // out of its reach
    boxes_refresh(s->winged_patrollers.box, s->winged_patrollers.count);
    winged_patroller_pool &w = s->winged_patrollers;
    for (int f = 0; f < 30 && w.count == 2; f++) {
        frame();
        motion_apply_all(w.box, w.mx, w.my, w.count, s->fps);
        boxes_refresh(w.box, w.count);
    }
    ASSERT_EQ(w.count, 1);
    EXPECT_FLOAT_EQ(w.box[0].x, 300.0f) << "the one beyond its reach is left";
}
