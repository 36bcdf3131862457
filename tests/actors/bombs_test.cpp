/*
 * Runs the bomb actors through the shared actor fixture: a stomped walking bomb becomes a lit
 * bomb, a lit bomb's fuse burns into a blast, a touch kicks a lit bomb, and shells and fuses set
 * bombs off. Blasts break bricks, kill the player and leave a fading body. Each test calls the
 * level's steps directly (stomp checks, timer ticks, pool updates) instead of running a whole
 * frame, so the order of those calls is the order the assertions depend on. Several tests raise a
 * pool's count to its maximum to check that a spawn is skipped.
 */
#include "actors/bombs.h"

#include "actors/bricks.h"
#include "actors/shells.h"
#include "core/assets.h"
#include "level/body.h"
#include "level/common_update.h"
#include "level/player_death.h"
#include "level/player_move.h"
#include "level/update.h"
#include "tests/actors/actor_fixture.h"

namespace {
// Adds nothing to ActorTest; it only gives the bomb tests their own suite name.
class Bombs : public ActorTest {};
} // namespace

TEST_F(Bombs, AStompedWalkingBombLeavesALitBombInItsPlaceAndNoBody) {
    walking_bomb_spawn(s, 100, 100);
    EXPECT_FLOAT_EQ(s->walking_bombs.mx[0].speed, -0.7f);
    place_player(100, 90);
    // walking_bomb_stomp is the per-hit callback, and the walker count goes by address because the
    // stomp removes the walker from its pool.
    level_stomp_check(s, &s->player.box, s->walking_bombs.box, player_bounce_stomp,
                      walking_bomb_stomp, &s->walking_bombs.count);
    EXPECT_EQ(s->walking_bombs.count, 0);
    ASSERT_EQ(s->lit_bombs.count, 1);
    EXPECT_FLOAT_EQ(s->lit_bombs.box[0].x, 100);
    EXPECT_FLOAT_EQ(s->lit_bombs.box[0].y, 100);
    EXPECT_EQ(s->defeated_bodies.count, 0);
    EXPECT_EQ(sounds_of(SND_KICK), 1);

    // With every lit bomb taken, the walker just vanishes with its sound.
    s->lit_bombs.count = LIT_BOMB_MAX;
    // A full pool makes lit_bomb_spawn return -1 instead of a slot index, and the stomp after it
    // has to cope with that.
    EXPECT_EQ(lit_bomb_spawn(s, 0, 0), -1);
    walking_bomb_spawn(s, 100, 100);
    // Called directly instead of through the stomp check; the walker is still removed and the kick
    // still sounds, though no lit bomb could be made.
    walking_bomb_stomp(s, 0);
    EXPECT_EQ(s->walking_bombs.count, 0);
    EXPECT_EQ(sounds_of(SND_KICK), 2);
}

TEST_F(Bombs, TheFuseBurns180FramesAndSmokesOnlyInTheFirst160) {
    // The spawn itself stands for the stomp frame, so the loop counts its updates from 1.
    ASSERT_EQ(lit_bomb_spawn(s, 100, 100), 0); // the stomp frame
    lit_bomb_pool &p = s->lit_bombs;
    int smoky = 0, last_smoke = 0;
    for (int update = 1; update <= 179; update++) {
        // Puffs and sounds are cleared in each update, so the counts after it belong to that
        // update alone.
        s->puffs.count = 0;
        s->sounds.count = 0;
        level_tick_timers(s);
        if (update < 179) {
            ASSERT_EQ(p.count, 1) << update;
            ASSERT_EQ(s->blasts.count, 0);
        }
        // Taken after the timers step, so in update 179 the bomb is already gone and the blast's
        // puffs are not counted as smoke.
        const bool burning = p.count == 1;
        lit_bombs_update(s);
        if (burning && s->puffs.count > 0) {
            smoky++;
            last_smoke = update;
        }
    }
    EXPECT_EQ(p.count, 0) << "gone in the timers step of the 179th update";
    ASSERT_EQ(s->blasts.count, 1);
    // The spawn frame smokes too, hence the +1: 159 loop updates plus the stomp frame make 160.
    EXPECT_EQ(smoky + 1, 160) << "the stomp frame and 159 more smoke";
    EXPECT_EQ(last_smoke, 159);
    const box &b = s->blasts.box[0];
    // The 30 by 30 blast is placed from the bomb's centre (107, 114): x 107 - 15 centres it, and y
    // 114 - 28 puts most of it above that centre.
    EXPECT_FLOAT_EQ(b.x, 107 - 15);
    EXPECT_FLOAT_EQ(b.y, 114 - 28);
    EXPECT_FLOAT_EQ(b.w, 30);
    EXPECT_FLOAT_EQ(b.h, 30);
    EXPECT_EQ(sounds_of(SND_BOOM), 1);
    EXPECT_EQ(s->puffs.count, PUFF_MAX) << "64 puffs asked for, the pool holds 32";
}

TEST_F(Bombs, AKickSendsItAwayAtThreeTimesThePlayersSpeedPlusOne) {
    // Each row holds the player's x, the player's x speed and the bomb's expected x speed after
    // the kick.
    struct row {
        float player_x, player_vx, vx;
    };
    // The bomb's centre x is 107; the player is 12 wide.
    for (const row r : {row{96, 0, 3}, row{96, 2, 9}, row{104, -2, -9}, row{101, 0, -3}}) {
        SCOPED_TRACE(r.player_x);
        s->lit_bombs.count = 0;
        lit_bomb_spawn(s, 100, 100);
        place_player(r.player_x, 100);
        s->player.motion_x.speed = r.player_vx;
        lit_bombs_update(s);
        EXPECT_FLOAT_EQ(s->lit_bombs.mx[0].speed, r.vx);
        EXPECT_FLOAT_EQ(s->lit_bombs.my[0].speed, -3);
    }
    s->lit_bombs.count = 0;
    lit_bomb_spawn(s, 100, 100);
    // The player spans 90 to 102 with its centre at 96, 11 px left of the bomb's centre, so no
    // kick happens.
    place_player(90, 100); // touching the bomb's box, not the square about its centre
    lit_bombs_update(s);
    EXPECT_EQ(s->lit_bombs.mx[0].speed, 0);
}

TEST_F(Bombs, AShellSetsALitBombOffAndTwoFusesMakeTwoBlasts) {
    lit_bomb_spawn(s, 100, 100);
    lit_bomb_spawn(s, 300, 100);
    // At x 104 the shell lies over the first bomb only; the bomb at 300 is far off.
    shell_spawn(s, false, 104, 100);
    s->shells.mx[0].speed = 3;
    // lit_bomb_timer_explode is the hit callback, so a shell sets a bomb off the same way a
    // burnt-out fuse does.
    shells_hit_kind(s, lit_bomb_timer_explode, s->lit_bombs.box, s->lit_bombs.sprite,
                    &s->lit_bombs.count);
    EXPECT_EQ(s->blasts.count, 1) << "set off at once";
    EXPECT_EQ(s->lit_bombs.count, 1);

    lit_bomb_spawn(s, 500, 100);
    // After the shell's blast, slot 0 holds the bomb at 300 and slot 1 the one at 500. A timer set
    // to 2 goes off on its first tick, just as the 60-frame blast ends on its 59th.
    s->lit_bombs.fuse_timer[0].frames = 2;
    s->lit_bombs.fuse_timer[1].frames = 2;
    // Both fuses run out in this one call, and each still has to make its blast: three in all with
    // the shell's.
    timers_tick(s, s->lit_bombs.fuse_timer, s->lit_bombs.count);
    EXPECT_EQ(s->lit_bombs.count, 0);
    EXPECT_EQ(s->blasts.count, 3);
}

TEST_F(Bombs, ABlastLastsASecondThenFadesInPlace) {
    ASSERT_EQ(brick_spawn(s, 110, 100), 0);
    // Refreshes the brick's box before level_common_update tests it against the blast at 100 to
    // 130.
    boxes_refresh(s->bricks.box, 1);
    blast_spawn(s, 100, 98); // box (100, 100, 30, 30)
    blast_pool &b = s->blasts;
    EXPECT_EQ(b.life_timer[0].frames, 60);
    // 58 ticks leave the blast alive; the 59th, at 123, ends it, one short of its 60 frames.
    for (int t = 1; t <= 58; t++)
        timers_tick(s, b.life_timer, b.count);
    EXPECT_EQ(b.count, 1);
    level_common_update(s);
    EXPECT_EQ(s->bricks.count, 0) << "the brick it overlaps breaks";
    timers_tick(s, b.life_timer, b.count);
    EXPECT_EQ(b.count, 0) << "expired 59 ticks after the spawn";
    ASSERT_EQ(s->defeated_bodies.count, 1);
    const float y = s->defeated_bodies.box[0].y;
    // A hundred body updates must leave y unchanged while the alpha reaches zero, within 1e-5.
    for (int f = 0; f < 100; f++)
        defeated_bodies_update(s, s->defeated_bodies.count, 60);
    EXPECT_FLOAT_EQ(s->defeated_bodies.box[0].y, y) << "it stays where the blast was";
    EXPECT_LE(s->defeated_bodies.sprite[0].tint.a, 0.0f + 1e-5f);

    place_player(105, 105);
    // A fresh blast at the same spot with the player inside its box (105, 105 in 100 to 130);
    // level_player_phase does the check.
    blast_spawn(s, 100, 98);
    level_player_phase(s);
    EXPECT_EQ(s->player.dying, 1) << "a player inside a blast dies";
}

// A new element takes a slot that an earlier one left: neither that one's box
// nor its wall counters may carry over into the new one's first frame.
TEST_F(Bombs, ASpawnIntoALeftSlotStartsWithItsOwnBoxAndClearCounters) {
    walking_bomb_spawn(s, 100, 100);
    walking_bomb_spawn(s, 300, 100);
    // A wall counter set on slot 1, so a stale value would show after the slot is reused.
    s->walking_bombs.contact[1].left = 2;
    walking_bomb_remove(s, 1); // slot 1 still holds that bomb's columns
    // Reuses slot 1. x2 614 and cy 107 show a box rebuilt at 600: 14 wide and 14 high from x 600
    // and y 100.
    walking_bomb_spawn(s, 600, 100);
    const box &b = s->walking_bombs.box[1];
    EXPECT_FLOAT_EQ(b.x2, 614);
    EXPECT_FLOAT_EQ(b.cy, 107);
    EXPECT_EQ(s->walking_bombs.contact[1].left, 0);
    // x 296 would overlap only the removed bomb at 300; the live slots hold bombs at 100 and 600.
    place_player(296, 100);
    player_touch_hazards(&s->player, DEATH_NORMAL, s->walking_bombs.box, s->walking_bombs.count);
    EXPECT_EQ(s->player.dying, 0) << "nothing where the old bomb stood";
    // With the contact cleared, the bounce leaves the starting speed of -0.7 as it was.
    bodies_bounce_off_walls(s->walking_bombs.contact, s->walking_bombs.mx, s->walking_bombs.count);
    EXPECT_FLOAT_EQ(s->walking_bombs.mx[1].speed, -0.7f) << "and no wall to turn at";
}
