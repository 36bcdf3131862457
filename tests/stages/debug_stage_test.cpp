#include "stages/debug_stage.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/input.h"
#include "core/state.h"
#include "level/standins.h"
#include "tests/level/level_fixture.h"

TEST_F(LevelTest, DebugStagePlaysItsLayoutWithTheSignAndTheCamera) {
    game_state *d = debug_stage_new();
    ASSERT_NE(d, nullptr);
    d->setup(d, render, audio);
    d->fps = 60.0;
    d->phase = PHASE_MAIN;
    al_set_target_bitmap(render->screen);
    EXPECT_GT(d->zone_count, 0);
    EXPECT_EQ(d->signs.count, 1);
    EXPECT_GT(d->darkness.a, 0.0f);
    for (int f = 0; f < 60; f++)
        frame(d, render, true);
    EXPECT_GE(d->signs.alpha[0], 0.95f) << "the player stands in the sign at the start";
    int32_t held = 1;
    d->binding[ACTION_RIGHT] = &held;
    for (int f = 0; f < 240; f++)
        frame(d, render, true);
    EXPECT_GT(d->camera.view[0].x, 0.0f) << "the camera follows the player right";
    EXPECT_LE(d->signs.alpha[0], 0.0f + 1e-6f);
    state_free(d);
}
