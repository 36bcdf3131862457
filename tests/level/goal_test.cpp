/*
 * Tests the stage goal: which conditions clear a stage, what a clear does to the phase, sounds,
 * music and clock, how times are recorded in the profile, which unlock screen replaces the exit,
 * the clear messages, and the scripted walk out of the view. The Goal fixture places a player rig
 * just left of the goal line and points the level clock at fake_clock. play() then advances the
 * clock by a chosen number of seconds, and cross() puts the player's right edge at a chosen x
 * before each level_check_goal call.
 */
#include "level/goal.h"

#include <gtest/gtest.h>

#include <string>

#include "core/assets.h"
#include "core/state.h"
#include "level/clock.h"
#include "level/player.h"
#include "screens/services.h"
#include "tests/level/player_harness.h"

namespace {
// The level clock reads this value through level_clock_set_time_source; play() raises it by one
// before each advance.
int64_t fake_now = 0;
int64_t fake_clock() {
    return fake_now;
}

void some_draw(game_state *, render_context *) {}
// A placeholder exit compared by identity only, to see whether the goal replaces exit_next.
game_state *stage_exit_new() {
    return nullptr;
}

constexpr float GOAL_X = 300.0f;
constexpr float GOAL_Y = RIG_FLOOR_Y - 16.0f; // its ground is the rig's floor

class Goal : public ::testing::Test {
  protected:
    void SetUp() override {
        // Starts the rig left of the goal line on the floor; TearDown restores the default time
        // source before freeing the rig.
        r = rig_new(CHAR_PIMBOR, GOAL_X - 11.0f, RIG_FLOOR_Y - 16.0f);
        s = r->state;
        s->goal = {GOAL_X, GOAL_Y, 1};
        s->draw[PHASE_MAIN] = some_draw;
        s->exit_next = stage_exit_new;
        level_clock_reset();
        level_clock_set_time_source(fake_clock);
        fake_now = 1000;
    }
    void TearDown() override {
        level_clock_set_time_source(nullptr);
        level_clock_reset();
        rig_free(r);
    }
    // The clock as it reads after minutes:seconds of play.
    void play(int minutes, int seconds) {
        // The tests read the clock after play(1, 5) as 1:05, so each loop step counts as one
        // second of play.
        level_clock_start();
        for (int i = 0; i < minutes * 60 + seconds; i++) {
            fake_now++;
            level_clock_advance();
        }
    }
    // Resets the state's phase and places the player's right edge at x2.
    void cross(float x2) {
        s->phase = PHASE_MAIN;
        // The player's box must be refreshed after x changes, since the goal checks the box's
        // derived edges.
        s->player.box.x = x2 - s->player.box.w;
        box_refresh(&s->player.box);
    }
    player_rig *r = nullptr;
    game_state *s = nullptr;
};
} // namespace

TEST_F(Goal, OnlyAnAlivePlayerAboveTheFloorPastTheLineInTheMainPhaseClears) {
    struct row {
        const char *name;
        bool enabled, dying;
        float x2, y2;
        int32_t phase;
        bool clears;
    };
    // The rows show the rule: the right edge must be strictly past GOAL_X, the goal enabled, the
    // player alive, the bottom above GOAL_Y + 18 (17.9 clears and 18 does not) and the phase
    // PHASE_MAIN.
    const row rows[] = {
        {"past the line", true, false, GOAL_X + 0.5f, RIG_FLOOR_Y, PHASE_MAIN, true},
        {"on the line", true, false, GOAL_X, RIG_FLOOR_Y, PHASE_MAIN, false},
        {"no goal", false, false, GOAL_X + 5, RIG_FLOOR_Y, PHASE_MAIN, false},
        {"dying", true, true, GOAL_X + 5, RIG_FLOOR_Y, PHASE_MAIN, false},
        {"just above the floor", true, false, GOAL_X + 5, GOAL_Y + 17.9f, PHASE_MAIN, true},
        {"below the floor", true, false, GOAL_X + 5, GOAL_Y + 18, PHASE_MAIN, false},
        {"paused", true, false, GOAL_X + 5, RIG_FLOOR_Y, PHASE_PAUSED, false},
        {"already walking out", true, false, GOAL_X + 5, RIG_FLOOR_Y, PHASE_SCRIPTED, false},
    };
    for (const row &c : rows) {
        player &p = s->player;
        s->goal.enabled = c.enabled;
        p.dying = c.dying;
        box_make(&p.box, c.x2 - 12, c.y2 - 16, 12, 16);
        s->phase = c.phase;
        // The scripted tick is nulled so that its being set marks a clear; the clock is started so
        // that a clear can be seen to stop it.
        s->tick[PHASE_SCRIPTED] = nullptr;
        s->sounds.count = 0;
        level_clock_start();
        level_check_goal(s);
        EXPECT_EQ(s->tick[PHASE_SCRIPTED] != nullptr, c.clears) << c.name;
        EXPECT_EQ(level_clock_running(), !c.clears) << c.name;
    }
}

TEST_F(Goal, ClearingStopsTheMusicAndClockQueuesVictoryAndWalksOut) {
    s->profile.world = 2;
    s->profile.stage = 3;
    // A clear resets died to 0.
    s->player.died = 1;
    play(1, 5);
    cross(GOAL_X + 1);
    level_check_goal(s);
    EXPECT_EQ(s->phase, PHASE_SCRIPTED);
    EXPECT_EQ(s->tick[PHASE_SCRIPTED], level_walk_to_exit);
    EXPECT_EQ(s->draw[PHASE_SCRIPTED], some_draw);
    EXPECT_EQ(s->music_pause_request, 1);
    EXPECT_EQ(s->player.died, 0);
    EXPECT_FALSE(level_clock_running());
    EXPECT_EQ(s->exit_next, stage_exit_new) << "nothing found, the stage's exit stays";
    ASSERT_EQ(s->sounds.count, 1);
    EXPECT_EQ(s->sounds.ids[0], SND_VICTORY);
    // The victory sound is placed at the player's centre x.
    EXPECT_FLOAT_EQ(s->sounds.xs[0], s->player.box.cx);
    // The phase is already PHASE_SCRIPTED, so a second check queues nothing more.
    level_check_goal(s);
    EXPECT_EQ(s->sounds.count, 1) << "once";
}

TEST_F(Goal, TimesRecordLastBestAndTotal) {
    profile &pr = s->profile;
    pr.world = 2;
    pr.stage = 3;
    struct row {
        int minutes, seconds;
        int last[2], best[2], total[2];
    };
    // The rows run in sequence on one profile: last is always overwritten, best changes only for a
    // strictly faster time, and total accumulates.
    const row rows[] = {
        {1, 5, {1, 5}, {1, 5}, {1, 5}},  // first clear
        {1, 5, {1, 5}, {1, 5}, {2, 10}}, // an equal time keeps the record
        {1, 4, {1, 4}, {1, 4}, {3, 14}}, // a faster one replaces it
        {2, 0, {2, 0}, {1, 4}, {5, 14}},
    };
    for (const row &c : rows) {
        play(c.minutes, c.seconds);
        cross(GOAL_X + 1);
        level_check_goal(s);
        EXPECT_EQ(pr.last_time[2][3][0], c.last[0]);
        EXPECT_EQ(pr.last_time[2][3][1], c.last[1]);
        EXPECT_EQ(pr.best_time[2][3][0], c.best[0]);
        EXPECT_EQ(pr.best_time[2][3][1], c.best[1]);
        EXPECT_EQ(pr.total_time[2][3][0], c.total[0]);
        EXPECT_EQ(pr.total_time[2][3][1], c.total[1]);
    }
    // 3:50 plus 0:20 is 4:10, so the seconds of the total carry into minutes at 60.
    pr.total_time[2][3][0] = 3;
    pr.total_time[2][3][1] = 50;
    play(0, 20);
    cross(GOAL_X + 1);
    level_check_goal(s);
    EXPECT_EQ(pr.total_time[2][3][0], 4);
    EXPECT_EQ(pr.total_time[2][3][1], 10);
}

TEST_F(Goal, AWorldOrStageOutsideTheRecordsWritesNoTimeAndStillClears) {
    // Each pair has a world or stage outside the record arrays (world 9 or -1, stage 5 or -1, or a
    // huge world); the clear must still happen while the profile stays byte for byte unchanged.
    const int bad[][2] = {{9, 0}, {-1, 0}, {0, 5}, {0, -1}, {100000, 3}};
    for (const auto &ws : bad) {
        // The world and stage are set on the copy too, so the memcmp can only differ if a time was
        // written.
        auto *before = new profile(s->profile);
        s->profile.world = ws[0];
        s->profile.stage = ws[1];
        before->world = ws[0];
        before->stage = ws[1];
        play(1, 5);
        cross(GOAL_X + 1);
        s->sounds.count = 0;
        level_check_goal(s);
        EXPECT_EQ(s->phase, PHASE_SCRIPTED) << ws[0] << "-" << ws[1];
        EXPECT_EQ(s->sounds.count, 1);
        EXPECT_EQ(memcmp(before, &s->profile, sizeof(profile)), 0) << ws[0] << "-" << ws[1];
        delete before;
    }
}

TEST_F(Goal, FoundItemsTurnTheExitIntoUnlockScreensTheLaterOneWinning) {
    struct row {
        const char *name;
        bool coins, star, garlic, eggplant;
        int32_t mode;
        state_factory want;
    };
    // Later items take precedence: coins give grenzel, the star brimvi, garlic krobb and the
    // eggplant skavvit. In new game plus the coins alone unlock nothing, but the star still does.
    const row rows[] = {
        {"nothing", false, false, false, false, PLAY_MODE_NORMAL, stage_exit_new},
        {"nine coins", true, false, false, false, PLAY_MODE_NORMAL, unlock_grenzel_new},
        {"nine coins, new game plus", true, false, false, false, PLAY_MODE_NEW_GAME_PLUS,
         stage_exit_new},
        {"coins and star", true, true, false, false, PLAY_MODE_NORMAL, unlock_brimvi_new},
        {"star and garlic", false, true, true, false, PLAY_MODE_NORMAL, unlock_krobb_new},
        {"all four", true, true, true, true, PLAY_MODE_NORMAL, unlock_skavvit_new},
        {"star, new game plus", false, true, false, false, PLAY_MODE_NEW_GAME_PLUS,
         unlock_brimvi_new},
    };
    for (const row &c : rows) {
        int32_t *f = s->profile.flags;
        // Every flag is cleared for each row, so no row sees flags left over from the one before.
        for (int i = 0; i < PROFILE_FLAGS; i++)
            f[i] = 0;
        for (int w = 0; w < 9; w++)
            f[PFLAG_DRAGON_COIN + w] = c.coins;
        f[PFLAG_STAR] = c.star;
        f[PFLAG_GARLIC] = c.garlic;
        f[PFLAG_EGGPLANT] = c.eggplant;
        f[PFLAG_MODE] = c.mode;
        s->exit_next = stage_exit_new;
        cross(GOAL_X + 1);
        level_check_goal(s);
        EXPECT_EQ(s->exit_next, c.want) << c.name;
    }
    // Eight coins are not enough; an unlocked character's screen is not shown again.
    int32_t *f = s->profile.flags;
    // Only eight coins remain. With skavvit and krobb already unlocked, the best remaining unlock
    // is brimvi, from the star.
    f[PFLAG_DRAGON_COIN + 8] = 0;
    f[PFLAG_STAR] = f[PFLAG_GARLIC] = f[PFLAG_EGGPLANT] = 1;
    f[PFLAG_UNLOCKED_SKAVVIT] = f[PFLAG_UNLOCKED_KROBB] = 1;
    s->exit_next = stage_exit_new;
    cross(GOAL_X + 1);
    level_check_goal(s);
    EXPECT_EQ(s->exit_next, unlock_brimvi_new);
}

TEST_F(Goal, ClearMessagesNameWhatTheStageHidWhenFound) {
    struct row {
        // Rows give 1-based numbers; the profile stores them 0-based, hence the - 1 below.
        int world, stage; // as the player reads them
        int flag;
        const char *text;
    };
    const row rows[] = {
        {1, 2, PFLAG_SECRET + 0, "Secret unlocked!"},
        {1, 4, PFLAG_DRAGON_COIN + 0, "Dragon coin found!"},
        {2, 2, PFLAG_SECRET + 1, "Secret unlocked!"},
        {2, 4, PFLAG_DRAGON_COIN + 1, "Dragon coin found!"},
        {3, 1, PFLAG_SECRET + 2, "Secret unlocked!"},
        {3, 3, PFLAG_DRAGON_COIN + 2, "Dragon coin found!"},
        {4, 2, PFLAG_DRAGON_COIN + 3, "Dragon coin found!"},
        {4, 3, PFLAG_SECRET + 3, "Secret unlocked!"},
        {5, 4, PFLAG_STAR, "Star found!"},
        {6, 1, PFLAG_SECRET + 5, "Secret unlocked!"},
        {6, 3, PFLAG_GARLIC, "Garlic found!"},
        {6, 4, PFLAG_DRAGON_COIN + 5, "Dragon coin found!"},
        {7, 2, PFLAG_EGGPLANT, "Eggplant found!"},
        {7, 3, PFLAG_SECRET + 6, "Secret unlocked!"},
        {7, 4, PFLAG_DRAGON_COIN + 6, "Dragon coin found!"},
        {8, 2, PFLAG_SECRET + 7, "Secret unlocked!"},
        {8, 4, PFLAG_DRAGON_COIN + 7, "Dragon coin found!"},
        {9, 4, PFLAG_DRAGON_COIN + 8, "Dragon coin found!"},
        {5, 3, PFLAG_DRAGON_COIN + 4, "Dragon coin found!"},
        {5, 3, PFLAG_SECRET + 4, "Secret unlocked!"},
    };
    auto *pr = new profile{};
    for (const row &c : rows) {
        *pr = profile{};
        pr->world = c.world - 1;
        pr->stage = c.stage - 1;
        // Before the stage's item flag is set, the message is empty.
        EXPECT_STREQ(level_clear_message(pr), "") << c.world << "-" << c.stage << " not found";
        pr->flags[c.flag] = 1;
        EXPECT_STREQ(level_clear_message(pr), c.text) << c.world << "-" << c.stage;
    }
    *pr = profile{};
    // Stage 5-3 in 0-based form, where the coin and the secret are both found; the message joins
    // both lines.
    pr->world = 4;
    pr->stage = 2;
    pr->flags[PFLAG_DRAGON_COIN + 4] = pr->flags[PFLAG_SECRET + 4] = 1;
    EXPECT_STREQ(level_clear_message(pr), "Dragon coin found\nSecret unlocked!");
    // Every flag set: any other stage, in range or not, says nothing.
    for (int i = 0; i < PROFILE_FLAGS; i++)
        pr->flags[i] = 1;
    const int quiet[][2] = {{0, 0}, {0, 4}, {4, 0}, {8, 4}, {9, 0}, {-1, -1}, {1000, 1000}};
    for (const auto &ws : quiet) {
        pr->world = ws[0];
        pr->stage = ws[1];
        EXPECT_STREQ(level_clear_message(pr), "") << ws[0] << "-" << ws[1];
    }
    delete pr;
}

TEST_F(Goal, TheWalkOutSnapsTheFeetWalksOffTheViewAndHandsOverOnce) {
    player &p = s->player;
    // A few frames let the rig settle onto the floor so that it has ground contact before the goal
    // is crossed.
    for (int i = 0; i < 3; i++)
        rig_frame(r, 0); // standing on the floor
    ASSERT_NE(p.contact.ground, 0);
    cross(GOAL_X + 1);
    level_check_goal(s);
    ASSERT_EQ(s->phase, PHASE_SCRIPTED);

    // Lifting the player 0.4 shows the walk snapping the feet back onto the goal's ground line.
    p.box.y -= 0.4f; // a little above the ground line
    box_refresh(&p.box);
    level_walk_to_exit(s);
    EXPECT_FLOAT_EQ(p.box.y2, GOAL_Y + 16) << "feet on the goal's ground line";
    EXPECT_GT(p.motion_x.speed, 0.45f) << "0.5 less this frame's deceleration";
    EXPECT_LT(p.motion_x.speed, 0.5f);

    // Without ground contact, the walk zeroes the horizontal speed and the player falls between 3
    // and 3.5 in one frame.
    p.contact.ground = 0;
    p.motion_x.speed = 1;
    p.box.y -= 20;
    const float x = p.box.x, y = p.box.y;
    level_walk_to_exit(s);
    EXPECT_EQ(p.motion_x.speed, 0) << "in the air it drops straight down";
    EXPECT_EQ(p.box.x, x);
    EXPECT_GE(p.box.y, y + 3.0f);
    EXPECT_LE(p.box.y, y + 3.5f);

    int frames = 0;
    // The 1000-frame cap ends the loop if the walk never hands over to stage_clear_tick.
    while (s->tick[PHASE_SCRIPTED] != stage_clear_tick && frames < 1000) {
        level_walk_to_exit(s);
        frames++;
    }
    EXPECT_EQ(s->tick[PHASE_SCRIPTED], stage_clear_tick) << "the tally takes the stage over";
    EXPECT_EQ(s->phase, PHASE_SCRIPTED);
    EXPECT_EQ(s->exit_next, stage_exit_new) << "where the tally will hand over";
    // The walk ends with the right edge between 54 and 55 past the goal line, the player hidden
    // and both speeds at zero.
    EXPECT_GT(p.box.x2, GOAL_X + 54);
    EXPECT_LT(p.box.x2, GOAL_X + 55);
    EXPECT_EQ(p.visible, 0);
    EXPECT_EQ(p.motion_x.speed, 0);
    EXPECT_EQ(p.motion_y.speed, 0);
}
