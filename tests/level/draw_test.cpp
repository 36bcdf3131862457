/*
 * Draw tests that render into the fixture's 480 x 270 memory screen and check single pixels.
 * LevelDraw fills three bitmap slots with solid colours (green 100 x 50, red 60 x 40, white 4 x
 * 4), sets up one camera view over the whole screen and clears the screen to blue, so any pixel
 * left untouched reads b = 1. The tests cover the cap and fade of signs and where their pictures
 * go, the photograph overlay and the kept copy, the order in which a dying player is drawn, and
 * light placement.
 */
#include "level/draw.h"

#include <gtest/gtest.h>

#include <array>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/sprite.h"
#include "core/state.h"
#include "level/photo.h"
#include "level/signs.h"
#include "level/update.h"
#include "tests/level/level_fixture.h"

namespace {
// Bitmap slots for this file's pictures; TearDown destroys and nulls exactly these three.
constexpr int SHEET_A = 600, SHEET_B = 601, LIGHT = 602;

// Animation getter that always returns the 8 x 8 cell at the sheet's origin, so a sprite draws as
// a plain square of its sheet's colour.
void whole_sheet(box *out, anim *, const render_context *) {
    box_make(out, 0, 0, 8, 8);
}

// Creates a memory bitmap of one colour and restores the previous target only if there was one.
ALLEGRO_BITMAP *filled(int w, int h, ALLEGRO_COLOR c) {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *b = al_create_bitmap(w, h);
    ALLEGRO_BITMAP *was = al_get_target_bitmap();
    al_set_target_bitmap(b);
    al_clear_to_color(c);
    if (was) al_set_target_bitmap(was);
    return b;
}

ALLEGRO_COLOR at(ALLEGRO_BITMAP *b, int x, int y) {
    return al_get_pixel(b, x, y);
}

class LevelDraw : public ::testing::Test {
  protected:
    void SetUp() override {
        render = fixture_render_create();
        s = new game_state{};
        s->camera.count = 1;
        box_make(&s->camera.view[0], 0, 0, 480, 270);
        render->bitmaps[SHEET_A] = filled(100, 50, al_map_rgb(0, 255, 0));
        render->bitmaps[SHEET_B] = filled(60, 40, al_map_rgb(255, 0, 0));
        render->bitmaps[LIGHT] = filled(4, 4, al_map_rgb(255, 255, 255));
        clear(al_map_rgb(0, 0, 255));
    }
    void TearDown() override {
        for (int id : {SHEET_A, SHEET_B, LIGHT})
            al_destroy_bitmap(render->bitmaps[id]);
        // Nulled so that the shared render context holds no pointers to the freed bitmaps.
        render->bitmaps[SHEET_A] = render->bitmaps[SHEET_B] = render->bitmaps[LIGHT] = nullptr;
        fixture_render_destroy(render);
        delete s;
    }
    void clear(ALLEGRO_COLOR c) {
        al_set_target_bitmap(render->screen);
        al_clear_to_color(c);
    }
    game_state *s = nullptr;
    render_context *render = nullptr;
};
} // namespace

TEST_F(LevelDraw, SignsCapAtSixteenAndFadeInTwentyFrames) {
    sign_list &signs = s->signs;
    // 17 adds against a capacity of 16: the 17th is dropped, and box[15] is the 16th sign at x =
    // 10 * 15 = 150.
    for (int i = 0; i < 17; i++)
        level_sign_add(&signs, 10.0f * i, 0, 5, 5, SHEET_A);
    EXPECT_EQ(signs.count, SIGN_CAPACITY);
    EXPECT_EQ(signs.box[15].x, 150.0f);
    // Cutting the list down to one sign isolates the fade of sign 0.
    signs.count = 1;
    box inside, outside;
    box_make(&inside, 1, 1, 2, 2);
    box_make(&outside, 300, 300, 2, 2);
    // While the player's box overlaps the sign, 19 updates stay below full and the 20th reaches
    // it, so each update adds about 1/20; 20 updates away from the sign bring alpha back to 0.
    for (int f = 0; f < 19; f++)
        level_sign_update(&inside, &signs);
    EXPECT_LT(signs.alpha[0], 1.0f);
    level_sign_update(&inside, &signs);
    EXPECT_GE(signs.alpha[0], 1.0f);
    level_sign_update(&inside, &signs);
    EXPECT_GE(signs.alpha[0], 1.0f) << "stops once full";
    EXPECT_LE(signs.alpha[0], 1.0001f);
    for (int f = 0; f < 20; f++)
        level_sign_update(&outside, &signs);
    EXPECT_LE(signs.alpha[0], 1e-6f);
    EXPECT_GE(signs.alpha[0], -1e-6f);
}

TEST_F(LevelDraw, SignPictureGrowsAtTheTopCentreAndTheFirstAddedIsOnTop) {
    level_sign_add(&s->signs, 0, 0, 10, 10, SHEET_B); // 60 x 40, added first
    level_sign_add(&s->signs, 0, 0, 10, 10, SHEET_A); // 100 x 50
    s->signs.alpha[0] = 1.0f;
    s->signs.alpha[1] = 1.0f;
    level_sign_draw(&s->signs, render);
    // The larger picture: (480 - 100) / 2 = 190, 0.2 * (270 - 50) = 44.
    EXPECT_EQ(at(render->screen, 190, 44).g, 1.0f);
    EXPECT_EQ(at(render->screen, 189, 44).b, 1.0f);
    EXPECT_EQ(at(render->screen, 190, 43).b, 1.0f);
    // The first added, 60 x 40 at (210, 46), is drawn over it.
    EXPECT_EQ(at(render->screen, 215, 50).r, 1.0f);
    // Half faded: half size, half tint, still centred.
    clear(al_map_rgb(0, 0, 0));
    // At alpha 0.5 the 60 x 40 picture becomes 30 x 20 centred at x = (480 - 30) / 2 = 225, so x =
    // 226 falls inside it with half the red and x = 224 falls outside.
    s->signs.count = 1;
    s->signs.alpha[0] = 0.5f;
    level_sign_draw(&s->signs, render);
    EXPECT_NEAR(at(render->screen, 226, 50).r, 0.5f, 0.01f);
    EXPECT_EQ(at(render->screen, 224, 50).r, 0.0f);
}

TEST_F(LevelDraw, PhotographOverlayByCountdown) {
    render->font = al_create_builtin_font();
    ASSERT_NE(render->font, nullptr);
    struct row {
        int32_t countdown;
        float band, below; // grey at (400, 30) and (400, 100) over white
    };
    // With the flash at 40 over white, countdowns of 8 and up are expected to show the 0.6 grey
    // band at y = 30, and 7 and below none; y = 100 stays white throughout.
    for (const row &c : {row{60, 0.6f, 1.0f}, row{8, 0.6f, 1.0f}, row{7, 1.0f, 1.0f},
                         row{3, 1.0f, 1.0f}, row{2, 1.0f, 1.0f}, row{0, 1.0f, 1.0f}}) {
        clear(al_map_rgb(255, 255, 255));
        s->photo_countdown = c.countdown;
        s->photo_flash = 40;
        level_photo_draw(s, render);
        EXPECT_NEAR(at(render->screen, 400, 30).r, c.band, 0.01f) << c.countdown;
        EXPECT_NEAR(at(render->screen, 400, 100).r, c.below, 0.01f) << c.countdown;
    }
    // photo_flash is still 40 from the loop above; over black, countdowns 7 and 3 are expected to
    // show 0.6 grey at y = 100, while 2 and 8 show nothing.
    for (const row &c : {row{7, 0.6f, 0.6f}, row{3, 0.6f, 0.6f}, row{2, 0, 0}, row{8, 0, 0}}) {
        clear(al_map_rgb(0, 0, 0));
        s->photo_countdown = c.countdown;
        level_photo_draw(s, render);
        EXPECT_NEAR(at(render->screen, 400, 100).r, c.band, 0.01f) << "flash " << c.countdown;
    }
    al_destroy_font(render->font);
    render->font = nullptr;
}

TEST_F(LevelDraw, KeptPhotographIsOpaqueAtTheDisplaySize) {
    // The lights pass leaves the screen's alpha at 0 where the darkness was opaque.
    clear(al_map_rgba_f(0.2f, 0.4f, 0.6f, 0.0f));
    // The destination rectangle spans x 80..879 and y 10..459 inside the 960 x 470 shot.
    render->dest[0] = 80;
    render->dest[1] = 10;
    render->dest[2] = 800;
    render->dest[3] = 450;
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *shot = al_create_bitmap(960, 470);
    // The sample points check that the copy keeps the screen's colour inside the rectangle with
    // alpha forced to 1, and is opaque black outside it.
    photo_copy_draw(render, shot);
    for (const std::array<int, 2> &xy :
         {std::array{80, 10}, std::array{500, 200}, std::array{879, 459}}) {
        const ALLEGRO_COLOR c = at(shot, xy[0], xy[1]);
        EXPECT_NEAR(c.r, 0.2f, 0.01f);
        EXPECT_NEAR(c.g, 0.4f, 0.01f);
        EXPECT_NEAR(c.b, 0.6f, 0.01f);
        EXPECT_EQ(c.a, 1.0f);
    }
    for (const std::array<int, 2> &xy :
         {std::array{79, 200}, std::array{880, 200}, std::array{500, 9}}) {
        const ALLEGRO_COLOR c = at(shot, xy[0], xy[1]);
        EXPECT_EQ(c.r + c.g + c.b, 0.0f);
        EXPECT_EQ(c.a, 1.0f);
    }
    EXPECT_EQ(al_get_target_bitmap(), render->screen) << "the target is given back";
    al_destroy_bitmap(shot);

    // A take succeeds only after a request and clears that request; with this dest the kept bitmap
    // is expected to be 880 wide.
    photo_copy_reset();
    EXPECT_FALSE(photo_copy_take(render)) << "ordinary frames take nothing";
    photo_copy_request();
    ASSERT_TRUE(photo_copy_take(render));
    ASSERT_NE(photo_copy_bitmap(), nullptr);
    EXPECT_EQ(al_get_bitmap_width(photo_copy_bitmap()), 880);
    EXPECT_EQ(at(photo_copy_bitmap(), 500, 200).a, 1.0f);
    EXPECT_FALSE(photo_copy_requested());
    photo_copy_reset();
}

TEST_F(LevelDraw, DyingPlayerIsDrawnAgainInFrontAndAnInvisibleOneNowhere) {
    // The player (green sheet) and one brick (red sheet) share the 8 x 8 square at (100, 100), so
    // the colour at (103, 103) shows which was drawn last.
    sprite_init(&s->player.sprite, ANCHOR_TOP_LEFT, SHEET_A);
    s->player.sprite.anim.getter = whole_sheet;
    box_make(&s->player.box, 100, 100, 8, 8);
    s->bricks.count = 1;
    sprite_init(&s->bricks.sprite[0], ANCHOR_TOP_LEFT, SHEET_B);
    s->bricks.sprite[0].anim.getter = whole_sheet;
    box_make(&s->bricks.box[0], 100, 100, 8, 8);
    struct row {
        uint8_t visible, dying;
        float green, red; // at the shared spot
    };
    // Rows: visible and alive shows the brick over the player (red); visible and dying shows the
    // player drawn again in front (green); invisible shows only the brick.
    for (const row &c : {row{1, 0, 0, 1}, row{1, 1, 1, 0}, row{0, 1, 0, 1}}) {
        clear(al_map_rgb(0, 0, 0));
        s->player.visible = c.visible;
        s->player.dying = c.dying;
        s->bricks.count = 1;
        level_draw(s, render);
        EXPECT_EQ(at(render->screen, 103, 103).g, c.green) << int(c.visible) << int(c.dying);
        EXPECT_EQ(at(render->screen, 103, 103).r, c.red);
        // Behind the bricks' layer too: alone, the player shows where it is visible.
        clear(al_map_rgb(0, 0, 0));
        // With no bricks, the player is seen exactly when it is visible, whether or not it is
        // dying.
        s->bricks.count = 0;
        level_draw(s, render);
        EXPECT_EQ(at(render->screen, 103, 103).g, c.visible ? 1.0f : 0.0f);
    }
}

// A light identifier of 0 draws nothing. The camera offset of -10 moves a light centred on a box
// centre of 55 to x = 45, and the coin at 150 draws no light.
TEST_F(LevelDraw, LightsSkipIdentifierZero) {
    s->fire_bars.count = 1;
    box_make(&s->fire_bars.box[0], 50, 50, 10, 10);
    s->fire_bars.light_bitmap[0] = LIGHT;
    s->coins.count = 2;
    box_make(&s->coins.box[0], 150, 50, 10, 10);
    s->coins.light_bitmap[0] = 0;
    box_make(&s->coins.box[1], 250, 50, 10, 10);
    s->coins.light_bitmap[1] = LIGHT;
    s->camera.offset_x[0] = -10.0f;
    al_set_target_bitmap(render->effect);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    level_draw_lights(s, render);
    EXPECT_EQ(at(render->effect, 45, 55).r, 1.0f) << "centred on 55 - 10";
    EXPECT_EQ(at(render->effect, 145, 55).r, 0.0f);
    EXPECT_EQ(at(render->effect, 245, 55).r, 1.0f);
}
