// World 2's roads as a player takes them: stage 2-3 entered from its map
// node and crossed to its goal by a recorded route, in normal play and in
// the chained run; and the secret of 2-2, through the door into the room, to
// the pickup and the room's goal, or to a death that loses the find.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "actors/unlock_pickups.h"
#include "core/assets.h"
#include "core/save.h"
#include "level/death.h"
#include "level/level.h"
#include "level/player.h"
#include "screens/filesel.h"
#include "screens/map_nodes.h"
#include "screens/services.h"
#include "stages/world2/stage_2_2.h"
#include "stages/world2/stage_2_2_room.h"
#include "stages/world2/stage_2_3.h"
#include "stages/world2/stage_2_4.h"
#include "tests/screens/map_fixture.h"
#include "tests/support/state_chain.h"

namespace {
// One step of a recorded route: these actions held for so many frames.
struct route_step {
    int frames;
    bool right, left, jump, run;
};

// The route file: one step a line, "frames keys" with keys from R (right),
// L (left), J (jump) and B (run), or "-" for none.
std::vector<route_step> read_route(const char *name) {
    std::vector<route_step> steps;
    std::stringstream in(fixture_text(name));
    route_step st{};
    std::string keys;
    while (in >> st.frames >> keys) {
        st.right = keys.find('R') != std::string::npos;
        st.left = keys.find('L') != std::string::npos;
        st.jump = keys.find('J') != std::string::npos;
        st.run = keys.find('B') != std::string::npos;
        steps.push_back(st);
    }
    return steps;
}

void hold(screen_input &in, const route_step &st) {
    in.hold(ACTION_RIGHT, st.right);
    in.hold(ACTION_LEFT, st.left);
    in.hold(ACTION_JUMP, st.jump);
    in.hold(ACTION_RUN, st.run);
}

class World2RoadTest : public MapTest {
  protected:
    std::string home, old_home;

    void SetUp() override {
        MapTest::SetUp();
        if (const char *h = getenv("HOME")) old_home = h;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vornhalt_w2_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern;
        setenv("HOME", home.c_str(), 1);
        filesel_make_folders();
        profile_set_slot_file(&s->profile, "game_a.sav");
        s->profile.flags[PFLAG_WORLD_OPEN] = 1; // castle 1-5 is behind us
        level_restart_reset();
        game_srand(1);
    }
    void TearDown() override {
        if (st) state_free(st);
        setenv("HOME", old_home.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
        MapTest::TearDown();
    }
    bool slot_written() const {
        return std::filesystem::exists(home + "/vornhalt/savegames/game_a.sav");
    }
    // Stands on the node of factory, jumps, and lets the entry run; the map
    // names the stage and sets the profile's world and stage.
    void enter_from_map(state_factory factory) {
        setup();
        int node = -1;
        for (int i = 0; i < s->map_nodes.count; i++)
            if (s->map_nodes.factory[i] == factory) node = i;
        ASSERT_GE(node, 0);
        place_player(s->map_nodes.box[node].x);
        map_nodes_update(s);
        in.hold(ACTION_JUMP);
        map_input(s);
        for (int k = 0; k < 200 && s->phase == PHASE_SCRIPTED; k++)
            map_enter_tick(s);
        in.hold(ACTION_JUMP, false);
        ASSERT_EQ(s->next, factory);
    }
    // The state as the runner starts it after state_goto(factory) from a
    // state whose copy was `copy`; the last one is freed.
    game_state *start(state_factory factory, const profile copy) {
        if (st) state_free(st);
        st = factory();
        if (!st) return nullptr;
        st->next = factory;
        st->profile = copy;
        st->fps = 60.0;
        stage_in.release_all(st);
        stage_in.bind(st);
        level_reset(st);
        st->setup(st, render, audio);
        st->phase = PHASE_MAIN;
        return st;
    }
    // Plays the route; the frames it took until the stage left its main
    // phase, or -1 when it never did.
    int play(const std::vector<route_step> &route) {
        int f = 0;
        for (const route_step &step : route) {
            hold(stage_in, step);
            for (int k = 0; k < step.frames; k++) {
                frame(st, render);
                f++;
                if (st->phase != PHASE_MAIN) return f;
            }
        }
        return -1;
    }
    // Frames with nothing held until the state starts its fade-out.
    bool run_out(int limit) {
        stage_in.release_all(st);
        for (int f = 0; f < limit && st->phase != PHASE_FADE_OUT; f++)
            frame(st, render);
        return st->phase == PHASE_FADE_OUT;
    }
    void put(float x, float y) {
        st->player.box.x = x;
        st->player.box.y = y - st->player.box.h;
        box_refresh(&st->player.box);
    }

    game_state *st = nullptr;
    screen_input stage_in;
};
} // namespace

TEST_F(World2RoadTest, StageTwoThreeIsCrossedFromItsNodeAndTheTallyWritesTheSlot) {
    enter_from_map(stage_2_3_new);
    EXPECT_EQ(s->profile.world, 1);
    EXPECT_EQ(s->profile.stage, 2);
    ASSERT_NE(start(stage_2_3_new, s->profile), nullptr);
    const std::vector<route_step> route = read_route("stage_2_3_route.txt");
    ASSERT_FALSE(route.empty());
    ASSERT_GT(play(route), 0);
    EXPECT_EQ(st->player.died, 0);
    EXPECT_EQ(st->phase, PHASE_SCRIPTED) << "the goal starts the walk-out";
    EXPECT_FALSE(slot_written());
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->profile.stage_clear[1][2], 1);
    ASSERT_TRUE(slot_written());
    profile saved{};
    profile_set_slot_file(&saved, "game_a.sav");
    ASSERT_TRUE(save_read(&saved));
    EXPECT_EQ(saved.stage_clear[1][2], 1);
}

TEST_F(World2RoadTest, TheSameRouteInTheChainedRunLeadsOnToStageTwoFourAndSavesNothing) {
    profile copy = s->profile;
    copy.world = 1;
    copy.stage = 2;
    copy.flags[PFLAG_MODE] = PLAY_MODE_RUN;
    ASSERT_NE(start(stage_2_3_new, copy), nullptr);
    ASSERT_GT(play(read_route("stage_2_3_route.txt")), 0);
    EXPECT_EQ(st->player.died, 0);
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, stage_2_4_new);
    EXPECT_EQ(st->profile.world, 1);
    EXPECT_EQ(st->profile.stage, 3);
    EXPECT_FALSE(slot_written());
}

TEST_F(World2RoadTest, TheSecretOfTwoTwoOpensNodeTwoFourOnTheNextMap) {
    enter_from_map(stage_2_2_new);
    ASSERT_NE(start(stage_2_2_new, s->profile), nullptr);
    put(2440.0f, 240.0f); // on the door's top, inside the chamber
    int f = 0;
    for (; f < 200 && st->phase != PHASE_FADE_OUT; f++)
        frame(st, render);
    ASSERT_EQ(st->phase, PHASE_FADE_OUT);
    EXPECT_NEAR(f, 60, 2) << "a second after the player stands on it";
    ASSERT_EQ(st->next, stage_2_2_room_new);

    ASSERT_NE(start(stage_2_2_room_new, st->profile), nullptr);
    EXPECT_EQ(level_restart_factory(), stage_2_2_new) << "the room keeps 2-2's restart";
    for (f = 0; f < 90; f++) // the pickup hops out and lands
        frame(st, render);
    ASSERT_EQ(st->unlock_pickups.count, 1);
    put(st->unlock_pickups.box[0].x, st->unlock_pickups.box[0].y2);
    frame(st, render);
    EXPECT_EQ(st->profile.flags[16], 1);
    EXPECT_EQ(st->banner_bitmap, BMP_WORLD2_UNLOCKED_MSG);
    put(1060.0f, 192.0f); // on the goal ledge
    stage_in.hold(ACTION_RIGHT);
    for (f = 0; f < 120 && st->phase == PHASE_MAIN; f++)
        frame(st, render);
    ASSERT_EQ(st->phase, PHASE_SCRIPTED);
    EXPECT_EQ(st->player.died, 0);
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->profile.stage_clear[1][1], 1) << "the room clears 2-2";
    EXPECT_TRUE(slot_written());

    // The runner hands the copy back; the next map pops node 2-4 in.
    const profile back = st->profile;
    state_free(s);
    s = map_new();
    s->fps = 60.0;
    s->profile = back;
    in.bind(s);
    setup();
    EXPECT_EQ(s->profile.flags[16], 2);
    bool found = false;
    for (int i = 0; i < s->map_nodes.count; i++)
        found |= s->map_nodes.factory[i] == stage_2_4_new;
    EXPECT_TRUE(found);
}

namespace {
// The runner itself, over a fresh user folder: a state that ends in a
// death hands no change of its copy back.
class World2RunnerTest : public ::testing::Test {
  protected:
    render_context *render = nullptr;
    audio_context *audio = nullptr;
    std::string home, old_home;

    void SetUp() override {
        ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
        if (const char *h = getenv("HOME")) old_home = h;
        std::string pattern =
            (std::filesystem::temp_directory_path() / "vornhalt_w2r_XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        home = pattern;
        setenv("HOME", home.c_str(), 1);
        filesel_make_folders();
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        render = render_create_offscreen(480, 270);
        ASSERT_NE(render, nullptr);
        audio = audio_create();
        ASSERT_NE(audio, nullptr);
        level_restart_reset();
        level_clear_died();
        pause_reset();
    }
    void TearDown() override {
        audio_destroy(audio);
        render_destroy(render);
        pause_reset();
        level_restart_reset();
        setenv("HOME", old_home.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(home, ec);
    }
};
} // namespace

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

namespace {
// The route search behind stage_2_3_route.txt, kept to record it again when
// the player's movement changes: a beam of the furthest living states, each
// grown by every held combination for a few frames, until one reaches the goal.
constexpr int ROUTE_SEGMENT = 6; // frames per choice
constexpr int ROUTE_BEAM = 40;
constexpr int ROUTE_SEGMENTS_MAX = 700;
const route_step ROUTE_CHOICES[] = {
    {ROUTE_SEGMENT, true, false, false, false},  {ROUTE_SEGMENT, true, false, true, false},
    {ROUTE_SEGMENT, true, false, false, true},   {ROUTE_SEGMENT, true, false, true, true},
    {ROUTE_SEGMENT, false, false, false, false}, {ROUTE_SEGMENT, false, false, true, false},
    {ROUTE_SEGMENT, false, true, false, false},  {ROUTE_SEGMENT, false, true, true, false},
};
constexpr int ROUTE_CHOICE_COUNT = sizeof ROUTE_CHOICES / sizeof ROUTE_CHOICES[0];

struct route_node {
    game_state *state = nullptr;
    std::vector<int> choices;
    float score = 0.0f;
};

// Living states that are not falling into the sea, the furthest first.
float route_score(const game_state *g) {
    if (g->player.dying || g->player.died) return -1e9f;
    if (g->phase != PHASE_MAIN) return 1e9f;
    return g->player.box.x - (g->player.box.y2 > 244.0f ? 1000.0f : 0.0f);
}

std::string route_text(const std::vector<int> &choices) {
    std::string out;
    for (size_t k = 0; k < choices.size();) {
        size_t n = k;
        while (n < choices.size() && choices[n] == choices[k])
            n++;
        const route_step &c = ROUTE_CHOICES[choices[k]];
        std::string keys;
        if (c.right) keys += 'R';
        if (c.left) keys += 'L';
        if (c.jump) keys += 'J';
        if (c.run) keys += 'B';
        out += std::to_string(static_cast<int>(n - k) * ROUTE_SEGMENT) + " " +
               (keys.empty() ? "-" : keys) + "\n";
        k = n;
    }
    return out;
}
} // namespace

TEST_F(World2RoadTest, DISABLED_RecordsTheRouteOverStageTwoThree) {
    profile copy = s->profile;
    copy.world = 1;
    copy.stage = 2;
    ASSERT_NE(start(stage_2_3_new, copy), nullptr);
    std::vector<route_node> beam(1);
    beam[0].state = state_alloc();
    *beam[0].state = *st;
    std::vector<int> done;
    for (int seg = 0; seg < ROUTE_SEGMENTS_MAX && done.empty() && !beam.empty(); seg++) {
        std::vector<route_node> grown;
        for (const route_node &n : beam)
            for (int c = 0; c < ROUTE_CHOICE_COUNT && done.empty(); c++) {
                *st = *n.state;
                hold(stage_in, ROUTE_CHOICES[c]);
                for (int f = 0; f < ROUTE_SEGMENT && st->phase == PHASE_MAIN; f++)
                    frame(st, render);
                const float score = route_score(st);
                if (score < -1e8f) continue;
                route_node child{nullptr, n.choices, score};
                child.choices.push_back(c);
                if (score > 1e8f) {
                    done = child.choices;
                    break;
                }
                // One state per place and fall speed: the beam keeps its spread.
                bool same = false;
                for (route_node &g : grown)
                    if (std::abs(g.state->player.box.x - st->player.box.x) < 3.0f &&
                        std::abs(g.state->player.box.y - st->player.box.y) < 3.0f &&
                        std::abs(g.state->player.motion_y.speed - st->player.motion_y.speed) <
                            0.5f) {
                        same = true;
                        break;
                    }
                if (same) continue;
                child.state = state_alloc();
                *child.state = *st;
                grown.push_back(std::move(child));
            }
        std::sort(grown.begin(), grown.end(),
                  [](const route_node &a, const route_node &b) { return a.score > b.score; });
        for (size_t k = ROUTE_BEAM; k < grown.size(); k++)
            state_free(grown[k].state);
        if (grown.size() > ROUTE_BEAM) grown.resize(ROUTE_BEAM);
        for (route_node &n : beam)
            state_free(n.state);
        beam = std::move(grown);
        if (seg % 20 == 0 && !beam.empty())
            std::printf("segment %d: x %.0f\n", seg, beam[0].state->player.box.x);
    }
    for (route_node &n : beam)
        state_free(n.state);
    ASSERT_FALSE(done.empty()) << "no route found";
    const std::string path =
        std::string(VORNHALT_SOURCE_DIR) + "/tests/fixtures/stage_2_3_route.txt";
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(route_text(done).c_str(), f);
    std::fclose(f);
    std::printf("wrote %s\n", path.c_str());
}
