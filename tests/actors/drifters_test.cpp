/*
 * Checks the capacity of every drifter-family spawner, queued spawns that wait for the view
 * trigger, and the timer-driven behaviours. These cover wobbling drifters, volley throwers that
 * become lobbers, lurkers that become ragers, rear swoopers, two-hit walkers, trap blades and
 * breaking windows. Most tests tick a pool's timers directly with timers_tick and use firings to
 * learn on which ticks element 0's timer fires. The DriftersInLevel and LevelTest cases instead
 * run whole frames or a draw.
 */
#include "actors/drifters.h"

#include <allegro5/allegro.h>
#include <vector>

#include "actors/effects.h"
#include "actors/pipe_plants.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "level/player_move.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
using Drifters = ActorTest;
using DriftersInLevel = ActorLevelTest;

// The ticks, counted from now, on which element 0's timer fires.
template <class P> std::vector<int> firings(game_state *s, P &p, ::timer *timers, int ticks) {
    // A tick is recorded when element 0's frame count goes from 2 or more to exactly 1, or to
    // anything other than one less. Ticks where the count starts below 2 are never recorded, and
    // the loop stops once the pool is empty.
    std::vector<int> at;
    for (int t = 1; t <= ticks && p.count > 0; t++) {
        const int before = timers[0].frames;
        timers_tick(s, timers, p.count);
        const int after = timers[0].frames;
        if (before >= 2 && (after == 1 || after != before - 1)) at.push_back(t);
    }
    return at;
}
} // namespace

// Each row fills its pool to one short of capacity, so the first call takes the last slot and the
// second must leave the count unchanged.
TEST_F(Drifters, EverySpawnerIgnoresItsFullPool) {
    struct row {
        void (*spawn)(game_state *, float, float);
        int32_t *count;
        int capacity;
    };
    const row rows[] = {
        {drifter_spawn_left, &s->drifters.count, DRIFTER_MAX},
        {drifter_spawn_right, &s->drifters.count, DRIFTER_MAX},
        {volley_thrower_spawn, &s->volley_throwers.count, VOLLEY_THROWER_MAX},
        {lobber_spawn, &s->lobbers.count, LOBBER_MAX},
        {trap_blade_spawn, &s->trap_blades.count, TRAP_BLADE_MAX},
        {lurker_spawn, &s->lurkers.count, LURKER_MAX},
        {rager_spawn, &s->ragers.count, RAGER_MAX},
        {rear_swooper_spawn, &s->rear_swoopers.count, REAR_SWOOPER_MAX},
        {two_hit_walker_spawn, &s->two_hit_walkers.count, TWO_HIT_WALKER_MAX},
        {breaking_window_spawn, &s->breaking_windows.count, BREAKING_WINDOW_MAX},
    };
    for (const row &r : rows) {
        // Traces the row index, as the rows carry no name.
        SCOPED_TRACE(&r - rows);
        *r.count = r.capacity - 1;
        r.spawn(s, 10, 20);
        EXPECT_EQ(*r.count, r.capacity);
        r.spawn(s, 10, 20);
        EXPECT_EQ(*r.count, r.capacity);
    }
    EXPECT_EQ(s->two_hit_walkers.look_counter, 1) << "a refused walker takes no look";
    EXPECT_EQ(s->trap_blades.count, TRAP_BLADE_MAX);
}

TEST_F(Drifters, ADrifterQueuedAtXComesOnceTheViewPassesXPlus8AndPulses) {
    drifter_queue_spawn_left(s, 600, 100);
    drifter_queue_spawn_right(s, 600, 100);
    // The trigger sits at x + 8 = 608: 607.5 falls short of it and 608.5 passes it.
    triggers_fire(s, &s->view_triggers, 607.5f);
    EXPECT_EQ(s->drifters.count, 0) << "not at x - 8 or x";
    triggers_fire(s, &s->view_triggers, 608.5f);
    drifter_pool &p = s->drifters;
    ASSERT_EQ(p.count, 2);
    for (int i = 0; i < 2; i++) {
        SCOPED_TRACE(i);
        // y 106 is 6 px below the queued y of 100.
        EXPECT_FLOAT_EQ(p.box[i].y, 106);
        EXPECT_FLOAT_EQ(p.box[i].w, 26);
        EXPECT_GE(p.sprite[i].anim.frame, 0);
        EXPECT_LE(p.sprite[i].anim.frame, 2);
        EXPECT_FLOAT_EQ(p.wobble_rate[i], -0.015f);
        EXPECT_FLOAT_EQ(p.my[i].accel, 0.3f);
    }
    // Both fire from the same list, in the list's order; find each by its speed.
    const int left = p.mx[0].speed < 0 ? 0 : 1, right = 1 - left;
    EXPECT_FLOAT_EQ(p.mx[left].speed, -0.2f);
    EXPECT_EQ(p.sprite[left].anim.period, 10);
    EXPECT_FLOAT_EQ(p.mx[right].speed, 0.2f);
    EXPECT_EQ(p.sprite[right].anim.period, 6);
    // Only element 0 is kept, the one whose timer firings watches.
    p.count = 1;
    // The wobble timer fires every 11 ticks, and each firing turns the rate over, so three turns
    // take -0.015 to 0.015.
    EXPECT_EQ(firings(s, p, p.wobble_timer, 40), (std::vector<int>{11, 22, 33}));
    EXPECT_FLOAT_EQ(p.wobble_rate[0], 0.015f) << "three turns from -0.015";
}

TEST_F(Drifters, AVolleyThrowerThrowsSixAtOnceAndBecomesALobber) {
    struct row {
        int32_t world, stage;
        frame_fn picture;
    };
    const row rows[] = {
        {6, 0, frame_bridge_switch}, {6, 1, frame_thrown_object}, {0, 0, frame_thrown_object}};
    for (const row &r : rows) {
        // Traces world * 10 + stage, for example 61 for world 6, stage 1.
        SCOPED_TRACE(r.world * 10 + r.stage);
        // Each row empties the pools, because the previous thrower has already been replaced by a
        // lobber.
        s->volley_throwers.count = s->lobbers.count = s->thrown_objects.count = 0;
        s->sounds.count = 0;
        s->profile.world = r.world;
        s->profile.stage = r.stage;
        volley_thrower_queue_spawn(s, 300, 200);
        // A view at 293 fires the thrower queued at 300.
        triggers_fire(s, &s->view_triggers, 293);
        volley_thrower_pool &v = s->volley_throwers;
        ASSERT_EQ(v.count, 1);
        // y 196 is 4 px above the queued 200.
        EXPECT_FLOAT_EQ(v.box[0].y, 196);
        place_player(100, 180); // right edge 112: 188 px short of the reach
        // Out of reach it only watches, firing six times in 30 ticks without throwing.
        EXPECT_TRUE(firings(s, v, v.timer, 30).size() == 6) << "it watches every 0.1 s";
        EXPECT_EQ(s->thrown_objects.count, 0);
        place_player(189, 180); // right edge 201, beyond 300 - 100
        // At most six ticks for the next look to throw; the loop stops once the thrower is gone.
        for (int k = 0; k < 6 && v.count; k++)
            timers_tick(s, v.timer, v.count);
        EXPECT_EQ(v.count, 0) << "replaced";
        const thrown_object_pool &t = s->thrown_objects;
        ASSERT_EQ(t.count, 6);
        for (int k = 0; k < 6; k++) {
            // The six objects get vy -5, -4 and so on up to 0, in spawn order, and all share vx
            // -3.
            EXPECT_FLOAT_EQ(t.vy[k], -5.0f + k);
            EXPECT_FLOAT_EQ(t.vx[k], -3);
            EXPECT_FLOAT_EQ(t.box[k].x, 310) << "from its centre";
            EXPECT_FLOAT_EQ(t.box[k].y, 196) << "and its top";
            EXPECT_FLOAT_EQ(t.box[k].w, 14);
            // None carries its own sound; the volley plays SND_PKWR_THROW once.
            EXPECT_EQ(t.sound[k], -1);
            // World 6, stage 0 throws frame_bridge_switch pictures, and the other rows throw
            // frame_thrown_object.
            EXPECT_EQ(t.sprite[k].anim.getter, r.picture);
        }
        EXPECT_EQ(sounds_of(SND_PKWR_THROW), 1);
        const lobber_pool &l = s->lobbers;
        // The lobber takes the thrower's place at the same x and y.
        ASSERT_EQ(l.count, 1);
        EXPECT_FLOAT_EQ(l.box[0].x, 300);
        EXPECT_FLOAT_EQ(l.box[0].y, 196);
        EXPECT_EQ(l.sprite[0].anim.getter, frame_lobber);
    }
}

TEST_F(Drifters, ALobberThrows29TicksOnThenEvery28) {
    s->profile.world = 6;
    lobber_spawn(s, 300, 200);
    lobber_pool &l = s->lobbers;
    std::vector<int> throws;
    for (int t = 1; t <= 100; t++) {
        const int before = s->thrown_objects.count;
        timers_tick(s, l.timer, l.count);
        // A throw is counted by the growth of the thrown_objects pool, not by the timer.
        if (s->thrown_objects.count > before) throws.push_back(t);
    }
    // The 0.2 s throw and 0.3 s reload are 11 and 17 ticks, not 30.
    EXPECT_EQ(throws, (std::vector<int>{29, 57, 85}));
    const thrown_object_pool &t = s->thrown_objects;
    EXPECT_FLOAT_EQ(t.vx[0], -3);
    EXPECT_FLOAT_EQ(t.vy[0], -6);
    EXPECT_EQ(t.sound[0], SND_PKWR_THROW);
    EXPECT_EQ(t.sprite[0].anim.getter, frame_bridge_switch) << "stage 7-1, stage index 0";
    EXPECT_FLOAT_EQ(l.mx[0].speed, 3) << "it walks right after its first throw";
}

TEST_F(Drifters, ALurkerTurnsIntoARagerThatKeepsAimingAtThePlayer) {
    lurker_queue_spawn(s, 300, 200);
    triggers_fire(s, &s->view_triggers, 293);
    lurker_pool &p = s->lurkers;
    ASSERT_EQ(p.count, 1);
    // A lurker moves left at 0.7.
    EXPECT_FLOAT_EQ(p.mx[0].speed, -0.7f);
    // The strip it watches runs from 227 to 387, 200 to 216 high.
    place_player(214, 200); // right edge 226: touching is not overlapping
    // Only touching the strip, the lurker keeps watching: two looks in 12 ticks and no rager.
    EXPECT_EQ(firings(s, p, p.timer, 12).size(), 2u);
    EXPECT_EQ(s->ragers.count, 0);
    place_player(216, 216); // below the strip
    // One extra tick, then up to six more with the player below the strip, still gives no rager.
    timers_tick(s, p.timer, p.count);
    for (int t = 0; t < 6 && p.count; t++)
        timers_tick(s, p.timer, p.count);
    EXPECT_EQ(s->ragers.count, 0);
    // Inside the strip, the next look within six ticks replaces the lurker with a rager at the
    // same x.
    place_player(216, 205);
    for (int t = 0; t < 6 && p.count; t++)
        timers_tick(s, p.timer, p.count);
    EXPECT_EQ(p.count, 0);
    rager_pool &r = s->ragers;
    ASSERT_EQ(r.count, 1);
    EXPECT_FLOAT_EQ(r.box[0].x, 300);
    EXPECT_FLOAT_EQ(r.mx[0].accel, -0.2f) << "the player is to its left";
    // With the player moved to its right, the rager re-aims every 17 ticks and its accel turns to
    // 0.2.
    place_player(500, 205);
    EXPECT_EQ(firings(s, r, r.timer, 40), (std::vector<int>{17, 34}));
    EXPECT_FLOAT_EQ(r.mx[0].accel, 0.2f);
}

TEST_F(Drifters, ARearSwooperComesFromBehindBobsTurnsAndThrowsBack) {
    rear_swooper_queue_spawn(s, 800, 150);
    // The trigger is at 800 exactly: 799.5 falls short of it and 800.5 passes.
    triggers_fire(s, &s->view_triggers, 799.5f);
    EXPECT_EQ(s->rear_swoopers.count, 0);
    triggers_fire(s, &s->view_triggers, 800.5f);
    rear_swooper_pool &p = s->rear_swoopers;
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 300) << "500 px behind its trigger";
    EXPECT_FLOAT_EQ(p.my[0].accel, 0.02f);
    place_player(500, 150); // the swooper's right edge 320 is short of 500 - 80
    // Out of reach it bobs every 17 ticks, and two bobs bring the vertical accel back to 0.02.
    EXPECT_EQ(firings(s, p, p.timer, 40), (std::vector<int>{17, 34}));
    EXPECT_FLOAT_EQ(p.my[0].accel, 0.02f) << "bobbed down and up again";
    // At 330 the threshold 330 - 80 = 250 is already behind the swooper's right edge of 320, so
    // the swooper counts as near.
    place_player(330, 150);
    const std::vector<int> steps = firings(s, p, p.timer, 40);
    // The next bob turns it; the throw follows 11 and then 5 ticks later.
    EXPECT_EQ(steps, (std::vector<int>{11, 22, 27}));
    EXPECT_EQ(p.sprite[0].anim.getter, frame_rear_swooper_turn);
    EXPECT_FLOAT_EQ(p.mx[0].speed, -2) << "back the way it came";
    const thrown_object_pool &t = s->thrown_objects;
    ASSERT_EQ(t.count, 1);
    // Its shot goes the other way at vx 2, thrown up at -6.
    EXPECT_FLOAT_EQ(t.vx[0], 2);
    EXPECT_FLOAT_EQ(t.vy[0], -6);
    EXPECT_FLOAT_EQ(t.box[0].w, 8);
    EXPECT_EQ(t.sprite[0].anim.getter, frame_rear_swooper_shot);
}

TEST_F(Drifters, TwoHitWalkersCycleThroughTheirFourLooks) {
    const frame_fn looks[] = {frame_two_hit_walker_a, frame_two_hit_walker_b,
                              frame_two_hit_walker_d, frame_two_hit_walker_c,
                              frame_two_hit_walker_a};
    for (int i = 0; i < 5; i++) {
        // Each walker is queued with its own trigger x of 50 * i and fired just past it, at 50 * i
        // + 1.
        two_hit_walker_queue_spawn(s, 100.0f * i, 100, 50.0f * i);
        triggers_fire(s, &s->view_triggers, 50.0f * i + 1);
        ASSERT_EQ(s->two_hit_walkers.count, i + 1) << "fires at its explicit trigger x";
        // The fifth look wraps back to the first: a, b, d, c, a.
        EXPECT_EQ(s->two_hit_walkers.sprite[i].anim.getter, looks[i]) << i;
    }
}

TEST_F(Drifters, ATwoHitWalkerTestsItsTouchEvery11TicksAndNeedsTwoStomps) {
    two_hit_walker_spawn(s, 200, 100);
    two_hit_walker_pool &p = s->two_hit_walkers;
    // Fills the walker's derived box edges before the first touch test reads them.
    boxes_refresh(p.box, p.count);
    EXPECT_FLOAT_EQ(p.swing_rate[0], -0.01f);
    place_player(200, 100); // on the walker
    // No test runs in the first 16 ticks, so the overlap goes unpunished.
    const std::vector<int> tests = firings(s, p, p.touch_timer, 16);
    EXPECT_TRUE(tests.empty()) << "a touch between tests does not kill";
    EXPECT_EQ(s->player.dying, 0);
    // The 17th tick runs the first test, and the overlap kills.
    timers_tick(s, p.touch_timer, p.count);
    EXPECT_EQ(s->player.dying, 1) << "the first test, 17 ticks after the spawn";
    s->player.dying = 0;
    // With the player far off, the later tests come every 11 ticks.
    place_player(-500, -500);
    EXPECT_EQ(firings(s, p, p.touch_timer, 23), (std::vector<int>{11, 22}));

    // A first stomp makes the walker harmless and faster, at speed -2, squashing at -0.2.
    two_hit_walker_stomp(s, 0);
    EXPECT_EQ(p.harmful[0], 0);
    EXPECT_FLOAT_EQ(p.mx[0].speed, -2);
    EXPECT_FLOAT_EQ(p.squash_rate[0], -0.2f);
    EXPECT_EQ(p.sprite[0].anim.period, 2);
    for (int t = 0; t < 16; t++)
        timers_tick(s, p.recover_timer, p.count);
    two_hit_walker_stomp(s, 0); // the 17th tick has not come: another first stomp
    EXPECT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.mx[0].speed, -4) << "doubled again";
    // Recovery comes 17 ticks after the second stomp, restoring harm and marking hit_once.
    EXPECT_EQ(firings(s, p, p.recover_timer, 20), (std::vector<int>{17}));
    EXPECT_EQ(p.hit_once[0], 1);
    EXPECT_EQ(p.harmful[0], 1);
    // A stomp after hit_once removes the walker and leaves a defeated body.
    two_hit_walker_stomp(s, 0);
    EXPECT_EQ(p.count, 0);
    EXPECT_EQ(s->defeated_bodies.count, 1);
}

TEST_F(DriftersInLevel, AStompedTwoHitWalkerIsStompedOnceInItsFrame) {
    two_hit_walker_spawn(s, 100, RIG_FLOOR_Y - 16);
    frames(1);
    // The player starts 10 px above the walker with a downward speed of 2, so this frame lands the
    // stomp.
    place_player(101, RIG_FLOOR_Y - 16 - 10);
    s->player.motion_y.speed = 2;
    frames(1);
    // The stomp counts once: the walker lives on harmless rather than being removed by a second
    // stomp in the same frame.
    EXPECT_EQ(s->two_hit_walkers.count, 1);
    EXPECT_EQ(s->two_hit_walkers.harmful[0], 0);
    EXPECT_EQ(s->player.jump_phase, JUMP_IMPULSE) << "bounced";
    EXPECT_EQ(s->player.dying, 0);
}

TEST_F(DriftersInLevel, ATrapBladeSpringsUpOnItsTriggerAndCuts) {
    // The blade is queued at x 200 with its trigger at 150, standing on the rig's floor.
    trap_blade_queue_spawn_at_player(s, 200, RIG_FLOOR_Y - 16, 150);
    frames(1);
    // A frame before the player reaches the trigger spawns nothing.
    EXPECT_EQ(s->trap_blades.count, 0);
    place_player(140, RIG_FLOOR_Y - 16);
    frames(1);
    ASSERT_EQ(s->trap_blades.count, 1);
    const ::box &b = s->trap_blades.box[0];
    // The blade stands 6 px right of the queued x, with its bottom on the floor.
    EXPECT_FLOAT_EQ(b.x, 206);
    EXPECT_FLOAT_EQ(b.y2, RIG_FLOOR_Y);
    EXPECT_EQ(sounds_of(SND_KNIFE), 1);
    EXPECT_EQ(s->player.dying, 0);
    // The player is cut only once it overlaps the blade.
    place_player(200, RIG_FLOOR_Y - 16);
    frames(1);
    EXPECT_EQ(s->player.dying, 1);
}

TEST_F(Drifters, AWindowBreaksOnceLettingOutAShooterAndItsShards) {
    struct row {
        int fx_free;
        int shards;
    };
    // The rows give a free effect pool, ten free slots and none; the window throws 32 shards when
    // there is room, otherwise one per free slot.
    const row rows[] = {{FX_SPRITE_MAX, 32}, {10, 10}, {0, 0}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.fx_free);
        s->breaking_windows.count = s->pipe_plants.count = 0;
        s->sounds.count = 0;
        // Fills the effect pool so that only r.fx_free slots remain.
        s->fx_sprites.count = FX_SPRITE_MAX - r.fx_free;
        const int before = s->fx_sprites.count;
        breaking_window_spawn(s, 300, 100);
        breaking_window_pool &w = s->breaking_windows;
        place_player(280, 150); // right edge 292, short of the window's x
        // Short of the window it only polls, three times in 33 ticks.
        EXPECT_EQ(firings(s, w, w.break_timer, 33).size(), 3u) << "polled every 11 ticks";
        EXPECT_EQ(s->pipe_plants.count, 0);
        // The right edge of 301 now passes the window's x of 300.
        place_player(289, 150);
        const std::vector<int> broke = firings(s, w, w.break_timer, 40);
        EXPECT_EQ(broke.size(), 1u) << "once, and the timer stays idle";
        ASSERT_EQ(s->pipe_plants.count, 1);
        const pipe_plant_pool &p = s->pipe_plants;
        // Spawned at (335.5 - 14, 172 - 36): its upward mouth 16 px in.
        EXPECT_FLOAT_EQ(p.base_x[0], 335.5f - 14 + 16);
        EXPECT_FLOAT_EQ(p.base_y[0], 172 - 36 + 16);
        EXPECT_EQ(p.shooter[0], 1);
        EXPECT_EQ(p.direction[0], PIPE_PLANT_UP);
        EXPECT_EQ(w.sprite[0].anim.getter, frame_window_broken);
        EXPECT_EQ(sounds_of(SND_WINDOW), 1);
        const fx_sprite_pool &fx = s->fx_sprites;
        // Shards fill only the free slots, and with none free the window still breaks.
        ASSERT_EQ(fx.count - before, r.shards);
        for (int k = before; k < fx.count; k++) {
            // Each shard starts inside the pane, from (310, 110) to (377, 178), rising at 0.5 or
            // faster.
            EXPECT_GE(fx.box[k].x, 310);
            EXPECT_LE(fx.box[k].x, 310 + 67);
            EXPECT_GE(fx.box[k].y, 110);
            EXPECT_LE(fx.box[k].y, 110 + 68);
            EXPECT_LE(fx.my[k].speed, -0.5f);
            EXPECT_FLOAT_EQ(fx.my[k].accel, 0.3f);
            EXPECT_FLOAT_EQ(fx.spin_rate[k], -0.01f);
            EXPECT_EQ(fx.sprite[k].anim.getter, frame_dot);
        }
    }
}

TEST_F(LevelTest, AWindowShowsItsDarkRoomBehindTheGlass) {
    // An offset of -100 puts the window spawned at x 200 at screen x 100.
    s->camera.offset_x[0] = -100;
    breaking_window_spawn(s, 200, 50);
    al_set_target_bitmap(render->screen);
    // A white background makes any unpainted pixel read 0xffffff.
    al_clear_to_color(al_map_rgb(255, 255, 255));
    breaking_windows_draw(s, render);
    // Packs a pixel into one number, so a mismatch prints as a single value.
    auto rgb = [&](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
        return r + 256 * g + 65536 * b;
    };
    EXPECT_EQ(rgb(101, 51), 10 + 256 * 10 + 65536 * 10) << "from (x + 1, y + 1)";
    EXPECT_EQ(rgb(168, 119), 10 + 256 * 10 + 65536 * 10) << "to (right - 2, bottom - 2)";
    // The frame pixels at x 100, x 169 and y 120 keep the white background.
    EXPECT_EQ(rgb(100, 51), 0xffffff);
    EXPECT_EQ(rgb(169, 51), 0xffffff);
    EXPECT_EQ(rgb(101, 120), 0xffffff);
}
