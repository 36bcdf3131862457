#include "screens/photographs.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/render.h"
#include "level/photo.h"
#include "tests/screens/screen_fixture.h"
#include "tests/support/still_clock.h"

namespace {
constexpr const char *STAMPED = "20240315_210407.png";
constexpr const char *STAMPED_TEMP = "20240315_210407.tmp";

// photo_save(world) in a child whose files cannot grow past bytes, as on a
// disk with that much room left, then with room again photo_save(2), as the
// player pressing again once the disk has room; what it printed on stderr.
std::string save_with_room(rlim_t bytes, int world) {
    int out[2];
    if (pipe(out) != 0) return "no pipe";
    const pid_t child = fork();
    if (child == 0) {
        close(out[0]);
        dup2(out[1], STDERR_FILENO);
        signal(SIGXFSZ, SIG_IGN);
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        const rlim_t unlimited = limit.rlim_cur;
        limit.rlim_cur = bytes;
        setrlimit(RLIMIT_FSIZE, &limit);
        photo_save(world);
        limit.rlim_cur = unlimited;
        setrlimit(RLIMIT_FSIZE, &limit);
        photo_save(2);
        _exit(0);
    }
    close(out[1]);
    std::string err;
    char chunk[256];
    for (ssize_t n; (n = read(out[0], chunk, sizeof chunk)) > 0;)
        err.append(chunk, static_cast<size_t>(n));
    close(out[0]);
    int status = 0;
    waitpid(child, &status, 0);
    if (!WIFEXITED(status)) err += "(the child did not finish)";
    return err;
}

class PhotoTest : public ScreenTest {
  protected:
    // Whatever the real clock says: 15 March 2024, 21:04:07 local time.
    pinned_clock_guard pinned{2024, 3, 15, 21, 4, 7};

    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(al_init_image_addon());
        show_at(480, 270);
        photo_copy_reset();
    }
    void TearDown() override {
        photo_copy_reset();
        ScreenTest::TearDown();
    }
    // The size the screen is stretched to, as a display of that size shows it.
    void show_at(int w, int h) {
        render->dest[0] = render->dest[1] = 0;
        render->dest[2] = w;
        render->dest[3] = h;
    }
    // The screen filled with one colour, kept as the present keeps it.
    void keep_copy(ALLEGRO_COLOR c) {
        al_set_target_bitmap(render->screen);
        al_clear_to_color(c);
        photo_copy_request();
        ASSERT_TRUE(photo_copy_take(render));
    }
    // A screen of noise, which no encoder can squeeze below its many kilobytes.
    void keep_noise(uint32_t seed) {
        al_set_target_bitmap(render->screen);
        al_lock_bitmap(render->screen, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_WRITEONLY);
        for (int y = 0; y < 270; y++)
            for (int x = 0; x < 480; x++) {
                seed = seed * 1103515245u + 12345u;
                al_put_pixel(x, y, al_map_rgb(seed >> 24, seed >> 16, seed >> 8));
            }
        al_unlock_bitmap(render->screen);
        photo_copy_request();
        ASSERT_TRUE(photo_copy_take(render));
    }
    std::string folder(const char *name) const { return user(std::string("photographs/") + name); }
    int photographs() const {
        int n = 0;
        for (const char *f : PHOTO_FOLDERS)
            n += entries(folder(f));
        return n;
    }
};
} // namespace

TEST_F(PhotoTest, EachWorldSavesIntoItsFolderUnderTheStampOfTheLocalTime) {
    keep_copy(al_map_rgb(0, 0, 26));
    const struct {
        int world;
        const char *folder;
    } cases[] = {{0, "world_1"}, {3, "world_4"}, {7, "world_8"},
                 {8, "misc"},    {-1, "misc"},   {1000, "misc"}};
    for (const auto &c : cases) {
        photo_save(c.world);
        EXPECT_TRUE(exists(folder(c.folder) + "/" + STAMPED)) << c.world;
        EXPECT_EQ(photographs(), 1) << c.world << ": one file, in its own folder";
        std::filesystem::remove(folder(c.folder) + "/" + STAMPED);
    }
}

TEST_F(PhotoTest, ThePictureIsTheKeptCopyAtTheDisplaysSizeAndTheSecondOfASecondReplacesIt) {
    show_at(960, 540);
    keep_copy(al_map_rgb(200, 10, 10));
    photo_save(0);
    keep_copy(al_map_rgb(0, 0, 26));
    photo_save(0);
    EXPECT_EQ(entries(folder("world_1")), 1) << "one name for one second";
    ALLEGRO_BITMAP *saved = al_load_bitmap((folder("world_1") + "/" + STAMPED).c_str());
    ASSERT_NE(saved, nullptr) << "a PNG any viewer opens";
    EXPECT_EQ(al_get_bitmap_width(saved), 960);
    EXPECT_EQ(al_get_bitmap_height(saved), 540);
    unsigned char r, g, b, a;
    al_unmap_rgba(al_get_pixel(saved, 700, 400), &r, &g, &b, &a);
    EXPECT_EQ(a, 255) << "opaque";
    EXPECT_EQ(r, 0) << "the second photograph";
    EXPECT_EQ(b, 26);
    al_destroy_bitmap(saved);
}

TEST_F(PhotoTest, AFailedSaveIsReportedWritesNothingAndReturns) {
    // No copy was ever taken: nothing is saved, least of all the back buffer.
    errno = 0;
    EXPECT_FALSE(photo_write_file((folder("world_1") + "/").c_str()));
    EXPECT_EQ(errno, ENODATA);
    testing::internal::CaptureStderr();
    photo_save(0);
    EXPECT_EQ(testing::internal::GetCapturedStderr().rfind("Cannot save bitmap : ", 0), 0u);
    EXPECT_EQ(photographs(), 0);

    // The folder went away while the game ran.
    keep_copy(al_map_rgb(0, 0, 26));
    std::filesystem::remove_all(user("photographs"));
    testing::internal::CaptureStderr();
    photo_save(2);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err.rfind("Cannot save bitmap : ", 0), 0u) << err;
    EXPECT_FALSE(exists(user("photographs")));
}

// A full disk once left a 0-byte or cut-off picture under a photograph's
// name with every press. The save must leave nothing of itself, and a
// photograph of the same second that was there must stay whole.
TEST_F(PhotoTest, ASaveThatRunsOutOfRoomLeavesNoFileAndKeepsTheEarlierOne) {
    keep_noise(1);
    photo_save(0);
    const std::string earlier = folder("world_1") + "/" + STAMPED;
    const std::string whole = read_file(earlier);
    ASSERT_GT(whole.size(), 100000u) << "a picture too large for the room given below";
    const std::string too_large = std::string("Cannot save bitmap : ") + strerror(EFBIG) + "\n";
    // The same picture again, so that the last room is one byte short.
    const rlim_t rooms[] = {0, 60, 12 * 1024, whole.size() - 1};
    const std::string later = folder("world_3") + "/" + STAMPED;
    for (rlim_t room : rooms) {
        EXPECT_EQ(save_with_room(room, 1), too_large) << room << " bytes free";
        EXPECT_EQ(entries(folder("world_2")), 0) << room << " bytes free";
        EXPECT_EQ(save_with_room(room, 0), too_large) << room << " bytes free";
        EXPECT_EQ(entries(folder("world_1")), 1) << room << " bytes free";
        EXPECT_TRUE(read_file(earlier) == whole) << room << " bytes free";
        // The encoder that gave up once must not fail every photograph after.
        EXPECT_EQ(entries(folder("world_3")), 1) << room << " bytes free";
        ALLEGRO_BITMAP *saved = al_load_bitmap(later.c_str());
        EXPECT_NE(saved, nullptr) << "with room again, a PNG; " << room << " bytes free";
        if (saved) al_destroy_bitmap(saved);
        std::filesystem::remove(later);
    }
}

// The picture is written to a name of its own first; what someone put at that
// name is never written through, and the photograph fails as any other.
TEST_F(PhotoTest, ALinkAtTheTemporaryNameIsNotWrittenThrough) {
    keep_copy(al_map_rgb(0, 0, 26));
    const std::string outside = home + "/outside", temp = folder("world_1") + "/" + STAMPED_TEMP;
    for (bool hard : {true, false}) {
        write_file(outside, "not the game's");
        ASSERT_EQ(
            hard ? link(outside.c_str(), temp.c_str()) : symlink(outside.c_str(), temp.c_str()), 0);
        testing::internal::CaptureStderr();
        photo_save(0);
        EXPECT_EQ(testing::internal::GetCapturedStderr(),
                  std::string("Cannot save bitmap : ") + strerror(EEXIST) + "\n")
            << hard;
        EXPECT_EQ(read_file(outside), "not the game's") << hard;
        EXPECT_FALSE(exists(folder("world_1") + "/" + STAMPED)) << hard;
        std::filesystem::remove(temp);
    }
}

// A documents path of ordinary length once cut the name short of ".png".
TEST_F(PhotoTest, ALongDocumentsPathKeepsTheWholeName) {
    const std::string deep = home + "/" + std::string(60, 'd') + "/" + std::string(60, 'e');
    std::filesystem::create_directories(deep);
    setenv("HOME", deep.c_str(), 1);
    photo_make_folders();
    keep_copy(al_map_rgb(0, 0, 26));
    photo_save(0);
    const std::string name = deep + "/vornhalt/photographs/world_1/" + STAMPED;
    EXPECT_GT(name.size(), 160u);
    EXPECT_TRUE(exists(name)) << name;

    char small[24];
    EXPECT_FALSE(photo_format_path(small, sizeof small, "/home/someone/", "20240315_210407"));
    char roomy[64];
    ASSERT_TRUE(photo_format_path(roomy, sizeof roomy, "/home/someone/", "20240315_210407"));
    EXPECT_STREQ(roomy, "/home/someone/20240315_210407.png");
}

TEST_F(PhotoTest, FileAccessGoesBackToWhatItWas) {
    // Copies of the standard interfaces stand for the archive's: a save that
    // wrote through them, or left them switched, shows.
    const ALLEGRO_FILE_INTERFACE files = *al_get_new_file_interface();
    const ALLEGRO_FS_INTERFACE fs = *al_get_fs_interface();
    al_set_new_file_interface(&files);
    al_set_fs_interface(&fs);
    keep_copy(al_map_rgb(0, 0, 26));
    photo_save(0);
    photo_make_folders();
    EXPECT_EQ(al_get_new_file_interface(), &files);
    EXPECT_EQ(al_get_fs_interface(), &fs);
    al_set_standard_file_interface();
    al_set_standard_fs_interface();
    EXPECT_EQ(entries(folder("world_1")), 1);
}
