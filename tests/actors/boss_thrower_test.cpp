/*
 * Puts the thrower boss, spawned at (200, 100) with bounds 64 and 368, through its paces: the
 * timing of its throw and volley clocks, the homing shot and thrown object each one makes,
 * skipping both when their pools are full, its turns at the bounds, its hop after each landing,
 * its facing and its kill on touch. The last test checks its one-time defeat when it falls out of
 * the level. Most tests use the boss room fixture and read the boss through boss_thrower_peek. The
 * defeat test instead builds a bare state with state_alloc and adds no zones, so nothing stops the
 * boss falling out of the 270 px level.
 */
#include "actors/boss_thrower.h"

#include "actors/launchers.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "tests/actors/boss_room.h"

namespace {
class Thrower : public BossRoom {
  protected:
    void SetUp() override {
        BossRoom::SetUp();
        boss_thrower_spawn(200, 100, 64, 368);
    }
    void update() { boss_thrower_update(s); }
    const boss_thrower_statics &t() const { return boss_thrower_peek(); }
};
} // namespace

TEST_F(Thrower, ThrowsAndFiresItsVolleysOnTheirClocks) {
    // 1.5 s then 0.8 s; 2.7 s then 2.3 s, each firing one tick before its frames run out.
    const int n = 700;
    auto throws = rearm_ticks(
        n, [&] { update(); }, [&] { return t().throw_timer.frames; });
    // First in update 89, then every 47: 90- and 48-frame timers that each fire one tick before
    // running out.
    EXPECT_EQ(throws, timer_chain(89, 47, n));
    // Respawned so the volley chain is counted from update 1.
    boss_thrower_spawn(200, 100, 64, 368);
    auto volleys = rearm_ticks(
        n, [&] { update(); }, [&] { return t().volley_timer.frames; });
    EXPECT_EQ(volleys, timer_chain(161, 136, n));
}

TEST_F(Thrower, EachVolleyIsOneHomingShotFromItsTopAndAFullPoolSkipsIt) {
    // Updates 1 to 160; the first volley fires in the 161st.
    for (int k = 1; k < 161; k++)
        update();
    EXPECT_EQ(s->homing_shots.count, 0);
    // Read before the volley update, because the shot starts from the boss's top centre as it
    // stood then.
    const float cx = t().box.cx, top = t().box.y;
    update();
    ASSERT_EQ(s->homing_shots.count, 1);
    EXPECT_FLOAT_EQ(s->homing_shots.box[0].x, cx);
    EXPECT_FLOAT_EQ(s->homing_shots.box[0].y, top);
    EXPECT_EQ(t().sprite.anim.getter, frame_boss_thrower_volley);
    // With the pool full, the 136 updates run to the next volley at update 297 (161 + 136), which
    // must add nothing.
    s->homing_shots.count = HOMING_SHOT_MAX;
    for (int k = 0; k < 136; k++)
        update();
    EXPECT_EQ(s->homing_shots.count, HOMING_SHOT_MAX);
    EXPECT_EQ(t().volley_timer.frames, 137) << "it goes on with its clock";
}

TEST_F(Thrower, EachThrowIsASmallObjectTowardThePlayerAndAFullPoolSkipsIt) {
    for (const float player_x : {0.0f, 600.0f}) {
        SCOPED_TRACE(player_x);
        expect_first_throw(
            player_x, 89, [] { boss_thrower_spawn(200, 100, 64, 368); }, [&] { update(); },
            [&]() -> const ::box & { return t().box; });
        // The y speed may be anything from -6 to -1, unlike the patroller's fixed -3.
        EXPECT_GE(s->thrown_objects.vy[0], -6.0f);
        EXPECT_LE(s->thrown_objects.vy[0], -1.0f);
        EXPECT_EQ(t().sprite.anim.getter, frame_boss_thrower_throw);
    }
    // With the pool full, the 47 updates reach the next throw, which must add nothing while the
    // timer re-arms to 48.
    s->thrown_objects.count = THROWN_OBJECT_MAX;
    for (int k = 0; k < 47; k++)
        update();
    EXPECT_EQ(s->thrown_objects.count, THROWN_OBJECT_MAX);
    EXPECT_EQ(t().throw_timer.frames, 48) << "it goes on with its clock";
}

TEST_F(Thrower, TurnsAtItsBoundsByItsCentre) {
    float lowest = 1e9f, highest = -1e9f;
    int turns = 0;
    // A turn counts as a change in the sign of the x speed between updates.
    float last_speed = t().mx.speed;
    for (int f = 0; f < 600; f++) {
        update();
        lowest = std::min(lowest, t().box.cx);
        highest = std::max(highest, t().box.cx);
        if ((t().mx.speed > 0) != (last_speed > 0)) turns++;
        last_speed = t().mx.speed;
    }
    EXPECT_GE(turns, 3);
    // It turns in the frame after its centre passes a bound, 2 px a frame.
    EXPECT_LT(lowest, 64.0f);
    EXPECT_GE(lowest, 64.0f - 4.0f);
    EXPECT_GT(highest, 368.0f);
    EXPECT_LE(highest, 368.0f + 4.0f);
}

TEST_F(Thrower, HopsAgainInTheFrameAfterEveryLanding) {
    int landings = 0;
    for (int f = 0; f < 400; f++) {
        // Read before the update; the test takes a ground value of 2 as a fresh landing.
        const int32_t ground = t().contact.ground;
        const int throw_frames = t().throw_timer.frames, volley_frames = t().volley_timer.frames;
        update();
        if (ground != 2) continue;
        landings++;
        // The hop's -4 plus one gravity step of 0.15 × 0.6 = 0.09 gives -3.91.
        EXPECT_FLOAT_EQ(t().my.speed, -4.0f + 0.15f * 0.6f) << "the hop, then one step of gravity";
        // A throw or a volley in the same frame shows instead.
        if (t().throw_timer.frames < throw_frames && t().volley_timer.frames < volley_frames) {
            EXPECT_EQ(t().sprite.anim.getter, frame_boss_thrower_hurt);
        }
    }
    EXPECT_GE(landings, 3);
}

TEST_F(Thrower, FacesThePlayerAndKillsOnTouch) {
    place_player(500, 100);
    update();
    EXPECT_EQ(t().sprite.flags, 1);
    place_player(10, 100);
    update();
    EXPECT_EQ(t().sprite.flags, 0);
    EXPECT_EQ(s->player.dying, 0);
    // Placed inside its box at last; the earlier placements were clear of it.
    place_player(t().box.x + 10, t().box.y + 10);
    update();
    EXPECT_EQ(s->player.dying, 1);
}

TEST(ThrowerDefeat, FallingOutOfTheLevelDefeatsItOnce) {
    // Runs once with room for the body and once with the defeated-body pool full.
    for (const bool bodies_full : {false, true}) {
        SCOPED_TRACE(bodies_full ? "defeated bodies full" : "room for the body");
        // A bare state with no zones, so there is no floor to land on.
        game_state *s = state_alloc();
        s->fps = 60.0;
        box_make(&s->level_bounds, 0, 0, 480, 270);
        box_make(&s->camera.view[0], 0, 0, 480, 270);
        s->camera.limit[0] = s->level_bounds;
        s->camera.count = 1;
        // The player is parked at (-500, -500), away from the boss.
        box_make(&s->player.box, -500, -500, 12, 16);
        if (bodies_full) s->defeated_bodies.count = DEFEATED_BODY_MAX;
        // Spawned above the level's top, at y -64.
        boss_thrower_spawn(80, -64, 64, 368);
        // The test comes before its motion: it is defeated in the update that
        // starts with its top below the level's bottom, and in no earlier one.
        bool defeated = false;
        float top = 0.0f;
        for (int f = 0; f < 400 && !defeated; f++) {
            // Recorded before the update, so after the loop it is the top that the defeating
            // update began with.
            top = boss_thrower_peek().box.y;
            boss_thrower_update(s);
            defeated = boss_thrower_is_defeated();
            if (!defeated) {
                EXPECT_LE(top, 270.0f);
            }
        }
        ASSERT_TRUE(defeated);
        EXPECT_GT(top, 270.0f);
        EXPECT_EQ(boss_thrower_peek().active, 0);
        EXPECT_EQ(boss_thrower_peek().sprite.anim.getter, frame_boss_thrower_defeated);
        if (bodies_full) {
            // A full pool still defeats it, only with no body added.
            EXPECT_EQ(s->defeated_bodies.count, DEFEATED_BODY_MAX);
        } else {
            ASSERT_EQ(s->defeated_bodies.count, 1);
            EXPECT_FLOAT_EQ(s->defeated_bodies.my[0].speed, -6.0f);
            EXPECT_EQ(s->defeated_bodies.sprite[0].anim.getter, frame_boss_thrower_defeated);
        }
        // Sixty more updates must neither add a second body nor undo the defeat.
        const int bodies = s->defeated_bodies.count;
        for (int f = 0; f < 60; f++)
            boss_thrower_update(s);
        EXPECT_TRUE(boss_thrower_is_defeated());
        EXPECT_EQ(s->defeated_bodies.count, bodies) << "defeated once";
        // Freed here, since this state is not the fixture's.
        state_free(s);
    }
}
