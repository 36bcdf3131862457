// The roads through a world as a player takes them: a stage entered from its
// map node, played by a recorded route of held keys, tallied and saved, or a
// secret room entered through its pipe; and the search that records a route
// when the player's movement changes. The runner fixture plays states
// through the real runner over a fresh user folder.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/state.h"
#include "tests/screens/map_fixture.h"
#include "tests/screens/screen_input.h"

// One step of a recorded route: these actions held for so many frames.
struct route_step {
    int frames;
    bool right, left, jump, run;
};

// The route file of tests/fixtures: one step a line, "frames keys" with keys
// from R (right), L (left), J (jump) and B (run), or "-" for none.
std::vector<route_step> read_route(const char *name);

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
    // Plays the route; the frames it took until the stage left its main
    // phase, or -1 when it never did.
    int play(const std::vector<route_step> &route);
    // Frames with nothing held until the state starts its fade-out.
    bool run_out(int limit);
    // The player standing with its feet at y, its left edge at x.
    void put(float x, float y);
    // Frames until the state leaves its main phase, at most limit; -1 if it
    // never does.
    int frames_in_main(int limit);
    // The map that follows a state that handed back `back`, set up.
    void next_map(const profile &back);
    // Enters stage (world, stage) from its map node and plays route to its
    // goal: the tally leads to the map, clears the stage and writes the slot.
    void expect_route_clears(state_factory stage, int32_t world, int32_t stage_index,
                             const char *route);
    // The same route in the chained run ends towards next, whose world and
    // stage the copy now names, and writes nothing.
    void expect_route_leads_on(state_factory stage, int32_t world, int32_t stage_index,
                               const char *route, state_factory next);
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
    // A beam search from the started state over held keys, a few frames a
    // choice, keeping the best states by score (below -1e8 dead, above 1e8
    // at the goal), and with a lookahead only those that live through that
    // many frames holding the same keys or until they land. With a twin (the
    // same stage started in another play mode, for one), a route must carry
    // both to the goal alive. Writes the route to tests/fixtures/name.
    void record_route(float (*score)(const game_state *), const char *name, int lookahead = 0,
                      game_state *twin = nullptr);
    // One choice of the search for g: its score after the segment, -1e9 once
    // dead or doomed.
    float advance(game_state *g, game_state *ahead, int choice, float (*score)(const game_state *),
                  int lookahead);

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
