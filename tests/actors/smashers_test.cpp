/*
 * Exercises the smasher and thrown-object actors on the fixture's game state s. Most tests call
 * spawn, trigger and timer functions directly and read pool fields back; the SmashersInLevel tests
 * run whole frames in a level rig instead. The VARIANTS table drives the per-kind checks, pairing
 * each of the ten direct spawns with its trigger-queueing twin. Pools are reset by zeroing their
 * count before each row, which is enough because every check reads slot 0 after a fresh spawn.
 * Thrown objects hang until a launch timer sees the player's right edge past their launch x, then
 * fly under gravity with no level collision.
 */
#include "actors/smashers.h"

#include <cstring>

#include "core/assets.h"
#include "frames/frames.h"
#include "level/player_move.h"
#include "level/update.h"
#include "tests/actors/actor_fixture.h"

namespace {
using spawn_fn = void (*)(game_state *, float, float);
using queue_fn = void (*)(game_state *, float, float, float);

// One row per smasher kind: the direct spawn, the function that queues that spawn behind a player
// trigger, and the speed, frame getter and animation period the spawned smasher must carry.
struct variant {
    spawn_fn spawn;
    queue_fn queue;
    float vx, vy;
    frame_fn frame;
    uint8_t period;
};
// Every kind moves at 6 px along one axis, and drop_d alone has an animation period of 3; the
// first test expects only the cow_up spawn to play SND_COW.
const variant VARIANTS[] = {
    {smasher_spawn_left, smasher_queue_spawn_at_player_left, -6, 0, frame_smasher_left, 1},
    {smasher_spawn_up, smasher_queue_spawn_at_player_up, 0, -6, frame_smasher_up, 1},
    {smasher_spawn_right, smasher_queue_spawn_at_player_right, 6, 0, frame_smasher_right, 1},
    {smasher_spawn_down, smasher_queue_spawn_at_player_down, 0, 6, frame_smasher_down, 1},
    {smasher_spawn_cow_down, smasher_queue_spawn_at_player_cow_down, 0, 6, frame_smasher_cow, 1},
    {smasher_spawn_cow_up, smasher_queue_spawn_at_player_cow_up, 0, -6, frame_smasher_cow, 1},
    {smasher_spawn_drop_a, smasher_queue_spawn_at_player_drop_a, 0, 6, frame_smasher_drop_a, 1},
    {smasher_spawn_drop_b, smasher_queue_spawn_at_player_drop_b, 0, 6, frame_smasher_drop_b, 1},
    {smasher_spawn_drop_c, smasher_queue_spawn_at_player_drop_c, 0, 6, frame_smasher_drop_c, 1},
    {smasher_spawn_drop_d, smasher_queue_spawn_at_player_drop_d, 0, 6, frame_smasher_drop_d, 3},
};

using Smashers = ActorTest;
using SmashersInLevel = ActorLevelTest;
} // namespace

TEST_F(Smashers, TheTenVariantsFlyTheirWayWhenThePlayerPassesTheirTrigger) {
    for (const variant &v : VARIANTS) {
        // Traces the row's index, taken as the pointer difference from the table's start.
        SCOPED_TRACE(&v - VARIANTS);
        s->smashers.count = 0;
        s->sounds.count = 0;
        s->player_triggers.count = 0;
        // Queues a smasher at (100, 50) behind a trigger at x 500; with the trigger list emptied
        // above, the new trigger must be entry 0.
        v.queue(s, 100, 50, 500);
        ASSERT_EQ(s->player_triggers.count, 1);
        EXPECT_FLOAT_EQ(s->player_triggers.x[0], 500);
        triggers_fire(s, &s->player_triggers, 500);
        EXPECT_EQ(s->smashers.count, 0) << "only once the edge is past 500";
        triggers_fire(s, &s->player_triggers, 500.5f);
        ASSERT_EQ(s->smashers.count, 1);
        const smasher_pool &p = s->smashers;
        EXPECT_FLOAT_EQ(p.box[0].x, 100);
        EXPECT_FLOAT_EQ(p.box[0].y, 50);
        EXPECT_FLOAT_EQ(p.box[0].w, 22);
        EXPECT_FLOAT_EQ(p.box[0].h, 22);
        EXPECT_FLOAT_EQ(p.mx[0].speed, v.vx);
        EXPECT_FLOAT_EQ(p.my[0].speed, v.vy);
        EXPECT_FLOAT_EQ(p.mx[0].max, 6);
        EXPECT_FLOAT_EQ(p.my[0].accel, 0) << "no gravity";
        EXPECT_EQ(p.sprite[0].anim.getter, v.frame);
        EXPECT_EQ(p.sprite[0].anim.loop, 1);
        EXPECT_EQ(p.sprite[0].anim.period, v.period);
        EXPECT_EQ(p.sprite[0].anchor, ANCHOR_CENTRE);
        // Only cow_up moos; cow_down shares its frame getter but stays silent, and the sound count
        // was zeroed at the top of the row.
        EXPECT_EQ(sounds_of(SND_COW), v.spawn == smasher_spawn_cow_up ? 1 : 0);
    }
}

// Fills the pool with SMASHER_MAX plain spawns, each returning its slot index, so every later
// spawn returns -1. A byte snapshot of the whole pool then proves that none of the ten kinds
// writes anything into a full pool, not even drop_d's period, while cow_up still moos once at its
// x of 10.
TEST_F(Smashers, AFullPoolTakesNoSmasherButTheCowStillMoos) {
    for (int i = 0; i < SMASHER_MAX; i++)
        ASSERT_EQ(smasher_spawn(s, 0, 0, 0, 0, frame_smasher_left), i);
    EXPECT_EQ(smasher_spawn(s, 0, 0, 0, 0, frame_smasher_left), -1);
    std::vector<unsigned char> before(sizeof s->smashers);
    std::memcpy(before.data(), &s->smashers, sizeof s->smashers);
    for (const variant &v : VARIANTS)
        v.spawn(s, 10, 20);
    EXPECT_EQ(std::memcmp(before.data(), &s->smashers, sizeof s->smashers), 0)
        << "the slow drip's period lands nowhere";
    ASSERT_EQ(sounds_of(SND_COW), 1);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 10);
}

// The smasher at (200, 100) falls 6 px per frame, and its box is refreshed in the same frame; the
// player at x 40 stays clear of it. The loop counts frames until the floor bump zeroes the
// vertical speed, capped at 60 so a smasher that never stops fails instead of hanging.
TEST_F(SmashersInLevel, ASmasherStopsAtTheFloorShakesAndStaysDeadly) {
    place_player(40, RIG_FLOOR_Y - 16);
    smasher_spawn_down(s, 200, 100);
    frames(1);
    EXPECT_FLOAT_EQ(s->smashers.box[0].y, 106) << "moved first in the frame";
    EXPECT_FLOAT_EQ(s->smashers.box[0].y2, 128) << "and refreshed";
    int f = 1;
    while (s->smashers.my[0].speed != 0.0f && f < 60) {
        // Sounds are cleared before each frame so the bump check afterwards sees only the sound of
        // the frame in which the smasher stopped.
        s->sounds.count = 0;
        frames(1);
        f++;
    }
    // The step it takes before its bump leaves it sunk 6 px into the floor.
    EXPECT_EQ(f, 21) << "112 px down to the floor, a frame for the contact, then the bump";
    // The bump stops it where it sank rather than pushing it back up, so y2 stays 6 px under the
    // floor.
    EXPECT_FLOAT_EQ(s->smashers.box[0].y2, RIG_FLOOR_Y + 6);
    EXPECT_EQ(s->camera.shake[0], 12) << "0.2 s";
    ASSERT_EQ(sounds_of(SND_BUMP), 1);
    frames(30);
    EXPECT_FLOAT_EQ(s->smashers.box[0].y2, RIG_FLOOR_Y + 6) << "it rests where it hit";
    // A player at x 205 overlaps the smasher's 200 to 222 span, so the next frame kills even
    // though the smasher no longer moves.
    place_player(205, RIG_FLOOR_Y - 16);
    frames(1);
    EXPECT_EQ(s->player.dying, 1) << "a stopped smasher still kills";
}

// Each row tears down and rebuilds the rig with the given character at x 200, then puts a smasher
// and a thrown object of the same size on one spot just above the floor. A stomp by Krobb removes
// both into defeated_bodies and bounces the player. A side touch by Krobb leaves both alive and
// does him no harm, while Pimbor dies either way.
TEST_F(SmashersInLevel, OnlyKrobbStompsThemAndWalksThroughThemUnharmed) {
    struct row {
        int character;
        float player_y; // 8 px above the smasher's top: a stomp; level with it: a touch
        bool dies, stomped;
    };
    const row rows[] = {
        {CHAR_PIMBOR, RIG_FLOOR_Y - 22 - 8, true, false},
        {CHAR_KROBB, RIG_FLOOR_Y - 22 - 8, false, true},
        {CHAR_PIMBOR, RIG_FLOOR_Y - 16, true, false},
        {CHAR_KROBB, RIG_FLOOR_Y - 16, false, false},
    };
    // A scratch state that only receives a copy of the player, so player_bounce_stomp can be run
    // on it to learn the expected impulse without touching s.
    game_state *copy = new game_state{};
    for (const row &r : rows) {
        SCOPED_TRACE(r.character);
        SCOPED_TRACE(r.player_y);
        TearDown();
        rig = rig_new(r.character, 200, r.player_y);
        s = rig->state;
        rig_place_view(rig);
        smasher_spawn(s, 200, RIG_FLOOR_Y - 22, 0, 0, frame_smasher_down);
        // A launch x of 5000 keeps the thrown object hanging, so it stays on the smasher's spot
        // for the single level_update; sound -1 keeps it silent.
        thrown_object_spawn(s, 200, RIG_FLOOR_Y - 22, 0, 0, 22, 5000, frame_thrown_object, -1);
        copy->player = s->player;
        player_bounce_stomp(copy);
        level_update(s);
        EXPECT_EQ(s->player.dying, r.dies ? 1 : 0);
        EXPECT_EQ(s->smashers.count + s->thrown_objects.count, r.stomped ? 0 : 2);
        EXPECT_EQ(s->defeated_bodies.count, r.stomped ? 2 : 0);
        if (r.stomped) {
            EXPECT_EQ(s->player.jump_phase, JUMP_IMPULSE);
            EXPECT_EQ(s->player.impulse_frames, copy->player.impulse_frames - 1)
                << "the bounce of 1.2, one frame of it spent";
        }
    }
    delete copy;
}

// For each row the player stands at x 100 and a thrown object waits at (300, 80). Its launch timer
// is ticked directly, up to 30 times, and the tick at which its vertical speed first turns
// non-zero counts as the launch. A launch x left of the player's right edge launches on the fifth
// tick; one right of it never launches and keeps polling.
TEST_F(Smashers, AThrownObjectHangsUntilThePlayerPassesItsLaunchX) {
    struct row {
        float launch_x, vx;
        int32_t sound;
        int launch_tick; // 0: never within the test
    };
    // The player's right edge is at 112.
    const row rows[] = {
        {50, -3, SND_PKWR_THROW, 5}, // already passed: the first step, 0.1 s after the spawn
        {50, 0, -1, 5},              // silent, and no spin without a sideways speed
        {150, 2, SND_PKWR_THROW, 0}, // not yet: polled every 0.1 s
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.launch_x);
        s->thrown_objects.count = 0;
        s->sounds.count = 0;
        place_player(100, 100);
        ASSERT_EQ(
            thrown_object_spawn(s, 300, 80, r.vx, -4, 14, r.launch_x, frame_thrown_object, r.sound),
            0);
        thrown_object_pool &p = s->thrown_objects;
        EXPECT_FLOAT_EQ(p.box[0].w, 14);
        EXPECT_FLOAT_EQ(p.box[0].h, 14);
        // mx.max is 5 whatever vx is passed to the spawn.
        EXPECT_FLOAT_EQ(p.mx[0].max, 5);
        int launched = 0;
        // Detection relies on the vertical speed staying 0 until launch; every row spawns with vy
        // -4, so even the vx 0 row shows its launch here.
        for (int t = 1; t <= 30 && !launched; t++) {
            timers_tick(s, p.launch_timer, p.count);
            if (p.my[0].speed != 0.0f) launched = t;
        }
        EXPECT_EQ(launched, r.launch_tick);
        if (!launched) {
            EXPECT_EQ(p.launch_timer[0].frames, 6) << "polled every 5 ticks, the sixth just now";
            continue;
        }
        EXPECT_FLOAT_EQ(p.mx[0].speed, r.vx);
        EXPECT_FLOAT_EQ(p.my[0].speed, -4);
        EXPECT_FLOAT_EQ(p.my[0].accel, 0.3f);
        // Spin is vx times 0.01, so vx -3 gives -0.03 and vx 0 gives no spin.
        EXPECT_FLOAT_EQ(p.spin[0], r.vx * 0.01f);
        EXPECT_EQ(s->sounds.count, r.sound >= 0 ? 1 : 0);
        EXPECT_EQ(p.launch_timer[0].frames, 1) << "not armed again";
    }
}

// Launch x 150 lies beyond the player's right edge at 112, so the timer keeps polling. The player
// dies after four ticks, and the fifth tick, the first poll, sees the death and stops the timer
// for good. Moving the player to 200 afterwards therefore launches nothing.
TEST_F(Smashers, AfterThePlayersDeathNoThrownObjectLaunches) {
    place_player(100, 100);
    thrown_object_spawn(s, 300, 80, -3, -4, 14, 150, frame_thrown_object, -1);
    thrown_object_pool &p = s->thrown_objects;
    for (int t = 0; t < 4; t++)
        timers_tick(s, p.launch_timer, p.count);
    s->player.dying = 1;
    timers_tick(s, p.launch_timer, p.count);
    place_player(200, 100);
    for (int t = 0; t < 60; t++)
        timers_tick(s, p.launch_timer, p.count);
    EXPECT_EQ(p.my[0].speed, 0.0f);
    EXPECT_EQ(p.launch_timer[0].frames, 0) << "its poll ended with the death";
}

TEST_F(SmashersInLevel, AThrownObjectFliesUnderGravityAndSpinsThroughTheFloor) {
    place_player(40, RIG_FLOOR_Y - 16);
    // Launch x 0 is already passed, so the object launches on the fifth frame and plays its sound.
    // Its spin of vx times 0.01 is added to the sprite angle once per frame, giving -0.03 and then
    // -0.06.
    thrown_object_spawn(s, 400, 100, -3, -4, 14, 0, frame_thrown_object, SND_PKWR_THROW);
    thrown_object_pool &p = s->thrown_objects;
    frames(5);
    EXPECT_FLOAT_EQ(p.spin[0], -0.03f) << "launched in the fifth frame";
    EXPECT_FLOAT_EQ(p.sprite[0].angle, -0.03f);
    EXPECT_FLOAT_EQ(p.box[0].x, 400);
    EXPECT_EQ(sounds_of(SND_PKWR_THROW), 1);
    frames(1);
    EXPECT_FLOAT_EQ(p.box[0].x, 397) << "moved first in the next frame";
    EXPECT_FLOAT_EQ(p.sprite[0].angle, -0.06f);
    bool below_floor = false, at_limit = false;
    // Runs until the object despawns, at most 200 frames, noting whether it ever got below the
    // floor and whether its fall speed ever reached the cap of 5.
    for (int f = 0; f < 200 && p.count > 0; f++) {
        frames(1);
        if (p.count == 0) break;
        below_floor = below_floor || p.box[0].y > RIG_FLOOR_Y;
        at_limit = at_limit || p.my[0].speed == 5.0f;
    }
    EXPECT_TRUE(below_floor) << "no collision with the level";
    EXPECT_TRUE(at_limit);
    EXPECT_EQ(p.count, 0) << "despawned once below the view";
}
