/*
 * Exercises the patroller boss, spawned at (300, 200) with bounds 240 and 380: its turn, face and
 * throw clocks, the object it throws toward the player, its fixed x while hopping, and its kill on
 * touch. The clocks test runs one loop per timer, respawning each time and reading the timer
 * through a function pointer into boss_patroller_peek. expect_first_throw from the room fixture
 * does the shared throw check, and this file adds only the object's y speed.
 */
#include "actors/boss_patroller.h"

#include "frames/frames.h"
#include "tests/actors/boss_room.h"

namespace {
class Patroller : public BossRoom {
  protected:
    void SetUp() override {
        BossRoom::SetUp();
        boss_patroller_spawn(s, 300, 200, 240, 380);
    }
    void update() { boss_patroller_update(s); }
    const boss_patroller_statics &p() const { return boss_patroller_peek(); }
};
} // namespace

TEST_F(Patroller, TurnsFacesAndThrowsOnItsClocks) {
    struct clock {
        const char *what;
        // A lambda without captures converts to this plain function pointer, which is why the
        // table's lambdas capture nothing.
        const ::timer &(*timer)();
        int first, every;
    };
    const clock clocks[] = {
        {"turn", []() -> const ::timer & { return boss_patroller_peek().turn_timer; }, 59, 59},
        {"face", []() -> const ::timer & { return boss_patroller_peek().face_timer; }, 119, 119},
        {"throw", []() -> const ::timer & { return boss_patroller_peek().throw_timer; }, 29, 179},
    };
    const int n = 800;
    for (const clock &c : clocks) {
        SCOPED_TRACE(c.what);
        // Respawning resets every timer, so each chain is counted from update 1.
        boss_patroller_spawn(s, 300, 200, 240, 380);
        auto at = rearm_ticks(
            n, [&] { update(); }, [&] { return c.timer().frames; });
        EXPECT_EQ(at, timer_chain(c.first, c.every, n));
    }
}

TEST_F(Patroller, ThrowsASmallObjectUpTowardThePlayer) {
    for (const float player_x : {0.0f, 600.0f}) {
        SCOPED_TRACE(player_x);
        expect_first_throw(
            player_x, 29, [&] { boss_patroller_spawn(s, 300, 200, 240, 380); }, [&] { update(); },
            [&]() -> const ::box & { return p().box; });
        // Straight up at -3 on either side; the x direction is checked in the shared helper.
        EXPECT_FLOAT_EQ(s->thrown_objects.vy[0], -3.0f);
    }
}

TEST_F(Patroller, StandsAtItsSpawnXAndFacesThePlayerEvery2Seconds) {
    place_player(600, 200);
    float top = 1e9f;
    for (int f = 1; f <= 1200; f++) {
        // The player moves from the right (600) to the left (50) at update 300, between the face
        // steps at 238 and 357.
        if (f == 300) place_player(50, 200);
        update();
        ASSERT_FLOAT_EQ(p().box.x, 300.0f) << "frame " << f;
        top = std::min(top, p().box.y);
        // The face step runs every 119 ticks; between them the facing holds.
        if (f == 238 || f == 356) {
            EXPECT_EQ(p().sprite.flags, 1) << "frame " << f << ": the player was to the right";
        }
        if (f == 357) {
            EXPECT_EQ(p().sprite.flags, 0) << "faced left at the first step after the move";
        }
    }
    EXPECT_LT(top, BOSS_ROOM_FLOOR_Y - 24.0f) << "its slow hops lift it off the floor";
    // Though its turn timer runs, x stays at 300 in every frame and the x speed ends at 0.
    EXPECT_FLOAT_EQ(p().mx.speed, 0.0f);
}

TEST_F(Patroller, KillsOnTouch) {
    for (int f = 0; f < 120; f++)
        update();
    // After 120 updates, the player is put 4 px inside the boss's box, wherever the boss is then.
    place_player(p().box.x + 4, p().box.y + 4);
    update();
    EXPECT_EQ(s->player.dying, 1);
}
