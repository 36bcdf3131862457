/*
 * Tests the eraser button: when a live player's box overlaps the thin strip above the button's
 * top, the button sinks, plays a pop, deletes the save file of the selected slot and starts a
 * fade-out to the title. The fixture gives each test a temporary user folder with three save files
 * and slot 0 selected, plus a fresh state whose next is state_new_default, so a switch to
 * title_new shows. Most tests call eraser_button_update directly; the last runs a whole level
 * through app_run_state with scripted events and a still clock.
 */
#include "actors/eraser_button.h"

#include <string>

#include "core/assets.h"
#include "core/audio.h"
#include "core/platform/game_rand.h"
#include "core/runner.h"
#include "frames/frames.h"
#include "level/level.h"
#include "level/update.h"
#include "level/zones.h"
#include "tests/core/user_folder.h"
#include "tests/level/level_fixture.h"
#include "tests/support/scripted_events.h"
#include "tests/support/still_clock.h"

namespace {
// As in stage 9-4: its box is (3310, 75)-(3330, 96) and the strip that
// presses it (3311, 73)-(3329, 75).
constexpr float BUTTON_X = 3312, BUTTON_Y = 80;
// Slot files by index: slot 1 is game_b.sav, which the pressing test relies on.
const char *const SLOT_NAMES[] = {"game_a.sav", "game_b.sav", "game_c.sav"};

class EraserButton : public UserFolderTest {
  protected:
    game_state *s = nullptr;

    // Folders are made first so the three files can be written; slot 0 makes game_a.sav the
    // default target.
    void SetUp() override {
        UserFolderTest::SetUp();
        filesel_make_folders();
        for (const char *name : SLOT_NAMES)
            write_file(slot(name), ",0,0,");
        filesel_set_slot(0);
        s = state_alloc();
        ASSERT_NE(s, nullptr);
        s->fps = 60.0;
        s->player.visible = 1;
        s->next = state_new_default;
    }
    // The state is freed before the folder goes, and the slot is reset so no test inherits
    // another's choice.
    void TearDown() override {
        state_free(s);
        filesel_set_slot(0);
        UserFolderTest::TearDown();
    }
    std::string slot(const char *name) const { return user(std::string("savegames/") + name); }
    // A 12 by 16 box, so its bottom edge is at y + 16.
    void place_player(float x, float y) { box_make(&s->player.box, x, y, 12, 16); }
};

// The level the headless run plays: 3,680 px of sky with the button in it and
// the player dropped onto it from above.
void button_level_setup(game_state *st, render_context *render, audio_context *) {
    // 230 by 17 cells of 16 px make 3,680 by 272; 29 zones of 128 px reach 3,712 and cover the
    // width.
    level_set_grid(st, render, 230, 17, 16, 16);
    const int zones = 29; // 128 px each
    zone_set_count(st, zones);
    for (int z = 0; z < zones; z++)
        zone_close(st, z, static_cast<float>(z * 128), 0, 128, 272, 0, 0);
    eraser_button_spawn(st, BUTTON_X, BUTTON_Y);
    player_spawn(st, 3314, 30);
}
} // namespace

TEST_F(EraserButton, OnlyTheStripAboveItsTopPressesIt) {
    struct row {
        const char *what;
        float x, y; // the player's 12 by 16 box
        bool pressed;
    };
    // Overlap with the strip (3311, 73)-(3329, 75) must be strict: y 59 puts the bottom at 75,
    // inside, but y 57 leaves it at 73, only touching; x 3299 leaves the right edge at 3311 and x
    // 3329 the left edge at 3329, both only touching.
    const row rows[] = {
        {"standing on its top", 3314, 59, true},
        {"on it at the left end of the strip", 3300, 59, true},  // right edge 3312
        {"off the strip's left end", 3299, 59, false},           // right edge 3311
        {"on it at the right end of the strip", 3328, 59, true}, // left edge 3328
        {"off the strip's right end", 3329, 59, false},
        {"above it", 3314, 57, false},      // bottom 73
        {"into its side", 3300, 80, false}, // overlaps the box, not the strip
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Reset each row so every row starts from an unpressed button in the main phase.
        s->eraser_buttons.count = 0;
        s->phase = PHASE_MAIN;
        s->next = state_new_default;
        eraser_button_spawn(s, BUTTON_X, BUTTON_Y);
        place_player(r.x, r.y);
        eraser_button_update(s);
        EXPECT_EQ(s->eraser_buttons.pressed[0], r.pressed ? 1 : 0);
        EXPECT_EQ(s->next == title_new, r.pressed);
    }
}

// Slot 1 is selected, so only game_b.sav may go.
TEST_F(EraserButton, PressedItSinksPopsDeletesTheSlotInUseAndGoesToTheTitle) {
    filesel_set_slot(1);
    eraser_button_spawn(s, BUTTON_X, BUTTON_Y);
    const eraser_button_pool &p = s->eraser_buttons;
    // The box sits 2 left of and 5 above the spawn point, 20 by 21.
    EXPECT_FLOAT_EQ(p.box[0].x, 3310);
    EXPECT_FLOAT_EQ(p.box[0].y, 75);
    EXPECT_FLOAT_EQ(p.box[0].w, 20);
    EXPECT_FLOAT_EQ(p.box[0].h, 21);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_eraser_button);
    EXPECT_EQ(p.sprite[0].anchor, ANCHOR_BOTTOM);
    place_player(3314, 59);
    eraser_button_update(s);
    EXPECT_FLOAT_EQ(p.box[0].x, 3310);
    EXPECT_FLOAT_EQ(p.box[0].y, 83) << "sunk by 8";
    EXPECT_FLOAT_EQ(p.box[0].h, 14);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_eraser_button_pressed);
    EXPECT_EQ(p.sprite[0].anim.loop, 0);
    ASSERT_EQ(s->sounds.count, 1);
    EXPECT_EQ(s->sounds.ids[0], SND_POP);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 0.0f);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, title_new);
    EXPECT_FALSE(exists(slot("game_b.sav")));
    EXPECT_TRUE(exists(slot("game_a.sav")));
    EXPECT_TRUE(exists(slot("game_c.sav")));
    // A second overlap while sunk must not press it again.
    place_player(3314, 67);
    eraser_button_update(s);
    EXPECT_EQ(s->sounds.count, 1) << "pressed once";
}

TEST_F(EraserButton, ADyingPlayerPressesNothingAndThereIsOnlyOne) {
    eraser_button_spawn(s, BUTTON_X, BUTTON_Y);
    // A second spawn while one exists is ignored.
    eraser_button_spawn(s, 100, 100);
    EXPECT_EQ(s->eraser_buttons.count, 1);
    EXPECT_FLOAT_EQ(s->eraser_buttons.box[0].x, 3310) << "the second spawn was ignored";
    s->player.dying = 1;
    place_player(3314, 59);
    eraser_button_update(s);
    EXPECT_EQ(s->eraser_buttons.pressed[0], 0);
    EXPECT_TRUE(exists(slot("game_a.sav")));
}

TEST_F(EraserButton, AFailedDeletionIsReportedAndTheTitleFollowsAnyway) {
    // game_a.sav, slot 0's file, is removed beforehand so the deletion fails.
    std::filesystem::remove(slot("game_a.sav"));
    eraser_button_spawn(s, BUTTON_X, BUTTON_Y);
    place_player(3314, 59);
    testing::internal::CaptureStderr();
    eraser_button_update(s);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("File delete error: game_a.sav"), std::string::npos) << err;
    EXPECT_NE(err.find("Could not delete file."), std::string::npos) << err;
    EXPECT_EQ(s->next, title_new);
}

// The whole road through the runner: the player drops onto the button, the
// stage ends with the title next, and only slot a's file is gone.
TEST_F(EraserButton, SteppedOnInAStageItErasesSlotAAndTheTitleIsNext) {
    char path[1024];
    // Checks that the resolved path lies inside the test's home, so the run deletes only the
    // fixture's file.
    ASSERT_TRUE(user_path(path, sizeof path, "savegames/game_a.sav"));
    ASSERT_EQ(std::string(path).rfind(home + "/", 0), 0u) << path << " lies outside " << home;
    ASSERT_TRUE(exists(path));
    render_context *render = fixture_render_create();
    render->fps = 60;
    audio_context *audio = fixture_audio_create();
    profile *prof = profile_new();
    game_state *st = state_alloc();
    st->setup = button_level_setup;
    st->input[PHASE_MAIN] = level_input;
    st->tick[PHASE_MAIN] = level_update;
    // Drawing does nothing; only input and update matter here.
    st->draw[PHASE_MAIN] = [](game_state *, render_context *) {};
    st->next = state_new_default;
    {
        // The guards live in this block, so the clock and event script are restored before the
        // checks and cleanup.
        still_clock_guard still;
        scripted_events script;
        scripted_events_guard guard(&script);
        script.timer(120);
        app_run_state(st, render, audio, prof);
    }
    EXPECT_EQ(st->eraser_buttons.pressed[0], 1);
    EXPECT_EQ(st->phase, PHASE_FADE_OUT);
    EXPECT_EQ(st->next, title_new);
    // Landing on the button from y 30 does not kill the player.
    EXPECT_EQ(st->player.dying, 0);
    EXPECT_FALSE(exists(slot("game_a.sav")));
    EXPECT_TRUE(exists(slot("game_b.sav")));
    EXPECT_TRUE(exists(slot("game_c.sav")));
    state_free(st);
    delete prof;
    delete audio;
    fixture_render_destroy(render);
}
