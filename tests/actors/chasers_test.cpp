/*
 * Tests chasers, springy chasers and knife hoppers. It covers which look frame a chaser picks from
 * its style, its contacts and the player's height; how it turns and speeds up toward the player;
 * what a stomp leaves behind; how a knife hopper watches, darts and hops; and how queued spawns
 * wait for the view's edge. The helpers tick each kind's two timer arrays as the level update
 * does, so the timer callbacks fire on their own schedule.
 */
#include "actors/chasers.h"

#include "core/assets.h"
#include "frames/frames.h"
#include "level/goal.h"
#include "tests/actors/actor_fixture.h"

namespace {
class Chasers : public ActorTest {
  protected:
    // Ticks the chasers' two timer arrays once, as the level update does.
    void tick_chasers() {
        timers_tick(s, s->chasers.turn_timer, s->chasers.count);
        timers_tick(s, s->chasers.look_timer, s->chasers.count);
    }
    void tick_hoppers() {
        // The same for the knife hoppers' watch and hop timers.
        timers_tick(s, s->knife_hoppers.watch_timer, s->knife_hoppers.count);
        timers_tick(s, s->knife_hoppers.hop_timer, s->knife_hoppers.count);
    }
};
} // namespace

TEST_F(Chasers, LookTableByStyleFloorWallAndHeight) {
    const frame_fn want[3][7] = {
        {frame_chaser_air, frame_chaser_wall_above, frame_chaser_wall_below,
         frame_chaser_wall_level, frame_chaser_above, frame_chaser_below, frame_chaser_level},
        {frame_chaser_cave_air, frame_chaser_cave_wall_above, frame_chaser_cave_wall_below,
         frame_chaser_cave_wall_level, frame_chaser_cave_above, frame_chaser_cave_below,
         frame_chaser_cave_level},
        {frame_chaser_castle_air, frame_chaser_castle_wall_above, frame_chaser_castle_wall_below,
         frame_chaser_castle_wall_level, frame_chaser_castle_above, frame_chaser_castle_below,
         frame_chaser_castle_level},
    };
    struct row {
        int ground, left, right;
        float player_y; // player box 16 high; the chaser's centre y is 107
        int column;
    };
    // Column 0 is any airborne chaser, 1 to 3 a chaser touching a wall and 4 to 6 one that is not.
    // Within each group the choice depends on the player's height against the chaser's centre y
    // 107, with a 16 px margin on either side. Values exactly on a bound count as level: at y 123,
    // the top minus 16 is exactly 107.
    const row rows[] = {
        {0, 1, 0, 100, 0}, {1, 1, 0, 124, 1}, // centre 107 < top 124 - 16
        {1, 0, 1, 74, 2},                     // centre 107 > bottom 90 + 16
        {1, 1, 1, 100, 3}, {1, 0, 0, 124, 4},
        {1, 0, 0, 74, 5},  {1, 0, 0, 123, 6}, // 107 is exactly top - 16: level
        {1, 0, 0, 75, 6},                     // 107 is exactly bottom + 16: level
    };
    // Both chaser kinds read the same table, CHASER_LOOK_FRAMES, for each of the three styles.
    for (int style = 0; style < 3; style++)
        for (const row &r : rows) {
            SCOPED_TRACE(testing::Message() << "style " << style << " column " << r.column);
            s->level_style = style;
            s->chasers.count = 0;
            s->springy_chasers.count = 0;
            place_player(300, r.player_y);
            chaser_spawn(s, 100, 100);
            springy_chaser_spawn(s, 100, 100);
            // Contacts are set after the spawn, so the look reads the row's ground and wall
            // values.
            s->chasers.contact[0] = {0, r.ground, r.left, r.right};
            s->springy_chasers.contact[0] = {0, r.ground, r.left, r.right};
            chaser_timer_look(s, 0);
            springy_chaser_timer_look(s, 0);
            EXPECT_EQ(CHASER_LOOK_FRAMES[style][r.column], want[style][r.column]);
            EXPECT_EQ(s->chasers.sprite[0].anim.getter, want[style][r.column]);
            EXPECT_EQ(s->springy_chasers.sprite[0].anim.getter, want[style][r.column]);
        }
}

TEST_F(Chasers, TurnStepFacesThePlayerAndStopsDeadOnTheWrongSide) {
    struct row {
        const char *what;
        float player_x, speed;
        float accel, speed_after;
        int flip;
    };
    // Chaser at x 100, centre 106; the player is 12 wide.
    const row rows[] = {
        {"player right", 150, -2, 0.1f, 0, 1},  {"player right, moving right", 150, 2, 0.1f, 2, 1},
        {"player left", 20, 2, -0.1f, 0, 0},    {"player left, moving left", 20, -2, -0.1f, -2, 0},
        {"equal centres", 100, 1, -0.1f, 0, 0},
    };
    // Turning sets an acceleration of 0.1 toward the player's side and flips the sprite when the
    // player is to the right. A speed pointing away from that side is zeroed, while one already
    // heading that way is kept. Equal centres count as the player being to the left.
    chaser_spawn(s, 100, 100);
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        place_player(r.player_x, 100);
        s->chasers.mx[0].speed = r.speed;
        chaser_timer_turn(s, 0);
        EXPECT_FLOAT_EQ(s->chasers.mx[0].accel, r.accel);
        EXPECT_FLOAT_EQ(s->chasers.mx[0].speed, r.speed_after);
        EXPECT_EQ(s->chasers.sprite[0].flags, r.flip);
    }
}

// A spawn runs the look and the turn once straight away, then arms 12 and 18 frame timers. With
// the chaser grounded and the player moved left, the look changes on tick 11 and the flip on tick
// 17.
TEST_F(Chasers, SpawnLooksAndTurnsAtOnceThenRepeats) {
    place_player(300, 100);
    chaser_spawn(s, 100, 100);
    EXPECT_FLOAT_EQ(s->chasers.mx[0].accel, 0.1f) << "turned at once";
    EXPECT_EQ(s->chasers.sprite[0].anim.getter, frame_chaser_air) << "looked at once";
    EXPECT_EQ(s->chasers.look_timer[0].frames, 12);
    EXPECT_EQ(s->chasers.turn_timer[0].frames, 18);
    s->chasers.contact[0].ground = 1;
    place_player(20, 100);
    for (int t = 1; t <= 17; t++) {
        tick_chasers();
        EXPECT_EQ(s->chasers.sprite[0].anim.getter == frame_chaser_level, t >= 11) << t;
        EXPECT_EQ(s->chasers.sprite[0].flags == 0, t >= 17) << t;
    }
    // Spawns past CHASER_MAX are dropped, which leaves the count at its limit.
    for (int i = 1; i < CHASER_MAX + 1; i++)
        chaser_spawn(s, 0, 0);
    EXPECT_EQ(s->chasers.count, CHASER_MAX);
}

TEST_F(Chasers, FromRestFiftyFramesToTopSpeed) {
    place_player(1000, 100);
    chaser_spawn(s, 100, 100);
    // Speeds are indexed by frame number from 1, so slot 0 is never used.
    float speeds[52] = {};
    for (int f = 1; f <= 51; f++) {
        motion_apply_all(s->chasers.box, s->chasers.mx, s->chasers.my, 1, s->fps);
        speeds[f] = s->chasers.mx[0].speed;
    }
    // Toward a far player the speed gains 0.06 a frame, so 50 frames reach the 3.0 limit. Because
    // the sum is in float, the values are only near 2.94 and 3.0.
    EXPECT_NEAR(speeds[49], 2.94f, 1e-4f);
    EXPECT_NEAR(speeds[50], 3.0f, 1e-4f) << "0.06 a frame, summed in float";
    EXPECT_EQ(speeds[51], 3.0f) << "held at its limit";
}

// In castle style, stomping chaser 0 moves the chaser at x 200 into its slot and leaves a squash
// corpse instead of a defeated body. The corpse is a 12 by 1 strip at y 114, anchored at the
// bottom, that uses the chaser's last look frame; the stomp sound plays at the chaser's centre x
// 106.
TEST_F(Chasers, AStompLeavesACorpseThatFlattensFadesAndGoes) {
    s->level_style = STYLE_CASTLE;
    place_player(300, 100);
    chaser_spawn(s, 100, 100);
    chaser_spawn(s, 200, 50);
    s->chasers.contact[0].ground = 1;
    chaser_timer_look(s, 0);
    chaser_stomp(s, 0);
    EXPECT_EQ(s->chasers.count, 1);
    EXPECT_FLOAT_EQ(s->chasers.box[0].x, 200);
    EXPECT_EQ(s->defeated_bodies.count, 0);
    ASSERT_EQ(s->squash_corpses.count, 1);
    const squash_corpse_pool &c = s->squash_corpses;
    EXPECT_FLOAT_EQ(c.box[0].x, 100);
    EXPECT_FLOAT_EQ(c.box[0].y, 114);
    EXPECT_FLOAT_EQ(c.box[0].w, 12);
    EXPECT_FLOAT_EQ(c.box[0].h, 1);
    EXPECT_EQ(c.sprite[0].anim.getter, frame_chaser_castle_level);
    EXPECT_EQ(c.sprite[0].anchor, ANCHOR_BOTTOM);
    ASSERT_EQ(sounds_of(SND_STOMP), 1);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 106);
    int flat_frames = 0, frames = 0;
    // The corpse stays opaque for about nine frames, then fades with red kept equal to alpha. The
    // 200 frame cap ends the loop if removal never comes.
    while (s->squash_corpses.count > 0 && frames < 200) {
        squash_corpses_update(s);
        timers_tick(s, s->squash_corpses.remove_timer, s->squash_corpses.count);
        frames++;
        if (s->squash_corpses.count && c.sprite[0].tint.a == 1.0f) flat_frames = frames;
        if (s->squash_corpses.count) {
            EXPECT_GE(c.sprite[0].tint.a, -0.05f);
            EXPECT_EQ(c.sprite[0].tint.r, c.sprite[0].tint.a);
        }
    }
    EXPECT_NEAR(flat_frames, 9, 1);
    EXPECT_EQ(frames, 119) << "removed 2 s after the stomp";
}

// With the corpse pool full, a stomp still removes the chaser but leaves no corpse and plays no
// sound.
TEST_F(Chasers, WithSixteenCorpsesTheChaserGoesSilently) {
    s->squash_corpses.count = SQUASH_CORPSE_MAX;
    chaser_spawn(s, 100, 100);
    chaser_stomp(s, 0);
    EXPECT_EQ(s->chasers.count, 0);
    EXPECT_EQ(s->squash_corpses.count, SQUASH_CORPSE_MAX);
    EXPECT_EQ(sounds_of(SND_STOMP), 0);
}

TEST_F(Chasers, ASpringyChaserThrowsThePlayerAndStays) {
    springy_chaser_spawn(s, 100, 100);
    EXPECT_EQ(s->springy_chasers.squash_rate[0], 0.0f);
    for (int n = 0; n < 5; n++) {
        // The player box starts at (98, 90), and each stomp puts it 4 px above the chaser's top at
        // y 100.
        place_player(98, 90);
        springy_chaser_stomp(s, 0);
        EXPECT_FLOAT_EQ(s->player.box.y, 80) << "100 - 16 - 4";
        EXPECT_FLOAT_EQ(s->player.box.y2, 96);
    }
    EXPECT_EQ(s->springy_chasers.count, 1);
    EXPECT_FLOAT_EQ(s->springy_chasers.squash_rate[0], -0.2f);
    EXPECT_EQ(sounds_of(SND_BOING), 5);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 106);
    // Slot 0 gets rate 0.7, then a second chaser with rate 0 goes into slot 1. Removing slot 0
    // moves slot 1 and its rate down, which shows the rate array is swapped along with the rest.
    s->springy_chasers.squash_rate[0] = 0.7f;
    springy_chaser_spawn(s, 0, 0);
    springy_chaser_remove(s, 0);
    EXPECT_EQ(s->springy_chasers.squash_rate[0], 0.0f) << "the rate moves with its chaser";
}

TEST_F(Chasers, KnifeHopperAlertsOnceAndDartsOnlyInTheAir) {
    knife_hopper_spawn(s, 100, 100);
    knife_hopper_pool &p = s->knife_hoppers;
    // The box is 28 tall and starts 14 px above the spawn y.
    EXPECT_FLOAT_EQ(p.box[0].y, 86);
    EXPECT_FLOAT_EQ(p.box[0].h, 28);
    EXPECT_EQ(p.watch_timer[0].frames, 6);
    EXPECT_EQ(p.hop_timer[0].frames, 60);
    struct row {
        const char *what;
        float player_x, player_y;
        int ground;
        float speed, speed_after;
        frame_fn pic;
        int knife_sounds;
    };
    // Head zone (100, 78, 12, 14).
    const row rows[] = {
        {"far, on the floor", 300, 100, 1, 2, 0, frame_knife_hopper, 0},
        {"far, in the air, player right", 300, 100, 0, 0, 3, frame_knife_hopper_jump, 0},
        {"in the air keeps its speed", 20, 100, 0, 3, 3, frame_knife_hopper_jump, 0},
        {"in the air, player left", 20, 100, 0, 0, -3, frame_knife_hopper_jump, 0},
        {"head touched", 105, 70, 1, 0, 0, frame_knife_hopper_alert, 1},
        {"touched again", 105, 70, 0, 0, 3, frame_knife_hopper_alert_jump, 1},
        {"alerted on the floor", 300, 100, 1, -3, 0, frame_knife_hopper_alert, 1},
    };
    // The rows run in order on one hopper and share its state. On the floor the watch zeroes the
    // speed; in the air it darts at 3 toward the player, but only from a standstill. Touching the
    // head latches the alert and plays the knife sound once, and later rows keep the alert frames.
    // The animation loops only while the hopper is grounded.
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        place_player(r.player_x, r.player_y);
        p.contact[0].ground = r.ground;
        p.mx[0].speed = r.speed;
        knife_hopper_timer_watch(s, 0);
        EXPECT_FLOAT_EQ(p.mx[0].speed, r.speed_after);
        EXPECT_EQ(p.sprite[0].anim.getter, r.pic);
        EXPECT_EQ(p.sprite[0].anim.loop, r.ground);
        EXPECT_EQ(sounds_of(SND_KNIFE), r.knife_sounds);
    }
    EXPECT_EQ(s->sounds.xs[0], 0.0f);
    // Hopping needs ground contact; a hop sets speed -3 and rearms the 60 frame timer.
    p.contact[0].ground = 0;
    knife_hopper_timer_hop(s, 0);
    EXPECT_EQ(p.my[0].speed, 0.0f) << "no hop from the air";
    p.contact[0].ground = 1;
    knife_hopper_timer_hop(s, 0);
    EXPECT_EQ(p.my[0].speed, -3.0f);
    EXPECT_EQ(p.hop_timer[0].frames, 60);
    // The alert latch is swapped down with its hopper on removal, just like the springy chaser's
    // rate.
    p.alerted[0] = 1;
    knife_hopper_spawn(s, 0, 0);
    knife_hopper_remove(s, 0);
    EXPECT_EQ(p.alerted[0], 0) << "the latch moves with its hopper";
}

TEST_F(Chasers, QueuedKindsWaitForTheViewEdge) {
    chaser_queue_spawn(s, 600, 100);
    springy_chaser_queue_spawn(s, 600, 100);
    knife_hopper_queue_spawn(s, 600, 100);
    // Each queued kind waits in a view trigger at x 592, 8 px left of the spawn x. Firing at 592
    // spawns nothing, while firing at 593 makes all three appear.
    ASSERT_EQ(s->view_triggers.count, 3);
    for (int k = 0; k < 3; k++)
        EXPECT_FLOAT_EQ(s->view_triggers.x[k], 592);
    triggers_fire(s, &s->view_triggers, 592);
    EXPECT_EQ(s->chasers.count, 0);
    triggers_fire(s, &s->view_triggers, 593);
    EXPECT_EQ(s->chasers.count, 1);
    EXPECT_EQ(s->springy_chasers.count, 1);
    EXPECT_EQ(s->knife_hoppers.count, 1);
}
