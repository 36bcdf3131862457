// The harnesses of the stage roads, the ways a player takes through a world:
// the world map and the stage states started as the runner starts them over
// a fresh user folder with a save slot, and the real runner over such a
// folder for chains of states.
#pragma once
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/audio.h"
#include "core/render.h"
#include "level/death.h"
#include "level/level.h"
#include "level/player.h"
#include "screens/filesel.h"
#include "screens/map_nodes.h"
#include "screens/pause.h"
#include "tests/screens/map_fixture.h"
#include "tests/support/route.h"

// A fresh user folder as HOME, with the game's folders made in it; the
// HOME before it is kept in old.
inline bool road_home_enter(std::string *home, std::string *old) {
    if (const char *h = getenv("HOME")) *old = h;
    std::string pattern =
        (std::filesystem::temp_directory_path() / "vornhalt_road_XXXXXX").string();
    if (!mkdtemp(pattern.data())) return false;
    *home = pattern;
    setenv("HOME", home->c_str(), 1);
    filesel_make_folders();
    return true;
}
inline void road_home_leave(const std::string &home, const std::string &old) {
    setenv("HOME", old.c_str(), 1);
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
}

class StageRoadTest : public MapTest {
  protected:
    std::string home, old_home;

    void SetUp() override {
        MapTest::SetUp();
        ASSERT_TRUE(road_home_enter(&home, &old_home));
        profile_set_slot_file(&s->profile, "game_a.sav");
        level_restart_reset();
        game_srand(1);
    }
    void TearDown() override {
        if (st) state_free(st);
        road_home_leave(home, old_home);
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
    int play(const std::vector<route_step> &route) {
        return play_route(st, render, stage_in, route);
    }
    // Starts factory on copy and plays the route file over it to the goal,
    // alive, then lets the walk-out and the tally run to their end.
    void cross_by_route(state_factory factory, const profile &copy, const char *route_file) {
        ASSERT_NE(start(factory, copy), nullptr);
        const std::vector<route_step> route = read_route(route_file);
        ASSERT_FALSE(route.empty());
        ASSERT_GT(play(route), 0);
        EXPECT_EQ(st->player.died, 0);
        EXPECT_EQ(st->phase, PHASE_SCRIPTED) << "the goal starts the walk-out";
        ASSERT_TRUE(run_out(3000));
    }
    // Frames with nothing held until the state starts its fade-out.
    bool run_out(int limit) {
        stage_in.release_all(st);
        for (int f = 0; f < limit && st->phase != PHASE_FADE_OUT; f++)
            frame(st, render);
        return st->phase == PHASE_FADE_OUT;
    }
    // The map as the runner starts it after a state whose copy was back.
    void next_map(const profile &back) {
        state_free(s);
        s = map_new();
        s->fps = 60.0;
        s->profile = back;
        in.bind(s);
        setup();
    }
    bool map_has_node(state_factory factory) const {
        for (int i = 0; i < s->map_nodes.count; i++)
            if (s->map_nodes.factory[i] == factory) return true;
        return false;
    }
    // The player's feet at (x, y).
    void put(float x, float y) {
        st->player.box.x = x;
        st->player.box.y = y - st->player.box.h;
        box_refresh(&st->player.box);
    }

    game_state *st = nullptr;
    screen_input stage_in;
};

// The runner itself, over a fresh user folder: a state that ends in a
// death hands no change of its copy back.
class StageRunnerTest : public ::testing::Test {
  protected:
    render_context *render = nullptr;
    audio_context *audio = nullptr;
    std::string home, old_home;

    void SetUp() override {
        ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
        ASSERT_TRUE(road_home_enter(&home, &old_home));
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
        road_home_leave(home, old_home);
    }
};
