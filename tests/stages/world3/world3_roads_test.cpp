// World 3's roads as a player takes them: the secret of 3-1, through the
// pipe under its goal blocks into the room, to the pickup and the room's
// goal, or to a death that restarts 3-1. (Stage 3-1 by its recorded route:
// the route table.)
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "level/level.h"
#include "stages/world3/stage_3_1.h"
#include "stages/world3/stage_3_1_room.h"
#include "stages/world3/stage_3_2.h"
#include "tests/stages/stage_roads.h"
#include "tests/support/state_chain.h"

namespace {
class World3RoadTest : public StageRoadTest {
  protected:
    void SetUp() override {
        StageRoadTest::SetUp();
        s->profile.flags[PFLAG_WORLD_OPEN] = 1; // worlds 2 and 3 open
        s->profile.flags[PFLAG_WORLD_OPEN + 1] = 1;
        s->profile.world = 2;
    }
};
using World3RunnerTest = StageRunnerTest;
} // namespace

TEST_F(World3RoadTest, TheSecretOfThreeOneOpensNodeThreeTwoOnTheNextMap) {
    // The pipe under the goal blocks; the widest ring, left of the goal.
    expect_secret_found({stage_3_1_new, stage_3_1_room_new, stage_3_2_new, 3460.0f, 256.0f, 1200.0f,
                         80.0f, 2, 0, 17, BMP_WORLD3_UNLOCKED_MSG});
}

TEST_F(World3RoadTest, ADeathInTheRoomAfterThePickupRestartsThreeOne) {
    profile copy = s->profile;
    level_set_restart_factory(stage_3_1_new); // as 3-1's setup left it
    ASSERT_NE(start(stage_3_1_room_new, copy), nullptr);
    for (int f = 0; f < 90; f++)
        frame(st, render);
    ASSERT_EQ(st->unlock_pickups.count, 1);
    put(st->unlock_pickups.box[0].x, st->unlock_pickups.box[0].y2);
    frame(st, render);
    ASSERT_EQ(st->profile.flags[17], 1);
    put(1100.0f, 200.0f); // off the rings, over the open bottom
    EXPECT_GT(frames_in_main(600), 0);
    ASSERT_TRUE(run_out(600));
    EXPECT_EQ(st->player.died, 1) << "the runner drops the copy, flag and all";
    EXPECT_EQ(st->next, stage_3_1_new);
}

TEST_F(World3RunnerTest, AFallInTheRoomRestartsThreeOneAndCountsItsDeath) {
    profile *prof = profile_new();
    profile_set_slot_file(prof, "game_a.sav");
    prof->world = 2;
    prof->stage = 0;
    level_set_restart_factory(stage_3_1_new);
    // Right along the floor and off its end into the open bottom.
    state_chain chain;
    chain.keys.push_back({stage_3_1_room_new, 0, ALLEGRO_KEY_RIGHT, true});
    chain.run(stage_3_1_room_new, stage_3_1_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 1u);
    EXPECT_EQ(chain.stopped_at, stage_3_1_new);
    EXPECT_EQ(prof->flags[17], 0);
    EXPECT_EQ(prof->deaths[2][0], 1) << "the death counts for 3-1";
    delete prof;
}
