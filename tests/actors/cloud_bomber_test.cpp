/*
 * Tests for the cloud bomber. The tests reach its single shared record through
 * actor_cloud_bomber_record and run actor_cloud_bomber_update one frame at a time. A throw is
 * detected by an SND_THROW sound in that frame's sound queue. The tests cover where it spawns, the
 * aim and throw timers, the bomb it tosses, the picture chosen per world, steering, jumping ahead
 * of the view, stomping and respawning, killing on touch, and the puff trail.
 */
#include "actors/cloud_bomber.h"

#include "actors/bombs.h"
#include <vector>

#include "core/assets.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
class CloudBomber : public ActorTest {
  protected:
    // A spawn resets this record's timers, so one test can respawn and reuse it; each respawn in
    // the aim-pace test starts its throws at 310 again.
    actor_cloud_bomber_statics &b = actor_cloud_bomber_record();

    // Updates until `frames` have run; the updates (counted from 1 after the
    // spawn) in which a bomb was thrown.
    std::vector<int> throws_in(int frames, bool player_under) {
        std::vector<int> at;
        for (int f = 1; f <= frames; f++) {
            // The player is re-placed every frame so they stay in the column below as the bomber
            // drifts.
            if (player_under) place_player(b.box.x, 120);
            // The queue is cleared every update so sounds_of counts only this frame's throw.
            s->sounds.count = 0;
            actor_cloud_bomber_update(s);
            if (sounds_of(SND_THROW) > 0) at.push_back(f);
        }
        return at;
    }
    // Puts the player's feet just into the bomber's top, falling.
    void land_on_bomber() {
        // The player's box is 16 tall, so a top of y minus 14 puts the feet 2 px inside the
        // bomber.
        place_player(b.box.x + 4, b.box.y - 14);
        s->player.jump_phase = JUMP_READY;
    }
};
} // namespace

TEST_F(CloudBomber, ItEntersBeyondTheRightEdgeOfTheView) {
    // The view's right edge is at 780. The bomber appears at view x plus 488, which is 788, 8 px
    // past the edge, and its box is 20 wide.
    box_make(&s->camera.view[0], 300, 0, 480, 270);
    // The last argument picks the fast variant, with a horizontal max of 3. With 0 the max is 1
    // and the vertical accel is 0.11.
    actor_cloud_bomber_spawn(s, 400, 1);
    EXPECT_FLOAT_EQ(b.box.x, 788);
    EXPECT_FLOAT_EQ(b.box.y, 50);
    EXPECT_FLOAT_EQ(b.box.x2, 808) << "refreshed";
    EXPECT_FLOAT_EQ(b.my.max, 3.0f) << "fast";
    EXPECT_EQ(b.active, 1);
    EXPECT_EQ(b.puffs.count, 0);
    actor_cloud_bomber_spawn(s, 960, 0);
    EXPECT_FLOAT_EQ(b.my.max, 1.0f);
    EXPECT_FLOAT_EQ(b.my.accel, 0.11f);
    EXPECT_FLOAT_EQ(b.respawn_x, 960);
}

// The aim fires 299 ticks after the spawn and the throw 11 after it; then an
// aim every 47 ticks, or every 17 with the player in the column below.
TEST_F(CloudBomber, BombsComeAtTheAimPaceOneThrowAfterEachAim) {
    actor_cloud_bomber_spawn(s, 400, 0);
    // Worked: 299 + 11 gives 310, then 310 + 47 gives 357 and 357 + 47 gives 404.
    EXPECT_EQ(throws_in(420, false), (std::vector<int>{310, 357, 404}));
    actor_cloud_bomber_spawn(s, 400, 0);
    const std::vector<int> under = throws_in(370, true);
    // With the player below, throws come 17 frames apart: 310, 327, 344, 361.
    EXPECT_EQ(under, (std::vector<int>{310, 327, 344, 361}));
}

TEST_F(CloudBomber, ItTossesALitBombUpFromItsTopCentre) {
    actor_cloud_bomber_spawn(s, 400, 0);
    // This runs exactly up to the first throw.
    throws_in(310, false);
    ASSERT_EQ(s->lit_bombs.count, 1);
    // Thrown from where the bomber was before this frame's move (3 px at most).
    EXPECT_NEAR(s->lit_bombs.box[0].x, b.box.cx, 3.0f);
    EXPECT_NEAR(s->lit_bombs.box[0].y, b.box.y, 1.0f);
    EXPECT_FLOAT_EQ(s->lit_bombs.my[0].speed, -2.0f) << "tossed up at 2 px a frame";
    // With the bomb pool full, the throw is called directly. The pool stays at its limit but the
    // sound still plays.
    s->lit_bombs.count = LIT_BOMB_MAX;
    s->sounds.count = 0;
    actor_cloud_bomber_timer_throw(s);
    EXPECT_EQ(s->lit_bombs.count, LIT_BOMB_MAX);
    EXPECT_EQ(sounds_of(SND_THROW), 1) << "the throw is heard with no room for the bomb";
}

TEST_F(CloudBomber, TheAimShowsTheThrowFromItsFirstFrame) {
    actor_cloud_bomber_spawn(s, 400, 0);
    // These are 298 updates, so the next one is the 299th, when the aim fires.
    for (int f = 1; f < 299; f++)
        actor_cloud_bomber_update(s);
    EXPECT_EQ(b.sprite.anim.getter, frame_cloud_bomber);
    actor_cloud_bomber_update(s);
    EXPECT_EQ(b.sprite.anim.getter, frame_cloud_bomber_throw);
    EXPECT_EQ(b.sprite.anim.loop, 0);
    b.sprite.anim.frame = 5;
    // The arguments are the world index and whether it is throwing.
    actor_cloud_bomber_set_frames(0, true);
    EXPECT_EQ(b.sprite.anim.frame, 0) << "every throw restarts the picture";
}

TEST_F(CloudBomber, TheWorldSevenLookOnlyInWorldIndexSix) {
    // Worlds 0 to 8 are tried. A spawn always sets the looping normal picture, and the world's
    // throw picture is then requested directly.
    for (int32_t world = 0; world < 9; world++) {
        s->profile.world = world;
        actor_cloud_bomber_spawn(s, 400, 0);
        const bool seven = world == 6;
        EXPECT_EQ(b.sprite.anim.getter, seven ? frame_cloud_bomber_world7 : frame_cloud_bomber)
            << world;
        EXPECT_EQ(b.sprite.anim.loop, 1);
        actor_cloud_bomber_set_frames(world, true);
        EXPECT_EQ(b.sprite.anim.getter,
                  seven ? frame_cloud_bomber_world7_throw : frame_cloud_bomber_throw)
            << world;
    }
}

// Steer 17 ticks after the spawn, then every 29.
TEST_F(CloudBomber, ItSteersTowardThePlayerAtItsOwnPace) {
    actor_cloud_bomber_spawn(s, 400, 0);
    // The player starts far right, so the first steer at 17 accelerates right. Moving the player
    // far left at frame 20 makes the next steer, at 17 + 29 = 46, reverse to -0.1.
    place_player(900, 200);
    std::vector<int> turns;
    float accel = b.mx.accel;
    for (int f = 1; f <= 80; f++) {
        if (f == 20) place_player(10, 200);
        actor_cloud_bomber_update(s);
        if (b.mx.accel != accel) turns.push_back(f);
        accel = b.mx.accel;
    }
    EXPECT_EQ(turns, (std::vector<int>{17, 46}));
    EXPECT_FLOAT_EQ(accel, -0.1f);
    EXPECT_EQ(b.sprite.flags, 0) << "heading left";
}

TEST_F(CloudBomber, LeftBehindItJumpsAheadOfTheView) {
    struct row {
        float view_x;
        bool jumps;
    };
    // Spawned over the view at 0: the box spans 488 to 508.
    const row rows[] = {{507, false}, {508, false}, {509, true}};
    for (const row &r : rows) {
        box_make(&s->camera.view[0], 0, 0, 480, 270);
        actor_cloud_bomber_spawn(s, 400, 0);
        box_make(&s->camera.view[0], r.view_x, 0, 480, 270);
        actor_cloud_bomber_update(s);
        EXPECT_FLOAT_EQ(b.box.x, r.jumps ? r.view_x + 488 : 488) << r.view_x;
    }
}

TEST_F(CloudBomber, StompedItFallsAndANewOneComesWhileTheViewIsLeftOfItsRespawnX) {
    struct row {
        float respawn_x, view_x;
        bool back;
    };
    // The bomber comes back only while view x is below respawn_x: 399 returns for 400, 400 does
    // not, and 500 returns for 960.
    const row rows[] = {{400, 0, true}, {400, 399, true}, {400, 400, false}, {960, 500, true}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.view_x);
        // This is reset so the count checks only this row's stomp.
        s->defeated_bodies.count = 0;
        actor_cloud_bomber_spawn(s, r.respawn_x, 1);
        land_on_bomber();
        actor_cloud_bomber_update(s);
        EXPECT_EQ(b.active, 0);
        EXPECT_EQ(s->player.dying, 0) << "the stomp does not hurt";
        EXPECT_EQ(s->player.jump_phase, JUMP_IMPULSE) << "bounced";
        EXPECT_EQ(s->defeated_bodies.count, 1);
        // The player is moved far away so nothing touches the bomber while it waits to respawn.
        place_player(-500, -500);
        box_make(&s->camera.view[0], r.view_x, 0, 480, 270);
        // 298 updates leave it gone; the 299th brings it back, fast, at view x plus 488.
        for (int f = 1; f < 299; f++)
            actor_cloud_bomber_update(s);
        EXPECT_EQ(b.active, 0);
        actor_cloud_bomber_update(s);
        EXPECT_EQ(b.active, r.back ? 1 : 0);
        if (r.back) {
            EXPECT_FLOAT_EQ(b.respawn_x, r.respawn_x);
            EXPECT_EQ(b.fast, 1);
            EXPECT_FLOAT_EQ(b.box.x, r.view_x + 488);
        }
    }
}

TEST_F(CloudBomber, ItKillsOnTouchButADyingPlayerStompsNothing) {
    actor_cloud_bomber_spawn(s, 400, 0);
    // At 12 px below its top the player overlaps its side, not the stomp zone.
    place_player(b.box.x + 4, b.box.y + 12);
    actor_cloud_bomber_update(s);
    EXPECT_EQ(s->player.dying, 1) << "from the side";
    EXPECT_EQ(b.active, 1);
    // The player is still dying from the touch above, so this landing tests a dying stomp.
    actor_cloud_bomber_spawn(s, 400, 0);
    land_on_bomber();
    actor_cloud_bomber_update(s);
    EXPECT_EQ(b.active, 1) << "the dying player falls through";
}

// The trail: a puff a frame while active; with 64 alive none until one has
// gone; after a stomp they shrink away.
TEST_F(CloudBomber, ItTrailsPuffsUpTo64) {
    actor_cloud_bomber_spawn(s, 400, 0);
    actor_cloud_bomber_update(s);
    ASSERT_EQ(b.puffs.count, 1);
    EXPECT_FLOAT_EQ(b.puffs.size[0], 1.0f);
    EXPECT_FLOAT_EQ(b.puffs.rate[0], 0.3f);
    for (int i = 0; i < CLOUD_PUFF_MAX; i++) {
        // These slowly growing puffs cannot expire, so a full pool has no room and no size-1 puff
        // appears.
        box_make(&b.puffs.box[i], 100, 100, 3, 3);
        b.puffs.size[i] = 1.2f;
        b.puffs.rate[i] = 0.01f;
    }
    b.puffs.count = CLOUD_PUFF_MAX;
    actor_cloud_bomber_update(s);
    int fresh = 0;
    for (int i = 0; i < b.puffs.count; i++)
        fresh += b.puffs.size[i] == 1.0f;
    EXPECT_EQ(b.puffs.count, CLOUD_PUFF_MAX);
    EXPECT_EQ(fresh, 0);
    // Puff 7 shrinks below zero this frame and is removed. That frees one slot for a new puff; the
    // counter is still 0 here, so it adds from zero.
    b.puffs.size[7] = 0.01f;
    b.puffs.rate[7] = -0.1f;
    actor_cloud_bomber_update(s);
    for (int i = 0; i < b.puffs.count; i++)
        fresh += b.puffs.size[i] == 1.0f;
    EXPECT_EQ(b.puffs.count, CLOUD_PUFF_MAX);
    EXPECT_EQ(fresh, 1);
    actor_cloud_bomber_kill(s);
    for (int f = 0; f < 200 && b.puffs.count > 0; f++)
        actor_cloud_bomber_update(s);
    EXPECT_EQ(b.puffs.count, 0) << "no new ones while it is gone";
}
