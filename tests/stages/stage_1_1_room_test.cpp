/*
 * Tests the room that stage 1-1's door leads into: its layout and spawn, that no mode gives it an
 * exit or pipe, how its hidden block numbers and spends its coin, that a fall restarts the room,
 * its scrolling backdrop, and the door from stage 1-1. Each test builds the room through StageTest
 * after stage 1-1's statics are reset.
 */
#include "stages/world1/stage_1_1_room.h"

#include <gtest/gtest.h>

#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "level/player.h"
#include "stages/world1/stage_1_1.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Room11Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        stage_1_1_statics_reset();
    }
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        return StageTest::build(stage_1_1_room_new, mode);
    }
    // A rising player inside the hidden block, as a jump from below leaves it.
    void hit_hidden_block() {
        t->player.box.x = 2738.0f;
        t->player.box.y = 136.0f;
        box_refresh(&t->player.box);
        t->player.motion_y.speed = -3.0f;
        hidden_blocks_update(t);
    }
};
} // namespace

TEST_F(Room11Test, SetupLaysOutTheRoomAndPlacesTheHiddenBlockLast) {
    build();
    expect_layout_counts(t, "stage_1_1_room");
    EXPECT_EQ(t->bricks.count, 121);
    EXPECT_FLOAT_EQ(t->bricks.box[0].x, 848.0f) << "the title starts at x 848";
    EXPECT_FLOAT_EQ(t->player.box.x, 64.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 80.0f);
    EXPECT_FLOAT_EQ(t->goal.x, 3440.0f);
    EXPECT_FLOAT_EQ(t->goal.y, 192.0f);
    EXPECT_EQ(level_restart_factory(), stage_1_1_room_new) << "a death restarts the room";
    ASSERT_EQ(t->coins.count, 3);
    for (int i = 0; i < 3; i++) {
        EXPECT_FLOAT_EQ(t->coins.box[i].x, 2704.0f + 16 * i);
        // Numbers 3, 4 and 5, after stage 1-1's three coins.
        EXPECT_EQ(t->coins.coin_number[i], 3 + i) << "the room goes on from stage 1-1's three";
    }
    ASSERT_EQ(t->hidden_blocks.count, 1);
    EXPECT_FLOAT_EQ(t->hidden_blocks.box[0].x, 2736.0f);
    EXPECT_FLOAT_EQ(t->hidden_blocks.box[0].y, 128.0f);
    // The three room coins use numbers up to 5, so the next number is 6, the hidden block's. Stage
    // 1-1 counts 7 coins in all.
    EXPECT_EQ(t->coin_index, 6);
    EXPECT_EQ(level_coin_total(0, 0), 7);
}

TEST_F(Room11Test, NoModeGivesTheRoomAnExitOrADoor) {
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
        build(mode);
        EXPECT_EQ(t->exit_next, nullptr) << mode;
        EXPECT_EQ(t->warp_pipes.count, 0) << mode;
    }
}

// A taken coin six leaves a used block where an item block would stand. Run mode places every coin
// whatever the profile holds.
TEST_F(Room11Test, TheHiddenBlockHoldsCoinSixOrIsSpentWhenItWasTaken) {
    // Collected room coins are left out, but their numbers are used all the
    // same, so the hidden block's coin is number 6 whatever was taken.
    const struct {
        int32_t mode;
        bool coins_taken, six_taken;
        int coins, coin_blocks, spent;
    } cases[] = {{PLAY_MODE_NORMAL, false, false, 3, 1, 0},
                 {PLAY_MODE_NORMAL, true, false, 0, 1, 0},
                 {PLAY_MODE_NORMAL, true, true, 0, 0, 1},
                 {PLAY_MODE_RUN, true, true, 3, 1, 0}};
    for (const auto &c : cases) {
        // Built by hand so the mode and taken coins are in the profile before level_reset and
        // setup read them.
        drop();
        t = stage_1_1_room_new();
        t->profile.flags[PFLAG_MODE] = c.mode;
        for (int n = 3; n <= 5; n++)
            t->profile.coins[0][0][n] = c.coins_taken;
        t->profile.coins[0][0][6] = c.six_taken;
        t->fps = 60.0;
        level_reset(t);
        t->setup(t, render, audio);
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.coins_taken << c.six_taken);
        EXPECT_EQ(t->coins.count, c.coins);
        EXPECT_EQ(t->coin_index, 6);
        hit_hidden_block();
        EXPECT_EQ(t->hidden_blocks.count, 0);
        ASSERT_EQ(t->item_blocks.count, c.coin_blocks);
        if (c.coin_blocks) {
            EXPECT_EQ(t->item_blocks.coin_number[0], 6);
        }
        EXPECT_EQ(t->used_blocks.count, c.spent);
        // The number is used up, taken or not, so coin_index always reaches 7.
        EXPECT_EQ(t->coin_index, 7);
        EXPECT_GT(t->player.motion_y.speed, 0.0f) << "the player is knocked back down";
    }
}

TEST_F(Room11Test, AFallBetweenThePlatformsRestartsTheRoom) {
    build();
    // 120 frames in the main phase with no input leave the player standing on the platform.
    EXPECT_EQ(run_while_main(120), -1) << "lands on the first platform and stays";
    EXPECT_EQ(t->phase, PHASE_MAIN);
    EXPECT_GT(t->player.contact.ground, 0);
    in.hold(ACTION_LEFT); // off the platform's left end, into the drop
    EXPECT_GT(run_while_main(600), 0);
    EXPECT_EQ(t->player.died, 1);
    // The death has up to 400 frames to reach the fade-out.
    for (int f = 0; f < 400 && t->phase != PHASE_FADE_OUT; f++)
        frame(t, render);
    ASSERT_EQ(t->phase, PHASE_FADE_OUT);
    // After the death the room names itself as successor.
    EXPECT_EQ(t->next, stage_1_1_room_new);
}

TEST_F(Room11Test, DrawClearsToNightBlueAndScrollsFiveCavesAtHalfSpeed) {
    build();
    solid_bitmap(BMP_BG_CAVE, 16, 16, al_map_rgb(200, 0, 0));
    al_set_target_bitmap(render->screen);
    // ox -1000: the copies stand at -500, -20, 460, 940 and 1420.
    t->camera.offset_x[0] = -1000.0f;
    stage_1_1_room_draw(t, render);
    EXPECT_EQ(px(render->screen, 300, 10, 0), 0);
    // Pixel 300, 10 is above the backdrop, so it shows the clear colour: red 0, blue 24.
    EXPECT_EQ(px(render->screen, 300, 10, 2), 24);
    EXPECT_EQ(px(render->screen, 465, 30, 0), 200) << "the copy at 960 + 0.5 ox";
    EXPECT_EQ(px(render->screen, 455, 30, 0), 0);
    EXPECT_EQ(px(render->screen, 465, 20, 0), 0) << "the backdrop starts at y 25";
}

TEST_F(Room11Test, StageOneOnesDoorLeadsIntoTheRoom) {
    StageTest::build(stage_1_1_new);
    t->player.box.x = 3000.0f;
    // Stands the player on the floor top at y 224, near x 3000.
    t->player.box.y = 224.0f - t->player.box.h;
    box_refresh(&t->player.box);
    for (int f = 0; f < 200 && t->phase != PHASE_FADE_OUT; f++)
        frame(t, render);
    ASSERT_EQ(t->phase, PHASE_FADE_OUT);
    EXPECT_EQ(t->next, stage_1_1_room_new);
    // The room is reached through the door, not by a death restart.
    EXPECT_EQ(t->player.died, 0);
}
