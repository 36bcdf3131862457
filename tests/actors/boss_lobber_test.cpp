/*
 * Covers the lobber boss: asleep until the player's centre passes x 2352, then a fixed chain of
 * rest, throw and wind-up, one lob shot toward the player at each throw, and a kill on touch only
 * once it is awake. boss_lobber_spawn takes no arguments, so every call resets the same boss, read
 * through boss_lobber_peek. The tests rely on the wake taking its own update, with the chain's
 * first tick in the update after it.
 */
#include "actors/boss_lobber.h"

#include <vector>

#include "actors/launchers.h"
#include "frames/frames.h"
#include "tests/actors/boss_room.h"

namespace {
class Lobber : public BossRoom {
  protected:
    void SetUp() override {
        BossRoom::SetUp();
        boss_lobber_spawn();
    }
    const boss_lobber_statics &l() const { return boss_lobber_peek(); }
};
} // namespace

TEST_F(Lobber, SleepsUntilThePlayerPasses2352) {
    // A centre of exactly 2352 does not wake it, so the wake test is strictly past 2352.
    place_player(2352 - 6, 100); // centre exactly 2352
    for (int f = 0; f < 300; f++)
        boss_lobber_update(s);
    EXPECT_EQ(l().active, 0);
    EXPECT_EQ(l().timer.frames, 60) << "its chain waits for it to wake";
    // Centre 2353 wakes it.
    place_player(2352 - 5, 100);
    boss_lobber_update(s);
    EXPECT_EQ(l().active, 1);
    EXPECT_EQ(l().timer.frames, 60) << "nothing else in the frame it wakes";
}

TEST_F(Lobber, RestsThrowsAndWindsUpOnItsChain) {
    place_player(2400, 100);
    boss_lobber_update(s); // wakes
    // A change of the shown frame, and the update it happened in.
    struct step {
        int tick;
        frame_fn frame;
    };
    // rest 1 s, throw 1 s, wind-up 3 s: a throw on the 118th tick, then every 297.
    const step want[] = {{59, frame_boss_lobber_rest},    {118, frame_boss_lobber_throw},
                         {177, frame_boss_lobber_windup}, {356, frame_boss_lobber_rest},
                         {415, frame_boss_lobber_throw},  {474, frame_boss_lobber_windup},
                         {653, frame_boss_lobber_rest},   {712, frame_boss_lobber_throw}};
    std::vector<step> got;
    // Starts from the frame shown at the wake, so only changes made after it are recorded.
    frame_fn shown = l().sprite.anim.getter;
    for (int k = 1; k <= 720; k++) {
        boss_lobber_update(s);
        if (l().sprite.anim.getter != shown) got.push_back({k, l().sprite.anim.getter});
        shown = l().sprite.anim.getter;
    }
    // Exactly eight changes in 720 updates, with no extra frame swaps.
    ASSERT_EQ(got.size(), std::size(want));
    for (size_t i = 0; i < got.size(); i++) {
        EXPECT_EQ(got[i].tick, want[i].tick) << i;
        EXPECT_EQ(got[i].frame, want[i].frame) << i;
    }
}

TEST_F(Lobber, KillsOnlyOnceAwakeAndFacesEachThrow) {
    place_player(2944 + 4, 130); // on it, and past 2352
    boss_lobber_update(s);       // wakes and does nothing else
    EXPECT_EQ(s->player.dying, 0);
    boss_lobber_update(s);
    EXPECT_EQ(s->player.dying, 1);
    // Cleared so the later throws run with a live player.
    s->player.dying = 0;
    for (const float px : {2500.0f, 3200.0f}) {
        // Each pass respawns the boss to reset its chain; 2500 lies left of its centre x 2954 and
        // 3200 right of it.
        boss_lobber_spawn();
        place_player(px, 0);
        for (int k = 0; k <= 118; k++) // the wake, then the 118 ticks to the throw
            boss_lobber_update(s);
        EXPECT_EQ(l().sprite.anim.getter, frame_boss_lobber_throw);
        // Flags is 1 only when the player is right of 2954.
        EXPECT_EQ(l().sprite.flags, px > 2954 ? 1 : 0) << px;
        // One slow shot from its centre toward the player, falling at 0.03.
        ASSERT_EQ(s->lob_shots.count, 1);
        const lob_shot_pool &shot = s->lob_shots;
        EXPECT_FLOAT_EQ(shot.box[0].x, 2954.0f);
        EXPECT_FLOAT_EQ(shot.box[0].y, 150.0f);
        EXPECT_FLOAT_EQ(shot.box[0].w, 16.0f);
        EXPECT_FLOAT_EQ(shot.mx[0].speed, px > 2954 ? 3.0f : -3.0f);
        EXPECT_FLOAT_EQ(shot.my[0].accel, 0.03f);
        EXPECT_EQ(shot.sprite[0].anim.getter, frame_boss_lobber_shot);
        // Cleared so the next pass again sees exactly one shot.
        s->lob_shots.count = 0;
    }
}

TEST_F(Lobber, AFullShotPoolSkipsTheShotAndTheChainGoesOn) {
    place_player(2400, 0);
    // The pool is full before the wake, so both throws in the 416 updates must be skipped.
    s->lob_shots.count = LOB_SHOT_MAX;
    for (int k = 0; k <= 415; k++) // the wake, then two throws
        boss_lobber_update(s);
    EXPECT_EQ(s->lob_shots.count, LOB_SHOT_MAX);
    EXPECT_EQ(l().sprite.anim.getter, frame_boss_lobber_throw);
}
