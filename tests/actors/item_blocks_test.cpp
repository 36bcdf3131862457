#include "actors/item_blocks.h"

#include "actors/coins.h"
#include "core/assets.h"
#include "core/profile.h"
#include "level/standins.h"
#include "tests/actors/actor_fixture.h"

namespace {
class ItemBlocks : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        standin_log_reset();
    }
    // The body of a player jumping into the block at (bx, by) from below.
    void bump_from_below(float bx, float by) {
        boxes_refresh(s->item_blocks.box, s->item_blocks.count);
        box b;
        box_make(&b, bx, by + 10, 12, 16);
        item_blocks_bump_from_below(s, &b, 1);
    }
    // One frame of what the level does with item blocks.
    void frame() {
        item_blocks_update(s, &s->item_blocks);
        step_pool(s->item_blocks);
    }
};
} // namespace

TEST_F(ItemBlocks, EachContentCodeReleasesItsContentOnTheFirstBumpFrame) {
    struct row {
        int32_t code;
        item_block_content_fn fn;
        const char *call; // the stand-in reached, or null for the coin
        float args[5];
        int nargs;
    };
    // Block at (200, 100): centre x 207.
    const row rows[] = {
        {0, item_block_content_coin, nullptr, {}, 0},
        {9, item_block_content_coin, nullptr, {}, 0},
        {-1, item_block_content_coin, nullptr, {}, 0},
        {1, item_block_content_plant, "pipe_plant_spawn", {192, 88, 0, 1, 1}, 5},
        {2, item_block_content_seeker, "popup_item_spawn_seeker", {200, 100}, 2},
        {3, item_block_content_fleer, "popup_item_spawn_fleer", {200, 100}, 2},
        {4, item_block_content_smasher, "smasher_queue_spawn_at_player_down", {195, 100, 200}, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.code);
        s->item_blocks.count = 0;
        s->coin_pops.count = 0;
        s->sounds.count = 0;
        s->coin_index = 0;
        s->profile.coins[0][0][0] = 0;
        standin_log_reset();
        item_block_spawn_content(s, 200, 100, r.code);
        ASSERT_EQ(s->item_blocks.count, 1);
        EXPECT_EQ(s->item_blocks.content[0], r.fn);
        EXPECT_EQ(s->item_blocks.hits_left[0], 1);
        EXPECT_EQ(s->coin_index, r.call ? 0 : 1) << "only coin blocks take a number";
        bump_from_below(200, 100);
        EXPECT_EQ(sounds_of(SND_BUMP), 1);
        frame();
        EXPECT_EQ(s->item_blocks.hits_left[0], 0);
        EXPECT_EQ(s->item_blocks.hit_cooldown[0], 10);
        if (!r.call) {
            EXPECT_EQ(s->profile.coins[0][0][0], 1) << "counted the moment it is bumped";
            ASSERT_EQ(s->coin_pops.count, 1);
            EXPECT_FLOAT_EQ(s->coin_pops.box[0].x, 200);
            EXPECT_FLOAT_EQ(s->coin_pops.box[0].y, 85);
            continue;
        }
        ASSERT_EQ(standin_recorded.count, 1);
        EXPECT_STREQ(standin_recorded.calls[0], r.call);
        for (int k = 0; k < r.nargs; k++)
            EXPECT_FLOAT_EQ(standin_recorded.args[0][k], r.args[k]) << "argument " << k;
        EXPECT_EQ(sounds_of(SND_POWERUP_APPEARS), r.code == 1 ? 1 : 0);
    }
}

TEST_F(ItemBlocks, AnEmptiedBlockBecomesASpentBlockAtRestHeight) {
    // The seeker's pool answers full (the stand-in gives -1): the block still empties.
    item_block_spawn_content(s, 200, 100.5f, ITEM_CONTENT_SEEKER);
    bump_from_below(200, 100);
    int frames = 0;
    while (s->item_blocks.count > 0 && frames < 60) {
        frame();
        frames++;
        if (s->item_blocks.count) {
            EXPECT_EQ(s->used_blocks.count, 0) << "not while it moves";
        }
    }
    EXPECT_EQ(frames, 11) << "the 12 frames of the bump, replaced on the first at rest";
    EXPECT_EQ(standin_recorded.count, 1) << "one hit, one release";
    ASSERT_EQ(s->used_blocks.count, 1);
    EXPECT_FLOAT_EQ(s->used_blocks.box[0].x, 200);
    EXPECT_FLOAT_EQ(s->used_blocks.box[0].y, 100.5f);
    EXPECT_EQ(s->used_blocks.overlay[0].tint.a, 1.0f);
    bump_from_below(200, 100);
    EXPECT_EQ(sounds_of(SND_BUMP), 1) << "a spent block is no longer an item block";
}

TEST_F(ItemBlocks, AFallingPlayerBumpsAnItemBlockToo) {
    item_block_spawn_content(s, 200, 100, ITEM_CONTENT_FLEER);
    boxes_refresh(s->item_blocks.box, 1);
    box b;
    box_make(&b, 200, 110, 12, 16); // top below the centre line 108
    item_blocks_bump_from_below(s, &b, 1);
    EXPECT_EQ(s->item_blocks.my[0].speed, -0.5f);
}

TEST_F(ItemBlocks, CollectedCoinBlocksStartSpentOutsideTheChainedRun) {
    for (int mode : {PLAY_MODE_NORMAL, PLAY_MODE_RUN}) {
        s->item_blocks.count = 0;
        s->used_blocks.count = 0;
        s->coin_index = 0;
        s->profile.flags[PFLAG_MODE] = mode;
        s->profile.coins[0][0][0] = 1;
        item_block_spawn_content(s, 0, 0, ITEM_CONTENT_COIN);
        EXPECT_EQ(s->coin_index, 1);
        EXPECT_EQ(s->item_blocks.count, mode == PLAY_MODE_RUN ? 1 : 0);
        EXPECT_EQ(s->used_blocks.count, mode == PLAY_MODE_RUN ? 0 : 1);
    }
}

TEST_F(ItemBlocks, FullPoolsLeaveTheCoinNumberAndNumbersPastTheStageAreNeverWritten) {
    s->item_blocks.count = ITEM_BLOCK_MAX;
    s->coin_index = 7;
    item_block_spawn_coin(s, &s->item_blocks, 0, 0);
    EXPECT_EQ(s->coin_index, 7);
    EXPECT_EQ(item_block_spawn(s, 0, 0, item_block_content_coin, 1), -1);
    s->item_blocks.count = 0;
    s->coin_index = 32; // coins[0][0][32] would be coins[0][1][0]
    s->profile.coins[0][1][0] = 1;
    item_block_spawn_coin(s, &s->item_blocks, 0, 0);
    ASSERT_EQ(s->item_blocks.count, 1) << "reads as not collected";
    item_block_content_coin(s, &s->item_blocks, 0);
    s->profile.coins[0][1][0] = 0;
    item_block_content_coin(s, &s->item_blocks, 0);
    EXPECT_EQ(s->profile.coins[0][1][0], 0) << "and is never written";
    s->used_blocks.count = USED_BLOCK_MAX;
    EXPECT_EQ(used_block_spawn(s, 0, 0), -1);
    s->perch_blocks.count = PERCH_BLOCK_MAX;
    EXPECT_EQ(perch_block_spawn(s, 0, 0), -1);
    s->hidden_blocks.count = HIDDEN_BLOCK_MAX;
    EXPECT_EQ(hidden_block_spawn(s, 0, 0), -1);
}

TEST_F(ItemBlocks, AHiddenBlockPutsThePlayerUnderItAndIsBumpedTheSameFrame) {
    hidden_block_spawn(s, 300, 100); // centre y 108
    place_player(301, 104);
    s->player.motion_y = {0.0f, 0.0f, 3.5f, 0.0f};
    hidden_blocks_update(s);
    EXPECT_EQ(s->item_blocks.count, 0) << "only a rising player reveals it";
    s->player.motion_y.speed = -2.0f;
    s->player.dying = 1;
    hidden_blocks_update(s);
    EXPECT_EQ(s->item_blocks.count, 0) << "nor a dying one";
    s->player.dying = 0;
    hidden_blocks_update(s);
    EXPECT_EQ(s->hidden_blocks.count, 0);
    ASSERT_EQ(s->item_blocks.count, 1);
    EXPECT_FLOAT_EQ(s->player.box.y, 108);
    EXPECT_FLOAT_EQ(s->player.motion_y.speed, 3);
    EXPECT_EQ(s->player.jump_phase, JUMP_FALL);
    // The rest of the level frame: motion, refresh, then the bump test.
    motion_apply(&s->player.box, &s->player.motion_x, &s->player.motion_y, s->fps);
    box_refresh(&s->player.box);
    boxes_refresh(s->item_blocks.box, 1);
    item_blocks_bump_from_below(s, &s->player.box, 1);
    EXPECT_EQ(sounds_of(SND_BUMP), 1);
    frame();
    EXPECT_EQ(s->profile.coins[0][0][0], 1);
}

TEST_F(ItemBlocks, RevealedHiddenBlocksTakeTheNextNumbersInRevealOrder) {
    hidden_block_spawn(s, 100, 100);
    hidden_block_spawn(s, 200, 100);
    hidden_block_spawn(s, 300, 100);
    s->coin_index = 5;
    hidden_block_reveal(s, 2);
    hidden_block_reveal(s, 0);
    EXPECT_EQ(s->hidden_blocks.count, 1);
    EXPECT_FLOAT_EQ(s->hidden_blocks.box[0].x, 200) << "the last box moved into the slot";
    ASSERT_EQ(s->item_blocks.count, 2);
    EXPECT_FLOAT_EQ(s->item_blocks.box[0].x, 300);
    EXPECT_EQ(s->item_blocks.coin_number[0], 5);
    EXPECT_FLOAT_EQ(s->item_blocks.box[1].x, 100);
    EXPECT_EQ(s->item_blocks.coin_number[1], 6);
    hidden_block_reveal(s, 3);
    EXPECT_EQ(s->hidden_blocks.count, 1) << "an index outside the live blocks does nothing";
}

TEST_F(ItemBlocks, APerchBlockQueuesOneTrapBladeOnItsTop) {
    ASSERT_EQ(perch_block_spawn(s, 400, 120), 0);
    EXPECT_FLOAT_EQ(s->perch_blocks.box[0].cy, 128);
    ASSERT_EQ(standin_recorded.count, 1);
    EXPECT_STREQ(standin_recorded.calls[0], "trap_blade_queue_spawn_at_player");
    EXPECT_FLOAT_EQ(standin_recorded.args[0][0], 400);
    EXPECT_FLOAT_EQ(standin_recorded.args[0][1], 104);
    EXPECT_FLOAT_EQ(standin_recorded.args[0][2], 402);
}
