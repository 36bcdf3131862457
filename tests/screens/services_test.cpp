/*
 * Checks helpers shared by the screens: slot numbers mapped to save file names, opening the pause
 * and handing over to the lives screen, and making the save, configuration and photograph folders
 * under the user folder.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/state.h"
#include "screens/services.h"

TEST(Services, SlotFileNames) {
    struct {
        int slot;
        const char *name;
    } cases[] = {{0, "game_a.sav"},
                 {1, "game_b.sav"},
                 {2, "game_c.sav"},
                 {-1, "game_a.sav"},
                 {3, "game_a.sav"}};
    // Slots outside 0 to 2, such as -1 and 3, fall back to the first file name.
    for (auto &c : cases) {
        filesel_set_slot(c.slot);
        EXPECT_STREQ(filesel_slot_file_name(), c.name) << c.slot;
    }
    // The chosen slot is shared state, so slot 0 is restored for the tests that follow.
    filesel_set_slot(0);
}

TEST(Services, PauseOpenAndLivesHandOver) {
    pause_reset();
    game_state *s = state_alloc();
    pause_open(s);
    EXPECT_EQ(s->phase, PHASE_PAUSED);
    EXPECT_EQ(s->music_pause_request, 1);
    s->profile.deaths_total = 5;
    // lives_goto records the restart factory and leaves through a fade-out whose next state is the
    // lives screen.
    lives_goto(s, state_new_default);
    EXPECT_EQ(lives_left(), 250);
    EXPECT_EQ(lives_restart(), state_new_default);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, lives_new);
    state_free(s);
}

TEST(Services, FoldersAreMadeUnderTheUserFolder) {
    filesel_make_folders();
    photo_make_folders();
    char path[1024];
    for (const char *sub : {"savegames", "config", "photographs/world_8", "photographs/misc"}) {
        ASSERT_TRUE(user_path(path, sizeof path, sub));
        EXPECT_TRUE(al_filename_exists(path)) << path;
    }
}
