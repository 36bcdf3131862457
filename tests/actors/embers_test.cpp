/*
 * Tests two pools on a bare ActorTest state, with no level update: embers, spawned at random
 * inside a strip and faded by embers_update, and melt blocks, whose per-block timers drip water
 * drops and narrow the block until it goes. Timers are advanced by hand, through timers_tick or
 * direct melt_block_timer calls, so each test decides exactly which step runs. Spawns return the
 * new slot index or -1, and pools stop at their MAX. The last test draws one block into a fixture
 * render target and reads pixels back.
 */
#include "actors/embers.h"

#include <allegro5/allegro.h>

#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"
#include "tests/actors/draw_probe.h"
#include "tests/level/level_fixture.h"

namespace {
class Embers : public ActorTest {
  protected:
    // The spawn area for ember_spawn_in_box, returned by value so each row can build its own
    // inline.
    box strip(float x, float y, float w, float h) {
        box b;
        box_make(&b, x, y, w, h);
        return b;
    }
    // Timer ticks until block 0 next melts (drips or goes), at most limit.
    int ticks_to_next_step(int limit = 200) {
        // Snapshots the drop and block counts, then ticks every block's timer one frame at a time;
        // a step either adds a drop or removes the block, so the first tick that changes either
        // count is a step, and with one block that is block 0's.
        melt_block_pool &p = s->melt_blocks;
        const int drops = s->water_drops.count, count = p.count;
        for (int t = 1; t <= limit; t++) {
            timers_tick(s, p.timer, p.count);
            if (s->water_drops.count != drops || p.count != count) return t;
        }
        // -1 means no step happened within limit ticks.
        return -1;
    }
};
} // namespace

TEST_F(Embers, AnEmberStartsClearAtARandomPointOfItsStripAndRises) {
    // Strip x 100 to 580, y 265 to 285; the third argument comes back below as the x acceleration.
    ASSERT_EQ(ember_spawn_in_box(s, strip(100, 265, 480, 20), 0.05f), 0);
    const ember_pool &e = s->embers;
    EXPECT_GE(e.box[0].x, 100.0f);
    EXPECT_LE(e.box[0].x, 580.0f);
    EXPECT_GE(e.box[0].y, 265.0f);
    EXPECT_LE(e.box[0].y, 285.0f);
    EXPECT_FLOAT_EQ(e.box[0].w, 3);
    EXPECT_EQ(e.box[0].x2, 0.0f) << "not refreshed until the level's refresh";
    EXPECT_GE(e.mx[0].speed, -0.3f);
    EXPECT_LE(e.mx[0].speed, 0.3f);
    EXPECT_EQ(e.mx[0].accel, 0.05f) << "the wind";
    EXPECT_EQ(e.mx[0].max, 100.0f);
    EXPECT_EQ(e.my[0].accel, -0.3f);
    EXPECT_EQ(e.my[0].max, 3.0f);
    EXPECT_GE(e.fade[0].rate, 0.3f);
    // The 1e-6 slack allows float rounding at the top of the random range.
    EXPECT_LE(e.fade[0].rate, 0.9f + 1e-6f);
    EXPECT_LE(std::abs(e.fade[0].spin), 0.01f + 1e-6f);
    EXPECT_EQ(e.fade[0].grow, -0.02f);
    EXPECT_EQ(e.sprite[0].tint.a, 0.0f) << "clear until its strip starts";
    EXPECT_EQ(e.sprite[0].anim.getter, frame_dust);
    EXPECT_EQ(e.sprite[0].anchor, ANCHOR_CENTRE);
    EXPECT_EQ(e.sprite[0].scale_x, 1.0f);
}

TEST_F(Embers, AStripUnderTwoSquarePixelsAndAFullPoolGiveNoEmber) {
    struct row {
        float w, h;
        int index;
    };
    // Area decides: 1 x 1.9 = 1.9 and 3 x 0.6 = 1.8 fail, 1 x 2 and 0.5 x 4 both make 2 and pass,
    // and a zero width fails at any height.
    const row rows[] = {{1, 1.9f, -1}, {1, 2, 0}, {0.5f, 4, 0}, {0, 100, -1}, {3, 0.6f, -1}};
    for (const row &r : rows) {
        SCOPED_TRACE(testing::Message() << r.w << " x " << r.h);
        // Emptied each row so a successful spawn lands in slot 0.
        s->embers.count = 0;
        EXPECT_EQ(ember_spawn_in_box(s, strip(0, 0, r.w, r.h), 0), r.index);
    }
    // One slot left: the first spawn fills it and returns its index, the second finds the pool
    // full and leaves count at EMBER_MAX.
    s->embers.count = EMBER_MAX - 1;
    EXPECT_EQ(ember_spawn_in_box(s, strip(0, 0, 10, 10), 0), EMBER_MAX - 1);
    EXPECT_EQ(ember_spawn_in_box(s, strip(0, 0, 10, 10), 0), -1);
    EXPECT_EQ(s->embers.count, EMBER_MAX);
}

TEST_F(Embers, AnEmberBurnsElevenToTwentyOneFramesByItsRate) {
    // A faster fade burns out sooner: rate 0.9 goes on update 11, 0.5 on 16 and 0.3 on 21;
    // removed_at is the first update that leaves the pool empty.
    for (auto [rate, frames] : {std::pair{0.9f, 11}, {0.3f, 21}, {0.5f, 16}}) {
        SCOPED_TRACE(rate);
        s->embers.count = 0;
        ember_spawn_in_box(s, strip(0, 0, 10, 10), 0);
        // Overrides the random rate so the frame count is exact.
        s->embers.fade[0].rate = rate;
        int removed_at = 0;
        for (int f = 1; f <= 30 && removed_at == 0; f++) {
            embers_update(s);
            if (s->embers.count == 0) removed_at = f;
        }
        EXPECT_EQ(removed_at, frames);
    }
    // One update at rate 0.6: green rises from 10/255 by 59/255 x 0.6, and scale_x shrinks by grow
    // to 1 - 0.02 = 0.98.
    ember_spawn_in_box(s, strip(0, 0, 10, 10), 0);
    s->embers.fade[0].rate = 0.6f;
    embers_update(s);
    EXPECT_FLOAT_EQ(s->embers.sprite[0].tint.g, 10 / 255.0f + (59 / 255.0f) * 0.6f)
        << "red to orange-red on the way";
    EXPECT_FLOAT_EQ(s->embers.sprite[0].scale_x, 0.98f);
}

TEST_F(Embers, ASixteenPixelBlockInViewDripsTwentyEightTimesAndGoesAtTheTwentyNinthStep) {
    // A 16 px block with a 0.5 s period; the first step comes 5 ticks on, later ones 29 ticks
    // apart, one fewer than the 30 frames each step re-arms.
    melt_block_spawn(s, 100, 150, 16, 0.5f);
    melt_block_pool &p = s->melt_blocks;
    EXPECT_FLOAT_EQ(p.box[0].h, 16);
    EXPECT_EQ(p.period[0], 0.5f);
    EXPECT_EQ(ticks_to_next_step(), 5) << "the first step 0.1 s after the spawn";
    for (int step = 2; step <= 28; step++)
        ASSERT_EQ(ticks_to_next_step(), 29) << "then every 0.5 s";
    EXPECT_EQ(s->water_drops.count, 28);
    EXPECT_FLOAT_EQ(p.box[0].w, 2.0f) << "16 - 28 x 0.5 is exactly 2";
    EXPECT_FLOAT_EQ(p.box[0].x, 107.0f) << "it shrank toward its centre";
    // Width 2 after 28 steps: the 29th step removes the block instead of dripping.
    EXPECT_EQ(ticks_to_next_step(), 29);
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(s->water_drops.count, 28) << "no drop with the removal";
}

TEST_F(Embers, EachDropFallsFromTheNarrowedBlocksBottom) {
    melt_block_spawn(s, 100, 150, 16, 0.5f);
    // Refreshed first so the timer reads the block's current edges and bottom.
    box_refresh(&s->melt_blocks.box[0]);
    melt_block_timer(s, 0);
    const water_drop_pool &d = s->water_drops;
    ASSERT_EQ(d.count, 1);
    // After one step the block is at x 100.25 and 15.5 wide; the drop's x lies within that span
    // shifted left by 3.
    EXPECT_GE(d.box[0].x, 100.25f - 3);
    EXPECT_LE(d.box[0].x, 100.25f + 15.5f - 3);
    EXPECT_FLOAT_EQ(d.box[0].y, 166) << "the block's bottom";
    EXPECT_GE(d.my[0].speed, 0.0f);
    EXPECT_LE(d.my[0].speed, 3.0f);
    EXPECT_GE(d.mx[0].speed, -0.5f);
    EXPECT_LE(d.mx[0].speed, 0.5f);
}

TEST_F(Embers, BlocksAheadOfTheViewWaitAndThoseBehindItMelt) {
    struct row {
        const char *what;
        float view_x, block_x;
        bool melts;
    };
    // The view is 480 wide: a block melts while its x is left of view x + 472.
    const row rows[] = {
        {"inside the view", 0, 200, true},         {"just inside the margin", 0, 471.9f, true},
        {"on the margin", 0, 472, false},          {"ahead of the view", 0, 900, false},
        {"left behind the view", 1000, 100, true},
    };
    // The margin is 480 - 8 = 472: a block at 471.9 melts, one at 472 waits, and one far behind
    // the view still melts because only the leading side is checked.
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Both pools emptied so each row's block is slot 0 and its drops start from zero.
        s->water_drops.count = 0;
        s->melt_blocks.count = 0;
        box_make(&s->camera.view[0], r.view_x, 0, 480, 270);
        melt_block_spawn(s, r.block_x, 150, 16, 0.5f);
        melt_block_timer(s, 0);
        // A melting step narrows 16 to 15.5; a waiting block keeps its 16 but its timer is still
        // re-armed.
        EXPECT_EQ(s->melt_blocks.box[0].w, r.melts ? 15.5f : 16.0f);
        EXPECT_EQ(s->water_drops.count, r.melts ? 1 : 0);
        EXPECT_EQ(s->melt_blocks.timer[0].frames, 30) << "re-armed either way";
    }
}

TEST_F(Embers, ARemovalArmsTheMovedBlockWithItsOwnFullPeriod) {
    melt_block_spawn(s, 100, 150, 2, 0.5f);  // goes at its first step
    melt_block_spawn(s, 200, 150, 16, 1.0f); // the last block, moved into slot 0
    melt_block_pool &p = s->melt_blocks;
    // Both timers fire on tick 5: block 0, only 2 px wide, goes, and block 1 moves into slot 0.
    for (int t = 0; t < 5; t++)
        timers_tick(s, p.timer, p.count);
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 200.25f) << "it melted its own step first";
    EXPECT_EQ(p.period[0], 1.0f);
    EXPECT_EQ(p.timer[0].frames, 60) << "the moved block starts its full second again";
    // At 15.5 px wide, another step drips but keeps the block.
    melt_block_timer(s, 0);
    EXPECT_EQ(p.count, 1);
    // Starting from one block, MELT_BLOCK_MAX + 1 more spawns: those past the cap are dropped.
    for (int i = 1; i < MELT_BLOCK_MAX + 2; i++)
        melt_block_spawn(s, 0, 0, 16, 1);
    EXPECT_EQ(p.count, MELT_BLOCK_MAX);
}

TEST_F(Embers, AMeltBlockIsATranslucentBlueRoundedBlockWithADarkRim) {
    // Camera offset (-100, 10) maps world (200, 40) to screen (100, 50); pixel (116, 58) lies
    // inside, and (116, 50) and (100, 58) lie on the top and left edges.
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *b = render->screen;
    al_set_target_bitmap(b);
    // Cleared to transparent so any pixel the draw leaves alone counts as nothing inked.
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    s->camera.offset_x[0] = -100;
    s->camera.offset_y[0] = 10;
    melt_block_spawn(s, 200, 40, 32, 1);
    box_refresh(&s->melt_blocks.box[0]); // on screen (100, 50) to (132, 66)
    melt_blocks_draw(s);
    unsigned char r, g, bl, a;
    al_unmap_rgba(al_get_pixel(b, 116, 58), &r, &g, &bl, &a);
    EXPECT_NEAR(r, 178, 2) << "a pale blue inside";
    EXPECT_NEAR(g, 178, 2);
    EXPECT_EQ(bl, 255);
    EXPECT_NEAR(a, 51, 2) << "mostly see-through";
    EXPECT_TRUE(pixel_is(b, 116, 50, 0, 0, 0)) << "the rim along the top";
    EXPECT_TRUE(pixel_is(b, 100, 58, 0, 0, 0)) << "and the left side";
    EXPECT_EQ(inked(b, 90, 30, 140, 47) + inked(b, 135, 45, 150, 70), 0) << "nothing beyond it";
    fixture_render_destroy(render);
}
