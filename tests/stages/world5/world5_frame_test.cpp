// What the five states of world 5 share: their slots and looks, their
// layouts and coin numbering, their restart, the exit each names in every
// play mode and what only one side of the play-mode test places, and their
// draws with every picture missing.
#include <gtest/gtest.h>

#include <vector>

#include "actors/secret_star.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "screens/title.h"
#include "stages/castles/castle_5.h"
#include "stages/world5/stage_5_1.h"
#include "stages/world5/stage_5_2.h"
#include "stages/world5/stage_5_3.h"
#include "stages/world5/stage_5_3_room.h"
#include "stages/world5/stage_5_4.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World5Test = StageTest;

// NONE is the darkness of the outdoor stages. DIM is the darkness of 5-2 and of the room, the two
// rows styled as caves.
constexpr color NONE = {0.0f, 0.0f, 0.0f, 0.0f};
constexpr color DIM = {0.1f, 0.1f, 0.1f, 0.1f};

// Each row holds the looks checked by expect_factory_looks, then the layout name, the profile
// stage index, the coin_index after setup, and the factory the state names as next in run mode.
// The room counts as stage 2. Its coin index of 14 follows 5-3's ten coins, and its null run_next
// means the room has no place in the chained run.
const std::vector<world_row> ROWS = {
    {{"5-1", stage_5_1_new, stage_5_1_setup, stage_5_1_draw, stage_5_1_tick, nullptr,
      "athletic_ragtime.ogg", 1.5, 74, NONE, STYLE_BY_WORLD},
     "stage_5_1",
     0,
     7,
     stage_5_2_new},
    {{"5-2", stage_5_2_new, stage_5_2_setup, stage_5_2_draw, stage_5_2_tick, stage_5_2_lights,
      "underground_ragtime.ogg", 0, 12, DIM, STYLE_CAVE},
     "stage_5_2",
     1,
     10,
     stage_5_3_new},
    {{"5-3", stage_5_3_new, stage_5_3_setup, stage_5_3_draw, stage_5_3_tick, nullptr,
      "meAndPimbor.ogg", 13.6, 114.05, NONE, STYLE_BY_WORLD},
     "stage_5_3",
     2,
     10,
     stage_5_4_new},
    {{"room 5-3", stage_5_3_room_new, stage_5_3_room_setup, stage_5_3_room_draw,
      stage_5_3_room_tick, stage_5_3_room_lights, "secretCourse.ogg", 2, 79, DIM, STYLE_CAVE},
     "stage_5_3_room",
     2,
     14,
     nullptr},
    {{"5-4", stage_5_4_new, stage_5_4_setup, stage_5_4_draw, stage_5_4_tick, nullptr,
      "athletic_ragtime.ogg", 1.5, 74, NONE, STYLE_BY_WORLD},
     "stage_5_4",
     3,
     10,
     castle_5_new},
};

// Rows are searched in order by factory. An unknown factory falls back to the first row instead of
// failing.
const world_row &row_of(state_factory f) {
    for (const world_row &r : ROWS)
        if (r.looks.factory == f) return r;
    return ROWS[0];
}
} // namespace

TEST_F(World5Test, EachFactoryFillsItsOwnSlotsMusicDarknessAndStyle) {
    for (const world_row &r : ROWS)
        expect_factory_looks(r.looks);
}

TEST_F(World5Test, EachSetupBuildsItsLayoutNumbersItsCoinsAndRegistersItsRestart) {
    for (const world_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        // The room keeps what the stage before it left.
        level_set_restart_factory(r.run_next ? title_new : stage_5_3_new);
        profile copy{};
        copy.world = 4;
        copy.stage = r.stage;
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        expect_layout_counts(t, r.layout);
        EXPECT_EQ(t->coin_index, r.coin_index);
        EXPECT_EQ(level_restart_factory(), r.run_next ? r.looks.factory : stage_5_3_new);
        EXPECT_EQ(t->profile.world, 4);
        EXPECT_EQ(t->profile.stage, r.stage) << "the room counts as stage 5-3";
        // Stage 2's total is 14: 5-3's ten coins plus the room's four. Every other stage's total
        // equals its coin_index.
        EXPECT_EQ(level_coin_total(4, r.stage), r.stage == 2 ? 14 : r.coin_index);
    }
}

TEST_F(World5Test, OnlyTheChainedRunNamesTheNextStageAndOnlyOutsideItIsTheRoomPipe) {
    // Each case gives the warp pipe count outside the chained run and inside it. 5-3 drops one
    // pipe in the run, the one at index 1 that leads to the room.
    const struct {
        state_factory factory;
        int pipes_outside, pipes_run;
    } cases[] = {
        {stage_5_1_new, 2, 2},      {stage_5_2_new, 0, 0}, {stage_5_3_new, 2, 1},
        {stage_5_3_room_new, 0, 0}, {stage_5_4_new, 0, 0},
    };
    for (const auto &c : cases)
        for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
            const world_row &r = row_of(c.factory);
            SCOPED_TRACE(testing::Message() << r.looks.name << " mode " << mode);
            // The star record is cleared before every build, so only that build can have shown the
            // star.
            actor_star_record() = {};
            ASSERT_NE(build(c.factory, mode), nullptr);
            EXPECT_EQ(t->exit_next, mode == PLAY_MODE_RUN ? r.run_next : nullptr);
            EXPECT_EQ(t->warp_pipes.count, mode == PLAY_MODE_RUN ? c.pipes_run : c.pipes_outside);
            if (c.factory == stage_5_3_new && mode != PLAY_MODE_RUN) {
                EXPECT_EQ(t->warp_pipes.target[1], stage_5_3_room_new);
                EXPECT_FLOAT_EQ(t->warp_pipes.box[1].x, 2576.0f);
                EXPECT_FLOAT_EQ(t->warp_pipes.box[1].y, 160.0f);
            }
            // On a blank record, only 5-4 in normal mode shows the star.
            const bool star = c.factory == stage_5_4_new && mode == PLAY_MODE_NORMAL;
            EXPECT_EQ(actor_star_record().shown, star ? 1 : 0) << "the star, in normal play only";
        }
}

TEST_F(World5Test, CoinsAreNumberedInPlacingOrderAndTakenOnesAreLeftOutOrSpent) {
    // Each call passes the factory, world 4 and a stage index, then coins in the order they must
    // be numbered, then the first index. Only the room starts at 10, continuing after 5-3's ten.
    expect_coin_numbering(stage_5_1_new, 4, 0,
                          {{272, 224, false},
                           {288, 224, false},
                           {432, 224, false},
                           {512, 224, false},
                           {752, 176, false},
                           {3296, 192, false},
                           {3360, 192, false}},
                          0);
    expect_coin_numbering(stage_5_2_new, 4, 1,
                          {{144, 144, true},
                           {176, 144, true},
                           {208, 144, true},
                           {3328, 112, true},
                           {3344, 112, true},
                           {912, 128, true},
                           {1424, 176, false},
                           {1696, 128, false},
                           {2240, 128, false},
                           {3008, 128, false}},
                          0);
    expect_coin_numbering(stage_5_3_new, 4, 2,
                          {{2352, 32, true},
                           {1584, 144, true},
                           {2608, 144, false},
                           {2624, 144, false},
                           {160, 160, false},
                           {288, 160, false},
                           {1056, 224, false},
                           {1104, 224, false},
                           {1440, 224, false},
                           {1712, 224, false}},
                          0);
    expect_coin_numbering(
        stage_5_3_room_new, 4, 2,
        {{176, 144, false}, {192, 144, false}, {464, 144, false}, {480, 144, false}}, 10);
    expect_coin_numbering(stage_5_4_new, 4, 3,
                          {{112, 96, true},
                           {2576, 96, false},
                           {2592, 96, false},
                           {2608, 96, false},
                           {1344, 128, true},
                           {1360, 128, true},
                           {1808, 128, true},
                           {3280, 144, false},
                           {3296, 144, false},
                           {3312, 144, false}},
                          0);
}

TEST_F(World5Test, EveryDrawAndLightsSlotSkipsPicturesThatFailedToLoad) {
    actor_star_record() = {}; // the star, drawn in every mode, among them
    // expect_draws_skip_missing runs every row's draw and lights slots with each listed picture
    // left unloaded.
    expect_draws_skip_missing(ROWS, {BMP_BLACK_CLOUD5, BMP_BLACK_CLOUD6, BMP_BLACK_CLOUD7,
                                     BMP_BLACK_CLOUD8, BMP_BG_SHADOW_CASTLE, BMP_BG_CAVE,
                                     BMP_BG_CAVE2, BMP_BG_CLOUDS2, BMP_BG_PLODDS, BMP_TILESET,
                                     BMP_MASTER, BMP_DECOY_GREEN_PIPE, BMP_WORLD5_UNLOCKED_MSG});
}
