// World 9 as a player meets it, through the real runner: 9-1 entered from its
// node and cleared back to the map, which then shows 9-2; the chained run
// from goal to goal; 9-3's pipe and 9-5's door in every mode; a death in
// each stage, which restarts it under a new glyph field; and 9-4's eraser
// button deleting the chosen slot.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "core/state.h"
#include "screens/filesel.h"
#include "screens/map.h"
#include "screens/map_nodes.h"
#include "screens/title.h"
#include "stages/world9/stage_9_3_room.h"
#include "stages/world9/stage_9_5_tower.h"
#include "stages/world9/glyph_rain.h"
#include "stages/world9/stage_9_1.h"
#include "stages/world9/stage_9_2.h"
#include "stages/world9/stage_9_3.h"
#include "stages/world9/stage_9_4.h"
#include "stages/world9/stage_9_5.h"
#include "tests/screens/road_fixture.h"

namespace {
// Hooks on the map wait this long before moving the player.
constexpr int MAP_READY = 60; // frames: the map's fade-in and banner are over
constexpr int SETTLED = 25;   // frames into a stage: its fade-in is over

// Hooks are plain function pointers with no user data, so what they see is kept in these globals,
// which SetUp clears for each test.
std::vector<int32_t> stages_seen;         // the copy's stage index in each stage played
std::vector<std::vector<int32_t>> fields; // the glyph field each play started with
int map_nodes_for_9_2 = 0;

// In the air just short of each goal line, to walk into it.
void before_the_goal_of_9_1(game_state *s, render_context *) {
    road_stand_at(s, 3420.0f, 90.0f);
    // Records the profile copy's stage index, so the test can check each chained stage received
    // the next index.
    stages_seen.push_back(s->profile.stage);
}
void before_the_goal_of_9_2(game_state *s, render_context *) {
    road_stand_at(s, 3436.0f, 90.0f);
    stages_seen.push_back(s->profile.stage);
}
void before_the_goal_of_9_4(game_state *s, render_context *) {
    road_stand_at(s, 3388.0f, 190.0f);
    stages_seen.push_back(s->profile.stage);
}
void on_the_pipe_of_9_3(game_state *s, render_context *) {
    // The box height is subtracted here, so the player's feet land at y 208 rather than its top.
    road_stand_at(s, 1546.0f, 208.0f - s->player.box.h);
    stages_seen.push_back(s->profile.stage);
}
void over_the_door_of_9_5(game_state *s, render_context *) {
    road_stand_at(s, 3290.0f, 140.0f);
    stages_seen.push_back(s->profile.stage);
}
// Puts the player 4 left of the 9-1 node's centre on its y; the X press two frames later enters
// that node.
void to_node_9_1(game_state *s, render_context *) {
    const map_node_pool &n = s->map_nodes;
    for (int i = 0; i < n.count; i++)
        if (n.factory[i] == stage_9_1_new) road_stand_at(s, n.box[i].cx - 4.0f, n.box[i].y);
}
void count_node_9_2(game_state *s, render_context *) {
    const map_node_pool &n = s->map_nodes;
    // Counts nodes for 9-2 on the second map visit, so duplicates would show as more than 1.
    map_nodes_for_9_2 = static_cast<int>(std::count(n.factory, n.factory + n.count, stage_9_2_new));
}
// The first play falls out of the level; the restart is looked at only.
void note_field_then_fall(game_state *s, render_context *) {
    // Fires on every play; only the first moves the player down to y 400 to fall out, so the
    // second play, the restart, is just recorded.
    fields.emplace_back(glyph_rain_glyph, glyph_rain_glyph + GLYPH_RAIN_CELLS);
    if (fields.size() == 1) road_stand_at(s, s->player.box.x, 400.0f);
}
void on_the_eraser(game_state *s, render_context *) {
    road_stand_at(s, 3314.0f, 59.0f);
}

class World9RoadTest : public ScreenRoadTest {
  protected:
    void SetUp() override {
        ScreenRoadTest::SetUp();
        stages_seen.clear();
        fields.clear();
        map_nodes_for_9_2 = 0;
        // Enough frames for one stage; reaching this cap means the goal or exit was never reached.
        chain.max_frames = 1500;
        for (int w = 0; w < 7; w++) // worlds 2 to 9 open
            prof->flags[PFLAG_WORLD_OPEN + w] = 1;
        prof->world = 8;
        prof->stage_clear[7][4] = 1; // castle 8 cleared
    }
    // Assigning a default chain drops the previous hooks, keys and results; max_frames has to be
    // set again because the fresh chain carries its own default.
    void fresh_chain() {
        state_chain one;
        chain = one;
        chain.max_frames = 1500;
    }
    // The hook places the player at SETTLED, and the right key is held from the next frame, so the
    // walk always starts from the placed spot.
    void hold_right_from(state_factory stage, void (*hook)(game_state *, render_context *)) {
        chain.hooks.push_back({stage, SETTLED, hook});
        chain.keys.push_back({stage, SETTLED + 1, ALLEGRO_KEY_RIGHT, true});
    }
};
} // namespace

TEST_F(World9RoadTest, NineOneFromItsNodeIsClearedSavedAndTheMapThenShowsNineTwo) {
    chain.hooks.push_back({map_new, MAP_READY, to_node_9_1});
    press(map_new, MAP_READY + 2, ALLEGRO_KEY_X);
    hold_right_from(stage_9_1_new, before_the_goal_of_9_1);
    chain.hooks.push_back({map_new, MAP_READY, count_node_9_2});
    // Map, stage, map: the third state ends the run, since no stop factory is given.
    chain.max_states = 3;
    chain.run(map_new, nullptr, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 3u);
    EXPECT_EQ(chain.ran[1], stage_9_1_new);
    EXPECT_EQ(chain.ran[2], map_new);
    // Under the 1500-frame cap means the goal ended the stage, not the cap.
    EXPECT_LT(chain.frames[1], 1500) << "the goal is reached";
    EXPECT_EQ(prof->stage, 0);
    EXPECT_NE(prof->stage_clear[8][0], 0);
    EXPECT_NE(saved().stage_clear[8][0], 0) << "and in the slot";
    EXPECT_EQ(map_nodes_for_9_2, 1);
}

TEST_F(World9RoadTest, TheChainedRunGoesFromGoalToGoalAndThroughThePipeAndTheDoor) {
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    prof->stage = 0;
    hold_right_from(stage_9_1_new, before_the_goal_of_9_1);
    hold_right_from(stage_9_2_new, before_the_goal_of_9_2);
    chain.hooks.push_back({stage_9_3_new, SETTLED, on_the_pipe_of_9_3});
    chain.keys.push_back({stage_9_3_new, SETTLED + 1, ALLEGRO_KEY_DOWN, true});
    chain.run(stage_9_1_new, stage_9_3_room_new, prof, render, audio);
    EXPECT_EQ(chain.ran, (std::vector<state_factory>{stage_9_1_new, stage_9_2_new, stage_9_3_new}));
    EXPECT_EQ(chain.stopped_at, stage_9_3_room_new);
    // Indices 0, 1, 2 show each stage in the chain started with the stage index of its own place.
    EXPECT_EQ(stages_seen, (std::vector<int32_t>{0, 1, 2}));

    fresh_chain();
    stages_seen.clear();
    // The second chain starts at 9-4 by hand, so its copy must carry index 3.
    prof->stage = 3;
    hold_right_from(stage_9_4_new, before_the_goal_of_9_4);
    chain.hooks.push_back({stage_9_5_new, SETTLED, over_the_door_of_9_5});
    chain.run(stage_9_4_new, stage_9_5_tower_new, prof, render, audio);
    EXPECT_EQ(chain.ran, (std::vector<state_factory>{stage_9_4_new, stage_9_5_new}));
    EXPECT_EQ(chain.stopped_at, stage_9_5_tower_new) << "the door needs no key";
    EXPECT_EQ(stages_seen, (std::vector<int32_t>{3, 4}));
}

TEST_F(World9RoadTest, NineThreesPipeLeadsToItsRoomInEveryMode) {
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
        SCOPED_TRACE(mode);
        fresh_chain();
        prof->flags[PFLAG_MODE] = mode;
        prof->stage = 2;
        chain.hooks.push_back({stage_9_3_new, SETTLED, on_the_pipe_of_9_3});
        chain.keys.push_back({stage_9_3_new, SETTLED + 1, ALLEGRO_KEY_DOWN, true});
        chain.run(stage_9_3_new, stage_9_3_room_new, prof, render, audio);
        EXPECT_EQ(chain.stopped_at, stage_9_3_room_new);
        // Only 9-3 ran: the run stops as the room would start.
        EXPECT_EQ(chain.ran.size(), 1u);
    }
}

TEST_F(World9RoadTest, ADeathRestartsEachStageUnderANewGlyphField) {
    const state_factory stages[] = {stage_9_1_new, stage_9_2_new, stage_9_3_new, stage_9_4_new,
                                    stage_9_5_new};
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        fresh_chain();
        fields.clear();
        prof->stage = i;
        chain.hooks.push_back({stages[i], SETTLED, note_field_then_fall});
        // The first play and its restart; the run ends once the restart has been recorded.
        chain.max_states = 2;
        chain.run(stages[i], nullptr, prof, render, audio);
        ASSERT_EQ(chain.ran.size(), 2u);
        EXPECT_EQ(chain.ran[0], stages[i]);
        EXPECT_EQ(chain.ran[1], stages[i]) << "the restart is the same stage";
        ASSERT_EQ(fields.size(), 2u);
        // The restart's glyph field must differ from the first play's.
        EXPECT_NE(fields[0], fields[1]);
    }
}

TEST_F(World9RoadTest, NineFoursEraserDeletesTheChosenSlotAndGoesToTheTitle) {
    write_file(user("savegames/game_b.sav"), ",0,0,");
    // Slot 1 is picked so the eraser must target game_b.sav; slot 0 is put back after the run.
    filesel_set_slot(1);
    prof->stage = 3;
    chain.hooks.push_back({stage_9_4_new, SETTLED, on_the_eraser});
    chain.run(stage_9_4_new, title_new, prof, render, audio);
    filesel_set_slot(0);
    EXPECT_EQ(chain.stopped_at, title_new);
    EXPECT_FALSE(std::filesystem::exists(user("savegames/game_b.sav")));
}
