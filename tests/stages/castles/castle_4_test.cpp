/*
 * Tests castle 4's layout and the flickering drawing it shares with castle 3. The layout test
 * reads the pools and actor statics after build. The draw test builds each castle in turn, calls
 * its draw function 20 times onto the screen and samples pixels, with a solid blue pyramid bitmap
 * and no tile sheet.
 */
#include "stages/castles/castle_4.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/boss_pouncer.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "stages/castles/castle_3.h"
#include "tests/stages/stage_fixture.h"

namespace {
using Castle4Test = StageTest;
} // namespace

TEST_F(Castle4Test, TheTailPlacesThePlatformStacksBossAndTwoSigns) {
    build(castle_4_new);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().doorway.x, 3440.0f);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().doorway.y, 112.0f);
    // One falling platform, at 1536, that drops at 1632.
    ASSERT_EQ(t->trigger_platforms.count, 1);
    EXPECT_FLOAT_EQ(t->trigger_platforms.box[0].x, 1536.0f);
    EXPECT_FLOAT_EQ(t->trigger_platforms.fall_x[0], 1632.0f);
    ASSERT_EQ(t->segment_stacks.count, 2);
    EXPECT_EQ(t->segment_stacks.piece_count[0], 6) << "a head on five";
    EXPECT_EQ(t->segment_stacks.piece_count[1], 5);
    const boss_pouncer_statics &b = boss_pouncer_peek();
    // The boss sleeps at (2400, 320) until it is woken.
    EXPECT_EQ(b.active, 0);
    EXPECT_FLOAT_EQ(b.box.x, 2400.0f);
    EXPECT_FLOAT_EQ(b.box.y, 320.0f);
    ASSERT_EQ(t->signs.count, 2);
    EXPECT_EQ(t->signs.bitmap[0], BMP_GRIMVIS_SIGN);
    EXPECT_FLOAT_EQ(t->signs.box[0].x, 160.0f);
    EXPECT_EQ(t->signs.bitmap[1], BMP_EXIT_IN_MOUTH_SIGN);
    EXPECT_FLOAT_EQ(t->signs.box[1].x, 3024.0f);
    EXPECT_EQ(t->coins.count, 3);
    EXPECT_EQ(t->item_blocks.count, 2);
}

// Castles 3-5 and 4-5 clear to a new dark red and green every call, blue
// always 0; 4-5's pyramids stand 424 apart from x 0 at y 16.
TEST_F(Castle4Test, TheHallsFlickerAndThePyramidsStandInARow) {
    // Pure blue marks the pyramids, since the flickering clear always leaves blue at 0.
    solid_bitmap(BMP_BG_PYRAMID, 16, 16, al_map_rgb(0, 0, 250));
    // The ceiling's tiles would cover the pyramids' row: the tiles stay out
    // even when an earlier test in this process left a tile sheet loadable.
    ALLEGRO_BITMAP *const tiles = render->bitmaps[BMP_TILESET];
    // The sheet is saved here and put back at the end of the test.
    render->bitmaps[BMP_TILESET] = nullptr;
    // Each row pairs a castle's factory with its draw function and its fade, so both halls go
    // through the same checks.
    const struct {
        state_factory castle;
        void (*draw)(game_state *, render_context *);
        castle_fade *fade;
    } castles[] = {{castle_3_new, castle_3_draw, &castle_3_fade},
                   {castle_4_new, castle_4_draw, &castle_4_fade}};
    al_set_target_bitmap(render->screen);
    for (const auto &c : castles) {
        build(c.castle);
        // With the fade at 0 the sampled clear colour is not tinted.
        c.fade->alpha = 0.0f;
        bool changed = false;
        int first_r = -1;
        // Over 20 draws each sample at (300, 100) must have red and green from 30 to 59 and no
        // blue, and at least one red must differ from the first.
        for (int f = 0; f < 20; f++) {
            c.draw(t, render);
            const int r = px(render->screen, 300, 100, 0), g = px(render->screen, 300, 100, 1);
            EXPECT_TRUE(r >= 30 && r <= 59 && g >= 30 && g <= 59) << r << " " << g;
            EXPECT_EQ(px(render->screen, 300, 100, 2), 0);
            if (first_r < 0) first_r = r;
            changed = changed || r != first_r;
        }
        EXPECT_TRUE(changed);
    }
    // The screen holds castle 4's last draw: pyramids 16 wide at x 0 and 424 cover x 2 and 426 but
    // not 200, and row 14 lies above their top at 16.
    for (int x : {2, 426})
        EXPECT_GE(px(render->screen, x, 18, 2), 240) << x;
    EXPECT_EQ(px(render->screen, 200, 18, 2), 0);
    EXPECT_EQ(px(render->screen, 2, 14, 2), 0) << "from y 16 down";
    render->bitmaps[BMP_TILESET] = tiles;
}
