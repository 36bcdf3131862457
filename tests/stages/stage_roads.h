// The roads through a world as a player takes them: a stage entered from its
// map node, or a secret room entered through its pipe, to its pickup and
// goal, tallied and saved. (Every stage played to its goal by recorded keys
// is the route table's, tests/stages/stage_routes_test.cpp.) The runner
// fixture plays states through the real runner over a fresh user folder.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/state.h"
#include "tests/screens/map_fixture.h"
#include "tests/screens/screen_input.h"

class StageRoadTest : public MapTest {
  protected:
    void SetUp() override;
    void TearDown() override;
    bool slot_written() const;
    // Stands on the node of factory, jumps, and lets the entry run; the map
    // names the stage and sets the profile's world and stage.
    void enter_from_map(state_factory factory);
    // The state as the runner starts it after state_goto(factory) from a
    // state whose copy was `copy`; the last one is freed.
    game_state *start(state_factory factory, const profile copy);
    // Frames with nothing held until the state starts its fade-out.
    bool run_out(int limit);
    // The player standing with its feet at y, its left edge at x.
    void put(float x, float y);
    // Frames until the state leaves its main phase, at most limit; -1 if it
    // never does.
    int frames_in_main(int limit);
    // The map that follows a state that handed back `back`, set up.
    void next_map(const profile &back);
    // A stage's secret as a player finds it: entered from its node, the
    // player stands on the pipe at pipe_x, pipe_y and a second later the
    // room follows; it keeps the stage's restart; its pickup sets flag with
    // the banner msg; from goal_x, goal_y right to its goal, the tally clears
    // the stage and the slot holds the clear and the flag; the next map pops the optional node in.
    // A pipe entered by holding down has down set; a room that restarts
    // itself names its own factory as room_restart.
    struct secret_path {
        state_factory stage, room, node;
        float pipe_x, pipe_y, goal_x, goal_y;
        int32_t world, stage_index, flag, msg;
        bool down = false;
        state_factory room_restart = nullptr;
    };
    void expect_secret_found(const secret_path &p);
    game_state *st = nullptr;
    screen_input stage_in;
    std::string home, old_home;
};

// The real runner, over a fresh user folder: a state that ends in a death
// hands no change of its copy back.
class StageRunnerTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;

    render_context *render = nullptr;
    audio_context *audio = nullptr;
    std::string home, old_home;
};
