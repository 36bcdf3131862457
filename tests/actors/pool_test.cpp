/*
 * Checks the pool machinery shared by every actor pool on the game state. For each pool, the
 * columns reached by for_each_column plus the int32 count must make up the pool's size apart from
 * padding, and pool_append must hand out the last slot and then refuse. Swap removal is checked to
 * move each column of the last element into the freed slot. The queue wrappers are checked to
 * store a trigger and call the spawn function once the edge passes it. Defeated bodies are checked
 * for spawning, per-frame update and a full pool, with each test freeing the state it allocated.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "actors/defeated_bodies.h"
#include "actors/pool.h"
#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "core/state.h"

namespace {

// Every column of a pool, summed, is the pool less its count: a column that
// the visitor leaves out would break the sum.
template <class P> size_t visited_bytes(P &p) {
    // sizeof on the reference parameter gives the size of the whole referenced column array, so n
    // ends as the total bytes of every column the visitor reaches.
    size_t n = 0;
    p.for_each_column([&](auto &column) { n += sizeof(column); });
    return n;
}

// With count one below capacity, the first append must return the last index, capacity - 1, and
// the second must return -1 while leaving count at capacity; count is then reset to 0 so the pool
// is empty again for later tests.
template <class P> void expect_append_limit(P &p) {
    p.count = P::capacity - 1;
    EXPECT_EQ(pool_append(p), P::capacity - 1);
    EXPECT_EQ(pool_append(p), -1);
    EXPECT_EQ(p.count, P::capacity);
    p.count = 0;
}

} // namespace

TEST(Pool, EveryPoolVisitsEveryColumnAndRefusesBeyondCapacity) {
    game_state *s = state_alloc();
    // A generic lambda, so P is deduced separately for each pool type passed in.
    auto check = [&](auto &p) {
        using P = std::remove_reference_t<decltype(p)>;
        EXPECT_GE(sizeof(P), visited_bytes(p) + sizeof(int32_t));
        // A column the visitor skips leaves its whole array in this remainder, for example 2048
        // bytes for 512 floats, far above the 16 bytes allowed for alignment padding.
        EXPECT_LE(sizeof(P) - visited_bytes(p) - sizeof(int32_t), 16u); // padding only
        expect_append_limit(p);
    };
    check(s->defeated_bodies);
    check(s->bricks);
    check(s->item_blocks);
    check(s->brick_debris);
    check(s->used_blocks);
    check(s->hidden_blocks);
    check(s->perch_blocks);
    check(s->bridge_switches);
    check(s->balloons);
    check(s->springboards);
    check(s->sway_columns);
    check(s->coins);
    check(s->coin_pops);
    check(s->falling_coins);
    check(s->world_coins);
    check(s->sparkles);
    check(s->embers);
    check(s->melt_blocks);
    check(s->trigger_platforms);
    check(s->eraser_buttons);
    check(s->climb_cells);
    check(s->burrowers);
    check(s->dashers);
    check(s->shooters);
    check(s->walker_emitters);
    check(s->emitted_walkers);
    check(s->flappers);
    check(s->leapers);
    check(s->fallers);
    check(s->walking_bombs);
    check(s->lit_bombs);
    check(s->blasts);
    check(s->launchers);
    check(s->bullets);
    check(s->homing_shots);
    check(s->lob_shots);
    check(s->spinners);
    check(s->crushers);
    check(s->fire_bars);
    check(s->decoy_walls);
    check(s->waypoint_flyers);
    check(s->ambient_sprites);
    check(s->fx_sprites);
    check(s->dust_particles);
    check(s->snowflakes);
    check(s->puffs);
    check(s->chasers);
    check(s->squash_corpses);
    check(s->springy_chasers);
    check(s->knife_hoppers);
    check(s->shell_walkers);
    check(s->winged_patrollers);
    check(s->winged_circlers);
    check(s->smashers);
    check(s->thrown_objects);
    check(s->flame_jumpers);
    check(s->flame_particles);
    check(s->fast_runners);
    check(s->popup_items);
    check(s->poppers);
    check(s->small_hoppers);
    check(s->bulb_hoppers);
    check(s->segment_stacks);
    check(s->shells);
    check(s->drifters);
    check(s->volley_throwers);
    check(s->lobbers);
    check(s->lurkers);
    check(s->ragers);
    check(s->rear_swoopers);
    check(s->trap_blades);
    check(s->two_hit_walkers);
    check(s->breaking_windows);
    check(s->warp_pipes);
    check(s->lifts);
    check(s->swing_platforms);
    check(s->tightropes);
    check(s->water_drops);
    check(s->bubbles);
    check(s->splash_drops);
    check(s->foam_dots);
    check(s->unlock_pickups);
    check(s->runners);
    // pipe plants keep their stem colours after the count
    EXPECT_LE(sizeof(pipe_plant_pool) - visited_bytes(s->pipe_plants) - sizeof(int32_t),
              sizeof(color) * 3 + 8);
    // The relaxed size bound above is the only difference; the append limit still holds for pipe
    // plants.
    expect_append_limit(s->pipe_plants);
    state_free(s);
}

TEST(Pool, SwapRemovalMovesTimersMotionsContactsAndKindFields) {
    game_state *s = state_alloc();
    crusher_pool &p = s->crushers; // kind fields first, then contact flags
    pool_swap_remove(p, 0);        // empty: nothing
    EXPECT_EQ(p.count, 0);
    // Every column of element i holds a value built from i, so after a removal the value 2 marks
    // data that came from the last element.
    for (int i = 0; i < 3; i++) {
        ASSERT_EQ(pool_append(p), i);
        p.started[i] = static_cast<uint8_t>(i);
        p.turn_y[i] = 10.0f * i;
        box_make(&p.box[i], static_cast<float>(i), 0, 1, 1);
        p.mx[i].speed = static_cast<float>(i);
        p.my[i].accel = static_cast<float>(i);
        p.contact[i].ground = 20 + i;
    }
    // Removing slot 0 of 3 copies slot 2 into slot 0 and drops count to 2: turn_y 20 is 10 * 2 and
    // ground 22 is 20 + 2.
    pool_swap_remove(p, 0);
    EXPECT_EQ(p.count, 2);
    EXPECT_EQ(p.started[0], 2);
    EXPECT_FLOAT_EQ(p.turn_y[0], 20.0f);
    EXPECT_FLOAT_EQ(p.box[0].x, 2.0f);
    EXPECT_FLOAT_EQ(p.mx[0].speed, 2.0f);
    EXPECT_FLOAT_EQ(p.my[0].accel, 2.0f);
    EXPECT_EQ(p.contact[0].ground, 22); // the moved crusher keeps its own counters
    pool_swap_remove(p, 1);             // the last: only the count falls
    EXPECT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 2.0f);
    pool_swap_remove(p, 5); // outside the live elements: left alone
    EXPECT_EQ(p.count, 1);

    // A captureless lambda converts to the plain timer_fn pointer, so the moved timer's fn can be
    // compared by address.
    timer_fn fn = [](void *, int) {};
    chaser_pool &c = s->chasers;
    c.count = 3;
    c.turn_timer[2] = {7, fn};
    c.look_timer[2] = {9, fn};
    // The timers in slot 2, the last of 3, must arrive in slot 0 with both their frame counts and
    // their callback.
    pool_swap_remove(c, 0);
    EXPECT_EQ(c.turn_timer[0].frames, 7);
    EXPECT_EQ(c.look_timer[0].frames, 9);
    EXPECT_EQ(c.turn_timer[0].fn, fn);

    item_block_pool &b = s->item_blocks; // the overlay travels with its block
    b.count = 2;
    b.overlay[1].anim.frame = 3;
    pool_swap_remove(b, 0);
    EXPECT_EQ(b.overlay[0].anim.frame, 3);
    state_free(s);
}

namespace {
// File-scope counters record calls to test_spawn; the test resets them before use because they
// outlast a single test.
int queued_spawns = 0;
float queued_x = 0, queued_y = 0;
// Has the spawn signature the queue templates take, and records only how often it ran and the last
// coordinates it got.
int test_spawn(game_state *, float x, float y) {
    queued_spawns++;
    queued_x = x;
    queued_y = y;
    return 0;
}
} // namespace

TEST(Pool, QueueWrappersFireWhenTheEdgePassesTheirLine) {
    game_state *s = state_alloc();
    queued_spawns = 0;
    // A queued spawn at x 100 stores its trigger 8 px to the left, at 92.
    pool_queue_spawn<test_spawn>(s, 100.0f, 50.0f);
    ASSERT_EQ(s->view_triggers.count, 1);
    EXPECT_FLOAT_EQ(s->view_triggers.x[0], 92.0f);
    triggers_fire(s, &s->view_triggers, 92.0f); // equal does not fire
    EXPECT_EQ(queued_spawns, 0);
    // 92.5 passes 92, so the spawn runs once, with the original x 100 and y 50 rather than the
    // trigger x.
    triggers_fire(s, &s->view_triggers, 92.5f);
    EXPECT_EQ(queued_spawns, 1);
    EXPECT_FLOAT_EQ(queued_x, 100.0f);
    EXPECT_FLOAT_EQ(queued_y, 50.0f);

    // This variant puts the trigger at the given line, 250, in the player trigger list; the view
    // list is empty because the firing above used up its trigger.
    pool_queue_spawn_at_player<test_spawn>(s, 300.0f, 40.0f, 250.0f);
    ASSERT_EQ(s->player_triggers.count, 1);
    EXPECT_FLOAT_EQ(s->player_triggers.x[0], 250.0f);
    EXPECT_EQ(s->view_triggers.count, 0);
    state_free(s);
}

TEST(DefeatedBodies, SpawnHopsKicksAndOneInTenSpins) {
    game_state *s = state_alloc();
    box b;
    box_make(&b, 10, 20, 12, 16);
    ::sprite sp = {};
    sp.anim.frame = 4;
    sp.anim.period = 6;
    sp.tint = {1, 1, 1, 1};
    int spins = 0;
    // Seeding 99 and drawing 200 values from rand_range(0, 10) counts how many are 0; reseeding
    // replays the same sequence, so the spawns below must produce exactly that many spins.
    game_srand(99);
    int expected_spins = 0;
    for (int i = 0; i < 200; i++)
        expected_spins += rand_range(0, 10) == 0;
    game_srand(99);
    for (int i = 0; i < 200; i++) {
        ASSERT_EQ(defeated_body_spawn(s, b, sp), i);
        spins += s->defeated_bodies.sprite[i].angle != 0.0f;
        if (s->defeated_bodies.sprite[i].angle != 0.0f) {
            // A spinning body starts at angle 0.1; all others start at 0.
            EXPECT_FLOAT_EQ(s->defeated_bodies.sprite[i].angle, 0.1f);
        }
    }
    EXPECT_EQ(spins, expected_spins);
    EXPECT_GT(spins, 0);
    const defeated_body_pool &p = s->defeated_bodies;
    EXPECT_EQ(p.sprite[0].anim.frame, 4);
    // The frame is kept at 4, but the period is forced to 1 and looping is turned on.
    EXPECT_EQ(p.sprite[0].anim.period, 1);
    EXPECT_EQ(p.sprite[0].anim.loop, 1);
    // The hop starts upward at -3 with gravity 0.3 toward a falling limit of 3 and no friction.
    EXPECT_FLOAT_EQ(p.my[0].speed, -3.0f);
    EXPECT_FLOAT_EQ(p.my[0].accel, 0.3f);
    EXPECT_FLOAT_EQ(p.my[0].max, 3.0f);
    EXPECT_FLOAT_EQ(p.my[0].friction, 0.0f);
    ASSERT_GE(s->sounds.count, 1);
    EXPECT_EQ(s->sounds.ids[0], SND_KICK);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], b.cx);

    // At 512 the pool counts as full: the spawn returns -1 and count stays the same.
    s->defeated_bodies.count = 512;
    EXPECT_EQ(defeated_body_spawn(s, b, sp), -1);
    EXPECT_EQ(s->defeated_bodies.count, 512);
    state_free(s);
}

TEST(DefeatedBodies, UpdateFallsSpinsAndFadesWithoutClamp) {
    game_state *s = state_alloc();
    box b;
    box_make(&b, 0, 100, 12, 16);
    ::sprite sp = {};
    sp.tint = {1, 0.5f, 0.005f, 1};
    ASSERT_EQ(defeated_body_spawn(s, b, sp), 0);
    ASSERT_EQ(defeated_body_spawn(s, b, sp), 1);
    s->defeated_bodies.sprite[0].angle = 0.0f;
    s->defeated_bodies.sprite[1].angle = 0.1f;
    defeated_bodies_update(s, s->defeated_bodies.count, 60);
    const defeated_body_pool &p = s->defeated_bodies;
    // One update moves speed from -3 to -2.82, and y changes by that new speed, so speed is
    // updated before position.
    EXPECT_NEAR(p.my[0].speed, -2.82f, 1e-5f);
    EXPECT_NEAR(p.box[0].y, 100.0f - 2.82f, 1e-4f);
    EXPECT_FLOAT_EQ(p.box[0].x, 0.0f);
    EXPECT_FLOAT_EQ(p.sprite[0].angle, 0.0f);
    // Spin adds 0.1 per frame only to a body that already spins (0.1 to 0.2); an angle of 0 stays
    // 0.
    EXPECT_FLOAT_EQ(p.sprite[1].angle, 0.2f);
    EXPECT_NEAR(p.sprite[0].tint.b, -0.005f, 1e-6f); // no lower clamp
    // Each tint channel loses 0.01 per frame, so b goes from 0.005 to -0.005 and g from 0.5 to
    // 0.49.
    EXPECT_NEAR(p.sprite[0].tint.g, 0.49f, 1e-6f);
    int frames = 1;
    while (s->defeated_bodies.sprite[0].tint.a > 0.0f && frames < 200) {
        defeated_bodies_update(s, s->defeated_bodies.count, 60);
        frames++;
    }
    // Alpha starts at 1 and loses 0.01 per frame, so it reaches 0 after about 100 updates; frames
    // starts at 1 to count the update above.
    EXPECT_NEAR(frames, 100, 1);
    EXPECT_FLOAT_EQ(p.my[0].speed, 3.0f); // falling at its limit
    state_free(s);
}

TEST(DefeatedBodies, AStompWithEveryBodyInUseStillRemovesTheActor) {
    game_state *s = state_alloc();
    chaser_pool &c = s->chasers;
    c.count = 2;
    box_make(&c.box[1], 5, 5, 12, 14);
    s->defeated_bodies.count = 512;
    // The removal callback still runs with index 0 while the body pool is full: chaser 1, at x 5,
    // moves into slot 0 and count falls to 1, but no body is added.
    defeated_body_from(
        s, c.box[0], c.sprite[0], [](game_state *st, int i) { pool_swap_remove(st->chasers, i); },
        0);
    EXPECT_EQ(c.count, 1);
    EXPECT_FLOAT_EQ(c.box[0].x, 5.0f);
    EXPECT_EQ(s->defeated_bodies.count, 512);
    state_free(s);
}
