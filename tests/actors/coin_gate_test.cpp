/*
 * Checks the coin gate that trick_pipe_spawn_coin_gate places at home (3232, 176) for world 7,
 * stage 2 of the profile. While any of that stage's first ten coin flags is unset, each
 * trick_pipe_update_coin_gate call keeps the gate 32 px right of the player's right edge, but
 * never left of home. Once all ten flags are set, the gate returns home, opens and places the goal
 * a single time. Range-checked flag reads and an inactive gate are covered as well.
 */
#include "actors/coin_gate.h"

#include "tests/actors/actor_fixture.h"

namespace {
class CoinGate : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        s->profile.world = 7;
        s->profile.stage = 2;
        trick_pipe_spawn_coin_gate(s, 3232, 176);
    }
    const trick_pipe &g() const { return s->trick_pipe; }
    // Sets flags 0 to n - 1 of the world 7, stage 2 row that SetUp selects.
    void collect_first(int n) {
        for (int i = 0; i < n; i++)
            s->profile.coins[7][2][i] = 1;
    }
};
} // namespace

TEST_F(CoinGate, ItRuns32PxAheadOfThePlayerWhileACoinIsMissing) {
    EXPECT_EQ(g().active, 1);
    EXPECT_FLOAT_EQ(g().box.w, 80);
    EXPECT_FLOAT_EQ(g().box.h, 32);
    collect_first(9);
    s->profile.coins[7][2][12] = 1; // coins past the first ten do not count
    place_player(3188, 190);        // right edge 3200 = home - 32
    trick_pipe_update_coin_gate(s);
    EXPECT_FLOAT_EQ(g().box.x, 3232);
    // One pixel further, the right edge is 3201 and the gate leads at 3201 + 32 = 3233.
    place_player(3189, 190);
    trick_pipe_update_coin_gate(s);
    EXPECT_FLOAT_EQ(g().box.x, 3233);
    EXPECT_FLOAT_EQ(g().box.y, 176);
    EXPECT_EQ(g().open, 0);
    EXPECT_EQ(s->goal.enabled, 0);
}

TEST_F(CoinGate, TheTenthCoinSendsItHomeAndPlacesTheGoalOnce) {
    place_player(3400, 190);
    trick_pipe_update_coin_gate(s);
    // A player at 3400 has its right edge at 3412, so the gate runs ahead at 3444.
    EXPECT_FLOAT_EQ(g().box.x, 3444);
    collect_first(10);
    trick_pipe_update_coin_gate(s);
    EXPECT_FLOAT_EQ(g().box.x, 3232) << "home in that frame";
    EXPECT_FLOAT_EQ(g().box.x2, 3312);
    EXPECT_EQ(g().open, 1);
    EXPECT_EQ(g().goal_placed, 1);
    EXPECT_EQ(s->goal.enabled, 1);
    EXPECT_FLOAT_EQ(s->goal.x, 3184);
    EXPECT_FLOAT_EQ(s->goal.y, 192);
    // Moving the goal by hand shows that a later update leaves it where it is.
    s->goal.x = 1;
    trick_pipe_update_coin_gate(s);
    EXPECT_FLOAT_EQ(s->goal.x, 1) << "placed once";
}

// The coin flags are read through the range-checked accessor: a world or
// stage outside the profile reads as not collected.
TEST_F(CoinGate, AnOutOfRangeStageReadsAsCoinsMissing) {
    collect_first(10);
    struct row {
        int32_t world, stage;
        uint8_t open;
    };
    // The first row opens the gate and the rest expect it closed again, so open follows each
    // update's read rather than staying set.
    const row rows[] = {{7, 2, 1}, {9, 2, 0}, {-1, 2, 0}, {7, 5, 0}, {7, -1, 0}};
    for (const row &r : rows) {
        s->profile.world = r.world;
        s->profile.stage = r.stage;
        trick_pipe_update_coin_gate(s);
        EXPECT_EQ(g().open, r.open) << r.world << " " << r.stage;
    }
}

TEST_F(CoinGate, AnInactiveGateIsLeftAlone) {
    s->trick_pipe.active = 0;
    place_player(3400, 190);
    trick_pipe_update_coin_gate(s);
    EXPECT_FLOAT_EQ(g().box.x, 3232);
}
