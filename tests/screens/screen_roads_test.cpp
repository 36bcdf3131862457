// The screens between the stages as the real runner plays them one after
// another: the stage-clear hands over to the unlock screen its stage names,
// which saves and leads to the map, the credits lead through the completion
// screen to the title, and the epilogue waits for the quit key. The castles'
// own roads are with the castles.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <string>
#include <vector>

#include "core/settings.h"
#include "screens/credits.h"
#include "screens/epilogue.h"
#include "screens/theatre_scenes.h"
#include "stages/world7/stage_7_3_room.h"
#include "tests/screens/road_fixture.h"

namespace {
// Past the gap of 7-3's side room, on the floor that runs on to its goal.
void past_the_room_gap(game_state *s, render_context *) {
    road_stand_at(s, 402.0f, 150.0f);
}
} // namespace

TEST_F(ScreenRoadTest, AStarFoundLeadsFromTheTallyToBrimvisScreenAndTheMap) {
    prof->world = 6;
    prof->stage = 2;
    prof->flags[PFLAG_STAR] = 1;
    chain.hooks.push_back({stage_7_3_room_new, 25, past_the_room_gap});
    walk_right_through(stage_7_3_room_new);
    chain.run(stage_7_3_room_new, map_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 2u);
    EXPECT_EQ(chain.ran[1], unlock_brimvi_new);
    EXPECT_EQ(chain.stopped_at, map_new);
    EXPECT_EQ(prof->flags[PFLAG_UNLOCKED_BRIMVI], 1);
    EXPECT_EQ(saved().flags[PFLAG_UNLOCKED_BRIMVI], 1) << "the slot holds flag 2";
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
