// The player on the shared test level: Pimbor's jump heights against the
// 48-pixel wall at col 10 and the one-way platforms 64 pixels above floor B.
#include <gtest/gtest.h>

#include "level/player.h"
#include "level/tongue.h"
#include "tests/level/level_fixture.h"
#include "tests/level/player_harness.h"

namespace {
constexpr uint32_t JUMP = held(ACTION_JUMP);
constexpr uint32_t RIGHT = held(ACTION_RIGHT);

class PlayerOnTestLevel : public LevelTest {
  protected:
    player_rig *start() {
        tongue_counters_clear();
        build_test_level();
        s->phase = PHASE_MAIN;
        rig = rig_attach(s);
        for (int i = 0; i < 3; i++)
            rig_frame(rig, 0);
        EXPECT_NE(s->player.contact.ground, 0);
        EXPECT_FLOAT_EQ(s->player.box.y2, 240);
        return rig;
    }
    void TearDown() override {
        rig_free(rig);
        LevelTest::TearDown();
    }
    player_rig *rig = nullptr;
};
} // namespace

TEST_F(PlayerOnTestLevel, TapJumpStopsAtTheWallAndAHeldOneClearsIt) {
    for (int hold : {1, 1000}) {
        if (rig) rig_free(rig);
        start();
        player &p = s->player;
        int jumped = 0;
        for (int f = 0; f < 240; f++) {
            if (!jumped && p.box.x >= 120) jumped = f;
            const bool jump = jumped && f - jumped < hold;
            rig_frame(rig, RIGHT | (jump ? JUMP : 0));
        }
        if (hold == 1) {
            // Pushed back to 147 whenever it overlaps; the speed creeps up again
            // below a whole pixel of overlap.
            EXPECT_GE(p.box.x, 147) << "stopped short of the wall";
            EXPECT_LT(p.box.x, 148) << "stopped short of the wall";
            EXPECT_FLOAT_EQ(p.box.y2, 240);
        } else {
            EXPECT_GT(p.box.x, 176) << "over the wall";
        }
    }
}

TEST_F(PlayerOnTestLevel, HeldJumpPassesUpThroughThePlatformAndLandsOnIt) {
    for (int hold : {1, 1000}) {
        if (rig) rig_free(rig);
        start();
        player &p = s->player;
        p.box.x = 470; // under the one-way platforms, on floor B
        box_refresh(&p.box);
        rig_frame(rig, 0);
        ASSERT_NE(p.contact.ground, 0);
        float top = p.box.y2;
        for (int f = 0; f < 150; f++) {
            rig_frame(rig, f < hold ? JUMP : 0);
            if (p.box.y2 < top) top = p.box.y2;
        }
        EXPECT_NE(p.contact.ground, 0);
        if (hold == 1) {
            EXPECT_NEAR(240 - top, 21.25f, 1e-3);
            EXPECT_FLOAT_EQ(p.box.y2, 240) << "a tap does not reach the platforms";
        } else {
            EXPECT_NEAR(240 - top, 74.75f, 1e-3) << "rose through the platform from below";
            EXPECT_FLOAT_EQ(p.box.y2, 177) << "feet rest one pixel into the platform";
        }
    }
}
