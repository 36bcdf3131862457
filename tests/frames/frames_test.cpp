// The stepping rule every frame function follows, its timing, and the
// identity and wiring of the generated functions.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/box.h"
#include "core/render.h"
#include "frames/frame_table.h"
#include "frames/frames.h"

namespace {

const frame_anim &anim_of(frame_fn fn) {
    for (const frame_anim &a : FRAME_ANIMS)
        if (a.fn == fn) return a;
    ADD_FAILURE() << "no such frame function";
    return FRAME_ANIMS[0];
}

const frame_rect &rect_of(frame_fn fn, int frame) {
    return FRAME_TABLE[anim_of(fn).first + frame];
}

// Calls fn once with the given step; the out box starts as garbage so that
// every field the function fails to write shows.
box draw(frame_fn fn, anim *a, int step) {
    render_context *render = new render_context{};
    render->anim_step = step;
    box out = {99, 99, 99, 99, 99, 99, 99, 99};
    fn(&out, a, render);
    delete render;
    return out;
}

void expect_rect(const box &out, const frame_rect &r) {
    EXPECT_EQ(out.x, r.x);
    EXPECT_EQ(out.y, r.y);
    EXPECT_EQ(out.w, r.w);
    EXPECT_EQ(out.h, r.h);
    EXPECT_EQ(out.x2, 0.0f);
    EXPECT_EQ(out.y2, 0.0f);
    EXPECT_EQ(out.cx, 0.0f);
    EXPECT_EQ(out.cy, 0.0f);
}

anim installed(frame_fn fn, int period, bool loop) {
    return anim{0, 0, static_cast<uint8_t>(period), static_cast<uint8_t>(loop), fn};
}

// Draws an animation from its installation and returns how many drawn
// frames each shown frame lasted, run after run.
std::vector<std::pair<int, int>> runs(frame_fn fn, int period, bool loop, int calls) {
    anim a = installed(fn, period, loop);
    render_context *render = new render_context{};
    render->anim_step = 1;
    const frame_anim &def = anim_of(fn);
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < calls; i++) {
        box b;
        fn(&b, &a, render);
        int shown = -1;
        for (int f = 0; f < def.count; f++)
            if (b.x == FRAME_TABLE[def.first + f].x && b.y == FRAME_TABLE[def.first + f].y)
                shown = f;
        if (!out.empty() && out.back().first == shown)
            out.back().second++;
        else
            out.push_back({shown, 1});
    }
    delete render;
    return out;
}

} // namespace

TEST(FrameStep, OneFrameAnimationNeverTouchesTheAnim) {
    anim a = {7, 200, 3, 1, frame_brick};
    expect_rect(draw(frame_brick, &a, 1), rect_of(frame_brick, 0));
    EXPECT_EQ(a.frame, 7);
    EXPECT_EQ(a.tick, 200);
    EXPECT_EQ(a.period, 3);
    EXPECT_EQ(a.loop, 1);
    EXPECT_EQ(a.getter, frame_brick);
}

TEST(FrameStep, FrameOutOfRangeShowsTheLastAndRestarts) {
    for (int bad : {3, -1, 1000}) {
        SCOPED_TRACE(bad);
        anim a = {bad, 42, 3, 1, frame_castle_2_critter};
        expect_rect(draw(frame_castle_2_critter, &a, 1), rect_of(frame_castle_2_critter, 2));
        EXPECT_EQ(a.frame, 0);
        EXPECT_EQ(a.tick, 42);
        expect_rect(draw(frame_castle_2_critter, &a, 1), rect_of(frame_castle_2_critter, 0));
    }
}

TEST(FrameStep, LastFrameWithoutLoopHoldsFrameAndTick) {
    anim a = {2, 50, 3, 0, frame_castle_2_critter};
    for (int i = 0; i < 300; i++) {
        expect_rect(draw(frame_castle_2_critter, &a, 1), rect_of(frame_castle_2_critter, 2));
        ASSERT_EQ(a.frame, 2);
        ASSERT_EQ(a.tick, 50);
    }
}

TEST(FrameStep, LastFrameWithLoopWrapsAfterItsPeriod) {
    anim a = {2, 5, 4, 1, frame_castle_2_critter};
    expect_rect(draw(frame_castle_2_critter, &a, 1), rect_of(frame_castle_2_critter, 2));
    EXPECT_EQ(a.frame, 0);
    EXPECT_EQ(a.tick, 1);
    expect_rect(draw(frame_castle_2_critter, &a, 1), rect_of(frame_castle_2_critter, 0));

    // At the threshold itself the frame stays: the test is strictly greater.
    anim b = {2, 4, 4, 1, frame_castle_2_critter};
    draw(frame_castle_2_critter, &b, 1);
    EXPECT_EQ(b.frame, 2);
    EXPECT_EQ(b.tick, 5);
}

TEST(FrameStep, StepZeroFreezesTheTickButStillMovesOnPastTheThreshold) {
    anim a = {0, 3, 3, 1, frame_castle_2_critter};
    for (int i = 0; i < 10; i++)
        draw(frame_castle_2_critter, &a, 0);
    EXPECT_EQ(a.frame, 0);
    EXPECT_EQ(a.tick, 3);

    anim b = {0, 4, 3, 1, frame_castle_2_critter};
    expect_rect(draw(frame_castle_2_critter, &b, 0), rect_of(frame_castle_2_critter, 0));
    EXPECT_EQ(b.frame, 1);
    EXPECT_EQ(b.tick, 0);
}

TEST(FrameStep, HoldsOf255OrMoreNeverEnd) {
    // Period 255: the 8-bit tick wraps before it can exceed the period.
    anim a = installed(frame_castle_2_critter, 255, true);
    std::set<int> ticks;
    for (int i = 0; i < 1000; i++) {
        draw(frame_castle_2_critter, &a, 1);
        ASSERT_EQ(a.frame, 0);
        ticks.insert(a.tick);
    }
    EXPECT_EQ(ticks.size(), 256u);

    // The flapper's spread frame holds ten periods: 10 * 26 = 260 > 255.
    for (int period : {26, 100, 255}) {
        anim f = installed(frame_flapper_flap, period, true);
        for (int i = 0; i < 1000; i++)
            draw(frame_flapper_flap, &f, 1);
        EXPECT_EQ(f.frame, 0) << "period " << period;
    }
    anim f = installed(frame_flapper_flap, 25, true);
    for (int i = 0; i < 252; i++)
        draw(frame_flapper_flap, &f, 1);
    EXPECT_EQ(f.frame, 1);
}

TEST(FrameStep, Timing) {
    using run_list = std::vector<std::pair<int, int>>;
    // A 4-frame loop at period 6: a first pass of 29 drawn frames, then 28.
    EXPECT_EQ(runs(frame_springboard, 6, true, 29 + 28 + 1),
              (run_list{{0, 8}, {1, 7}, {2, 7}, {3, 7}, {0, 7}, {1, 7}, {2, 7}, {3, 7}, {0, 1}}));
    // The flapper at period 1: 12, then 6 and 11 by turns.
    EXPECT_EQ(runs(frame_flapper_flap, 1, true, 12 + 6 + 11 + 6 + 11 + 6),
              (run_list{{0, 12}, {1, 6}, {0, 11}, {1, 6}, {0, 11}, {1, 6}}));
    // Period 0: two drawn frames on the first frame, one on every other.
    EXPECT_EQ(runs(frame_springboard, 0, true, 7),
              (run_list{{0, 2}, {1, 1}, {2, 1}, {3, 1}, {0, 1}, {1, 1}}));
    // Without loop the last frame stays.
    EXPECT_EQ(runs(frame_springboard, 2, false, 200), (run_list{{0, 4}, {1, 3}, {2, 3}, {3, 190}}));
}

TEST(FrameFunctions, EachShowsItsOwnFramesOfTheTable) {
    for (const frame_anim &def : FRAME_ANIMS) {
        SCOPED_TRACE(def.name);
        ASSERT_NE(def.fn, nullptr);
        for (int f = 0; f < def.count; f++) {
            anim a = {f, 0, 0, 1, def.fn};
            expect_rect(draw(def.fn, &a, 1), FRAME_TABLE[def.first + f]);
            EXPECT_STREQ(FRAME_TABLE[def.first + f].anim, def.name);
        }
    }
}

TEST(FrameFunctions, EveryAnimationHasAnIdentityOfItsOwn) {
    std::set<frame_fn> fns;
    for (const frame_anim &def : FRAME_ANIMS)
        EXPECT_TRUE(fns.insert(def.fn).second) << def.name;
    EXPECT_EQ(fns.size(), 311u);

    // Looks alike in frames and sizes, yet told apart by identity.
    const std::vector<std::vector<frame_fn>> alike = {
        {frame_shell, frame_shell_world2, frame_shell_world4, frame_shell_world5,
         frame_shell_world6, frame_shell_world7, frame_shell_winged},
        {frame_two_hit_walker_a, frame_two_hit_walker_b, frame_two_hit_walker_c,
         frame_two_hit_walker_d},
        {frame_chaser_level, frame_chaser_cave_level, frame_chaser_castle_level},
        {frame_chaser_above, frame_chaser_cave_above, frame_chaser_castle_above},
        {frame_chaser_below, frame_chaser_cave_below, frame_chaser_castle_below},
        {frame_chaser_air, frame_chaser_cave_air, frame_chaser_castle_air},
        {frame_storm_cloud, frame_storm_cloud_leader, frame_storm_cloud_strike,
         frame_storm_cloud_recover},
    };
    for (const auto &group : alike) {
        std::set<frame_fn> distinct(group.begin(), group.end());
        EXPECT_EQ(distinct.size(), group.size());
    }
    // The table names each function after itself.
    EXPECT_STREQ(anim_of(frame_skavvit_double_jump).name, "frame_skavvit_double_jump");
    EXPECT_STREQ(anim_of(frame_storm_cloud_leader).name, "frame_storm_cloud_leader");
    EXPECT_STREQ(anim_of(frame_storm_cloud_strike).name, "frame_storm_cloud_strike");
}
