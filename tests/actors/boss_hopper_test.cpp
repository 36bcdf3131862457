/*
 * Tests the hopper boss in the boss room: its hop and throw clocks, its low hop off the floor, the
 * lob shot it throws and its kill on touch. The fixture spawns it at (300, 150) before each test
 * and reads it only through boss_hopper_peek, so tests drive it with boss_hopper_update alone.
 * rearm_ticks and timer_chain turn each timer's re-arming into a list of update numbers to
 * compare.
 */
#include "actors/boss_hopper.h"

#include "actors/launchers.h"
#include "frames/frames.h"
#include "tests/actors/boss_room.h"

namespace {
class Hopper : public BossRoom {
  protected:
    void SetUp() override {
        BossRoom::SetUp();
        boss_hopper_spawn(s, 300, 150);
    }
    void update() { boss_hopper_update(s); }
    const boss_hopper_statics &h() const { return boss_hopper_peek(); }
};
} // namespace

TEST_F(Hopper, HopsAndThrowsOnItsClocks) {
    const int n = 800;
    auto hops = rearm_ticks(
        n, [&] { update(); }, [&] { return h().hop_timer.frames; });
    EXPECT_EQ(hops, timer_chain(59, 59, n));
    // Respawned so the throw timer's chain is counted from a fresh boss, not from 800 updates in.
    boss_hopper_spawn(s, 300, 150);
    auto throws = rearm_ticks(
        n, [&] { update(); }, [&] { return h().throw_timer.frames; });
    EXPECT_EQ(throws, timer_chain(29, 179, n));
}

TEST_F(Hopper, HopsSlowlyFromTheFloorAndShowsItsLanding) {
    float top = 1e9f;
    bool landed = false;
    for (int f = 0; f < 600; f++) {
        update();
        // Height counts only after the first landing, so the fall from the spawn y of 150 is not
        // mistaken for a hop.
        if (h().contact.ground != 0) landed = true;
        if (landed) top = std::min(top, h().box.y);
    }
    EXPECT_TRUE(landed);
    // y speed -1 under gravity 0.03 (0.018 a frame): about 28 px up.
    EXPECT_LT(top, BOSS_ROOM_FLOOR_Y - 40.0f - 20.0f);
    EXPECT_GT(top, BOSS_ROOM_FLOOR_Y - 40.0f - 40.0f);
    EXPECT_FLOAT_EQ(h().box.x, 300.0f);
}

TEST_F(Hopper, ThrowsASlowLobShotToTheLeftFromItsTop) {
    place_player(600, 100); // to its right: it throws left all the same
    // Updates 1 to 28; the throw timer fires in the 29th.
    for (int k = 1; k < 29; k++)
        update();
    EXPECT_EQ(s->lob_shots.count, 0);
    // Read before the throwing update, because the shot starts from the boss's top centre as it
    // stood then.
    const float cx = h().box.cx, top = h().box.y;
    update();
    ASSERT_EQ(s->lob_shots.count, 1);
    const lob_shot_pool &shot = s->lob_shots;
    EXPECT_FLOAT_EQ(shot.box[0].x, cx);
    EXPECT_FLOAT_EQ(shot.box[0].y, top);
    EXPECT_FLOAT_EQ(shot.mx[0].speed, -3.0f);
    EXPECT_FLOAT_EQ(shot.my[0].accel, 0.03f) << "not the spawn's 0.3";
    EXPECT_EQ(shot.sprite[0].anim.getter, frame_boss_hopper_shot);
    EXPECT_EQ(h().sprite.anim.getter, frame_boss_hopper_throw);
    // With the pool full, the 179 updates reach the next throw, which must add nothing.
    s->lob_shots.count = LOB_SHOT_MAX;
    for (int k = 0; k < 179; k++)
        update();
    EXPECT_EQ(s->lob_shots.count, LOB_SHOT_MAX) << "a full pool skips the shot";
}

TEST_F(Hopper, KillsOnTouch) {
    place_player(310, 160);
    update();
    EXPECT_EQ(s->player.dying, 1);
}
