/*
 * Drives the app runner with scripted events and a still clock, using test states whose slot
 * function pointers log what they see into the shared rec record. The one fixture builds a render
 * context, an audio context, a profile and a state, and resets rec, the recorded audio calls and
 * the death counter. Most tests fill tick, draw and input slots and queue timer and input events.
 * They then call app_run_state, app_run, app_frame or app_step and check fades, phases,
 * successors, the profile copy-back, sound bounds, music and the banner slide.
 */
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

#include "core/app.h"
#include "core/audio.h"
#include "core/render.h"
#include "core/runner.h"
#include "core/state.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_events.h"
#include "tests/support/still_clock.h"

namespace {
// Key code the tests press to reach the quit action; HoldCounters reads hold[ACTION_QUIT] after
// pressing it.
constexpr int KEY_ESCAPE = 59;

// What the slots of the test states saw; reset by the fixture.
struct record {
    std::vector<float> draw_alpha; // fade_alpha seen by draw 0
    std::vector<int> draw_phase;
    std::vector<int> tick_phase;
    // Value of hold[ACTION_QUIT] that the input slot saw on each frame it ran.
    std::vector<int> quit_hold;
    // frames counts draw_record calls; created counts the states the factory makes in
    // SuccessorRules.
    int frames = 0, created = 0;
} rec;

// Tick slot that logs the phase it ran in, so the size of the log is the number of ticks.
void tick_record(game_state *s) {
    rec.tick_phase.push_back(s->phase);
}
// Draw slot that logs fade_alpha and phase on each draw and counts the frame; it ignores the
// render context.
void draw_record(game_state *s, render_context *) {
    rec.draw_alpha.push_back(s->fade_alpha);
    rec.draw_phase.push_back(s->phase);
    rec.frames++;
}

// Members are built in declaration order, and the two guards route the runner to script and to a
// still clock for the whole test.
struct RunnerTest : testing::Test {
    render_context *render = new render_context{};
    audio_context *audio = audio_create();
    profile *prof = profile_new();
    game_state *s = state_alloc();
    scripted_events script;
    // Tests that need a different event list open another guard in an inner scope, as the phase
    // loop below does.
    scripted_events_guard guard{&script};
    still_clock_guard still;

    // The sound-bound test works its expected values from this 480 width. The globals are reset
    // here because they outlive each test.
    RunnerTest() {
        render->width = 480;
        render->height = 270;
        rec = {};
        audio_recorded = {};
        deaths_since_map = 0;
    }
    // Frees in the reverse order of creation, starting with the state.
    ~RunnerTest() override {
        state_free(s);
        delete prof;
        audio_destroy(audio);
        delete render;
    }
    void run() { app_run_state(s, render, audio, prof); }
};
} // namespace

TEST_F(RunnerTest, StandardFadeInTakesTwentyFramesAfterOneTick) {
    s->tick[0] = tick_record;
    s->draw[0] = draw_record;
    s->draw[3] = state_draw_fade_in;
    s->input[0] = [](game_state *) {}; // keeps the quit test away
    // Twenty-five timer events, enough for the first tick, the twenty fade frames and a few
    // running frames.
    script.timer(25);
    run();
    ASSERT_GE(rec.draw_alpha.size(), 20u);
    // Alpha starts at 0.95 on the first fade draw and reaches about zero by the twentieth; float
    // steps leave a tiny negative value instead of exact 0, so the check uses a tolerance.
    EXPECT_EQ(rec.draw_alpha[0], 0.95f);
    EXPECT_NEAR(rec.draw_alpha[19], -1.557e-07, 1e-9);
    for (int i = 0; i < 20; i++)
        EXPECT_EQ(rec.draw_phase[i], PHASE_FADE_IN);
    EXPECT_EQ(rec.draw_phase[20], PHASE_MAIN);
    // One tick before the fade, none during it, then one per running frame.
    EXPECT_EQ(rec.tick_phase.size(), 1u + 5u);
}

TEST_F(RunnerTest, StandardFadeOutTicksAndDrawsTwentyFrames) {
    s->tick[0] = tick_record;
    s->draw[0] = draw_record;
    s->draw[4] = state_draw_fade_out;
    // The first input frame asks for state_new_default, which starts the fade-out.
    s->input[0] = [](game_state *st) { state_goto(st, state_new_default); };
    script.timer(30);
    run();
    // After the fade the state is done and still names its successor.
    EXPECT_EQ(s->phase, PHASE_DONE);
    EXPECT_EQ(s->next, state_new_default);
    ASSERT_EQ(rec.frames, 20); // the goto frame already draws the first fade step
    EXPECT_EQ(rec.tick_phase.size(), 20u);
    // Float steps carry the last alpha just over 1 while the one before it is still at or under 1,
    // so the fade ends on the step that passes 1.
    EXPECT_NEAR(rec.draw_alpha.back(), 1.00000012f, 1e-7);
    EXPECT_GT(rec.draw_alpha.back(), 1.0f);
    EXPECT_LE(rec.draw_alpha[18], 1.0f);
}

TEST_F(RunnerTest, MissingFadeDrawsSkipTheFades) {
    s->draw[0] = draw_record;
    // Quits after the first drawn frame; with no fade-out draw slot nothing more is drawn.
    s->input[0] = [](game_state *st) {
        if (rec.frames == 1) state_quit(st);
    };
    script.timer(5);
    run();
    EXPECT_EQ(rec.frames, 1); // no fade-in, and no fade-out frame after the quit
    EXPECT_EQ(rec.draw_phase[0], PHASE_MAIN);
    EXPECT_EQ(s->next, nullptr);
}

TEST_F(RunnerTest, QuitWithoutAnInputSlotInRunningPhases) {
    // Each pass uses its own state and event list, so neither phase sees the other's leftovers.
    for (int phase : {PHASE_MAIN, PHASE_SCRIPTED}) {
        game_state *st = state_alloc();
        // A no-op setup; the state gets only a phase and a successor and has no input slot.
        st->setup = [](game_state *, render_context *, audio_context *) {};
        st->phase = phase;
        st->next = state_new_default;
        scripted_events quit;
        scripted_events_guard g(&quit);
        // Escape down, then three timer events; with no input slot the runner itself turns the
        // press into a quit.
        quit.key(KEY_ESCAPE, true);
        quit.timer(3);
        app_run_state(st, render, audio, prof);
        // The quit starts the fade-out and drops the successor; << phase tags a failure with its
        // pass.
        EXPECT_EQ(st->phase, PHASE_FADE_OUT) << phase;
        EXPECT_EQ(st->next, nullptr) << phase;
        state_free(st);
    }
}

TEST_F(RunnerTest, UnboundQuitCountsAsReleased) {
    s->phase = PHASE_MAIN;
    s->next = state_new_default;
    // With no bindings the quit action is never pressed, so phase and successor must stay as set.
    app_frame(s, render, audio); // no bindings at all
    EXPECT_EQ(s->phase, PHASE_MAIN);
    EXPECT_EQ(s->next, state_new_default);
}

TEST_F(RunnerTest, EventsSetRawEntriesAndLateTicksAreDropped) {
    // app_step writes the entries of this array as it takes events.
    raw_input raw{};
    s->tick[0] = tick_record;
    s->input[0] = [](game_state *) {};
    // First batch: key 10, button 3, three axes and a timer, six events, matching the six steps
    // below; the checks after them expect no tick yet.
    script.key(10, true);
    script.button(3, true);
    script.axis(0, -0.2f);
    script.axis(1, 0.2f);
    script.axis(2, -1.0f);
    script.timer(1);
    script.key(10, false, true); // already waiting: the tick above makes no frame
    script.axis(0, 0.05f);
    script.timer(1);
    std::vector<std::vector<int>> seen;
    for (int i = 0; i < 6; i++)
        app_step(s, raw, nullptr, render, audio);
    EXPECT_EQ(raw[10], 1);
    EXPECT_EQ(raw[230], 1);
    EXPECT_EQ(raw[355], 1);
    EXPECT_EQ(raw[356], 0);
    EXPECT_EQ(raw[357], 0);
    EXPECT_EQ(raw[358], 1);
    EXPECT_TRUE(rec.tick_phase.empty());
    // Two more steps take the release of key 10 and axis 0 at 0.05, and the checks then expect
    // entries 10 and 355 back at 0.
    app_step(s, raw, nullptr, render, audio);
    app_step(s, raw, nullptr, render, audio);
    EXPECT_EQ(raw[10], 0);
    EXPECT_EQ(raw[355], 0);
    EXPECT_EQ(raw[356], 0);
    // Only the next step produces the one tick.
    app_step(s, raw, nullptr, render, audio);
    EXPECT_EQ(rec.tick_phase.size(), 1u);
}

TEST_F(RunnerTest, HoldCountersAdvanceOncePerEventWhileRunning) {
    // Logs hold[ACTION_QUIT] as each frame's input slot sees it.
    s->input[0] = [](game_state *st) { rec.quit_hold.push_back(st->hold[ACTION_QUIT]); };
    script.key(KEY_ESCAPE, true);
    script.timer(1);
    script.key(KEY_ESCAPE, false);
    for (int i = 0; i < 6; i++)
        script.key(1, i % 2 == 0); // events that make no frame
    script.timer(1);               // the 7th event after the release
    script.timer(1);
    run();
    // Three frames give three samples; between the first two come the release and the six keys
    // that make no frame.
    EXPECT_EQ(rec.quit_hold, (std::vector<int>{8, 1, 0}));
}

TEST_F(RunnerTest, SuccessorRules) {
    // A quit after a goto wins: the successor is cleared and the state heads for fade-out.
    state_goto(s, state_new_default);
    state_quit(s);
    EXPECT_EQ(s->next, nullptr);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);

    // A state that ends on its own without naming a successor is made again,
    // from a fresh record; the third one quits.
    scripted_events many;
    scripted_events_guard g(&many);
    many.timer(10);
    // Factory that app_run calls for each new state; it counts the calls in rec.created.
    auto factory = []() -> game_state * {
        game_state *st = state_alloc();
        rec.created++;
        st->tick[0] = [](game_state *t) {
            EXPECT_EQ(t->banner_timer, 0); // untouched by the previous record
            t->banner_timer = 5;
            // The first two records end in PHASE_DONE with no successor, so app_run calls the
            // factory again; the third quits and ends the run.
            if (rec.created == 3)
                state_quit(t);
            else
                t->phase = PHASE_DONE;
        };
        return st;
    };
    // Scratch folder for files the run writes, such as the error.log read in the next two tests.
    scratch_dir dir;
    app_run(factory, render, audio);
    EXPECT_EQ(rec.created, 3);
}

TEST_F(RunnerTest, FactoryWithoutARecordEndsTheProgramWithAReport) {
    scratch_dir dir;
    // A factory that returns null must end app_run and leave this report in error.log.
    app_run([]() -> game_state * { return nullptr; }, render, audio);
    EXPECT_NE(dir.read("error.log").find("State creation failed. Game exited. \n"),
              std::string::npos);
}

TEST_F(RunnerTest, EventSourceFailureEndsTheProgramWithAReport) {
    scratch_dir dir;
    // The event source fails to open, so the run drops the successor and logs the same report.
    script.fail_open = true;
    s->next = state_new_default;
    run();
    EXPECT_EQ(s->next, nullptr);
    EXPECT_NE(dir.read("error.log").find("State creation failed. Game exited. \n"),
              std::string::npos);
}

TEST_F(RunnerTest, PhasesOutsideTheSlotsCallNothing) {
    // PHASE_DONE, a phase past the slots and a negative phase.
    for (int bad : {static_cast<int>(PHASE_DONE), 7, -1}) {
        game_state *st = state_alloc();
        st->input[0] = [](game_state *) {};
        // banner_bitmap carries the bad phase into the tick, because a plain function pointer
        // captures nothing.
        st->tick[0] = [](game_state *t) { t->phase = t->banner_bitmap; };
        st->banner_bitmap = bad;
        rec.frames = 0;
        app_frame(st, render, audio); // must not index tick[5] or draw[5]
        // The first frame runs the tick, which moves to the bad phase; the second frame then has
        // to run with that phase and call no slot.
        EXPECT_EQ(st->phase, bad);
        app_frame(st, render, audio);
        state_free(st);
    }
}

TEST_F(RunnerTest, CopyBackRules) {
    struct {
        int died, discard, world;
        int deaths_total, deaths_here, coin;
    } cases[] = {
        {0, 0, 0, 0, 0, 1}, // the whole copy comes back
        {0, 1, 0, 0, 0, 0}, // discarded: only world and stage
        {1, 0, 0, 1, 1, 0}, // death: counted, the rest dropped
        {1, 0, 9, 1, 0, 0}, // past the last world: no per-stage entry
    };
    // The slots read the case through statics: function pointers capture nothing.
    for (auto &c : cases) {
        static int died, discard, world;
        died = c.died, discard = c.discard, world = c.world;
        // deaths_since_map is global and counts across cases, so it is reset for each one.
        deaths_since_map = 0;
        profile *p = profile_new();
        game_state *st = state_alloc();
        st->input[0] = [](game_state *) {};
        st->tick[0] = [](game_state *t) {
            // One marked coin shows whether the whole profile copy came back.
            t->profile.coins[0][0][0] = 1;
            t->profile.world = world;
            t->profile.stage = 1;
            t->profile.discard_changes = discard;
            t->player.died = died;
            t->phase = PHASE_DONE;
        };
        scripted_events one;
        scripted_events_guard g(&one);
        one.timer(1);
        // One timer event: the tick runs once and ends the state, and the runner copies the result
        // back into p.
        app_run_state(st, render, audio, p);
        EXPECT_EQ(p->world, c.world);
        EXPECT_EQ(p->stage, 1);
        EXPECT_EQ(p->deaths_total, c.deaths_total);
        EXPECT_EQ(deaths_since_map, c.deaths_total);
        // World 9 has no deaths row to check.
        if (c.world == 0) {
            EXPECT_EQ(p->deaths[0][1], c.deaths_here);
        }
        EXPECT_EQ(p->coins[0][0][0], c.coin);
        state_free(st);
        delete p;
    }
}

TEST_F(RunnerTest, FrameCopiesFpsAndSetsSoundBoundsOnlyWhileRunning) {
    s->input[0] = [](game_state *) {};
    render->fps = 59.5;
    // The first frame copies render->fps; the camera view is still empty, so both sound bounds
    // stay 0.
    app_frame(s, render, audio);
    EXPECT_EQ(s->fps, 59.5);
    EXPECT_FLOAT_EQ(s->sounds.left, 0);
    EXPECT_FLOAT_EQ(s->sounds.right, 0);
    // View at x 100, 480 wide: centre 340, bounds 340 minus and plus 0.33 × 480, that is 181.6 and
    // 498.4.
    box_make(&s->camera.view[0], 100, 0, 480, 270);
    app_frame(s, render, audio);
    EXPECT_NEAR(s->sounds.left, 340 - 0.33f * 480, 1e-3);
    EXPECT_NEAR(s->sounds.right, 340 + 0.33f * 480, 1e-3);
    // In fade-in the moved view is ignored and the bounds keep their last values.
    s->phase = PHASE_FADE_IN;
    box_make(&s->camera.view[0], 1000, 0, 480, 270);
    app_frame(s, render, audio);
    EXPECT_NEAR(s->sounds.left, 340 - 0.33f * 480, 1e-3);
    // One flush for each of the three frames.
    EXPECT_EQ(audio_recorded.flush, 3);
}

TEST_F(RunnerTest, MusicFollowsThePauseRequest) {
    s->input[0] = [](game_state *) {};
    app_frame(s, render, audio);
    EXPECT_EQ(audio_recorded.pause + audio_recorded.resume, 0);
    // The request holds for two frames but pauses only once, on the change; clearing it resumes
    // once in the same way.
    s->music_pause_request = 1;
    app_frame(s, render, audio);
    app_frame(s, render, audio);
    EXPECT_EQ(audio_recorded.pause, 1);
    s->music_pause_request = 0;
    app_frame(s, render, audio);
    app_frame(s, render, audio);
    EXPECT_EQ(audio_recorded.resume, 1);
}

TEST_F(RunnerTest, MusicStartsOnlyWithASetup) {
    // This first run has music but no setup slot, so play is never called.
    s->music.file = "title.ogg";
    s->input[0] = [](game_state *st) { state_quit(st); };
    script.timer(1);
    run();
    EXPECT_EQ(audio_recorded.play, 0);
    game_state *st = state_alloc();
    st->music.file = "title.ogg";
    // The same music with a no-op setup: now the run starts it once.
    st->setup = [](game_state *, render_context *, audio_context *) {};
    st->input[0] = [](game_state *t) { state_quit(t); };
    scripted_events one;
    scripted_events_guard g(&one);
    one.timer(1);
    app_run_state(st, render, audio, prof);
    EXPECT_EQ(audio_recorded.play, 1);
    state_free(st);
}

// state_banner_show sets a 200-frame timer at zero alpha; each advance counts the timer down and
// returns the slide offset, scaled here by 20.
TEST(Banner, SlidesInStaysAndSlidesOut) {
    game_state *s = state_alloc();
    state_banner_show(s, 3);
    EXPECT_EQ(s->banner_timer, 200);
    EXPECT_EQ(s->banner_alpha, 0);
    std::vector<float> y;
    int frames = 0;
    while (s->banner_timer != 0) {
        // Alpha is full well before the timer runs out.
        if (s->banner_timer == 29) {
            EXPECT_NEAR(s->banner_alpha, 1.0f, 1e-5);
        }
        y.push_back(20 * state_banner_advance(s));
        frames++;
    }
    EXPECT_EQ(frames, 200);
    // The banner slides in by one twentieth per advance over the first 20, holds at full and
    // slides back over the last frames.
    for (int k = 0; k < 20; k++)
        EXPECT_NEAR(y[k], k, 1e-4) << k;
    // Float sums land slightly off whole numbers, hence the tolerances.
    EXPECT_NEAR(y[8], 8.000001f, 1e-6);
    EXPECT_NEAR(y[20], 20.0000024f, 1e-4);
    EXPECT_NEAR(y[100], 20, 1e-4);
    EXPECT_LT(y[199], 1.5f); // slid back up over the last frames
    state_free(s);
}
