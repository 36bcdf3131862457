/*
 * Checks the slot save format, its reader and writer, and the file replacement that the slot, the
 * input bindings and the settings share. A slot is a leading comma followed by 1850 numbers, each
 * ending in a comma. They are a five-number header (coins spent, world, stage, total deaths,
 * character), then coins, stage clears, deaths, the time tables and 45 flags. Each test runs in
 * the user folder that UserFolderTest provides, with the game folders made and a fresh profile in
 * normal play mode. Later tests fork, kill and race writers to show that a replaced file is never
 * seen half written.
 */
#include "core/save.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <memory>
#include <sstream>
#include <vector>
#include <atomic>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "core/profile.h"
#include "tests/core/user_folder.h"

namespace {
class SaveTest : public UserFolderTest {
  protected:
    // Owns the profile the tests fill and save.
    std::unique_ptr<profile> p;

    // Makes the savegames and config folders before any write; ASSERT_TRUE stops the test if
    // profile_new returns null.
    void SetUp() override {
        UserFolderTest::SetUp();
        filesel_make_folders();
        p.reset(profile_new());
        ASSERT_TRUE(p);
        p->flags[PFLAG_MODE] = PLAY_MODE_NORMAL;
    }

    // Path the default profile saves to, as SlotPathIsInTheSavegamesFolder checks.
    std::string slot() const { return user("savegames/game_a.sav"); }
};

// The numbers of a slot text, 1-based as the format counts them.
std::vector<long long> numbers_of(const std::string &text) {
    // Index 0 is padding, so n[k] is the k-th number; substr(1) skips the leading comma, and the
    // final comma ends the last item without an empty one after it. For ",3,1," n is {0,3,1}.
    std::vector<long long> n{0};
    std::stringstream in(text.substr(1));
    std::string item;
    while (std::getline(in, item, ','))
        n.push_back(std::stoll(item));
    return n;
}

// A leading comma, then "0," SAVE_NUMBERS times: with 1850 numbers that is 1 + 2 × 1850 = 3701
// bytes.
std::string all_zero_text() {
    std::string s = ",";
    for (int i = 0; i < SAVE_NUMBERS; i++)
        s += "0,";
    return s;
}

// Every saved field of a profile, in one place, to compare two profiles.
bool same_saved_fields(const profile &a, const profile &b) {
    // memcmp compares whole arrays byte by byte; the scalar fields are compared one by one.
    return memcmp(a.coins, b.coins, sizeof a.coins) == 0 &&
           memcmp(a.stage_clear, b.stage_clear, sizeof a.stage_clear) == 0 &&
           a.coins_spent == b.coins_spent && a.world == b.world && a.stage == b.stage &&
           a.deaths_total == b.deaths_total && a.character == b.character &&
           memcmp(a.deaths, b.deaths, sizeof a.deaths) == 0 &&
           memcmp(a.last_time, b.last_time, sizeof a.last_time) == 0 &&
           memcmp(a.best_time, b.best_time, sizeof a.best_time) == 0 &&
           memcmp(a.total_time, b.total_time, sizeof a.total_time) == 0 &&
           memcmp(a.flags, b.flags, sizeof a.flags) == 0;
}
} // namespace

TEST_F(SaveTest, SlotPathIsInTheSavegamesFolder) {
    EXPECT_STREQ(p->save_path, slot().c_str());
    // Changing the slot rewrites save_path inside the same folder.
    ASSERT_TRUE(profile_set_slot_file(p.get(), "game_c.sav"));
    EXPECT_STREQ(p->save_path, user("savegames/game_c.sav").c_str());
}

TEST_F(SaveTest, AllZeroProfileWrites3701Bytes) {
    ASSERT_TRUE(save_write(p.get()));
    std::string text = read_file(slot());
    EXPECT_EQ(text.size(), 3701u);
    EXPECT_EQ(text, all_zero_text());
}

// Pins the layout. Coins start at number 6 with coins[8][4][31] and run back to coins[0][0][0] at
// 1445. Stage clears end with [0][0] at 1490, and deaths[1][2] sits at 1535 - 7 = 1528. Each time
// pair keeps its two halves in order: best_time[8][4] takes 1626 and 1627.
TEST_F(SaveTest, ExampleProfileLandsAtItsOffsets) {
    p->coins_spent = 3;
    p->world = 1;
    p->stage = 2;
    p->deaths_total = 7;
    p->character = 4;
    p->coins[0][0][0] = 1;
    p->stage_clear[0][0] = 2;
    p->deaths[1][2] = 5;
    p->best_time[8][4][0] = 1;
    p->best_time[8][4][1] = 23;
    p->flags[PFLAG_MODE] = PLAY_MODE_NEW_GAME_PLUS;
    ASSERT_TRUE(save_write(p.get()));
    std::string text = read_file(slot());
    // One byte over the all-zero size because 23 is the only two-digit number.
    EXPECT_EQ(text.size(), 3702u);
    // rfind at 0 tests the prefix: the five header values, then the first coin.
    EXPECT_EQ(text.rfind(",3,1,2,7,4,0,", 0), 0u);
    EXPECT_EQ(text.substr(text.size() - 3), ",0,");
    std::vector<long long> n = numbers_of(text);
    ASSERT_EQ(n.size(), 1851u);
    EXPECT_EQ(n[1445], 1);
    EXPECT_EQ(n[1490], 2);
    EXPECT_EQ(n[1528], 5);
    EXPECT_EQ(n[1626], 1);
    EXPECT_EQ(n[1627], 23);
    EXPECT_EQ(n[1844], 1);
    EXPECT_EQ(n[1850], 0);
    long long sum = 0;
    for (long long v : n)
        sum += v;
    // The sum catches any stray nonzero number outside the pinned offsets; the final 1 is the mode
    // flag found at 1844.
    EXPECT_EQ(sum, 3 + 1 + 2 + 7 + 4 + 1 + 2 + 5 + 1 + 23 + 1);
}

TEST_F(SaveTest, FlagZeroIsTheLastNumberAndFlag44FirstOfItsBlock) {
    // Flags fill numbers 1806 to 1850 from flag 44 down, so flag k sits at 1850 - k.
    p->flags[0] = 9;
    p->flags[44] = 8;
    ASSERT_TRUE(save_write(p.get()));
    std::vector<long long> n = numbers_of(read_file(slot()));
    EXPECT_EQ(n[1850], 9);
    EXPECT_EQ(n[1806], 8);
}

TEST_F(SaveTest, RoundTripsByteExact) {
    // Distinct values everywhere, extremes included, so a swapped order shows.
    int32_t v = 1;
    // Values that go negative: from v = 1 the first two are 7 - 500 = -493 and -3451 - 500 =
    // -3951, since % keeps the sign of a negative left side.
    auto next = [&v] { return v = v * 7 % 100003 - 500; };
    for (auto &w : p->coins)
        for (auto &s : w)
            for (auto &c : s)
                c = next();
    for (auto &w : p->stage_clear)
        for (auto &s : w)
            s = next();
    for (auto &w : p->deaths)
        for (auto &s : w)
            s = next();
    for (auto *table : {p->last_time, p->best_time, p->total_time})
        for (int w = 0; w < PROFILE_WORLDS; w++)
            for (int s = 0; s < PROFILE_STAGES; s++)
                table[w][s][0] = next(), table[w][s][1] = next();
    for (auto &f : p->flags)
        f = next();
    // Normal mode again, so the write is not skipped as it is in run mode; the header extremes
    // test sign and width.
    p->flags[PFLAG_MODE] = PLAY_MODE_NORMAL;
    p->coins_spent = INT_MIN;
    p->world = 8;
    p->stage = 4;
    p->deaths_total = INT_MAX;
    p->character = -3;
    ASSERT_TRUE(save_write(p.get()));
    std::string first = read_file(slot());

    std::unique_ptr<profile> q(profile_new());
    ASSERT_TRUE(save_read(q.get()));
    EXPECT_TRUE(same_saved_fields(*p, *q));
    // Writing the read copy must give the same bytes, so the reader keeps everything the writer
    // emits.
    ASSERT_TRUE(save_write(q.get()));
    EXPECT_EQ(read_file(slot()), first);
}

// Run mode reports success without creating the slot file.
TEST_F(SaveTest, RunModeWritesNothingAndSucceeds) {
    p->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    EXPECT_TRUE(save_write(p.get()));
    EXPECT_FALSE(exists(slot()));
}

TEST_F(SaveTest, ShortOrBrokenFileLeavesUnreadFieldsAsTheyWere) {
    struct row {
        const char *text;
        int32_t spent, world, stage, deaths_total, coin_8_4_31, coin_8_4_30;
    };
    const row rows[] = {
        {",1,2,3", 1, 2, 3, 77, 77, 77},
        {"", 77, 6, 3, 77, 77, 77},
        {",1,2,3,4,5,9 8,", 1, 2, 3, 4, 9, 8}, // a missing comma: the next number still reads
        {",1,2,3,4,5,x,1,", 1, 2, 3, 4, 77, 77},
        {"1,2,3,4,5,", 77, 6, 3, 77, 1, 2}, // no leading comma: the header fails, the coins read on
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.text);
        std::unique_ptr<profile> q(profile_new());
        // Sentinels: any field the reader does not reach keeps 77, world 6 or stage 3.
        q->coins_spent = q->deaths_total = q->character = 77;
        q->world = 6;
        q->stage = 3;
        for (auto &w : q->coins)
            for (auto &s : w)
                for (auto &c : s)
                    c = 77;
        write_file(slot(), r.text);
        ASSERT_TRUE(save_read(q.get()));
        EXPECT_EQ(q->coins_spent, r.spent);
        EXPECT_EQ(q->world, r.world);
        EXPECT_EQ(q->stage, r.stage);
        EXPECT_EQ(q->deaths_total, r.deaths_total);
        EXPECT_EQ(q->coins[8][4][31], r.coin_8_4_31);
        EXPECT_EQ(q->coins[8][4][30], r.coin_8_4_30);
        // coins[0][0][0] is the last coin number, which none of these short texts reaches.
        EXPECT_EQ(q->coins[0][0][0], 77);
    }
}

// World must lie in 0..8 and stage in 0..4, and each is checked alone, so a bad world leaves a
// valid stage. 99999999999 saturates first and then fails the range.
TEST_F(SaveTest, WorldAndStageOutOfRangeReadAsZero) {
    struct row {
        const char *header;
        int32_t world, stage;
    };
    const row rows[] = {
        {",0,12,4,0,0,", 0, 4}, {",0,8,5,0,0,", 8, 0}, {",0,-1,-1,0,0,", 0, 0},
        {",0,9,3,0,0,", 0, 3},  {",0,3,2,0,0,", 3, 2}, {",0,99999999999,2,0,0,", 0, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.header);
        write_file(slot(), r.header);
        std::unique_ptr<profile> q(profile_new());
        ASSERT_TRUE(save_read(q.get()));
        EXPECT_EQ(q->world, r.world);
        EXPECT_EQ(q->stage, r.stage);
        // The summary peek, given no profile, applies the same ranges.
        save_summary s = save_peek_summary(nullptr, slot().c_str());
        EXPECT_EQ(s.world, r.world);
        EXPECT_EQ(s.stage, r.stage);
    }
}

TEST_F(SaveTest, DamagedFilesNeverCrash) {
    // 4 MiB of digits, one number far past any int.
    std::string huge(4 << 20, '9');
    std::string binary;
    // 5000 bytes; 37 shares no factor with 256, so every byte value appears.
    for (int i = 0; i < 5000; i++)
        binary += static_cast<char>(i * 37 % 256);
    // Two full saves plus three numbers: more numbers than the format holds.
    std::string many = all_zero_text() + all_zero_text() + "5,5,5,";
    const std::string files[] = {"",
                                 ",",
                                 ",,,,,,,,",
                                 "-",
                                 ",-,+,",
                                 "garbage",
                                 huge,
                                 "," + huge,
                                 binary,
                                 many,
                                 ",-99999999999999999999,1,1,1,1,"};
    for (const std::string &text : files) {
        SCOPED_TRACE(text.substr(0, 20));
        write_file(slot(), text);
        std::unique_ptr<profile> q(profile_new());
        // Every file reads as success with world and stage in range, and an existing file, even an
        // empty one, never reports empty.
        EXPECT_TRUE(save_read(q.get()));
        EXPECT_GE(q->world, 0);
        EXPECT_LT(q->world, PROFILE_WORLDS);
        EXPECT_GE(q->stage, 0);
        EXPECT_LT(q->stage, PROFILE_STAGES);
        save_summary s = save_peek_summary(nullptr, slot().c_str());
        EXPECT_EQ(s.empty, 0);
    }
}

TEST_F(SaveTest, HugeNumbersSaturate) {
    // Spent and character saturate to INT_MAX and INT_MIN instead of wrapping.
    write_file(slot(), ",99999999999,1,1,1,-99999999999,");
    ASSERT_TRUE(save_read(p.get()));
    EXPECT_EQ(p->coins_spent, INT_MAX);
    EXPECT_EQ(p->character, INT_MIN);
    // With no coins held and a saturated spend, the available count is -INT_MAX.
    EXPECT_EQ(profile_coins_available(p.get()), -INT_MAX);
}

TEST_F(SaveTest, SlotThatCannotBeOpenedIsReported) {
    std::string missing = user("nowhere/game_a.sav");
    // save_path points into a folder that does not exist, so opening fails with ENOENT.
    snprintf(p->save_path, sizeof p->save_path, "%s", missing.c_str());
    const std::string reason = strerror(ENOENT);

    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_write(p.get()));
    // The report joins the path, a save or load tag and strerror of the cause.
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Could not open " + missing + "\n!Savegame error!\n: " + reason + "\n");

    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_read(p.get()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Could not open " + missing + "\n!Loadgame error!\n: " + reason + "\n");
}

TEST_F(SaveTest, FailedWriteKeepsThePreviousSave) {
    p->coins_spent = 5;
    ASSERT_TRUE(save_write(p.get()));
    const std::string before = read_file(slot());
    p->coins_spent = 6;
    p->coins[3][3][3] = 1;
    bool ok;
    testing::internal::CaptureStderr();
    {
        // With files capped at 1000 bytes, the 3701-byte save fails with EFBIG.
        file_size_limit limit(1000); // the captured stderr is a file too
        ok = save_write(p.get());
    }
    std::string err = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(ok);
    EXPECT_EQ(err, "Could not write " + slot() + "\n!Savegame error!\n: " + strerror(EFBIG) + "\n");
    // The old file is untouched and no temporary is left beside it.
    EXPECT_EQ(read_file(slot()), before);
    EXPECT_EQ(entries(user("savegames")), 1);
}

// Everything but the files the game means to keep, in the two folders it saves to.
std::vector<std::string> strays(const std::string &home) {
    // Names in the config and savegames folders other than the three files the game keeps; an
    // empty result means no temporaries remain.
    std::vector<std::string> found;
    for (const char *folder : {"/vornhalt/config", "/vornhalt/savegames"})
        for (const auto &e : std::filesystem::directory_iterator(home + folder)) {
            const std::string name = e.path().filename().string();
            if (name != "controls.dat" && name != "game.dat" && name != "game_a.sav")
                found.push_back(name);
        }
    return found;
}

TEST_F(SaveTest, LeftoverTemporariesAreTakenOverByTheNextSave) {
    // What a save killed before its rename leaves: a part file of its own,
    // private, and longer than what comes next.
    const std::string junk(5000, '#');
    for (const char *f :
         {"savegames/game_a.sav.tmp", "config/controls.dat.tmp", "config/game.dat.tmp"}) {
        write_file(user(f), junk);
        // Owner-only permissions, so the last check shows that the new slot gets the usual
        // umask-based mode.
        std::filesystem::permissions(user(f), std::filesystem::perms::owner_read |
                                                  std::filesystem::perms::owner_write);
    }
    p->coins_spent = 7;
    ASSERT_TRUE(save_write(p.get()));
    input_save_bindings();
    // With the unlock game.dat reads "1"; the link test saves without it and reads "0".
    settings_unlock_old_clothes();
    settings_save();
    EXPECT_EQ(strays(home), std::vector<std::string>{});
    EXPECT_EQ(numbers_of(read_file(slot()))[1], 7);
    EXPECT_EQ(read_file(slot()).size(), 3701u);
    EXPECT_EQ(read_file(user("config/controls.dat")), std::string(INPUT_FILE_BYTES, '\0'));
    EXPECT_EQ(read_file(user("config/game.dat")), "1");
    // umask can only be read by setting it, so it is set to 0 and put back.
    mode_t mask = umask(0);
    umask(mask);
    EXPECT_EQ(static_cast<unsigned>(std::filesystem::status(slot()).permissions()), 0666u & ~mask);
}

// A link planted at a temporary's name must not carry the save into the file
// it points at, outside the game's folders.
TEST_F(SaveTest, ALinkAtATemporaryNameIsReplacedNotWrittenThrough) {
    const std::string outside = home + "/outside", kept = "not the game's";
    struct file {
        const char *path;
        void (*save)(profile *);
        std::string expected;
    };
    const file files[] = {
        {"savegames/game_a.sav", [](profile *q) { ASSERT_TRUE(save_write(q)); }, all_zero_text()},
        {"config/controls.dat", [](profile *) { input_save_bindings(); },
         std::string(INPUT_FILE_BYTES, '\0')},
        {"config/game.dat", [](profile *) { settings_save(); }, "0"},
    };
    for (bool hard : {true, false})
        for (const file &f : files) {
            const std::string target = user(f.path), temp = target + ".tmp";
            // Removing the target first means the read after the save shows only what the save
            // wrote.
            std::filesystem::remove(target);
            write_file(outside, kept);
            // Each save gets either a hard link or a symbolic link from its temporary name to the
            // outside file.
            ASSERT_EQ(hard ? link(outside.c_str(), temp.c_str())
                           : symlink(outside.c_str(), temp.c_str()),
                      0)
                << temp;
            testing::internal::CaptureStderr();
            f.save(p.get());
            EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << f.path;
            const char *how = hard ? "hard link" : "symbolic link";
            EXPECT_EQ(read_file(outside), kept) << how << " at " << temp;
            // A link count of 1 shows the hard link at the temporary name is gone.
            EXPECT_EQ(std::filesystem::hard_link_count(outside), 1u) << how << " at " << temp;
            EXPECT_EQ(read_file(target), f.expected) << how << " at " << temp;
            EXPECT_FALSE(std::filesystem::is_symlink(target)) << how << " at " << temp;
            EXPECT_EQ(strays(home), std::vector<std::string>{}) << how << " at " << temp;
        }

    // What cannot be removed from the temporary's name fails the save
    // cleanly: reported, the slot as it was.
    write_file(slot(), "old");
    // A directory at the temporary name is not removed, so the open fails with EEXIST.
    std::filesystem::create_directory(slot() + ".tmp");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(save_write(p.get()));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Could not open " + slot() + "\n!Savegame error!\n: " + strerror(EEXIST) + "\n");
    EXPECT_EQ(read_file(slot()), "old");
}

TEST_F(SaveTest, ASaveThatChangesNothingLeavesTheFileAlone) {
    const std::string text(5000, 'x'); // more than one read of the comparison
    struct row {
        const char *name;
        std::string before;
        bool replaced;
    };
    const row rows[] = {
        {"the same bytes", text, false},
        {"shorter", text.substr(0, 4999), true},
        {"longer", text + "x", true},
        {"one byte apart", text.substr(0, 4096) + "y" + text.substr(4097), true},
        {"empty", "", true},
    };
    const std::string path = user("config/controls.dat");
    // Each row writes old content and a leftover temporary, saves the 5000 x's and compares
    // inodes: the inode stays only when the bytes already match. In the one-byte-apart row the
    // differing byte sits at offset 4096, past the first 4096 bytes.
    for (const row &r : rows) {
        write_file(path, r.before);
        write_file(path + ".tmp", "left over");
        struct stat before_st {};
        ASSERT_EQ(stat(path.c_str(), &before_st), 0);
        ASSERT_TRUE(save_replace_file(path.c_str(), text.data(), text.size())) << r.name;
        struct stat after_st {};
        ASSERT_EQ(stat(path.c_str(), &after_st), 0);
        EXPECT_EQ(after_st.st_ino != before_st.st_ino, r.replaced) << r.name;
        EXPECT_EQ(read_file(path), text) << r.name;
        // The leftover temporary is removed even when the file is left alone.
        EXPECT_FALSE(exists(path + ".tmp")) << r.name;
    }
}

TEST_F(SaveTest, SavesKilledAtAnyMomentLeaveTheFileWholeAndOneTemporaryAtMost) {
    // The sizes differ, so a torn write reads as neither text.
    const std::string big(3701, 'b'), small(69, 's');
    write_file(slot(), small);
    uint32_t seed = 99;
    for (int round = 0; round < 25; round++) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child saves in a loop that never ends, alternating the two texts, until the
            // parent kills it.
            for (int i = 0;; i++) {
                const std::string &text = i % 2 ? big : small;
                save_replace_file(slot().c_str(), text.data(), text.size());
            }
        }
        // Linear congruential step; the delay comes out between 200 and 3199 microseconds.
        seed = seed * 1103515245u + 12345u;
        usleep(200 + (seed >> 16) % 3000);
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        const std::string now = read_file(slot());
        EXPECT_TRUE(now == big || now == small) << "round " << round << ": " << now.size();
        const std::vector<std::string> left = strays(home);
        // A kill may leave at most the slot's own temporary.
        EXPECT_LE(left.size(), 1u) << "round " << round;
        for (const std::string &name : left)
            EXPECT_EQ(name, "game_a.sav.tmp");
    }
    // A later save takes over that leftover and clears it.
    ASSERT_TRUE(save_replace_file(slot().c_str(), big.data(), big.size()));
    EXPECT_EQ(strays(home), std::vector<std::string>{});
    EXPECT_EQ(read_file(slot()), big);
}

TEST_F(SaveTest, TwoCopiesSavingOneFileAtOnceNeverShowAPartFile) {
    const std::string a(4000, 'a'), b(4000, 'b');
    write_file(slot(), a);
    std::atomic<bool> writing{true};
    std::atomic<int> failed{0}, torn{0};
    // Each writer thread replaces the file 60 times with its own text while the reader thread
    // reads in a loop.
    auto writer = [&](const std::string &text) {
        for (int i = 0; i < 60; i++)
            if (!save_replace_file(slot().c_str(), text.data(), text.size())) failed++;
    };
    std::thread reader([&] {
        while (writing) {
            const std::string now = read_file(slot());
            // Any read that is neither full text counts as torn.
            if (now != a && now != b) torn++;
        }
    });
    std::thread first(writer, std::cref(a)), second(writer, std::cref(b));
    first.join();
    second.join();
    writing = false;
    reader.join();
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(torn, 0);
    EXPECT_EQ(strays(home), std::vector<std::string>{});
}

TEST_F(SaveTest, ReplacedFileGetsTheUsualPermissions) {
    // 0666 with the umask bits removed, as for a newly created file.
    ASSERT_TRUE(save_write(p.get()));
    mode_t mask = umask(0);
    umask(mask);
    auto perms = std::filesystem::status(slot()).permissions();
    EXPECT_EQ(static_cast<unsigned>(perms), 0666u & ~mask);
}

TEST_F(SaveTest, DeleteRemovesTheSlotOrReports) {
    ASSERT_TRUE(profile_set_slot_file(p.get(), "game_b.sav"));
    ASSERT_TRUE(save_write(p.get()));
    ASSERT_TRUE(exists(user("savegames/game_b.sav")));
    testing::internal::CaptureStderr();
    // A successful delete prints nothing.
    save_delete("game_b.sav");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(exists(user("savegames/game_b.sav")));

    testing::internal::CaptureStderr();
    // Deleting again fails with ENOENT; the report joins the name and the message with no
    // separator.
    save_delete("game_b.sav");
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("File delete error: game_b.savCould not delete file.: ") +
                  strerror(ENOENT) + "\n");
}

TEST_F(SaveTest, PeekSummary) {
    save_summary out{};
    // With no slot file, both the returned and the out summary say empty and all counts are 0.
    save_summary s = save_peek_summary(&out, slot().c_str());
    EXPECT_EQ(s.empty, 1);
    EXPECT_EQ(s.percent | s.coins | s.world | s.stage, 0);
    EXPECT_EQ(out.empty, 1);

    // A full stage of 32 coins with 10 spent leaves 22.
    for (int c = 0; c < 32; c++)
        p->coins[2][1][c] = 1;
    p->coins_spent = 10;
    p->stage_clear[0][0] = 2;
    p->stage_clear[0][1] = 1;
    p->world = 2;
    p->stage = 1;
    ASSERT_TRUE(save_write(p.get()));
    s = save_peek_summary(&out, slot().c_str());
    EXPECT_EQ(s.empty, 0);
    EXPECT_EQ(s.coins, 22);
    EXPECT_EQ(s.percent, 6); // 32 * 0.12954 + 2 = 6.145
    EXPECT_EQ(s.world, 2);
    EXPECT_EQ(s.stage, 1);
    EXPECT_EQ(out.coins, 22);
}

TEST(SaveCompletion, CountsCoinsClearsAndItems) {
    // Value-initialised, so every field is zero and the percent is 0.
    std::unique_ptr<profile> q(new profile{});
    EXPECT_EQ(save_completion_percent(q.get()), 0);
    int placed = 0;
    // Fills the first PROFILE_COIN_TOTAL coin entries, cycling values 1 to 3.
    for (auto &w : q->coins)
        for (auto &s : w)
            for (auto &c : s)
                if (placed < PROFILE_COIN_TOTAL) c = ++placed % 3 + 1; // any nonzero value counts
    EXPECT_EQ(save_completion_percent(q.get()), 51);
    for (auto &w : q->stage_clear)
        for (auto &s : w)
            s = 2;
    // Flags below PFLAG_DRAGON_COIN leave the percent at 96; the dragon coin to eggplant flags
    // then lift it to 102, past 100.
    for (int i = 0; i < PFLAG_DRAGON_COIN; i++)
        q->flags[i] = 1; // not counted
    EXPECT_EQ(save_completion_percent(q.get()), 96);
    for (int i = PFLAG_DRAGON_COIN; i <= PFLAG_EGGPLANT; i++)
        q->flags[i] = 1;
    EXPECT_EQ(save_completion_percent(q.get()), 102);
}
