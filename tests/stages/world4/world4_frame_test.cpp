// What the five states of world 4 share: their slots and looks, their
// layouts and coin numbering, their restart, the exit each names in every
// play mode with 4-3's pipe and 4-4's door outside the chained run, and
// draws that skip the pictures that failed to load.
#include <gtest/gtest.h>

#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "stages/castles/castle_4.h"
#include "stages/warp_rooms.h"
#include "stages/world4/stage_4_1.h"
#include "stages/world4/stage_4_2.h"
#include "stages/world4/stage_4_3.h"
#include "stages/world4/stage_4_3_room.h"
#include "stages/world4/stage_4_4.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World4Test = StageTest;

// The music file that the 4-1 row expects its factory to set.
constexpr const char *RAGGA = "Tavrosk_2_Grenzel's_Island_Indian_Ragga_Gimbrel.ogg";
// The darkness tint expected for the two cave-style rows, 4-2 and the room; every other row
// expects a zeroed color.
constexpr color DIM = {0.1f, 0.1f, 0.1f, 0.1f};

// Each row holds one world 4 state's expected looks, its layout name, its coin index after setup,
// and the state the chained run goes to next.
struct world4_row {
    stage_looks looks;
    const char *layout;
    int32_t coin_index;
    state_factory run_next; // null for the room
};

// Four stages followed by the room. The numbers after each music file go into stage_looks as
// written and are compared only through expect_factory_looks.
const world4_row ROWS[] = {
    {{"4-1",
      stage_4_1_new,
      stage_4_1_setup,
      stage_4_1_draw,
      stage_4_1_tick,
      nullptr,
      RAGGA,
      1,
      158,
      {},
      STYLE_BY_WORLD},
     "stage_4_1",
     10,
     stage_4_2_new},
    {{"4-2", stage_4_2_new, stage_4_2_setup, stage_4_2_draw, stage_4_2_tick, stage_4_2_lights,
      "Delquin_Water_Main_Gimbrel.ogg", 0, 7079, DIM, STYLE_CAVE},
     "stage_4_2",
     10,
     stage_4_3_new},
    {{"4-3",
      stage_4_3_new,
      stage_4_3_setup,
      stage_4_3_draw,
      stage_4_3_tick,
      nullptr,
      "jazzy.ogg",
      0,
      169,
      {},
      STYLE_BY_WORLD},
     "stage_4_3",
     10,
     stage_4_4_new},
    {{"4-4",
      stage_4_4_new,
      stage_4_4_setup,
      stage_4_4_draw,
      stage_4_4_tick,
      nullptr,
      "athletic_ragtime.ogg",
      1.5,
      74,
      {},
      STYLE_BY_WORLD},
     "stage_4_4",
     10,
     castle_4_new},
    {{"room 4-3", stage_4_3_room_new, stage_4_3_room_setup, stage_4_3_room_draw,
      stage_4_3_room_tick, stage_4_3_room_lights, "secretCourse.ogg", 2, 79, DIM, STYLE_CAVE},
     "stage_4_3_room",
     10,
     nullptr},
};
} // namespace

TEST_F(World4Test, EachFactoryFillsItsOwnSlotsMusicDarknessAndStyle) {
    for (const world4_row &r : ROWS)
        expect_factory_looks(r.looks);
}

TEST_F(World4Test, EachSetupBuildsItsLayoutNumbersItsCoinsAndRegistersItsRestart) {
    for (const world4_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        // !r.run_next is true only for the room, whose run_next is null, and it is passed as
        // expect_setup's fourth argument.
        expect_setup(r.looks.factory, r.layout, r.coin_index, !r.run_next);
    }
    // Each of the four stages, at world index 3 and stages 0..3, must total 10 coins; the room's
    // two share numbers 8 and 9 with 4-3 and are not added.
    for (int stage = 0; stage < 4; stage++)
        EXPECT_EQ(level_coin_total(3, stage), 10) << stage;
}

TEST_F(World4Test, OnlyTheChainedRunNamesTheNextStateAndOnlyOutsideItAreThePipeAndTheDoor) {
    for (const world4_row &r : ROWS)
        for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
            SCOPED_TRACE(testing::Message() << r.looks.name << " mode " << mode);
            const state_factory factory = r.looks.factory;
            ASSERT_NE(build(factory, mode), nullptr);
            // exit_next names run_next only in PLAY_MODE_RUN and is null in the other two modes,
            // for every row.
            EXPECT_EQ(t->exit_next, mode == PLAY_MODE_RUN ? r.run_next : nullptr);
            state_factory leads_to = nullptr;
            // Only 4-3 and 4-4 have a warp: 4-3's goes to the room and 4-4's goes to warp room 8.
            if (factory == stage_4_3_new) leads_to = stage_4_3_room_new;
            if (factory == stage_4_4_new) leads_to = warp_room_8_new;
            // In PLAY_MODE_RUN the count must be 0 even for 4-3 and 4-4, and rows without a warp
            // never place one.
            const bool placed = leads_to && mode != PLAY_MODE_RUN;
            ASSERT_EQ(t->warp_pipes.count, placed ? 1 : 0);
            if (!placed) continue;
            EXPECT_EQ(t->warp_pipes.target[0], leads_to);
            // auto_enter is set only for 4-4's door, which the door test enters with the player
            // standing still; 4-3's pipe needs down held.
            EXPECT_EQ(t->warp_pipes.auto_enter[0], factory == stage_4_4_new) << "4-4's is a door";
            EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, factory == stage_4_3_new ? 1776.0f : 1088.0f);
            EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, factory == stage_4_3_new ? 240.0f : 224.0f);
        }
}

// Each list gives the coins' positions in placing order with a per-coin flag for the shared
// helper, and the last argument is the first number handed out.
TEST_F(World4Test, CoinsAreNumberedInPlacingOrderAndTakenOnesAreLeftOutOrSpent) {
    expect_coin_numbering(stage_4_1_new, 3, 0,
                          {{288, 128, true},
                           {2480, 144, false},
                           {2880, 144, true},
                           {2912, 144, true},
                           {928, 160, true},
                           {1552, 160, true},
                           {1568, 160, true},
                           {1968, 208, false},
                           {2064, 208, false},
                           {3152, 208, false}},
                          0);
    expect_coin_numbering(stage_4_2_new, 3, 1,
                          {{1680, 48, false},
                           {2176, 48, true},
                           {2112, 112, false},
                           {2448, 112, true},
                           {112, 128, true},
                           {144, 128, true},
                           {672, 144, false},
                           {2640, 144, false},
                           {512, 160, false},
                           {1824, 176, true}},
                          0);
    expect_coin_numbering(stage_4_3_new, 3, 2,
                          {{192, 144, false},
                           {656, 176, true},
                           {672, 176, true},
                           {864, 48, false},
                           {880, 48, false},
                           {1280, 144, false},
                           {1344, 192, false},
                           {1664, 176, true},
                           {2528, 64, false},
                           {2544, 64, false}},
                          0);
    expect_coin_numbering(stage_4_4_new, 3, 3,
                          {{1232, 64, false},
                           {1680, 64, true},
                           {2656, 96, true},
                           {384, 112, true},
                           {3024, 112, false},
                           {112, 144, true},
                           {1584, 144, false},
                           {1840, 176, true},
                           {3216, 176, false},
                           {2032, 192, false}},
                          0);
    // The room's two coins start at number 8, the same numbers 4-3 gives its coins at 2528 and
    // 2544.
    expect_coin_numbering(stage_4_3_room_new, 3, 2, {{192, 160, false}, {208, 160, false}}, 8);
}

TEST_F(World4Test, EveryDrawSkipsPicturesThatFailedToLoad) {
    // The five factories and the picture ids go to the shared check. The lambda moves the view to
    // x 2000 for every state except the room, so that stars show and 4-4's tints pass outside
    // 0..1.
    expect_draws_skip_missing(
        {stage_4_1_new, stage_4_2_new, stage_4_3_new, stage_4_4_new, stage_4_3_room_new},
        {BMP_BG_DESERT_PYRAMIDS, BMP_BG_DESERT_PYRAMIDS_SILOUETTE, BMP_BG_CAVE, BMP_BG_CLOUDS,
         BMP_BIGLIGHT, BMP_DECOY_SAND_WALL, BMP_DECOY_SAND_WALL2, BMP_TILESET, BMP_MASTER},
        [](game_state *g) {
            // Far enough right that the stars show and the tints leave 0..1;
            // a room's goal lies inside its first screen.
            if (g->tick[PHASE_MAIN] != stage_4_3_room_tick) g->camera.view[0].x = 2000.0f;
        });
}
