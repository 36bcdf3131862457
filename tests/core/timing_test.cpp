/*
 * Checks the frame-counting helpers at 60 frames a second: seconds to frames, one-shot timers,
 * speed steps with friction and caps, the seeded 15-bit generator and its range helpers, the
 * wrapping random table, and triggers that fire once past their edge and then leave their list.
 */
#include <gtest/gtest.h>
#include <vector>

#include "core/motion.h"
#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "core/timer.h"
#include "core/trigger.h"

TEST(Timer, SecondsBecomeFramesInDoublePrecision) {
    struct {
        float seconds;
        int frames;
    } cases[] = {{1.0f / 60, 1}, {0.5f, 30}, {0.7f, 41}, {0.9f, 53}, {1.5f, 90}, {0, 0},
                 {0.1f, 6},      {0.2f, 12}, {0.3f, 18}, {0.6f, 36}, {1, 60},    {3, 180}};
    // The float is widened and times 60 is cut down: 0.7f is 0.69999999 as a double, times 60 is
    // 41.9999 and gives 41; 0.9f likewise gives 53.
    for (auto &c : cases)
        EXPECT_EQ(seconds_to_frames(c.seconds), c.frames) << c.seconds;
    // A double literal is rounded to float on the way in, never carried whole:
    // taken as a double, 0.7 would give 42.
    EXPECT_EQ(seconds_to_frames(0.7), 41);
    timer t{};
    // timer_set also takes a float, so 0.7 becomes 41 frames here too.
    timer_set(&t, 0.7, nullptr);
    EXPECT_EQ(t.frames, 41);
}

TEST(Timer, FiresOnceOnTheTickBeforeLast) {
    static int calls;
    calls = 0;
    timer t[2]{};
    // 30 frames; the callback fires on the tick that takes frames from 2 to 1, the 29th, while the
    // one-frame timer goes straight to 0 without firing.
    timer_set(&t[0], 0.5f, [](void *, int) { calls++; });
    timer_set(&t[1], 1.0f / 60, [](void *, int) { calls += 100; });
    for (int tick = 1; tick <= 28; tick++)
        timers_tick(nullptr, t, 2);
    EXPECT_EQ(calls, 0);
    timers_tick(nullptr, t, 2);
    EXPECT_EQ(calls, 1); // 29th tick
    EXPECT_EQ(t[0].frames, 1);
    timers_tick(nullptr, t, 2);
    EXPECT_EQ(t[0].frames, 0);
    EXPECT_EQ(calls, 1); // a one-frame timer never fires
}

TEST(Motion, StepRules) {
    struct {
        float speed, accel, max, friction;
        double dt;
        float expect;
    } cases[] = {
        {2.5f, 0, 100, 1, 60, 1.5f}, {1.5f, 0, 100, 1, 60, 0.5f},
        {0.5f, 0, 100, 1, 60, 0},    {-2.5f, 0, 100, 1, 60, -1.5f},
        {12, 0, 10, 0, 60, 10},      {12, 0, MOTION_NO_LIMIT, 0, 60, 12},
        {-12, 0, 10, 0, 60, -10},    {0, 1, 100, 0, 60, 0.6f},
        {0, 1, 100, 0, 0, 0},        {3, 1, 100, 5, 0, 3}, // no frame rate yet: no change
    };
    // At dt 60, friction 1 takes 1 off the speed's size and stops at 0 rather than crossing it
    // (0.5 gives 0). max caps both signs (12 gives 10, -12 gives -10) unless it is
    // MOTION_NO_LIMIT, and dt 0 leaves the speed as it was.
    for (auto &c : cases)
        EXPECT_FLOAT_EQ(motion_step(c.speed, c.accel, c.max, c.friction, c.dt), c.expect)
            << c.speed << " " << c.accel << " " << c.friction;
}

TEST(Motion, ApplyMovesWithoutRefreshing) {
    box b;
    box_make(&b, 10, 10, 4, 4);
    motion mx, my;
    motion_set(&mx, 2, 0, MOTION_NO_LIMIT, 0);
    motion_set(&my, 0, 1, 100, 0);
    motion_apply(&b, &mx, &my, 60);
    EXPECT_FLOAT_EQ(b.x, 12);
    EXPECT_FLOAT_EQ(b.y, 10.6f);
    EXPECT_FLOAT_EQ(b.x2, 14); // stale until refreshed
}

TEST(Random, FifteenBitGeneratorIsRepeatable) {
    game_srand(1);
    // Fixed outputs for seed 1 pin the generator, so replays made with the same seed repeat.
    EXPECT_EQ(game_rand(), 41);
    EXPECT_EQ(game_rand(), 18467);
    EXPECT_EQ(game_rand(), 6334);
    game_srand(12345);
    for (int i = 0; i < 10000; i++) {
        int v = game_rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, GAME_RAND_MAX);
        // rand_float(-4, 8) stays within -4 to 4, and rand_range(3, 5) within 3 to 7: the second
        // argument is a width, not an upper end.
        float f = rand_float(-4, 8);
        ASSERT_GE(f, -4);
        ASSERT_LE(f, 4);
        int r = rand_range(3, 5);
        ASSERT_GE(r, 3);
        ASSERT_LE(r, 7);
    }
}

TEST(Random, TableWrapsAfterItsLastValue) {
    rand_table t{};
    rand_table_init(&t);
    for (int i = 0; i < RAND_TABLE_SIZE; i++) {
        ASSERT_GE(t.values[i], 0);
        ASSERT_LE(t.values[i], 15);
        ASSERT_EQ(rand_table_next(&t), t.values[i]);
    }
    // After the last value the table starts again from its first.
    EXPECT_EQ(rand_table_next(&t), t.values[0]);
    EXPECT_EQ(rand_table_next(&t), t.values[1]);
}

namespace {
struct fired {
    std::vector<float> a;
};
void record(void *owner, float a, float) {
    static_cast<fired *>(owner)->a.push_back(a);
}
} // namespace

TEST(Triggers, FireStrictlyPastTheEdgeAndOnlyOnce) {
    auto *list = new trigger_list{};
    fired f;
    // Thresholds 100, 50 and 200; only the one below the value fires, and fired triggers leave the
    // list.
    trigger_add(list, record, 1, 0, 100);
    trigger_add(list, record, 2, 0, 50);
    trigger_add(list, record, 3, 0, 200);
    triggers_fire(&f, list, 100); // equal does not fire
    EXPECT_EQ(f.a, std::vector<float>{2});
    EXPECT_EQ(list->count, 2);
    triggers_fire(&f, list, 1000);
    EXPECT_EQ(list->count, 0);
    EXPECT_EQ(f.a.size(), 3u);
    // With the list empty, a larger value fires nothing more.
    triggers_fire(&f, list, 5000);
    EXPECT_EQ(f.a.size(), 3u);
    delete list;
}

TEST(Triggers, AddBeyondCapacityIsIgnored) {
    auto *list = new trigger_list{};
    for (int i = 0; i < TRIGGER_MAX; i++)
        trigger_add(list, record, static_cast<float>(i), 0, 0);
    // The list is full, so this one is dropped and the last slot keeps TRIGGER_MAX - 1.
    trigger_add(list, record, -1, 0, 0);
    EXPECT_EQ(list->count, TRIGGER_MAX);
    EXPECT_FLOAT_EQ(list->a[TRIGGER_MAX - 1], TRIGGER_MAX - 1);
    delete list;
}
