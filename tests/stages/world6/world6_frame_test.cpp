// What the seven states of world 6 share: their slots and looks, their
// layouts and coin numbering, their restart, ice ground, the exit each names
// in every play mode, the number they show, and what only some modes place.
#include <gtest/gtest.h>

#include "core/state.h"
#include "level/level.h"
#include "level/player.h"
#include "screens/title.h"
#include "stages/castles/castle_6.h"
#include "stages/world6/ice_world.h"
#include "stages/world6/stage_6_1.h"
#include "stages/world6/stage_6_1_room.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_3.h"
#include "stages/world6/stage_6_4.h"
#include "stages/world6/stage_6_4_rooms.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World6Test = StageTest;

// Zero colour for the states with no darkness over them.
constexpr color NONE = {};
// The darkness only 6-3 uses, alongside its cave style.
constexpr color CAVE_DARK = {0.1f, 0.1f, 0.1f, 0.1f};
// The music every world 6 state names except 6-3.
constexpr const char *ICEY = "SunkenSecrets.ogg";

// One row per state: its expected looks and what its setup, restart, ground, shown number and run
// exit should be.
struct world6_row {
    stage_looks looks;
    const char *layout;
    int32_t stage;      // the profile's, as the map enters it
    int32_t coin_index; // after the setup
    // The factory the restart slot should hold after setup; both 6-4 rooms send a restart back to
    // 6-4 itself.
    state_factory restart;
    // Only the open stages stand on ice; every room row expects normal ground.
    int32_t ground;
    int32_t label_stage; // every one shows world 6
    // The exit named in run mode; every other mode must leave exit_next null.
    state_factory run_next;
};

// Rows follow the chained run where they are in it: 6-1, 6-3, 6-4, its end section, then 6-2,
// whose run exit is the castle. The 6-1 room and the trap room are side trips with no run exit.
// Shown numbers are one above the profile's stage, so 6-3 at stage 2 shows 3 and 6-2 at stage 1
// shows 2.
const world6_row ROWS[] = {
    {{"6-1", stage_6_1_new, stage_6_1_setup, stage_6_1_draw, stage_6_1_tick, nullptr, ICEY, 0, 244,
      NONE, STYLE_BY_WORLD, false},
     "stage_6_1",
     0,
     10,
     stage_6_1_new,
     GROUND_ICE,
     1,
     stage_6_3_new},
    {{"room 6-1", stage_6_1_room_new, stage_6_1_room_setup, ice_room_draw, ice_room_tick, nullptr,
      ICEY, 0, 244, NONE, STYLE_BY_WORLD},
     "stage_6_1_room",
     0,
     10,
     stage_6_1_room_new,
     GROUND_NORMAL,
     1,
     nullptr},
    {{"6-3", stage_6_3_new, stage_6_3_setup, stage_6_3_draw, stage_6_3_tick, stage_6_3_lights,
      "Delquin_Water_Main_Gimbrel.ogg", 0, 7079, CAVE_DARK, STYLE_CAVE},
     "stage_6_3",
     2,
     10,
     stage_6_3_new,
     GROUND_ICE,
     3,
     stage_6_4_new},
    {{"6-4", stage_6_4_new, stage_6_4_setup, ice_trees_in_draw, ice_ceiling_tick, nullptr, ICEY, 0,
      244, NONE, STYLE_BY_WORLD},
     "stage_6_4",
     3,
     9,
     stage_6_4_new,
     GROUND_ICE,
     4,
     nullptr},
    {{"trap 6-4", stage_6_4_room_trap_new, stage_6_4_room_trap_setup, ice_room_draw, ice_room_tick,
      nullptr, ICEY, 0, 244, NONE, STYLE_BY_WORLD},
     "stage_6_4_room_trap",
     3,
     0,
     stage_6_4_new,
     GROUND_NORMAL,
     4,
     nullptr},
    {{"end 6-4", stage_6_4_room_goal_new, stage_6_4_room_goal_setup, ice_room_draw, ice_room_tick,
      nullptr, ICEY, 0, 244, NONE, STYLE_BY_WORLD},
     "stage_6_4_room_goal",
     3,
     9,
     stage_6_4_new,
     GROUND_NORMAL,
     4,
     stage_6_2_new},
    {{"6-2", stage_6_2_new, stage_6_2_setup, ice_trees_in_draw, ice_ceiling_tick, nullptr, ICEY, 0,
      244, NONE, STYLE_BY_WORLD},
     "stage_6_2",
     1,
     10,
     stage_6_2_new,
     GROUND_ICE,
     2,
     castle_6_new},
};
} // namespace

TEST_F(World6Test, EachFactoryFillsItsOwnSlotsMusicDarknessAndStyle) {
    // expect_factory_looks compares each factory's slots, music, darkness and style with its row.
    for (const world6_row &r : ROWS)
        expect_factory_looks(r.looks);
}

TEST_F(World6Test, EachSetupBuildsItsLayoutNumbersItsCoinsAndRegistersItsRestart) {
    for (const world6_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        // The restart is first set to the title, so a setup that registers nothing fails the
        // comparison below instead of passing on a leftover.
        level_set_restart_factory(title_new);
        profile copy{};
        copy.world = 5;
        copy.stage = r.stage;
        // Each state is built on the profile stage its row expects, as the map would enter it.
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        expect_layout_counts(t, r.layout);
        EXPECT_EQ(t->coin_index, r.coin_index);
        EXPECT_EQ(level_restart_factory(), r.restart);
        EXPECT_EQ(t->player.ground_type, r.ground) << "ice in the stages, never in the rooms";
        EXPECT_EQ(t->profile.world, 5);
        EXPECT_EQ(t->profile.stage, r.stage) << "a room carries its stage on";
    }
}

TEST_F(World6Test, EveryStateShowsItsOwnNumberWhateverTheProfileHolds) {
    for (const world6_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        // The factory is called bare, with no setup, so only the state's own numbering rule is
        // checked.
        game_state *f = r.looks.factory();
        ASSERT_NE(f, nullptr);
        // The chained run reaches 6-3 with the profile on the second stage.
        f->profile.world = 5;
        f->profile.stage = 1;
        // Every row shows world 6 and its label stage although the profile says stage 1, so 6-3
        // shows 3, not 2.
        EXPECT_EQ(state_shown_world(f), 6);
        EXPECT_EQ(state_shown_stage(f), r.label_stage);
        state_free(f);
    }
    // Every other state keeps showing the profile's place.
    game_state *other = castle_6_new();
    other->profile.world = 5;
    other->profile.stage = 4;
    EXPECT_EQ(state_shown_world(other), 6);
    EXPECT_EQ(state_shown_stage(other), 5);
    state_free(other);
}

TEST_F(World6Test, OnlyTheChainedRunNamesTheNextStageAndThePipesAndGarlicFollowTheMode) {
    const struct {
        state_factory factory;
        // Pipe counts outside run mode and inside it: 6-1 loses its one pipe in a run, 6-4 keeps
        // both, and the rest have none.
        int pipes_outside, pipes_run;
    } cases[] = {
        {stage_6_1_new, 1, 0}, {stage_6_1_room_new, 0, 0},      {stage_6_3_new, 0, 0},
        {stage_6_4_new, 2, 2}, {stage_6_4_room_trap_new, 0, 0}, {stage_6_4_room_goal_new, 0, 0},
        {stage_6_2_new, 0, 0}};
    for (const auto &c : cases)
        for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
            // The row is found by factory to learn its run exit; the assert fails if a case names
            // a factory the table lacks.
            const world6_row *row = nullptr;
            for (const world6_row &r : ROWS)
                if (r.looks.factory == c.factory) row = &r;
            ASSERT_NE(row, nullptr);
            SCOPED_TRACE(testing::Message() << row->looks.name << " mode " << mode);
            ASSERT_NE(build(c.factory, mode), nullptr);
            // Only run mode names an exit; normal and new-game-plus leave it null whatever the row
            // says.
            EXPECT_EQ(t->exit_next, mode == PLAY_MODE_RUN ? row->run_next : nullptr);
            EXPECT_EQ(t->warp_pipes.count, mode == PLAY_MODE_RUN ? c.pipes_run : c.pipes_outside);
        }
}

TEST_F(World6Test, EveryDrawSkipsThePicturesThatFailedToLoad) {
    for (const world6_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        ASSERT_NE(build(r.looks.factory), nullptr);
        // One frame first, so the state has ticked before its draws are recorded.
        frame(t, render);
        al_set_target_bitmap(render->screen);
        draw_recorder rec;
        t->draw[PHASE_MAIN](t, render);
        // Only 6-3 fills the lights slot, so the others skip it.
        if (t->lights) t->lights(t, render);
        // With no pictures loaded, neither the main draw nor the lights may issue a single drawing
        // call.
        EXPECT_TRUE(rec.calls.empty()) << "no backdrop, cave or tree line drawn";
    }
}

TEST_F(World6Test, CoinsAreNumberedInPlacingOrderAndTakenOnesAreLeftOutOrSpent) {
    // Each list is in coin number order, which runs top to bottom and, within one y, left to
    // right: in 6-1 the three coins at y 144 go 128, 1056, 1760.
    expect_coin_numbering(stage_6_1_new, 5, 0,
                          {{1680, 112, false},
                           {1424, 128, false},
                           {128, 144, true},
                           {1056, 144, true},
                           {1760, 144, false},
                           {384, 160, false},
                           {400, 160, false},
                           {3040, 160, true},
                           {3168, 192, false},
                           {1264, 208, false}},
                          0);
    // 6-3's list, on profile stage 2, starts at y 80, and its row at y 144 runs 688, 704, 720,
    // 3424.
    expect_coin_numbering(stage_6_3_new, 5, 2,
                          {{2432, 80, false},
                           {1712, 112, false},
                           {2576, 128, true},
                           {688, 144, true},
                           {704, 144, true},
                           {720, 144, true},
                           {3424, 144, true},
                           {2864, 160, false},
                           {1552, 176, false},
                           {3264, 176, false}},
                          0);
    // 6-4 has nine coins, the same nine its end section tallies.
    expect_coin_numbering(stage_6_4_new, 5, 3,
                          {{2208, 48, false},
                           {864, 144, false},
                           {2704, 144, false},
                           {2768, 144, false},
                           {1296, 160, false},
                           {1312, 160, false},
                           {160, 224, false},
                           {304, 224, false},
                           {1616, 224, false}},
                          0);
    expect_coin_numbering(stage_6_2_new, 5, 1,
                          {{720, 80, true},
                           {752, 80, true},
                           {3296, 96, false},
                           {528, 112, false},
                           {1600, 128, false},
                           {2240, 128, false},
                           {2320, 128, false},
                           {1248, 144, false},
                           {1360, 208, false},
                           {2176, 208, false}},
                          0);
}
