// A zeroed heap state at 60 frames a second with the random numbers seeded,
// the view over (0, 0)-(480, 270) inside a 2048-wide level, and the player
// parked far away; plus the few level steps the actor tests drive by hand.
// ActorLevelTest is the small test level instead: the same view over a solid
// floor with its top at RIG_FLOOR_Y, a spawned player, run by level_update.
#pragma once
#include <gtest/gtest.h>

#include "core/state.h"
#include "tests/level/player_harness.h"

class ActorTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Puts the player's box at (x, y) with Pimbor's size, refreshed.
    void place_player(float x, float y, float w = 12.0f, float h = 16.0f);
    // Timers, motion and refresh of one kind's pool, as the level update runs
    // them; a pool whose timer column has another name steps without it.
    template <class P> void step_pool(P &p, bool timers = true) {
        if constexpr (requires { p.timer; })
            if (timers) timers_tick(s, p.timer, p.count);
        motion_apply_all(p.box, p.mx, p.my, p.count, s->fps);
        boxes_refresh(p.box, p.count);
    }
    // How many queued sounds have this id.
    int sounds_of(int id) const;

    game_state *s = nullptr;
};

class ActorLevelTest : public ::testing::Test {
  protected:
    void SetUp() override;
    void TearDown() override;
    // Runs n whole level updates.
    void frames(int n);
    // Puts the player's box at (x, y), refreshed, standing still.
    void place_player(float x, float y);
    int sounds_of(int id) const;

    player_rig *rig = nullptr;
    game_state *s = nullptr;
};
