/*
 * Checks the level module's grid sizing, reset, coin table, goal, restart factory and common setup
 * tail, each against a fresh LevelTest state. Each test calls one level_ function on the fixture's
 * state and render context, then reads back fields of game_state or module-level values such as
 * the restart factory, the shooters' clock, the NPC statics and the intro tween. Values are set
 * before the call so that whatever the call changes, and whatever it keeps, can be told apart.
 */
#include "level/level.h"

#include <gtest/gtest.h>

#include <cstring>

#include "actors/actor_npc.h"
#include "core/runner.h"
#include "level/death.h"
#include "actors/burrowers.h"
#include "tests/level/level_fixture.h"

namespace {
using LevelRegion = LevelTest;

// A grid of 220 columns by 16 px gives width 3520, and 17 rows by 16 px give height 272. The views
// keep the render context's 480 x 270, while each view's limit takes the new right edge. Current
// and count are preset to 4 and 3 so the test shows the call putting them back to 0 and 1 while
// leaving the per-view modes alone.
TEST_F(LevelRegion, SetGridSizesTheLevelLayersAndCamera) {
    s->camera.mode[0] = CAMERA_DEAD_ZONE;
    s->camera.mode[5] = CAMERA_CENTRE_BOX;
    s->camera.current = 4;
    s->camera.count = 3;
    level_set_grid(s, render, 220, 17, 16, 16);
    EXPECT_FLOAT_EQ(s->level_bounds.x, 0);
    EXPECT_FLOAT_EQ(s->level_bounds.w, 3520);
    EXPECT_FLOAT_EQ(s->level_bounds.h, 272);
    EXPECT_FLOAT_EQ(s->level_bounds.x2, 3520) << "derived fields refreshed";
    for (const tile_layer &l : s->layers) {
        EXPECT_EQ(l.cols, 220u);
        EXPECT_EQ(l.rows, 17u);
        EXPECT_EQ(l.tile_w, 16u);
        EXPECT_EQ(l.tile_h, 16u);
    }
    for (int v = 0; v < CAMERA_VIEWS; v++) {
        EXPECT_FLOAT_EQ(s->camera.view[v].w, 480);
        EXPECT_FLOAT_EQ(s->camera.view[v].h, 270);
        EXPECT_FLOAT_EQ(s->camera.limit[v].x2, 3520);
    }
    EXPECT_EQ(s->camera.current, 0);
    EXPECT_EQ(s->camera.count, 1);
    EXPECT_EQ(s->camera.mode[0], CAMERA_DEAD_ZONE) << "modes untouched";
    EXPECT_EQ(s->camera.mode[5], CAMERA_CENTRE_BOX);
}

// Fills every layer and zones 0 and 255 with static content, dynamic counts and a dynamic box.
// Reset must zero only the static side: tile counts, block and platform counts, and the first
// block, platform and edge entries (compared bytewise with zero-initialised values). The grid,
// zone rectangles, dynamic lists, zone count and level bounds all stay; the width of 1024 is 64
// columns times 16 px.
TEST_F(LevelRegion, ResetEmptiesTilesAndStaticListsOnly) {
    level_set_grid(s, render, 64, 17, 16, 16);
    for (int layer = 0; layer < TILE_LAYER_COUNT; layer++)
        tile_add(s, layer, 1, 1, 1, 1);
    zone_set_count(s, 200);
    for (int z : {0, 255}) {
        zone_add_block(s, z, 16, 16, 16, 16, 1, 1, 1, 1);
        zone_add_platform(s, z, 32, 32, 16, 16);
        zone_close(s, z, 128, 0, 128, 128, 1, 1);
        s->zones[z].dyn_solid_count = 3;
        s->zones[z].dyn_platform_count = 4;
        box_make(&s->zones[z].dyn_solid[0], 5, 5, 5, 5);
    }
    level_reset(s);
    for (const tile_layer &l : s->layers) {
        EXPECT_EQ(l.count, 0);
        EXPECT_EQ(l.cols, 64u) << "the grid stays";
    }
    for (int z : {0, 255}) {
        const zone &zn = s->zones[z];
        EXPECT_EQ(zn.block_count, 0);
        EXPECT_EQ(zn.platform_count, 0);
        const box zero = {};
        const zone_block_edge no_edge = {};
        EXPECT_EQ(memcmp(&zn.block[0], &zero, sizeof zero), 0);
        EXPECT_EQ(memcmp(&zn.platform[0], &zero, sizeof zero), 0);
        EXPECT_EQ(memcmp(&zn.edge[0], &no_edge, sizeof no_edge), 0);
        EXPECT_FLOAT_EQ(zn.rect.x, 128) << "rectangles stay";
        EXPECT_EQ(zn.dyn_solid_count, 3) << "dynamic lists stay";
        EXPECT_EQ(zn.dyn_platform_count, 4);
        EXPECT_FLOAT_EQ(zn.dyn_solid[0].x, 5);
    }
    EXPECT_EQ(s->zone_count, 200);
    EXPECT_FLOAT_EQ(s->level_bounds.w, 1024);
}

TEST_F(LevelRegion, CoinTotals) {
    struct row {
        int world, stage, want;
    };
    // Out-of-range world or stage indices on either side give 0, as do some in-range pairs such as
    // world 8 stage 4.
    const row rows[] = {{0, 0, 7},  {2, 0, 17}, {8, 4, 0},  {9, 0, 0}, {0, 5, 0},
                        {-1, 0, 0}, {0, -1, 0}, {7, 4, 13}, {8, 0, 1}};
    for (const row &r : rows)
        EXPECT_EQ(level_coin_total(r.world, r.stage), r.want) << r.world << "," << r.stage;
    // Summed over every world 0..8 and stage 0..4, the table holds 400 coins.
    int sum = 0;
    for (int w = 0; w < 9; w++)
        for (int st = 0; st < 5; st++)
            sum += level_coin_total(w, st);
    EXPECT_EQ(sum, 400);
}

TEST_F(LevelRegion, GoalIsPlacedAndEnabled) {
    EXPECT_EQ(s->goal.enabled, 0) << "a fresh stage has no goal";
    level_set_goal(s, 896, 224);
    EXPECT_FLOAT_EQ(s->goal.x, 896);
    EXPECT_FLOAT_EQ(s->goal.y, 224);
    EXPECT_EQ(s->goal.enabled, 1);
}

// The factory is held outside game_state, so freeing and reallocating s keeps it; only
// level_restart_reset returns it to nullptr.
TEST_F(LevelRegion, RestartFactorySurvivesIntoTheNextState) {
    EXPECT_EQ(level_restart_factory(), nullptr);
    level_set_restart_factory(test_level_new);
    state_free(s);
    s = state_alloc();
    EXPECT_EQ(level_restart_factory(), test_level_new);
    level_restart_reset();
    EXPECT_EQ(level_restart_factory(), nullptr);
}

// Primes the state so each effect of level_init_common shows: a different camera mode and a
// fade-in draw already set. The shooters' clock is advanced five updates to 115, and after the
// call it reads 120 again. The fade-in draw is replaced only once level_died_last_run is set.
TEST_F(LevelRegion, CommonTail) {
    s->camera.mode[0] = CAMERA_CENTRE_BOX;
    s->draw[PHASE_FADE_IN] = state_draw_fade_in;
    const int resumes = audio_recorded.resume;
    shooters_reset_clock();
    for (int f = 0; f < 5; f++)
        shooters_update_fire(s);
    ASSERT_EQ(shooters_clock_get(), 115);
    level_init_common(s, render, audio);

    EXPECT_EQ(s->camera.mode[0], CAMERA_SCROLL_RIGHT);
    EXPECT_EQ(s->draw[PHASE_FADE_IN], state_draw_fade_in) << "no death: normal fade-in";
    EXPECT_EQ(s->photo_keys_enabled, 1);
    EXPECT_EQ(audio_recorded.resume, resumes + 1);
    const tween &t = level_intro_tween;
    EXPECT_FLOAT_EQ(t.t, 0);
    EXPECT_FLOAT_EQ(t.speed, 1);
    EXPECT_FLOAT_EQ(t.duration, 2.5f);
    EXPECT_EQ(t.ease, ease_expo_in_out);
    EXPECT_EQ(t.on_update, level_intro_step);
    EXPECT_EQ(t.on_done, level_intro_done);
    EXPECT_EQ(shooters_clock_get(), 120) << "the shooters' clock starts afresh";
    // level_init_common leaves the NPC statics parked off screen at x -200 with no animation.
    const actor_npc_statics &npc = actor_npc_peek();
    EXPECT_FLOAT_EQ(npc.box.x, -200);
    EXPECT_FLOAT_EQ(npc.box.y, 0);
    EXPECT_EQ(npc.sprite.anim.getter, nullptr);
    EXPECT_STREQ(npc.text, "nothing here");

    // After a death the restarted stage opens with the death intro.
    level_died_last_run = 1;
    level_init_common(s, render, audio);
    EXPECT_EQ(s->draw[PHASE_FADE_IN], level_draw_death_intro);
}
} // namespace
