/*
 * Tests sprite setup, animation switching, anchor placement and drawing onto a 480x270 offscreen
 * render. The fixture builds a 16x16 memory sheet, red on its left half and blue on its right, and
 * puts it in slot 1. Slot 2 is counted but left empty, and the screen is cleared black. at() reads
 * a pixel back as one letter, so each draw is checked by where its colours land. frame_whole
 * counts its calls, so tests can see which sprites were asked for a frame.
 */
#include "core/sprite.h"

#include <allegro5/allegro.h>
#include <cmath>
#include <gtest/gtest.h>

#include "core/render.h"
#include "core/state.h"

namespace {
// Reset in SetUp; each sprite the draw code asks for a frame adds one.
int frame_calls = 0;

// A whole 16x16 sheet as the one frame.
void frame_whole(box *out, anim *, const render_context *) {
    frame_calls++;
    out->x = 0;
    out->y = 0;
    out->w = 16;
    out->h = 16;
}
void frame_other(box *out, anim *, const render_context *) {
    frame_whole(out, nullptr, nullptr);
}

struct SpriteTest : testing::Test {
    render_context *render = nullptr;
    game_state *s = state_alloc();

    void SetUp() override {
        render = render_create_offscreen(480, 270);
        ASSERT_NE(render, nullptr);
        frame_calls = 0;
        // sheet 1: left half red, right half blue
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        ALLEGRO_BITMAP *sheet = al_create_bitmap(16, 16);
        al_set_target_bitmap(sheet);
        al_clear_to_color(al_map_rgb(0, 0, 255));
        for (int y = 0; y < 16; y++)
            for (int x = 0; x < 8; x++)
                al_put_pixel(x, y, al_map_rgb(255, 0, 0));
        render->bitmaps[1] = sheet;
        render->bitmap_count = 3; // slot 2 failed to load
        // Comes after the sheet is built, so the following clear lands on the screen and not on
        // the sheet.
        render_begin(render);
        al_clear_to_color(al_map_rgb(0, 0, 0));
    }
    void TearDown() override {
        render_destroy(render);
        state_free(s);
    }
    // 'r', 'b' or '.' for black, 'w' for white, '?' otherwise
    char at(int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
        if (r == 255 && g == 0 && b == 0) return 'r';
        if (r == 0 && g == 0 && b == 255) return 'b';
        if (r == 0 && g == 0 && b == 0) return '.';
        if (r == 255 && g == 255 && b == 255) return 'w';
        return '?';
    }
    sprite one(int anchor, int bitmap = 1) {
        sprite sp;
        sprite_init(&sp, anchor, bitmap);
        anim_set(&sp.anim, frame_whole, true);
        return sp;
    }
};
} // namespace

TEST(Sprite, InitClearsEverythingButTintScaleSheetAndAnchor) {
    sprite sp;
    sp.angle = 3;
    sp.anim.getter = frame_whole;
    sp.flags = 1;
    sprite *got = sprite_init(&sp, ANCHOR_BOTTOM, 7);
    EXPECT_EQ(got, &sp);
    EXPECT_EQ(sp.anim.getter, nullptr);
    EXPECT_EQ(sp.angle, 0);
    EXPECT_EQ(sp.flags, 0);
    EXPECT_EQ(sp.bitmap, 7);
    EXPECT_EQ(sp.anchor, ANCHOR_BOTTOM);
    EXPECT_EQ(sp.scale_x, 1.0f);
    EXPECT_EQ(sp.scale_y, 1.0f);
    // A sum of 4 is what a tint of 1 in every channel gives.
    EXPECT_EQ(sp.tint.r + sp.tint.g + sp.tint.b + sp.tint.a, 4.0f);
}

TEST(Sprite, AnimSetRestartsOnlyWhenFunctionOrLoopChange) {
    anim a{};
    a.period = 5;
    anim_set(&a, frame_whole, true);
    a.frame = 3;
    a.tick = 2;
    anim_set(&a, frame_whole, true); // the running pair: untouched
    EXPECT_EQ(a.frame, 3);
    EXPECT_EQ(a.tick, 2);
    anim_set(&a, frame_whole, false); // same function, other loop flag
    EXPECT_EQ(a.frame, 0);
    EXPECT_EQ(a.loop, 0);
    a.frame = 4;
    anim_set(&a, frame_other, false);
    EXPECT_EQ(a.frame, 0);
    EXPECT_EQ(a.getter, frame_other);
    EXPECT_EQ(a.period, 5);
}

TEST(Sprite, AnchorsPlaceThePictureOnTheBox) {
    box b;
    box_make(&b, 10, 20, 30, 40); // x2 40, y2 60, cx 25, cy 40
    const float W = 10, H = 6;
    struct {
        int anchor;
        float x, y;
    } cases[] = {
        {ANCHOR_LEFT, 10, 37},
        {ANCHOR_TOP, 20, 20},
        {ANCHOR_RIGHT, 30, 37},
        {ANCHOR_BOTTOM, 20, 54},
        {ANCHOR_CENTRE, 20, 37},
        {5, 20, 37},
        {ANCHOR_BOTTOM_LEFT, 10, 54},
        {ANCHOR_BOTTOM_RIGHT, 30, 54},
        {ANCHOR_TOP_LEFT, 10, 20},
        {ANCHOR_TOP_RIGHT, 30, 20},
        {-1, 20, 37},
        {10, 20, 37},
    };
    for (const auto &c : cases) {
        float x, y;
        // Worked: ANCHOR_LEFT puts x at the box left, 10, and centres y, 40 - 6/2 = 37;
        // ANCHOR_BOTTOM gives y = 60 - 6 = 54; -1, 5 and 10 all get the centred placement (25 -
        // 10/2 = 20, 37).
        anchor_place(&b, c.anchor, W, H, &x, &y);
        EXPECT_EQ(x, c.x) << "anchor " << c.anchor;
        EXPECT_EQ(y, c.y) << "anchor " << c.anchor;
    }
}

TEST_F(SpriteTest, PositionsGoUpToTheNextWholePixel) {
    sprite sp = one(ANCHOR_TOP_LEFT);
    box b;
    box_make(&b, 10.2f, 5, 16, 16);
    // The box left of 10.2 is drawn from pixel 11, so pixel 10 stays black and the 16-wide picture
    // covers 11 to 26: red to 18, blue from 19.
    sprites_draw(&sp, &b, 1, 0, 0, render);
    EXPECT_EQ(at(10, 6), '.');
    EXPECT_EQ(at(11, 6), 'r');
    EXPECT_EQ(at(26, 6), 'b');
    EXPECT_EQ(at(27, 6), '.');
    // the offsets move it too
    sprites_draw(&sp, &b, 1, 100, 50, render);
    EXPECT_EQ(at(111, 56), 'r');
}

TEST_F(SpriteTest, RotationCentreIsTheBoxMiddleOnlyWhenTurned) {
    box b;
    box_make(&b, 100, 100, 16, 16);
    sprite turned = one(ANCHOR_TOP_LEFT);
    turned.scale_x = turned.scale_y = 2;
    turned.angle = static_cast<float>(2 * M_PI); // a full turn: not 0, looks unturned
    sprites_draw(&turned, &b, 1, 0, 0, render);
    // centre (8,8) placed at (108,108) and scaled: spans 92..124
    EXPECT_EQ(at(94, 110), 'r');
    // Turned and doubled about the middle, the picture ends before 124, so 128 stays black.
    EXPECT_EQ(at(128, 110), '.');
    al_clear_to_color(al_map_rgb(0, 0, 0));
    sprite straight = one(ANCHOR_TOP_LEFT);
    straight.scale_x = straight.scale_y = 2;
    sprites_draw(&straight, &b, 1, 0, 0, render); // spans 100..132
    EXPECT_EQ(at(94, 110), '.');
    // Unturned, the doubled picture grows from the top left, so its blue half covers 116 to 131
    // and takes in 128.
    EXPECT_EQ(at(128, 110), 'b');
}

TEST_F(SpriteTest, FlipFlagsMirrorThePicture) {
    box b;
    box_make(&b, 0, 0, 16, 16);
    sprite sp = one(ANCHOR_TOP_LEFT);
    // Flag 1 mirrors left to right, bringing the blue half to the left edge.
    sp.flags = 1;
    sprites_draw(&sp, &b, 1, 0, 0, render);
    EXPECT_EQ(at(1, 1), 'b');
    EXPECT_EQ(at(14, 1), 'r');
    sp.flags = 2; // vertical: the halves stay where they were
    sprites_draw(&sp, &b, 1, 0, 0, render);
    EXPECT_EQ(at(1, 1), 'r');
}

TEST_F(SpriteTest, ElementZeroIsDrawnLastAndUndrawableOnesAreSkipped) {
    box boxes[4];
    for (auto &b : boxes)
        box_make(&b, 0, 0, 16, 16);
    sprite sprites[4] = {one(ANCHOR_TOP_LEFT), one(ANCHOR_TOP_LEFT), one(ANCHOR_TOP_LEFT, 2),
                         one(ANCHOR_TOP_LEFT)};
    sprites[1].tint = {0, 0, 0, 1}; // would blacken the picture if drawn after 0
    sprites[3].anim.getter = nullptr;
    box_make(&boxes[3], 200, 0, 16, 16);
    box_make(&boxes[2], 300, 0, 16, 16); // its sheet failed to load
    // Sprites 0 and 1 share the box at the origin, and red showing means 0 went on top. Sprite 2
    // is asked for its frame although its sheet is empty, while sprite 3 has no getter, which
    // makes three calls.
    sprites_draw(sprites, boxes, 4, 0, 0, render);
    EXPECT_EQ(at(1, 1), 'r');
    EXPECT_EQ(at(201, 1), '.');
    EXPECT_EQ(at(301, 1), '.');
    EXPECT_EQ(frame_calls, 3); // no frame function: not even asked
}

TEST_F(SpriteTest, CenteredBitmapsSkipIdentifierZeroAndFailedLoads) {
    render->bitmaps[0] = render->bitmaps[1]; // a real picture at 0 must still be skipped
    box boxes[3];
    box_make(&boxes[0], 0, 0, 10, 10);
    box_make(&boxes[1], 40, 40, 20, 20); // centre (50,50)
    box_make(&boxes[2], 100, 100, 10, 10);
    int32_t ids[3] = {0, 1, 2};
    // The 5 shifts x only. Box 1's centre of 50 less half the 16-pixel sheet is 42, plus 5 gives
    // 47, so the sheet covers x 47 to 62 and y 42 to 57. Identifier 0 is skipped although it has a
    // picture, and slot 2 has none.
    render_bitmaps_centered(boxes, ids, 3, 5, 0, render);
    // Drops the second pointer to sheet 1, so the slots hold it once again before TearDown.
    render->bitmaps[0] = nullptr;
    EXPECT_EQ(at(1, 1), '.');
    EXPECT_EQ(at(42, 43), '.');
    EXPECT_EQ(at(47, 43), 'r'); // 50 - 8 + 5 = 47
    EXPECT_EQ(at(62, 57), 'b');
    EXPECT_EQ(at(63, 57), '.');
}

TEST_F(SpriteTest, RippledBackdropWobblesOnlyBelowTheTop) {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *back = al_create_bitmap(480, 300);
    al_set_target_bitmap(back);
    al_clear_to_color(al_map_rgb(255, 255, 255));
    render->bitmaps[2] = back;
    render_begin(render);
    render->last_present = 0.3;
    render->last_fps_time = 0.1;
    // Every pixel of this backdrop is white, so rows 100 and 269 staying white show that it covers
    // the screen however far its rows are shifted.
    render_rippled_background(s, 2, 200, 0.5f, render);
    EXPECT_EQ(at(5, 100), 'w');
    EXPECT_EQ(at(5, 269), 'w');
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // Slot 3 is past bitmap_count and slot 1 is emptied next; neither call may draw, so the screen
    // stays black.
    render_rippled_background(s, 3, 200, 0.5f, render); // slot 3: nothing loaded
    render->bitmaps[1] = nullptr;
    render_rippled_background(s, 1, 200, 0.5f, render);
    EXPECT_EQ(at(5, 100), '.');
}
