/*
 * Tests springboards: spawning, a stomp in a running level that throws the player high while the
 * board dips, and a second stomp during a dip. The board's solid lower half is a separate top box
 * whose y moves with the board. A timer paces the dip and the return to rest_y.
 */
#include "actors/springboards.h"

#include <algorithm>

#include "core/assets.h"
#include "frames/frames.h"
#include "level/player_move.h"
#include "tests/actors/actor_fixture.h"

namespace {
using Springboards = ActorTest;
using SpringboardsInLevel = ActorLevelTest;
} // namespace

// A board at y 100 is 16 high, and its top box is the lower 8 px, starting at 108. The dip timer
// is idle and squash_rate is 0, and a full pool returns -1.
TEST_F(Springboards, ABoardStandsOnItsSolidLowerHalf) {
    ASSERT_EQ(springboard_spawn(s, 200, 100), 0);
    const springboard_pool &p = s->springboards;
    EXPECT_FLOAT_EQ(p.box[0].h, 16);
    EXPECT_FLOAT_EQ(p.top[0].y, 108);
    EXPECT_FLOAT_EQ(p.top[0].h, 8);
    EXPECT_FLOAT_EQ(p.rest_y[0], 100);
    EXPECT_EQ(p.timer[0].frames, 0);
    EXPECT_EQ(p.squash_rate[0], 0.0f);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_springboard);
    s->springboards.count = SPRINGBOARD_MAX;
    EXPECT_EQ(springboard_spawn(s, 0, 0), -1);
}

// After one frame to settle, the player falls at 2 px per frame onto the board. A copy of the
// player run through player_bounce_high gives the expected impulse, one frame of which the real
// frame has already spent. The board then sinks 0.5 px per frame for 11 frames, 5.5 px in all, and
// ends exactly at rest.
TEST_F(SpringboardsInLevel, AStompThrowsThePlayerHighAndTheBoardDipsFor11Frames) {
    springboard_spawn(s, 200, RIG_FLOOR_Y - 16);
    frames(1);
    place_player(201, RIG_FLOOR_Y - 16 - 14); // falling into the board's top half
    s->player.motion_y.speed = 2;
    game_state *copy = new game_state{};
    copy->player = s->player;
    player_bounce_high(copy);
    s->sounds.count = 0;
    frames(1);
    const springboard_pool &p = s->springboards;
    EXPECT_EQ(s->player.impulse_frames, copy->player.impulse_frames - 1) << "the high bounce";
    delete copy;
    EXPECT_EQ(sounds_of(SND_BOING), 1);
    EXPECT_FLOAT_EQ(p.my[0].speed, 0.5f);
    EXPECT_FLOAT_EQ(p.box[0].y, RIG_FLOOR_Y - 16 + 0.5f) << "sinking from this frame";
    EXPECT_FLOAT_EQ(p.top[0].y, RIG_FLOOR_Y - 8 + 0.5f);
    EXPECT_LT(s->player.box.y2, RIG_FLOOR_Y - 16) << "lifted clear, then rising";
    float lowest = 0;
    for (int f = 0; f < 15; f++) {
        frames(1);
        lowest = std::max(lowest, p.box[0].y - (RIG_FLOOR_Y - 16));
    }
    EXPECT_FLOAT_EQ(lowest, 5.5f) << "11 frames at 0.5 px";
    EXPECT_FLOAT_EQ(p.box[0].y, RIG_FLOOR_Y - 16) << "back at rest exactly";
    EXPECT_FLOAT_EQ(p.top[0].y, RIG_FLOOR_Y - 8);
    EXPECT_FLOAT_EQ(p.my[0].speed, 0);
}

// A direct stomp lifts the player to 4 px above the board's top, at 100 - 16 - 4 = 80. The loop
// moves the board by hand six times at 0.5 px, to 103, so a second stomp places the player above
// 103 and restarts the timer at 12. Eleven further ticks then return the box and top box to their
// resting 100 and 108.
TEST_F(Springboards, AStompDuringADipRestartsItAboveTheLoweredBoard) {
    springboard_spawn(s, 200, 100);
    springboard_pool &p = s->springboards;
    place_player(200, 80);
    springboard_stomp(s, 0);
    EXPECT_FLOAT_EQ(s->player.box.y, 100 - 16 - 4);
    EXPECT_FLOAT_EQ(s->player.box.y2, 96) << "refreshed";
    EXPECT_FLOAT_EQ(p.squash_rate[0], -0.15f);
    for (int t = 0; t < 6; t++) {
        timers_tick(s, p.timer, p.count);
        p.box[0].y += p.my[0].speed;
    }
    springboard_stomp(s, 0);
    EXPECT_FLOAT_EQ(s->player.box.y, 103 - 16 - 4) << "above the board as it stands now";
    EXPECT_EQ(p.timer[0].frames, 12) << "the dip starts again";
    for (int t = 0; t < 11; t++)
        timers_tick(s, p.timer, p.count);
    EXPECT_FLOAT_EQ(p.box[0].y, 100);
    EXPECT_FLOAT_EQ(p.top[0].y, 108);
}
