// World 5's roads as a player meets them: the chained run through its four
// stages into castle 5-5, each tally naming the stage just played, and the
// secret of 5-3, through the pipe behind the bump of the long ledge into the
// room, to the pickup and the room's goal, which opens node 5-4.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <cstdio>
#include <string>
#include <vector>

#include "actors/secret_star.h"
#include "core/assets.h"
#include "core/profile.h"
#include "core/state.h"
#include "level/level.h"
#include "level/player_death.h"
#include "stages/castles/castle_5.h"
#include "stages/world5/stage_5_1.h"
#include "stages/world5/stage_5_2.h"
#include "stages/world5/stage_5_3.h"
#include "stages/world5/stage_5_3_room.h"
#include "stages/world5/stage_5_4.h"
#include "tests/screens/road_fixture.h"
#include "tests/stages/stage_roads.h"

namespace {
// Left of each goal on its ground (goal y + 16), the test's stand-in for the
// crossing a player makes.
struct goal_stand {
    state_factory stage;
    float x, ground;
};
constexpr goal_stand GOALS[] = {{stage_5_1_new, 3400.0f, 224.0f},
                                {stage_5_2_new, 3390.0f, 192.0f},
                                {stage_5_3_new, 3376.0f, 224.0f},
                                {stage_5_4_new, 3392.0f, 160.0f}};

std::vector<std::string> captions;
int room_pipes_in_5_3 = -1;

template <int K> void to_the_goal(game_state *s, render_context *) {
    const goal_stand &g = GOALS[K];
    box_make(&s->player.box, g.x, g.ground - s->player.box.h - 1.0f, s->player.box.w,
             s->player.box.h);
    // The caption the run's tally shows, from the copy it shows.
    char line[64];
    snprintf(line, sizeof line, "World %d-%d Complete!", s->profile.world + 1,
             s->profile.stage + 1);
    captions.push_back(line);
    if (g.stage == stage_5_3_new) room_pipes_in_5_3 = s->warp_pipes.count;
}
constexpr void (*TO_THE_GOAL[])(game_state *, render_context *) = {to_the_goal<0>, to_the_goal<1>,
                                                                   to_the_goal<2>, to_the_goal<3>};

// In the room: onto the pickup once it has landed, then a death.
void onto_the_pickup(game_state *s, render_context *) {
    if (s->unlock_pickups.count == 0) return;
    const box &b = s->unlock_pickups.box[0];
    box_make(&s->player.box, b.x, b.y2 - s->player.box.h, s->player.box.w, s->player.box.h);
}
int32_t flag_before_death = -1;
void die(game_state *s, render_context *) {
    flag_before_death = s->profile.flags[19];
    player_die(&s->player, DEATH_NORMAL);
}

class World5RunTest : public ScreenRoadTest {};
class World5RoadTest : public StageRoadTest {
  protected:
    void SetUp() override {
        StageRoadTest::SetUp();
        for (int w = 0; w < 4; w++) // worlds 2 to 5 open
            s->profile.flags[PFLAG_WORLD_OPEN + w] = 1;
        s->profile.world = 4;
    }
};
} // namespace

TEST_F(World5RunTest, TheChainedRunGoesThroughEachStageIntoCastleFiveFive) {
    captions.clear();
    room_pipes_in_5_3 = -1;
    actor_star_record() = {};
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    prof->world = 4;
    prof->stage = 0;
    for (int k = 0; k < 4; k++) {
        chain.hooks.push_back({GOALS[k].stage, 25, TO_THE_GOAL[k]});
        chain.keys.push_back({GOALS[k].stage, 26, ALLEGRO_KEY_RIGHT, true});
    }
    chain.max_frames = 3000;
    chain.run(stage_5_1_new, castle_5_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 4u);
    EXPECT_EQ(chain.ran[0], stage_5_1_new);
    EXPECT_EQ(chain.ran[1], stage_5_2_new);
    EXPECT_EQ(chain.ran[2], stage_5_3_new);
    EXPECT_EQ(chain.ran[3], stage_5_4_new);
    EXPECT_EQ(chain.stopped_at, castle_5_new);
    const std::vector<std::string> want = {"World 5-1 Complete!", "World 5-2 Complete!",
                                           "World 5-3 Complete!", "World 5-4 Complete!"};
    EXPECT_EQ(captions, want);
    EXPECT_EQ(room_pipes_in_5_3, 1) << "only the cannon pipe in the run";
    EXPECT_EQ(prof->world, 4);
    EXPECT_EQ(prof->stage, 4) << "castle 5-5 next";
}

TEST_F(World5RoadTest, TheSecretOfFiveThreeOpensNodeFiveFourOnTheNextMap) {
    // On the bump of the long ledge, holding down; the room's ledge by its goal.
    expect_secret_found({stage_5_3_new, stage_5_3_room_new, stage_5_4_new, 2580.0f, 160.0f, 1040.0f,
                         128.0f, 4, 2, 19, BMP_WORLD5_UNLOCKED_MSG, true});
    EXPECT_EQ(level_coin_total(4, 2), 14) << "the tally counts 5-3's coins against 14";
}

TEST_F(World5RunTest, ADeathInTheRoomAfterThePickupRestartsFiveThreeAndLosesThePickup) {
    prof->world = 4;
    prof->stage = 2;
    level_set_restart_factory(stage_5_3_new); // as 5-3's setup left it
    flag_before_death = -1;
    chain.hooks.push_back({stage_5_3_room_new, 90, onto_the_pickup});
    chain.hooks.push_back({stage_5_3_room_new, 100, die});
    chain.max_frames = 1500;
    chain.run(stage_5_3_room_new, stage_5_3_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 1u);
    EXPECT_EQ(chain.stopped_at, stage_5_3_new);
    EXPECT_EQ(flag_before_death, 1) << "taken in the copy";
    EXPECT_EQ(prof->flags[19], 0) << "and lost with it";
    EXPECT_EQ(prof->deaths[4][2], 1) << "the death counts for 5-3";
}
