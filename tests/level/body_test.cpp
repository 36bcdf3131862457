/*
 * Checks the array helpers of level/body.h: sprite squash, grow, fade and swing steps, facing,
 * wall and ledge turns, steering toward a point, and the stomp and kill passes over a pool. Each
 * test builds small arrays by hand, runs one helper and compares the result with worked numbers.
 * The stomp and kill tests pass the callbacks below, which count into file globals and swap-remove
 * the element, so the tests can see how a removal reorders the pool mid-pass.
 */
#include "level/body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/state.h"
#include "tests/level/player_harness.h"

namespace {
// Unit scale and an opaque white tint, the state every effect row starts from.
sprite natural() {
    sprite s{};
    s.scale_x = s.scale_y = 1.0f;
    s.tint = {1, 1, 1, 1};
    return s;
}

// Shared by the callbacks and reset by the stomp test before each call that counts; stomped holds
// at most 8 indices.
int bounces = 0;
int stomped[8];
int stomp_count = 0;
void count_bounce(game_state *) {
    bounces++;
}
// Records the index before removing it, because the swap moves the last element into that slot.
void record_stomp(game_state *state, int i) {
    stomped[stomp_count++] = i;
    pool_swap_remove(state->chasers, i);
}
void remove_chaser(game_state *state, int i) {
    pool_swap_remove(state->chasers, i);
}
} // namespace

TEST(BodyBehaviours, SpriteEffectsStepAndStopWhereTheyShould) {
    struct row {
        const char *name;
        float scale_y, rate;
        float want_y, want_x, want_rate;
    };
    const row squash[] = {
        {"squashes", 1.0f, -0.2f, 0.8f, 1.2f, -0.2f},
        {"turns into a stretch", 0.2f, -0.2f, 0.1f, 2.0f, 0.2f},
        {"stretches", 1.0f, 0.2f, 1.2f, 0.8f, 0.2f},
        {"ends at natural size", 1.45f, 0.1f, 1.0f, 1.0f, 0.0f},
        {"ends at once above 1.5", 1.6f, 0.01f, 1.0f, 1.0f, 0.0f},
        {"a zero rate does nothing", 1.7f, 0.0f, 1.7f, 1.6f, 0.0f},
    };
    for (const row &c : squash) {
        sprite s = natural();
        s.scale_y = c.scale_y;
        // Most rows give x the mirror of y (scale_y 1 gives x 1, which squashes to 1.2), but the
        // zero-rate row uses 1.6 instead of 0.3 so it shows that x is left alone too.
        s.scale_x = c.name[0] == 'a' ? 1.6f : 2.0f - c.scale_y;
        float rate = c.rate;
        sprites_squash_stretch(&s, &rate, 1);
        EXPECT_NEAR(s.scale_y, c.want_y, 1e-6) << c.name;
        EXPECT_NEAR(s.scale_x, c.want_x, 1e-6) << c.name;
        EXPECT_FLOAT_EQ(rate, c.want_rate) << c.name;
    }

    // g[0] would grow from 0.95 to 1.05 and is held at 1; g[1] starts at 1 and stays there.
    sprite g[2] = {natural(), natural()};
    g[0].scale_x = g[0].scale_y = 0.95f;
    const float grow_rates[2] = {0.1f, 0.1f};
    sprites_grow(g, grow_rates, 2);
    EXPECT_EQ(g[0].scale_x, 1.0f) << "never above natural size";
    EXPECT_EQ(g[1].scale_y, 1.0f);

    sprite f = natural();
    f.tint = {0.95f, 0.5f, 0.02f, 1.0f};
    const float fade_out = -0.05f, fade_in = 0.1f;
    // Red steps 0.95 to 0.9, while blue at 0.02 would go below zero and is held at 0.
    sprites_fade(&f, &fade_out, 1);
    EXPECT_FLOAT_EQ(f.tint.r, 0.9f);
    EXPECT_EQ(f.tint.b, 0.0f) << "held at 0";
    sprites_fade(&f, &fade_in, 1);
    sprites_fade(&f, &fade_in, 1);
    EXPECT_EQ(f.tint.a, 1.0f) << "held at 1";

    // A limit of 0 only lets the angle one step either side of 0, turning
    // as soon as it is past.
    sprite w = natural();
    float swing_rate = 0.1f;
    const float zero = 0.0f;
    const float seq[] = {0.1f, 0.1f, 0.0f, -0.1f, -0.1f, 0.0f};
    for (float want : seq) {
        sprites_swing(&w, &swing_rate, &zero, 1);
        EXPECT_NEAR(w.angle, want, 1e-6);
    }
    // Rocking between +-0.25: the angle stays on the frame the rate turns.
    sprite k = natural();
    float rate = 0.1f;
    const float limit = 0.25f;
    float seen_max = 0;
    // With rate 0.1 the angle goes 0.1, 0.2, 0.3; only 0.3 is past 0.25, so 0.3 is the largest
    // angle seen.
    for (int i = 0; i < 40; i++) {
        sprites_swing(&k, &rate, &limit, 1);
        seen_max = std::max(seen_max, std::fabs(k.angle));
    }
    EXPECT_NEAR(seen_max, 0.3f, 1e-5);
}

TEST(BodyBehaviours, FacingWallsAndLedgesTurnOnlyWhenTheyShould) {
    struct face_row {
        float v;
        int32_t flags, want;
    };
    // Flags 1 is kept for positive speed and 0 for negative; zero speed keeps whatever is set, and
    // with flags 2 neither direction changes it.
    for (const face_row &c : {face_row{-1, 1, 0}, face_row{1, 0, 1}, face_row{0, 0, 0},
                              face_row{0, 1, 1}, face_row{-1, 2, 2}, face_row{1, 2, 2}}) {
        sprite s = natural();
        s.flags = c.flags;
        motion m{};
        m.speed = c.v;
        sprites_face_motion(&m, &s, 1);
        EXPECT_EQ(s.flags, c.want) << c.v << " " << c.flags;
    }

    struct wall_row {
        float v;
        int32_t left, right;
        float want_v;
        int32_t want_left, want_right;
    };
    // Moving into a touched wall reverses the speed and clears both contacts; moving away from it
    // leaves speed and contacts alone; walls on both sides clear the contacts but keep the speed.
    for (const wall_row &c : {wall_row{-1, 2, 0, 1, 0, 0}, wall_row{1, 0, 2, -1, 0, 0},
                              wall_row{1, 2, 0, 1, 2, 0}, wall_row{-1, 2, 2, -1, 0, 0}}) {
        contact_flags f{0, 0, c.left, c.right};
        motion m{};
        m.speed = c.v;
        bodies_bounce_off_walls(&f, &m, 1);
        EXPECT_EQ(m.speed, c.want_v) << c.v << " " << c.left << c.right;
        EXPECT_EQ(f.left, c.want_left);
        EXPECT_EQ(f.right, c.want_right);
    }

    // The rig's floor runs from x 0 to 2048 with its top at 240.
    player_rig *r = rig_new(CHAR_PIMBOR, 100, 100);
    struct ledge_row {
        float x, y, v, want;
    };
    // At y 224 a 16-high box stands on the floor. Moving right, x 2036 puts its right edge at 2048
    // and turns it while 2034 does not; moving left, x -3 turns and x 2 does not. At y 100 the box
    // is in the air, and both rows expect -1.
    for (const ledge_row &c :
         {ledge_row{100, 224, -1, -1}, ledge_row{100, 224, 1, 1}, ledge_row{2036, 224, 1, -1},
          ledge_row{2034, 224, 1, 1}, ledge_row{-3, 224, -1, 1}, ledge_row{2, 224, -1, -1},
          ledge_row{100, 100, -1, -1}, ledge_row{100, 100, 1, -1}}) {
        box b;
        box_make(&b, c.x, c.y, 12, 16);
        motion m{};
        m.speed = c.v;
        bodies_turn_at_ledges(r->state, &b, &m, 1);
        EXPECT_EQ(m.speed, c.want) << c.x << " " << c.y << " " << c.v;
    }
    rig_free(r);
}

TEST(BodyBehaviours, SteeringAimsAtThePointAndArrivesWithinTwoPixels) {
    float vx = 9, vy = 9;
    velocity_toward(10, 0, 0, 0, &vx, &vy, 2);
    EXPECT_FLOAT_EQ(vx, 2);
    EXPECT_NEAR(vy, 0, 1e-6);
    velocity_toward(0, -10, 0, 0, &vx, &vy, 2);
    EXPECT_NEAR(vx, 0, 1e-6);
    EXPECT_FLOAT_EQ(vy, -2) << "a target above gives a negative y speed";

    struct row {
        float dx, dy;
        bool arrived;
    };
    // (2,2) and (-2,-2) count as arrived while (3,0) and (0,3) do not; velocities start at 7 so a
    // row can tell whether they were written.
    for (const row &c : {row{2, 2, true}, row{-2, -2, true}, row{3, 0, false}, row{0, 3, false},
                         row{0, 0, true}}) {
        vx = vy = 7;
        const bool got = velocity_toward_until_reached(10 + c.dx, 10 + c.dy, 10, 10, &vx, &vy, 1);
        EXPECT_EQ(got, c.arrived) << c.dx << "," << c.dy;
        EXPECT_EQ(vx == 7, c.arrived) << "speeds left alone only on arrival";
    }
}

TEST(BodyBehaviours, StompNeedsFeetAboveAndReadsTheCountAgain) {
    auto *s = new game_state{};
    box body;
    // The stomp rows compare this bottom of 116 with each chaser's bottom.
    box_make(&body, 100, 100, 12, 16); // bottom 116
    chaser_pool &c = s->chasers;
    c.count = 4;
    box_make(&c.box[0], 104, 110, 16, 16); // bottom 126: stomped
    box_make(&c.box[1], 104, 100, 16, 16); // equal bottoms: no stomp
    box_make(&c.box[2], 300, 110, 16, 16); // no overlap
    box_make(&c.box[3], 100, 112, 16, 16); // stomped, moved into slot 0 by the first removal

    // With neither callback the pass has nothing to do, so the pool keeps all four.
    level_stomp_check(s, &body, c.box, nullptr, nullptr, &c.count);
    EXPECT_EQ(c.count, 4) << "no bounce and no stomp: nothing";

    bounces = stomp_count = 0;
    level_stomp_check(s, &body, c.box, count_bounce, record_stomp, &c.count);
    EXPECT_EQ(bounces, 1) << "the element moved into slot 0 is not tested again";
    ASSERT_EQ(stomp_count, 1);
    EXPECT_EQ(stomped[0], 0);
    EXPECT_EQ(c.count, 3);
    EXPECT_FLOAT_EQ(c.box[0].y, 112);

    bounces = 0;
    // Slot 0 now holds the old element 3, still under the body's feet; without a stomp callback
    // nothing is removed, so the count stays 3.
    level_stomp_check(s, &body, c.box, count_bounce, nullptr, &c.count);
    EXPECT_EQ(bounces, 1) << "a bounce alone still counts the stomp";
    delete s;
}

TEST(BodyBehaviours, KillersLeaveADefeatedBodyAndTheMovedElementMeetsTheRest) {
    auto *s = new game_state{};
    chaser_pool &c = s->chasers;
    c.count = 3;
    box_make(&c.box[0], 0, 0, 10, 10);   // hit by killer 0
    box_make(&c.box[1], 500, 0, 10, 10); // untouched
    box_make(&c.box[2], 200, 0, 10, 10); // moves into slot 0, hit by killer 1
    c.sprite[2].tint.a = 0.5f;
    box killers[2];
    box_make(&killers[0], 5, 5, 10, 10);
    box_make(&killers[1], 205, 5, 10, 10);
    int32_t killer_count = 2;
    // Killer 0 removes chaser 0, the chaser from slot 2 takes its place, and that chaser is then
    // tested against killer 1 and removed too, leaving only the one at 500.
    kinds_killed_by_boxes(s, c.box, c.sprite, &c.count, killers, &killer_count, remove_chaser);
    ASSERT_EQ(c.count, 1);
    EXPECT_FLOAT_EQ(c.box[0].x, 500);
    ASSERT_EQ(s->defeated_bodies.count, 2);
    EXPECT_FLOAT_EQ(s->defeated_bodies.box[1].x, 200);
    EXPECT_FLOAT_EQ(s->defeated_bodies.sprite[1].tint.a, 0.5f) << "keeps the actor's picture";
    delete s;
}
