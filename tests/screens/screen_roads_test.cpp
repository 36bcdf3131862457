// The screens between the stages as the real runner plays them one after
// another: the stage-clear hands over to the unlock screen or the scene its
// stage names, those save and lead to the map, the credits lead through the
// completion screen to the title, and the epilogue waits for the quit key.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <string>
#include <vector>

#include "core/audio.h"
#include "core/render.h"
#include "core/save.h"
#include "core/settings.h"
#include "level/death.h"
#include "level/level.h"
#include "screens/credits.h"
#include "screens/epilogue.h"
#include "screens/pause.h"
#include "screens/services.h"
#include "screens/theatre_scenes.h"
#include "stages/standin_stages.h"
#include "tests/core/user_folder.h"
#include "tests/support/state_chain.h"
#include "tests/support/stream_log.h"

namespace {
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
};
} // namespace

TEST_F(ScreenRoadTest, AStarFoundLeadsFromTheTallyToBrimvisScreenAndTheMap) {
    prof->world = 3;
    prof->flags[PFLAG_STAR] = 1;
    walk_right_through(stage_4_1_new);
    chain.run(stage_4_1_new, map_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 2u);
    EXPECT_EQ(chain.ran[1], unlock_brimvi_new);
    EXPECT_EQ(chain.stopped_at, map_new);
    EXPECT_EQ(prof->flags[PFLAG_UNLOCKED_BRIMVI], 1);
    EXPECT_EQ(saved().flags[PFLAG_UNLOCKED_BRIMVI], 1) << "the slot holds flag 2";
}

TEST_F(ScreenRoadTest, TheFirstCastlePlaysSceneAInNormalPlayAndSkipsItInNewGamePlus) {
    prof->stage = 4;
    walk_right_through(castle_1_new);
    chain.run(castle_1_new, map_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 2u);
    EXPECT_EQ(chain.ran[1], scene_a_new);
    EXPECT_EQ(chain.stopped_at, map_new);
    // 20 frames of fade-in, 398 of the script, the last of which already
    // draws the first of the 20 of the fade-out.
    EXPECT_EQ(chain.frames[1], 20 + 398 + 19);
    EXPECT_EQ(theatre_scenes.scene_a_countdown, 0);
    EXPECT_EQ(prof->flags[PFLAG_WORLD_OPEN], 1);
    EXPECT_EQ(saved().flags[PFLAG_WORLD_OPEN], 1) << "world 2 open in the slot";
    EXPECT_FALSE(streams.asked.empty());
    EXPECT_EQ(streams.asked.back(), "retro_castle.ogg");

    state_chain again;
    again.keys = chain.keys;
    prof->flags[PFLAG_MODE] = PLAY_MODE_NEW_GAME_PLUS;
    again.run(castle_1_new, map_new, prof, render, audio);
    ASSERT_EQ(again.ran.size(), 1u);
    EXPECT_EQ(again.stopped_at, map_new) << "straight to the map";
}

TEST_F(ScreenRoadTest, TheCreditsLeadThroughTheCompletionToTheTitleWithEveryUnlock) {
    for (int k = 0; k < PROFILE_COIN_TOTAL; k++)
        prof->coins[k / 160][(k / 32) % 5][k % 32] = 1;
    prof->flags[PFLAG_MODE] = PLAY_MODE_NEW_GAME_PLUS;
    press(ending_completion_new, 200, ALLEGRO_KEY_X); // skips the scroll
    press(ending_completion_new, 300, ALLEGRO_KEY_X); // leaves
    chain.run(credits_new, title_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 2u);
    EXPECT_EQ(chain.ran[0], credits_new);
    EXPECT_EQ(chain.frames[0], 601) << "no fade: the 601st frame names the completion";
    EXPECT_EQ(chain.ran[1], ending_completion_new);
    EXPECT_EQ(chain.stopped_at, title_new);
    EXPECT_LT(chain.frames[1], 400);
    ASSERT_GE(streams.asked.size(), 1u);
    EXPECT_EQ(streams.asked[0], "credits.ogg");
    settings_save(); // as the program does when it ends
    EXPECT_EQ(read_file(user("config/game.dat")), "7") << "all three unlocks";
}

TEST_F(ScreenRoadTest, TheEpilogueBreaksIntoGlitchesAndOnlyTheQuitKeyEndsIt) {
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    chain.keys.push_back({ending_epilogue_new, 3700, ALLEGRO_KEY_ESCAPE, true});
    chain.run(ending_epilogue_new, nullptr, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 1u);
    EXPECT_EQ(chain.frames[0], 3701) << "it ends in the frame the key goes down";
    EXPECT_EQ(chain.stopped_at, nullptr) << "and with it the program";
    EXPECT_EQ(ending_epilogue_statics.line_index, EPILOGUE_LINES - 1) << "the glitch grid shows";
    ASSERT_GE(streams.asked.size(), 2u);
    EXPECT_EQ(streams.asked[0], "ending.ogg");
    EXPECT_EQ(streams.asked.back(), "glitch.ogg");
}
