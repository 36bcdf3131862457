/*
 * Checks the cave room reached through stage 1-2's door. Each test uses enter, which registers
 * stage 1-2's restart, sets the profile to stage index 1 and marks the room's coins 10 to 13 as
 * taken or not before setup runs. The tests then check the layout, coin numbering and modes, and
 * show that a death in the room restarts stage 1-2. A last test shows the backdrop brightening as
 * the view moves right.
 */
#include "stages/world1/stage_1_2_room.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actors/coins.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "level/player.h"
#include "actors/unlock_pickups.h"
#include "core/profile.h"
#include "stages/world1/stage_1_2.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Room12Test : public StageTest {
  protected:
    // As entering through stage 1-2's door leaves it: 1-2's restart
    // registered, the profile on stage 1-2.
    game_state *enter(int32_t mode = PLAY_MODE_NORMAL, bool coins_taken = false) {
        // Registered before the room is made, so the test can tell that the room adds no restart
        // of its own.
        level_set_restart_factory(stage_1_2_new);
        make(stage_1_2_room_new, mode);
        t->profile.stage = 1;
        // Coins 10 to 13 of world 0, stage 1 belong to the room, following stage 1-2's coins 0 to
        // 9.
        for (int n = 10; n <= 13; n++)
            t->profile.coins[0][1][n] = coins_taken;
        set_up();
        return t;
    }
};
} // namespace

TEST_F(Room12Test, SetupLaysOutTheCaveAndKeepsStageOneTwosRestart) {
    enter();
    expect_layout_counts(t, "stage_1_2_room");
    EXPECT_FLOAT_EQ(t->player.box.x, 64.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 160.0f);
    EXPECT_FLOAT_EQ(t->goal.x, 1072.0f);
    EXPECT_FLOAT_EQ(t->goal.y, 112.0f);
    EXPECT_EQ(level_restart_factory(), stage_1_2_new) << "the room registers none of its own";
    const float coin_x[] = {176, 192, 464, 480};
    ASSERT_EQ(t->coins.count, 4);
    for (int n = 0; n < 4; n++) {
        // Each expected coin is found by position, since pool order is not fixed; a coin missing
        // at that spot leaves -1 and fails.
        int found = -1;
        for (int i = 0; i < 4; i++)
            if (t->coins.box[i].x == coin_x[n] && t->coins.box[i].y == 144.0f)
                found = t->coins.coin_number[i];
        EXPECT_EQ(found, 10 + n) << "after stage 1-2's ten";
    }
    EXPECT_EQ(t->coin_index, 14);
    // World 0, stage 1 counts 14 coins: ten from stage 1-2 and four from the room.
    EXPECT_EQ(level_coin_total(0, 1), 14);
    EXPECT_EQ(t->warp_pipes.count, 0);
    ASSERT_EQ(t->unlock_pickups.count, 1) << "world 1's pickup on the ledge past the pit";
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].x, 672.0f);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].y, 160.0f);
    EXPECT_EQ(t->unlock_pickups.flag_index[0], PFLAG_SECRET);
}

// Normal and new-game-plus play leave out coins the profile marks as taken. The chained run lays
// all four out whatever was taken. coin_index stays 14 in every case, so numbering never shifts.
TEST_F(Room12Test, TakenCoinsAreLeftOutAndNoModeSetsAnExit) {
    const struct {
        int32_t mode;
        bool taken;
        int coins;
    } cases[] = {{PLAY_MODE_NORMAL, false, 4},
                 {PLAY_MODE_NORMAL, true, 0},
                 {PLAY_MODE_NEW_GAME_PLUS, true, 0},
                 {PLAY_MODE_RUN, true, 4}};
    for (const auto &c : cases) {
        enter(c.mode, c.taken);
        EXPECT_EQ(t->coins.count, c.coins) << c.mode << " " << c.taken;
        EXPECT_EQ(t->coin_index, 14);
        EXPECT_EQ(t->exit_next, nullptr) << c.mode;
    }
}

TEST_F(Room12Test, ADeathInTheRoomStartsStageOneTwoAgain) {
    enter();
    // Over the pit at columns 45 to 47, which has no bottom.
    t->player.box.x = 730.0f;
    t->player.box.y = 150.0f;
    box_refresh(&t->player.box);
    // Runs while the main phase lasts; the fall into the bottomless pit must end it within 300
    // frames.
    EXPECT_GT(run_while_main(300), 0);
    EXPECT_EQ(t->player.died, 1);
    // Plays frames until the fade-out begins, up to 400, so the next stage can be read.
    for (int f = 0; f < 400 && t->phase != PHASE_FADE_OUT; f++)
        frame(t, render);
    ASSERT_EQ(t->phase, PHASE_FADE_OUT);
    EXPECT_EQ(t->next, stage_1_2_new);
}

TEST_F(Room12Test, TheBackdropBrightensWithTheViewToAThird) {
    enter();
    solid_bitmap(BMP_BG_CAVE, 32, 32, al_map_rgb(200, 200, 200));
    al_set_target_bitmap(render->screen);
    const struct {
        float view_x;
        int want;
    } cases[] = {{0.0f, 0}, {320.0f, 32}, {656.0f, 66}};
    for (const auto &c : cases) {
        t->camera.view[0].x = c.view_x;
        t->camera.offset_x[0] = -c.view_x;
        stage_1_2_room_draw(t, render);
        EXPECT_NEAR(px(render->screen, 10, 10, 0), c.want, 1) << c.view_x;
        // The backdrop is 32 pixels wide, so x 100 shows the black the screen was cleared to.
        EXPECT_EQ(px(render->screen, 100, 10, 0), 0) << "cleared to black";
    }
}
