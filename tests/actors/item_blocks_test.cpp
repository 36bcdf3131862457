/*
 * Tests item blocks: how a content code picks the content function, how a bump from below releases
 * that content, and how an emptied block turns into a spent block. The fixture's bump_from_below
 * refreshes the block boxes and bumps with a 12 x 16 body. Its frame runs item_blocks_update and
 * then steps the pool, in the level's order. One expect helper per content checks what the block
 * at (200, 100) leaves behind. Other tests cover coin numbering through coin_index and
 * profile.coins, full pools, hidden blocks revealed by a rising player, and perch blocks that
 * queue a trap blade.
 */
#include "actors/item_blocks.h"

#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/fast_runners.h"
#include "actors/pipe_plants.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "core/profile.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
class ItemBlocks : public ActorTest {
  protected:
    // The body of a player jumping into the block at (bx, by) from below.
    void bump_from_below(float bx, float by) {
        // Refreshing first gives the bump test each block's edges and centre from its current x
        // and y.
        boxes_refresh(s->item_blocks.box, s->item_blocks.count);
        box b;
        // The body's top at by + 10 lies below the block's centre line at by + 8 but inside its 16
        // px height.
        box_make(&b, bx, by + 10, 12, 16);
        item_blocks_bump_from_below(s, &b, 1);
    }
    // One frame of what the level does with item blocks.
    void frame() {
        item_blocks_update(s, &s->item_blocks);
        step_pool(s->item_blocks);
    }
};

// What each content leaves behind for the block at (200, 100), centre x 207.
void expect_coin(game_state *s) {
    // With coin_index at 0 the block takes number 0, so the flag lands in coins[0][0][0].
    EXPECT_EQ(s->profile.coins[0][0][0], 1) << "counted the moment it is bumped";
    ASSERT_EQ(s->coin_pops.count, 1);
    EXPECT_FLOAT_EQ(s->coin_pops.box[0].x, 200);
    EXPECT_FLOAT_EQ(s->coin_pops.box[0].y, 85);
}
void expect_plant(game_state *s) {
    // Spawned at (192, 88): the upward pipe's mouth 16 px in and down.
    const pipe_plant_pool &p = s->pipe_plants;
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.base_x[0], 208);
    EXPECT_FLOAT_EQ(p.base_y[0], 104);
    EXPECT_EQ(p.shooter[0], 1);
    EXPECT_EQ(p.direction[0], PIPE_PLANT_UP);
}
// Seeker and fleer differ only in their frame getter and the drift timer's callback, which is
// compared against index_thunk of the matching per-index timer function.
void expect_popup(game_state *s, frame_fn frame, void (*drift)(void *, int)) {
    const popup_item_pool &p = s->popup_items;
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 200);
    EXPECT_FLOAT_EQ(p.box[0].y, 100);
    EXPECT_EQ(p.sprite[0].anim.getter, frame);
    EXPECT_EQ(p.drift_timer[0].fn, drift);
}
void expect_seeker(game_state *s) {
    expect_popup(s, frame_popup_seeker, index_thunk<popup_item_timer_seek>);
}
void expect_fleer(game_state *s) {
    expect_popup(s, frame_popup_fleer, index_thunk<popup_item_timer_flee>);
}
void expect_smasher(game_state *s) {
    // Queued on the player's list at the block's x, 5 px left of the block.
    EXPECT_EQ(s->smashers.count, 0) << "not before the player passes";
    ASSERT_EQ(s->player_triggers.count, 1);
    EXPECT_FLOAT_EQ(s->player_triggers.x[0], 200);
    // Firing the list at x 201 passes the trigger at 200, and the smasher spawns 5 px left, at
    // 195.
    triggers_fire(s, &s->player_triggers, 201);
    ASSERT_EQ(s->smashers.count, 1);
    EXPECT_FLOAT_EQ(s->smashers.box[0].x, 195);
    EXPECT_FLOAT_EQ(s->smashers.box[0].y, 100);
    EXPECT_FLOAT_EQ(s->smashers.my[0].speed, 6);
    EXPECT_EQ(s->smashers.sprite[0].anim.getter, frame_smasher_down);
}
} // namespace

TEST_F(ItemBlocks, EachContentCodeReleasesItsContentOnTheFirstBumpFrame) {
    struct row {
        int32_t code;
        item_block_content_fn fn;
        void (*expect)(game_state *);
    };
    // Codes 0, 9 and -1 all map to the coin content; 1 is the plant, 2 the seeker, 3 the fleer and
    // 4 the smasher.
    const row rows[] = {
        {0, item_block_content_coin, expect_coin},
        {9, item_block_content_coin, expect_coin},
        {-1, item_block_content_coin, expect_coin},
        {1, item_block_content_plant, expect_plant},
        {2, item_block_content_seeker, expect_seeker},
        {3, item_block_content_fleer, expect_fleer},
        {4, item_block_content_smasher, expect_smasher},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.code);
        // Every pool and counter the contents touch is zeroed, so each row starts with a single
        // block in slot 0.
        s->item_blocks.count = 0;
        s->coin_pops.count = 0;
        s->sounds.count = 0;
        s->coin_index = 0;
        s->profile.coins[0][0][0] = 0;
        s->pipe_plants.count = s->popup_items.count = s->smashers.count = 0;
        s->player_triggers.count = 0;
        item_block_spawn_content(s, 200, 100, r.code);
        ASSERT_EQ(s->item_blocks.count, 1);
        EXPECT_EQ(s->item_blocks.content[0], r.fn);
        EXPECT_EQ(s->item_blocks.hits_left[0], 1);
        const bool coin = r.fn == item_block_content_coin;
        EXPECT_EQ(s->coin_index, coin ? 1 : 0) << "only coin blocks take a number";
        bump_from_below(200, 100);
        EXPECT_EQ(sounds_of(SND_BUMP), 1);
        // The bump only starts the block moving; the release happens on the next frame, which
        // spends the hit and starts a 10-frame cooldown.
        frame();
        EXPECT_EQ(s->item_blocks.hits_left[0], 0);
        EXPECT_EQ(s->item_blocks.hit_cooldown[0], 10);
        r.expect(s);
        // Only the plant plays the power-up sound.
        EXPECT_EQ(sounds_of(SND_POWERUP_APPEARS), r.code == 1 ? 1 : 0);
    }
}

TEST_F(ItemBlocks, AnEmptiedBlockBecomesASpentBlockAtRestHeight) {
    // The seeker's pool answers full: the block still empties.
    s->popup_items.count = POPUP_ITEM_MAX;
    // A fractional y shows the spent block keeps the spawn y exactly.
    item_block_spawn_content(s, 200, 100.5f, ITEM_CONTENT_SEEKER);
    bump_from_below(200, 100);
    int frames = 0;
    // Runs frames until the item block leaves its pool, capped at 60. While it exists no spent
    // block may appear, so the swap happens within one frame.
    while (s->item_blocks.count > 0 && frames < 60) {
        frame();
        frames++;
        if (s->item_blocks.count) {
            EXPECT_EQ(s->used_blocks.count, 0) << "not while it moves";
        }
    }
    EXPECT_EQ(frames, 11) << "the 12 frames of the bump, replaced on the first at rest";
    EXPECT_EQ(s->popup_items.count, POPUP_ITEM_MAX) << "one hit, one release, refused";
    ASSERT_EQ(s->used_blocks.count, 1);
    EXPECT_FLOAT_EQ(s->used_blocks.box[0].x, 200);
    EXPECT_FLOAT_EQ(s->used_blocks.box[0].y, 100.5f);
    EXPECT_EQ(s->used_blocks.overlay[0].tint.a, 1.0f);
    // A second bump at the same spot finds no item block.
    bump_from_below(200, 100);
    EXPECT_EQ(sounds_of(SND_BUMP), 1) << "a spent block is no longer an item block";
}

TEST_F(ItemBlocks, AFallingPlayerBumpsAnItemBlockToo) {
    item_block_spawn_content(s, 200, 100, ITEM_CONTENT_FLEER);
    boxes_refresh(s->item_blocks.box, 1);
    box b;
    box_make(&b, 200, 110, 12, 16); // top below the centre line 108
    item_blocks_bump_from_below(s, &b, 1);
    // item_blocks_bump_from_below takes boxes only and no speed, so a body moving down bumps the
    // block upward just as a rising one does.
    EXPECT_EQ(s->item_blocks.my[0].speed, -0.5f);
}

TEST_F(ItemBlocks, CollectedCoinBlocksStartSpentOutsideTheChainedRun) {
    // In normal mode, a block whose coin is already flagged in the profile is placed as a spent
    // block; in run mode it stays a live item block. Either way it uses number 0 and advances
    // coin_index.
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
    // With the item pool full, the coin spawn neither uses a number nor adds a block, and
    // item_block_spawn returns -1.
    item_block_spawn_coin(s, &s->item_blocks, 0, 0);
    EXPECT_EQ(s->coin_index, 7);
    EXPECT_EQ(item_block_spawn(s, 0, 0, item_block_content_coin, 1), -1);
    s->item_blocks.count = 0;
    s->coin_index = 32; // coins[0][0][32] would be coins[0][1][0]
    s->profile.coins[0][1][0] = 1;
    // Number 32 lies outside the stage's row, so the set flag at coins[0][1][0] is not read as
    // collected and the block spawns live.
    item_block_spawn_coin(s, &s->item_blocks, 0, 0);
    ASSERT_EQ(s->item_blocks.count, 1) << "reads as not collected";
    // Collecting such a coin writes nothing: after the flag is cleared and the coin collected
    // again, it stays 0.
    item_block_content_coin(s, &s->item_blocks, 0);
    s->profile.coins[0][1][0] = 0;
    item_block_content_coin(s, &s->item_blocks, 0);
    EXPECT_EQ(s->profile.coins[0][1][0], 0) << "and is never written";
    // Each spent, perch and hidden pool refuses a spawn with -1 once full.
    s->used_blocks.count = USED_BLOCK_MAX;
    EXPECT_EQ(used_block_spawn(s, 0, 0), -1);
    s->perch_blocks.count = PERCH_BLOCK_MAX;
    EXPECT_EQ(perch_block_spawn(s, 0, 0), -1);
    s->hidden_blocks.count = HIDDEN_BLOCK_MAX;
    EXPECT_EQ(hidden_block_spawn(s, 0, 0), -1);
}

TEST_F(ItemBlocks, AHiddenBlockPutsThePlayerUnderItAndIsBumpedTheSameFrame) {
    // The block at y 100 has its centre line at 108; the player at y 104 overlaps it from below.
    hidden_block_spawn(s, 300, 100); // centre y 108
    place_player(301, 104);
    s->player.motion_y = {0.0f, 0.0f, 3.5f, 0.0f};
    hidden_blocks_update(s);
    EXPECT_EQ(s->item_blocks.count, 0) << "only a rising player reveals it";
    // A negative y speed means rising, but the dying flag still blocks the reveal.
    s->player.motion_y.speed = -2.0f;
    s->player.dying = 1;
    hidden_blocks_update(s);
    EXPECT_EQ(s->item_blocks.count, 0) << "nor a dying one";
    s->player.dying = 0;
    hidden_blocks_update(s);
    EXPECT_EQ(s->hidden_blocks.count, 0);
    ASSERT_EQ(s->item_blocks.count, 1);
    // The reveal snaps the player's top to 108, the block's centre line, and sends it down at 3 in
    // the fall phase, so the same frame's motion and bump test still hit the new block.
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
    // Revealed out of order, 2 then 0, the blocks take 5 and 6 in reveal order. Removing slot 2,
    // the last, leaves slots 0 and 1. Removing slot 0 then moves the last live box, at x 200, into
    // slot 0.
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
    // The perch block's centre y is 128, 8 px below its y of 120.
    ASSERT_EQ(perch_block_spawn(s, 400, 120), 0);
    EXPECT_FLOAT_EQ(s->perch_blocks.box[0].cy, 128);
    ASSERT_EQ(s->player_triggers.count, 1);
    EXPECT_FLOAT_EQ(s->player_triggers.x[0], 402) << "2 px into the block";
    // Firing at 401 does not pass the trigger at 402; firing at 403 does.
    triggers_fire(s, &s->player_triggers, 401);
    EXPECT_EQ(s->trap_blades.count, 0);
    triggers_fire(s, &s->player_triggers, 403);
    ASSERT_EQ(s->trap_blades.count, 1);
    // Spawned at (400, 104), it stands on the block: 6 px in, 4 px down.
    EXPECT_FLOAT_EQ(s->trap_blades.box[0].x, 406);
    EXPECT_FLOAT_EQ(s->trap_blades.box[0].y2, 120);
    EXPECT_EQ(sounds_of(SND_KNIFE), 1);
}
