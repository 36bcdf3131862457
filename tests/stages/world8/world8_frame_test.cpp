// What the five states of world 8 share: their slots and looks, their
// layouts and coin numbering, the number each shows, the exit each names in
// every play mode, the glow their lights lay along the bottom, their
// backdrops, and draws that skip pictures that failed to load.
#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/level.h"
#include "screens/services.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/world8/stage_8_1.h"
#include "stages/world8/stage_8_2.h"
#include "stages/world8/stage_8_2_room.h"
#include "stages/world8/stage_8_3.h"
#include "stages/world8/stage_8_4.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World8Test = StageTest;

// The darkness shared by 8-1, 8-2 and 8-4; the room and 8-3 give their own values in their rows.
constexpr color DARK = {0.1f, 0.2f, 0.2f, 0.1f};

// One row per world 8 state, read by most tests below: the looks the fixture checks, the layout
// name for the count check, the profile stage it is built with, the stage number it should show,
// and the coin index its setup leaves.
struct world8_row {
    stage_looks looks;
    const char *layout;
    int32_t stage, shown_stage, coin_index;
    // A null here also tells the restart test that the state keeps 8-2's registered restart
    // instead of registering its own.
    state_factory run_next; // null for the room
};

// The run order follows run_next: 8-1 to 8-2, 8-2 to 8-4, 8-4 to 8-3, and 8-3 to the castle's
// first room. The room shares 8-2's profile stage 1, shown number 2 and coin index 10.
const world8_row ROWS[] = {
    {{"8-1", stage_8_1_new, stage_8_1_setup, stage_8_1_draw, stage_8_1_tick, stage_8_1_lights,
      "world8.ogg", 10, 325, DARK, STYLE_BY_WORLD},
     "stage_8_1",
     0,
     1,
     7,
     stage_8_2_new},
    {{"8-2", stage_8_2_new, stage_8_2_setup, stage_8_2_draw, stage_8_2_tick, stage_8_2_lights,
      "world8.ogg", 10, 325, DARK, STYLE_BY_WORLD},
     "stage_8_2",
     1,
     2,
     10,
     stage_8_4_new},
    {{"room 8-2",
      stage_8_2_room_new,
      stage_8_2_room_setup,
      stage_8_2_room_draw,
      stage_8_2_room_tick,
      stage_8_2_room_lights,
      "secretCourse.ogg",
      2,
      79,
      {0.1f, 0.1f, 0.1f, 0.1f},
      STYLE_CAVE},
     "stage_8_2_room",
     1,
     2,
     10,
     nullptr},
    {{"8-3",
      stage_8_3_new,
      stage_8_3_setup,
      stage_8_3_draw,
      stage_8_3_tick,
      stage_8_3_lights,
      "airship.ogg",
      0,
      145,
      {0.4f, 0.9f, 0.9f, 0.9f},
      STYLE_BY_WORLD},
     "stage_8_3",
     2,
     3,
     10,
     castle_8_room_a_new},
    {{"8-4", stage_8_4_new, stage_8_4_setup, stage_8_4_draw, stage_8_4_tick, stage_8_4_lights,
      "world8.ogg", 10, 325, DARK, STYLE_BY_WORLD},
     "stage_8_4",
     3,
     4,
     7,
     stage_8_3_new},
};

// World index 7 is the eighth world (shown as 8 below); every other field is value-initialised, so
// no coin is taken and no flag is set.
profile world8_copy(int32_t stage) {
    profile p{};
    p.world = 7;
    p.stage = stage;
    return p;
}

// Counts the warp pipes that lead into 8-2's room, so a test can tell that a lone pipe is that
// door and not some other one.
int room_doors(const game_state *s) {
    int n = 0;
    for (int i = 0; i < s->warp_pipes.count; i++)
        if (s->warp_pipes.target[i] == stage_8_2_room_new) n++;
    return n;
}
} // namespace

TEST_F(World8Test, EachFactoryFillsItsOwnSlotsMusicDarknessAndStyle) {
    for (const world8_row &r : ROWS)
        expect_factory_looks(r.looks);
}

// The room keeps 8-2's restart: with it registered before the room's setup
// it is still the one after.
TEST_F(World8Test, EachSetupBuildsItsLayoutNumbersItsCoinsAndRegistersItsRestart) {
    // Each row is built in normal mode from a fresh profile copy.
    for (const world8_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        const profile copy = world8_copy(r.stage);
        level_set_restart_factory(stage_8_2_new);
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        expect_layout_counts(t, r.layout);
        EXPECT_EQ(t->coin_index, r.coin_index);
        EXPECT_EQ(level_restart_factory(), r.run_next ? r.looks.factory : stage_8_2_new);
        // 8-3's goal starts disabled and is enabled only by its tick once all ten coins are held;
        // every other state starts with its goal on.
        EXPECT_EQ(t->goal.enabled, r.looks.factory != stage_8_3_new) << "8-3's goal waits";
    }
    // Per stage index. 8-1's total of 8 is one above its row's coin index of 7: the eighth coin is
    // the hidden block's, numbered 7, which takes coin_index to 8 when it is revealed.
    const int totals[] = {8, 10, 10, 7};
    for (int st = 0; st < 4; st++)
        EXPECT_EQ(level_coin_total(7, st), totals[st]) << st;
}

// The chained run plays 8-4 before 8-3 while its profile only counts up, so
// each state shows its own number; from the map the profile agrees.
TEST_F(World8Test, EachStateShowsItsOwnNumberWhateverTheProfileSays) {
    for (const world8_row &r : ROWS)
        for (int32_t profile_stage : {r.stage, 3 - r.stage}) {
            SCOPED_TRACE(testing::Message() << r.looks.name << " as stage " << profile_stage);
            const profile copy = world8_copy(profile_stage);
            ASSERT_NE(build(r.looks.factory, PLAY_MODE_RUN, &copy), nullptr);
            EXPECT_EQ(state_shown_world(t), 8);
            EXPECT_EQ(state_shown_stage(t), r.shown_stage);
            // The shown number comes from the state itself, so the profile copy must come through
            // unchanged.
            EXPECT_EQ(t->profile.stage, profile_stage) << "the profile is left alone";
        }
}

TEST_F(World8Test, OnlyTheChainedRunNamesTheNextStageAndEightTwosDoorIsOutsideIt) {
    for (const world8_row &r : ROWS)
        for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS, PLAY_MODE_RUN}) {
            SCOPED_TRACE(testing::Message() << r.looks.name << " mode " << mode);
            const profile copy = world8_copy(r.stage);
            ASSERT_NE(build(r.looks.factory, mode, &copy), nullptr);
            EXPECT_EQ(t->exit_next, mode == PLAY_MODE_RUN ? r.run_next : nullptr);
            // The door exists only in 8-2 and only outside the run, where the run's exit takes its
            // place.
            const bool door = r.looks.factory == stage_8_2_new && mode != PLAY_MODE_RUN;
            EXPECT_EQ(t->warp_pipes.count, door ? 1 : 0);
            EXPECT_EQ(room_doors(t), door ? 1 : 0);
            if (door) {
                // The door sits under the goal platform; the 8-2 goal test clears the pipes so
                // that a player at the bottom is not taken away.
                EXPECT_FLOAT_EQ(t->warp_pipes.box[0].x, 3424.0f);
                EXPECT_FLOAT_EQ(t->warp_pipes.box[0].y, 240.0f);
            }
        }
}

// Coins are listed by number from 0, in the order setup places them; each list is as long as the
// row's coin index (7, 10, 10, 7).
TEST_F(World8Test, CoinsAreNumberedInPlacingOrderAndTakenOnesAreLeftOutOrSpent) {
    expect_coin_numbering(stage_8_1_new, 7, 0,
                          {{192, 96, false},
                           {112, 160, true},
                           {128, 160, true},
                           {144, 160, true},
                           {3264, 160, false},
                           {2080, 192, false},
                           {1472, 208, false}},
                          0);
    expect_coin_numbering(stage_8_2_new, 7, 1,
                          {{1856, 64, false},
                           {2320, 128, false},
                           {768, 144, true},
                           {784, 144, true},
                           {800, 144, true},
                           {176, 160, false},
                           {192, 160, false},
                           {2800, 160, false},
                           {3344, 176, false},
                           {1952, 192, false}},
                          0);
    expect_coin_numbering(stage_8_3_new, 7, 2,
                          {{992, 64, true},
                           {1008, 64, true},
                           {2608, 128, false},
                           {2624, 128, false},
                           {640, 176, false},
                           {2176, 208, false},
                           {2192, 208, false},
                           {2208, 208, false},
                           {1552, 224, false},
                           {1568, 224, false}},
                          0);
    expect_coin_numbering(stage_8_4_new, 7, 3,
                          {{1104, 176, true},
                           {1120, 176, true},
                           {1136, 176, true},
                           {864, 224, false},
                           {880, 224, false},
                           {3232, 224, false},
                           {3248, 224, false}},
                          0);
}

// Each entry names a coin number and its place from the lists above, then the next coin's place
// and the number it must keep: 8-1's coin 3 at (144, 160) and coin 4 at (3264, 160); 8-2's coins 0
// and 1.
TEST_F(World8Test, ATakenCoinKeepsItsNeighboursNumbers) {
    expect_taken_coins_keep_numbers({
        {stage_8_1_new, 7, 0, 3, {144, 160, true}, {3264, 160, false}, 4},
        {stage_8_2_new, 7, 1, 0, {1856, 64, false}, {2320, 128, false}, 1},
    });
}

// Into an effect buffer cleared to the darkness, as the lights pass does: the
// glow takes more green and blue off the bottom rows than the darkness alone
// takes off the rest. 8-4 lays it from y 200, the others from 240; the room
// has none.
TEST_F(World8Test, TheLightsLayTheGlowStripAlongTheBottom) {
    solid_bitmap(BMP_FIRE_GLOW_LIGHT, 480, 30, al_map_rgb(255, 255, 255));
    const struct {
        state_factory factory;
        int32_t stage;
        int glow_top; // -1: none
    } cases[] = {{stage_8_1_new, 0, 240},
                 {stage_8_2_new, 1, 240},
                 {stage_8_2_room_new, 1, -1},
                 {stage_8_3_new, 2, 240},
                 {stage_8_4_new, 3, 200}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stage);
        const profile copy = world8_copy(c.stage);
        ASSERT_NE(build(c.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        al_set_target_bitmap(render->effect);
        const color &d = t->darkness;
        // The buffer starts as pure darkness, as it does in the real lights pass, so any change in
        // it comes from the lights.
        al_clear_to_color(al_map_rgba_f(d.r, d.g, d.b, d.a));
        t->lights(t, render);
        // The reference green is taken at y 100, above every strip.
        const int dark_g = px(render->effect, 240, 100, 1);
        // For 8-4 (top 200), only row 200 is in the strip, since 239 is past 229. For the others
        // (top 240), rows 240, 255 and 269 are in it, and 200 and 239 are not.
        for (int y : {200, 239, 240, 255, 269}) {
            const bool glow = c.glow_top >= 0 && y >= c.glow_top && y < c.glow_top + 30;
            if (glow) {
                EXPECT_GT(px(render->effect, 240, y, 1), dark_g + 20) << y;
                EXPECT_GT(px(render->effect, 240, y, 2), dark_g + 20) << y;
                // The glow may change green and blue, but red must stay within one step of the
                // darkness reference.
                EXPECT_LE(px(render->effect, 240, y, 0), px(render->effect, 240, 100, 0) + 1) << y;
            } else {
                EXPECT_EQ(px(render->effect, 240, y, 1), dark_g) << y;
            }
        }
    }
    // The target goes back to the screen so that later draws do not land in the effect buffer.
    al_set_target_bitmap(render->screen);
}

// 8-1 and 8-3 dim the lava backdrop and turn it upside down at 0.02 of the
// view's offset before its rippled copy; 8-4's castle comes in from x 500 at
// a tenth; the room's cave grows from black to a quarter grey.
TEST_F(World8Test, EachDrawPlacesItsBackdropByTheView) {
    // All three backdrops are loaded as 64 by 32 grey pictures, so that the recorder can find
    // their draws.
    for (int id : {BMP_BG_EIGHT3, BMP_CASTLE_SHAPE, BMP_BG_CAVE})
        solid_bitmap(id, 64, 32, al_map_rgb(200, 200, 200));
    // Worked numbers: at view 1000, 0.02 * -1000 is -20; 8-3's -60.8 is computed in double and
    // then cast, matching the code. 8-4 at view 200 gives 500 - 200 / 10 = 480. Flags 3 is
    // Allegro's horizontal and vertical flip together. The cave's tint is 0 at view 0 and 0.24 at
    // view 480.
    const struct {
        state_factory factory;
        int32_t stage, picture;
        float view_x, x, y, tint;
        int flags;
    } cases[] = {
        {stage_8_1_new, 0, BMP_BG_EIGHT3, 0.0f, 0.0f, 0.0f, 0.5f, 3},
        {stage_8_1_new, 0, BMP_BG_EIGHT3, 1000.0f, -20.0f, 0.0f, 0.5f, 3},
        {stage_8_3_new, 2, BMP_BG_EIGHT3, 3040.0f, static_cast<float>(0.02 * -3040.0), 0.0f, 0.5f,
         3},
        {stage_8_4_new, 3, BMP_CASTLE_SHAPE, 0.0f, 500.0f, 30.0f, 1.0f, 0},
        {stage_8_4_new, 3, BMP_CASTLE_SHAPE, 200.0f, 480.0f, 30.0f, 1.0f, 0},
        {stage_8_2_room_new, 1, BMP_BG_CAVE, 0.0f, 0.0f, 0.0f, 0.0f, 0},
        {stage_8_2_room_new, 1, BMP_BG_CAVE, 480.0f, 0.0f, 0.0f, 0.24f, 0},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.stage << " at " << c.view_x);
        const profile copy = world8_copy(c.stage);
        ASSERT_NE(build(c.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        // Both the camera offset and the view origin are set, since a draw may read either one;
        // the offset is the negated view x.
        t->camera.offset_x[0] = -c.view_x;
        t->camera.view[0].x = c.view_x;
        draw_recorder rec;
        al_set_target_bitmap(render->screen);
        t->draw[PHASE_MAIN](t, render);
        // Only draws of the case's picture are kept, and there must be exactly one.
        const std::vector<drawn> got = rec.of(render_bitmap(render, c.picture));
        ASSERT_EQ(got.size(), 1u);
        EXPECT_FLOAT_EQ(got[0].x, c.x);
        EXPECT_FLOAT_EQ(got[0].y, c.y);
        EXPECT_EQ(got[0].flags, c.flags);
        float r, g, b, a;
        al_unmap_rgba_f(got[0].tint, &r, &g, &b, &a);
        // Only red and blue are compared with the expected tint; alpha must stay opaque.
        EXPECT_NEAR(r, c.tint, 1e-6f);
        EXPECT_NEAR(b, c.tint, 1e-6f);
        EXPECT_FLOAT_EQ(a, 1.0f);
    }
}

TEST_F(World8Test, EveryDrawSkipsPicturesThatFailedToLoad) {
    // Each of the five states is drawn with these pictures missing, and the helper checks that
    // nothing fails along the way.
    expect_draws_skip_missing(
        {stage_8_1_new, stage_8_2_new, stage_8_2_room_new, stage_8_3_new, stage_8_4_new},
        {BMP_BG_EIGHT1, BMP_BG_EIGHT3, BMP_BG_CAVE, BMP_CASTLE_SHAPE, BMP_FIRE_GLOW,
         BMP_FIRE_GLOW_LIGHT, BMP_TILESET, BMP_MASTER, BMP_BOSSES, BMP_TRICK_PIPE,
         BMP_DECOY_SAND_WALL2, BMP_DARK_WORLD_SIGN, BMP_WORLD8_UNLOCKED_MSG});
}
