/*
 * Drives the title screen's file-select flow through its public calls and checks slot file names,
 * save summaries, cursor wrapping, slot-menu contents, the slot panel's timing, the start,
 * continue and delete items, and the start fade-out. The fixture builds a fresh title state with
 * recorded audio and a 480x270 render context, and resets the shared `filesel` cursor, repeat and
 * slot before `title_setup`. `frame` runs `title_input` and then `title_tick`, as one frame. The
 * helpers write slot files through the save code, open a slot's menu and let its panel settle,
 * read back the menu's confirm callbacks, and confirm a row with one held-jump input pass.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <climits>
#include <cstring>
#include <vector>

#include "core/assets.h"
#include "core/audio.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/save.h"
#include "core/settings.h"
#include "screens/filesel.h"
#include "screens/services.h"
#include "screens/title.h"
#include "tests/core/user_folder.h"
#include "tests/screens/screen_input.h"

namespace {
struct FileselTest : UserFolderTest {
    game_state *s = nullptr;
    screen_input in;
    // Heap-allocated and freed in TearDown. SetUp fills in only the 480x270 size, and the fade
    // test also adds a title bitmap.
    render_context *render = new render_context{};
    audio_context *audio = nullptr;

    void SetUp() override {
        UserFolderTest::SetUp();
        filesel_make_folders();
        // The recording ops are installed before `audio_create` and cleared only after
        // `audio_destroy`, so the audio context always runs against the same ops.
        audio_ops_set(audio_ops_recording());
        audio = audio_create();
        ASSERT_NE(audio, nullptr);
        render->width = 480;
        render->height = 270;
        s = title_new();
        in.bind(s);
        // `filesel` is shared across tests, so values left by an earlier test would otherwise
        // carry into this one's setup.
        filesel.cursor = 0;
        filesel.repeat = 0;
        filesel.selected_slot = 0;
        title_setup(s, render, audio);
    }
    void TearDown() override {
        state_free(s);
        audio_destroy(audio);
        audio_ops_set(nullptr);
        delete render;
        UserFolderTest::TearDown();
    }
    void frame() {
        title_input(s);
        title_tick(s);
    }
    // Writes a slot file holding the given world and stage, and whatever
    // fill adds to the profile before it is saved.
    void write_slot(const char *file, int world, int stage, void (*fill)(profile *) = nullptr) {
        // `{}` zero-fills the profile, so only the world, the stage and whatever `fill` sets
        // differ from a default profile.
        profile *p = new profile{};
        ASSERT_TRUE(profile_set_slot_file(p, file));
        p->world = world;
        p->stage = stage;
        if (fill) fill(p);
        ASSERT_TRUE(save_write(p));
        delete p;
    }
    void open_slot(int slot) {
        filesel.selected_slot = slot;
        title_open_slot_menu();
        // Eighteen frames bring the panel into place. The panel test shows input is taken only
        // after the panel reaches y 90 on the eighteenth frame.
        for (int i = 0; i < 18; i++)
            frame();
    }
    std::vector<menu_confirm_fn> items() const {
        std::vector<menu_confirm_fn> v;
        for (int i = 0; i < filesel.slot_menu.count; i++)
            v.push_back(filesel.slot_menu.items[i].on_confirm);
        return v;
    }
    // The hold lasts for a single `title_input` call. Releasing it afterwards keeps the jump from
    // answering whatever the menu opens next.
    void confirm(int row) {
        filesel.slot_menu.selected = row;
        in.hold(ACTION_JUMP);
        title_input(s);
        in.release_all(s);
    }
};
} // namespace

TEST_F(FileselTest, FoldersAndSlotNames) {
    EXPECT_TRUE(exists(user("savegames")));
    EXPECT_TRUE(exists(user("config")));
    struct {
        int slot;
        const char *name;
    } cases[] = {{0, "game_a.sav"}, {1, "game_b.sav"}, {2, "game_c.sav"},      {-1, "game_a.sav"},
                 {3, "game_a.sav"}, {4, "game_a.sav"}, {INT_MIN, "game_a.sav"}};
    for (auto &c : cases) {
        filesel_set_slot(c.slot);
        EXPECT_STREQ(filesel_slot_file_name(), c.name) << c.slot;
    }
}

TEST_F(FileselTest, SummariesListWorldStageAndPercent) {
    // 12 stages cleared, two dragon coins and 13 stage coins: 12 + 2 x 0.5 +
    // 13 x 0.12954 = 14.68, cut down to 14, not rounded up to 15.
    write_slot("game_b.sav", 1, 2, [](profile *p) {
        for (int k = 0; k < 12; k++)
            p->stage_clear[k / 4][k % 4] = 1;
        p->flags[PFLAG_DRAGON_COIN] = p->flags[PFLAG_DRAGON_COIN + 4] = 1;
        for (int k = 0; k < 13; k++)
            p->coins[2][k % 3][k] = 1;
        // Spending 3 of the 13 collected coins leaves the summary's count at 10.
        p->coins_spent = 3;
    });
    filesel_read_summaries();
    // No file was written for slot 0, so its summary is marked empty and prints as new.
    EXPECT_EQ(filesel.summaries[0].empty, 1);
    EXPECT_EQ(filesel.summaries[1].empty, 0);
    EXPECT_EQ(filesel.summaries[1].world, 1);
    EXPECT_EQ(filesel.summaries[1].stage, 2);
    EXPECT_EQ(filesel.summaries[1].percent, 14);
    EXPECT_EQ(filesel.summaries[1].coins, 10) << "13 collected, 3 spent";
    char line[128];
    filesel_summary_text(line, sizeof line, 1);
    // World 1 and stage 2 are stored from zero and print as 2-3.
    EXPECT_STREQ(line, "File b ... world 2-3 (14%)");
    filesel_summary_text(line, sizeof line, 0);
    EXPECT_STREQ(line, "File a ... new");
}

TEST_F(FileselTest, CursorWrapsAndCancelReturnsToSlotA) {
    title_open_file_select();
    in.hold(ACTION_UP);
    frame();
    // Up from the first of the four rows wraps to the last, row 3.
    EXPECT_EQ(filesel.cursor, 3);
    in.release_all(s);
    for (int i = 0; i < 12; i++)
        frame();
    // Menu-confirm acts as cancel here. It returns to the main screen and resets the cursor to
    // slot a.
    screen_input::press(s, ACTION_MENU_CONFIRM);
    frame();
    EXPECT_EQ(filesel.cursor, 0);
    EXPECT_EQ(title.screen, TITLE_SCREEN_MAIN);
}

TEST_F(FileselTest, ConfirmWithAMovePastTheEndOpensSlotA) {
    for (int start : {0, 3}) {
        title_open_file_select();
        filesel.cursor = start;
        filesel.repeat = 0;
        in.release_all(s);
        in.hold(start == 0 ? ACTION_UP : ACTION_DOWN);
        screen_input::press(s, ACTION_JUMP);
        title_input(s);
        // A move read in the same pass as the confirm pushes the slot past the ends without
        // wrapping: 0 going up gives -1, and 3 going down gives 4. Both name game_a.sav.
        EXPECT_EQ(filesel.selected_slot, start == 0 ? -1 : 4);
        EXPECT_EQ(title.screen, TITLE_SCREEN_SLOT_MENU);
        EXPECT_STREQ(filesel_slot_file_name(), "game_a.sav");
        title_tick(s);
    }
}

TEST_F(FileselTest, SlotMenuItemsFollowTheFileAndTheUnlocks) {
    open_slot(0);
    // An empty slot offers new game and return.
    EXPECT_EQ(items(), (std::vector<menu_confirm_fn>{filesel_item_new_game, filesel_item_return}));
    settings_unlock_new_game_plus();
    settings_unlock_old_game_plus();
    open_slot(0);
    // Each unlock adds its item between new game and return, in the order new game plus, then old
    // game plus.
    EXPECT_EQ(items(),
              (std::vector<menu_confirm_fn>{filesel_item_new_game, filesel_item_new_game_plus,
                                            filesel_item_old_game_plus, filesel_item_return}));
    write_slot("game_c.sav", 0, 0);
    open_slot(2);
    // A slot with a file offers continue, delete and return instead of the new-game items.
    EXPECT_EQ(items(), (std::vector<menu_confirm_fn>{filesel_item_continue, filesel_item_delete,
                                                     filesel_item_return}));
}

TEST_F(FileselTest, PanelTakesInputOnlyInPlaceAndReturnLeadsToTheMainMenu) {
    filesel.selected_slot = 0;
    title_open_slot_menu();
    in.hold(ACTION_JUMP);
    filesel.slot_menu.selected = 1; // return
    // Jump is held from the start. For the seventeen frames of the rise, the menu does not act on
    // it, and on the eighteenth frame input still runs before the tick that puts the panel at 90.
    for (int i = 0; i < 17; i++) {
        frame();
        EXPECT_EQ(filesel.closing, 0) << i;
    }
    frame();
    EXPECT_EQ(filesel.panel_y, 90);
    title_input(s);
    EXPECT_EQ(filesel.closing, 1);
    in.release_all(s);
    // The closing panel keeps the slot-menu screen for eighteen ticks, and the nineteenth switches
    // to the main menu.
    for (int i = 0; i < 18; i++)
        title_tick(s);
    EXPECT_EQ(title.screen, TITLE_SCREEN_SLOT_MENU);
    title_tick(s);
    EXPECT_EQ(title.screen, TITLE_SCREEN_MAIN);
}

TEST_F(FileselTest, StartItemsPutTheirProfileIntoTheTitleState) {
    struct {
        menu_confirm_fn item;
        state_factory next;
        // For example, 7 means flags 0 to 6 are set.
        int flags_set; // flags 0 .. flags_set - 1 are 1
        int mode, character;
    } cases[] = {
        {filesel_item_new_game, scene_intro_new, 0, PLAY_MODE_NORMAL, 0},
        {filesel_item_new_game_plus, map_new, 7, PLAY_MODE_NEW_GAME_PLUS, 0},
        {filesel_item_old_game_plus, stage_1_1_new, 6, PLAY_MODE_RUN, 1},
    };
    filesel.selected_slot = 1;
    for (auto &c : cases) {
        // These values are set before every case so that each case shows the item replaced them.
        // The coin and world must come back as zero, and the phase, sounds and fade draw are
        // re-armed so that each case checks only its own effects.
        s->profile.world = 5;
        s->profile.coins[0][0][0] = 1;
        s->phase = PHASE_MAIN;
        s->sounds.count = 0;
        s->draw[PHASE_FADE_OUT] = nullptr;
        c.item(&filesel.slot_menu, s);
        profile *want = new profile{};
        for (int f = 0; f < c.flags_set; f++)
            want->flags[f] = 1;
        want->flags[PFLAG_MODE] = c.mode;
        want->character = c.character;
        ASSERT_TRUE(profile_set_slot_file(want, "game_b.sav"));
        // The whole profile is compared bytewise. Anything the item did not reset, like the world
        // of 5, would make the comparison fail.
        EXPECT_EQ(std::memcmp(want, &s->profile, sizeof *want), 0);
        delete want;
        EXPECT_EQ(s->next, c.next);
        EXPECT_EQ(s->phase, PHASE_FADE_OUT);
        EXPECT_EQ(s->draw[PHASE_FADE_OUT], filesel_fade_out_draw);
        // The start fade-out lasts 90 frames, as the fade test confirms by drawing.
        EXPECT_EQ(filesel.fade_countdown, 90);
        ASSERT_EQ(s->sounds.count, 1);
        EXPECT_EQ(s->sounds.ids[0], SND_YVX_TRQ_ORLAVI_5);
        // Nothing reaches the disk until a screen saves; the run mode never does.
        ASSERT_TRUE(save_write(&s->profile));
        EXPECT_EQ(exists(user("savegames/game_b.sav")), c.mode != PLAY_MODE_RUN);
        if (c.mode == PLAY_MODE_NORMAL) {
            EXPECT_EQ(read_file(user("savegames/game_b.sav")).size(), 3701u);
        }
        // The file is removed so the next case's existence check starts from no file.
        save_delete("game_b.sav");
    }
}

TEST_F(FileselTest, ContinueReadsTheSlotOverTheDefaultProfile) {
    write_slot("game_c.sav", 3, 4);
    filesel.selected_slot = 2;
    s->profile.coins[0][0][0] = 1;
    // Continue loads the slot file after resetting the profile, so the coin set above reads back
    // as 0. Unlike the start items, it sets no fade draw and queues no sound.
    filesel_item_continue(&filesel.slot_menu, s);
    EXPECT_EQ(s->profile.world, 3);
    EXPECT_EQ(s->profile.stage, 4);
    EXPECT_EQ(s->profile.coins[0][0][0], 0);
    EXPECT_EQ(std::string(s->profile.save_path), user("savegames/game_c.sav"));
    EXPECT_EQ(s->next, map_new);
    EXPECT_EQ(s->draw[PHASE_FADE_OUT], nullptr);
    EXPECT_EQ(s->sounds.count, 0);

    // An unreadable slot leaves the default profile with the slot path.
    save_delete("game_c.sav");
    // A non-zero world shows that a failed read still resets the profile to defaults.
    s->profile.world = 7;
    filesel_item_continue(&filesel.slot_menu, s);
    EXPECT_EQ(s->profile.world, 0);
    EXPECT_EQ(std::string(s->profile.save_path), user("savegames/game_c.sav"));
}

TEST_F(FileselTest, DeleteAsksFirstAndOnlyJumpAnswers) {
    write_slot("game_a.sav", 0, 1);
    filesel_read_summaries();
    open_slot(0);
    confirm(1); // delete game
    EXPECT_EQ(filesel.delete_confirm, 1);
    // The question opens with the no answer selected.
    EXPECT_EQ(filesel.yes_selected, 0);
    screen_input::press(s, ACTION_LEFT);
    frame();
    EXPECT_EQ(filesel.yes_selected, 1);
    // The jump that arrives within the first 30 ticks is ignored.
    for (int i = 0; i < 28; i++) {
        screen_input::press(s, ACTION_JUMP);
        frame();
    }
    EXPECT_TRUE(exists(user("savegames/game_a.sav")));
    EXPECT_EQ(filesel.confirm_delay, 1);
    // Jump is dropped so that this frame only lets the delay reach 0 with no answer given.
    s->hold[ACTION_JUMP] = 0;
    frame();
    EXPECT_EQ(filesel.confirm_delay, 0);
    // After the delay, menu-confirm still does not answer. Only jump does.
    screen_input::press(s, ACTION_MENU_CONFIRM);
    frame();
    s->hold[ACTION_MENU_CONFIRM] = 0;
    EXPECT_TRUE(exists(user("savegames/game_a.sav")));
    EXPECT_EQ(title.screen, TITLE_SCREEN_SLOT_MENU);

    screen_input::press(s, ACTION_JUMP);
    frame();
    // Jump on yes deletes the file, returns to file select and refreshes the summaries, so slot a
    // reads as empty.
    EXPECT_FALSE(exists(user("savegames/game_a.sav")));
    EXPECT_EQ(title.screen, TITLE_SCREEN_FILE_SELECT);
    EXPECT_EQ(filesel.summaries[0].empty, 1);
}

TEST_F(FileselTest, NoRebuildsTheSlotMenu) {
    write_slot("game_a.sav", 0, 1);
    open_slot(0);
    confirm(1);
    for (int i = 0; i < 30; i++)
        frame();
    // Neither menu-left nor menu-confirm moves the yes or no selection.
    screen_input::press(s, ACTION_MENU_LEFT); // menu actions do not answer
    frame();
    s->hold[ACTION_MENU_LEFT] = 0;
    EXPECT_EQ(filesel.yes_selected, 0);
    screen_input::press(s, ACTION_JUMP);
    title_input(s);
    EXPECT_TRUE(exists(user("savegames/game_a.sav")));
    EXPECT_EQ(title.screen, TITLE_SCREEN_SLOT_MENU);
    EXPECT_EQ(filesel.delete_confirm, 0);
    // Answering no rebuilds the slot menu. The panel goes back to the bottom of the 270-high
    // screen, and the delay is re-armed to 30.
    EXPECT_EQ(filesel.panel_y, 270);
    EXPECT_EQ(filesel.confirm_delay, 30);
}

TEST_F(FileselTest, StartFadeOutLastsNinetyFramesWithTheOverlayDippingAndDarkening) {
    ALLEGRO_STATE saved;
    // The target bitmap and the new-bitmap flags are saved here and restored at the end, so the
    // memory-bitmap setup does not reach later tests.
    al_store_state(&saved, ALLEGRO_STATE_TARGET_BITMAP | ALLEGRO_STATE_NEW_BITMAP_PARAMETERS);
    ASSERT_TRUE(al_init_primitives_addon());
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *pic = al_create_bitmap(600, 270);
    ALLEGRO_BITMAP *screen = al_create_bitmap(480, 270);
    al_set_target_bitmap(pic);
    // A white title picture makes 255 minus the red channel read as the overlay's darkness alone.
    al_clear_to_color(al_map_rgb(255, 255, 255));
    render->bitmaps[BMP_TITLE] = pic;
    al_set_target_bitmap(screen);

    filesel_item_new_game(&filesel.slot_menu, s);
    std::vector<int> shade;
    int frames = 0;
    // The cap of 200 ends the loop if the phase never leaves the fade-out.
    while (s->phase == PHASE_FADE_OUT && frames < 200) {
        filesel_fade_out_draw(s, render);
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(screen, 240, 135), &r, &g, &b);
        shade.push_back(255 - r);
        frames++;
    }
    EXPECT_EQ(frames, 90);
    EXPECT_EQ(s->phase, PHASE_DONE);
    ASSERT_EQ(shade.size(), 90u);
    // The shade starts at about 30, dips to about 0 by the sixteenth frame, then darkens to about
    // 148 on the ninetieth.
    EXPECT_NEAR(shade[0], 30, 1);
    EXPECT_NEAR(shade[15], 0, 1);
    EXPECT_NEAR(shade[89], 148, 1);

    // The render context stops pointing at the picture before the picture is destroyed.
    render->bitmaps[BMP_TITLE] = nullptr;
    al_destroy_bitmap(screen);
    al_destroy_bitmap(pic);
    al_restore_state(&saved);
}
