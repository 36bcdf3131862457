/*
 * Checks stage 2-1 through the shared stage fixture: where the twelve leapers stand and what wakes
 * them, the burst monster's wait and its reset on a rebuild, and the layered draw of sky, beach
 * and sea. Each test builds a fresh state and moves the player by hand. It then drives
 * stage_2_1_tick or stage_2_1_draw directly and reads back fields on the state, or on the
 * monster's statics, which live apart from it.
 */
#include "stages/world2/stage_2_1.h"

#include <gtest/gtest.h>

#include "actors/actor_burst_monster.h"
#include "actors/liquid.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/player.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Stage21Test : public StageTest {
  protected:
    // Every test calls this first, and the helpers below act on t, the state it leaves.
    game_state *build(int32_t mode = PLAY_MODE_NORMAL) {
        return StageTest::build(stage_2_1_new, mode);
    }
    // Sets the top-left corner, then refreshes the box so its derived edges, such as x2, match the
    // new place.
    void put_player(float x, float y) {
        t->player.box.x = x;
        t->player.box.y = y;
        box_refresh(&t->player.box);
    }
};
} // namespace

TEST_F(Stage21Test, TheTwelveLeapersWaitForTheirTriggersAndTheFourAt2560LeaveTogether) {
    build();
    const struct {
        float x, trigger, top, rest;
    } want[] = {{272, 208, 80, 3},    {544, 448, 112, 3},   {1072, 992, 96, 3},
                {1520, 1360, 32, 1},  {1728, 1600, 32, 1},  {1840, 1760, 32, 2},
                {2096, 1936, 16, 9},  {2832, 2560, 16, 8},  {2752, 2560, 160, 9},
                {2816, 2560, 160, 9}, {2880, 2560, 160, 9}, {3392, 3264, 96, 1}};
    ASSERT_EQ(t->leapers.count, 12);
    for (int i = 0; i < 12; i++) {
        SCOPED_TRACE(i);
        EXPECT_FLOAT_EQ(t->leapers.box[i].x, want[i].x);
        EXPECT_FLOAT_EQ(t->leapers.trigger_x[i], want[i].trigger);
        EXPECT_FLOAT_EQ(t->leapers.top_y[i], want[i].top);
        EXPECT_FLOAT_EQ(t->leapers.rest_time[i], want[i].rest);
    }
    // Standing with its right edge on 2560 wakes none of the four; a pixel on, all.
    put_player(2560.0f - t->player.box.w, 100.0f);
    // A fired trigger reads as zero. With the right edge exactly on 2560 none of leapers 7-10 has
    // fired, so a trigger wants the right edge strictly past it.
    stage_2_1_tick(t);
    for (int i = 7; i <= 10; i++)
        EXPECT_GT(t->leapers.trigger_x[i], 0.0f) << i;
    // One pixel on, with the right edge at 2561, all four clear on the same tick because they
    // share trigger 2560.
    put_player(2561.0f - t->player.box.w, 100.0f);
    stage_2_1_tick(t);
    for (int i = 7; i <= 10; i++)
        EXPECT_EQ(t->leapers.trigger_x[i], 0.0f) << i;
    EXPECT_GT(t->leapers.trigger_x[11], 0.0f) << "the last waits for 3264";
}

TEST_F(Stage21Test, TheBurstMonsterWaitsUntilThePlayerPasses2993AndARestartFindsItWaiting) {
    build();
    // The monster's state lives outside t, so this reference stays valid across ticks, and its
    // phase is read back after each one.
    const actor_burst_monster_statics &m = actor_burst_monster_peek();
    EXPECT_FLOAT_EQ(m.figure_box.x, 3168.0f);
    EXPECT_FLOAT_EQ(m.figure_box.y, 176.0f);
    EXPECT_FLOAT_EQ(m.figure_box.w, 16.0f);
    EXPECT_FLOAT_EQ(m.figure_box.h, 30.0f);
    EXPECT_FLOAT_EQ(m.monster_box.x, 3078.0f);
    EXPECT_FLOAT_EQ(m.monster_box.y, 116.0f);
    // With the right edge exactly on 2993 the monster must still be waiting after five ticks; one
    // pixel more, at 2994, starts its aim.
    put_player(2993.0f - t->player.box.w, 100.0f);
    for (int f = 0; f < 5; f++) {
        t->player.box.y = 100.0f; // keep it where it stands
        box_refresh(&t->player.box);
        stage_2_1_tick(t);
    }
    EXPECT_EQ(m.phase, BURST_WAITING);
    put_player(2994.0f - t->player.box.w, 100.0f);
    stage_2_1_tick(t);
    EXPECT_EQ(m.phase, BURST_AIMING);
    // A second build acts as a restart: the monster's statics return to waiting and the sea to
    // level 260.
    build();
    EXPECT_EQ(actor_burst_monster_peek().phase, BURST_WAITING);
    EXPECT_FLOAT_EQ(t->liquid_surface.level_y, 260.0f);
}

TEST_F(Stage21Test, DrawShowsTheSkyTheBeachAtAHundredthOfTheScrollAndTheSeaInFront) {
    build();
    // A plain 64 px wide yellow picture stands for the beach, so its columns can be told apart
    // from the sky's.
    solid_bitmap(BMP_BG_BEACH, 64, 64, al_map_rgb(250, 220, 120));
    liquid_draw_reset();
    al_set_target_bitmap(render->screen);
    const struct {
        float offset_x;
        int beach_x, sky_x; // screen columns just inside and just past the picture
    } cases[] = {{0.0f, 61, 66}, {-3040.0f, 31, 36}}; // the picture at 0 and at -30.4
    // At offset -3040 the beach moves by -30.4 and spans -30.4 to 33.6, so column 31 is beach and
    // column 36 is sky.
    for (const auto &c : cases) {
        SCOPED_TRACE(c.offset_x);
        t->camera.offset_x[0] = c.offset_x;
        stage_2_1_draw(t, render);
        EXPECT_EQ(px(render->screen, 10, 8, 2), 255) << "sky above the beach";
        EXPECT_EQ(px(render->screen, 10, 8, 0), 120);
        EXPECT_EQ(px(render->screen, c.beach_x, 40, 0), 250);
        EXPECT_EQ(px(render->screen, c.sky_x, 40, 0), 120);
        int sea = 0;
        // Counts the bottom-row columns in the sea's colour. More than 400 of the 480 means the
        // sea covers that row.
        for (int x = 0; x < 480; x++)
            sea += px(render->screen, x, 269, 0) == 32 && px(render->screen, x, 269, 1) == 178;
        EXPECT_GT(sea, 400) << "the bottom row is the sea";
    }
}
