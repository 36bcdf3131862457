// What the five stages of world 9 share: their slots and looks, their layouts
// as the loader lays them out, their own restart, the exit each names in
// every play mode, the glyph field each setup rolls afresh, and the draw
// under the level (black, the glyph field, the dimmed backdrop).
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "stages/world9/stage_9_3_room.h"
#include "stages/world9/stage_9_5_tower.h"
#include "stages/world9/glyph_rain.h"
#include "stages/world9/stage_9_1.h"
#include "stages/world9/stage_9_2.h"
#include "stages/world9/stage_9_3.h"
#include "stages/world9/stage_9_4.h"
#include "stages/world9/stage_9_5.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
using World9Test = StageTest;

// All-zero colour given as the tint field of every row's looks.
constexpr color NONE = {0.0f, 0.0f, 0.0f, 0.0f};

// One row per stage: the looks that expect_factory_looks checks, the layout name for
// expect_layout_counts, the zero-based stage index put in the profile copy, the factory exit_next
// must name in the chained run, and the backdrop bitmap index with the flags its draw call must
// carry.
struct world9_row {
    stage_looks looks;
    const char *layout;
    int32_t stage;
    state_factory run_next;
    // 9-5 has none, so the draw test expects a black centre pixel and no backdrop call for it.
    int backdrop; // -1 for none
    int backdrop_flags;
};

// Rows run 9-1 to 9-5 with stage 0 to 4; 9-3 and 9-5 have no run_next because the pipe and the
// door are their way on.
const world9_row ROWS[] = {
    {{"9-1", stage_9_1_new, stage_9_1_setup, stage_9_1_draw, stage_9_1_tick, nullptr,
      "meAndPimbor.ogg", 13.6, 114.05, NONE, STYLE_BY_WORLD},
     "stage_9_1",
     0,
     stage_9_2_new,
     BMP_BG_MINUS_WORLD2,
     0},
    {{"9-2", stage_9_2_new, stage_9_2_setup, stage_9_2_draw, stage_9_2_tick, nullptr,
      "meAndPimbor.ogg", 13.6, 114.05, NONE, STYLE_BY_WORLD},
     "stage_9_2",
     1,
     stage_9_3_new,
     BMP_BG_MINUS_WORLD,
     0},
    {{"9-3", stage_9_3_new, stage_9_3_setup, stage_9_3_draw, stage_9_3_tick, nullptr,
      "meAndPimbor.ogg", 13.6, 114.05, NONE, STYLE_BY_WORLD},
     "stage_9_3",
     2,
     nullptr,
     BMP_BG_MINUS_WORLD,
     ALLEGRO_FLIP_HORIZONTAL},
    {{"9-4", stage_9_4_new, stage_9_4_setup, stage_9_4_draw, stage_9_4_tick, nullptr,
      "meAndPimbor.ogg", 13.6, 114.05, NONE, STYLE_BY_WORLD},
     "stage_9_4",
     3,
     stage_9_5_new,
     BMP_BG_MINUS_WORLD,
     0},
    {{"9-5", stage_9_5_new, stage_9_5_setup, stage_9_5_draw, stage_9_5_tick, nullptr, "airship.ogg",
      0.0, 145.0, NONE, STYLE_BY_WORLD},
     "stage_9_5",
     4,
     nullptr,
     -1,
     0},
};

// World 8 with stage 0 to 4 is how these rows address 9-1 to 9-5; every other field is zeroed, so
// no flags or clears are set.
profile world9_copy(int32_t stage) {
    profile p{};
    p.world = 8;
    p.stage = stage;
    return p;
}

// Each matching pipe adds the bool as 1, so the result counts pipes, not just their presence.
int pipes_to(const game_state *s, state_factory target) {
    int n = 0;
    for (int i = 0; i < s->warp_pipes.count; i++)
        n += s->warp_pipes.target[i] == target;
    return n;
}

// Copies the global glyph array out, so one build's field can still be compared after the next
// setup overwrites it.
std::vector<int32_t> glyph_field() {
    return std::vector<int32_t>(glyph_rain_glyph, glyph_rain_glyph + GLYPH_RAIN_CELLS);
}
} // namespace

TEST_F(World9Test, EachFactoryFillsItsOwnSlotsAndMusicAndNothingElse) {
    for (const world9_row &r : ROWS) {
        expect_factory_looks(r.looks);
        // The factory alone is called here, with no setup, so exit_next stays null even for rows
        // that have a run_next.
        game_state *g = r.looks.factory();
        ASSERT_NE(g, nullptr);
        EXPECT_EQ(g->lights, nullptr) << r.looks.name;
        EXPECT_EQ(g->tick[PHASE_SCRIPTED], nullptr);
        EXPECT_EQ(g->draw[PHASE_SCRIPTED], nullptr);
        EXPECT_EQ(g->draw[PHASE_FADE_OUT], nullptr) << "every exit ends the state at once";
        EXPECT_EQ(g->exit_next, nullptr);
        state_free(g);
    }
}

TEST_F(World9Test, EachSetupBuildsItsLayoutAndRegistersItsOwnRestart) {
    for (const world9_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        const profile copy = world9_copy(r.stage);
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        expect_layout_counts(t, r.layout);
        // The restart target must be the stage itself, so a death rebuilds the same stage rather
        // than a world-wide default.
        EXPECT_EQ(level_restart_factory(), r.looks.factory);
        // Only 9-3 and 9-5 leave their goal disabled, since they are left by pipe and by door.
        const bool goal = r.looks.factory != stage_9_3_new && r.looks.factory != stage_9_5_new;
        EXPECT_EQ(t->goal.enabled, goal);
    }
}

// 9-1, 9-2 and 9-4 lead on only in the chained run; 9-3's pipe and 9-5's
// door are the way on in every mode, and a mode the game does not know is
// treated as normal play.
TEST_F(World9Test, OnlyTheChainedRunNamesTheNextStageAndThePipeAndDoorStandInEveryMode) {
    // Mode 7 is no known mode, and the check expects it to behave as normal play: no exit_next.
    for (const world9_row &r : ROWS)
        for (int32_t mode : {int32_t{PLAY_MODE_NORMAL}, int32_t{PLAY_MODE_NEW_GAME_PLUS},
                             int32_t{PLAY_MODE_RUN}, int32_t{7}}) {
            SCOPED_TRACE(testing::Message() << r.looks.name << " mode " << mode);
            const profile copy = world9_copy(r.stage);
            ASSERT_NE(build(r.looks.factory, mode, &copy), nullptr);
            EXPECT_EQ(t->exit_next, mode == PLAY_MODE_RUN ? r.run_next : nullptr);
            // Exactly one pipe to the room, and only in 9-3, in all four modes.
            EXPECT_EQ(pipes_to(t, stage_9_3_room_new), r.looks.factory == stage_9_3_new ? 1 : 0);
            EXPECT_EQ(pipes_to(t, stage_9_5_tower_new), r.looks.factory == stage_9_5_new ? 1 : 0);
        }
}

TEST_F(World9Test, EverySetupRollsTheGlyphFieldAfresh) {
    for (const world9_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        const profile copy = world9_copy(r.stage);
        // The timers are zeroed first, so a minimum of 1280 afterwards proves setup wrote every
        // cell rather than leaving old values.
        std::fill(glyph_rain_timer, glyph_rain_timer + GLYPH_RAIN_CELLS, 0);
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        const std::vector<int32_t> first = glyph_field();
        EXPECT_EQ(*std::min_element(glyph_rain_timer, glyph_rain_timer + GLYPH_RAIN_CELLS), 1280);
        // A fixed reseed before the second build makes its field reproducible; the field must
        // still differ from the first build's.
        game_srand(777);
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        EXPECT_NE(glyph_field(), first) << "a restart shows a new field";
    }
}

// Black first, then the backdrop at 0.13 of the view's offset dimmed to a
// tenth (9-3's mirrored), the level, and 9-4's foliage at 0.3 over all.
TEST_F(World9Test, TheBackdropScrollsAtAnEighthOfTheViewDimmedAndTheForestGoesOverTheLevel) {
    ALLEGRO_BITMAP *screen = al_create_bitmap(480, 270);
    ASSERT_NE(screen, nullptr);
    // White backdrops make the dim easy to read: 255 times 0.1 is 25.5, read back as 25 at the
    // centre pixel; the forest is fully transparent, so it cannot change that pixel.
    solid_bitmap(BMP_BG_MINUS_WORLD, 900, 270, al_map_rgb(255, 255, 255));
    solid_bitmap(BMP_BG_MINUS_WORLD2, 900, 270, al_map_rgb(255, 255, 255));
    solid_bitmap(BMP_BG_FOREST_TWO, 1400, 270, al_map_rgba(0, 0, 0, 0));
    for (const world9_row &r : ROWS) {
        SCOPED_TRACE(r.looks.name);
        const profile copy = world9_copy(r.stage);
        ASSERT_NE(build(r.looks.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        for (float offset : {0.0f, -3040.0f}) {
            t->camera.offset_x[0] = offset;
            al_set_target_bitmap(screen);
            // A red clear shows any spot the draw leaves untouched; red and green equal afterwards
            // means the red is gone.
            al_clear_to_color(al_map_rgb(200, 0, 0));
            draw_recorder rec;
            r.looks.draw(t, render);
            EXPECT_EQ(px(screen, 240, 135, 0), px(screen, 240, 135, 1)) << "cleared of the red";
            // Without a backdrop only the black clear remains, so 9-5's centre reads 0.
            EXPECT_EQ(px(screen, 240, 135, 0), r.backdrop >= 0 ? 25 : 0) << "a tenth of white";
            const auto back =
                r.backdrop >= 0 ? rec.of(render->bitmaps[r.backdrop]) : std::vector<drawn>{};
            ASSERT_EQ(back.size(), r.backdrop >= 0 ? 1u : 0u);
            if (!back.empty()) {
                // The backdrop moves at 0.13 of the offset: -3040 times 0.13 gives -395.2.
                EXPECT_FLOAT_EQ(back[0].x, offset == 0.0f ? 0.0f : -395.2f);
                EXPECT_FLOAT_EQ(back[0].y, 0.0f);
                EXPECT_EQ(back[0].flags, r.backdrop_flags);
                EXPECT_FLOAT_EQ(back[0].tint.r, 0.1f);
                EXPECT_FLOAT_EQ(back[0].tint.g, 0.1f);
                EXPECT_FLOAT_EQ(back[0].tint.b, 0.1f);
                EXPECT_FLOAT_EQ(back[0].tint.a, 1.0f);
                // The backdrop must be the first recorded bitmap call, drawn over the black and
                // under everything else.
                EXPECT_EQ(rec.calls.front().bitmap, back[0].bitmap) << "before anything else";
            }
            const auto forest = rec.of(render->bitmaps[BMP_BG_FOREST_TWO]);
            if (r.looks.factory == stage_9_4_new) {
                ASSERT_EQ(forest.size(), 1u);
                // The foliage moves at 0.3 of the offset: -3040 times 0.3 gives -912.
                EXPECT_FLOAT_EQ(forest[0].x, offset == 0.0f ? 0.0f : -912.0f);
                EXPECT_EQ(rec.calls.back().bitmap, forest[0].bitmap) << "over the level";
            } else {
                EXPECT_TRUE(forest.empty());
            }
        }
    }
    al_destroy_bitmap(screen);
}

TEST_F(World9Test, EveryDrawSkipsPicturesThatFailedToLoad) {
    // Each stage's draw must cope when any of these bitmaps failed to load.
    expect_draws_skip_missing(
        {stage_9_1_new, stage_9_2_new, stage_9_3_new, stage_9_4_new, stage_9_5_new},
        {BMP_BG_MINUS_WORLD, BMP_BG_MINUS_WORLD2, BMP_BG_FOREST_TWO, BMP_DECOY_BEACH_BLUE_WALL,
         BMP_HISTORY_ERASER_SIGN, BMP_TILESET, BMP_MASTER});
}
