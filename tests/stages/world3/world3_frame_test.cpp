// What the five states of world 3 share: their slots and looks, their
// layouts and coin numbering, their restart, the exit each names in every
// play mode and what only the chained run places.
#include <gtest/gtest.h>

#include <vector>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "stages/castles/castle_3.h"
#include "stages/world3/stage_3_1.h"
#include "stages/world3/stage_3_1_room.h"
#include "stages/world3/stage_3_2.h"
#include "stages/world3/stage_3_3.h"
#include "stages/world3/stage_3_4.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World3Test = StageTest;

// The darkness given to 3-1, 3-3 and 3-4, the same one the jungle light tests use.
constexpr color JUNGLE_DARK = {0.2f, 0.15f, 0.2f, 0.9f};
// The darkness given to 3-2 and the room.
constexpr color DIM = {0.1f, 0.1f, 0.1f, 0.1f};

// Each row gives a state's looks, then its layout name, its stage index, its coin index after
// setup, and the next state named in the run. The room shares stage index 0 with 3-1, continues
// 3-1's coin numbering up to 17, and names no next state.
const std::vector<world_row> ROWS = {
    {{"3-1", stage_3_1_new, stage_3_1_setup, stage_3_1_draw, stage_3_1_tick, stage_3_1_lights,
      "jazzy.ogg", 0, 169, JUNGLE_DARK, STYLE_BY_WORLD},
     "stage_3_1",
     0,
     11,
     stage_3_2_new},
    {{"3-2", stage_3_2_new, stage_3_2_setup, stage_3_2_draw, stage_3_2_tick, stage_3_2_lights,
      nullptr, 3.5, 115, DIM, STYLE_BY_WORLD},
     "stage_3_2",
     1,
     8,
     stage_3_3_new},
    {{"3-3", stage_3_3_new, stage_3_3_setup, stage_3_3_draw, stage_3_3_tick, stage_3_3_lights,
      "athletic_ragtime.ogg", 1.5, 74, JUNGLE_DARK, STYLE_BY_WORLD},
     "stage_3_3",
     2,
     10,
     stage_3_4_new},
    {{"3-4", stage_3_4_new, stage_3_4_setup, stage_3_4_draw, stage_3_4_tick, stage_3_4_lights,
      "jazzy.ogg", 0, 169, JUNGLE_DARK, STYLE_BY_WORLD},
     "stage_3_4",
     3,
     9,
     castle_3_new},
    {{"room 3-1", stage_3_1_room_new, stage_3_1_room_setup, stage_3_1_room_draw,
      stage_3_1_room_tick, stage_3_1_room_lights, "secretCourse.ogg", 2, 79, DIM, STYLE_CAVE},
     "stage_3_1_room",
     0,
     17,
     nullptr},
};

// The kinds only one side of the play-mode test places, counted in a state.
struct mode_counts {
    // One count per kind of object that differs between run and non-run builds; counts_of reads
    // each from the matching pool.
    int pipes, circlers, patrollers, plants, player_triggers, view_triggers, leapers, launchers;
};
mode_counts counts_of(const game_state *s) {
    return {s->warp_pipes.count,  s->winged_circlers.count, s->winged_patrollers.count,
            s->pipe_plants.count, s->player_triggers.count, s->view_triggers.count,
            s->leapers.count,     s->launchers.count};
}
} // namespace

TEST_F(World3Test, EachFactoryFillsItsOwnSlotsMusicDarknessAndStyle) {
    for (const world_row &r : ROWS)
        expect_factory_looks(r.looks);
}

TEST_F(World3Test, EachSetupBuildsItsLayoutNumbersItsCoinsAndRegistersItsRestart) {
    for (const world_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        profile copy{};
        copy.world = 2;
        copy.stage = r.stage;
        expect_setup(r.looks.factory, r.layout, r.coin_index, !r.run_next, &copy);
        // 3-1 and its room share stage index 0, so that stage's total is the room's 17, not 3-1's
        // 11. Their numbering overlaps at coin 10.
        EXPECT_EQ(level_coin_total(2, r.stage), r.stage == 0 ? 17 : r.coin_index);
    }
}

// Each state is built in normal, new game plus and run mode. exit_next must equal the row's next
// state in the run and be null in the other two modes. Since the room's next state is null, the
// room never names an exit.
TEST_F(World3Test, OnlyTheChainedRunNamesTheNextStageAndPlacesItsOwnObjects) {
    // Outside the run, then in it.
    const struct {
        state_factory factory;
        // outside is expected in both normal and new game plus; run is expected only in the run.
        mode_counts outside, run;
    } cases[] = {
        // 3-1: the pipe outside; three plants, the smasher and two circlers in the
        // run, beside eleven blades queued by the perch blocks.
        {stage_3_1_new, {1, 5, 5, 0, 11, 11, 0, 0}, {0, 7, 5, 3, 12, 11, 0, 0}},
        // 3-2: the volley thrower (queued), two smashers, three launchers.
        {stage_3_2_new, {0, 0, 4, 5, 0, 0, 0, 0}, {0, 0, 4, 5, 2, 1, 0, 3}},
        // 3-3: six leapers and four launchers; the four swoopers always.
        {stage_3_3_new, {0, 0, 2, 4, 0, 4, 0, 0}, {0, 0, 2, 4, 0, 4, 6, 4}},
        // 3-4: four smashers and two blades; the layout's launcher always.
        {stage_3_4_new, {0, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 6, 0, 0, 1}},
        {stage_3_1_room_new, {0, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    // Finds the ROWS entry for the case's factory to get its name and its next state in the run.
    for (const auto &c : cases)
        for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
            const world_row *row = nullptr;
            for (const world_row &r : ROWS)
                if (r.looks.factory == c.factory) row = &r;
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(testing::Message() << row->looks.name << " mode " << mode);
            ASSERT_NE(build(c.factory, mode), nullptr);
            EXPECT_EQ(t->exit_next, mode == PLAY_MODE_RUN ? row->run_next : nullptr);
            const mode_counts want = mode == PLAY_MODE_RUN ? c.run : c.outside;
            const mode_counts got = counts_of(t);
            EXPECT_EQ(got.pipes, want.pipes);
            EXPECT_EQ(got.circlers, want.circlers);
            EXPECT_EQ(got.patrollers, want.patrollers);
            EXPECT_EQ(got.plants, want.plants);
            EXPECT_EQ(got.player_triggers, want.player_triggers);
            EXPECT_EQ(got.view_triggers, want.view_triggers);
            EXPECT_EQ(got.leapers, want.leapers);
            EXPECT_EQ(got.launchers, want.launchers);
            // Only 3-1 outside the run places a pipe, and it must lead to the room from (3456,
            // 256).
            if (got.pipes) {
                EXPECT_EQ(t->warp_pipes.target[0], stage_3_1_room_new);
                EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 3456.0f);
                EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 256.0f);
            }
        }
}

TEST_F(World3Test, CoinsAreNumberedInPlacingOrderAndTakenOnesAreLeftOutOrSpent) {
    // Each list gives the coins in the order their numbers are expected to run, and the last
    // argument is the first number. 3-1 uses 0 to 10, and the room starts at 10.
    expect_coin_numbering(stage_3_1_new, 2, 0,
                          {{1968, 48, true},
                           {576, 80, false},
                           {2192, 96, true},
                           {2752, 96, false},
                           {384, 112, true},
                           {400, 112, true},
                           {1808, 128, false},
                           {1632, 144, true},
                           {1664, 144, true},
                           {944, 176, false},
                           {640, 208, false}},
                          0);
    expect_coin_numbering(stage_3_2_new, 2, 1,
                          {{672, 48, true},
                           {320, 64, true},
                           {624, 64, true},
                           {576, 80, true},
                           {1888, 112, true},
                           {1904, 112, true},
                           {1920, 112, true},
                           {96, 128, false}},
                          0);
    expect_coin_numbering(stage_3_3_new, 2, 2,
                          {{560, 16, false},
                           {2368, 112, false},
                           {2368, 128, false},
                           {1648, 112, false},
                           {1648, 96, false},
                           {3152, 192, true},
                           {3168, 192, true},
                           {3184, 192, true},
                           {864, 160, true},
                           {880, 160, true}},
                          0);
    expect_coin_numbering(stage_3_4_new, 2, 3,
                          {{2768, 64, true},
                           {2784, 64, true},
                           {2720, 112, false},
                           {2720, 192, false},
                           {2832, 112, false},
                           {2832, 176, false},
                           {608, 144, false},
                           {624, 144, false},
                           {640, 144, false}},
                          0);
    expect_coin_numbering(stage_3_1_room_new, 2, 0,
                          {{880, 80, false},
                           {736, 96, false},
                           {224, 112, true},
                           {240, 112, true},
                           {256, 112, true},
                           {592, 112, false},
                           {448, 128, false}},
                          10);
}

// With coin 10 of world index 2, stage 0 taken, 3-1's coin at (640, 208) returns -2 while (944,
// 176) keeps number 9, and 3-1's index stays 11. The room's first coin, (880, 80), is number 10 as
// well, so it is -2 too; the next one is 11, and the room's index ends at 17.
TEST_F(World3Test, StageThreeOnesLastCoinAndTheRoomsFirstShareOneFlag) {
    profile copy{};
    copy.world = 2;
    copy.coins[2][0][10] = 1;
    build(stage_3_1_new, PLAY_MODE_NORMAL, &copy);
    EXPECT_EQ(coin_number_at(640, 208, false), -2);
    EXPECT_EQ(coin_number_at(944, 176, false), 9);
    EXPECT_EQ(t->coin_index, 11);
    build(stage_3_1_room_new, PLAY_MODE_NORMAL, &copy);
    EXPECT_EQ(coin_number_at(880, 80, false), -2);
    EXPECT_EQ(coin_number_at(736, 96, false), 11);
    EXPECT_EQ(t->coin_index, 17);
}

// Every draw and lights slot of all five rows is run with each listed picture missing, after the
// state is prepared by the lambda below.
TEST_F(World3Test, EveryDrawAndLightsSlotSkipsPicturesThatFailedToLoad) {
    // The bomber of 3-4 rides in, the devourer of 3-2 wakes.
    expect_draws_skip_missing(ROWS,
                              {BMP_BG_JUNGLE, BMP_BG_BRUSH, BMP_BG_RIVER_FOREST, BMP_BG_CAVE,
                               BMP_BG_PIPE_CASTLE, BMP_TILESET, BMP_MASTER, BMP_BOSSES,
                               BMP_FOREST_TEMPLE_SIGN, BMP_CLOUD_FACE, BMP_WORLD3_UNLOCKED_MSG},
                              [](game_state *g) {
                                  // x 1000 is past both 3-2's sign at 144 and 3-4's threshold at
                                  // 960, so those drawings run with their actors active.
                                  g->player.box.x = 1000.0f;
                                  box_refresh(&g->player.box);
                              });
}
