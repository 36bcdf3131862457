/*
 * Checks stage 1-2: its layout and trigger placement, coin numbering under each play mode and the
 * lightning bolt near the goal. The bolt lives in the shared stage_1_2_lightning record, which is
 * reset before and after every test. Its box is rebuilt by each build, while its flash count
 * carries over. Bolt tests hold the player still beside the strip and call stage_1_2_tick once,
 * then count thunder sounds and read the player's dying flag. Draw tests paint solid pictures and
 * read screen pixels to find where each layer landed.
 */
#include "stages/world1/stage_1_2.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actors/chasers.h"
#include "actors/coins.h"
#include "actors/effects.h"
#include "actors/item_blocks.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/level.h"
#include "level/player.h"
#include "level/player_death.h"
#include "actors/pipe_plants.h"
#include "actors/smashers.h"
#include "stages/world1/stage_1_2_room.h"
#include "stages/world1/stage_1_3.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage12Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        // Reset on both sides because build keeps the flash count; a flash left by one test would
        // otherwise show in the next.
        stage_1_2_lightning_reset();
    }
    void TearDown() override {
        stage_1_2_lightning_reset();
        StageTest::TearDown();
    }
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        return StageTest::build(stage_1_2_new, mode);
    }
    // The player held still at (x, y) with its size w x h: no zones to push
    // it and no frame rate to accelerate it.
    void hold_player_at(float x, float y, float w = 12.0f, float h = 16.0f) {
        // Clearing the zones and zeroing fps keeps the tick from moving the player off the spot
        // being tested.
        t->zone_count = 0;
        t->fps = 0.0;
        player &pl = t->player;
        box_make(&pl.box, x, y, w, h);
        pl.motion_x.speed = pl.motion_y.speed = 0.0f;
    }
    // Counts queued SND_THUNDER2 sounds; one is queued each time the bolt strikes.
    int thunders() const {
        int n = 0;
        for (int k = 0; k < t->sounds.count; k++)
            n += t->sounds.ids[k] == SND_THUNDER2;
        return n;
    }
};
} // namespace

TEST_F(Stage12Test, SetupLaysOutTheStageWithItsPoolsAndTriggers) {
    build();
    expect_layout_counts(t, "stage_1_2");
    EXPECT_FLOAT_EQ(t->player.box.x, 16.0f);
    EXPECT_FLOAT_EQ(t->player.box.y, 224.0f);
    EXPECT_FLOAT_EQ(t->goal.x, 3440.0f);
    EXPECT_FLOAT_EQ(t->goal.y, 224.0f);
    EXPECT_EQ(level_restart_factory(), stage_1_2_new);
    EXPECT_EQ(t->bricks.count, 22);
    EXPECT_EQ(t->item_blocks.count, 7);
    EXPECT_EQ(t->coins.count, 3);
    EXPECT_EQ(t->pipe_plants.count, 13);
    // The seven chasers and four shell walkers wake as the view reaches 8
    // pixels before them.
    const float spawn_x[] = {1792, 1312, 544, 736, 960, 1376, 1520, 1840, 2224, 2592, 2736};
    ASSERT_EQ(t->view_triggers.count, 11);
    for (float x : spawn_x) {
        int found = 0;
        for (int i = 0; i < t->view_triggers.count; i++)
            found += t->view_triggers.a[i] == x && t->view_triggers.x[i] == x - 8.0f;
        EXPECT_EQ(found, 1) << x;
    }
    // A single brick decoy wall, 64 by 64 at (3184, 176).
    const decoy_wall_pool &d = t->decoy_walls;
    ASSERT_EQ(d.count, 1);
    EXPECT_FLOAT_EQ(d.box[0].x, 3184.0f);
    EXPECT_FLOAT_EQ(d.box[0].y, 176.0f);
    EXPECT_FLOAT_EQ(d.box[0].w, 64.0f);
    EXPECT_FLOAT_EQ(d.box[0].h, 64.0f);
    EXPECT_EQ(d.bitmap[0], BMP_DECOY_BRICK_WALL);
}

// Odd coin numbers 1, 3, 5, 7 and 9 are marked taken in some cases. Outside the chained run, a
// taken block coin leaves a spent block, and coin_number_at reads -2 for the missing coin. Every
// coin keeps its table number n either way, and coin_index stays at 10.
TEST_F(Stage12Test, TheTenCoinsTakeTheirNumbersInTableOrderWhateverWasCollected) {
    // Blocks #2, 7, 8, 15, 16, 21, 23 and coins #13, 14, 33 of the table.
    struct {
        float x, y;
        bool block;
    } order[] = {{384, 112, true},   {128, 144, true},  {144, 144, true}, {1936, 160, false},
                 {1952, 160, false}, {112, 176, true},  {160, 176, true}, {2896, 176, true},
                 {2928, 176, true},  {1552, 224, false}};
    const struct {
        int32_t mode;
        bool odd_taken;
    } cases[] = {{PLAY_MODE_NORMAL, false}, {PLAY_MODE_NORMAL, true}, {PLAY_MODE_RUN, true}};
    for (const auto &c : cases) {
        make(stage_1_2_new, c.mode);
        // Stage index 1 is the one whose coins[0][1] entries are marked.
        t->profile.stage = 1;
        for (int n = 1; n < 10; n += 2)
            t->profile.coins[0][1][n] = c.odd_taken;
        set_up();
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.odd_taken);
        EXPECT_EQ(t->coin_index, 10);
        const bool left_out = c.odd_taken && c.mode != PLAY_MODE_RUN;
        for (int n = 0; n < 10; n++) {
            const bool gone = left_out && n % 2 == 1;
            if (order[n].block) {
                int spent = 0;
                for (int i = 0; i < t->used_blocks.count; i++)
                    spent += t->used_blocks.box[i].x == order[n].x;
                EXPECT_EQ(spent, gone ? 1 : 0) << n;
            }
            EXPECT_EQ(coin_number_at(order[n].x, order[n].y, order[n].block), gone ? -2 : n) << n;
        }
    }
}

TEST_F(Stage12Test, TheBoltIsBuiltAfreshButItsFlashCarriesOver) {
    stage_1_2_lightning.flash = 3;
    stage_1_2_lightning.box.x2 = 99.0f;
    build();
    const stage_1_2_lightning_record &k = stage_1_2_lightning;
    EXPECT_FLOAT_EQ(k.box.x, 3376.0f);
    EXPECT_FLOAT_EQ(k.box.y, 24.0f);
    EXPECT_FLOAT_EQ(k.box.w, 21.0f);
    EXPECT_FLOAT_EQ(k.box.h, 200.0f);
    // The box's derived fields stay zero: build sets x, y, w and h only.
    EXPECT_EQ(k.box.x2 + k.box.y2 + k.box.cx + k.box.cy, 0.0f) << "nothing refreshes it";
    EXPECT_EQ(k.sprite.bitmap, BMP_MASTER);
    EXPECT_EQ(k.sprite.anchor, ANCHOR_TOP_LEFT);
    EXPECT_EQ(k.sprite.anim.period, 3);
    EXPECT_EQ(k.sprite.anim.getter, frame_lightning);
    EXPECT_EQ(k.sprite.anim.loop, 1);
    // All four tint channels sum to 4, each at 1.
    EXPECT_EQ(k.sprite.tint.r + k.sprite.tint.g + k.sprite.tint.b + k.sprite.tint.a, 4.0f);
    // The flash of 3 set before build survives it.
    EXPECT_EQ(k.flash, 3);
}

TEST_F(Stage12Test, OnlyTheBoltsMiddleStripBurns) {
    // The strip (3378, 24, 2, 200) against whole-pixel, strict overlap.
    const struct {
        float x, y;
        bool burns;
        const char *edge;
    } cases[] = {{3367.9f, 100.0f, true, "right 3379"}, {3366.9f, 100.0f, false, "right 3378"},
                 {3379.9f, 100.0f, true, "left 3379"},  {3380.0f, 100.0f, false, "left 3380"},
                 {3373.0f, 9.5f, true, "bottom 25"},    {3373.0f, 8.9f, false, "bottom 24"},
                 {3373.0f, 223.9f, true, "top 223"},    {3373.0f, 224.0f, false, "top 224"}};
    for (const auto &c : cases) {
        build();
        hold_player_at(c.x, c.y);
        stage_1_2_tick(t);
        EXPECT_EQ(thunders(), c.burns ? 1 : 0) << c.edge;
        EXPECT_EQ(t->player.dying, c.burns ? 1 : 0) << c.edge;
    }
}

TEST_F(Stage12Test, ATouchThundersFlashesPuffsAndBurnsOnce) {
    build();
    // On the raised block under the bolt, spanning x 3379.
    hold_player_at(3374.0f, 208.0f);
    // The level's own update draws random numbers first; the puffs' speeds
    // are found in the generator's sequence, each vertical before its
    // horizontal.
    float seq[400];
    // seq logs 400 values drawn the same way after seed 99. Reseeding to 99 makes the tick's own
    // draws come from that same sequence.
    game_srand(99);
    for (float &v : seq)
        v = rand_float(-1.0f, 2.0f);
    game_srand(99);
    stage_1_2_tick(t);
    ASSERT_EQ(thunders(), 1);
    EXPECT_FLOAT_EQ(t->sounds.xs[t->sounds.count - 1], 3379.0f) << "at the strip's centre";
    EXPECT_EQ(stage_1_2_lightning.flash, 6);
    // The strike asks for more puffs than the pool holds, so it stops at PUFF_MAX.
    ASSERT_EQ(t->puffs.count, PUFF_MAX) << "of 64, the pool keeps 32";
    EXPECT_FLOAT_EQ(t->puffs.box[0].x, 3380.0f);
    EXPECT_FLOAT_EQ(t->puffs.box[0].y, 216.0f);
    const puff_pool &p = t->puffs;
    bool in_order = false;
    // Puff 0's vertical and horizontal speeds, then puff 1's, must sit at four consecutive places
    // in the sequence.
    for (int j = 0; j + 3 < 400 && !in_order; j++)
        in_order = seq[j] == p.my[0].speed && seq[j + 1] == p.mx[0].speed &&
                   seq[j + 2] == p.my[1].speed && seq[j + 3] == p.mx[1].speed;
    EXPECT_TRUE(in_order) << "the vertical speed is drawn first";
    for (int i = 0; i < p.count; i++) {
        EXPECT_GE(p.mx[i].speed, -1.0f);
        EXPECT_LE(p.mx[i].speed, 1.0f);
    }
    EXPECT_EQ(t->player.dying, 1);
    EXPECT_EQ(t->player.dust_frames, PLAYER_BURN_DUST_FRAMES) << "a burn";
    // Sounds are cleared so a second thunder would show, but none comes while the player is dying.
    t->sounds.count = 0;
    stage_1_2_tick(t);
    EXPECT_EQ(thunders(), 0) << "a dying player is not tested again";
}

TEST_F(Stage12Test, AnInvisiblePlayerIsStruckAgainEveryFrame) {
    build();
    hold_player_at(3374.0f, 208.0f);
    // While invisible the death never takes hold, so every tick tests and strikes again.
    t->player.visible = 0;
    for (int f = 0; f < 3; f++)
        stage_1_2_tick(t);
    EXPECT_EQ(thunders(), 3);
    EXPECT_EQ(t->player.dying, 0) << "the death is refused while invisible";
}

TEST_F(Stage12Test, TheFlashShowsOnSixDrawsWhoeverDrawsThem) {
    build();
    solid_bitmap(BMP_LIGHTNING, 16, 16, al_map_rgb(255, 255, 0));
    stage_1_2_lightning.flash = 6;
    // At offset -3200 the bolt, at world x 3376, starts at screen x 176, so its 16-wide picture
    // covers pixel 180.
    t->camera.offset_x[0] = -3200.0f;
    al_set_target_bitmap(render->screen);
    int shown = 0;
    // Each of the nine draws counts down the flash of 6 until it reaches 0. Only the first six
    // show the bolt, and draw alone does the counting.
    for (int f = 0; f < 9; f++) {
        stage_1_2_draw(t, render);
        shown += px(render->screen, 180, 4, 2) == 0; // yellow over the sky's blue
    }
    EXPECT_EQ(shown, 6);
    EXPECT_EQ(stage_1_2_lightning.flash, 0);
}

TEST_F(Stage12Test, DrawPutsTheBackdropsAtTheirParallax) {
    build();
    solid_bitmap(BMP_BG_CLOUDS, 8, 8, al_map_rgb(255, 255, 255));
    solid_bitmap(BMP_BG_HILLS, 32, 16, al_map_rgb(255, 0, 0));
    solid_bitmap(BMP_BG_BUSHES, 32, 16, al_map_rgb(0, 0, 255));
    // ox -3040: the hills at (float)(0.005 * -3040.0) = -15.2, the bushes at -30.4.
    t->camera.offset_x[0] = -3040.0f;
    al_set_target_bitmap(render->screen);
    stage_1_2_draw(t, render);
    const struct {
        int x, y;
        unsigned char r, g, b;
    } cases[] = {{300, 100, 200, 240, 255}, {4, 4, 255, 255, 255},  {15, 12, 255, 0, 0},
                 {18, 12, 200, 240, 255},   {15, 8, 200, 240, 255}, {1, 170, 0, 0, 255},
                 {4, 170, 200, 240, 255}};
    for (const auto &c : cases) {
        EXPECT_EQ(px(render->screen, c.x, c.y, 0), c.r) << c.x << "," << c.y;
        EXPECT_EQ(px(render->screen, c.x, c.y, 1), c.g) << c.x << "," << c.y;
        EXPECT_EQ(px(render->screen, c.x, c.y, 2), c.b) << c.x << "," << c.y;
    }
}

TEST_F(Stage12Test, SixSmashersWaitForThePlayerAtTheirMarks) {
    build();
    // Each waits on the player's list at its mark and flies off its way when fired.
    const struct {
        float x, y, trigger_x, vx, vy;
    } want[] = {{400, -32, 392, 0, 1},  {1088, 128, 880, -1, 0},  {1584, 80, 1248, -1, 0},
                {1024, 48, 1216, 1, 0}, {2402, 288, 2384, 0, -1}, {3056, 208, 2720, -1, 0}};
    // Every player trigger is fired; only those that add a smasher are matched against the table,
    // in order.
    trigger_list &l = t->player_triggers;
    int seen = 0;
    for (int k = 0; k < l.count; k++) {
        const int smashers = t->smashers.count;
        l.fn[k](t, l.a[k], l.b[k]);
        if (t->smashers.count == smashers) continue;
        ASSERT_LT(seen, 6);
        const auto &w = want[seen];
        SCOPED_TRACE(testing::Message() << "smasher " << seen);
        EXPECT_FLOAT_EQ(l.a[k], w.x);
        EXPECT_FLOAT_EQ(l.b[k], w.y);
        EXPECT_FLOAT_EQ(l.x[k], w.trigger_x);
        const int i = t->smashers.count - 1;
        EXPECT_FLOAT_EQ(t->smashers.box[i].x, w.x);
        EXPECT_FLOAT_EQ(t->smashers.box[i].y, w.y);
        // Compares only the sign of each speed: -1, 0 or 1, as the table gives it.
        EXPECT_EQ((t->smashers.mx[i].speed > 0) - (t->smashers.mx[i].speed < 0), w.vx);
        EXPECT_EQ((t->smashers.my[i].speed > 0) - (t->smashers.my[i].speed < 0), w.vy);
        seen++;
    }
    EXPECT_EQ(seen, 6);
}
