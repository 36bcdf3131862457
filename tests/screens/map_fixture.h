// The world map's test harness: the level fixture's render and audio with a
// fresh map state, every action bound to its own raw entry, the map's and the
// pause's statics as at program start, and a few profile helpers.
#pragma once
#include <gtest/gtest.h>

#include "core/input.h"
#include "core/platform/game_rand.h"
#include "core/profile.h"
#include "screens/map.h"
#include "screens/pause.h"
#include "tests/level/level_fixture.h"
#include "tests/screens/screen_input.h"

class MapTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        map_statics_reset();
        pause_reset();
        state_free(s);
        s = map_new();
        ASSERT_NE(s, nullptr);
        s->fps = 60.0;
        in.bind(s);
    }
    void TearDown() override {
        pause_reset();
        map_statics_reset();
        LevelTest::TearDown();
    }
    // The runner's order: level reset, setup, then the main phase.
    void setup() {
        level_reset(s);
        s->setup(s, render, audio);
        s->phase = PHASE_MAIN;
    }
    // n collected coins, from the first stage on.
    void give_coins(int n) {
        for (int k = 0; k < n; k++)
            s->profile.coins[k / (PROFILE_STAGES * PROFILE_COINS)]
                            [(k / PROFILE_COINS) % PROFILE_STAGES][k % PROFILE_COINS] = 1;
    }
    int sounds_of(int id) const {
        int n = 0;
        for (int k = 0; k < s->sounds.count; k++)
            n += s->sounds.ids[k] == id;
        return n;
    }
    // The player stands still at x on the ground strip.
    void place_player(float x) {
        s->player.box.x = x;
        s->player.box.y = 160.0f;
        box_refresh(&s->player.box);
    }

    screen_input in;
};
