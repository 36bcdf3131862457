/*
 * Tests the giant squid's tentacles and its tween chain. Both live in records reached through
 * actor_giant_squid_record and actor_tentacles_record, not in the fixture's state. SetUp resets
 * those records, and update runs actor_giant_squid_update, which moves the squid and its
 * tentacles. Tentacles are checked for waking at the player, rising or coming down, splashing,
 * killing on touch and the pool cap. The squid is checked for each phase change and the position,
 * angle and base it starts each phase with.
 */
#include "actors/giant_squid.h"

#include <cmath>

#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
class GiantSquid : public ActorTest {
  protected:
    // The records outlive a single test, so each test starts from a reset.
    void SetUp() override {
        ActorTest::SetUp();
        actor_giant_squid_reset();
    }
    actor_giant_squid_statics &q = actor_giant_squid_record();
    tentacle_list &t = actor_tentacles_record();
    void update(int frames = 1) {
        for (int f = 0; f < frames; f++)
            actor_giant_squid_update(s);
    }
    // Updates until the phase is reached; the frames it took, or -1.
    int until_phase(int32_t phase, int limit = 3000) {
        for (int f = 1; f <= limit; f++) {
            update();
            if (q.phase == phase) return f;
        }
        return -1;
    }
};
} // namespace

TEST_F(GiantSquid, TentaclesWaitForThePlayerThenRiseOrComeDownAt4PxAFrame) {
    struct row {
        float y;
        int32_t from;
        float start, stop;
        int frames;
        int32_t flags;
    };
    // From below, spawned at y 208, the tentacle waits at 256 and rises 80 px to 176: 20 frames of
    // 4 px. From above, it waits at -32 and comes down 40 px to 8 in 10 frames.
    const row rows[] = {
        {208, 0, 256, 176, 20, 0},
        {32, TENTACLE_FROM_ABOVE, -32, 8, 10, 2},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.from);
        actor_giant_squid_reset();
        actor_tentacle_spawn(320, r.y, r.from);
        ASSERT_EQ(t.count, 1);
        EXPECT_EQ(t.sprite[0].flags, r.flags);
        EXPECT_EQ(t.sprite[0].anim.getter, frame_tentacle);
        EXPECT_EQ(t.sprite[0].anim.loop, 1);
        EXPECT_LT(t.sprite[0].anim.frame, 8);
        // Nudging the player to x 277 moves its right edge to 289, past 288, and wakes the
        // tentacle.
        place_player(276, 100); // right edge 288: exactly at x - 32
        update(50);
        EXPECT_FLOAT_EQ(t.box[0].y, r.start) << "still waiting";
        EXPECT_FLOAT_EQ(t.box[0].y2, r.start + 60) << "refreshed while waiting";
        place_player(277, 100);
        // One frame short of the stop, the box is still 4 px away on the approach side, so the
        // step is 4 px and the stop lands exactly.
        update(r.frames - 1);
        EXPECT_FLOAT_EQ(t.box[0].y, r.stop + (r.from ? -4.0f : 4.0f));
        update();
        EXPECT_FLOAT_EQ(t.box[0].y, r.stop);
        update(30);
        EXPECT_FLOAT_EQ(t.box[0].y, r.stop) << "it stays out";
    }
}

// About one frame in 25 a woken tentacle splashes at its top centre; a
// waiting one never does.
TEST_F(GiantSquid, WokenTentaclesSplashNowAndThen) {
    // The tentacle at x 900 stays asleep, so every splash counted comes from the first one, whose
    // centre is x 330.
    actor_tentacle_spawn(320, 208, 0);
    actor_tentacle_spawn(900, 208, 0);
    place_player(277, 100); // wakes only the first
    int splashes = 0;
    for (int f = 0; f < 500; f++) {
        s->splash_drops.count = 0;
        update();
        splashes += s->splash_drops.count;
        if (s->splash_drops.count > 0) {
            EXPECT_NEAR(s->splash_drops.box[0].x, 330, 3.0f) << "from its centre x";
        }
    }
    // Over 500 frames at about one in 25, near 20 splashes are expected; 8 and 40 bracket the
    // randomness.
    EXPECT_GT(splashes, 8);
    EXPECT_LT(splashes, 40);
}

TEST_F(GiantSquid, ATentacleKillsOnTouchEvenWhileWaiting) {
    actor_tentacle_spawn(320, 208, 0);
    update();
    // The first update runs with the player elsewhere. The second finds the player overlapping the
    // tentacle's box and sets dying.
    place_player(322, 250);
    update();
    EXPECT_EQ(s->player.dying, 1);
}

TEST_F(GiantSquid, AThirtyThirdTentacleIsIgnored) {
    // TENTACLE_MAX + 1 spawns go at x 0, 100, 200 and so on. The last kept is slot TENTACLE_MAX -
    // 1 at x 3100, so the extra spawn is dropped without overwriting a slot.
    for (int i = 0; i < TENTACLE_MAX + 1; i++)
        actor_tentacle_spawn(100.0f * i, 208, 0);
    EXPECT_EQ(t.count, TENTACLE_MAX);
    EXPECT_FLOAT_EQ(t.box[TENTACLE_MAX - 1].x, 3100);
    actor_giant_squid_reset();
    EXPECT_EQ(t.count, 0);
}

// The chain: rise 5 s, sink and wait; past view x 1760 rise again, sink, dive
// and spin. Tweens keep running past their end.
TEST_F(GiantSquid, TheSquidsTweenChainPlaysAndWaitsForTheView) {
    EXPECT_FLOAT_EQ(q.x, 120);
    EXPECT_FLOAT_EQ(q.y, 242);
    EXPECT_FLOAT_EQ(q.angle, 0.1f);
    update(150);
    EXPECT_LT(q.y, 240) << "rising";
    const int sunk = 150 + until_phase(1);
    EXPECT_EQ(sunk, 303) << "5 s in steps of 0.0166";
    EXPECT_NEAR(q.base, -10.0f, 0.01f) << "it sinks from where its rise ended";
    // A view at x 1760 is not past 1760, so the squid holds in phase 1 however long it runs; the
    // view at 1761 starts phase 2.
    box_make(&s->camera.view[0], 1760, 0, 480, 270);
    update(600);
    EXPECT_EQ(q.phase, 1) << "until the view passes 1760";
    const float deep = q.y;
    update();
    EXPECT_GT(q.y, deep) << "the ended sink keeps sinking";
    place_player(q.x + 10, q.y + 10);
    update();
    EXPECT_EQ(s->player.dying, 0) << "the squid never kills";
    box_make(&s->camera.view[0], 1761, 0, 480, 270);
    update();
    EXPECT_EQ(q.phase, 2);
    EXPECT_FLOAT_EQ(q.x, 220);
    EXPECT_FLOAT_EQ(q.angle, -0.5f);
    EXPECT_FLOAT_EQ(q.y, 380);
    update();
    EXPECT_FLOAT_EQ(q.y, 330) << "the rise starts from its base";
    update(30);
    EXPECT_LT(q.y, 330);
    // Phases 3 and 4 run without checks here; phase 5 is verified by the values it sets on entry.
    ASSERT_GT(until_phase(5), 0);
    EXPECT_FLOAT_EQ(q.x, 0);
    EXPECT_FLOAT_EQ(q.angle, 1.745329f);
    EXPECT_FLOAT_EQ(q.base, -100);
    update(10);
    EXPECT_GT(q.y, 150) << "the second sink, past its end, decides the height";
    EXPECT_FLOAT_EQ(q.angle, 1.745329f);
    ASSERT_GT(until_phase(6), 0);
    EXPECT_FLOAT_EQ(q.x, 190);
    EXPECT_FLOAT_EQ(q.base, -150);
    update(100);
    EXPECT_GT(q.angle, 1.5f) << "spinning";
    // The upper bound allows at most 0.005 radians a frame over the 100 frames, on top of 1.5.
    EXPECT_LT(q.angle, 1.5f + 100 * 0.005f);
}
