// The fixture of the tests that play states one after another through the
// real runner: a user folder with the slot folders, an offscreen render and
// audio, a profile on slot "game_a.sav", and the chain that runs them.
#pragma once
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/audio.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/save.h"
#include "level/death.h"
#include "level/level.h"
#include "screens/pause.h"
#include "screens/services.h"
#include "tests/core/user_folder.h"
#include "tests/support/state_chain.h"
#include "tests/support/stream_log.h"

// A hook's step: the player's box with its top-left corner at (x, y), no
// longer falling.
inline void road_stand_at(game_state *s, float x, float y) {
    box_make(&s->player.box, x, y, s->player.box.w, s->player.box.h);
    s->player.motion_y.speed = 0.0f;
}
// On the map: the player on the node that enters stage, when there is one.
inline void road_stand_on_node(game_state *s, state_factory stage) {
    const map_node_pool &n = s->map_nodes;
    for (int i = 0; i < n.count; i++)
        if (n.factory[i] == stage) road_stand_at(s, n.box[i].cx - 4.0f, n.box[i].y);
}

class ScreenRoadTest : public UserFolderTest {
  protected:
    render_context *render = nullptr;
    audio_context *audio = nullptr;
    profile *prof = nullptr;
    stream_log_guard streams;
    state_chain chain;

    void SetUp() override {
        UserFolderTest::SetUp();
        filesel_make_folders();
        photo_make_folders();
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        render = render_create_offscreen(480, 270);
        ASSERT_NE(render, nullptr);
        audio = audio_create();
        ASSERT_NE(audio, nullptr);
        prof = profile_new();
        profile_set_slot_file(prof, "game_a.sav");
        level_restart_reset();
        level_clear_died();
        pause_reset();
    }
    void TearDown() override {
        delete prof;
        audio_destroy(audio);
        render_destroy(render);
        pause_reset();
        UserFolderTest::TearDown();
    }
    profile saved() const {
        profile p{};
        profile_set_slot_file(&p, "game_a.sav");
        EXPECT_TRUE(save_read(&p));
        return p;
    }
    void walk_right_through(state_factory stage) {
        chain.keys.push_back({stage, 0, ALLEGRO_KEY_RIGHT, true});
    }
    void press(state_factory state, int frame, int keycode) {
        chain.keys.push_back({state, frame, keycode, true});
        chain.keys.push_back({state, frame + 5, keycode, false});
    }
    // A new chain for the next road of a test, at most max_frames a state.
    void fresh_chain(int max_frames) {
        state_chain one;
        chain = one;
        chain.max_frames = max_frames;
    }
};
