// World 7 as a player meets it, through the real runner: each stage entered
// from its map node and walked over its last stretch into the goal, the side
// room through 7-3's pipe with its secret, and the chained run from 7-1 to
// the castle.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/state.h"
#include "screens/map.h"
#include "screens/map_nodes.h"
#include "stages/castles/castle_7.h"
#include "stages/world7/stage_7_1.h"
#include "stages/world7/stage_7_2.h"
#include "stages/world7/stage_7_3.h"
#include "stages/world7/stage_7_3_room.h"
#include "stages/world7/stage_7_4.h"
#include "tests/screens/road_fixture.h"

namespace {
struct world7_road {
    state_factory stage;
    int32_t stage_index;
    float start_x, start_y; // over the last stretch before the goal
};
const world7_road ROADS[] = {
    {stage_7_1_new, 0, 3384.0f, 100.0f},
    {stage_7_2_new, 1, 3400.0f, 200.0f},
    {stage_7_3_new, 2, 3396.0f, 150.0f},
    {stage_7_4_new, 3, 3426.0f, 130.0f},
};
const world7_road ROOM = {stage_7_3_room_new, 2, 402.0f, 150.0f}; // past the gap
constexpr int MAP_READY = 60; // frames: the map's fade-in and banner are over
constexpr int SETTLED = 25;   // frames into a stage: its fade-in is over

const world7_road *road = nullptr; // the stage the hooks work on
std::vector<int32_t> stages_seen;  // the copy's stage index in each stage played

void to_the_node(game_state *s, render_context *) {
    road_stand_on_node(s, road->stage);
}
void near_the_goal_of_7_1(game_state *s, render_context *) {
    road_stand_at(s, ROADS[0].start_x, ROADS[0].start_y);
    stages_seen.push_back(s->profile.stage);
}
void near_the_goal_of_7_2(game_state *s, render_context *) {
    road_stand_at(s, ROADS[1].start_x, ROADS[1].start_y);
    stages_seen.push_back(s->profile.stage);
}
void near_the_goal_of_7_3(game_state *s, render_context *) {
    road_stand_at(s, ROADS[2].start_x, ROADS[2].start_y);
    stages_seen.push_back(s->profile.stage);
}
void near_the_goal_of_7_4(game_state *s, render_context *) {
    road_stand_at(s, ROADS[3].start_x, ROADS[3].start_y);
    stages_seen.push_back(s->profile.stage);
}
void (*const NEAR_THE_GOAL[])(game_state *, render_context *) = {
    near_the_goal_of_7_1, near_the_goal_of_7_2, near_the_goal_of_7_3, near_the_goal_of_7_4};
void on_the_room_pipe(game_state *s, render_context *) {
    road_stand_at(s, 712.0f, 128.0f - s->player.box.h);
}
void on_the_pickup(game_state *s, render_context *) {
    if (s->unlock_pickups.count > 0)
        road_stand_at(s, s->unlock_pickups.box[0].x, s->unlock_pickups.box[0].y);
}
void before_the_room_goal(game_state *s, render_context *) {
    road_stand_at(s, ROOM.start_x, ROOM.start_y);
}

class World7RoadTest : public ScreenRoadTest {
  protected:
    void SetUp() override {
        ScreenRoadTest::SetUp();
        stages_seen.clear();
        chain.max_frames = 1500;
        // Worlds 2 to 7 open, the player on world 7's map.
        for (int w = 1; w <= 6; w++)
            prof->flags[PFLAG_WORLD_OPEN + w - 1] = 1;
        prof->world = 6;
    }
    void from_the_node(const world7_road &r) {
        road = &r;
        chain.hooks.push_back({map_new, MAP_READY, to_the_node});
        press(map_new, MAP_READY + 2, ALLEGRO_KEY_X);
    }
};
} // namespace

TEST_F(World7RoadTest, EachStageIsEnteredFromItsNodeAndItsTallyLeadsBackToTheMap) {
    prof->flags[PFLAG_SECRET + 6] = 1; // node 7-4 shown
    for (const world7_road &r : ROADS) {
        SCOPED_TRACE(r.stage_index);
        fresh_chain(1500);
        from_the_node(r);
        chain.hooks.push_back({r.stage, SETTLED, NEAR_THE_GOAL[r.stage_index]});
        chain.keys.push_back({r.stage, SETTLED + 1, ALLEGRO_KEY_RIGHT, true});
        chain.max_states = 3;
        chain.run(map_new, nullptr, prof, render, audio);
        ASSERT_EQ(chain.ran.size(), 3u);
        EXPECT_EQ(chain.ran[1], r.stage);
        EXPECT_EQ(chain.ran[2], map_new);
        EXPECT_LT(chain.frames[1], 1500) << "the goal is reached";
        EXPECT_EQ(prof->world, 6);
        EXPECT_EQ(prof->stage, r.stage_index);
        EXPECT_NE(prof->stage_clear[6][r.stage_index], 0);
        EXPECT_NE(saved().stage_clear[6][r.stage_index], 0) << "and in the slot";
    }
}

TEST_F(World7RoadTest, SevenThreesPipeLeadsToTheRoomWhoseSecretOpensSevenFourAndWhoseGoalClearsIt) {
    from_the_node(ROADS[2]);
    chain.hooks.push_back({stage_7_3_new, SETTLED, on_the_room_pipe});
    chain.keys.push_back({stage_7_3_new, SETTLED + 1, ALLEGRO_KEY_DOWN, true});
    chain.keys.push_back({stage_7_3_new, SETTLED + 20, ALLEGRO_KEY_DOWN, false});
    chain.hooks.push_back({stage_7_3_room_new, 120, on_the_pickup});
    chain.hooks.push_back({stage_7_3_room_new, 130, before_the_room_goal});
    chain.keys.push_back({stage_7_3_room_new, 131, ALLEGRO_KEY_RIGHT, true});
    chain.max_states = 4;
    chain.run(map_new, nullptr, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 4u);
    EXPECT_EQ(chain.ran[1], stage_7_3_new);
    EXPECT_EQ(chain.ran[2], stage_7_3_room_new);
    EXPECT_EQ(chain.ran[3], map_new);
    EXPECT_EQ(prof->stage, 2) << "the room is still 7-3";
    EXPECT_NE(prof->stage_clear[6][2], 0);
    EXPECT_EQ(prof->flags[PFLAG_SECRET + 6], 2) << "found, and node 7-4 popped in on the map";
    EXPECT_NE(saved().flags[PFLAG_SECRET + 6], 0);
}

TEST_F(World7RoadTest, TheChainedRunGoesThroughTheFourStagesInOrderToTheCastle) {
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    prof->stage = 0;
    for (const world7_road &r : ROADS) {
        chain.hooks.push_back({r.stage, SETTLED, NEAR_THE_GOAL[r.stage_index]});
        chain.keys.push_back({r.stage, SETTLED + 1, ALLEGRO_KEY_RIGHT, true});
    }
    chain.run(stage_7_1_new, castle_7_new, prof, render, audio);
    const std::vector<state_factory> want = {stage_7_1_new, stage_7_2_new, stage_7_3_new,
                                             stage_7_4_new};
    EXPECT_EQ(chain.ran, want);
    EXPECT_EQ(chain.stopped_at, castle_7_new);
    EXPECT_EQ(stages_seen, (std::vector<int32_t>{0, 1, 2, 3}));
    // One piece all the way: the audio keeps a stream that is asked for again
    // by name, so the run's change of stage does not start it over.
    EXPECT_EQ(streams.asked, std::vector<std::string>(4, "athletic_ragtime.ogg"));
}
