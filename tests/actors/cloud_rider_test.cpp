/*
 * Tests for the cloud rider and the load it carries. The tests reach its shared record through
 * actor_cloud_rider_record and step it with actor_cloud_rider_update. Swings are detected by an
 * SND_GNASHBALL sound in a frame. The tests cover the spawn position, the steer and swing timers,
 * the doubled motion step, kill distances, the load's tilt, the puff trail, and how it leaves near
 * the end of the level.
 */
#include "actors/cloud_rider.h"

#include <algorithm>
#include <vector>

#include "core/assets.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
class CloudRider : public ActorTest {
  protected:
    actor_cloud_rider_statics &r = actor_cloud_rider_record();
};
} // namespace

TEST_F(CloudRider, ItEntersRightOfTheViewWithItsLoadBelow) {
    box_make(&s->camera.view[0], 100, 0, 480, 270);
    actor_cloud_rider_spawn(s);
    // The view is at 100, so the rider spawns at 100 + 488. Its centre is 598, which puts the load
    // at 582, and its bottom is 76, which puts the load's top at 68.
    EXPECT_FLOAT_EQ(r.box.x, 588);
    EXPECT_FLOAT_EQ(r.box.y, 50);
    EXPECT_FLOAT_EQ(r.load_box.x, 582) << "16 left of the rider's centre";
    EXPECT_FLOAT_EQ(r.load_box.y, 68) << "8 above the rider's bottom";
    EXPECT_FLOAT_EQ(r.load_mx.speed, -3.0f);
    EXPECT_FLOAT_EQ(r.load_mx.max, 3.1f);
    EXPECT_EQ(r.sprite.anim.getter, frame_cloud_rider);
    EXPECT_EQ(r.load_sprite.anim.getter, frame_cloud_rider_load);
    EXPECT_EQ(r.active, 1);
}

// Steer 17 ticks after the spawn, then every 29; the first swing after 29
// ticks, then after 0.4 to 1.4 s, which is 24 to 83 frames: 23 to 82 ticks.
TEST_F(CloudRider, ItSteersAndSwingsItsLoadAtItsOwnPace) {
    actor_cloud_rider_spawn(s);
    place_player(900, 240);
    std::vector<int> turns, swings;
    float accel = r.mx.accel;
    for (int f = 1; f <= 3000; f++) {
        // At frame 20 the player moves far left, so the second steer, at 46, reverses.
        if (f == 20) place_player(-500, 240);
        s->sounds.count = 0;
        actor_cloud_rider_update(s);
        // Turns are recorded only in the first 80 frames.
        if (f <= 80 && r.mx.accel != accel) turns.push_back(f);
        accel = r.mx.accel;
        if (sounds_of(SND_GNASHBALL) > 0) swings.push_back(f);
    }
    EXPECT_EQ(turns, (std::vector<int>{17, 46}));
    ASSERT_GT(swings.size(), 40u);
    EXPECT_EQ(swings[0], 29);
    int shortest = 1000, longest = 0;
    for (size_t i = 1; i < swings.size(); i++) {
        shortest = std::min(shortest, swings[i] - swings[i - 1]);
        longest = std::max(longest, swings[i] - swings[i - 1]);
    }
    // The first two checks bound every gap; the last two require gaps near both ends of the range.
    EXPECT_GE(shortest, 23);
    EXPECT_LE(longest, 82);
    EXPECT_LT(shortest, 30);
    EXPECT_GT(longest, 75);
    EXPECT_EQ(r.load_sprite.anim.frame, 0) << "the swing restarts the load's picture";
}

// The load is carried by the rider's motion as well as its own, so the
// rider's speeds take two steps a frame.
TEST_F(CloudRider, TheRidersMotionStepsTwiceAFrame) {
    actor_cloud_rider_spawn(s);
    actor_cloud_rider_update(s);
    // One update adds two steps of 0.11 times 0.6, a speed of 0.132. The box moved by only the
    // first step, 0.066.
    EXPECT_NEAR(r.my.speed, 2 * 0.11f * 0.6f, 1e-6f);
    EXPECT_NEAR(r.box.y, 50 + 0.11f * 0.6f, 1e-5f) << "the rider itself moved after the first";
}

TEST_F(CloudRider, TheLoadKillsWithinTwentyPixelsAndTheRiderOnTouch) {
    struct row {
        const char *what;
        float dx, dy; // of the player's box from the load's centre
        bool dies;
    };
    // The player is 12 wide, so dx -32 leaves its right edge 20 px left of the load's centre. dx
    // -6 centres the player horizontally, and dy is then the gap from the load's centre down to
    // the player's top.
    const row rows[] = {
        {"20 px left of the load", -32, 0, false},
        {"19 px left", -31, 0, true},
        {"20 px below", -6, 20, false},
        {"19 px below", -6, 19, true},
    };
    for (const row &w : rows) {
        SCOPED_TRACE(w.what);
        actor_cloud_rider_spawn(s);
        // Dying is cleared each row so one row's death cannot carry into the next.
        s->player.dying = 0;
        place_player(r.load_box.cx + w.dx, r.load_box.cy + w.dy);
        actor_cloud_rider_update(s);
        EXPECT_EQ(s->player.dying != 0, w.dies);
    }
    actor_cloud_rider_spawn(s);
    s->player.dying = 0;
    // This places the player overlapping the rider's own box, away from the load.
    place_player(r.box.x + 4, r.box.y + 2);
    actor_cloud_rider_update(s);
    EXPECT_EQ(s->player.dying, 1) << "the rider";
}

TEST_F(CloudRider, TheLoadTiltsWithItsSwing) {
    struct row {
        float vx, vy, angle, after;
        int32_t flags;
    };
    // The angle moves 0.01 per frame and is clamped to 0 to 1. Flags become 1 whenever vx is not
    // negative.
    const row rows[] = {
        {-1, -0.5f, 0.5f, 0.51f, 0}, // left, rising: up
        {-1, 0.5f, 0.5f, 0.49f, 0},  // left, falling: down
        {1, -0.5f, 0.5f, 0.49f, 1},  // right, rising: down
        {1, 0.5f, 0.5f, 0.51f, 1},   // right, falling: up
        {0, 0.5f, 0.5f, 0.51f, 0},   // still counts as right
        {-1, -0.5f, 1.0f, 1.0f, 0},  // held at 1
        {1, -0.5f, 0.0f, 0.0f, 1},   // held at 0
    };
    for (const row &w : rows) {
        actor_cloud_rider_spawn(s);
        r.load_mx = {w.vx, 0, 3.1f, 0};
        r.load_my = {w.vy, 0, 1, 0};
        r.load_sprite.angle = w.angle;
        r.load_sprite.flags = 0;
        actor_cloud_rider_update(s);
        EXPECT_NEAR(r.load_sprite.angle, w.after, 1e-6f) << w.vx << " " << w.vy;
        EXPECT_EQ(r.load_sprite.flags, w.flags) << w.vx;
    }
}

// A puff lives about 52 frames, so the trail only fills when something
// keeps them longer; then no new one comes.
TEST_F(CloudRider, ItTrailsUpTo64Puffs) {
    actor_cloud_rider_spawn(s);
    int most = 0;
    for (int f = 0; f < 200; f++) {
        actor_cloud_rider_update(s);
        most = std::max<int>(most, r.puffs.count);
    }
    // At one new puff a frame, a peak of 52 matches a puff's lifetime.
    EXPECT_EQ(most, 52);
    for (int i = 0; i < CLOUD_PUFF_MAX; i++) {
        // Slowly growing puffs outlive the frame, filling the pool.
        r.puffs.size[i] = 2.0f;
        r.puffs.rate[i] = 0.001f;
    }
    r.puffs.count = CLOUD_PUFF_MAX;
    actor_cloud_rider_update(s);
    EXPECT_EQ(r.puffs.count, CLOUD_PUFF_MAX);
    for (int i = 0; i < CLOUD_PUFF_MAX; i++)
        EXPECT_GT(r.puffs.size[i], 2.0f) << "no fresh puff of size 1";
}

TEST_F(CloudRider, FromViewX2640ItLeavesAndIsNotBroughtBack) {
    struct row {
        float view_x;
        bool brought_back;
    };
    // At 2639 it is still brought back ahead of the view. At 2640 it is left where it was and goes
    // inactive.
    const row rows[] = {{2000, true}, {2639, true}, {2640, false}};
    for (const row &w : rows) {
        box_make(&s->camera.view[0], 0, 0, 480, 270);
        actor_cloud_rider_spawn(s);
        box_make(&s->camera.view[0], w.view_x, 0, 480, 270);
        actor_cloud_rider_update(s);
        if (w.brought_back) {
            EXPECT_EQ(r.active, 1) << w.view_x;
            EXPECT_NEAR(r.box.x, w.view_x + 488, 1.0f) << w.view_x;
        } else {
            EXPECT_EQ(r.active, 0) << "the view has passed it";
            EXPECT_LT(r.box.x, 500);
        }
    }
    box_make(&s->camera.view[0], 2640, 0, 480, 270);
    // Spawned with the view already at 2640, it stays active but heads left. When the view moves
    // on to 3200 it is gone, and its puffs are then updated until they vanish.
    actor_cloud_rider_spawn(s);
    actor_cloud_rider_update(s);
    EXPECT_EQ(r.active, 1);
    EXPECT_LT(r.mx.speed, -0.9f) << "it turns back";
    box_make(&s->camera.view[0], 3200, 0, 480, 270);
    actor_cloud_rider_update(s);
    EXPECT_EQ(r.active, 0);
    for (int f = 0; f < 400 && r.puffs.count > 0; f++)
        actor_cloud_rider_update(s);
    EXPECT_EQ(r.puffs.count, 0) << "once gone its puffs dissolve";
}
