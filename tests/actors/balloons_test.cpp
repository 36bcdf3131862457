/*
 * Tests the balloon pool: spawning sets up a box, sprite and still motion and returns the new
 * index or -1 when full; each frame a living player pops every balloon it overlaps; and a pop
 * bursts up to eight splash drops inside the balloon, as many as the drop pool has room for. Box
 * edges such as x2 are only valid after boxes_refresh, so the tests call it before any overlap
 * check.
 */
#include "actors/balloons.h"

#include "actors/water_drops.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
using Balloons = ActorTest;
} // namespace

TEST_F(Balloons, ABalloonFloatsStillOnFrameZeroOrOne) {
    int on_frame[2] = {};
    for (int i = 0; i < 40; i++) {
        // Each spawn returns its index, which matches the count before the spawn.
        ASSERT_EQ(balloon_spawn(s, 10.0f * i, 100), i);
        const ::sprite &spr = s->balloons.sprite[i];
        ASSERT_GE(spr.anim.frame, 0);
        ASSERT_LE(spr.anim.frame, 1);
        // Tallies the starting frames; over 40 spawns both frame 0 and frame 1 must occur.
        on_frame[spr.anim.frame]++;
        EXPECT_EQ(spr.anim.getter, frame_springboard);
        EXPECT_EQ(spr.anim.period, 6);
    }
    EXPECT_GT(on_frame[0], 0);
    EXPECT_GT(on_frame[1], 0);
    const balloon_pool &p = s->balloons;
    EXPECT_FLOAT_EQ(p.box[0].w, 14);
    EXPECT_FLOAT_EQ(p.box[0].h, 16);
    EXPECT_FLOAT_EQ(p.box[0].x2, 0) << "refreshed by the level update";
    EXPECT_FLOAT_EQ(p.mx[0].speed, 0);
    EXPECT_FLOAT_EQ(p.my[0].accel, 0);
    // With the pool at BALLOON_MAX, a spawn returns -1.
    s->balloons.count = BALLOON_MAX;
    EXPECT_EQ(balloon_spawn(s, 0, 0), -1);
}

TEST_F(Balloons, EveryBalloonTheLivingPlayerTouchesPopsInThatFrame) {
    for (float x : {100.0f, 110.0f, 300.0f, 115.0f})
        balloon_spawn(s, x, 100);
    boxes_refresh(s->balloons.box, s->balloons.count);
    // The player spans x 105 to 117, which overlaps balloons at 100, 110 and 115 (each 14 wide)
    // but not 300.
    place_player(105, 105); // over the first, second and fourth
    s->player.dying = 1;
    balloons_update(s);
    EXPECT_EQ(s->balloons.count, 4) << "a dying player passes through";
    s->player.dying = 0;
    balloons_update(s);
    ASSERT_EQ(s->balloons.count, 1);
    EXPECT_FLOAT_EQ(s->balloons.box[0].x, 300);
    ASSERT_EQ(sounds_of(SND_BALLOON), 3);
    // The balloon at 115 has its centre at 115 + 7 = 122, so the pops start from the end of the
    // pool.
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 122) << "the last one first, at its centre";
    EXPECT_EQ(s->player.motion_y.speed, 0.0f) << "nothing else happens to the player";
}

TEST_F(Balloons, APopBurstsIntoEightDropsFromInsideItFewerWhenTheirPoolIsFull) {
    for (int free_drops : {SPLASH_DROP_MAX, 5, 0}) {
        SCOPED_TRACE(free_drops);
        s->balloons.count = 0;
        s->sounds.count = 0;
        // Leaves free_drops slots open in the splash drop pool.
        s->splash_drops.count = SPLASH_DROP_MAX - free_drops;
        const int before = s->splash_drops.count;
        balloon_spawn(s, 200, 100);
        boxes_refresh(s->balloons.box, 1);
        balloon_pop(s, 0);
        EXPECT_EQ(s->balloons.count, 0) << "popped all the same";
        EXPECT_EQ(sounds_of(SND_BALLOON), 1);
        const splash_drop_pool &d = s->splash_drops;
        // Drops made equal the smaller of the free slots and 8: 8, 5 and 0 for the three rows.
        ASSERT_EQ(d.count - before, free_drops < 8 ? free_drops : 8);
        // Each drop starts inside the balloon's box, x 200 to 214 and y 100 to 116.
        for (int k = before; k < d.count; k++) {
            EXPECT_GE(d.box[k].x, 200);
            EXPECT_LE(d.box[k].x, 214);
            EXPECT_GE(d.box[k].y, 100);
            EXPECT_LE(d.box[k].y, 116);
        }
    }
}
