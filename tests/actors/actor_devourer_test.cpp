/*
 * Tests the devourer actor. It wakes once the player passes x 144, creeps right with the view,
 * drifts toward the player's height, pulls in bricks, winged patrollers and trigger platforms
 * within its reach, eats them, and kills the player on touch. The fixture's frame() runs the
 * devourer and then steps the brick pool, so a pulled brick actually moves toward it; the other
 * pools are stepped by hand in their own test.
 */
#include "actors/actor_devourer.h"

#include <cmath>

#include "actors/bricks.h"
#include "actors/shell_walkers.h"
#include "actors/trigger_platforms.h"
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
        // Timers are skipped; motion and box refresh are enough for a pulled brick to travel.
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
    // It starts parked at -32, and the frame it wakes already takes its 1 px step.
    EXPECT_FLOAT_EQ(d().box.x, -31.0f) << "1 px a frame from its first frame";
    box_make(&s->camera.view[0], 300, 0, 480, 270);
    frame();
    // With the view's left edge at 300, it is first set 8 px inside it, at 308, and then steps 1
    // px, giving 309.
    EXPECT_FLOAT_EQ(d().box.x, 309.0f) << "pushed along 8 px inside the view, then its step";
    // It drifts toward the player's height, 1 px a frame at most.
    place_player(500, 200);
    for (int f = 0; f < 240; f++)
        frame();
    // 240 frames of at most 1 px each pull its centre down past 150, toward the player placed at y
    // 200.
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
    // The brick within reach turns by -0.1 on the first frame it is pulled; the one 40 px off
    // keeps angle 0.
    EXPECT_FLOAT_EQ(s->bricks.sprite[0].angle, 0.0f);
    EXPECT_FLOAT_EQ(s->bricks.sprite[1].angle, -0.1f);
    const float speed = std::hypot(s->bricks.mx[1].speed, s->bricks.my[1].speed);
    EXPECT_NEAR(speed, 6.0f, 1e-3f) << "pulled at 6 px a frame";
    EXPECT_FLOAT_EQ(s->bricks.mx[1].max, 100.0f);
    int f = 0;
    for (; f < 60 && s->bricks.count == 2; f++)
        frame();
    EXPECT_EQ(s->bricks.count, 1) << "eaten when it touched";
    // At 6 px a frame from 20 px away it touches in a few frames, well under 10.
    EXPECT_LT(f, 10);
    EXPECT_GT(s->brick_debris.count, 0) << "eaten by breaking";
    EXPECT_EQ(s->player.dying, 0);
    place_player(d().box.x + 2, d().box.y + 4);
    frame();
    EXPECT_EQ(s->player.dying, 1);
}

// What it pulls in and eats besides bricks: one of each kind within its
// reach, one beyond it that is left alone.
TEST_F(Devourer, EatsTheWingedPatrollersAndPlatformsItPullsIn) {
    // Each kind's spawn and pool columns are reached through function pointers, so one loop checks
    // both kinds.
    struct kind {
        const char *name;
        void (*spawn)(game_state *, float x);
        ::box *(*boxes)(game_state *);
        motion *(*mx)(game_state *);
        motion *(*my)(game_state *);
        int32_t *(*count)(game_state *);
    };
    const kind kinds[] = {
        {"winged patrollers",
         [](game_state *g, float x) { winged_patroller_spawn(g, x, 0, x, 0, x + 100, 0); },
         [](game_state *g) { return g->winged_patrollers.box; },
         [](game_state *g) { return g->winged_patrollers.mx; },
         [](game_state *g) { return g->winged_patrollers.my; },
         [](game_state *g) { return &g->winged_patrollers.count; }},
        {"trigger platforms",
         [](game_state *g, float x) {
             trigger_platform_spawn(g, x, 0, 4000, PLATFORM_DIR_RIGHT, 0, nullptr);
         },
         [](game_state *g) { return g->trigger_platforms.box; },
         [](game_state *g) { return g->trigger_platforms.mx; },
         [](game_state *g) { return g->trigger_platforms.my; },
         [](game_state *g) { return &g->trigger_platforms.count; }},
    };
    for (const kind &k : kinds) {
        SCOPED_TRACE(k.name);
        actor_devourer_spawn();
        place_player(200, 0);
        frame(); // wakes and creeps from x -32
        k.spawn(s, 0);
        k.spawn(s, 300); // out of its reach
        int32_t &count = *k.count(s);
        boxes_refresh(k.boxes(s), count);
        for (int f = 0; f < 30 && count == 2; f++) {
            frame();
            // frame() steps only the bricks, so these pools get their motion applied and their
            // boxes refreshed here.
            motion_apply_all(k.boxes(s), k.mx(s), k.my(s), count, s->fps);
            boxes_refresh(k.boxes(s), count);
        }
        ASSERT_EQ(count, 1);
        // The kept entry is the one spawned at x 300, now at index 0 after the nearer one was
        // removed.
        EXPECT_FLOAT_EQ(k.boxes(s)[0].x, 300.0f) << "the one beyond its reach is left";
    }
}
