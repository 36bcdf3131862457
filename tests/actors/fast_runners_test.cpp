/*
 * Covers four small actors: fast runners that dash and turn at walls, poppers launched against
 * their own gravity on a timer, small hoppers that jump after resting on the ground, and pop-up
 * items that drift toward or away from the player. ActorTest tests set pool fields and call timer
 * callbacks or updates by hand; ActorLevelTest tests run whole frames on a rig with a floor at
 * RIG_FLOOR_Y. Pools stop at their MAX, and the pop-up test checks that a moved item keeps its
 * drift callback and frames.
 */
#include "actors/fast_runners.h"

#include <algorithm>

#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
using FastRunners = ActorTest;
using FastRunnersInLevel = ActorLevelTest;

// Ticks until the timer's callback changes y speed; the tick it happened on.
template <class P> int ticks_until_launch(game_state *s, P &p, ::timer *timers, int limit) {
    // Ticks all p.count timers and returns the tick on which item 0 first has a non-zero y speed,
    // or 0 if none within limit, so the caller must zero that speed before each wait.
    for (int t = 1; t <= limit; t++) {
        timers_tick(s, timers, p.count);
        if (p.my[0].speed != 0.0f) return t;
    }
    return 0;
}
} // namespace

TEST_F(FastRunners, ARunnerOnTheFloorTurnsOnlyAtTheWallItRunsInto) {
    struct row {
        int32_t ground, left, right;
        float speed, want;
    };
    const row rows[] = {
        {1, 1, 0, -4, 4},  // into a wall on its left
        {1, 1, 0, 4, 4},   // moving away from it
        {1, 0, 1, 4, -4},  // into a wall on its right
        {1, 0, 1, -4, -4}, // moving away
        {1, 1, 1, -4, 4},  // both: the left one is looked at first
        {0, 1, 0, -4, -4}, // in the air nothing turns it
    };
    for (const row &r : rows) {
        // &r - rows gives the row index for the trace.
        SCOPED_TRACE(&r - rows);
        s->fast_runners.count = 0;
        fast_runner_spawn(s, 100, 100);
        fast_runner_pool &p = s->fast_runners;
        // The braces fill the contact's first four fields: the first stays 0 and the row's ground,
        // left and right values fill the rest.
        p.contact[0] = {0, r.ground, r.left, r.right};
        p.mx[0].speed = r.speed;
        // A falling speed of 2, so a grounded step can be seen zeroing it.
        p.my[0].speed = 2;
        fast_runner_timer_step(s, 0);
        EXPECT_FLOAT_EQ(p.mx[0].speed, r.want);
        EXPECT_FLOAT_EQ(p.my[0].speed, r.ground ? 0 : 2) << "landing stops the fall";
        EXPECT_EQ(p.sprite[0].anim.getter, frame_fast_runner);
        EXPECT_EQ(p.sprite[0].anim.loop, r.ground ? 1 : 0) << "in the air it holds its frame";
        EXPECT_EQ(p.step_timer[0].frames, 6) << "every 0.1 s";
    }
}

TEST_F(FastRunners, ARunnerSpawnsDashingLeftUnderALightGravity) {
    // Queuing sets a view trigger 8 px left of x (300 gives 292); firing at 293 passes it and
    // spawns the runner.
    fast_runner_queue_spawn(s, 300, 100);
    ASSERT_EQ(s->view_triggers.count, 1);
    EXPECT_FLOAT_EQ(s->view_triggers.x[0], 292);
    triggers_fire(s, &s->view_triggers, 293);
    const fast_runner_pool &p = s->fast_runners;
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].w, 12);
    EXPECT_FLOAT_EQ(p.box[0].h, 14);
    EXPECT_FLOAT_EQ(p.mx[0].speed, -4);
    EXPECT_FLOAT_EQ(p.my[0].accel, 0.07f);
    EXPECT_FLOAT_EQ(p.my[0].max, 3);
    EXPECT_EQ(p.sprite[0].anchor, ANCHOR_BOTTOM);
    // Fills the pool, then one spawn past it is dropped.
    for (int i = 1; i < FAST_RUNNER_MAX; i++)
        fast_runner_spawn(s, 0, 0);
    fast_runner_spawn(s, 0, 0);
    EXPECT_EQ(p.count, FAST_RUNNER_MAX);
}

TEST_F(FastRunners, APopperIsLaunched29TicksOnAndThenEvery119) {
    // The launch opposes the gravity: -4 for 0.2, +4 for -0.2.
    for (float gravity : {0.2f, -0.2f}) {
        SCOPED_TRACE(gravity);
        s->poppers.count = 0;
        popper_spawn(s, 100, 150, gravity, 4);
        popper_pool &p = s->poppers;
        EXPECT_EQ(p.sprite[0].flags, gravity < 0 ? 2 : 0) << "upside down on a negative gravity";
        EXPECT_FLOAT_EQ(p.rest_y[0], 150);
        // 29 ticks to the first launch, then 119 between launches, as the flip timer is re-armed.
        EXPECT_EQ(ticks_until_launch(s, p, p.flip_timer, 200), 29);
        EXPECT_FLOAT_EQ(p.my[0].speed, gravity > 0 ? -4 : 4) << "against its own gravity";
        // Zeroed so the next launch can be detected.
        p.my[0].speed = 0;
        EXPECT_EQ(ticks_until_launch(s, p, p.flip_timer, 200), 119);
        EXPECT_FLOAT_EQ(p.my[0].accel, gravity) << "the gravity never changes";
    }
    for (int i = 1; i < POPPER_MAX; i++)
        popper_spawn(s, 0, 0, 1, 1);
    popper_spawn(s, 0, 0, 1, 1);
    EXPECT_EQ(s->poppers.count, POPPER_MAX);
}

TEST_F(FastRunnersInLevel, APopperRisesAbout65PxAndComesBackToItsLine) {
    for (float gravity : {0.2f, -0.2f}) {
        SCOPED_TRACE(gravity);
        s->poppers.count = 0;
        popper_spawn(s, 300, 150, gravity, 4);
        const popper_pool &p = s->poppers;
        // 29 full frames reach the first launch.
        frames(29);
        ASSERT_NE(p.my[0].speed, 0.0f) << "launched";
        float far = 0;
        for (int f = 0; f < 100; f++) {
            frames(1);
            // far keeps the largest distance from the rest line over 100 frames.
            far = std::max(far, std::abs(p.box[0].y - 150));
            if (gravity > 0) {
                ASSERT_LE(p.box[0].y, 150 + 4) << "at most one step past the line";
            } else {
                ASSERT_GE(p.box[0].y, 150 - 4);
            }
        }
        // 4 px a frame less 0.12 a frame: 32 steps up, 64.6 px (about 67 by
        // the continuous formula).
        EXPECT_NEAR(far, 64.6f, 0.2f);
        // Resting, its gravity still carries it 0.12 px past the line each
        // frame, and the next frame's rule puts it back.
        EXPECT_NEAR(p.box[0].y, 150, 0.13f) << "stopped on its line";
        EXPECT_NEAR(p.my[0].speed, 0, 0.13f);
    }
}

TEST_F(FastRunners, ASmallHopperWaits15GroundedFramesAndPushesForItsStrength) {
    // Strength 0, 1 and 3: the jump counts as the first push, so the pushes add up to the
    // strength.
    for (int32_t strength : {0, 1, 3}) {
        SCOPED_TRACE(strength);
        s->small_hoppers.count = 0;
        small_hopper_spawn(s, 100, 100, strength);
        small_hopper_pool &p = s->small_hoppers;
        EXPECT_EQ(p.wait[0], 15);
        int jumped_on = 0;
        for (int f = 1; f <= 20 && !jumped_on; f++) {
            // Ground forced and speed zeroed each frame, so the wait counts down as if the hopper
            // stood still.
            p.contact[0].ground = 1;
            p.my[0].speed = 0;
            small_hoppers_update(s);
            EXPECT_EQ(p.sprite[0].anim.getter, frame_small_hopper);
            // The jump shows as a new y speed or, for strength 0, as the wait restarting at 15.
            if (p.my[0].speed != 0.0f || p.wait[0] == 15) jumped_on = f;
        }
        EXPECT_EQ(jumped_on, 16);
        // In the air: pushed up at 4 px a frame for strength frames in all.
        int pushed = p.my[0].speed == -4.0f ? 1 : 0;
        // Each air frame starts from zero speed, so a push shows as exactly -4.
        for (int f = 0; f < 10; f++) {
            p.contact[0].ground = 0;
            p.my[0].speed = 0;
            small_hoppers_update(s);
            EXPECT_EQ(p.sprite[0].anim.getter, frame_small_hopper_jump);
            pushed += p.my[0].speed == -4.0f;
        }
        EXPECT_EQ(pushed, strength);
    }
}

TEST_F(FastRunnersInLevel, OnlyAHopperWithStrengthLeavesTheFloor) {
    // Both start 10 px above the floor; only strength 3 rises more than 20 px above it and lands
    // again.
    small_hopper_spawn(s, 300, RIG_FLOOR_Y - 10, 0);
    small_hopper_spawn(s, 340, RIG_FLOOR_Y - 10, 3);
    const small_hopper_pool &p = s->small_hoppers;
    float top[2] = {RIG_FLOOR_Y, RIG_FLOOR_Y};
    bool landed_again = false;
    for (int f = 0; f < 120; f++) {
        frames(1);
        for (int i = 0; i < 2; i++)
            top[i] = std::min(top[i], p.box[i].y);
        // Landing again means it had risen more than 20 px and its bottom is back on the floor.
        landed_again = landed_again || (top[1] < RIG_FLOOR_Y - 20 && p.box[1].y2 == RIG_FLOOR_Y);
    }
    EXPECT_FLOAT_EQ(top[0], RIG_FLOOR_Y - 10);
    EXPECT_LT(top[1], RIG_FLOOR_Y - 20);
    EXPECT_TRUE(landed_again);
}

TEST_F(FastRunnersInLevel, APopUpHopsOutLandsAndDriftsFromHalfASecondOn) {
    place_player(40, RIG_FLOOR_Y - 16); // the player's centre x is 46
    struct row {
        int (*spawn)(game_state *, float, float);
        frame_fn frame;
        float accel; // toward a player to its left
    };
    const row rows[] = {{popup_item_spawn_seeker, frame_popup_seeker, -0.1f},
                        {popup_item_spawn_fleer, frame_popup_fleer, 0.1f}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.accel);
        s->popup_items.count = 0;
        // Spawned at (300, 200), right of the player's centre 46, so a seeker accelerates left
        // (-0.1) and a fleer right (0.1).
        ASSERT_EQ(r.spawn(s, 300, 200), 0);
        const popup_item_pool &p = s->popup_items;
        EXPECT_EQ(p.sprite[0].anim.getter, r.frame);
        EXPECT_EQ(p.sprite[0].anim.loop, 0);
        frames(1);
        EXPECT_LT(p.box[0].y, 200) << "hops out";
        EXPECT_GT(p.box[0].y, 197);
        int first = 0;
        // The first non-zero x acceleration marks the first drift step: frame 29, after which the
        // timer holds 12 frames.
        for (int f = 2; f <= 40 && !first; f++) {
            frames(1);
            if (p.mx[0].accel != 0.0f) first = f;
        }
        EXPECT_EQ(first, 29) << "the first drift step 29 ticks after the spawn";
        EXPECT_FLOAT_EQ(p.mx[0].accel, r.accel);
        EXPECT_EQ(p.drift_timer[0].frames, 12) << "then every 0.2 s";
        frames(40);
        EXPECT_FLOAT_EQ(p.box[0].y2, RIG_FLOOR_Y) << "landed on the floor";
    }
}

TEST_F(FastRunners, EqualCentresKeepTheAimAndRemovalKeepsEachItemsDrift) {
    place_player(100, 100); // centre x 106
    // With refreshed boxes the item's centre equals the player's 106, and the seek step leaves the
    // acceleration as it was.
    popup_item_spawn_seeker(s, 99, 100);
    boxes_refresh(s->popup_items.box, 1);
    popup_item_pool &p = s->popup_items;
    p.mx[0].accel = 0.1f;
    popup_item_timer_seek(s, 0);
    EXPECT_FLOAT_EQ(p.mx[0].accel, 0.1f);
    // The player is now right of the item (centre 206), so the flee step sets the acceleration to
    // -0.1.
    place_player(200, 100);
    popup_item_timer_flee(s, 0);
    EXPECT_FLOAT_EQ(p.mx[0].accel, -0.1f) << "the fleer's step runs away";
    // The fleer goes in slot 1; removing slot 0 moves it down with its drift callback and frames.
    EXPECT_EQ(popup_item_spawn_fleer(s, 300, 100), 1);
    popup_item_remove(s, 0);
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 300);
    EXPECT_EQ(p.drift_timer[0].fn, index_thunk<popup_item_timer_flee>) << "still a fleer";
    EXPECT_EQ(p.sprite[0].anim.getter, frame_popup_fleer);
    // With the pool full, both spawn kinds return -1.
    p.count = POPUP_ITEM_MAX;
    EXPECT_EQ(popup_item_spawn_seeker(s, 0, 0), -1);
    EXPECT_EQ(popup_item_spawn_fleer(s, 0, 0), -1);
}
