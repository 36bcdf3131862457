// What the five states of world 7 share: their slots and looks, their
// layouts as the loader lays them out, their coin numbering and restart, the
// exit each names in every play mode, the darkness that waits for the tally,
// and draws that skip pictures that failed to load.
#include <gtest/gtest.h>

#include <string>

#include "actors/actor_eggplant_garlic.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/stage_data.h"
#include "level/stage_loader.h"
#include "screens/services.h"
#include "stages/castles/castle_7.h"
#include "stages/world7/stage_7_1.h"
#include "stages/world7/stage_7_2.h"
#include "stages/world7/stage_7_3.h"
#include "stages/world7/stage_7_3_room.h"
#include "stages/world7/stage_7_4.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World7Test = StageTest;

// One world 7 state: the looks passed to expect_factory_looks, the layout's name for the loader,
// its stage index, the coin number setup leaves, the loader's zone count, and the exit it names in
// run mode.
struct world7_row {
    stage_looks looks;
    const char *layout;
    int32_t stage, coin_index, zones;
    state_factory run_next; // null for the room
};

// An all-0.1 colour passed as the darkness field of every row's looks.
constexpr color DIM = {0.1f, 0.1f, 0.1f, 0.1f};

// The room shares stage index 2 with 7-3; its coin number after setup is 14, which is the 10 its
// layout presets plus its own 4 coins.
const world7_row ROWS[] = {
    {{"7-1", stage_7_1_new, stage_7_1_setup, stage_7_1_draw, stage_7_1_tick, nullptr,
      "athletic_ragtime.ogg", 1.5, 74, DIM, STYLE_BY_WORLD},
     "stage_7_1",
     0,
     6,
     56,
     stage_7_2_new},
    {{"7-2", stage_7_2_new, stage_7_2_setup, stage_7_2_draw, stage_7_2_tick, nullptr,
      "athletic_ragtime.ogg", 1.5, 74, DIM, STYLE_BY_WORLD},
     "stage_7_2",
     1,
     10,
     84,
     stage_7_3_new},
    {{"7-3", stage_7_3_new, stage_7_3_setup, stage_7_3_draw, stage_7_3_tick, nullptr,
      "athletic_ragtime.ogg", 1.5, 74, DIM, STYLE_BY_WORLD},
     "stage_7_3",
     2,
     10,
     84,
     stage_7_4_new},
    {{"room 7-3", stage_7_3_room_new, stage_7_3_room_setup, stage_7_3_room_draw,
      stage_7_3_room_tick, nullptr, "athletic_ragtime.ogg", 1.5, 74, DIM, STYLE_BY_WORLD},
     "stage_7_3_room",
     2,
     14,
     84,
     nullptr},
    {{"7-4", stage_7_4_new, stage_7_4_setup, stage_7_4_draw, stage_7_4_tick, nullptr,
      "athletic_ragtime.ogg", 1.5, 74, DIM, STYLE_BY_WORLD},
     "stage_7_4",
     3,
     2,
     84,
     castle_7_new},
};

// A blank profile naming world index 6, which these tests use for world 7, and the given stage
// index.
profile world7_copy(int32_t stage) {
    profile p{};
    p.world = 6;
    p.stage = stage;
    return p;
}

// The pipe into the side room of 7-3, when there is one.
int room_pipes(const game_state *s) {
    // Only pipes whose target is the room factory count; the pipe in 7-2 leads elsewhere and adds
    // nothing.
    int n = 0;
    for (int i = 0; i < s->warp_pipes.count; i++)
        if (s->warp_pipes.target[i] == stage_7_3_room_new) n++;
    return n;
}
} // namespace

TEST_F(World7Test, EachFactoryFillsItsOwnSlotsMusicDarknessAndStyle) {
    for (const world7_row &r : ROWS) {
        expect_factory_looks(r.looks);
        // The factory is called directly, without build, so the test frees the state itself.
        game_state *g = r.looks.factory();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->lights, nullptr) << r.looks.name << ": no lights during play";
        EXPECT_EQ(g->tick[2], nullptr);
        EXPECT_EQ(g->draw[2], nullptr);
        EXPECT_EQ(g->draw[4], nullptr);
        state_free(g);
    }
}

TEST_F(World7Test, EachSetupBuildsItsLayoutNumbersItsCoinsAndRegistersItsOwnRestart) {
    for (const world7_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        const profile copy = world7_copy(r.stage);
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        expect_layout_counts(t, r.layout);
        EXPECT_EQ(t->coin_index, r.coin_index);
        // Every row registers its own factory as the restart, so the room restarts into the room,
        // not into 7-3.
        EXPECT_EQ(level_restart_factory(), r.looks.factory) << "the room restarts itself too";
    }
    // Totals per stage index: 7-3's 14 is its own 10 plus the room's 4, and 7-4's 4 is its 2
    // placed coins plus its 2 hidden blocks.
    const int totals[] = {6, 10, 14, 4};
    for (int st = 0; st < 4; st++)
        EXPECT_EQ(level_coin_total(6, st), totals[st]) << st;
}

// The loader's calls, recorded rather than built: platforms as tall as their
// own y, sheet cells on the 17-px pitch, every zone closed.
TEST_F(World7Test, TheLayoutsReachTheBuildInterfaceInItsOwnTerms) {
    for (const world7_row &r : ROWS) {
        SCOPED_TRACE(r.layout);
        const stage_data_file *file = stage_data_find(r.layout);
        ASSERT_NE(file, nullptr);
        build_recorder rec;
        stage_build b = recording_build(&rec);
        stage_error err{};
        // The layout text is fed to a recording build instead of a real one; when loading fails,
        // err.text says why.
        ASSERT_TRUE(stage_load_text(s, nullptr, r.layout, file->text, file->size, &b, &err))
            << err.text;
        EXPECT_EQ(rec.zone_count, r.zones);
        EXPECT_EQ(rec.closes, r.zones);
        EXPECT_TRUE(rec.platform_height_own_y);
        // Whether platform heights came from a cell is checked only when there are platforms,
        // since with none the flag means nothing.
        if (rec.platforms > 0) {
            EXPECT_FALSE(rec.platform_height_cell);
        }
        if (std::string(r.layout) == "stage_7_3_room") {
            ASSERT_FALSE(rec.stream.empty());
            // The preset must come first, so that the room's coins are numbered from 10 onward.
            EXPECT_EQ(rec.stream.front(), "preset coin_index 10") << "before anything else";
            EXPECT_EQ(rec.tiles[0], 16);
            EXPECT_EQ(rec.tiles[1], 96);
            EXPECT_EQ(rec.tiles[2], 0);
            EXPECT_EQ(rec.tiles[3], 8);
            EXPECT_EQ(rec.blocks, 72);
            EXPECT_EQ(rec.platforms, 0);
            // Layer 0's 4 x 4 block from sheet cell (40, 38), at column 26, row 7.
            bool cell = false;
            for (const std::string &line : rec.stream)
                cell = cell || line == "tile_add 0 26 7 681 647";
            EXPECT_TRUE(cell);
        }
    }
}

TEST_F(World7Test, OnlyTheChainedRunNamesTheNextStageAndSevenThreesPipeIsOutsideIt) {
    for (const world7_row &r : ROWS)
        for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
            SCOPED_TRACE(testing::Message() << r.looks.name << " mode " << mode);
            const profile copy = world7_copy(r.stage);
            ASSERT_NE(build(r.looks.factory, mode, &copy), nullptr);
            // Normal play and New Game Plus name no exit; only the run chains to the row's next
            // state, and the room names none in any mode.
            EXPECT_EQ(t->exit_next, mode == PLAY_MODE_RUN ? r.run_next : nullptr);
            // Only 7-3 outside the run has the pipe to the room, and in the run it has no pipe at
            // all.
            const bool pipe = r.looks.factory == stage_7_3_new && mode != PLAY_MODE_RUN;
            EXPECT_EQ(room_pipes(t), pipe ? 1 : 0);
            if (pipe) {
                // The room pipe is the first pipe of 7-3, at (704, 128).
                EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 704.0f);
                EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 128.0f);
            }
            if (r.looks.factory == stage_7_3_new && mode == PLAY_MODE_RUN) {
                EXPECT_EQ(t->warp_pipes.count, 0);
            }
        }
}

TEST_F(World7Test, CoinsAreNumberedInPlacingOrderAndTakenOnesAreLeftOutOrSpent) {
    // The last argument is the first coin number: 0 for each stage, and 10 for the room, after its
    // preset.
    expect_coin_numbering(stage_7_1_new, 6, 0,
                          {{352, 64, true},
                           {368, 64, true},
                           {384, 64, true},
                           {1152, 96, false},
                           {1216, 96, false},
                           {1424, 96, false}},
                          0);
    expect_coin_numbering(stage_7_2_new, 6, 1,
                          {{256, 144, false},
                           {480, 144, false},
                           {688, 192, false},
                           {928, 208, false},
                           {1072, 208, false},
                           {1408, 96, false},
                           {1456, 128, false},
                           {1840, 192, false},
                           {1952, 224, false},
                           {2704, 208, false}},
                          0);
    expect_coin_numbering(stage_7_3_new, 6, 2,
                          {{80, 128, true},
                           {272, 80, true},
                           {640, 128, false},
                           {1104, 112, false},
                           {1504, 96, false},
                           {2032, 144, false},
                           {2512, 128, true},
                           {2688, 128, true},
                           {2864, 128, true},
                           {2976, 128, true}},
                          0);
    expect_coin_numbering(
        stage_7_3_room_new, 6, 2,
        {{192, 160, false}, {208, 160, false}, {224, 160, false}, {240, 160, false}}, 10);
    expect_coin_numbering(stage_7_4_new, 6, 3, {{1088, 64, false}, {1104, 64, false}}, 0);
}

TEST_F(World7Test, ATakenCoinKeepsItsNeighboursNumbers) {
    // The room's entries are numbered from its preset, so its neighbours keep 11 and 12.
    expect_taken_coins_keep_numbers({
        {stage_7_1_new, 6, 0, 4, {1216, 96, false}, {1424, 96, false}, 5},
        {stage_7_3_new, 6, 2, 0, {80, 128, true}, {272, 80, true}, 1},
        {stage_7_3_room_new, 6, 2, 11, {208, 160, false}, {224, 160, false}, 12},
    });
}

// World 7 sets no lights: its darkness first shows on the tally, which puts
// the level's own lights in.
TEST_F(World7Test, TheDarknessWaitsForTheTally) {
    for (const world7_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        const profile copy = world7_copy(r.stage);
        // Run mode, so the tally writes no save; the build result is not checked here.
        build(r.looks.factory, PLAY_MODE_RUN, &copy); // the run saves nothing
        for (int f = 0; f < 10; f++)
            frame(t, render);
        EXPECT_EQ(t->lights, nullptr);
        // Entering the tally is what installs the level's light drawing; in play the slot stays
        // null.
        stage_clear_enter(t);
        EXPECT_EQ(t->lights, level_draw_lights);
    }
}

TEST_F(World7Test, EveryDrawSkipsPicturesThatFailedToLoad) {
    const int pictures[] = {BMP_M_STAGE_ONE,
                            BMP_M_STAGE_TWO,
                            BMP_M_STAGE_THREE,
                            BMP_M_STAGE_FOUR,
                            BMP_TILESET,
                            BMP_MASTER,
                            BMP_BOSSES,
                            BMP_EGGPLANT,
                            BMP_DECOY_CLOUD,
                            BMP_CLOUD_FACE,
                            BMP_WORLD7_UNLOCKED_MSG};
    constexpr int N = sizeof pictures / sizeof pictures[0];
    ALLEGRO_BITMAP *kept[N];
    // The slots are saved and then emptied, as a failed load would leave them; they are put back
    // at the end of the test.
    for (int i = 0; i < N; i++) {
        kept[i] = render->bitmaps[pictures[i]];
        render->bitmaps[pictures[i]] = nullptr;
    }
    for (const world7_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        const profile copy = world7_copy(r.stage);
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        for (int f = 0; f < 3; f++) {
            al_set_target_bitmap(render->screen);
            frame(t, render, true);
        }
        // After three frames with no pictures, each state is still in its main phase.
        EXPECT_EQ(t->phase, PHASE_MAIN);
    }
    for (int i = 0; i < N; i++)
        render->bitmaps[pictures[i]] = kept[i];
}

// The sky first, a line a row over the whole screen; then the skyline, dimmed,
// at its fraction of the view's offset; the level after.
TEST_F(World7Test, EachDrawPaintsItsSkyThenItsSkylineBehindTheLevel) {
    // rg_div and b_div set each row's colour; skyline is the bitmap id; view_x is where the view
    // sits, and x and y are where the skyline is expected to be drawn.
    const struct {
        state_factory factory;
        int32_t stage;
        int rg_div, b_div;
        int skyline; // -1: none
        float view_x, x, y;
    } cases[] = {
        {stage_7_1_new, 0, 8, 4, BMP_M_STAGE_ONE, 0.0f, 0.0f, 142.0f},
        {stage_7_1_new, 0, 8, 4, BMP_M_STAGE_ONE, 800.0f, static_cast<float>(0.35 * -800.0),
         142.0f},
        {stage_7_2_new, 1, 10, 6, BMP_M_STAGE_THREE, 0.0f, 0.0f, 158.0f},
        {stage_7_2_new, 1, 10, 6, BMP_M_STAGE_THREE, 3040.0f, -760.0f, 158.0f},
        {stage_7_3_new, 2, 8, 4, BMP_M_STAGE_TWO, 400.0f, -100.0f, 158.0f},
        {stage_7_3_room_new, 2, 10, 6, -1, 0.0f, 0.0f, 0.0f},
        {stage_7_4_new, 3, 10, 6, BMP_M_STAGE_FOUR, 0.0f, 0.0f, 170.0f},
        {stage_7_4_new, 3, 10, 6, BMP_M_STAGE_FOUR, 800.0f, -200.0f, 170.0f},
    };
    // Solid skyline pictures, so that no skyline draw is skipped for a missing bitmap.
    for (int id : {BMP_M_STAGE_ONE, BMP_M_STAGE_TWO, BMP_M_STAGE_THREE, BMP_M_STAGE_FOUR})
        solid_bitmap(id, 64, 32, al_map_rgb(200, 200, 255));
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " at " << c.view_x);
        const profile copy = world7_copy(c.stage);
        ASSERT_NE(build(c.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        // The offset is the negated view x, and the skyline's x scales from it.
        t->camera.offset_x[0] = -c.view_x;
        draw_recorder rec;
        al_set_target_bitmap(render->screen);
        t->draw[PHASE_MAIN](t, render);
        ASSERT_GE(rec.calls.size(), c.skyline < 0 ? 270u : 271u);
        for (int y = 0; y < 270; y++) {
            const drawn &d = rec.calls[y];
            ASSERT_EQ(d.kind, DRAWN_LINE) << y;
            unsigned char r, g, b;
            al_unmap_rgb(d.tint, &r, &g, &b);
            // Row y has red = green = y / rg_div and blue = y / b_div; at y = 100 with divisions 8
            // and 4 that gives 12 and 25.
            ASSERT_TRUE(r == y / c.rg_div && g == r && b == y / c.b_div) << y;
            // Each line runs from (0, y) to (480, y); the recorder keeps the far end in w and h.
            ASSERT_TRUE(d.x == 0.0f && d.w == 480.0f && d.y == y && d.h == y) << y;
        }
        const drawn &sky = rec.calls[269];
        unsigned char r, g, b;
        al_unmap_rgb(sky.tint, &r, &g, &b);
        // The bottom row 269 gives 269/8 = 33 and 269/4 = 67, or 269/10 = 26 and 269/6 = 44.
        EXPECT_EQ(r, c.rg_div == 8 ? 33 : 26);
        EXPECT_EQ(b, c.rg_div == 8 ? 67 : 44);
        if (c.skyline < 0) continue;
        const drawn &d = rec.calls[270];
        EXPECT_EQ(d.kind, DRAWN_TINTED);
        EXPECT_EQ(d.bitmap, render_bitmap(render, c.skyline));
        EXPECT_FLOAT_EQ(d.x, c.x);
        EXPECT_FLOAT_EQ(d.y, c.y);
        float tr, tg, tb, ta;
        al_unmap_rgba_f(d.tint, &tr, &tg, &tb, &ta);
        // The skyline is drawn with a 0.1 colour tint at alpha 0.3.
        EXPECT_FLOAT_EQ(tr, 0.1f);
        EXPECT_FLOAT_EQ(tb, 0.1f);
        EXPECT_FLOAT_EQ(ta, 0.3f);
    }
}
