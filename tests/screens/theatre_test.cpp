/*
 * Unit tests of the theatre pieces kept in the shared theatre record: the two block rows that form
 * the curtain, the swinging drapes, the timed picture list, the overlay drawing, and
 * theatre_script_step, which opens the rows, queues a sound and closes them by countdown. Each
 * test calls the matching init itself, because the record outlives a test. The row and drape tests
 * tick with the LevelTest state s, while TheatreFrames needs no fixture. The script test drives
 * its own countdown, so it shows at which values each step happens.
 */
#include "screens/theatre.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <algorithm>

#include "core/assets.h"
#include "core/state.h"
#include "screens/map.h"
#include "tests/level/level_fixture.h"

namespace {
// Accessors for the shared rows, so the tests read the same instance the theatre code moves.
block_row &left_row() {
    return theatre.left_row;
}
block_row &right_row() {
    return theatre.right_row;
}
// Counts blocks whose left edge is exactly x; an exact compare is enough because the tests only
// ask about x values at which blocks are placed or come to rest.
int columns_at(const block_row &row, float x) {
    int n = 0;
    for (int i = 0; i < row.count; i++)
        n += row.boxes[i].x == x;
    return n;
}
} // namespace

TEST_F(LevelTest, TheRowsAreBuiltClosedAndTheFirstTickPutsTheOuterColumnsInside) {
    scene_rows_init();
    // 18 blocks share each column x (checked at 224 and 464), so 144 is 8 columns of 18.
    ASSERT_EQ(left_row().count, 144);
    ASSERT_EQ(right_row().count, 144);
    // Block 0 sits at y -14 and block 17, the eighteenth, at 224, 14 pixels per step, so the index
    // runs down one column before moving on to the next.
    EXPECT_EQ(left_row().boxes[0].y, -14.0f);
    EXPECT_EQ(left_row().boxes[17].y, 224.0f);
    EXPECT_FLOAT_EQ(left_row().x_motion[0].max, 3.02f) << "the top row is the fastest";
    EXPECT_FLOAT_EQ(left_row().x_motion[17].max, 2.68f);
    EXPECT_EQ(columns_at(left_row(), 224.0f), 18);
    EXPECT_EQ(columns_at(right_row(), 464.0f), 18);
    // The first tick moves the left row's column at 224 to 208 and the right row's at 464 to 448;
    // every other column stays where it was built.
    scene_rows_tick(s);
    EXPECT_EQ(columns_at(left_row(), 224.0f), 0);
    EXPECT_EQ(columns_at(left_row(), 208.0f), 18);
    EXPECT_EQ(columns_at(right_row(), 448.0f), 18);
    EXPECT_EQ(columns_at(left_row(), 0.0f), 18) << "nothing else moves";
    EXPECT_EQ(columns_at(right_row(), 240.0f), 18);
    EXPECT_EQ(left_row().rest_x[143], 224.0f) << "the rest keeps the built place";
    EXPECT_EQ(left_row().boxes[143].x2, 240.0f) << "a closed curtain ends at the middle";
    EXPECT_EQ(right_row().boxes[0].x, 240.0f);
}

TEST_F(LevelTest, TheHalvesOpenToTheEdgesAndCloseBackToWhereTheyWereBuilt) {
    scene_rows_init();
    scene_rows_tick(s);
    scene_rows_open();
    int last_arrival = 0;
    // last_arrival is one past the last frame in which either half had not fully gathered at its
    // edge (all left blocks at 0, all right blocks at 448); it must fall between 70 and 78.
    for (int f = 1; f <= 120; f++) {
        scene_rows_tick(s);
        if (columns_at(left_row(), 0.0f) < 144 || columns_at(right_row(), 448.0f) < 144)
            last_arrival = f + 1;
    }
    EXPECT_GE(last_arrival, 70);
    EXPECT_LE(last_arrival, 78);
    EXPECT_EQ(left_row().boxes[143].x2, 32.0f) << "the cloth then spans 0 to 32";
    EXPECT_EQ(right_row().boxes[0].x2, 480.0f) << "and nothing on the right";

    // Closing sends each block back to rest_x, except the columns resting at 224 and 464, which
    // end at 208 and 448 as after the first tick; the loop asserts that no right block passes 448
    // on the way.
    scene_rows_close();
    for (int f = 1; f <= 120; f++) {
        scene_rows_tick(s);
        for (int i = 0; i < right_row().count; i++)
            ASSERT_LE(right_row().boxes[i].x, 448.0f) << "frame " << f << ", block " << i;
    }
    for (int i = 0; i < 144; i++) {
        const float want_left = left_row().rest_x[i] == 224.0f ? 208.0f : left_row().rest_x[i];
        const float want_right = right_row().rest_x[i] == 464.0f ? 448.0f : right_row().rest_x[i];
        EXPECT_EQ(left_row().boxes[i].x, want_left) << i;
        EXPECT_EQ(right_row().boxes[i].x, want_right) << i;
    }
    EXPECT_GT(left_row().x_motion[143].speed, 0.0f) << "the held column keeps pressing";
}

TEST_F(LevelTest, TheDrapesSwingInForThreeUnitsAndOutTogether) {
    // The drapes close for 181 runs; the 182nd switches both on_update callbacks to the opening
    // ones in the same run.
    scene_curtains_init();
    const theatre_curtain &l = theatre.left_curtain, &r = theatre.right_curtain;
    EXPECT_EQ(l.box.w, 143.0f);
    EXPECT_EQ(r.sprite.anchor, ANCHOR_BOTTOM);
    for (int run = 1; run <= 181; run++)
        scene_curtains_tick(s);
    EXPECT_EQ(l.tween.on_update, scene_curtain_left_close_apply);
    EXPECT_NEAR(l.box.y, -72.5f, 0.1f);
    EXPECT_NEAR(r.box.y, 198.5f, 0.1f);
    scene_curtains_tick(s); // the 182nd run ends the closing
    EXPECT_EQ(l.tween.on_update, scene_curtain_left_open_apply);
    EXPECT_EQ(r.tween.on_update, scene_curtain_right_open_apply);
    EXPECT_EQ(l.tween.t, r.tween.t) << "both open in the same tick";
    EXPECT_NEAR(l.sprite.angle, 0.1f, 0.001f);
    EXPECT_NEAR(r.sprite.angle, -0.1f, 0.001f);
    // 400 more runs carry each drape 200 pixels further out (left from -72.5 to -272.5, right from
    // 198.5 to 398.5) and turn them to 0.3 and 0.1.
    for (int run = 0; run < 400; run++)
        scene_curtains_tick(s);
    EXPECT_NEAR(l.box.y, -272.5f, 0.1f);
    EXPECT_NEAR(r.box.y, 398.5f, 0.1f);
    EXPECT_NEAR(l.sprite.angle, 0.3f, 0.001f);
    EXPECT_NEAR(r.sprite.angle, 0.1f, 0.001f);
    EXPECT_NEAR(l.box.y2, l.box.y + 143.0f, 0.01f) << "the boxes are refreshed";
}

// Durations in seconds become frame counts at 60 a second: 0.3 s gives 18, 3.0 s gives 180, 2.0 s
// gives 120.
TEST(TheatreFrames, EachPictureStaysItsFramesAndTheLastStays) {
    scene_frames_clear();
    scene_frames_add(BMP_SCENE_A_FRAME_A, 0.0f);
    scene_frames_add(BMP_SCENE_A_FRAME_B, 0.3f);
    scene_frames_add(BMP_SCENE_B_FRAME_A, 3.0f);
    scene_frames_add(BMP_SCENE_B_FRAME_B, 2.0f);
    const scene_frame_list &f = theatre.frames;
    EXPECT_EQ(f.frames_left[1], 18);
    EXPECT_EQ(f.frames_left[2], 180);
    EXPECT_EQ(f.frames_left[3], 120);
    scene_frames_tick();
    EXPECT_EQ(f.current, 1) << "a picture of 0 s goes in the first tick";
    int ticks = 0;
    while (f.current == 1) {
        scene_frames_tick();
        ticks++;
    }
    EXPECT_EQ(ticks, 19) << "one of 18 frames is replaced in the 19th";
    // After 1000 more ticks the list rests on its last picture, index 3, and does not wrap to the
    // first.
    for (int i = 0; i < 1000; i++)
        scene_frames_tick();
    EXPECT_EQ(f.current, 3);
    // 70 adds overflow the list; each add past THEATRE_FRAME_MAX is dropped and the count stays at
    // the limit.
    for (int i = 0; i < 70; i++)
        scene_frames_add(BMP_SCENE_A_FRAME_A, 1.0f);
    EXPECT_EQ(f.count, THEATRE_FRAME_MAX) << "a full list takes no more";
    // Cleared again because theatre.frames is shared with the tests that follow.
    scene_frames_clear();
}

TEST_F(LevelTest, TheOverlayDrawsTheClothUpToTheInnerBlocksAndTheFloor) {
    // A plain marble bitmap of its own grey lets the floor be told apart from the cloth's dark red
    // (100, 0, 0) and the cleared black.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render->bitmaps[BMP_MARBLE] = al_create_bitmap(480, 30);
    al_set_target_bitmap(render->bitmaps[BMP_MARBLE]);
    al_clear_to_color(al_map_rgb(200, 200, 210));
    scene_rows_init();
    scene_rows_tick(s);
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    scene_theatre_draw(render);
    unsigned char r, g, b;
    // x 5 and 235 lie in the left half, 300 and 475 in the right; all four must read the cloth
    // colour at y 100.
    for (int x : {5, 235, 300, 475}) {
        al_unmap_rgb(al_get_pixel(render->screen, x, 100), &r, &g, &b);
        EXPECT_TRUE(r == 100 && g == 0 && b == 0) << x;
    }
    // At y 250 the marble shows, while y 235 is still the cleared black, so the cloth stops above
    // it at 230.
    al_unmap_rgb(al_get_pixel(render->screen, 100, 250), &r, &g, &b);
    EXPECT_EQ(r, 200) << "the marble floor";
    al_unmap_rgb(al_get_pixel(render->screen, 100, 235), &r, &g, &b);
    EXPECT_EQ(r, 0) << "the cloth ends at 230";
    al_destroy_bitmap(render->bitmaps[BMP_MARBLE]);
    render->bitmaps[BMP_MARBLE] = nullptr;
}

TEST_F(LevelTest, TheScriptOpensSoundsClosesAndLeaves) {
    scene_rows_init();
    // The countdown starts at THEATRE_SCRIPT_FRAMES and each step returns the value it acted on;
    // 420 steps run past its end to show it holds at 0.
    int32_t countdown = THEATRE_SCRIPT_FRAMES;
    int opened = 0, sounded = 0, closed = 0, left = 0;
    for (int f = 1; f <= 420; f++) {
        const float speed = left_row().x_motion[0].speed;
        const int32_t c = theatre_script_step(s, &countdown, 152, SND_PRINCESS_SNORE);
        // Opening shows as the top block's x speed going from 0 to negative, and closing as it
        // turning positive.
        if (speed == 0 && left_row().x_motion[0].speed < 0) opened = c;
        if (speed <= 0 && left_row().x_motion[0].speed > 0) closed = c;
        if (s->sounds.count) {
            sounded = c;
            EXPECT_EQ(s->sounds.ids[0], SND_PRINCESS_SNORE);
            s->sounds.count = 0;
        }
        if (s->phase == PHASE_FADE_OUT && !left) left = c;
    }
    EXPECT_EQ(opened, 350);
    EXPECT_EQ(sounded, 152);
    EXPECT_EQ(closed, 101);
    EXPECT_EQ(left, 1);
    EXPECT_EQ(s->next, map_new);
    EXPECT_EQ(countdown, 0) << "it stays at 0";
}
