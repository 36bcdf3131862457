// World 8 as a player meets it, through the real runner: each stage entered
// from its map node and walked over its last stretch into the goal (8-3's
// only once its ten coins are held), the cave room through 8-2's door with
// its secret and a death in it, and the chained run from 8-1 to the castle.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "actors/actor_lava_monster.h"
#include "actors/actor_lava_sea.h"
#include "core/assets.h"
#include "core/state.h"
#include "screens/map.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/world8/stage_8_1.h"
#include "stages/world8/stage_8_2.h"
#include "stages/world8/stage_8_2_room.h"
#include "stages/world8/stage_8_3.h"
#include "stages/world8/stage_8_4.h"
#include "tests/screens/road_fixture.h"
#include "tests/stages/stage_roads.h"

namespace {
// Where the player is put once a stage has faded in: over the ground just
// short of its goal, high enough to land on it.
struct world8_road {
    state_factory stage;
    int32_t stage_index, shown_stage;
    float start_x, start_y; // the box's top-left
};
const world8_road ROADS[] = {
    {stage_8_1_new, 0, 1, 3400.0f, 150.0f},
    {stage_8_2_new, 1, 2, 3400.0f, 100.0f},
    {stage_8_3_new, 2, 3, 3150.0f, 150.0f},
    {stage_8_4_new, 3, 4, 3395.0f, 30.0f},
};
constexpr int ROAD_COUNT = sizeof ROADS / sizeof ROADS[0];
constexpr int MAP_READY = 60; // frames: the map's fade-in and banner are over
constexpr int SETTLED = 25;   // frames into a stage: its fade-in is over
constexpr int TALLYING = 200; // frames into a stage: well into its tally

const world8_road *road = nullptr; // the stage entered from the map
bool coins_held = true;            // 8-3's ten coins in the copy when it is reached

struct shown {
    int32_t world, stage, profile_stage;
};
shown shown_playing[ROAD_COUNT], shown_tallying[ROAD_COUNT];

int road_of(const game_state *s) {
    for (int k = 0; k < ROAD_COUNT; k++) {
        game_state *probe = ROADS[k].stage();
        const bool same = probe->setup == s->setup;
        state_free(probe);
        if (same) return k;
    }
    return -1;
}
void to_the_node(game_state *s, render_context *) {
    road_stand_on_node(s, road->stage);
}
// 8-3's gate counts the coins under the copy's own stage index, whichever
// way the stage was entered.
void near_the_goal(game_state *s, render_context *) {
    const int k = road_of(s);
    if (k < 0) return;
    road_stand_at(s, ROADS[k].start_x, ROADS[k].start_y);
    shown_playing[k] = {state_shown_world(s), state_shown_stage(s), s->profile.stage};
    if (ROADS[k].stage == stage_8_3_new && coins_held)
        for (int n = 0; n < 10; n++)
            s->profile.coins[7][s->profile.stage][n] = 1;
}
void note_tally(game_state *s, render_context *) {
    const int k = road_of(s);
    if (k >= 0 && s->phase != PHASE_MAIN)
        shown_tallying[k] = {state_shown_world(s), state_shown_stage(s), s->profile.stage};
}

class World8RunTest : public ScreenRoadTest {
  protected:
    void SetUp() override {
        ScreenRoadTest::SetUp();
        actor_lava_sea_reset();
        actor_lava_monster_reset();
        stage_8_4_statics_reset();
        coins_held = true;
        for (int k = 0; k < ROAD_COUNT; k++)
            shown_playing[k] = shown_tallying[k] = {};
        for (int w = 0; w <= 6; w++) // worlds 2 to 8 open
            prof->flags[PFLAG_WORLD_OPEN + w] = 1;
        prof->world = 7;
    }
    void walk_in(const world8_road &r) {
        chain.hooks.push_back({r.stage, SETTLED, near_the_goal});
        chain.keys.push_back({r.stage, SETTLED + 1, ALLEGRO_KEY_RIGHT, true});
        chain.hooks.push_back({r.stage, TALLYING, note_tally});
    }
};

class World8RoadTest : public StageRoadTest {
  protected:
    void SetUp() override {
        StageRoadTest::SetUp();
        actor_lava_sea_reset();
        for (int w = 0; w <= 6; w++) // worlds 2 to 8 open
            s->profile.flags[PFLAG_WORLD_OPEN + w] = 1;
        s->profile.world = 7;
    }
};
} // namespace

TEST_F(World8RunTest, EachStageIsEnteredFromItsNodeAndItsTallyLeadsBackToTheMap) {
    prof->flags[PFLAG_SECRET + 7] = 1; // node 8-3 shown
    for (const world8_road &r : ROADS) {
        SCOPED_TRACE(r.stage_index);
        fresh_chain(1500);
        road = &r;
        chain.hooks.push_back({map_new, MAP_READY, to_the_node});
        press(map_new, MAP_READY + 2, ALLEGRO_KEY_X);
        walk_in(r);
        chain.max_states = 3;
        chain.run(map_new, nullptr, prof, render, audio);
        ASSERT_EQ(chain.ran.size(), 3u);
        EXPECT_EQ(chain.ran[1], r.stage);
        EXPECT_EQ(chain.ran[2], map_new);
        EXPECT_LT(chain.frames[1], 1500) << "the goal is reached";
        EXPECT_EQ(prof->world, 7);
        EXPECT_EQ(prof->stage, r.stage_index) << "as the map gives it";
        EXPECT_EQ(shown_tallying[&r - ROADS].stage, r.shown_stage);
        EXPECT_NE(prof->stage_clear[7][r.stage_index], 0);
        EXPECT_NE(saved().stage_clear[7][r.stage_index], 0) << "and in the slot";
    }
}

TEST_F(World8RunTest, EightThreeIsNotClearedShortOfItsTenCoins) {
    prof->flags[PFLAG_SECRET + 7] = 1;
    coins_held = false;
    fresh_chain(1500);
    road = &ROADS[2];
    chain.hooks.push_back({map_new, MAP_READY, to_the_node});
    press(map_new, MAP_READY + 2, ALLEGRO_KEY_X);
    walk_in(ROADS[2]);
    chain.max_frames = 400;
    chain.max_states = 3;
    chain.run(map_new, nullptr, prof, render, audio);
    ASSERT_GE(chain.ran.size(), 2u);
    EXPECT_EQ(chain.ran[1], stage_8_3_new);
    EXPECT_EQ(chain.frames[1], 400) << "still playing: no goal to reach";
    EXPECT_EQ(prof->stage_clear[7][2], 0);
}

// The run plays 8-4 before 8-3 with the profile counting one up a clear,
// and shows each stage's own number while playing and on its tally.
TEST_F(World8RunTest, TheChainedRunGoesEightOneTwoFourThreeToTheCastle) {
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    prof->stage = 0;
    for (const world8_road &r : ROADS)
        walk_in(r);
    chain.max_frames = 1500;
    chain.run(stage_8_1_new, castle_8_room_a_new, prof, render, audio);
    const std::vector<state_factory> want = {stage_8_1_new, stage_8_2_new, stage_8_4_new,
                                             stage_8_3_new};
    EXPECT_EQ(chain.ran, want);
    EXPECT_EQ(chain.stopped_at, castle_8_room_a_new);
    EXPECT_EQ(prof->world, 7);
    EXPECT_EQ(prof->stage, 4) << "room A is made as stage (7, 4)";
    const int32_t profile_stage[] = {0, 1, 3, 2}; // by ROADS: 8-3 runs fourth, 8-4 third
    for (int k = 0; k < ROAD_COUNT; k++) {
        SCOPED_TRACE(ROADS[k].shown_stage);
        EXPECT_EQ(shown_playing[k].profile_stage, profile_stage[k]);
        EXPECT_EQ(shown_playing[k].world, 8);
        EXPECT_EQ(shown_playing[k].stage, ROADS[k].shown_stage) << "the pause text's number";
        EXPECT_EQ(shown_tallying[k].world, 8);
        EXPECT_EQ(shown_tallying[k].stage, ROADS[k].shown_stage) << "the tally's caption";
    }
    EXPECT_EQ(streams.asked.front(), "world8.ogg");
}

TEST_F(World8RoadTest, EightTwosDoorLeadsToTheRoomWhoseSecretOpensEightThreeAndWhoseGoalClearsIt) {
    secret_path p = {stage_8_2_new,
                     stage_8_2_room_new,
                     stage_8_3_new,
                     3432.0f,
                     240.0f,
                     404.0f,
                     176.0f,
                     7,
                     1,
                     PFLAG_SECRET + 7,
                     BMP_WORLD8_UNLOCKED_MSG};
    p.room_restart = stage_8_2_new;
    expect_secret_found(p);
    EXPECT_EQ(st->profile.stage, 1) << "the room leaves the profile on 8-2";
}

TEST_F(World8RoadTest, ADeathInTheRoomStartsEightTwoOver) {
    enter_from_map(stage_8_2_new);
    ASSERT_NE(start(stage_8_2_new, s->profile), nullptr);
    ASSERT_NE(start(stage_8_2_room_new, st->profile), nullptr);
    put(368.0f, 150.0f); // over the pit
    ASSERT_TRUE(run_out(600));
    EXPECT_EQ(st->player.died, 1);
    EXPECT_EQ(st->next, stage_8_2_new);
}
