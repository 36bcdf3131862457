/*
 * Checks that the one-digit config/game.dat file maps to the three unlock flags and back. Each
 * test starts in a fresh per-user folder with the folders made, then writes or removes the file
 * and calls settings_load or settings_save, reading the flags as one number through flags(). A
 * missing file leaves the current flags alone, while unrecognised text clears them.
 */
#include "core/settings.h"

#include "tests/core/user_folder.h"

namespace {
class SettingsTest : public UserFolderTest {
  protected:
    void SetUp() override {
        UserFolderTest::SetUp();
        // The folders must exist before write_file can create config/game.dat; the last test
        // deletes config again so that saving has nowhere to write.
        filesel_make_folders();
    }
    std::string game_dat() const { return user("config/game.dat"); }

    static void unlock_all() {
        settings_unlock_old_clothes();
        settings_unlock_old_game_plus();
        settings_unlock_new_game_plus();
    }
    static int flags() {
        // Packs the flags as old clothes 4, Old Game Plus 2, New Game Plus 1, so with only the
        // last two unlocked it gives 3, which TABLE holds for digit 6.
        return settings_old_clothes_unlocked() * 4 + settings_old_game_plus_unlocked() * 2 +
               settings_new_game_plus_unlocked();
    }
};

// (old clothes, Old Game Plus, New Game Plus) as 4, 2, 1 by digit.
constexpr int TABLE[] = {0, 4, 2, 1, 6, 5, 3, 7};
} // namespace

TEST_F(SettingsTest, DigitsReadAndWriteByTheTable) {
    for (int digit = 0; digit < 8; digit++) {
        SCOPED_TRACE(digit);
        write_file(game_dat(), std::string(1, static_cast<char>('0' + digit)));
        // Starts each digit from cleared flags so no earlier digit's unlocks can carry into this
        // one.
        settings_reset();
        settings_load();
        EXPECT_EQ(flags(), TABLE[digit]);
        // Deleting the file first shows that settings_save writes it anew from the flags rather
        // than leaving the old text in place.
        remove(game_dat().c_str());
        settings_save();
        EXPECT_EQ(read_file(game_dat()), std::string(1, static_cast<char>('0' + digit)));
    }
}

TEST_F(SettingsTest, EightIsOldGamePlusAloneAndIsWrittenBackAsTwo) {
    write_file(game_dat(), "8");
    settings_load();
    EXPECT_EQ(flags(), 2);
    settings_save();
    EXPECT_EQ(read_file(game_dat()), "2");
}

TEST_F(SettingsTest, AnythingElseClearsAllThree) {
    // Two digits, a letter, empty text, a sign, a digit past 8 and an overflowing number all count
    // as unrecognised.
    for (const char *text : {"12", "x", "", "-1", "9", " 99999999999"}) {
        SCOPED_TRACE(text);
        unlock_all();
        write_file(game_dat(), text);
        settings_load();
        EXPECT_EQ(flags(), 0);
    }
    unlock_all();
    // Surrounding whitespace is accepted: this reads as 5, old clothes plus New Game Plus.
    write_file(game_dat(), "  5\n");
    settings_load();
    EXPECT_EQ(flags(), 5);
}

TEST_F(SettingsTest, MissingFileLeavesTheFlags) {
    settings_unlock_new_game_plus();
    settings_load();
    EXPECT_EQ(flags(), 1);
    settings_reset();
    settings_load();
    EXPECT_EQ(flags(), 0);
    settings_save();
    // With no file and cleared flags, saving still writes the digit 0.
    EXPECT_EQ(read_file(game_dat()), "0");
}

TEST_F(SettingsTest, CostumeSwitchNeedsTheUnlock) {
    settings_set_old_clothes(true);
    EXPECT_FALSE(settings_old_clothes_on());
    settings_unlock_old_clothes();
    settings_set_old_clothes(true);
    EXPECT_TRUE(settings_old_clothes_on());
    settings_set_old_clothes(false);
    EXPECT_FALSE(settings_old_clothes_on());
}

TEST_F(SettingsTest, FileThatCannotBeWrittenIsLeftAlone) {
    std::filesystem::remove_all(user("config"));
    settings_unlock_old_clothes();
    settings_save();
    EXPECT_FALSE(exists(game_dat()));
}
