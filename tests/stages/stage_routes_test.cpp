// Every stage and room with a goal played to it by keys alone: a recorded
// route from tests/fixtures/routes, replayed from the start a player meets
// (the map's node, or the room's pipe or door) through the real runner and
// its frames, the draw included. A change to movement, collision, an actor
// or a trigger that makes a stage impossible to finish fails its row here.
//
// To record a row's route again (after a change to how the player moves),
// from the build folder, with the row's name last:
//   ./tests/vornhalt_tests --gtest_also_run_disabled_tests
//     --gtest_filter='StageRoute/ReachesItsGoalByKeys.DISABLED_Record/stage_4_2'
// It writes the route file and replays it from a fresh start before it passes.
#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <filesystem>

#include "core/render.h"
#include "core/save.h"
#include "screens/filesel.h"
#include "tests/core/user_folder.h"
#include "tests/stages/route_branch.h"
#include "tests/stages/route_recorder.h"
#include "tests/stages/route_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr int RUN_OUT = 3000; // frames after the goal: the walk-out, the tally, the fade-out

struct goal_look {
    const route_row *row;
    bool reached = false;
};
void look_at_goal(const game_state *s, void *user) {
    auto *look = static_cast<goal_look *>(user);
    look->reached = route_goal(*look->row, s);
}

class RouteTest : public UserFolderTest {
  protected:
    void SetUp() override {
        UserFolderTest::SetUp();
        filesel_make_folders();
        render = route_render_create(&audio);
        ASSERT_NE(render, nullptr);
    }
    void TearDown() override {
        if (render) route_render_destroy(render, audio);
        UserFolderTest::TearDown();
    }
    bool slot_holds_clear(int32_t world, int32_t stage) const {
        profile saved{};
        profile_set_slot_file(&saved, "game_a.sav");
        return save_read(&saved) && saved.stage_clear[world][stage] != 0;
    }

    render_context *render = nullptr;
    audio_context *audio = nullptr;
};

class ReachesItsGoalByKeys : public RouteTest, public ::testing::WithParamInterface<route_row> {};
} // namespace

TEST_P(ReachesItsGoalByKeys, Run) {
    const route_row &row = GetParam();
    const route r = route_read(row.name);
    ASSERT_FALSE(r.empty()) << "tests/fixtures/routes/" << row.name << ".txt";
    profile prof{};
    std::string why;
    ASSERT_TRUE(route_start(row, &prof, render, audio, &why)) << why;
    goal_look look{&row};
    const route_outcome out = route_play(row.factory, &prof, r, render, audio,
                                         route_frames(r) + RUN_OUT, look_at_goal, &look);
    EXPECT_EQ(out.goal_frame, route_frames(r)) << "the goal comes with the route's last frame";
    EXPECT_TRUE(look.reached) << (row.end == END_TALLY ? "alive, walking out"
                                                       : "alive, through the door");
    EXPECT_EQ(out.next, row.exit);
    if (row.end == END_TALLY) {
        EXPECT_NE(prof.stage_clear[row.world][row.stage], 0) << "the tally clears the stage";
        EXPECT_TRUE(slot_holds_clear(row.world, row.stage)) << "and writes it to the slot";
    }
    if (!row.chained_next) return;

    SCOPED_TRACE("the chained run");
    route_start_chained(row, &prof);
    const std::string slot = user("savegames/game_a.sav");
    std::filesystem::remove(slot);
    look = {&row};
    const route_outcome run = route_play(row.factory, &prof, r, render, audio,
                                         route_frames(r) + RUN_OUT, look_at_goal, &look);
    EXPECT_EQ(run.goal_frame, route_frames(r));
    EXPECT_TRUE(look.reached);
    EXPECT_EQ(run.next, row.chained_next);
    EXPECT_EQ(prof.world, row.world);
    EXPECT_EQ(prof.stage, row.stage + 1) << "the run goes on to the next stage";
    EXPECT_FALSE(exists(slot)) << "the run saves nothing";
}

// Records the row's route and replays it from a fresh start; see the top.
TEST_P(ReachesItsGoalByKeys, DISABLED_Record) {
    const route_row &row = GetParam();
    route found;
    std::string why;
    ASSERT_TRUE(record_route(row, render, audio, &found, &why)) << why;
    ASSERT_TRUE(route_write(row.name, found));
    profile prof{};
    ASSERT_TRUE(route_start(row, &prof, render, audio, &why)) << why;
    goal_look look{&row};
    const route_outcome out = route_play(row.factory, &prof, found, render, audio,
                                         route_frames(found) + RUN_OUT, look_at_goal, &look);
    EXPECT_EQ(out.goal_frame, route_frames(found)) << "the found route replays from a fresh start";
    EXPECT_TRUE(look.reached);
}

// The recorder's branches must carry every record a play depends on, or a
// found route would not replay: a record added to the game and left out of
// the registry fails here, by name, in the rows whose bosses, one-stage
// actors and stage records it would have left behind.
TEST_F(RouteTest, ABranchOfAPlayCarriesEverythingItsFutureReads) {
    for (const char *name : {"stage_1_2", "stage_3_3", "stage_3_4", "stage_7_2", "stage_8_1",
                             "stage_8_4", "stage_9_4", "castle_2", "castle_5", "tower_9_5"}) {
        SCOPED_TRACE(name);
        const route_row *row = route_row_named(name);
        ASSERT_NE(row, nullptr);
        const route r = route_read(name);
        ASSERT_FALSE(r.empty());
        std::string why;
        EXPECT_TRUE(route_branch_holds(*row, r, route_frames(r) * 2 / 5, render, audio, &why))
            << why;
    }
}

namespace {
void take_image(const game_state *s, void *user) {
    branch_root_take(static_cast<branch_root *>(user), s);
}
} // namespace

// The routes play into a 1 x 1 screen, which costs little: what a frame
// changes in the state (the animations the draw steps, which a pipe plant's
// spit reads, and the stage clock) must not depend on the size drawn into.
TEST_F(RouteTest, ARouteLeavesTheSameStateDrawnOnAFullSizeScreen) {
    const route_row *row = route_row_named("stage_7_3"); // pipe plants, a bomber, bombs
    ASSERT_NE(row, nullptr);
    const route r = route_read(row->name);
    ASSERT_FALSE(r.empty());
    branch_root seen[2];
    for (branch_root &image : seen) {
        profile prof{};
        std::string why;
        ASSERT_TRUE(route_start(*row, &prof, render, audio, &why)) << why;
        route_play(row->factory, &prof, r, render, audio, route_frames(r) + 1, take_image, &image);
        al_destroy_bitmap(render->screen);
        al_destroy_bitmap(render->effect);
        render->screen = al_create_bitmap(480, 270);
        render->effect = al_create_bitmap(480, 270);
    }
    ASSERT_FALSE(seen[0].image.empty());
    EXPECT_TRUE(seen[0].image == seen[1].image);
}

namespace {
std::string row_name(const ::testing::TestParamInfo<route_row> &row) {
    return row.param.name;
}
} // namespace

INSTANTIATE_TEST_SUITE_P(StageRoute, ReachesItsGoalByKeys, ::testing::ValuesIn(ROUTE_ROWS),
                         row_name);
