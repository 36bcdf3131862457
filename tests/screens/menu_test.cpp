/*
 * Checks the menu module by running menu_update and then menu_repeat_tick once per simulated
 * frame, against a fresh game_state whose actions are held or released through screen_input. The
 * callbacks take only plain arguments, so they record into file-scope vectors, and the fixture
 * constructor clears those vectors before each test. The fixture owns the menu and the state and
 * frees both when it is destroyed. Drawing is checked by reading back pixels from memory bitmaps.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <vector>

#include "core/render.h"
#include "screens/menu.h"
#include "tests/screens/screen_input.h"

namespace {
// These live at file scope because the callbacks receive no test object; any test that reads them
// relies on the fixture constructor having cleared them.
std::vector<int> confirmed, framed;
std::vector<float> drawn_y;

// Stores the selection at the moment confirm fires, which shows which item a confirm landed on.
void on_confirm_record(menu *m, game_state *) {
    confirmed.push_back(m->selected);
}
void on_frame_a(game_state *) {
    framed.push_back(0);
}
void on_frame_b(game_state *) {
    framed.push_back(1);
}
// Only the y argument is kept, so the draw test can see where each picture row began.
void on_draw_record(float, float y, int) {
    drawn_y.push_back(y);
}

struct MenuTest : testing::Test {
    game_state *s = state_alloc();
    screen_input in;
    menu *m = new menu{};

    MenuTest() {
        in.bind(s);
        confirmed.clear();
        framed.clear();
        drawn_y.clear();
        menu_init(m);
    }
    ~MenuTest() override {
        delete m;
        state_free(s);
    }
    // All n items share one confirm callback; the default of nullptr leaves confirm with nothing
    // to record.
    void add(int n, menu_confirm_fn c = nullptr) {
        for (int i = 0; i < n; i++) {
            menu_item it{};
            it.on_confirm = c;
            menu_add_item(m, it);
        }
    }
    // The repeat timings the tests expect are counted in these update-then-tick pairs.
    void frame() {
        menu_update(m, s);
        menu_repeat_tick(m);
    }
};
} // namespace

TEST_F(MenuTest, HeldDownRepeatsEveryTwelveFramesAndWraps) {
    add(4);
    in.hold(ACTION_DOWN);
    std::vector<int> at;
    for (int f = 0; f < 37; f++) {
        frame();
        // With four items, the frames sampled here are 0, 12, 24 and 36, and they give 1, 2, 3 and
        // then 0 as the selection wraps past the last item.
        if (f % 12 == 0) at.push_back(m->selected);
        // Between steps the selection holds still. For example, f = 13 gives 13 / 12 + 1 = 2.
        // Frame 36 is left out because it wraps to 0.
        if (f % 12 != 0 && f < 36) {
            EXPECT_EQ(m->selected, f / 12 + 1) << f;
        }
    }
    EXPECT_EQ(at, (std::vector<int>{1, 2, 3, 0}));

    // Twelve idle frames, one repeat period, pass before up is pressed.
    in.release_all(s);
    for (int f = 0; f < 12; f++)
        frame();
    in.hold(ACTION_MENU_UP);
    frame();
    // Moving up from item 0 wraps to the last item.
    EXPECT_EQ(m->selected, 3);
}

TEST_F(MenuTest, SeventeenthItemIsIgnored) {
    add(17);
    // The seventeenth add is dropped, and count stops at the cap.
    EXPECT_EQ(m->count, MENU_ITEM_MAX);
}

TEST_F(MenuTest, HeldConfirmFiresEveryFrameOnTheMovedSelection) {
    add(3, on_confirm_record);
    in.hold(ACTION_MENU_CONFIRM);
    frame();
    frame();
    EXPECT_EQ(confirmed, (std::vector<int>{0, 0}));
    in.hold(ACTION_DOWN);
    for (int f = 0; f < 12; f++)
        frame(); // the repeat runs out
    // This drops the confirms recorded while down was held.
    confirmed.clear();
    in.hold(ACTION_JUMP);
    // This is the thirteenth frame since down was first held, so the repeat has taken the
    // selection to 2. A confirm reporting 2 shows that the move is applied before the confirm
    // within one frame.
    frame();
    EXPECT_EQ(confirmed, (std::vector<int>{2}));
}

TEST_F(MenuTest, OnFrameOnlyForTheSelectedItem) {
    menu_item a{}, b{};
    a.on_frame = on_frame_a;
    b.on_frame = on_frame_b;
    menu_add_item(m, a);
    menu_add_item(m, b);
    frame();
    frame();
    // The selection is set directly, without input, so that only the dispatch of on_frame is under
    // test.
    m->selected = 1;
    frame();
    EXPECT_EQ(framed, (std::vector<int>{0, 0, 1}));
}

TEST_F(MenuTest, DrawStacksPicturesAndDimsTheUnselected) {
    ALLEGRO_STATE saved;
    // The test changes the target bitmap and the new-bitmap flags; both are put back at the end.
    al_store_state(&saved, ALLEGRO_STATE_TARGET_BITMAP | ALLEGRO_STATE_NEW_BITMAP_PARAMETERS);
    ASSERT_TRUE(al_init_primitives_addon());
    // Memory bitmaps need no display.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *pic = al_create_bitmap(100, 40);
    ALLEGRO_BITMAP *screen = al_create_bitmap(480, 270);
    al_set_target_bitmap(pic);
    al_clear_to_color(al_map_rgb(255, 255, 255));
    render_context *render = new render_context{};
    render->width = 480;
    render->height = 270;

    for (int i = 0; i < 3; i++) {
        menu_item it{};
        // Rows are 40 apart, the picture height, starting at 90, so the empty row 1 still takes
        // the slot at 130 and row 2 starts at 170.
        it.picture = i == 1 ? nullptr : pic; // a row without a picture keeps its place
        it.on_draw = on_draw_record;
        menu_add_item(m, it);
    }
    auto draw_with = [&](int selected) {
        m->selected = selected;
        al_set_target_bitmap(screen);
        // The screen is cleared to transparent black, so any pixel not drawn reads red 0.
        al_clear_to_color(al_map_rgba(0, 0, 0, 0));
        menu_draw(m, 90, render);
    };
    auto red = [&](int x, int y) {
        unsigned char r, g, b, a;
        al_unmap_rgba(al_get_pixel(screen, x, y), &r, &g, &b, &a);
        return static_cast<int>(r);
    };

    draw_with(2);
    // There are two entries, one for each row with a picture, each one pixel below its row top of
    // 90 or 170.
    EXPECT_EQ(drawn_y, (std::vector<float>{91, 171}));
    // Selected row 2 is drawn at full size: 100x40 centred on x 240, covering x 190 to 289 and y
    // 171 to 210.
    EXPECT_EQ(red(240, 170), 0);
    EXPECT_EQ(red(240, 171), 255);
    EXPECT_EQ(red(190, 210), 255);
    EXPECT_EQ(red(240, 211), 0);
    // Item 0 unselected: 80x32 at (200, 90), tinted 0.3.
    EXPECT_NEAR(red(240, 90), 77, 2);
    EXPECT_NEAR(red(240, 121), 77, 2);
    EXPECT_EQ(red(240, 122), 0);
    EXPECT_EQ(red(199, 100), 0);
    EXPECT_NEAR(red(200, 100), 77, 2);

    draw_with(0);
    // Once row 0 is selected, row 2 shrinks to the dimmed 32-pixel height and starts at its row
    // top of 170.
    EXPECT_NEAR(red(240, 170), 77, 2);
    EXPECT_NEAR(red(240, 201), 77, 2);
    EXPECT_EQ(red(240, 202), 0);

    delete render;
    al_destroy_bitmap(screen);
    al_destroy_bitmap(pic);
    al_restore_state(&saved);
}
