#include "stages/castle_8/castle_8_room_b.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "actors/boss_wall_smasher.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "core/assets.h"
#include "core/state.h"
#include "stages/castle_8/castle_8_room_c.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle8RoomBTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        build(castle_8_room_b_new);
    }
};
} // namespace

TEST_F(Castle8RoomBTest, TheSetupLaysBricksTheGiantTheSignTheHiddenCoinAndTheDoor) {
    EXPECT_EQ(t->bricks.count, 185);
    EXPECT_FLOAT_EQ(t->bricks.box[0].x, 864.0f) << "the first of (y, x) order";
    EXPECT_FLOAT_EQ(t->player.box.x, 128.0f);
    EXPECT_EQ(t->launchers.count, 2);
    EXPECT_EQ(t->view_triggers.count, 9) << "the chasers wait on the view";
    EXPECT_EQ(t->player_triggers.count, 7) << "the blades on the player";
    EXPECT_EQ(boss_wall_smasher_peek().active, 0);
    EXPECT_FLOAT_EQ(boss_wall_smasher_peek().box.x, 16.0f);
    ASSERT_EQ(t->signs.count, 1);
    EXPECT_EQ(t->signs.bitmap[0], BMP_PLODD_SIGN);
    EXPECT_EQ(t->hidden_blocks.count, 1);
    ASSERT_EQ(t->warp_pipes.count, 1);
    EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 3376.0f);
    EXPECT_EQ(t->warp_pipes.target[0], castle_8_room_c_new);
    EXPECT_EQ(castle_8_room_b_trap_fired, 0);
}

// The hidden block holds stage coin 8: revealed, a coin block with that
// number and the index on to 9; a spent block once coin 8 is taken.
TEST_F(Castle8RoomBTest, TheHiddenBlockRevealsCoinEight) {
    hidden_block_reveal(t, 0);
    EXPECT_EQ(coin_number_at(2736.0f, 112.0f, true), 8);
    EXPECT_EQ(t->coin_index, 9);
    profile p{};
    p.world = 7;
    p.stage = 4;
    p.coins[7][4][8] = 1;
    build(castle_8_room_b_new, PLAY_MODE_NORMAL, &p);
    hidden_block_reveal(t, 0);
    EXPECT_EQ(coin_number_at(2736.0f, 112.0f, true), -2);
    EXPECT_EQ(t->used_blocks.count, 1);
}

// Once per entry, on the first tick past 2704: two bullets at view 0's
// right edge, 3056 and 3088 high (below the room: only heard), gone on
// the next tick; a full pool counts as fired; a new setup re-arms it.
TEST_F(Castle8RoomBTest, TheCannonTrapIsHeardOnceAnEntry) {
    right_edge_at(2704.0f);
    castle_8_room_b_tick(t);
    EXPECT_EQ(castle_8_room_b_trap_fired, 0) << "2704 is not past it";
    t->sounds.count = 0;
    right_edge_at(2704.5f);
    castle_8_room_b_tick(t);
    ASSERT_EQ(t->bullets.count, 2);
    const float x = t->camera.view[0].x2;
    EXPECT_FLOAT_EQ(t->bullets.box[0].x, x);
    EXPECT_FLOAT_EQ(t->bullets.box[0].y, 3056.0f);
    EXPECT_FLOAT_EQ(t->bullets.box[1].y, 3088.0f);
    EXPECT_FLOAT_EQ(t->bullets.mx[1].speed, -2.0f);
    EXPECT_EQ(sounds_at(SND_CANNON, x + 12.0f), 2);
    EXPECT_EQ(castle_8_room_b_trap_fired, 1);
    // The level's despawn takes the first body outside its window a frame.
    castle_8_room_b_tick(t);
    EXPECT_EQ(t->bullets.count, 1);
    castle_8_room_b_tick(t);
    EXPECT_EQ(t->bullets.count, 0) << "outside the window: gone";
    right_edge_at(2000.0f);
    castle_8_room_b_tick(t);
    right_edge_at(2800.0f);
    castle_8_room_b_tick(t);
    EXPECT_EQ(t->bullets.count, 0) << "back and forth fires nothing more";

    castle_8_room_b_setup(t, render, audio);
    EXPECT_EQ(castle_8_room_b_trap_fired, 0);
    t->bullets.count = BULLET_MAX;
    right_edge_at(2710.0f);
    castle_8_room_b_tick(t);
    EXPECT_EQ(castle_8_room_b_trap_fired, 1) << "a full pool: fired all the same";
}

// The giant sleeps while the player's right edge is at 366 or less, wakes on
// the first tick beyond and moves from the next; it kills inside its column.
TEST_F(Castle8RoomBTest, TheGiantWakesPast366AndKillsOnlyInItsColumn) {
    right_edge_at(366.0f);
    castle_8_room_b_tick(t);
    EXPECT_EQ(boss_wall_smasher_peek().active, 0);
    right_edge_at(366.5f);
    castle_8_room_b_tick(t);
    EXPECT_EQ(boss_wall_smasher_peek().active, 1);
    EXPECT_FLOAT_EQ(boss_wall_smasher_peek().box.x, 16.0f);
    castle_8_room_b_tick(t);
    EXPECT_FLOAT_EQ(boss_wall_smasher_peek().box.x, 18.5f);
    // Back to the room's left end, which the view has scrolled past.
    t->camera.view[0].x = 0.0f;
    box_refresh(&t->camera.view[0]);
    // Its column is cx +- 32 = 37 .. 101 on the next tick: just outside it,
    // at the box's left end, the player lives.
    box_make(&t->player.box, 20.0f, 100.0f, t->player.box.w, t->player.box.h);
    t->player.motion_x.speed = t->player.motion_y.speed = 0.0f;
    castle_8_room_b_tick(t);
    EXPECT_EQ(t->player.dying, 0);
    box_make(&t->player.box, 60.0f, 30.0f, t->player.box.w, t->player.box.h);
    castle_8_room_b_tick(t);
    EXPECT_EQ(t->player.dying, 1) << "in the column, at any height";
}

// The chaser at 352 on the first tick; the two at 1648 together, in the
// first frame that starts with the view's right edge past 1640 (the queue
// is read before the view follows the player); six blades and six knife
// sounds in the frame the player passes 2608.
TEST_F(Castle8RoomBTest, BladesAndChasersComeInTheirFrames) {
    castle_8_room_b_tick(t);
    EXPECT_EQ(t->chasers.count, 1);
    // The player walked right above the room, the view following it, until
    // the queue reaches the pair.
    int fired = 0;
    float edge = 0.0f;
    for (float x2 = t->player.box.x2; x2 < 2200.0f && fired < 2; x2 += 2.0f) {
        right_edge_at(x2);
        edge = t->camera.view[0].x2;
        const int queued = t->view_triggers.count, had = t->chasers.count;
        castle_8_room_b_tick(t);
        fired = queued - t->view_triggers.count;
        if (edge > 1640.0f) {
            ASSERT_EQ(fired, 2) << "both at once";
            ASSERT_EQ(t->chasers.count, had + 2);
        }
    }
    ASSERT_EQ(fired, 2);
    EXPECT_GT(edge, 1640.0f) << "not before";
    const chaser_pool &c = t->chasers;
    const int a = c.count - 2, b = c.count - 1;
    EXPECT_NEAR(c.box[a].x, 1648.0f, 2.0f);
    EXPECT_NEAR(c.box[b].x, 1648.0f, 2.0f);
    EXPECT_NEAR(std::min(c.box[a].y, c.box[b].y), 48.0f, 2.0f);
    EXPECT_NEAR(std::max(c.box[a].y, c.box[b].y), 128.0f, 2.0f);
    right_edge_at(2240.5f);
    castle_8_room_b_tick(t);
    EXPECT_EQ(t->trap_blades.count, 1);
    t->sounds.count = 0;
    right_edge_at(2608.5f);
    castle_8_room_b_tick(t);
    EXPECT_EQ(t->trap_blades.count, 7);
    int knives = 0;
    for (int i = 0; i < t->sounds.count; i++)
        knives += t->sounds.ids[i] == SND_KNIFE;
    EXPECT_EQ(knives, 6);
}
