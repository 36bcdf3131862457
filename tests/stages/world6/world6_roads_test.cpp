// The roads through world 6 as a player meets them: the chained run from 6-1
// to castle 6-5 through the real runner, the secret of 6-1 from its map
// node to the next map, the garlic of 6-3 and the trap behind 6-4's upper
// pipe.
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/state.h"
#include "level/level.h"
#include "screens/unlock_screens.h"
#include "stages/castles/castle_6.h"
#include "stages/world6/stage_6_1.h"
#include "stages/world6/stage_6_1_room.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_3.h"
#include "stages/world6/stage_6_4.h"
#include "stages/world6/stage_6_4_rooms.h"
#include "tests/screens/road_fixture.h"
#include "tests/stages/stage_roads.h"

namespace {
// Where the chained run's player is put once each state has faded in: just
// short of its goal, or on the lower pipe of 6-4.
struct run_leg {
    // The factory that marks the leg, where its player is placed, the key held next, and the stage
    // number the leg should show.
    state_factory state;
    // feet_y is the bottom edge; put_on_leg subtracts the box height to get the top.
    float x, feet_y;
    int key;
    int32_t shown_stage;
};
// The legs in run order; 6-4's leg stands on the lower pipe at x 2888 with down held, so the run
// goes through the end section.
const run_leg LEGS[] = {
    {stage_6_1_new, 3376.0f, 208.0f, ALLEGRO_KEY_RIGHT, 1},
    {stage_6_3_new, 3440.0f, 192.0f, ALLEGRO_KEY_RIGHT, 3},
    {stage_6_4_new, 2888.0f, 240.0f, ALLEGRO_KEY_DOWN, 4},
    {stage_6_4_room_goal_new, 1088.0f, 80.0f, ALLEGRO_KEY_RIGHT, 4},
    {stage_6_2_new, 3424.0f, 96.0f, ALLEGRO_KEY_RIGHT, 2},
};
constexpr int LEG_COUNT = sizeof LEGS / sizeof LEGS[0];
// Hooks and keys fire this many frames into each state, after it has faded in.
constexpr int FADED_IN = 40; // frames

// What each leg showed as its number, in the main phase and in its tally.
struct shown {
    int32_t world, stage;
};
// Kept at file scope because the hooks receive only the state and the render context.
shown shown_playing[LEG_COUNT], shown_tallying[LEG_COUNT];

void put_on_leg(game_state *s, render_context *) {
    for (int k = 0; k < LEG_COUNT; k++) {
        // The state holds no record of its factory, so each leg's factory is called and its setup
        // slot compared; the probe is freed at once.
        game_state *probe = LEGS[k].state();
        const bool same = probe->setup == s->setup;
        state_free(probe);
        if (!same) continue;
        s->player.box.x = LEGS[k].x;
        // Puts the box's bottom on the leg's feet_y.
        s->player.box.y = LEGS[k].feet_y - s->player.box.h;
        s->player.motion_y.speed = 0.0f;
        box_refresh(&s->player.box);
        // Read while placing the player in the main phase: the number the pause text shows.
        shown_playing[k] = {state_shown_world(s), state_shown_stage(s)};
    }
}

void note_tally(game_state *s, render_context *) {
    for (int k = 0; k < LEG_COUNT; k++) {
        game_state *probe = LEGS[k].state();
        const bool same = probe->setup == s->setup;
        state_free(probe);
        // Written only outside the main phase, so the number recorded is the one the tally caption
        // shows.
        if (same && s->phase != PHASE_MAIN)
            shown_tallying[k] = {state_shown_world(s), state_shown_stage(s)};
    }
}

class World6RunTest : public ScreenRoadTest {};

class World6RoadTest : public StageRoadTest {
  protected:
    void SetUp() override {
        StageRoadTest::SetUp();
        for (int w = 0; w <= 4; w++) // worlds 2 to 6 open
            s->profile.flags[PFLAG_WORLD_OPEN + w] = 1;
        // World index 5, shown as world 6.
        s->profile.world = 5;
    }
};
} // namespace

TEST_F(World6RunTest, TheChainedRunGoesFromSixOneThroughTheEndSectionAndSixTwoToTheCastle) {
    // Run mode makes each state name its next one, which the chain follows.
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    prof->world = 5; // as castle 5-5 left it
    prof->stage = 0;
    for (int k = 0; k < LEG_COUNT; k++) {
        shown_playing[k] = shown_tallying[k] = {};
        // At frame 40 each leg's player is placed, and a frame later its key is held.
        chain.hooks.push_back({LEGS[k].state, FADED_IN, put_on_leg});
        chain.keys.push_back({LEGS[k].state, FADED_IN + 1, LEGS[k].key, true});
        // Only legs that walk right into a goal reach a tally, so only they are noted 200 frames
        // in.
        if (LEGS[k].key == ALLEGRO_KEY_RIGHT)
            chain.hooks.push_back({LEGS[k].state, FADED_IN + 200, note_tally});
    }
    // A frame cap, so a leg that never exits stops the chain.
    chain.max_frames = 3000;
    chain.run(stage_6_1_new, castle_6_new, prof, render, audio);
    // Five legs ran before the chain stopped on the castle.
    ASSERT_EQ(chain.ran.size(), 5u);
    for (int k = 0; k < LEG_COUNT; k++) {
        SCOPED_TRACE(k);
        EXPECT_EQ(chain.ran[k], LEGS[k].state);
        EXPECT_EQ(shown_playing[k].world, 6);
        EXPECT_EQ(shown_playing[k].stage, LEGS[k].shown_stage) << "the pause text's number";
        if (LEGS[k].key == ALLEGRO_KEY_RIGHT) {
            EXPECT_EQ(shown_tallying[k].stage, LEGS[k].shown_stage) << "the caption's number";
        }
    }
    EXPECT_EQ(chain.stopped_at, castle_6_new);
    EXPECT_EQ(prof->world, 5);
    // The run leaves the profile at stage index 4, shown as castle 6-5.
    EXPECT_EQ(prof->stage, 4) << "castle 6-5 starts as the fifth stage";
}

TEST_F(World6RoadTest, TheSecretOfSixOneOpensNodeSixTwoOnTheNextMap) {
    // Down on the pipe in the pocket behind the false wall; the goal slab.
    secret_path p = {stage_6_1_new,
                     stage_6_1_room_new,
                     stage_6_2_new,
                     20.0f,
                     128.0f,
                     290.0f,
                     208.0f,
                     5,
                     0,
                     PFLAG_SECRET + 5,
                     BMP_WORLD6_UNLOCKED_MSG};
    // The room is entered by going down a pipe.
    p.down = true;
    // The secret room restarts itself, as its row in the frame test expects.
    p.room_restart = stage_6_1_room_new;
    expect_secret_found(p);
    EXPECT_EQ(st->profile.world, 5) << "the room leaves the profile on 6-1";
    EXPECT_EQ(st->profile.stage, 0);
}

TEST_F(World6RoadTest, TheGarlicOfSixThreeTurnsItsGoalIntoKrobbsUnlock) {
    enter_from_map(stage_6_3_new);
    ASSERT_NE(start(stage_6_3_new, s->profile), nullptr);
    EXPECT_EQ(st->profile.stage, 2);
    // The map entry puts the profile on stage 2, yet the shown number is 3, as in the chained run.
    EXPECT_EQ(state_shown_stage(st), 3) << "from the map as in the run";
    put(330.0f, 104.0f);
    // A single frame over the garlic takes it.
    frame(st, render);
    ASSERT_EQ(st->profile.flags[PFLAG_GARLIC], 1);
    // Near the goal, where the run's leg also stands.
    put(3440.0f, 192.0f);
    stage_in.hold(ACTION_RIGHT);
    EXPECT_GT(frames_in_main(120), 0);
    // Walking right reaches the goal, which leaves the main phase for the scripted one.
    ASSERT_EQ(st->phase, PHASE_SCRIPTED);
    ASSERT_TRUE(run_out(3000));
    // With the garlic taken, the goal leads to unlock_krobb_new.
    EXPECT_EQ(st->next, unlock_krobb_new);
}

TEST_F(World6RoadTest, TheUpperPipeOfSixFourLeadsToATrapThatOnlyADeathLeaves) {
    enter_from_map(stage_6_4_new);
    ASSERT_NE(start(stage_6_4_new, s->profile), nullptr);
    // x 1348 stands on the upper pipe, whose box starts at 1344.
    put(1348.0f, 192.0f);
    stage_in.hold(ACTION_DOWN);
    EXPECT_GT(frames_in_main(200), 0);
    ASSERT_EQ(st->next, stage_6_4_room_trap_new);

    ASSERT_NE(start(stage_6_4_room_trap_new, st->profile), nullptr);
    // The block takes 677 firings, about 3385 frames, to melt, well within 6000; after that the
    // player dies.
    EXPECT_GT(frames_in_main(6000), 0) << "standing still until the block is gone";
    ASSERT_TRUE(run_out(600));
    EXPECT_EQ(st->player.died, 1);
    // The death sends the player back to 6-4.
    EXPECT_EQ(st->next, stage_6_4_new);

    ASSERT_NE(start(stage_6_4_new, st->profile), nullptr);
    // The restart puts the player at 6-4's start, not at the pipe.
    EXPECT_FLOAT_EQ(st->player.box.x, 16.0f);
    EXPECT_FLOAT_EQ(st->player.box.y, 144.0f);
}
