#include "tests/stages/stage_roads.h"

#include <allegro5/allegro.h>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "core/audio.h"
#include "core/save.h"
#include "core/assets.h"
#include "core/render.h"
#include "level/death.h"
#include "level/level.h"
#include "level/player.h"
#include "screens/filesel.h"
#include "screens/map_nodes.h"

namespace {
std::string temp_home(const char *prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}

void hold(screen_input &in, const route_step &st) {
    in.hold(ACTION_RIGHT, st.right);
    in.hold(ACTION_LEFT, st.left);
    in.hold(ACTION_JUMP, st.jump);
    in.hold(ACTION_RUN, st.run);
}

constexpr int ROUTE_SEGMENT = 6; // frames per choice
constexpr int ROUTE_BEAM = 40;
constexpr int ROUTE_SEGMENTS_MAX = 1000;
const route_step ROUTE_CHOICES[] = {
    {ROUTE_SEGMENT, true, false, false, false},  {ROUTE_SEGMENT, true, false, true, false},
    {ROUTE_SEGMENT, true, false, false, true},   {ROUTE_SEGMENT, true, false, true, true},
    {ROUTE_SEGMENT, false, false, false, false}, {ROUTE_SEGMENT, false, false, true, false},
    {ROUTE_SEGMENT, false, true, false, false},  {ROUTE_SEGMENT, false, true, true, false},
};
constexpr int ROUTE_CHOICE_COUNT = sizeof ROUTE_CHOICES / sizeof ROUTE_CHOICES[0];

// A state of the route, and its twin played with the same keys where there is one.
struct route_node {
    game_state *state[2] = {nullptr, nullptr};
    std::vector<int> choices;
    float score = 0.0f;
};

bool standing(const game_state *g) {
    return g->player.double_jump == DOUBLE_JUMP_ARMED && g->player.motion_y.speed <= 0.5f;
}

const route_step &choice(int c) {
    return ROUTE_CHOICES[c];
}

std::string route_text(const std::vector<int> &choices) {
    std::string out;
    for (size_t k = 0; k < choices.size();) {
        size_t n = k;
        while (n < choices.size() && choices[n] == choices[k])
            n++;
        const route_step &c = choice(choices[k]);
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

// One state per place and fall speed: the beam keeps its spread.
bool seen(const std::vector<route_node> &grown, const game_state *g) {
    for (const route_node &n : grown) {
        const player &p = n.state[0]->player;
        if (std::abs(p.box.x - g->player.box.x) < 3.0f &&
            std::abs(p.box.y - g->player.box.y) < 3.0f &&
            std::abs(p.motion_y.speed - g->player.motion_y.speed) < 0.5f)
            return true;
    }
    return false;
}
} // namespace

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

void StageRoadTest::SetUp() {
    MapTest::SetUp();
    if (const char *h = getenv("HOME")) old_home = h;
    home = temp_home("vornhalt_road_");
    ASSERT_FALSE(home.empty());
    setenv("HOME", home.c_str(), 1);
    filesel_make_folders();
    profile_set_slot_file(&s->profile, "game_a.sav");
    level_restart_reset();
    game_srand(1);
}

void StageRoadTest::TearDown() {
    if (st) state_free(st);
    setenv("HOME", old_home.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    MapTest::TearDown();
}

bool StageRoadTest::slot_written() const {
    return std::filesystem::exists(home + "/vornhalt/savegames/game_a.sav");
}

void StageRoadTest::enter_from_map(state_factory factory) {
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

game_state *StageRoadTest::start(state_factory factory, const profile copy) {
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

int StageRoadTest::play(const std::vector<route_step> &route) {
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

bool StageRoadTest::run_out(int limit) {
    stage_in.release_all(st);
    for (int f = 0; f < limit && st->phase != PHASE_FADE_OUT; f++)
        frame(st, render);
    return st->phase == PHASE_FADE_OUT;
}

void StageRoadTest::put(float x, float y) {
    st->player.box.x = x;
    st->player.box.y = y - st->player.box.h;
    box_refresh(&st->player.box);
}

int StageRoadTest::frames_in_main(int limit) {
    for (int f = 1; f <= limit; f++) {
        frame(st, render);
        if (st->phase != PHASE_MAIN) return f;
    }
    return -1;
}

void StageRoadTest::next_map(const profile &back) {
    state_free(s);
    s = map_new();
    s->fps = 60.0;
    s->profile = back;
    in.bind(s);
    setup();
}

void StageRoadTest::expect_route_clears(state_factory stage, int32_t world, int32_t stage_index,
                                        const char *route) {
    enter_from_map(stage);
    EXPECT_EQ(s->profile.world, world);
    EXPECT_EQ(s->profile.stage, stage_index);
    ASSERT_NE(start(stage, s->profile), nullptr);
    const std::vector<route_step> steps = read_route(route);
    ASSERT_FALSE(steps.empty());
    ASSERT_GT(play(steps), 0);
    EXPECT_EQ(st->player.died, 0);
    EXPECT_EQ(st->phase, PHASE_SCRIPTED) << "the goal starts the walk-out";
    EXPECT_FALSE(slot_written());
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->profile.stage_clear[world][stage_index], 1);
    ASSERT_TRUE(slot_written());
    profile saved{};
    profile_set_slot_file(&saved, "game_a.sav");
    ASSERT_TRUE(save_read(&saved));
    EXPECT_EQ(saved.stage_clear[world][stage_index], 1);
}

void StageRoadTest::expect_route_leads_on(state_factory stage, int32_t world, int32_t stage_index,
                                          const char *route, state_factory next) {
    profile copy = s->profile;
    copy.world = world;
    copy.stage = stage_index;
    copy.flags[PFLAG_MODE] = PLAY_MODE_RUN;
    ASSERT_NE(start(stage, copy), nullptr);
    ASSERT_GT(play(read_route(route)), 0);
    EXPECT_EQ(st->player.died, 0);
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, next);
    EXPECT_EQ(st->profile.world, world);
    EXPECT_EQ(st->profile.stage, stage_index + 1);
    EXPECT_FALSE(slot_written());
}

void StageRoadTest::expect_secret_found(const secret_path &p) {
    enter_from_map(p.stage);
    ASSERT_NE(start(p.stage, s->profile), nullptr);
    put(p.pipe_x, p.pipe_y);
    if (p.down) stage_in.hold(ACTION_DOWN);
    EXPECT_NEAR(frames_in_main(200), 60, 2) << "a second after the player enters it";
    stage_in.hold(ACTION_DOWN, false);
    ASSERT_EQ(st->phase, PHASE_FADE_OUT);
    ASSERT_EQ(st->next, p.room);

    ASSERT_NE(start(p.room, st->profile), nullptr);
    EXPECT_EQ(level_restart_factory(), p.room_restart ? p.room_restart : p.stage)
        << "the room keeps the stage's restart or registers its own";
    for (int f = 0; f < 90; f++) // the pickup hops out and lands
        frame(st, render);
    ASSERT_EQ(st->unlock_pickups.count, 1);
    put(st->unlock_pickups.box[0].x, st->unlock_pickups.box[0].y2);
    st->sounds.count = 0;
    st->tick[PHASE_MAIN](st);
    EXPECT_EQ(st->profile.flags[p.flag], 1);
    EXPECT_EQ(st->banner_bitmap, p.msg);
    bool cue = false;
    for (int i = 0; i < st->sounds.count; i++)
        cue |= st->sounds.ids[i] == SND_INV;
    EXPECT_TRUE(cue);
    put(p.goal_x, p.goal_y);
    stage_in.hold(ACTION_RIGHT);
    EXPECT_GT(frames_in_main(120), 0);
    ASSERT_EQ(st->phase, PHASE_SCRIPTED);
    EXPECT_EQ(st->player.died, 0);
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->profile.stage_clear[p.world][p.stage_index], 1) << "the room clears the stage";
    ASSERT_TRUE(slot_written());
    profile saved{};
    profile_set_slot_file(&saved, "game_a.sav");
    ASSERT_TRUE(save_read(&saved));
    EXPECT_EQ(saved.stage_clear[p.world][p.stage_index], 1);
    EXPECT_EQ(saved.flags[p.flag], 1) << "the slot holds the pickup";

    // The runner hands the copy back; the next map pops the node in.
    next_map(st->profile);
    EXPECT_EQ(s->profile.flags[p.flag], 2);
    bool found = false;
    for (int i = 0; i < s->map_nodes.count; i++)
        found |= s->map_nodes.factory[i] == p.node;
    EXPECT_TRUE(found);
}

float StageRoadTest::advance(game_state *g, game_state *ahead, int c,
                             float (*score)(const game_state *), int lookahead) {
    hold(stage_in, choice(c));
    for (int f = 0; f < ROUTE_SEGMENT && g->phase == PHASE_MAIN; f++)
        frame(g, render);
    const float sc = score(g);
    if (sc < -1e8f || sc > 1e8f || lookahead <= 0 || standing(g)) return sc;
    // Doomed already if it falls to its death holding on.
    *ahead = *g;
    for (int f = 0; f < lookahead && ahead->phase == PHASE_MAIN && !standing(ahead); f++)
        frame(ahead, render);
    return score(ahead) < -1e8f ? -1e9f : sc;
}

void StageRoadTest::record_route(float (*score)(const game_state *), const char *name,
                                 int lookahead, game_state *twin) {
    const int choices = ROUTE_CHOICE_COUNT;
    const int copies = twin ? 2 : 1;
    game_state *const start[2] = {st, twin};
    game_state *work[2] = {state_alloc(), twin ? state_alloc() : nullptr};
    game_state *ahead = state_alloc();
    auto release = [](route_node &n) {
        for (game_state *&g : n.state) {
            if (g) state_free(g);
            g = nullptr;
        }
    };
    auto best_first = [](const route_node &a, const route_node &b) { return a.score > b.score; };
    std::vector<route_node> beam(1);
    for (int k = 0; k < copies; k++) {
        beam[0].state[k] = state_alloc();
        *beam[0].state[k] = *start[k];
    }
    std::vector<int> done;
    for (int seg = 0; seg < ROUTE_SEGMENTS_MAX && done.empty() && !beam.empty(); seg++) {
        std::vector<route_node> grown;
        for (const route_node &n : beam)
            for (int c = 0; c < choices && done.empty(); c++) {
                float sc = 1e10f;
                for (int k = 0; k < copies && sc > -1e8f; k++) {
                    *work[k] = *n.state[k];
                    sc = std::min(sc, advance(work[k], ahead, c, score, lookahead));
                }
                if (sc < -1e8f) continue;
                route_node child{{nullptr, nullptr}, n.choices, sc};
                child.choices.push_back(c);
                if (sc > 1e8f) {
                    done = child.choices;
                    break;
                }
                if (seen(grown, work[0])) continue;
                for (int k = 0; k < copies; k++) {
                    child.state[k] = state_alloc();
                    *child.state[k] = *work[k];
                }
                grown.push_back(std::move(child));
                // Only the best of them are kept: trim as they come to bound memory.
                if (grown.size() > 2 * ROUTE_BEAM) {
                    std::sort(grown.begin(), grown.end(), best_first);
                    for (size_t k = ROUTE_BEAM; k < grown.size(); k++)
                        release(grown[k]);
                    grown.resize(ROUTE_BEAM);
                }
            }
        std::sort(grown.begin(), grown.end(), best_first);
        for (size_t k = ROUTE_BEAM; k < grown.size(); k++)
            release(grown[k]);
        if (grown.size() > ROUTE_BEAM) grown.resize(ROUTE_BEAM);
        for (route_node &n : beam)
            release(n);
        beam = std::move(grown);
        if (seg % 20 == 0 && !beam.empty())
            std::printf("segment %d: x %.0f\n", seg, beam[0].state[0]->player.box.x);
    }
    for (route_node &n : beam)
        release(n);
    for (game_state *g : work)
        if (g) state_free(g);
    state_free(ahead);
    ASSERT_FALSE(done.empty()) << "no route found";
    const std::string path = std::string(VORNHALT_SOURCE_DIR) + "/tests/fixtures/" + name;
    FILE *f = std::fopen(path.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs(route_text(done).c_str(), f);
    std::fclose(f);
    std::printf("wrote %s\n", path.c_str());
}

void StageRunnerTest::SetUp() {
    ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
    if (const char *h = getenv("HOME")) old_home = h;
    home = temp_home("vornhalt_runner_");
    ASSERT_FALSE(home.empty());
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

void StageRunnerTest::TearDown() {
    audio_destroy(audio);
    render_destroy(render);
    pause_reset();
    level_restart_reset();
    setenv("HOME", old_home.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
}
