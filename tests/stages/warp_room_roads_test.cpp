// The warp rooms as a player finds them: down stage 1-4's pipe into the
// room, along it to the goal, through the tally to a map where world 4 is
// open and the player walks on to node 4-1 by itself; and stage 4-4's door
// into the room that opens world 8.
#include <gtest/gtest.h>

#include "core/save.h"
#include "core/state.h"
#include "screens/map.h"
#include "stages/warp_rooms.h"
#include "stages/world1/stage_1_4.h"
#include "stages/world4/stage_4_1.h"
#include "stages/world4/stage_4_4.h"
#include "stages/world8/stage_8_1.h"
#include "tests/stages/stage_roads.h"

namespace {
class WarpRoadTest : public StageRoadTest {
  protected:
    void TearDown() override {
        map_statics_reset();
        StageRoadTest::TearDown();
    }
    // From the goal platform across the line and through the tally, booked
    // to stage `shown`-4 that led in: it is cleared, and the slot is written
    // with the room's flags.
    void cross_the_room(state_factory room, int32_t shown, std::initializer_list<int> flags) {
        ASSERT_NE(start(room, st->profile), nullptr);
        EXPECT_EQ(level_restart_factory(), room) << "a death restarts the room";
        put(820.0f, 144.0f); // short of the line
        stage_in.hold(ACTION_RIGHT);
        EXPECT_GT(frames_in_main(120), 0);
        ASSERT_EQ(st->phase, PHASE_SCRIPTED);
        ASSERT_TRUE(run_out(3000));
        EXPECT_EQ(st->next, map_new);
        EXPECT_EQ(state_shown_world(st), shown);
        EXPECT_EQ(state_shown_stage(st), 4);
        EXPECT_EQ(st->profile.stage_clear[shown - 1][3], 1);
        ASSERT_TRUE(slot_written());
        profile saved{};
        profile_set_slot_file(&saved, "game_a.sav");
        ASSERT_TRUE(save_read(&saved));
        for (int f : flags)
            EXPECT_EQ(saved.flags[f], 1) << f;
    }
    int node_of(state_factory factory) const {
        for (int i = 0; i < s->map_nodes.count; i++)
            if (s->map_nodes.factory[i] == factory) return i;
        return -1;
    }
};
} // namespace

TEST_F(WarpRoadTest, OneFoursPipeLeadsToTheRoomThatOpensWorldFourAndWalksTheMapThere) {
    profile copy = s->profile;
    copy.stage = 3; // as 1-4's node leaves it
    ASSERT_NE(start(stage_1_4_new, copy), nullptr);
    put(2376.0f, 192.0f); // on the pipe
    stage_in.hold(ACTION_DOWN);
    EXPECT_NEAR(frames_in_main(200), 61, 1);
    ASSERT_EQ(st->next, warp_room_4_new);

    cross_the_room(warp_room_4_new, 1, {9, 24}); // world 4 open, castle 1 bought

    next_map(st->profile);
    const int node = node_of(stage_4_1_new);
    ASSERT_GE(node, 0) << "world 4 is on the map";
    const float start_x = s->player.box.x;
    for (int f = 0; f < 2000 && map_s.map_walk_x == 0.0f; f++)
        frame(s, render);
    for (int f = 0; f < 6000 && map_s.map_walk_x != 0.0f; f++)
        frame(s, render);
    EXPECT_GT(s->player.box.x, start_x);
    EXPECT_NEAR(s->player.box.x, s->map_nodes.box[node].x - 16.0f, 4.0f)
        << "it walked on to node 4-1";
}

TEST_F(WarpRoadTest, FourFoursDoorLeadsToTheRoomThatOpensWorldEight) {
    profile copy = s->profile;
    for (int w = 0; w < 3; w++)
        copy.flags[PFLAG_WORLD_OPEN + w] = 1;
    copy.world = 3;
    copy.stage = 3;
    ASSERT_NE(start(stage_4_4_new, copy), nullptr);
    put(1096.0f, 224.0f); // on the door
    EXPECT_NEAR(frames_in_main(200), 61, 1);
    ASSERT_EQ(st->next, warp_room_8_new);

    cross_the_room(warp_room_8_new, 4, {13, 27}); // world 8 open, castle 4 bought
    next_map(st->profile);
    EXPECT_GE(node_of(stage_8_1_new), 0) << "world 8 is on the map";
}
