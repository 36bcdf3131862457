/*
 * Checks the asset name tables and the loading of every bitmap and sound from res.big through
 * PhysFS. The fixture brings up Allegro, an offscreen render context, audio on the null device,
 * memory bitmaps and PhysFS. Each test mounts what it needs and then switches Allegro's file calls
 * to PhysFS before loading. Other tests cover where loading stops: a file missing from the mount,
 * or a bitmap table with no room, ends the load with a message on stderr, and nothing after that
 * point is loaded.
 */
#include "core/assets.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_physfs.h>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <physfs.h>
#include <set>
#include <string>
#include <strings.h>
#include <unistd.h>

#include "core/audio.h"
#include "core/render.h"

namespace {
// Mounts the generated res.big (tests run in the build folder) and gives a
// headless render context and an audio system on the null device.
struct assets_fixture : ::testing::Test {
    render_context *render = nullptr;
    audio_context *audio = nullptr;

    void SetUp() override {
        ASSERT_TRUE(al_install_system(ALLEGRO_VERSION_INT, nullptr));
        render = render_create_offscreen(480.0f, 270.0f);
        ASSERT_NE(render, nullptr);
        ASSERT_TRUE(al_install_audio()) << "set ALSOFT_DRIVERS=null";
        ASSERT_TRUE(al_init_acodec_addon());
        audio = audio_create();
        // Memory bitmaps need no display, so loading works headless.
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        ASSERT_TRUE(PHYSFS_init(nullptr));
    }
    void TearDown() override {
        audio_destroy(audio); // frees the samples it loaded
        render_destroy(render);
        // Allegro's file calls go back to the standard interface before PhysFS shuts down, so none
        // of them is routed into a PhysFS that has been deinitialised.
        al_set_standard_file_interface();
        PHYSFS_deinit();
    }
    // Must come after the mount so that the loads read from what was mounted.
    void use_physfs() { al_set_physfs_file_interface(); }
};

TEST(AssetTables, NamesAreUniqueEvenIgnoringCaseAndOfTheRightKinds) {
    std::set<std::string> seen;
    // Bitmap names are lowered before they go into the set. Sound names go in as they are, so a
    // sound fails only on an exact repeat or on a match with a lowered bitmap name.
    for (const char *f : BMP_FILES) {
        std::string lower = f;
        for (char &c : lower)
            c = static_cast<char>(tolower(static_cast<unsigned char>(c)));
        EXPECT_TRUE(seen.insert(lower).second) << f;
        // EXPECT_STREQ counts a null pointer as unequal, so a name with no dot fails here.
        EXPECT_STREQ(strrchr(f, '.'), ".png") << f;
    }
    int ogg = 0, wav = 0;
    for (const char *f : SND_FILES) {
        EXPECT_TRUE(seen.insert(f).second) << f;
        ogg += strcmp(strrchr(f, '.'), ".ogg") == 0;
        wav += strcmp(strrchr(f, '.'), ".wav") == 0;
    }
    EXPECT_EQ(ogg, 74);
    EXPECT_EQ(wav, 38);
    EXPECT_EQ(BMP_MASTER, 171);
    EXPECT_STREQ(BMP_FILES[BMP_MASTER], "master.png");
    EXPECT_STREQ(BMP_FILES[BMP_BG_MAP1], "bgmap1.png");
    EXPECT_STREQ(SND_FILES[111], "quessa_tada.wav");
    EXPECT_EQ(SND_QUESSA_TADA, 111);
    EXPECT_STREQ(SND_FILES[SND_PAUSE], "pause.ogg");
}

TEST_F(assets_fixture, EveryFileOfTheArchiveLoads) {
    ASSERT_TRUE(PHYSFS_mount("res.big", nullptr, 0)) << "res.big missing from the build folder";
    use_physfs();
    EXPECT_TRUE(assets_load_all(render, audio));
    EXPECT_EQ(render->bitmap_count, BMP_COUNT);
    EXPECT_EQ(audio->sample_count, SND_COUNT);
    for (int i = 0; i < BMP_COUNT; i++)
        EXPECT_NE(render->bitmaps[i], nullptr) << BMP_FILES[i];
    for (int i = 0; i < SND_COUNT; i++)
        EXPECT_NE(audio->samples[i], nullptr) << SND_FILES[i];
    // After a full load, the slot just past each table is left null.
    EXPECT_EQ(render->bitmaps[BMP_COUNT], nullptr);
    EXPECT_EQ(audio->samples[SND_COUNT], nullptr);
}

// Copies the first `count` bitmaps out of res.big into a plain folder, so a
// mount of that folder lacks everything from bitmap `count` on.
std::string folder_with_first_bitmaps(int count) {
    char tmpl[] = "/tmp/vornhalt_assets_XXXXXX";
    // mkdtemp writes the unique name into tmpl in place.
    std::string dir = mkdtemp(tmpl);
    for (int i = 0; i < count; i++) {
        PHYSFS_File *in = PHYSFS_openRead(BMP_FILES[i]);
        // A name the archive lacks is skipped, so it is missing from the folder as well.
        if (!in) continue;
        std::string data(static_cast<size_t>(PHYSFS_fileLength(in)), '\0');
        PHYSFS_readBytes(in, data.data(), data.size());
        PHYSFS_close(in);
        FILE *out = fopen((dir + "/" + BMP_FILES[i]).c_str(), "wb");
        fwrite(data.data(), 1, data.size(), out);
        fclose(out);
    }
    return dir;
}

TEST_F(assets_fixture, AMissingFileStopsTheLoadingThere) {
    ASSERT_TRUE(PHYSFS_mount("res.big", nullptr, 0));
    // Every bitmap before BMP_BACK1 is copied, so back1.png is the first file the folder lacks.
    const std::string dir = folder_with_first_bitmaps(BMP_BACK1);
    // With the archive unmounted, the folder is the only place a file can come from.
    PHYSFS_unmount("res.big");
    ASSERT_TRUE(PHYSFS_mount(dir.c_str(), nullptr, 0));
    use_physfs();

    testing::internal::CaptureStderr();
    EXPECT_FALSE(assets_load_all(render, audio));
    // The message ends without a newline.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Could not load -- back1.png");

    for (int i = 0; i < BMP_BACK1; i++)
        EXPECT_NE(render->bitmaps[i], nullptr) << BMP_FILES[i];
    for (int i = BMP_BACK1; i < BMP_COUNT; i++)
        EXPECT_EQ(render->bitmaps[i], nullptr) << BMP_FILES[i];
    // The failed attempt still advanced the count, so the count is one more than the number of
    // bitmaps loaded.
    EXPECT_EQ(render->bitmap_count, BMP_BACK1 + 1); // the failed load takes its slot
    // Sounds load after bitmaps, so no sound was tried.
    EXPECT_EQ(audio->sample_count, 0);
    for (int i = 0; i < SND_COUNT; i++)
        EXPECT_EQ(audio->samples[i], nullptr);

    al_set_standard_file_interface();
    for (int i = 0; i < BMP_BACK1; i++)
        unlink((dir + "/" + BMP_FILES[i]).c_str());
    rmdir(dir.c_str());
}

TEST_F(assets_fixture, AFullBitmapTableStopsTheLoading) {
    ASSERT_TRUE(PHYSFS_mount("res.big", nullptr, 0));
    use_physfs();
    // Claims every slot without loading anything, so the first load finds the table full.
    render->bitmap_count = RENDER_BITMAP_MAX;
    EXPECT_FALSE(assets_load_all(render, audio));
    EXPECT_EQ(render->bitmap_count, RENDER_BITMAP_MAX);
    EXPECT_EQ(audio->sample_count, 0);
    // Puts the count back to the number of bitmaps actually loaded, which is none, before teardown
    // destroys the render context.
    render->bitmap_count = 0;
}

TEST_F(assets_fixture, ATableWithRoomForTwoTakesTwoAndReportsTheThird) {
    ASSERT_TRUE(PHYSFS_mount("res.big", nullptr, 0));
    use_physfs();
    // With two free slots and five names, names 0 and 1 fill the last two slots and name 2 is
    // reported.
    render->bitmap_count = RENDER_BITMAP_MAX - 2;
    testing::internal::CaptureStderr();
    EXPECT_FALSE(render_load_bitmaps(render, BMP_FILES, 5));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              std::string("Could not load -- ") + BMP_FILES[2]);
    EXPECT_EQ(render->bitmap_count, RENDER_BITMAP_MAX);
    EXPECT_NE(render->bitmaps[RENDER_BITMAP_MAX - 2], nullptr);
    EXPECT_NE(render->bitmaps[RENDER_BITMAP_MAX - 1], nullptr);
    // The two bitmaps loaded here are destroyed and their slots emptied, so the table is empty
    // again once the count goes back to zero.
    for (int i = RENDER_BITMAP_MAX - 2; i < RENDER_BITMAP_MAX; i++) {
        al_destroy_bitmap(render->bitmaps[i]);
        render->bitmaps[i] = nullptr;
    }
    render->bitmap_count = 0;
}
} // namespace
