// Every character, in either costume, runs and jumps through the shared test
// level to its goal, walks out and leaves its clear time in the profile copy.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "core/state.h"
#include "level/characters.h"
#include "level/clock.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/player.h"
#include "level/update.h"
#include "tests/level/level_fixture.h"
#include "tests/level/player_harness.h"

namespace {
int64_t fake_now = 0;
// Lets the test set the clock's time through fake_now instead of real time.
int64_t fake_clock() {
    return fake_now;
}

// Wraps level_update as the main phase's tick.
void play_tick(game_state *s) {
    level_update(s);
}

constexpr uint32_t RIGHT = held(ACTION_RIGHT);
constexpr uint32_t RUN = held(ACTION_RUN);
constexpr uint32_t JUMP = held(ACTION_JUMP);
// A jump holds JUMP for 39 frames and releases it on the 40th, so the next jump starts from a
// fresh press.
constexpr int JUMP_HOLD = 40; // frames, long enough for every character's full jump

class CharactersPlay : public LevelTest {
  protected:
    // Puts back the settings and the clock's source as well, so later tests do not read fake_now.
    void TearDown() override {
        if (rig) rig_free(rig);
        settings_reset();
        level_clock_set_time_source(nullptr);
        level_clock_reset();
        LevelTest::TearDown();
    }
    // Frees the previous state and rig, builds the test level as world 1 stage 2 for the
    // character, and runs setup after level_reset with level_update as the main tick.
    void build_for(int character) {
        game_state *made = test_level_new();
        ASSERT_NE(made, nullptr);
        state_free(s);
        s = made;
        s->fps = 60.0;
        s->profile.character = character;
        s->profile.world = 1;
        s->profile.stage = 2;
        level_reset(s);
        s->setup(s, render, audio);
        s->phase = PHASE_MAIN;
        s->input[PHASE_MAIN] = level_input;
        s->tick[PHASE_MAIN] = play_tick;
        if (rig) rig_free(rig);
        rig = rig_attach(s);
    }
    // Runs right, jumping at the wall and the pit, until the state ends.
    // Returns the frames played; walked is set once the costume's walking
    // picture was seen.
    int play(bool *walked) {
        const frame_fn walk = char_looks_of(s->player.character)->walk;
        int jump_left = 0;
        int f = 0;
        // Stops at the fade-out or after 4000 frames, whichever comes first.
        for (; f < 4000 && s->phase != PHASE_FADE_OUT; f++) {
            const player &p = s->player;
            // The x windows cover the wall and the pit; a right-side contact catches any other
            // wall.
            const bool at_obstacle = (p.box.x > 110 && p.box.x < 150) ||
                                     (p.box.x > 480 && p.box.x < 530) || p.contact.right != 0;
            // A jump starts only from the ground and only once the last one has finished counting
            // down.
            if (jump_left == 0 && p.contact.ground != 0 && at_obstacle) jump_left = JUMP_HOLD;
            uint32_t mask = RIGHT | RUN;
            if (jump_left > 0) {
                jump_left--;
                if (jump_left > 0) mask |= JUMP; // one frame released before the next
            }
            // Bit a of the mask becomes the raw state of action a.
            for (int a = 0; a < ACTION_COUNT; a++)
                rig->raw[a] = (mask >> a) & 1u;
            frame(s, render);
            if (p.sprite.anim.getter == walk) *walked = true;
            // Integer division moves the clock one unit every 60 frames: after frame index 59, (59
            // + 1) / 60 gives 5001.
            fake_now = 5000 + (f + 1) / 60;
            level_clock_advance();
        }
        return f;
    }
    player_rig *rig = nullptr;
};
} // namespace

TEST_F(CharactersPlay, EveryCharacterInEitherCostumeReachesTheGoalAndRecordsItsTime) {
    for (bool old : {false, true}) {
        for (int c = 0; c < CHAR_COUNT; c++) {
            // Each pass resets settings and the clock and builds a new state, so no character's
            // time carries into the next.
            settings_reset();
            settings_unlock_old_clothes();
            settings_set_old_clothes(old);
            level_clock_reset();
            level_clock_set_time_source(fake_clock);
            fake_now = 5000;
            build_for(c);
            level_clock_start();
            bool walked = false;
            const int frames = play(&walked);
            const profile &pr = s->profile;
            EXPECT_EQ(s->phase, PHASE_FADE_OUT) << c << (old ? " old" : "") << " after " << frames;
            EXPECT_EQ(s->player.dying, 0) << c;
            EXPECT_EQ(s->player.visible, 0) << c << " walked out of the view";
            EXPECT_TRUE(walked) << c << (old ? " old" : "") << " walks in its costume";
            EXPECT_FALSE(level_clock_running());
            // World 1 stage 2 as set in build_for; after a single clear on a new state, the best
            // and total seconds equal the last.
            const int32_t *last = pr.last_time[1][2];
            EXPECT_EQ(last[0], static_cast<int32_t>(level_clock_minutes()));
            EXPECT_EQ(last[1], static_cast<int32_t>(level_clock_seconds()));
            EXPECT_GT(last[0] * 60 + last[1], 0) << c;
            EXPECT_EQ(pr.best_time[1][2][1], last[1]);
            EXPECT_EQ(pr.total_time[1][2][1], last[1]);
        }
    }
}
