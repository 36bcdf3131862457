#include "screens/unlock_screens.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <filesystem>

#include "core/assets.h"
#include "core/runner.h"
#include "core/save.h"
#include "core/state.h"
#include "screens/map.h"
#include "tests/screens/screen_fixture.h"

namespace {
using UnlockTest = ScreenTest;
} // namespace

TEST_F(UnlockTest, EachScreenRecordsItsCharacterAndSavesTheSlot) {
    const struct {
        state_factory factory;
        int screen;
        const char *title;
        int flag, second_flag;
    } cases[] = {
        {unlock_dalvet_new, 0, "Dalvet Unlocked!", PFLAG_UNLOCKED_DALVET, PFLAG_WORLD_OPEN + 1},
        {unlock_orlavi_new, 1, "Princess Unlocked!", PFLAG_UNLOCKED_ORLAVI, -1},
        {unlock_brimvi_new, 2, "Brimvi Unlocked!", PFLAG_UNLOCKED_BRIMVI, -1},
        {unlock_krobb_new, 3, "Krobb Unlocked!", PFLAG_UNLOCKED_KROBB, -1},
        {unlock_skavvit_new, 4, "Skavvit Unlocked!", PFLAG_UNLOCKED_SKAVVIT, -1},
        {unlock_grenzel_new, 5, "Grenzel Unlocked!", PFLAG_UNLOCKED_GRENZEL, -1},
    };
    for (const auto &c : cases) {
        std::filesystem::remove(user("savegames/game_a.sav"));
        game_state *s = start(c.factory, PLAY_MODE_NORMAL);
        EXPECT_EQ(s->music.file, nullptr) << c.title;
        EXPECT_EQ(s->input[PHASE_MAIN], nullptr) << c.title;
        EXPECT_EQ(s->draw[PHASE_FADE_IN], state_draw_fade_in);
        EXPECT_STREQ(unlock_screen_title(c.screen), c.title);
        ASSERT_EQ(s->sounds.count, 1);
        EXPECT_EQ(s->sounds.ids[0], SND_WORLD_INTRO2);
        const profile slot = saved();
        int set = 0;
        for (int f = 0; f < PROFILE_FLAGS; f++)
            set += slot.flags[f];
        EXPECT_EQ(slot.flags[c.flag], 1) << c.title;
        if (c.second_flag >= 0) {
            EXPECT_EQ(slot.flags[c.second_flag], 1) << c.title;
        }
        EXPECT_EQ(set, c.second_flag >= 0 ? 2 : 1) << c.title;
        state_free(s);
    }
    std::filesystem::remove(user("savegames/game_a.sav"));
    game_state *s = start(unlock_krobb_new, PLAY_MODE_RUN);
    EXPECT_EQ(s->profile.flags[PFLAG_UNLOCKED_KROBB], 1);
    EXPECT_FALSE(exists(user("savegames/game_a.sav"))) << "the chained run saves nothing";
    state_free(s);
}

TEST_F(UnlockTest, ThePictureSettlesInTwentyTicksAndTheMapFollowsIn398) {
    game_state *s = start(unlock_brimvi_new, PLAY_MODE_RUN);
    const unlock_screen_record &u = unlock_screen_statics[2];
    EXPECT_FLOAT_EQ(u.zoom, 0.95f) << "the fade-in shows it after one tick";
    int frames = 0;
    while (s->phase == PHASE_MAIN && frames < 1000) {
        s->tick[PHASE_MAIN](s);
        frames++;
        if (frames == 19) {
            EXPECT_LT(u.zoom, 0.0f) << "settled";
            EXPECT_GT(u.zoom, -1e-6f);
        }
    }
    EXPECT_EQ(frames, 398);
    EXPECT_EQ(s->next, map_new);
    EXPECT_LT(u.zoom, 0.0f);

    // At rest the picture stands six times its size, turned back half a
    // radian about its corner at (160, 135).
    picture(BMP_BRIMVI_FALL, 24, 32, al_map_rgb(250, 0, 0));
    al_set_target_bitmap(render->screen);
    s->draw[PHASE_MAIN](s, render);
    EXPECT_EQ(screen_at(269, 185).r, 250) << "the picture's middle";
    EXPECT_EQ(screen_at(150, 140).r, 0) << "left of its corner";
    state_free(s);
}

TEST_F(UnlockTest, AQuitDuringTheLastFramesStillLeadsToTheMap) {
    game_state *s = start(unlock_grenzel_new, PLAY_MODE_RUN);
    while (unlock_screen_statics[5].countdown > 10)
        s->tick[PHASE_MAIN](s);
    // The runner's quit rule for a screen without an input slot.
    s->phase = PHASE_FADE_OUT;
    s->next = nullptr;
    s->fade_alpha = 0.0f;
    al_set_target_bitmap(render->screen);
    while (s->phase == PHASE_FADE_OUT)
        state_draw_fade_out(s, render);
    EXPECT_EQ(s->next, map_new);
    EXPECT_EQ(unlock_screen_statics[5].countdown, 0);
    state_free(s);
}
