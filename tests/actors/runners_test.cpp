/*
 * Tests the runner pool. runner_remove fills the freed slot with the last runner's columns. The
 * left and right spawns differ only in the sign of their speed, and a reused slot starts with
 * cleared contacts. A queued runner waits on a view trigger at the stage's x and appears at its
 * own x when the edge passes. When the pool is full the runner is dropped, but its trigger is
 * still used up.
 */
#include <gtest/gtest.h>

#include "actors/runners.h"
#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"

TEST(Runners, RemoveMovesEveryColumnOfTheLast) {
    game_state *s = state_alloc();
    // Removing from an empty pool must leave count at 0.
    runner_remove(s, 0); // nothing at count 0
    EXPECT_EQ(s->runners.count, 0);
    runner_pool &p = s->runners;
    p.count = 3;
    for (int i = 0; i < 3; i++) {
        box_make(&p.box[i], static_cast<float>(i), 0, 1, 1);
        p.sprite[i].bitmap = i;
        p.mx[i].speed = static_cast<float>(i);
        p.my[i].speed = static_cast<float>(-i);
        p.contact[i].ground = 10 + i;
    }
    // Slot 2 is the last of 3 and fills slot 0, so every column checked below reads the value 2,
    // or -2 for my.
    runner_remove(s, 0);
    EXPECT_EQ(p.count, 2);
    EXPECT_FLOAT_EQ(p.box[0].x, 2);
    EXPECT_EQ(p.sprite[0].bitmap, 2);
    EXPECT_FLOAT_EQ(p.mx[0].speed, 2);
    EXPECT_FLOAT_EQ(p.my[0].speed, -2);
    EXPECT_EQ(p.contact[0].ground, 12); // a moved runner keeps its own contacts
    state_free(s);
}

TEST(Runners, SpawnPlacesARunnerGoingEitherWay) {
    struct {
        int (*spawn)(game_state *, float, float);
        float speed;
    } cases[] = {{runner_spawn_left, -3.0f}, {runner_spawn_right, 3.0f}};
    for (auto &c : cases) {
        game_state *s = state_alloc();
        EXPECT_EQ(c.spawn(s, 688.0f, 224.0f), 0);
        const runner_pool &p = s->runners;
        ASSERT_EQ(p.count, 1);
        EXPECT_FLOAT_EQ(p.box[0].x, 688.0f);
        // A 14 by 14 box at (688, 224) gives x2 702 and y2 238.
        EXPECT_FLOAT_EQ(p.box[0].y2, 238.0f) << "14 x 14 with derived fields";
        EXPECT_FLOAT_EQ(p.box[0].x2, 702.0f);
        EXPECT_EQ(p.sprite[0].anchor, ANCHOR_BOTTOM);
        EXPECT_EQ(p.sprite[0].bitmap, BMP_MASTER);
        EXPECT_EQ(p.sprite[0].anim.period, 2);
        EXPECT_EQ(p.sprite[0].anim.getter, frame_runner);
        EXPECT_TRUE(p.sprite[0].anim.loop);
        EXPECT_FLOAT_EQ(p.mx[0].speed, c.speed);
        EXPECT_FLOAT_EQ(p.mx[0].accel, 0.0f);
        EXPECT_FLOAT_EQ(p.mx[0].max, 3.0f);
        EXPECT_FLOAT_EQ(p.my[0].speed, 0.0f);
        EXPECT_FLOAT_EQ(p.my[0].accel, 0.3f);
        EXPECT_FLOAT_EQ(p.my[0].max, 3.0f);
        state_free(s);
    }
}

// A slot keeps the counters of the runner that left it; the newcomer must not
// start out believing it already touches a wall.
TEST(Runners, ASpawnIntoAUsedSlotStartsWithClearContacts) {
    game_state *s = state_alloc();
    runner_spawn_left(s, 0.0f, 0.0f);
    // Contacts are set to 2 so that a spawn which kept the old slot's counters would show nonzero
    // values below.
    s->runners.contact[0] = {2, 2, 2, 2};
    runner_remove(s, 0);
    ASSERT_EQ(s->runners.count, 0);
    runner_spawn_right(s, 100.0f, 224.0f);
    const contact_flags &c = s->runners.contact[0];
    EXPECT_EQ(c.left, 0);
    EXPECT_EQ(c.right, 0);
    EXPECT_EQ(c.ground, 0);
    EXPECT_EQ(c.ceiling, 0);
    state_free(s);
}

TEST(Runners, TheSeventeenthIsDroppedButItsTriggerIsUsedUp) {
    game_state *s = state_alloc();
    for (int i = 0; i < RUNNER_MAX; i++)
        runner_spawn_left(s, static_cast<float>(i), 0.0f);
    // Unlike pool_queue_spawn, which puts its trigger 8 px left of x, this trigger sits at the x
    // the stage gave, 992.
    runner_queue_spawn_right(s, 500.0f, 224.0f, 992.0f);
    ASSERT_EQ(s->view_triggers.count, 1);
    EXPECT_FLOAT_EQ(s->view_triggers.x[0], 992.0f) << "the trigger x is the stage's, not x - 8";
    triggers_fire(s, &s->view_triggers, 991.0f);
    EXPECT_EQ(s->view_triggers.count, 1) << "not yet passed";
    // 993 passes 992, so the trigger is removed even though the pool is full and no runner is
    // added.
    triggers_fire(s, &s->view_triggers, 993.0f);
    EXPECT_EQ(s->view_triggers.count, 0);
    EXPECT_EQ(s->runners.count, RUNNER_MAX);
    EXPECT_EQ(runner_spawn_left(s, 0.0f, 0.0f), -1);
    state_free(s);
}

TEST(Runners, AQueuedRunnerAppearsWhereTheStageSaid) {
    game_state *s = state_alloc();
    runner_queue_spawn_left(s, 688.0f, 224.0f, 672.0f);
    // 680 has passed the trigger at 672, so a left-going runner appears at x 688 with speed -3.
    triggers_fire(s, &s->view_triggers, 680.0f);
    ASSERT_EQ(s->runners.count, 1);
    EXPECT_FLOAT_EQ(s->runners.box[0].x, 688.0f);
    EXPECT_FLOAT_EQ(s->runners.mx[0].speed, -3.0f);
    state_free(s);
}
