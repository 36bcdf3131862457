// What the five states of world 2 share: their slots and looks, their
// layouts and coin numbering, their restart, and the exit each names in
// every play mode.
#include <gtest/gtest.h>

#include <vector>

#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "stages/castles/castle_2.h"
#include "stages/world2/stage_2_1.h"
#include "stages/world2/stage_2_2.h"
#include "stages/world2/stage_2_2_room.h"
#include "stages/world2/stage_2_3.h"
#include "stages/world2/stage_2_4.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World2Test = StageTest;

// The colour given to the two cave states' looks; the outdoor looks leave it empty.
constexpr color DIM = {0.1f, 0.1f, 0.1f, 0.1f};

// One row per world 2 state: its looks, the layout its setup must load, the coin number checked by
// expect_setup, and the stage a chained run goes on to.
struct world2_row {
    stage_looks looks;
    const char *layout;
    int32_t coin_index;
    state_factory run_next; // null for the room
};

// 2-1, 2-3 and 2-4 share one beach look. 2-2 and the room use the cave style with DIM and a lights
// function. In the coin test below, each row's coin_index is one past its last coin number.
const world2_row ROWS[] = {
    {{"2-1",
      stage_2_1_new,
      stage_2_1_setup,
      stage_2_1_draw,
      stage_2_1_tick,
      nullptr,
      "beach.ogg",
      7.6,
      252,
      {},
      STYLE_BY_WORLD},
     "stage_2_1",
     10,
     stage_2_2_new},
    {{"2-2", stage_2_2_new, stage_2_2_setup, stage_2_2_draw, stage_2_2_tick, stage_2_2_lights,
      "Delquin_Water_Main_Gimbrel.ogg", 0, 7079, DIM, STYLE_CAVE},
     "stage_2_2",
     9,
     stage_2_3_new},
    {{"2-3",
      stage_2_3_new,
      stage_2_3_setup,
      stage_2_3_draw,
      stage_2_3_tick,
      nullptr,
      "beach.ogg",
      7.6,
      252,
      {},
      STYLE_BY_WORLD},
     "stage_2_3",
     10,
     stage_2_4_new},
    {{"2-4",
      stage_2_4_new,
      stage_2_4_setup,
      stage_2_4_draw,
      stage_2_4_tick,
      nullptr,
      "beach.ogg",
      7.6,
      252,
      {},
      STYLE_BY_WORLD},
     "stage_2_4",
     10,
     castle_2_new},
    {{"room 2-2", stage_2_2_room_new, stage_2_2_room_setup, stage_2_2_room_draw,
      stage_2_2_room_tick, stage_2_2_room_lights, "secretCourse.ogg", 2, 79, DIM, STYLE_CAVE},
     "stage_2_2_room",
     13,
     nullptr},
};
} // namespace

TEST_F(World2Test, EachFactoryFillsItsOwnSlotsMusicDarknessAndStyle) {
    for (const world2_row &r : ROWS)
        expect_factory_looks(r.looks);
}

TEST_F(World2Test, EachSetupBuildsItsLayoutNumbersItsCoinsAndRegistersItsRestart) {
    for (const world2_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        // The last argument is true only for the room, the one row with no next stage.
        expect_setup(r.looks.factory, r.layout, r.coin_index, !r.run_next);
    }
    // Totals are indexed by world index 1 and a 0-based stage, and 2-2 and its room share stage 1.
    EXPECT_EQ(level_coin_total(1, 1), 12) << "2-2's nine and the room's three";
    for (int stage : {0, 2, 3})
        EXPECT_EQ(level_coin_total(1, stage), 10) << stage;
}

TEST_F(World2Test, OnlyTheChainedRunNamesTheNextStageAndOnlyOutsideItHas22ItsDoor) {
    for (const world2_row &r : ROWS)
        for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
            SCOPED_TRACE(testing::Message() << r.looks.name << " mode " << mode);
            ASSERT_NE(build(r.looks.factory, mode), nullptr);
            // Outside a chained run no state names an exit. In one, each names its row's next
            // stage: castle_2 after 2-4, and none for the room.
            EXPECT_EQ(t->exit_next, mode == PLAY_MODE_RUN ? r.run_next : nullptr);
            // The door pipe exists only in 2-2, and only outside a chained run.
            const bool door = r.looks.factory == stage_2_2_new && mode != PLAY_MODE_RUN;
            ASSERT_EQ(t->warp_pipes.count, door ? 1 : 0);
            if (door) {
                EXPECT_EQ(t->warp_pipes.target[0], stage_2_2_room_new);
            }
        }
}

TEST_F(World2Test, EveryDrawSkipsPicturesThatFailedToLoad) {
    // The first list holds every state; the second holds every picture their draws use. The helper
    // checks that each draw copes with these pictures missing.
    expect_draws_skip_missing(
        {stage_2_1_new, stage_2_2_new, stage_2_3_new, stage_2_4_new, stage_2_2_room_new},
        {BMP_BG_BEACH, BMP_BG_CAVE3, BMP_BG_CAVE, BMP_BG_CLOUDS, BMP_BG_HILLS2, BMP_GIANT_SQUINDLE,
         BMP_TILESET, BMP_MASTER, BMP_DECOY_BLUE_ROCK_WALL, BMP_BOSSES, BMP_THE_BEAST_SIGN});
}

namespace {
struct coin_row {
    state_factory factory;
    int32_t stage;                 // 0-based, world 2 being index 1
    std::vector<coin_place> coins; // in number order from first
    // The number the first coin takes: 0 in each stage, and 10 in the room, so the room follows
    // 2-2's nine coins at 0 to 8.
    int32_t first;
};

} // namespace

TEST_F(World2Test, CoinsAreNumberedInPlacingOrderAndTakenOnesAreLeftOutOrSpent) {
    const coin_row rows[] = {
        {stage_2_1_new,
         0,
         {{2096, 80, false},
          {240, 128, true},
          {256, 128, true},
          {1808, 128, false},
          {2528, 128, true},
          {2544, 128, true},
          {1088, 144, true},
          {1456, 144, false},
          {3248, 208, false},
          {3360, 208, false}},
         0},
        {stage_2_2_new,
         1,
         {{1168, 96, true},
          {1248, 96, true},
          {2912, 144, true},
          {2928, 144, true},
          {2944, 144, true},
          {128, 160, true},
          {160, 160, true},
          {192, 160, true},
          {816, 176, false}},
         0},
        {stage_2_3_new,
         2,
         {{1360, 112, false},
          {1584, 112, false},
          {2128, 112, true},
          {3184, 144, true},
          {3200, 144, true},
          {3216, 144, true},
          {1024, 176, false},
          {2240, 176, false},
          {2800, 176, false},
          {768, 192, false}},
         0},
        {stage_2_4_new,
         3,
         {{1488, 64, true},
          {3360, 64, true},
          {2912, 128, true},
          {3168, 128, true},
          {3184, 128, true},
          {2256, 144, false},
          {1696, 160, false},
          {2944, 160, false},
          {2400, 192, false},
          {2592, 192, false}},
         0},
        {stage_2_2_room_new, 1, {{272, 176, true}, {288, 176, true}, {304, 176, true}}, 10},
    };
    // Within each list the coins run by rising y, then rising x, and their numbers follow that
    // order.
    for (const coin_row &r : rows)
        expect_coin_numbering(r.factory, 1, r.stage, r.coins, r.first);
}
