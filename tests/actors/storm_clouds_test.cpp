/*
 * Tests storm clouds, which live in a static record returned by actor_storm_clouds_record rather
 * than in the game state. Each update advances every cloud one tick. A player or chaser touching a
 * cloud's 24 px square switches it to the strike look, and 11 ticks later it takes whatever is
 * still inside. The cloud then recovers, and only after catching the player does it flash and
 * throw the character out. One cloud may be the leader, which drops rising effect sprites and
 * moves once the view passes x 2896.
 */
#include "actors/storm_clouds.h"

#include "actors/chasers.h"
#include "actors/effects.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
// A cloud at (200, 100): its centre is (207, 107) and it strikes in the
// square 195 to 219 by 95 to 119.
constexpr float CLOUD_X = 200, CLOUD_Y = 100;

// SetUp clears the record because it outlives each test.
class StormClouds : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_storm_clouds_clear();
    }
    // Bound once to the static record, so it sees every change the updates make.
    actor_storm_cloud_statics &c = actor_storm_clouds_record();
    // Returns the cloud's animation getter, which tells its current look.
    frame_fn look(int i = 0) const { return c.sprite[i].anim.getter; }
    void update(int frames = 1) {
        for (int f = 0; f < frames; f++)
            actor_storm_clouds_update(s);
    }
};
} // namespace

// Strike 11 ticks after the touch, flash 59 after the strike, then 29 more
// after a strike that caught the player.
TEST_F(StormClouds, AStrikeTakesThePlayerAndSpitsItsCharacterOutASecondLater) {
    actor_storm_cloud_add(CLOUD_X, CLOUD_Y);
    // One update with nobody near, so the touch comes on a later tick.
    update();
    place_player(200, 100);
    update();
    EXPECT_EQ(look(), frame_storm_cloud_strike);
    update(10);
    EXPECT_EQ(s->player.dying, 0);
    // The 11th tick after the touch is the strike.
    update();
    EXPECT_EQ(s->player.dying, 1);
    EXPECT_EQ(s->player.visible, 0) << "vanished";
    EXPECT_EQ(c.hit[0], 1);
    EXPECT_EQ(look(), frame_storm_cloud_recover);
    const int effects = s->fx_sprites.count;
    // The flash comes on the 59th tick after the strike; at the same tick the character flies out
    // and hit is cleared.
    update(58);
    EXPECT_EQ(look(), frame_storm_cloud_recover);
    update();
    EXPECT_EQ(look(), frame_storm_cloud_leader) << "the flash";
    ASSERT_EQ(s->fx_sprites.count, effects + 1);
    EXPECT_FLOAT_EQ(s->fx_sprites.mx[effects].speed, -5.0f) << "flying out to the left";
    EXPECT_FLOAT_EQ(s->fx_sprites.box[effects].x, 199.0f) << "from 8 px up and left of the centre";
    EXPECT_EQ(c.hit[0], 0);
    // 29 ticks after the flash the look returns to the plain cloud.
    update(28);
    EXPECT_EQ(look(), frame_storm_cloud_leader);
    update();
    EXPECT_EQ(look(), frame_storm_cloud);
}

// After the player leaves before the strike, the cloud keeps its strike look and its timer rests
// at 0 with no deadline. A player at x 219 only touches the square's right edge, while 218
// overlaps it, and 11 ticks after that touch the cloud strikes again.
TEST_F(StormClouds, APlayerWhoLeavesWithinTheStrikeSurvivesAndTheCloudWaits) {
    actor_storm_cloud_add(CLOUD_X, CLOUD_Y);
    update();
    place_player(200, 100);
    update();
    place_player(-500, -500);
    update(11);
    EXPECT_EQ(s->player.dying, 0);
    EXPECT_EQ(look(), frame_storm_cloud_strike) << "it keeps its strike picture";
    update(100);
    EXPECT_EQ(look(), frame_storm_cloud_strike);
    EXPECT_EQ(c.timer[0].frames, 0);
    place_player(219, 100);
    update();
    EXPECT_EQ(c.timer[0].frames, 0) << "touching its square's edge is no touch";
    place_player(218, 100);
    update(12);
    EXPECT_EQ(s->player.dying, 1) << "the next touch strikes again";
}

// A dying player wakes nothing: over 30 ticks neither the look nor the timer changes.
TEST_F(StormClouds, ADyingPlayerWakesNoCloud) {
    actor_storm_cloud_add(CLOUD_X, CLOUD_Y);
    s->player.dying = 1;
    place_player(200, 100);
    update(30);
    EXPECT_EQ(look(), frame_storm_cloud);
    EXPECT_EQ(c.timer[0].frames, 0);
}

// The chaser at x 205 lies in the square and wakes the cloud on the first update; the one at 500
// does not. On the strike, only the chaser in reach is removed and hit stays 0. After 59 ticks the
// cloud is plain again without spawning an effect.
TEST_F(StormClouds, AChaserInReachIsTakenAndTheCloudRecoversWithoutAFlash) {
    actor_storm_cloud_add(CLOUD_X, CLOUD_Y);
    chaser_spawn(s, 500, 100);
    chaser_spawn(s, 205, 100);
    update();
    EXPECT_EQ(look(), frame_storm_cloud_strike);
    update(10);
    EXPECT_EQ(s->chasers.count, 2);
    update();
    ASSERT_EQ(s->chasers.count, 1);
    EXPECT_FLOAT_EQ(s->chasers.box[0].x, 500) << "the one out of reach stays";
    EXPECT_EQ(c.hit[0], 0);
    EXPECT_EQ(look(), frame_storm_cloud_recover);
    const int effects = s->fx_sprites.count;
    update(59);
    EXPECT_EQ(look(), frame_storm_cloud);
    EXPECT_EQ(s->fx_sprites.count, effects) << "no character flies out";
    // A chaser that leaves before the strike is not taken.
    chaser_spawn(s, 205, 100);
    update();
    // One chaser remained, so the new one is slot 1; moving it to 600 before the strike leaves it
    // out of reach.
    s->chasers.box[1].x = 600;
    update(11);
    EXPECT_EQ(s->chasers.count, 2);
}

// The leader is the second cloud, so c.leader holds 1. Over 300 ticks it spawns rising effect
// sprites, some of them narrow or thin drops and some of another kind. Once its strike takes a
// chaser it looks like a plain cloud, and 300 more ticks spawn nothing.
TEST_F(StormClouds, TheLeaderDropsThingsOnlyInItsOwnLook) {
    actor_storm_cloud_add(CLOUD_X, CLOUD_Y);
    actor_storm_cloud_add_leader(300, 100);
    EXPECT_EQ(c.leader, 1);
    EXPECT_EQ(look(1), frame_storm_cloud_leader);
    update(300);
    const fx_sprite_pool &fx = s->fx_sprites;
    ASSERT_GT(fx.count, 3);
    int narrow = 0, thin = 0;
    for (int i = 0; i < fx.count; i++) {
        EXPECT_FLOAT_EQ(fx.my[i].accel, -0.3f) << "it rises away";
        narrow += fx.sprite[i].anim.getter == frame_storm_drop_narrow;
        thin += fx.sprite[i].anim.getter == frame_storm_drop_thin;
    }
    EXPECT_GT(narrow + thin, 0);
    EXPECT_LT(narrow + thin, fx.count);
    // Its strike takes a chaser: afterwards it looks like any cloud and drops nothing.
    chaser_spawn(s, 305, 100);
    // 12 ticks cover the wake-up and the strike 11 ticks later.
    update(12);
    EXPECT_EQ(s->chasers.count, 0);
    update(60);
    EXPECT_EQ(look(1), frame_storm_cloud);
    s->fx_sprites.count = 0;
    update(300);
    EXPECT_EQ(s->fx_sprites.count, 0);
}

// The leader stays at 3312 while the view's x is 2896. Once the view's x is 2897 it moves half a
// pixel on each axis toward the player at (3000, 200).
TEST_F(StormClouds, TheLeaderChasesOnceTheViewIsBeyond2896) {
    actor_storm_cloud_add_leader(3312, 112);
    place_player(3000, 200);
    update();
    box_make(&s->camera.view[0], 2896, 0, 480, 270);
    update();
    EXPECT_FLOAT_EQ(c.box[0].x, 3312);
    box_make(&s->camera.view[0], 2897, 0, 480, 270);
    update();
    EXPECT_FLOAT_EQ(c.box[0].x, 3311.5f);
    EXPECT_FLOAT_EQ(c.box[0].y, 112.5f);
}

// 32 clouds at 20 px steps put the last one at 20 × 31 = 620, and the leader added after that is
// dropped, so leader stays -1. Clearing resets both count and leader, and with no leader left, 100
// updates spawn no effect sprites.
TEST_F(StormClouds, ThirtyTwoCloudsAtMostAndClearEmptiesTheSet) {
    for (int i = 0; i < STORM_CLOUD_MAX; i++)
        actor_storm_cloud_add(20.0f * i, 50);
    actor_storm_cloud_add_leader(900, 50);
    EXPECT_EQ(c.count, STORM_CLOUD_MAX);
    EXPECT_EQ(c.leader, -1) << "the 33rd, a leader, was ignored";
    EXPECT_FLOAT_EQ(c.box[STORM_CLOUD_MAX - 1].x, 620);
    actor_storm_clouds_clear();
    EXPECT_EQ(c.count, 0);
    actor_storm_cloud_add_leader(10, 10);
    actor_storm_clouds_clear();
    EXPECT_EQ(c.leader, -1);
    update(100);
    EXPECT_EQ(s->fx_sprites.count, 0) << "a cleared set has no leader to drop things";
}
