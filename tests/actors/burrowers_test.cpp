/*
 * Tests burrowers rising out of the ground, shooters firing together on a shared clock, walker
 * emitters with their smoke, and which enemies the level despawn removes. Emitters and shooters
 * run through their timers, so the helpers tick the same arrays the level update ticks.
 */
#include "actors/burrowers.h"

#include <vector>

#include "frames/frames.h"
#include "level/common_update.h"
#include "level/update.h"
#include "tests/actors/actor_fixture.h"

namespace {
class Burrowers : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        // The shooters' clock lives outside s, so it is reset here to keep volley timing the same
        // in every test.
        shooters_reset_clock();
    }
    void tick_emitters() {
        walker_emitter_pool &p = s->walker_emitters;
        timers_tick(s, p.emit_timer, p.count);
        timers_tick(s, p.smoke_timer, p.count);
    }
};
} // namespace

TEST_F(Burrowers, ABurrowerSpraysDirtAndRunsOnceStillOnTheGround) {
    // Spawned at (100, 200), it leaves ten dirt sprites in a row from x 100 at y 216, each with a
    // random upward speed.
    burrower_spawn(s, 100, 200);
    burrower_pool &p = s->burrowers;
    EXPECT_FLOAT_EQ(p.my[0].speed, -3) << "out of the ground upward";
    ASSERT_EQ(s->fx_sprites.count, 10);
    for (int k = 0; k < 10; k++) {
        EXPECT_FLOAT_EQ(s->fx_sprites.box[k].x, 100.0f + k);
        EXPECT_FLOAT_EQ(s->fx_sprites.box[k].y, 216);
        EXPECT_LE(s->fx_sprites.my[k].speed, -1);
        EXPECT_GE(s->fx_sprites.my[k].speed, -4);
        EXPECT_FLOAT_EQ(s->fx_sprites.my[k].accel, 0.3f);
        EXPECT_FLOAT_EQ(s->fx_sprites.spin_rate[k], -0.01f);
    }
    // Landed on something moving: it keeps a speed and never runs.
    p.contact[0].ground = 2;
    p.mx[0].speed = 0.5f;
    for (int t = 0; t < 60; t++)
        timers_tick(s, p.run_timer, p.count);
    EXPECT_FLOAT_EQ(p.mx[0].speed, 0.5f);
    // Standing still on the ground, the next check (every 17 ticks) runs it.
    p.mx[0].speed = 0;
    int t = 0;
    while (p.mx[0].speed == 0 && t < 40) {
        timers_tick(s, p.run_timer, p.count);
        t++;
    }
    // The run is a fixed -3, leftward, and after it the run timer is not rearmed.
    EXPECT_LE(t, 17);
    EXPECT_FLOAT_EQ(p.mx[0].speed, -3);
    timers_tick(s, p.run_timer, p.count);
    EXPECT_EQ(p.run_timer[0].frames, 0) << "no more checks";
}

TEST_F(Burrowers, ShootersFireTogetherOnTheSharedClock) {
    shooter_spawn(s, 100, 100);
    std::vector<int> volleys;
    for (int update = 1; update <= 250; update++) {
        // A second shooter added at update 120 still fires in the first volley at update 121. The
        // next volley comes 121 updates later.
        if (update == 120) shooter_spawn(s, 300, 100); // one frame before the clock runs out
        const int before = s->homing_shots.count;
        shooters_update_fire(s);
        if (s->homing_shots.count != before) {
            volleys.push_back(update);
            EXPECT_EQ(s->homing_shots.count - before, 2) << "both shooters at once";
        }
    }
    ASSERT_EQ(volleys.size(), 2u);
    EXPECT_EQ(volleys[0], 121);
    EXPECT_EQ(volleys[1], 242);
    EXPECT_FLOAT_EQ(s->homing_shots.box[1].x, 107) << "from the first shooter's centre x";
    EXPECT_FLOAT_EQ(s->homing_shots.box[1].y, 108);
}

// The first walker leaves on tick 40 and the rest follow every 40 ticks. A leftward walker is not
// flipped and is drawn at half height.
TEST_F(Burrowers, AnEmitterOfFiveSendsFiveAtItsPeriodThenStopsSmoking) {
    walker_emitter_spawn(s, 600, 100, 50, -2, 0.7f, 5);
    walker_emitter_pool &p = s->walker_emitters;
    EXPECT_EQ(p.emit_timer[0].frames, 41) << "a 0.7 s period";
    place_player(60, 100);
    std::vector<int> emitted;
    for (int t = 1; t <= 400; t++) {
        const int before = s->emitted_walkers.count;
        tick_emitters();
        if (s->emitted_walkers.count != before) emitted.push_back(t);
    }
    ASSERT_EQ(emitted.size(), 5u);
    EXPECT_EQ(emitted[0], 40);
    EXPECT_EQ(emitted[1] - emitted[0], 40);
    EXPECT_EQ(p.remaining[0], 0);
    EXPECT_EQ(p.smoke_timer[0].frames, 0) << "all sent: no more smoke";
    const emitted_walker_pool &w = s->emitted_walkers;
    EXPECT_FLOAT_EQ(w.box[0].x, 600);
    EXPECT_FLOAT_EQ(w.mx[0].speed, -2);
    EXPECT_FLOAT_EQ(w.sprite[0].scale_y, 0.5f);
    EXPECT_EQ(w.sprite[0].flags, 0);
    ASSERT_GT(s->foam_dots.count, 0);
    // Foam dots come from the mouth at x 600 to 603 and drift at 0.3 times the walker speed, here
    // -0.6.
    EXPECT_GE(s->foam_dots.box[0].x, 600) << "a leftward mouth at its x";
    EXPECT_LE(s->foam_dots.box[0].x, 603);
    EXPECT_FLOAT_EQ(s->foam_dots.mx[0].speed, 0.3f * -2);
}

TEST_F(Burrowers, EndlessEmittersRunUntilTheViewPassesAndUntriggeredOnesStillRetire) {
    // A count of -1 never runs out. The second emitter's third argument of 5000 keeps it
    // untriggered with the player at x 60.
    walker_emitter_spawn(s, 500, 100, 50, 1.5f, 0.5f, -1);
    walker_emitter_spawn(s, 520, 100, 5000, 1.5f, 0.5f, 3); // never triggered
    walker_emitter_pool &p = s->walker_emitters;
    place_player(60, 100);
    // At a 0.5 s period the first emitter sends one walker every 29 ticks, so 29 × 20 ticks give
    // 20 walkers.
    for (int t = 0; t < 29 * 20; t++)
        tick_emitters();
    EXPECT_EQ(s->emitted_walkers.count, 20);
    EXPECT_EQ(s->emitted_walkers.sprite[0].flags, 1) << "mirrored when going right";
    EXPECT_EQ(p.remaining[0], -1);
    EXPECT_EQ(p.remaining[1], 3);
    EXPECT_NE(p.smoke_timer[1].frames, 0) << "it smokes while it waits";
    s->foam_dots.count = 0;
    // A direct smoke call makes five dots, here from a rightward mouth 13 to 16 px right of x 500.
    walker_emitter_timer_smoke(s, 0);
    ASSERT_EQ(s->foam_dots.count, 5);
    EXPECT_GE(s->foam_dots.box[0].x, 513) << "a rightward mouth 13 px in";
    EXPECT_LE(s->foam_dots.box[0].x, 516);

    s->camera.view[0].x = 485; // past 520 - 36 and 500 - 36
    // With the view's x at 485, the view has passed both emitters' retire points, 464 and 484, so
    // within 29 ticks the pool empties. The endless emitter still sends a 21st walker first.
    for (int t = 0; t < 29; t++)
        tick_emitters();
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(s->emitted_walkers.count, 21);
}

TEST_F(Burrowers, DashersAreNeverDespawnedButShootersAndBurrowersAre) {
    // All four actors start at x 1500. After three despawn passes only the dasher remains, still
    // running at -3.5.
    dasher_spawn(s, 1500, 100);
    shooter_spawn(s, 1500, 100);
    burrower_spawn(s, 1500, 100);
    emitted_walker_spawn(s, 1500, 500, 1);
    for (int f = 0; f < 3; f++)
        level_despawn(s);
    EXPECT_EQ(s->dashers.count, 1);
    EXPECT_FLOAT_EQ(s->dashers.mx[0].speed, -3.5f);
    EXPECT_EQ(s->shooters.count, 0);
    EXPECT_EQ(s->burrowers.count, 0);
    EXPECT_EQ(s->emitted_walkers.count, 0);
}
