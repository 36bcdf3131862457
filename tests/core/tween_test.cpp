// Easing curves, tweens and colour fades: the figures other code counts
// frames by, and the fade walk that owners remove elements from.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "core/easing.h"
#include "core/sprite.h"
#include "core/tween.h"

TEST(Easing, Figures) {
    struct point {
        ease_fn curve;
        float x, value;
    };
    const point points[] = {
        {ease_quad_in, 0.5f, 0.25f},
        {ease_cubic_in, 0.5f, 0.125f},
        {ease_sine_in_out, 0.0f, 0.0f},
        {ease_sine_in_out, 0.5f, 0.5f},
        {ease_sine_in_out, 1.0f, 1.0f},
        {ease_circ_in, 0.0f, 0.0f},
        {ease_circ_in, 1.0f, 1.0f},
        {ease_circ_in, 0.6f, 0.2f},
        {ease_expo_in, 0.0f, 0.0009765625f},
        {ease_expo_in, 1.0f, 1.0f},
        {ease_expo_in, 0.5f, 0.03125f},
        {ease_expo_out, 0.0f, 0.0f},
        {ease_expo_out, 1.0f, 1.0f - 0.0009765625f},
        {ease_expo_in_out, 0.0f, 0.00048828125f},
        {ease_expo_in_out, 0.25f, 0.015625f},
        {ease_expo_in_out, 0.5f, 0.5f},
        {ease_expo_in_out, 1.0f, 1.0f - 0.00048828125f},
        {ease_bounce_in, 0.0f, 0.0f},
        {ease_bounce_in, 1.0f, 1.0f},
        {ease_bounce_in, 0.5f, 0.234375f},
        {ease_elastic_out, 0.0f, 0.0f},
        {ease_elastic_out, 1.0f, 1.0f + 0.0009765625f},
        {ease_elastic_in_out, 0.5f, 1.0f},
        {ease_elastic_in_out, 0.0f, 0.015625f},
        {ease_elastic_in_out, 1.0f, 1.0f + 0.015625f},
    };
    for (const point &p : points) {
        // Within a few float steps: the constants are single precision.
        EXPECT_NEAR(p.curve(p.x), p.value, 4e-7f) << "x " << p.x << ", curve #" << (&p - points);
    }
    // Exactly 2^-10, not 0.
    EXPECT_EQ(ease_expo_in(0.0f), 0.0009765625f);
}

TEST(Easing, BounceKeepsItsSteps) {
    // The bounce's pieces meet: no jump where one parabola hands over.
    for (float edge : {1.0f - 0.36363637f, 1.0f - 0.72727275f, 1.0f - 0.90909094f}) {
        float before = ease_bounce_in(edge - 1e-4f), after = ease_bounce_in(edge + 1e-4f);
        EXPECT_NEAR(before, after, 2e-3f) << "at " << edge;
    }
}

namespace {

struct tween_log {
    struct call {
        int index;
        float value;
        bool done;
    };
    std::vector<call> calls;
};

void log_update(void *owner, int index, float value) {
    static_cast<tween_log *>(owner)->calls.push_back({index, value, false});
}

void log_done(void *owner, int index, float value) {
    static_cast<tween_log *>(owner)->calls.push_back({index, value, true});
}

} // namespace

TEST(Tweens, OneSecondTweenEndsOnItsSixtySecondRun) {
    tween_log log;
    tween tw = {0.0f, 1.0f, ease_quad_in, 1.0f, log_update, log_done};
    int done_on = 0;
    for (int run = 1; run <= 70; run++) {
        size_t before = log.calls.size();
        tweens_run(&log, &tw, 1);
        for (size_t c = before; c < log.calls.size(); c++) {
            if (!log.calls[c].done) continue;
            EXPECT_EQ(done_on, 0) << "on_done called twice";
            done_on = run;
            // Right after this run's on_update(1.0), before the curve's value.
            ASSERT_EQ(c, before + 1);
            EXPECT_FALSE(log.calls[before].done);
            EXPECT_EQ(log.calls[before].value, 1.0f);
            EXPECT_EQ(log.calls[c].value, 1.0f);
            ASSERT_EQ(log.calls.size(), before + 3);
        }
        if (run == 60) {
            EXPECT_LE(tw.t, 1.0f);
        }
        if (run == 61) {
            EXPECT_GT(tw.t, 1.0f);
        }
    }
    EXPECT_EQ(done_on, 62);
    EXPECT_EQ(tw.on_done, nullptr);
    // Past the end it keeps running: 1.0, then the curve beyond 1.
    EXPECT_GT(log.calls.back().value, 1.0f);
    // Each step adds 0.0166 rounded to a float, not 1/60.
    tween one = {0.0f, 1.0f, ease_quad_in, 1.0f, log_update, nullptr};
    tweens_run(&log, &one, 1);
    EXPECT_EQ(one.t, 0.0166f);
}

TEST(Tweens, SpeedZeroIsNeverTouched) {
    tween_log log;
    tween tw = {5.0f, 0.0f, ease_quad_in, 1.0f, log_update, log_done};
    for (int i = 0; i < 10; i++)
        tweens_run(&log, &tw, 1);
    EXPECT_TRUE(log.calls.empty());
    EXPECT_EQ(tw.t, 5.0f);
    EXPECT_EQ(tw.on_done, log_done);
}

TEST(Tweens, WithoutCurveOrUpdateOnlyTheDoneFires) {
    tween_log log;
    tween tws[2] = {{2.0f, 1.0f, nullptr, 1.0f, log_update, log_done},
                    {2.0f, 1.0f, ease_quad_in, 1.0f, nullptr, log_done}};
    tweens_run(&log, tws, 2);
    tweens_run(&log, tws, 2);
    // Last first; the update without a curve still gets its 1.0 past the end.
    ASSERT_EQ(log.calls.size(), 4u);
    EXPECT_EQ(log.calls[0].index, 1);
    EXPECT_TRUE(log.calls[0].done);
    EXPECT_EQ(log.calls[1].index, 0);
    EXPECT_FALSE(log.calls[1].done);
    EXPECT_EQ(log.calls[2].index, 0);
    EXPECT_TRUE(log.calls[2].done);
    EXPECT_EQ(log.calls[3].index, 0);
    EXPECT_FALSE(log.calls[3].done);
    EXPECT_EQ(tws[0].t, 2.0f);
    EXPECT_EQ(tws[1].t, 2.0f);
}

TEST(ColorLerp, BlendsEveryChannel) {
    color a = {1.0f, 0.0f, 0.5f, 1.0f}, b = {0.0f, 1.0f, 0.5f, 0.0f}, out;
    EXPECT_EQ(color_lerp(&out, &a, &b, 0.25f), &out);
    EXPECT_FLOAT_EQ(out.r, 0.75f);
    EXPECT_FLOAT_EQ(out.g, 0.25f);
    EXPECT_FLOAT_EQ(out.b, 0.5f);
    EXPECT_FLOAT_EQ(out.a, 0.75f);
}

namespace {

// A small pool of fading particles that removes an ended element the way
// every pool does: the last element moves into its slot.
struct fade_pool {
    static constexpr int MAX = 4;
    color_fade fades[MAX];
    ::sprite sprite[MAX];
    int id[MAX]; // which particle sits in each slot
    int count;
    std::vector<int> ended;
};

void fade_pool_remove(void *owner, int index) {
    fade_pool *p = static_cast<fade_pool *>(owner);
    p->ended.push_back(p->id[index]);
    int last = --p->count;
    p->fades[index] = p->fades[last];
    p->sprite[index] = p->sprite[last];
    p->id[index] = p->id[last];
}

// Three colours, then a poisoned slot a fade must never blend towards.
struct colour_list {
    color colours[3];
    color beyond;
};

const colour_list COLOURS = {{{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}},
                             {std::numeric_limits<float>::quiet_NaN(), 0, 0, 0}};
constexpr int END_STAGE = 2;

} // namespace

TEST(ColorFades, RateOneHalfChangesColourEveryThreeFrames) {
    fade_pool *p = new fade_pool{};
    p->count = 1;
    p->fades[0] = {0.5f, 0.0f, 0.0f, 0.0f, 0};
    std::vector<int> stages;
    for (int frame = 0; frame < 6; frame++) {
        color_fades_run(p, END_STAGE, p->count, fade_pool_remove, COLOURS.colours, p->fades,
                        p->sprite);
        stages.push_back(p->fades[0].stage);
    }
    EXPECT_EQ(stages, (std::vector<int>{0, 0, 1, 1, 1, 2}));
    // Reaching the end stage shows its colour, blending with nothing past it.
    EXPECT_EQ(p->sprite[0].tint.r, 0.0f);
    EXPECT_EQ(p->sprite[0].tint.b, 1.0f);
    EXPECT_TRUE(p->ended.empty());
    // The frame after, the element is handed to its owner.
    color_fades_run(p, END_STAGE, p->count, fade_pool_remove, COLOURS.colours, p->fades, p->sprite);
    EXPECT_EQ(p->ended, (std::vector<int>{0}));
    EXPECT_EQ(p->count, 0);
    delete p;
}

TEST(ColorFades, EndedElementsLeaveNoneSkippedAndNoneTwice) {
    fade_pool *p = new fade_pool{};
    // Particles 0 and 2 have reached the end; 1 and 3 are mid-strip.
    const int stages[] = {END_STAGE, 0, END_STAGE, 1};
    p->count = 4;
    for (int i = 0; i < 4; i++) {
        p->fades[i] = {0.1f, 0.5f, 0.25f, 0.0f, stages[i]};
        p->sprite[i].scale_x = p->sprite[i].scale_y = 1.0f;
        p->id[i] = i;
    }
    color_fades_run(p, END_STAGE, p->count, fade_pool_remove, COLOURS.colours, p->fades, p->sprite);
    EXPECT_EQ(p->ended, (std::vector<int>{2, 0}));
    ASSERT_EQ(p->count, 2);
    for (int i = 0; i < p->count; i++) {
        SCOPED_TRACE(p->id[i]);
        EXPECT_EQ(p->sprite[i].scale_x, 1.25f); // stepped exactly once
        EXPECT_EQ(p->sprite[i].scale_y, 1.25f);
        EXPECT_EQ(p->sprite[i].angle, 0.5f);
        EXPECT_FALSE(std::isnan(p->sprite[i].tint.r));
    }
    delete p;
}
