#include "stages/castles/castle_6.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/boss_hopper.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/player.h"
#include "stages/world6/ice_cave.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle6Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        build(castle_6_new);
    }
};
} // namespace

TEST_F(Castle6Test, TheTailMakesTheFloorIcyAndPlacesTheBossDoorAndCoins) {
    EXPECT_EQ(t->player.ground_type, GROUND_ICE);
    const boss_hopper_statics &b = boss_hopper_peek();
    EXPECT_FLOAT_EQ(b.box.x, 3168.0f);
    EXPECT_FLOAT_EQ(b.box.y, 128.0f);
    EXPECT_FLOAT_EQ(b.box.w, 40.0f);
    EXPECT_FLOAT_EQ(b.box.h, 40.0f);
    const actor_exit_door_statics &door = actor_exit_door_peek();
    EXPECT_FLOAT_EQ(door.doorway.x, 3424.0f);
    EXPECT_FLOAT_EQ(door.doorway.y, 144.0f);
    EXPECT_FLOAT_EQ(door.trigger_x, 3360.0f);
    // Coins 2 to 4 are the blocks.
    EXPECT_EQ(t->coins.count, 6);
    ASSERT_EQ(t->item_blocks.count, 3);
    EXPECT_FLOAT_EQ(t->item_blocks.box[0].x, 960.0f);
    EXPECT_FLOAT_EQ(t->item_blocks.box[2].x, 1616.0f);
    EXPECT_EQ(t->coins.coin_number[2], 5);
}

// The castle's tick runs the boss: its first lob goes left half a second in.
TEST_F(Castle6Test, TheBossLobsItsFirstShotLeftHalfASecondIn) {
    for (int f = 0; f < 25; f++)
        castle_6_tick(t);
    EXPECT_EQ(t->lob_shots.count, 0);
    for (int f = 0; f < 6; f++)
        castle_6_tick(t);
    ASSERT_EQ(t->lob_shots.count, 1);
    EXPECT_FLOAT_EQ(t->lob_shots.mx[0].speed, -3.0f);
}

// Behind the level: the pipe castle mirrored, drifting a hundredth of the
// view, then the 55 by 5 ice-cave grid pale and half see-through, every copy
// in or out of view, column by column.
TEST_F(Castle6Test, TheDrawMirrorsThePipeCastleAndLaysTheWholeIceGrid) {
    solid_bitmap(BMP_BG_PIPE_CASTLE, 640, 288, al_map_rgb(0, 100, 0));
    solid_bitmap(BMP_BG_ICE_CAVE, 64, 64, al_map_rgb(0, 0, 200));
    al_set_target_bitmap(render->screen);
    castle_6_fade.alpha = 0.0f;
    t->camera.offset_x[0] = -1000.0f;
    draw_recorder rec;
    castle_6_draw(t, render);
    ALLEGRO_BITMAP *pipe = render->bitmaps[BMP_BG_PIPE_CASTLE];
    ALLEGRO_BITMAP *ice = render->bitmaps[BMP_BG_ICE_CAVE];
    const std::vector<drawn> back = rec.of(pipe), grid = rec.of(ice);
    ASSERT_EQ(back.size(), 1u);
    EXPECT_EQ(back[0].flags, ALLEGRO_FLIP_HORIZONTAL);
    EXPECT_EQ(back[0].x, -10.0f);
    EXPECT_EQ(rec.calls[0].bitmap, pipe) << "the pipe castle first";
    ASSERT_EQ(grid.size(), 275u);
    for (size_t n = 0; n < grid.size(); n++) {
        const int i = static_cast<int>(n) / ICE_CAVE_ROWS, j = static_cast<int>(n) % ICE_CAVE_ROWS;
        ASSERT_EQ(grid[n].kind, DRAWN_TINTED);
        EXPECT_EQ(grid[n].x, 64.0f * i - 1000.0f) << n;
        EXPECT_EQ(grid[n].y, 64.0f * j) << n;
        EXPECT_FLOAT_EQ(grid[n].tint.r, 0.7f);
        EXPECT_FLOAT_EQ(grid[n].tint.a, 0.7f);
    }
    EXPECT_FALSE(al_is_bitmap_drawing_held()) << "the hold ends with the grid";
}

// Outside the run the figure stops the player on the first touch only; in
// the run there is none to touch.
TEST_F(Castle6Test, TheFigureStopsThePlayerOnceAndOnlyOutsideTheRun) {
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_RUN}) {
        SCOPED_TRACE(mode);
        build(castle_6_new, mode);
        player &p = t->player;
        for (int touch = 0; touch < 2; touch++) {
            box_make(&p.box, 3330.0f, 160.0f, p.box.w, p.box.h);
            p.motion_x.speed = 2.0f;
            castle_6_tick(t);
            const bool stopped = p.motion_x.speed == 0.0f;
            EXPECT_EQ(stopped, mode == PLAY_MODE_NORMAL && touch == 0) << touch;
        }
    }
}
