// The end of world 9 as a player meets it: the room of 9-3 crossed to its
// goal, on to 9-4 in the chained run or, with the secret found, back to a
// map where node 9-4 stands; and the final tower won by the boss's fall,
// through the tally of 9-5 to the epilogue in the chained run or to the
// credits with 9-5 cleared and saved.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <vector>

#include "actors/boss_thrower.h"
#include "actors/bridges.h"
#include "core/box.h"
#include "core/profile.h"
#include "core/save.h"
#include "core/state.h"
#include "level/level.h"
#include "screens/credits.h"
#include "screens/epilogue.h"
#include "screens/map.h"
#include "stages/world9/stage_9_3.h"
#include "stages/world9/stage_9_4.h"
#include "stages/world9/stage_9_5.h"
#include "stages/world9/stage_9_3_room.h"
#include "stages/world9/stage_9_5_tower.h"
#include "tests/stages/stage_roads.h"
#include "tests/support/state_chain.h"

namespace {
class World9EndRoadTest : public StageRoadTest {
  protected:
    // The state as the runner starts it from stage (8, stage) in mode.
    game_state *enter(state_factory factory, int32_t stage, int32_t mode) {
        profile copy = s->profile;
        for (int w = 0; w < 8; w++)
            copy.flags[PFLAG_WORLD_OPEN + w] = 1;
        copy.world = 8;
        copy.stage = stage;
        copy.flags[PFLAG_MODE] = mode;
        return start(factory, copy);
    }
    // Along the room's floor onto the goal platform and over the line.
    void cross_the_room() {
        put(1058.0f, 192.0f); // on the goal platform, short of the line
        stage_in.hold(ACTION_RIGHT);
        EXPECT_GT(frames_in_main(120), 0);
        ASSERT_EQ(st->phase, PHASE_SCRIPTED);
        ASSERT_TRUE(run_out(3000));
    }
    // The boss out through the pit with bridge 4 gone, the player standing
    // on the floor's right part: the gate slides in, the goal follows and
    // the walk out starts by itself.
    void win_the_tower() {
        bridge_collapse(st, 4);
        put(420.0f, 1568.0f);
        boss_thrower_kill(st);
        EXPECT_EQ(frames_in_main(200), 33)
            << "the gate's rule places the goal in frame 32, the frame it arrives, after that "
               "frame's goal test; the next frame's finds the player over the line";
        ASSERT_EQ(st->phase, PHASE_SCRIPTED);
        EXPECT_EQ(state_shown_world(st), 9) << "the tally is 9-5's";
        EXPECT_EQ(state_shown_stage(st), 5);
        ASSERT_TRUE(run_out(3000));
    }
};
using World9EndRunnerTest = StageRunnerTest;

constexpr int SETTLED = 25; // frames into a state: its fade-in is over
void stand_at(game_state *g, float x, float y) {
    box_make(&g->player.box, x, y - g->player.box.h, g->player.box.w, g->player.box.h);
    g->player.motion_y.speed = 0.0f;
}
void on_the_pipe_of_9_3(game_state *g, render_context *) {
    stand_at(g, 1546.0f, 208.0f);
}
void short_of_the_rooms_goal(game_state *g, render_context *) {
    stand_at(g, 1058.0f, 192.0f);
}
void over_the_door_of_9_5(game_state *g, render_context *) {
    stand_at(g, 3290.0f, 160.0f);
}
// The boss out through the pit, bridge 4 gone, the player on the floor.
void the_boss_falls_out(game_state *g, render_context *) {
    bridge_collapse(g, 4);
    stand_at(g, 420.0f, 1568.0f);
    boss_thrower_kill(g);
}
} // namespace

TEST_F(World9EndRunnerTest,
       TheChainedRunGoesThroughNineThreesRoomToNineFourAndTheTowerToTheEpilogue) {
    profile *prof = profile_new();
    profile_set_slot_file(prof, "game_a.sav");
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    prof->world = 8;
    prof->stage = 2;
    state_chain chain;
    chain.hooks.push_back({stage_9_3_new, SETTLED, on_the_pipe_of_9_3});
    chain.keys.push_back({stage_9_3_new, SETTLED + 1, ALLEGRO_KEY_DOWN, true});
    chain.hooks.push_back({stage_9_3_room_new, SETTLED, short_of_the_rooms_goal});
    chain.keys.push_back({stage_9_3_room_new, SETTLED + 1, ALLEGRO_KEY_RIGHT, true});
    chain.run(stage_9_3_new, stage_9_4_new, prof, render, audio);
    EXPECT_EQ(chain.ran, (std::vector<state_factory>{stage_9_3_new, stage_9_3_room_new}));
    EXPECT_EQ(chain.stopped_at, stage_9_4_new);
    EXPECT_EQ(prof->stage, 3);

    prof->stage = 4;
    state_chain tower;
    tower.hooks.push_back({stage_9_5_new, SETTLED, over_the_door_of_9_5});
    tower.hooks.push_back({stage_9_5_tower_new, SETTLED, the_boss_falls_out});
    tower.run(stage_9_5_new, ending_epilogue_new, prof, render, audio);
    EXPECT_EQ(tower.ran, (std::vector<state_factory>{stage_9_5_new, stage_9_5_tower_new}));
    EXPECT_EQ(tower.stopped_at, ending_epilogue_new);
    EXPECT_EQ(prof->world, 9);
    EXPECT_EQ(prof->stage, 0);
    delete prof;
}

TEST_F(World9EndRoadTest, InTheChainedRunTheRoomsGoalLeadsOnToNineFour) {
    level_set_restart_factory(stage_9_3_new); // as 9-3's setup left it
    ASSERT_NE(enter(stage_9_3_room_new, 2, PLAY_MODE_RUN), nullptr);
    EXPECT_EQ(level_restart_factory(), stage_9_3_new) << "a death restarts 9-3";
    EXPECT_EQ(st->unlock_pickups.count, 0);
    cross_the_room();
    EXPECT_EQ(st->next, stage_9_4_new);
    EXPECT_EQ(st->profile.stage, 3);
    EXPECT_FALSE(slot_written());
}

TEST_F(World9EndRoadTest, TheFindInTheRoomIsSavedWithNineThreesClearAndNineFourIsOnTheMap) {
    ASSERT_NE(enter(stage_9_3_room_new, 2, PLAY_MODE_NORMAL), nullptr);
    for (int f = 0; f < 120; f++) // the pickup hops out and lands
        frame(st, render);
    ASSERT_EQ(st->unlock_pickups.count, 1);
    put(st->unlock_pickups.box[0].x, st->unlock_pickups.box[0].y2);
    frame(st, render);
    EXPECT_EQ(st->profile.flags[23], 1);
    cross_the_room();
    EXPECT_EQ(st->next, map_new);
    profile saved{};
    profile_set_slot_file(&saved, "game_a.sav");
    ASSERT_TRUE(save_read(&saved));
    EXPECT_EQ(saved.flags[23], 1);
    EXPECT_EQ(saved.stage_clear[8][2], 1);
    next_map(st->profile);
    bool found = false;
    for (int i = 0; i < s->map_nodes.count; i++)
        found |= s->map_nodes.factory[i] == stage_9_4_new;
    EXPECT_TRUE(found);
}

TEST_F(World9EndRoadTest, InTheChainedRunTheTowersTallyHandsOverToTheEpilogue) {
    ASSERT_NE(enter(stage_9_5_tower_new, 4, PLAY_MODE_RUN), nullptr);
    win_the_tower();
    EXPECT_EQ(st->next, ending_epilogue_new);
    EXPECT_EQ(st->profile.world, 9);
    EXPECT_EQ(st->profile.stage, 0);
    EXPECT_FALSE(slot_written());
}

TEST_F(World9EndRoadTest, OutsideTheRunTheTowersTallySavesNineFivesClearAndRollsTheCredits) {
    ASSERT_NE(enter(stage_9_5_tower_new, 4, PLAY_MODE_NORMAL), nullptr);
    win_the_tower();
    EXPECT_EQ(st->next, credits_new);
    profile saved{};
    profile_set_slot_file(&saved, "game_a.sav");
    ASSERT_TRUE(save_read(&saved));
    EXPECT_EQ(saved.stage_clear[8][4], 1);
    for (int w = 0; w < 8; w++)
        EXPECT_EQ(saved.flags[PFLAG_WORLD_OPEN + w], 1) << "no world is opened or lost";
}
