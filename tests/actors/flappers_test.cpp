/*
 * Tests the flapper, leaper and faller actors on the shared ActorTest fixture, whose state s each
 * test drives by hand. Each test spawns into a pool and moves the player with place_player to
 * cross a trigger edge. It then steps the pool or ticks one timer array, so per-tick results can
 * be counted. Flappers are checked for wake timing and flap rhythm, and leapers for their rise,
 * rest, fall and drip. Fallers are checked for coming back after leaving below the view and for
 * being caught by the tongue.
 */
#include "actors/flappers.h"

#include <vector>

#include "actors/liquid.h"
#include "core/assets.h"
#include "core/render.h"
#include "frames/frames.h"
#include "level/tongue.h"
#include "level/update.h"
#include "tests/actors/actor_fixture.h"

namespace {
class Flappers : public ActorTest {
  protected:
    // One leaper frame as the level update runs it: the common update's
    // leapers_update, then motion and refresh.
    void leaper_frame() {
        // The rest timer is ticked before leapers_update, keeping the level update's order; the
        // rest and fall frame counts asserted below are measured against that order.
        timers_tick(s, s->leapers.rest_timer, s->leapers.count);
        leapers_update(s);
        step_pool(s->leapers, false);
    }
};
} // namespace

TEST_F(Flappers, AFlapperWakesWithinATenthOfASecondAndFlapsEveryElevenTicks) {
    flapper_spawn(s, 600, 100);
    flapper_pool &p = s->flappers;
    // The player is 12 px wide, so x 388 puts its right edge at 400, which is the flapper's x of
    // 600 minus 200. Waking needs the edge strictly past that, and x 389 gives it.
    place_player(388, 200); // right edge 400: not yet past x - 200
    // Twenty steps span four of the 5-tick wait polls, so a trigger that fired too early would
    // already show here.
    for (int t = 0; t < 20; t++)
        step_pool(p);
    EXPECT_EQ(p.mx[0].speed, 0);
    EXPECT_EQ(p.swing_rate[0], 0) << "neither moving nor swinging";
    EXPECT_EQ(p.sprite[0].anim.getter, frame_flapper);
    place_player(389, 200);
    int woke = 0;
    // Counts steps until the x speed turns nonzero. The cap of 10 ends the loop with a failed
    // count instead of hanging if the flapper never wakes.
    while (p.mx[0].speed == 0 && woke < 10) {
        step_pool(p);
        woke++;
    }
    EXPECT_LE(woke, 5) << "the wait poll runs every 5 ticks";
    EXPECT_FLOAT_EQ(p.mx[0].speed, -2);
    EXPECT_FLOAT_EQ(p.swing_rate[0], -0.01f);
    EXPECT_FLOAT_EQ(p.swing_limit[0], 0.2f);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_flapper_flap);

    std::vector<int> flaps;
    for (int t = 1; t <= 40; t++) {
        // Sounds are cleared each tick so sounds_of sees only this tick's flap; t counts ticks
        // from the wake.
        s->sounds.count = 0;
        timers_tick(s, p.timer, p.count);
        if (sounds_of(SND_FLAP)) flaps.push_back(t);
    }
    ASSERT_GE(flaps.size(), 3u);
    EXPECT_EQ(flaps[0], 5) << "the first flap 0.1 s after waking";
    EXPECT_EQ(flaps[1] - flaps[0], 11);
    EXPECT_EQ(flaps[2] - flaps[1], 11);
    // The player at y 200 is below the flapper, so each flap accelerates it downward at 0.1. The
    // next calls put the player above it, then level with it: a 16 px tall player at cy - 8 has
    // its centre on the flapper's cy.
    EXPECT_FLOAT_EQ(p.my[0].accel, 0.1f) << "toward the player below";
    place_player(389, -100);
    flapper_timer_flap(s, 0);
    EXPECT_FLOAT_EQ(p.my[0].accel, -0.1f);
    place_player(389, p.box[0].cy - 8);
    flapper_timer_flap(s, 0);
    EXPECT_FLOAT_EQ(p.my[0].accel, -0.1f) << "level with it: unchanged";
}

TEST_F(Flappers, ALeaperRisesSlowsRestsFallsAndLeapsAgain) {
    leaper_spawn(s, 300, 150, 100, 0.5f);
    leaper_pool &p = s->leapers;
    leaper_frame();
    EXPECT_EQ(p.my[0].speed, 0) << "waits for its trigger";
    // The player's right edge 152 passes the trigger x of 150 given to leaper_spawn; a trigger of
    // 0, as in the next test, never starts a leaper.
    place_player(140, 100); // right edge 152
    leaper_frame();
    EXPECT_FLOAT_EQ(p.my[0].speed, -6);
    EXPECT_EQ(p.trigger_x[0], 0) << "the first leap happens once";
    int slowing = 0;
    // Counts frames on which the upward speed grew: from -6 by 0.5 a frame, that is 12. The loop
    // stops once speed is no longer negative, and 100 bounds a leaper that never slows.
    for (int f = 0; f < 100 && p.my[0].speed < 0; f++) {
        const float before = p.my[0].speed;
        leaper_frame();
        if (p.my[0].speed > before) slowing++;
    }
    EXPECT_EQ(slowing, 12) << "from -6 by 0.5 a frame";
    EXPECT_LT(p.box[0].y, 124);
    EXPECT_EQ(p.rest_timer[0].frames, 30) << "its rest time";
    const float top = p.box[0].y;
    // Twenty-eight frames into the 30-frame rest, the height must not have moved.
    for (int f = 0; f < 28; f++)
        leaper_frame();
    EXPECT_FLOAT_EQ(p.box[0].y, top) << "hangs at the top";
    leaper_frame();
    EXPECT_FLOAT_EQ(p.my[0].accel, 1) << "the rest ends after 29 ticks";
    EXPECT_GT(p.my[0].speed, 1);
    int falling = 0;
    // Falls until the speed is no longer positive. The next assertions show this ends with a fresh
    // -6 leap from below; 200 frames bounds the loop.
    while (p.my[0].speed > 0 && falling < 200) {
        leaper_frame();
        falling++;
    }
    EXPECT_FLOAT_EQ(p.my[0].speed, -6) << "leaps again from below the screen";
    EXPECT_EQ(p.my[0].accel, 0);
    EXPECT_EQ(s->foam_dots.count, 0) << "no liquid, no dripping";
}

TEST_F(Flappers, ALeaperDripsOnlyAboveTheLiquidAndOneWithoutTriggerNeverStarts) {
    render_context r = {};
    r.width = 480;
    // A liquid gives the leaper a surface to drip above; the render context supplies only its
    // width of 480.
    liquid_spawn(s, 200, 150, 0, &r);
    leaper_spawn(s, 300, 0, 100, 1);
    leaper_frame();
    EXPECT_EQ(s->leapers.my[0].speed, 0);
    EXPECT_EQ(s->foam_dots.count, 0) << "a leaper that has not started does not drip";
    // Starts the leaper by giving it the leap speed directly. The box is then placed by hand, so
    // each leapers_update call is judged on that position alone.
    s->leapers.my[0].speed = -6;
    box_make(&s->leapers.box[0], 300, 190, 14, 14); // bottom 204: not above the surface
    leapers_update(s);
    EXPECT_EQ(s->foam_dots.count, 0);
    box_make(&s->leapers.box[0], 300, 180, 14, 14);
    leapers_update(s);
    // The five foam dots fall at 2 px a frame from x 303 to 311, inside the 14 px box at x 300.
    ASSERT_EQ(s->foam_dots.count, 5);
    for (int i = 0; i < 5; i++) {
        EXPECT_GE(s->foam_dots.box[i].x, 303);
        EXPECT_LE(s->foam_dots.box[i].x, 311);
        EXPECT_FLOAT_EQ(s->foam_dots.my[i].speed, 2);
    }
}

TEST_F(Flappers, AFallerOutOfTheViewBelowComesBackOnePixelRight) {
    faller_queue_spawn_at_player(s, 100, 50, 200);
    place_player(157, 100); // right edge 169: 32 px early is 168
    level_fire_triggers(s);
    ASSERT_EQ(s->fallers.count, 1);
    faller_pool &p = s->fallers;
    EXPECT_FLOAT_EQ(p.box[0].x, 106);
    EXPECT_FLOAT_EQ(p.spawn_x[0], 101);

    // Each row places the faller at (x, y) and removes it; after is the count left and new_x the
    // returning box's x. y 241 is below the view's height while 240 is still inside it. At x -16
    // and 16 px wide, the faller ends left of the view and is dropped for good.
    struct row {
        const char *what;
        float y, x;
        int after;
        float new_x;
    };
    const row rows[] = {
        {"below the view", 241, 106, 1, 107},
        {"still in the view's height", 240, 106, 0, 0},
        {"behind the view", 300, -16, 0, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        // Zeroing the count makes faller_spawn fill slot 0 on every row.
        p.count = 0;
        faller_spawn(s, 100, 50);
        box_make(&p.box[0], r.x, r.y, 16, 24);
        faller_remove(s, 0);
        ASSERT_EQ(p.count, r.after);
        if (r.after) {
            EXPECT_FLOAT_EQ(p.box[0].x, r.new_x);
            EXPECT_FLOAT_EQ(p.box[0].y, 50);
        }
    }
    // Falling out through the level update's despawn does the same.
    p.count = 0;
    faller_spawn(s, 100, 50);
    box_make(&p.box[0], 106, 300, 16, 24);
    // level_despawn reaches the same removal, so the faller returns one pixel right of 106.
    level_despawn(s);
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 107);
}

TEST_F(Flappers, TheTongueCatchesAFallerForGood) {
    faller_spawn(s, 100, 50);
    s->player.character = CHAR_GRENZEL;
    s->player.tongue_state = TONGUE_OUT;
    box_make(&s->player.tongue_box, 110, 60, 6, 4);
    // tongue_catch is given the pool's boxes and sprites with faller_remove as the removal
    // callback. A caught faller leaves the pool instead of coming back as it does when falling
    // out.
    tongue_catch(s, s->fallers.box, s->fallers.sprite, faller_remove, &s->fallers.count);
    EXPECT_EQ(s->fallers.count, 0);
    // tongue_counters_clear takes no state pointer, so its counters sit outside the fixture's s
    // and are reset here for later tests.
    tongue_counters_clear();
}
