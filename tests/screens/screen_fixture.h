// The harness of the screens that save, name bindings or write photographs:
// a fresh per-user folder with its save, configuration and photograph
// folders, the level fixture's memory-bitmap render context and an audio
// context whose calls are recorded, not played.
#pragma once
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <vector>

#include "core/audio.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/save.h"
#include "core/state.h"
#include "screens/services.h"
#include "tests/core/user_folder.h"
#include "tests/level/level_fixture.h"

class ScreenTest : public UserFolderTest {
  protected:
    render_context *render = nullptr;
    audio_context *audio = nullptr;

    void SetUp() override {
        UserFolderTest::SetUp();
        filesel_make_folders();
        photo_make_folders();
        render = fixture_render_create();
        audio = fixture_audio_create();
        audio_ops_set(audio_ops_recording());
        audio_recorded = {};
    }
    void TearDown() override {
        for (int id : made)
            if (render->bitmaps[id]) {
                al_destroy_bitmap(render->bitmaps[id]);
                render->bitmaps[id] = nullptr;
            }
        audio_ops_set(nullptr);
        fixture_render_destroy(render);
        delete audio;
        UserFolderTest::TearDown();
    }
    // A picture of one colour in the table under a BMP_* identifier, freed
    // with the fixture.
    void picture(int id, int w, int h, ALLEGRO_COLOR c) {
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        render->bitmaps[id] = al_create_bitmap(w, h);
        al_set_target_bitmap(render->bitmaps[id]);
        al_clear_to_color(c);
        made.push_back(id);
    }
    // The colour of a pixel of the screen as bytes.
    struct rgb {
        int r, g, b;
    };
    rgb screen_at(int x, int y) const {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
        return {r, g, b};
    }
    // A state set up as the runner sets it up, on the profile mode given and
    // with the slot file "game_a.sav"; the tick before the fade-in is run
    // when the state has a fade-in.
    game_state *start(state_factory factory, int mode = PLAY_MODE_NORMAL) {
        game_state *s = factory();
        s->fps = 60.0;
        s->profile.flags[PFLAG_MODE] = mode;
        profile_set_slot_file(&s->profile, "game_a.sav");
        s->setup(s, render, audio);
        if (s->draw[PHASE_FADE_IN] && s->tick[PHASE_MAIN]) s->tick[PHASE_MAIN](s);
        s->phase = PHASE_MAIN;
        return s;
    }
    // The slot file as the last save left it.
    profile saved() const {
        profile p{};
        profile_set_slot_file(&p, "game_a.sav");
        EXPECT_TRUE(save_read(&p)) << "the slot was written";
        return p;
    }

  private:
    std::vector<int> made;
};
