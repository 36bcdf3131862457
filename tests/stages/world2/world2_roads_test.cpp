// World 2's roads as a player takes them: the secret of 2-2, through the
// door into the room, to the pickup and the room's goal, or to a death that
// loses the find. (Stage 2-3 by its recorded route: the route table.)
#include <gtest/gtest.h>

#include "core/assets.h"
#include "level/level.h"
#include "stages/world2/stage_2_2.h"
#include "stages/world2/stage_2_2_room.h"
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

TEST_F(World2RoadTest, TheSecretOfTwoTwoOpensNodeTwoFourOnTheNextMap) {
    // The door's top inside the chamber; the goal ledge.
    expect_secret_found({stage_2_2_new, stage_2_2_room_new, stage_2_4_new, 2440.0f, 240.0f, 1060.0f,
                         192.0f, 1, 1, 16, BMP_WORLD2_UNLOCKED_MSG});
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
