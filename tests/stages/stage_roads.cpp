/*
 * Fixtures that play stages the way a player reaches them. StageRoadTest points HOME at a fresh
 * temporary folder with user folders and a save slot. It enters a stage from its map node, starts
 * states into st as the runner would, and runs frames until a phase changes; expect_secret_found
 * chains map, stage, pipe, room, pickup, goal, save file and next map. StageRunnerTest installs
 * Allegro, an offscreen render and audio over its own temporary HOME. Each TearDown restores HOME
 * and removes the folder.
 */
#include "tests/stages/stage_roads.h"

#include <allegro5/allegro.h>
#include <cstdlib>
#include <filesystem>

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
// mkdtemp fills in the six X's in place, so the pattern is returned only when the folder was made;
// an empty string means failure.
std::string temp_home(const char *prefix) {
    std::string pattern = (std::filesystem::temp_directory_path() / prefix).string() + "XXXXXX";
    return mkdtemp(pattern.data()) ? pattern : std::string();
}
} // namespace

void StageRoadTest::SetUp() {
    MapTest::SetUp();
    if (const char *h = getenv("HOME")) old_home = h;
    home = temp_home("vornhalt_road_");
    ASSERT_FALSE(home.empty());
    // HOME changes before filesel_make_folders, so the folders and the slot file go under the
    // temporary folder.
    setenv("HOME", home.c_str(), 1);
    filesel_make_folders();
    profile_set_slot_file(&s->profile, "game_a.sav");
    level_restart_reset();
    // A fixed seed makes each run of the random generator repeat.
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

// If several nodes match, the last one is used. Jump is held through map_input, and up to 200
// entry ticks run while the phase stays scripted.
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

// The whole copy is taken, mode included. Keys are released before rebinding, so none carry over
// from the last state.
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

// Stops once the fade-out begins, so true means it began within limit frames.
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

// Replaces the map fixture's s with a new map that carries back as its profile.
void StageRoadTest::next_map(const profile &back) {
    state_free(s);
    s = map_new();
    s->fps = 60.0;
    s->profile = back;
    in.bind(s);
    setup();
}

void StageRoadTest::expect_secret_found(const secret_path &p) {
    enter_from_map(p.stage);
    ASSERT_NE(start(p.stage, s->profile), nullptr);
    put(p.pipe_x, p.pipe_y);
    if (p.down) stage_in.hold(ACTION_DOWN);
    // At 60 frames a second, about 60 frames (within 2) is the second the pipe entry takes.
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
    // The feet go to the pickup's bottom edge, so the two boxes overlap.
    put(st->unlock_pickups.box[0].x, st->unlock_pickups.box[0].y2);
    st->sounds.count = 0;
    // The main tick is called once, outside frame, so the sound queue holds only its sounds.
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
    // Up to 3000 frames for the tally to reach the fade-out.
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->profile.stage_clear[p.world][p.stage_index], 1) << "the room clears the stage";
    ASSERT_TRUE(slot_written());
    profile saved{};
    profile_set_slot_file(&saved, "game_a.sav");
    // A fresh profile is read from disk, so the file itself is checked, not st's copy.
    ASSERT_TRUE(save_read(&saved));
    EXPECT_EQ(saved.stage_clear[p.world][p.stage_index], 1);
    EXPECT_EQ(saved.flags[p.flag], 1) << "the slot holds the pickup";

    // The runner hands the copy back; the next map pops the node in.
    next_map(st->profile);
    // Setting up the map turns the flag from 1 into 2 and adds the node.
    EXPECT_EQ(s->profile.flags[p.flag], 2);
    bool found = false;
    for (int i = 0; i < s->map_nodes.count; i++)
        found |= s->map_nodes.factory[i] == p.node;
    EXPECT_TRUE(found);
}

void StageRunnerTest::SetUp() {
    ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
    if (const char *h = getenv("HOME")) old_home = h;
    home = temp_home("vornhalt_runner_");
    ASSERT_FALSE(home.empty());
    setenv("HOME", home.c_str(), 1);
    filesel_make_folders();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    // Memory bitmaps and a 480 by 270 offscreen render, so no display is needed.
    render = render_create_offscreen(480, 270);
    ASSERT_NE(render, nullptr);
    audio = audio_create();
    ASSERT_NE(audio, nullptr);
    // Restart, death and pause globals are reset, so no test sees another's.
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
