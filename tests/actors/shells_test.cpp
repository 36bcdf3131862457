/*
 * Tests shells, the walkers that leave them, and the two winged kinds that share their header.
 * Each test builds state through the `ActorTest` fixture's `s`, spawns into fixed pools, and calls
 * the update steps directly in the order a level frame would (timer tick, then touch or hit
 * checks). That order lets each test stop at the exact update where a timer runs out or a touch
 * takes effect. `shell_spawn` appends to the shell pool, so the newest shell is always at index
 * `count - 1`.
 */
#include "actors/shells.h"

#include <cmath>

#include "actors/bricks.h"
#include "actors/chasers.h"
#include "actors/shell_walkers.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "level/body.h"
#include "level/player_move.h"
#include "level/update.h"
#include "tests/actors/actor_fixture.h"

namespace {
// Adds `shell_at` to the actor fixture, for tests that need a shell already in play without
// waiting out its spawn grace.
class Shells : public ActorTest {
  protected:
    // One shell at (x, y), refreshed, moving at vx; its grace run out.
    void shell_at(float x, float y, float vx) {
        shell_spawn(s, false, x, y);
        // The spawn just appended this shell, so it sits at the end of the pool.
        const int i = s->shells.count - 1;
        s->shells.mx[i].speed = vx;
        // Zeroing the grace timer lets the very next touch or hit check act on this shell.
        s->shells.grace_timer[i] = {};
    }
};
} // namespace

// The timer's first tick leaves 35 of 36, so 35 ticks keep it above zero. The 36th tick ends it,
// and only the touch after that tick lands.
TEST_F(Shells, GraceLastsThirtySixUpdatesButAStompStillKicks) {
    shell_spawn(s, false, 100, 100); // centre (106, 107)
    shell_pool &p = s->shells;
    // The player is 12 by 16, so its bottom is at 112, below the shell's centre line at 107. That
    // makes this a side touch, not a stomp.
    place_player(96, 96); // beside it, feet below its centre: a side touch
    for (int update = 1; update <= 35; update++) {
        timers_tick(s, p.grace_timer, p.count);
        shells_touch_player(s);
        ASSERT_GT(p.grace_timer[0].frames, 0) << update;
        ASSERT_EQ(p.mx[0].speed, 0) << "no side touch in update " << update;
    }
    timers_tick(s, p.grace_timer, p.count);
    EXPECT_EQ(p.grace_timer[0].frames, 0);
    shells_touch_player(s);
    // The player's centre x is 102, left of the shell's 106, so the kick sends the shell right at
    // 3.
    EXPECT_FLOAT_EQ(p.mx[0].speed, 3) << "the 36th update kicks it";
    EXPECT_EQ(p.grace_timer[0].frames, 36) << "and the kick grants grace again";

    // A stomp during that grace stops it all the same.
    place_player(100, 90);
    // `shell_kick` is the stomp callback. On a moving shell it stops the shell, which is the same
    // path the animation test shows.
    level_stomp_check(s, &s->player.box, p.box, player_bounce_stomp, shell_kick, &p.count);
    EXPECT_EQ(p.mx[0].speed, 0);
    EXPECT_EQ(p.count, 1) << "a stomp never defeats a shell";
}

TEST_F(Shells, SideTouchKillsOnlyBelowTheCentreOfAMovingShell) {
    struct row {
        const char *what;
        float vx;        // the shell's
        float player_x;  // player 12 wide, 16 high
        float player_y2; // the player's bottom; the shell's centre y is 107
        bool dies;
        float vx_after;
    };
    // Moving shells kill only when the player's bottom is strictly below 107. Resting shells are
    // kicked away from the player's centre, and equal centres (106 against 106) kick right. Every
    // case that doesn't die sets the player on top at 99 and plays the kick sound.
    const row rows[] = {
        {"moving, feet below the centre", 3, 96, 108, true, 3},
        {"moving, feet on the centre line", 3, 96, 107, false, 0},
        {"moving, feet above", -3, 96, 104, false, 0},
        {"resting, feet below", 0, 96, 112, false, 3},
        {"resting, player right of it", 0, 104, 112, false, -3},
        {"resting, centres level", 0, 100, 112, false, 3},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Each row resets the pool, the player and the sound count, so a death or sound from an
        // earlier row can't leak into this one.
        s->shells.count = 0;
        s->player = {};
        s->player.visible = 1;
        s->sounds.count = 0;
        place_player(r.player_x, r.player_y2 - 16);
        shell_at(100, 100, r.vx);
        shells_touch_player(s);
        EXPECT_EQ(s->player.dying, r.dies ? 1 : 0);
        EXPECT_FLOAT_EQ(s->shells.mx[0].speed, r.vx_after);
        if (!r.dies) {
            EXPECT_EQ(sounds_of(SND_KICK), 1);
            EXPECT_FLOAT_EQ(s->player.box.y2, 99) << "stood on the shell, 1 px above";
            EXPECT_EQ(s->player.jump_phase, JUMP_IMPULSE) << "the 0.6 bounce";
        }
    }
}

// A kick from rest sets the animation to loop and restarts it at frame 0. A second kick stops the
// shell, and its animation stops looping.
TEST_F(Shells, AKickRestartsTheAnimationLoopingAndAStopHoldsIt) {
    shell_spawn(s, false, 100, 100);
    ::anim &a = s->shells.sprite[0].anim;
    EXPECT_EQ(a.loop, 0);
    a.frame = 3;
    place_player(80, 90);
    shell_kick(s, 0);
    EXPECT_EQ(a.loop, 1);
    EXPECT_EQ(a.frame, 0);
    EXPECT_EQ(a.getter, frame_shell);
    shell_kick(s, 0);
    EXPECT_EQ(a.loop, 0);
    EXPECT_FLOAT_EQ(s->shells.mx[0].speed, 0);
}

// Two moving shells overlap the chaser at 102, but it is removed once and leaves one body. The
// chaser at 300 is the only one left.
TEST_F(Shells, TwoShellsOnOneEnemyLeaveOneBodyAndOnOneBrickBreakItOnce) {
    shell_at(100, 100, 3);
    shell_at(104, 100, -3);
    shell_at(102, 100, 0); // a resting shell strikes nothing
    chaser_spawn(s, 102, 100);
    chaser_spawn(s, 300, 100);
    shells_hit_kind(s, chaser_remove, s->chasers.box, s->chasers.sprite, &s->chasers.count);
    EXPECT_EQ(s->chasers.count, 1);
    EXPECT_FLOAT_EQ(s->chasers.box[0].x, 300);
    EXPECT_EQ(s->defeated_bodies.count, 1);
    EXPECT_FLOAT_EQ(s->shells.mx[0].speed, 3) << "the shells keep going";

    // Brick (98, 99, 16, 16): centre (106, 107); both moving shells are within
    // 16 px of it and level with it.
    ASSERT_EQ(brick_spawn(s, 98, 99), 0);
    // The brick's box is refreshed before the hit test reads it.
    boxes_refresh(s->bricks.box, 1);
    shells_hit_blocks(s, brick_break, s->bricks.box, &s->bricks.count);
    EXPECT_EQ(s->bricks.count, 0);
    EXPECT_EQ(s->brick_debris.count, 6) << "broken once";
    // Shell 1 was moving at -3, so this shows the bounce reversed it.
    EXPECT_FLOAT_EQ(s->shells.mx[1].speed, 3) << "the higher index turns back";
    EXPECT_FLOAT_EQ(s->shells.mx[0].speed, 3) << "the other goes on";
}

TEST_F(Shells, ABlockAboveOrBelowTheCentreLineIsNotHit) {
    struct row {
        float brick_y; // the shell's centre y is 107
        bool hit;
    };
    // The brick is 16 high. At y 92 its span 92 to 108 contains 107, while at 91 the bottom edge
    // touches 107 exactly and misses. Likewise a top at 106 hits and a top at 107 misses, so the
    // centre line must fall strictly inside the block.
    for (const row r : {row{92, true}, row{91, false}, row{106, true}, row{107, false}}) {
        SCOPED_TRACE(r.brick_y);
        s->shells.count = 0;
        s->bricks.count = 0;
        shell_at(100, 100, 3);
        brick_spawn(s, 100, r.brick_y);
        boxes_refresh(s->bricks.box, 1);
        shells_hit_blocks(s, brick_break, s->bricks.box, &s->bricks.count);
        EXPECT_EQ(s->bricks.count, r.hit ? 0 : 1);
    }
}

TEST_F(Shells, WallBumpsPuffAndSound) {
    shell_at(100, 100, 3);
    // Sets two contact flags so that `shell_bump` puffs on both sides: one puff at the shell's
    // left x, 100, drifting left, and one at 112 drifting right. Each puff plays a bump sound.
    s->shells.contact[0] = {0, 0, 1, 1};
    shell_bump(s, 0);
    ASSERT_EQ(s->puffs.count, 2);
    EXPECT_EQ(sounds_of(SND_BUMP), 2);
    EXPECT_FLOAT_EQ(s->puffs.box[0].x, 100);
    EXPECT_LE(s->puffs.mx[0].speed, -0.5f);
    EXPECT_GE(s->puffs.mx[0].speed, -1.5f);
    EXPECT_FLOAT_EQ(s->puffs.box[1].x, 112);
    EXPECT_GE(s->puffs.mx[1].speed, 0.5f);
}

TEST_F(Shells, The257thShellIsNotMadeAndTheStompedWalkerGoesAnyway) {
    // One spawn beyond the cap: the extra shell is refused and the count stays at `SHELL_MAX`.
    for (int k = 0; k < SHELL_MAX + 1; k++)
        shell_spawn(s, false, 10, 10);
    EXPECT_EQ(s->shells.count, SHELL_MAX);
    shell_walker_spawn(s, 100, 100);
    winged_patroller_spawn_hover(s, 200, 100);
    // With the pool full, no shell can be left behind, yet both stomps still remove their walkers
    // and each plays a stomp sound.
    shell_walker_stomp(s, 0);
    winged_patroller_stomp(s, 0);
    EXPECT_EQ(s->shell_walkers.count, 0);
    EXPECT_EQ(s->winged_patrollers.count, 0);
    EXPECT_EQ(s->shells.count, SHELL_MAX);
    EXPECT_EQ(sounds_of(SND_STOMP), 2);
}

TEST_F(Shells, PicturesFollowTheWorldIndex) {
    struct row {
        int32_t world;
        frame_fn walker, shell;
    };
    const row rows[] = {
        {0, frame_shell_walker, frame_shell},
        {1, frame_shell_walker_world2, frame_shell_world2},
        {2, frame_shell_walker, frame_shell},
        {3, frame_shell_walker_world4, frame_shell_world4},
        {4, frame_shell_walker_world5, frame_shell_world5},
        {5, frame_shell_walker_world6, frame_shell_world6},
        {6, frame_shell_walker_world7, frame_shell_world7},
        {7, frame_shell_walker, frame_shell},
        {8, frame_shell_walker, frame_shell},
        {-1, frame_shell_walker, frame_shell},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.world);
        s->profile.world = r.world;
        s->shell_walkers.count = s->shells.count = 0;
        shell_walker_spawn(s, 100, 100);
        EXPECT_EQ(s->shell_walkers.sprite[0].anim.getter, r.walker);
        shell_walker_stomp(s, 0);
        ASSERT_EQ(s->shells.count, 1);
        EXPECT_EQ(s->shells.sprite[0].anim.getter, r.shell);
        EXPECT_FLOAT_EQ(s->shells.box[0].x, 100) << "at the walker's top-left corner";
        EXPECT_FLOAT_EQ(s->shells.box[0].y, 94);
    }
    winged_circler_spawn(s, 100, 100, 20, 0);
    // Moving the circler's box before the stomp shows that the shell takes the circler's current
    // x, 120, not its spawn x.
    s->winged_circlers.box[0].x = 120;
    winged_circler_stomp(s, 0);
    EXPECT_EQ(s->shells.sprite[1].anim.getter, frame_shell_winged);
    EXPECT_FLOAT_EQ(s->shells.box[1].x, 120);
}

TEST_F(Shells, WingedPatrollerSteersEveryElevenTicksAndTurnsNearItsTarget) {
    winged_patroller_spawn_hover(s, 100, 100); // targets (100, 100) and (100, 116)
    winged_patroller_pool &p = s->winged_patrollers;
    // Ten ticks pass without a steer, so the steer timer first fires on the eleventh.
    for (int t = 1; t <= 10; t++)
        timers_tick(s, p.steer_timer, p.count);
    EXPECT_EQ(p.my[0].accel, 0) << "nothing before the first steer";
    timers_tick(s, p.steer_timer, p.count);
    EXPECT_EQ(p.to_b[0], 1) << "it starts on A, inside the square";
    // Toward A, just up and to the left of its centre (106, 112).
    EXPECT_LT(p.mx[0].accel, 0);
    EXPECT_LT(p.my[0].accel, 0);
    // Steering sets an acceleration of length 0.2 toward the target.
    EXPECT_NEAR(std::hypot(p.mx[0].accel, p.my[0].accel), 0.2f, 1e-6f);

    struct row {
        float y; // the box's top; 24 high
        uint8_t to_b_after;
    };
    // Heading for B (100, 116): the square spans y 84 to 148.
    for (const row r : {row{147, 0}, row{148, 1}, row{60, 1}, row{61, 0}}) {
        SCOPED_TRACE(r.y);
        p.to_b[0] = 1;
        box_make(&p.box[0], 100, r.y, 12, 24);
        winged_patroller_timer_steer(s, 0);
        EXPECT_EQ(p.to_b[0], r.to_b_after);
        // Each steer rearms its timer with 12 frames.
        EXPECT_EQ(p.steer_timer[0].frames, 12);
    }
}

TEST_F(Shells, WingedCirclerFacesThePlayerEverySeventeenTicks) {
    winged_circler_spawn(s, 200, 100, 30, 0);
    winged_circler_pool &p = s->winged_circlers;
    // With angular speed 0 one orbit step places the circler at (centre x + radius, centre y),
    // that is (230, 100).
    motion_orbit(p.box, p.angle, p.angular_speed, p.radius, p.centre_x, p.centre_y, p.count);
    boxes_refresh(p.box, p.count);
    EXPECT_FLOAT_EQ(p.box[0].x, 230) << "speed 0 keeps it at (centre x + radius, centre y)";
    EXPECT_FLOAT_EQ(p.box[0].y, 100);
    place_player(500, 100);
    // The face timer fires on the 17th tick. Flag 1 faces a player to the right and 0 one to the
    // left.
    for (int t = 1; t <= 16; t++)
        timers_tick(s, p.face_timer, p.count);
    EXPECT_EQ(p.sprite[0].flags, 0);
    timers_tick(s, p.face_timer, p.count);
    EXPECT_EQ(p.sprite[0].flags, 1);
    place_player(0, 100);
    winged_circler_timer_face(s, 0);
    EXPECT_EQ(p.sprite[0].flags, 0);
}

TEST_F(Shells, OnlyShellWalkersAndShellsAreDespawned) {
    shell_walker_spawn(s, 1500, 100);
    shell_spawn(s, false, 1500, 100);
    winged_patroller_spawn_hover(s, 1500, 100);
    winged_circler_spawn(s, 1500, 100, 0, 0);
    // Gives the radius-0 circler a box at 1500 before any orbit update runs.
    box_make(&s->winged_circlers.box[0], 1500, 100, 12, 24);
    // Three despawn passes take out every shell walker and shell far beyond the 480 px view, while
    // both winged kinds remain.
    for (int f = 0; f < 3; f++)
        level_despawn(s);
    EXPECT_EQ(s->shell_walkers.count, 0);
    EXPECT_EQ(s->shells.count, 0);
    EXPECT_EQ(s->winged_patrollers.count, 1);
    EXPECT_EQ(s->winged_circlers.count, 1);
}
