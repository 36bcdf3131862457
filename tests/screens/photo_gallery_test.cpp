/*
 * Tests the photograph gallery screen and the scan of the photographs folders, on top of
 * ScreenTest's render and audio contexts, home folder and file helpers. SetUp installs a
 * light-brown settings backdrop as the gallery's paper, resets the scene letter and builds the
 * gallery state. Photographs are written as real PNG files before start_gallery runs setup and
 * forces PHASE_MAIN. The gallery keeps its selection, page, input delay, loaded bitmaps and
 * scanned names in the global photo_gallery_statics, which the tests read directly. Input is
 * driven by holding one direction for a number of calls to the main input slot.
 */
#include "screens/photo_gallery.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_image.h>
#include <filesystem>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/scene_letter.h"
#include "screens/title.h"
#include "tests/screens/screen_fixture.h"
#include "tests/screens/screen_input.h"

namespace {
class GalleryTest : public ScreenTest {
  protected:
    game_state *s = nullptr;
    screen_input in;

    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(al_init_image_addon());
        // This colour is the paper that the draw checks read back wherever no photograph or frame
        // is drawn.
        picture(BMP_BG_SETTINGS, 480, 270, al_map_rgb(220, 200, 160)); // a light brown sheet
        scene_letter_reset();
        s = photo_gallery_new();
        ASSERT_NE(s, nullptr);
        in.bind(s);
    }
    void TearDown() override {
        // end runs only when the state has one, and s can be null if the build in SetUp failed.
        if (s && s->end) s->end(s, render, audio);
        state_free(s);
        ScreenTest::TearDown();
    }
    // A PNG of one colour in world_1.
    void photograph(const char *name, ALLEGRO_COLOR c, int w = 960, int h = 540) {
        ALLEGRO_BITMAP *b = al_create_bitmap(w, h);
        al_set_target_bitmap(b);
        al_clear_to_color(c);
        // This is the folder counted in file_counts[0] and shown by the gallery.
        ASSERT_TRUE(al_save_bitmap((user("photographs/world_1/") + name).c_str(), b));
        al_destroy_bitmap(b);
    }
    void start_gallery() {
        s->setup(s, render, audio);
        // Forcing PHASE_MAIN right after setup skips any fade, so the main input and draw slots
        // can be called at once.
        s->phase = PHASE_MAIN;
    }
    void draw() {
        al_set_target_bitmap(render->screen);
        // The screen is cleared to magenta, so any area the draw leaves untouched would not pass
        // for paper.
        al_clear_to_color(al_map_rgb(255, 0, 255));
        s->draw[PHASE_MAIN](s, render);
    }
    // Frames of input with one direction held (or none).
    void hold_for(int action, int frames) {
        // Releasing first means each call holds at most one direction, and -1 gives a frame with
        // nothing held, which the tests place between steps.
        in.release_all(s);
        if (action >= 0) in.hold(action);
        for (int f = 0; f < frames; f++)
            s->input[PHASE_MAIN](s);
    }
};
} // namespace

TEST_F(GalleryTest, IsAScreenOfItsOwnThatNothingElseNames) {
    // The gallery sets no music, has an input slot and an end, ticks in no phase, and draws
    // nothing during the fades.
    EXPECT_EQ(s->music.file, nullptr);
    EXPECT_NE(s->input[PHASE_MAIN], nullptr);
    EXPECT_NE(s->end, nullptr);
    for (int p = 0; p < STATE_PHASE_SLOTS; p++)
        EXPECT_EQ(s->tick[p], nullptr) << p;
    EXPECT_EQ(s->draw[PHASE_FADE_IN], nullptr);
    EXPECT_EQ(s->draw[PHASE_FADE_OUT], nullptr);
}

TEST_F(GalleryTest, APhotographShowsScaledInsideTheSelectionFrame) {
    photograph("20240315_210407.png", al_map_rgb(10, 10, 20));
    start_gallery();
    // Setup starts a 30-frame input delay, during which held directions are ignored.
    EXPECT_EQ(photo_gallery_statics.file_counts[0], 1);
    EXPECT_EQ(photo_gallery_statics.input_delay, 30);
    ASSERT_NE(photo_gallery_statics.page_bitmaps[0], nullptr);
    draw();
    // These points inside the top-left slot all show the photo's near-black colour, scaled down
    // from 960x540 to fit.
    for (int x : {12, 100, 204})
        for (int y : {12, 60, 104}) {
            const rgb c = screen_at(x, y);
            EXPECT_TRUE(c.r <= 12 && c.g <= 12 && c.b <= 22) << x << "," << y;
        }
    const rgb frame = screen_at(100, 8);
    EXPECT_TRUE(frame.r == 0 && frame.g > 150 && frame.b > 90) << "the selection frame";
    const rgb paper = screen_at(300, 200);
    EXPECT_TRUE(paper.r == 220 && paper.g == 200) << "the paper around it";
    // The top-right slot stays paper, because only one photograph exists.
    EXPECT_EQ(screen_at(230, 20).r, 220) << "slot 2 stays empty";

    screen_input::press(s, ACTION_QUIT);
    // Quit fades out toward the title screen.
    s->input[PHASE_MAIN](s);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, title_new);
}

TEST_F(GalleryTest, AnEmptyFolderShowsThePaperAloneAndPagingReadsNothing) {
    start_gallery();
    EXPECT_EQ(photo_gallery_statics.file_counts[0], 0);
    // The first 30 frames fall inside the start delay, and frame 31 moves from slot 0 to slot 2,
    // the top of the right column.
    hold_for(ACTION_RIGHT, 31); // out of the start delay: to the right column
    hold_for(-1, 1);
    hold_for(ACTION_RIGHT, 1); // and a page to the right
    // A right press in the right column pages instead of moving, but with no names the page stays
    // at 0.
    EXPECT_EQ(photo_gallery_statics.selection, 2);
    EXPECT_EQ(photo_gallery_statics.first, 0) << "never below the first name";
    for (ALLEGRO_BITMAP *b : photo_gallery_statics.page_bitmaps)
        EXPECT_EQ(b, nullptr);
    draw();
    for (int x : {8, 100, 216, 400})
        for (int y : {8, 60, 116, 260})
            EXPECT_EQ(screen_at(x, y).r, 220) << x << "," << y;
}

TEST_F(GalleryTest, PagingMovesByTwoWithinTheFolder) {
    for (int i = 0; i < 5; i++) {
        char name[32];
        snprintf(name, sizeof name, "2024031%d_000000.png", i);
        photograph(name, al_map_rgb(10 * i, 0, 0), 40, 20);
    }
    start_gallery();
    ASSERT_EQ(photo_gallery_statics.file_counts[0], 5);
    hold_for(ACTION_RIGHT, 30);
    EXPECT_EQ(photo_gallery_statics.selection, 0) << "the start delay holds it";
    const struct {
        int action;
        int selection, first;
    } steps[] = {{ACTION_RIGHT, 2, 0}, {ACTION_RIGHT, 2, 2}, {ACTION_RIGHT, 2, 4},
                 {ACTION_RIGHT, 2, 4}, {ACTION_DOWN, 3, 4},  {ACTION_LEFT, 1, 4},
                 {ACTION_LEFT, 1, 2},  {ACTION_UP, 0, 2},    {ACTION_LEFT, 0, 0},
                 {ACTION_LEFT, 0, 0}};
    for (const auto &st : steps) {
        hold_for(-1, 1);
        hold_for(st.action, 1);
        EXPECT_EQ(photo_gallery_statics.selection, st.selection);
        EXPECT_EQ(photo_gallery_statics.first, st.first);
        // Each accepted move restarts the 12-frame delay.
        EXPECT_EQ(photo_gallery_statics.input_delay, 12);
    }
    hold_for(ACTION_LEFT, 12);
    EXPECT_EQ(photo_gallery_statics.input_delay, 0) << "a held direction counts down";
    hold_for(-1, 1);
    hold_for(ACTION_RIGHT, 1);
    hold_for(-1, 1);
    hold_for(ACTION_RIGHT, 1);
    // From first 0, the first right moves to slot 2 and the second pages to first 2.
    EXPECT_EQ(photo_gallery_statics.first, 2);
    for (int slot = 0; slot < 3; slot++)
        EXPECT_NE(photo_gallery_statics.page_bitmaps[slot], nullptr) << slot;
    EXPECT_EQ(photo_gallery_statics.page_bitmaps[3], nullptr) << "there is no sixth";
}

TEST_F(GalleryTest, TheScanKeepsAtMost256NamesAndLeavesOutNamesTooLongToHold) {
    const std::string world_2 = user("photographs/world_2/");
    // 300 empty names go into world_2, which is file_counts[1], and only 256 are kept.
    for (int i = 0; i < 300; i++)
        write_file(world_2 + std::to_string(i) + ".png", "");
    // A photographs folder so deep that a name of 130 characters in it no
    // longer fits a slot of 512, while a short one still does.
    const std::string deep = home + "/" + std::string(150, 'a') + "/" + std::string(150, 'b') +
                             "/" + std::string(40, 'c');
    std::filesystem::create_directories(deep);
    photo_scan_folders();
    EXPECT_EQ(photo_gallery_statics.file_counts[1], 256);
    setenv("HOME", deep.c_str(), 1);
    // photo_make_folders creates the vornhalt/photographs tree under the new HOME, which the scan
    // then reads.
    photo_make_folders();
    const std::string world_3 = deep + "/vornhalt/photographs/world_3/";
    write_file(world_3 + std::string(130, 'x') + ".png", "");
    write_file(world_3 + "short.png", "");
    ASSERT_GT((world_3 + std::string(130, 'x') + ".png").size(), 512u);
    photo_scan_folders();
    ASSERT_EQ(photo_gallery_statics.file_counts[2], 1);
    // Only the name that fits is kept, stored as its full path.
    EXPECT_EQ(std::string(photo_gallery_statics.file_names[2][0]), world_3 + "short.png");
}

TEST_F(GalleryTest, APictureLeftHalfWrittenIsNoPhotograph) {
    const std::string world_4 = user("photographs/world_4/");
    // The name ends in .tmp, as a save still being written does.
    write_file(world_4 + "20240315_210407.tmp", "\x89PNG\r\n");
    write_file(world_4 + "notes.txt", "whatever else the player keeps there still counts");
    photo_scan_folders();
    ASSERT_EQ(photo_gallery_statics.file_counts[3], 1);
    // A file that is not a PNG still counts, as long as its name does not end in .tmp.
    EXPECT_EQ(std::string(photo_gallery_statics.file_names[3][0]), world_4 + "notes.txt");
}
