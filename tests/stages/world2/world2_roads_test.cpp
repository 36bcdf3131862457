// World 2's roads as a player takes them: stage 2-3 entered from its map
// node and crossed to its goal by a recorded route, in normal play and in
// the chained run; and the secret of 2-2, through the door into the room, to
// the pickup and the room's goal, or to a death that loses the find.
#include <gtest/gtest.h>

#include "actors/unlock_pickups.h"
#include "core/assets.h"
#include "core/save.h"
#include "level/death.h"
#include "level/level.h"
#include "level/player.h"
#include "screens/map_nodes.h"
#include "stages/world2/stage_2_2.h"
#include "stages/world2/stage_2_2_room.h"
#include "stages/world2/stage_2_3.h"
#include "stages/world2/stage_2_4.h"
#include "tests/stages/stage_roads.h"
#include "tests/support/state_chain.h"

namespace {
class World2RoadTest : public StageRoadTest {
  protected:
    void SetUp() override {
        StageRoadTest::SetUp();
        s->profile.flags[PFLAG_WORLD_OPEN] = 1; // castle 1-5 is behind us
    }
};
using World2RunnerTest = StageRunnerTest;
} // namespace

TEST_F(World2RoadTest, StageTwoThreeIsCrossedFromItsNodeAndTheTallyWritesTheSlot) {
    enter_from_map(stage_2_3_new);
    EXPECT_EQ(s->profile.world, 1);
    EXPECT_EQ(s->profile.stage, 2);
    ASSERT_NE(start(stage_2_3_new, s->profile), nullptr);
    const std::vector<route_step> route = read_route("stage_2_3_route.txt");
    ASSERT_FALSE(route.empty());
    ASSERT_GT(play(route), 0);
    EXPECT_EQ(st->player.died, 0);
    EXPECT_EQ(st->phase, PHASE_SCRIPTED) << "the goal starts the walk-out";
    EXPECT_FALSE(slot_written());
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->profile.stage_clear[1][2], 1);
    ASSERT_TRUE(slot_written());
    profile saved{};
    profile_set_slot_file(&saved, "game_a.sav");
    ASSERT_TRUE(save_read(&saved));
    EXPECT_EQ(saved.stage_clear[1][2], 1);
}

TEST_F(World2RoadTest, TheSameRouteInTheChainedRunLeadsOnToStageTwoFourAndSavesNothing) {
    profile copy = s->profile;
    copy.world = 1;
    copy.stage = 2;
    copy.flags[PFLAG_MODE] = PLAY_MODE_RUN;
    ASSERT_NE(start(stage_2_3_new, copy), nullptr);
    ASSERT_GT(play(read_route("stage_2_3_route.txt")), 0);
    EXPECT_EQ(st->player.died, 0);
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, stage_2_4_new);
    EXPECT_EQ(st->profile.world, 1);
    EXPECT_EQ(st->profile.stage, 3);
    EXPECT_FALSE(slot_written());
}

TEST_F(World2RoadTest, TheSecretOfTwoTwoOpensNodeTwoFourOnTheNextMap) {
    enter_from_map(stage_2_2_new);
    ASSERT_NE(start(stage_2_2_new, s->profile), nullptr);
    put(2440.0f, 240.0f); // on the door's top, inside the chamber
    int f = 0;
    for (; f < 200 && st->phase != PHASE_FADE_OUT; f++)
        frame(st, render);
    ASSERT_EQ(st->phase, PHASE_FADE_OUT);
    EXPECT_NEAR(f, 60, 2) << "a second after the player stands on it";
    ASSERT_EQ(st->next, stage_2_2_room_new);

    ASSERT_NE(start(stage_2_2_room_new, st->profile), nullptr);
    EXPECT_EQ(level_restart_factory(), stage_2_2_new) << "the room keeps 2-2's restart";
    for (f = 0; f < 90; f++) // the pickup hops out and lands
        frame(st, render);
    ASSERT_EQ(st->unlock_pickups.count, 1);
    put(st->unlock_pickups.box[0].x, st->unlock_pickups.box[0].y2);
    frame(st, render);
    EXPECT_EQ(st->profile.flags[16], 1);
    EXPECT_EQ(st->banner_bitmap, BMP_WORLD2_UNLOCKED_MSG);
    put(1060.0f, 192.0f); // on the goal ledge
    stage_in.hold(ACTION_RIGHT);
    for (f = 0; f < 120 && st->phase == PHASE_MAIN; f++)
        frame(st, render);
    ASSERT_EQ(st->phase, PHASE_SCRIPTED);
    EXPECT_EQ(st->player.died, 0);
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->profile.stage_clear[1][1], 1) << "the room clears 2-2";
    EXPECT_TRUE(slot_written());

    // The runner hands the copy back; the next map pops node 2-4 in.
    next_map(st->profile);
    EXPECT_EQ(s->profile.flags[16], 2);
    bool found = false;
    for (int i = 0; i < s->map_nodes.count; i++)
        found |= s->map_nodes.factory[i] == stage_2_4_new;
    EXPECT_TRUE(found);
}

TEST_F(World2RunnerTest, ADeathInTheRoomAfterThePickupRestartsTwoTwoWithoutTheFind) {
    profile *prof = profile_new();
    profile_set_slot_file(prof, "game_a.sav");
    prof->world = 1;
    prof->stage = 1;
    level_set_restart_factory(stage_2_2_new); // as 2-2's setup left it
    // Right along the passage, a jump into the hopping pickup where the cave
    // opens (a jump starting from about frame 476 to 518 of the run takes it), then
    // on into the pit.
    state_chain chain;
    chain.keys.push_back({stage_2_2_room_new, 0, ALLEGRO_KEY_RIGHT, true});
    chain.keys.push_back({stage_2_2_room_new, 500, ALLEGRO_KEY_X, true});
    chain.keys.push_back({stage_2_2_room_new, 515, ALLEGRO_KEY_X, false});
    chain.run(stage_2_2_room_new, stage_2_2_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 1u);
    EXPECT_EQ(chain.stopped_at, stage_2_2_new);
    EXPECT_EQ(prof->flags[16], 0);
    EXPECT_EQ(prof->deaths[1][1], 1) << "the death counts for 2-2";
    delete prof;
}

namespace {
// Living states that are not falling into the sea, the furthest first.
float route_score_2_3(const game_state *g) {
    if (g->player.dying || g->player.died) return -1e9f;
    if (g->phase != PHASE_MAIN) return 1e9f;
    return g->player.box.x - (g->player.box.y2 > 244.0f ? 1000.0f : 0.0f);
}
} // namespace

// The route search behind stage_2_3_route.txt, kept to record it again when
// the player's movement changes.
TEST_F(World2RoadTest, DISABLED_RecordsTheRouteOverStageTwoThree) {
    profile copy = s->profile;
    copy.world = 1;
    copy.stage = 2;
    ASSERT_NE(start(stage_2_3_new, copy), nullptr);
    record_route(route_score_2_3, "stage_2_3_route.txt");
}
