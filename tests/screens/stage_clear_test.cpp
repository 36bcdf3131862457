/*
 * Checks the tally shown after a stage is walked out: the tick-by-tick timeline of fade, box,
 * texts and death counter, the swag percentage and its ranking picture, the world opened by a
 * fifth stage, what finishing does in each play mode, the confetti cells and the tally's drawing.
 * walked_out builds a bare state in the scripted phase and enters the tally, whose progress lives
 * in the shared stage_clear_screen record. run_tally then ticks it until the phase leaves scripted
 * and notes the first tick each milestone appears, so tests read that record rather than the
 * state.
 */
#include "screens/stage_clear.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <cstring>
#include <filesystem>
#include <string>

#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/runner.h"
#include "core/state.h"
#include "level/draw.h"
#include "screens/services.h"
#include "tests/level/level_fixture.h"
#include "tests/support/scratch_dir.h"

namespace {
// A distinct target, so the test can tell whether the tally goes to exit_next, when it is set,
// instead of to the map.
game_state *after_the_tally() {
    return state_new_default();
}

// An empty main-phase draw for the bare state built below.
void stage_draw(game_state *, render_context *) {}

// A stage that has walked out past its goal: scripted phase, tally entered.
game_state *walked_out(int32_t world, int32_t stage, int32_t mode) {
    game_state *s = state_alloc();
    s->phase = PHASE_SCRIPTED;
    s->draw[PHASE_MAIN] = stage_draw;
    s->profile.world = world;
    s->profile.stage = stage;
    s->profile.flags[PFLAG_MODE] = mode;
    stage_clear_enter(s);
    return s;
}

// Each field holds the first tick its condition held, or 0 if it never did; deaths_at[n] is the
// tick the shown death counter first read n, for n from 1 to 7.
struct timeline {
    int confetti = 0, box = 0, fade_end = 0, title = 0, labels = 0, values = 0, wait = 0,
        finish = 0;
    int deaths_at[8] = {};
    float fade_at_101 = 0.0f;
};

timeline run_tally(game_state *s) {
    timeline t;
    const stage_clear_record &c = stage_clear_screen;
    // The 1000-tick cap ends a tally that never leaves the scripted phase, and finish then stays
    // 0.
    for (int tick = 1; tick <= 1000 && s->phase == PHASE_SCRIPTED; tick++) {
        stage_clear_tick(s);
        if (!t.confetti && c.fade > 0.5f) t.confetti = tick;
        if (!t.box && c.fade > 0.7) t.box = tick;
        if (tick == 101) t.fade_at_101 = c.fade;
        if (!t.title && c.title_shown) t.title = tick;
        if (!t.labels && c.labels_shown) t.labels = tick;
        if (!t.values && c.values_shown) t.values = tick;
        if (c.shown_deaths > 0 && c.shown_deaths < 8 && !t.deaths_at[c.shown_deaths])
            t.deaths_at[c.shown_deaths] = tick;
        // wait is the first tick on which the stage-clear timer's frames count is nonzero.
        if (!t.wait && s->stage_clear_timer.frames) t.wait = tick;
        // finish is set on the tick that leaves the scripted phase, and the loop condition then
        // stops the loop.
        if (s->phase != PHASE_SCRIPTED) t.finish = tick;
    }
    return t;
}
} // namespace

TEST(StageClear, TheWorkedTimelineWithThreeDeathsAndWithNone) {
    scratch_dir dir; // the slotless save reports into the scratch folder's error.log
    stage_clear_reset();
    // A fixed seed, so the tally's random parts repeat from run to run.
    game_srand(3);
    // With three deaths the counter steps once every 11 ticks, at 255, 266 and 277, and the wait
    // starts 11 ticks later at 288; with none it starts with the values at 250. In both cases
    // finish comes 599 ticks after the wait starts.
    deaths_since_map = 3;
    game_state *s = walked_out(0, 0, PLAY_MODE_NORMAL);
    s->exit_next = after_the_tally;
    EXPECT_EQ(s->tick[PHASE_SCRIPTED], stage_clear_tick);
    EXPECT_EQ(s->draw[PHASE_SCRIPTED], stage_clear_draw);
    EXPECT_EQ(s->lights, level_draw_lights);
    timeline t = run_tally(s);
    EXPECT_EQ(t.confetti, 51);
    EXPECT_EQ(t.box, 71);
    // The fade rises by 0.01 a tick: past 0.5 at tick 51, past 0.7 at 71, and 1.01 at tick 101, so
    // it does not stop at 1.
    EXPECT_NEAR(t.fade_at_101, 1.01f, 0.0001f);
    EXPECT_EQ(t.title, 192);
    EXPECT_EQ(t.labels, 221);
    EXPECT_EQ(t.values, 250);
    EXPECT_EQ(t.deaths_at[1], 255);
    EXPECT_EQ(t.deaths_at[2], 266);
    EXPECT_EQ(t.deaths_at[3], 277);
    EXPECT_EQ(t.wait, 288);
    EXPECT_EQ(t.finish, 887);
    // With exit_next set the tally goes there, and stage 0-0's clear mark is 1.
    EXPECT_EQ(s->next, after_the_tally);
    EXPECT_EQ(s->profile.stage_clear[0][0], 1);
    state_free(s);

    deaths_since_map = 0;
    s = walked_out(0, 1, PLAY_MODE_NORMAL);
    t = run_tally(s);
    EXPECT_EQ(t.wait, 250) << "the wait begins with the values";
    EXPECT_EQ(t.finish, 849);
    // Without exit_next the tally goes to the map.
    EXPECT_EQ(s->next, map_new);
    state_free(s);
}

TEST(StageClear, SwagPercentageAndRanking) {
    struct {
        int32_t world, stage, collected, coin_index, percent, rank;
    } cases[] = {
        {0, 0, 0, 3, 0, BMP_SCORE_QUESTION},  {0, 0, 2, 0, 100, BMP_SCORE_STAR},
        {8, 4, 1, 1, 100, BMP_SCORE_STAR},    {0, 1, 7, 10, 50, BMP_SCORE_FLOWER},
        {7, 4, 6, 6, 46, BMP_SCORE_MUSHROOM}, {0, 0, 7, 3, 100, BMP_SCORE_STAR},
        {0, 0, 1, 3, 14, BMP_SCORE_MUSHROOM},
    };
    for (auto &c : cases) {
        game_state *s = state_alloc();
        s->profile.world = c.world;
        s->profile.stage = c.stage;
        // Coins are marked at indexes 0, 2, 4 and so on, and coin_index is set beside them; the
        // expected percentage follows from both together.
        for (int i = 0; i < c.collected; i++)
            s->profile.coins[c.world][c.stage][i * 2] = 1;
        s->coin_index = c.coin_index;
        const int32_t p = stage_clear_swag_percent(s);
        EXPECT_EQ(p, c.percent) << c.world << "-" << c.stage << " " << c.collected;
        EXPECT_EQ(stage_clear_rank_bitmap(p), c.rank) << p;
        state_free(s);
    }
    struct {
        int32_t percent, rank;
    } edges[] = {{0, BMP_SCORE_QUESTION}, {1, BMP_SCORE_MUSHROOM}, {49, BMP_SCORE_MUSHROOM},
                 {50, BMP_SCORE_FLOWER},  {99, BMP_SCORE_FLOWER},  {100, BMP_SCORE_STAR},
                 {140, BMP_SCORE_STAR}};
    // The edges put 0 at the question mark, 1 to 49 at the mushroom, 50 to 99 at the flower, and
    // 100 and above (140 included) at the star.
    for (auto &e : edges)
        EXPECT_EQ(stage_clear_rank_bitmap(e.percent), e.rank) << e.percent;
}

TEST(StageClear, AFifthStageOpensTheNextWorldInEveryMode) {
    // For each mode and worlds 0 to 8, a fifth stage (index 4) sets only that world's flag among
    // the eight open flags and a fourth stage sets none; world 8 has no flag among the eight, so
    // all eight and the secret flag stay 0 for it.
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN})
        for (int32_t world = 0; world <= 8; world++) {
            game_state *s = walked_out(world, 4, mode);
            for (int32_t w = 0; w < 8; w++)
                EXPECT_EQ(s->profile.flags[PFLAG_WORLD_OPEN + w], w == world ? 1 : 0)
                    << mode << " " << world;
            EXPECT_EQ(s->profile.flags[PFLAG_SECRET], 0) << "world 9 opens nothing";
            state_free(s);
            s = walked_out(world, 3, mode);
            for (int32_t w = 0; w < 8; w++)
                EXPECT_EQ(s->profile.flags[PFLAG_WORLD_OPEN + w], 0);
            state_free(s);
        }
}

TEST(StageClear, FinishMarksTheClearSavesOrMovesTheRunOn) {
    scratch_dir dir;
    const std::string slot = dir.path + "/game_a.sav";
    // Normal play raises a clear mark of 0 to 1 but leaves a mark of 2 as it is, and new-game-plus
    // keeps its 1. Only the run mode moves the profile on: world 0 stage 4 becomes world 1 stage
    // 0, stage 0 becomes stage 1, and it writes no slot file.
    struct {
        int32_t mode, world, stage, clear_before, clear_after, world_after, stage_after;
        bool saved;
    } cases[] = {
        {PLAY_MODE_NORMAL, 0, 0, 0, 1, 0, 0, true},
        {PLAY_MODE_NORMAL, 0, 2, 2, 2, 0, 2, true},
        {PLAY_MODE_NEW_GAME_PLUS, 0, 1, 1, 1, 0, 1, true},
        {PLAY_MODE_RUN, 0, 4, 0, 1, 1, 0, false},
        {PLAY_MODE_RUN, 0, 0, 0, 1, 0, 1, false},
    };
    for (auto &c : cases) {
        // The slot file is removed and the save path pointed into the scratch folder, so the
        // existence check sees only what this finish wrote.
        std::filesystem::remove(slot);
        game_state *s = walked_out(c.world, c.stage, c.mode);
        std::strcpy(s->profile.save_path, slot.c_str());
        s->profile.stage_clear[c.world][c.stage] = c.clear_before;
        stage_clear_finish(s, 0);
        EXPECT_EQ(s->profile.stage_clear[c.world][c.stage], c.clear_after) << c.mode;
        EXPECT_EQ(s->profile.world, c.world_after) << c.mode;
        EXPECT_EQ(s->profile.stage, c.stage_after) << c.mode;
        EXPECT_EQ(std::filesystem::exists(slot), c.saved) << c.mode << " " << c.stage;
        EXPECT_EQ(s->phase, PHASE_FADE_OUT);
        EXPECT_EQ(s->next, map_new);
        state_free(s);
    }
}

TEST(StageClear, ConfettiStartsAtMostOneFreeCellAFrameAndGlowsUpThenFades) {
    game_srand(11);
    deaths_since_map = 0;
    game_state *s = walked_out(0, 0, PLAY_MODE_NORMAL);
    const stage_clear_record &c = stage_clear_screen;
    int rising_before = 0, started = 0;
    bool saw_fading = false;
    // Free cells hold 0, rising 1 and fading 2. A tick may take at most one free cell, and started
    // counts the ticks on which the rising count grew.
    for (int tick = 1; tick <= 400; tick++) {
        int free_before = 0;
        for (int i = 0; i < CONFETTI_CELLS; i++)
            free_before += c.confetti_state[i] == 0;
        stage_clear_tick(s);
        int free_after = 0, rising = 0;
        for (int i = 0; i < CONFETTI_CELLS; i++) {
            free_after += c.confetti_state[i] == 0;
            rising += c.confetti_state[i] == 1;
            saw_fading |= c.confetti_state[i] == 2;
        }
        EXPECT_LE(free_before - free_after, 1) << tick;
        // Nothing rises through tick 50, which matches the fade passing 0.5 only at tick 51 in the
        // timeline test.
        if (tick <= 50) {
            EXPECT_EQ(rising, 0) << "nothing before the fade passes 0.5";
        }
        started += rising > rising_before;
        rising_before = rising;
    }
    EXPECT_GT(started, 20) << "about one frame in five starts a cell";
    EXPECT_TRUE(saw_fading);
    state_free(s);
}

TEST_F(LevelTest, TallyDrawPlacesTheBoxAndTheRankingAndASecondTallyStartsSmall) {
    stage_clear_reset();
    deaths_since_map = 0;
    game_state *t = walked_out(0, 0, PLAY_MODE_NORMAL);
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    // The question-mark ranking gets a 4 by 4 magenta picture, so its corner can be found among
    // the drawn pixels.
    render->bitmaps[BMP_SCORE_QUESTION] = al_create_bitmap(4, 4);
    al_set_target_bitmap(render->bitmaps[BMP_SCORE_QUESTION]);
    al_clear_to_color(al_map_rgb(255, 0, 255));
    al_set_target_bitmap(render->screen);
    auto pixel = [&](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    };
    while (!stage_clear_screen.values_shown)
        stage_clear_tick(t);
    for (int f = 0; f < 80; f++) // the ranking settles at scale 2, angle about -0.5
        stage_clear_tick(t);
    // A half width of 100 agrees with the white outline found at x 140 and the darkened stage at x
    // 130.
    EXPECT_NEAR(stage_clear_screen.half_width, 100.0f, 0.5f);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    stage_clear_draw(t, render);
    EXPECT_EQ(pixel(200, 100), 0x3b653d) << "the green box";
    EXPECT_EQ(pixel(130, 100), 0) << "outside it, the darkened stage";
    EXPECT_EQ(pixel(140, 100), 0xffffff) << "the white outline at x 140";
    EXPECT_EQ(pixel(296, 199), 0xff00ff) << "the ranking picture's corner at (294, 199)";
    state_free(t);

    // The box size carries over, but the first tween step sets it before the
    // first box draw.
    t = walked_out(0, 0, PLAY_MODE_NORMAL);
    EXPECT_NEAR(stage_clear_screen.half_width, 100.0f, 0.5f);
    // half_width still reads 100 from the first tally until its tween starts; once the fade passes
    // 0.7 it reads 0, so the draw then puts no green at (200, 100).
    while (!(stage_clear_screen.fade > 0.7))
        stage_clear_tick(t);
    EXPECT_FLOAT_EQ(stage_clear_screen.half_width, 0.0f);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    stage_clear_draw(t, render);
    EXPECT_NE(pixel(200, 100), 0x3b653d);
    al_destroy_bitmap(render->bitmaps[BMP_SCORE_QUESTION]);
    render->bitmaps[BMP_SCORE_QUESTION] = nullptr;
    state_free(t);
}

TEST_F(LevelTest, RunModeTallyDrawsOnlyTheStageAndTheDarkening) {
    // In the run mode, stage index 4 gets the run draw; a screen cleared to white must come out
    // black at (200, 100), with no box drawn.
    game_state *t = walked_out(0, 4, PLAY_MODE_RUN);
    EXPECT_EQ(t->draw[PHASE_SCRIPTED], stage_clear_draw_run);
    while (!stage_clear_screen.values_shown)
        stage_clear_tick(t);
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(255, 255, 255));
    stage_clear_draw_run(t, render);
    unsigned char r, g, b;
    al_unmap_rgb(al_get_pixel(render->screen, 200, 100), &r, &g, &b);
    EXPECT_EQ(r + g + b, 0) << "no box in the chained run";
    state_free(t);
}
