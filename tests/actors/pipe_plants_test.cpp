/*
 * Checks pipe plants. It covers where a spawn puts the base and head for each of four directions
 * and when a nearby player sets a plant off. It covers the timed steps each attack pattern chains
 * through its pattern timer, then arming, swaying, biting, spitting drops, head turning, removal
 * and stem drawing. PipePlants calls pipe_plants_update directly on hand-set pool fields, while
 * PipePlantsInLevel advances whole level frames so every timer ticks in the level's own order.
 * Steps are compared as function pointers: at<Fn>() returns the index_thunk form a pattern timer
 * stores, so a test can name the step it expects.
 */
#include "actors/pipe_plants.h"

#include <allegro5/allegro.h>
#include <algorithm>
#include <allegro5/allegro_primitives.h>
#include <cmath>
#include <vector>

#include "actors/water_drops.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "level/goal.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
using step = void (*)(void *, int);

// The player of the small level stands with its centre at (46, 232).
class PipePlantsInLevel : public ActorLevelTest {
  protected:
    // One recorded change: the frame it happened in and the step the pattern timer moved to, or
    // null for the restart that ends a run.
    struct change {
        int frame;
        step fn;
    };
    // Level updates until the plant has rested (or max frames), noting each
    // frame in which its pattern timer took a new step. With the player still
    // in reach the rest sets the plant off again in its own frame: that frame
    // ends the list as a null step.
    std::vector<change> run(int max = 800) {
        std::vector<change> seen;
        const pipe_plant_pool &p = s->pipe_plants;
        // Starting from the spawn's own step makes the first recorded change the pattern's
        // starter, which the restart check compares against.
        step last = p.pattern_timer[0].fn;
        for (int f = 1; f <= max; f++) {
            frames(1);
            if (p.pattern_timer[0].fn == last) continue;
            last = p.pattern_timer[0].fn;
            // Seeing the starter again means the plant has rested and been set off anew, so the
            // cycle is complete.
            if (!seen.empty() && last == seen[0].fn) {
                seen.push_back({f, nullptr});
                break;
            }
            seen.push_back({f, last});
        }
        return seen;
    }
};

// Wraps Fn in index_thunk, the form pattern_timer.fn holds, so a step can be compared by pointer;
// the removal test stores one directly into a timer.
template <void (*Fn)(game_state *, int)> step at() {
    return index_thunk<Fn>;
}

using PipePlants = ActorTest;
} // namespace

// Each direction spawned at (100, 200) must put all four stem points and the 22 by 20 box at that
// direction's base. The plant must be hidden, inactive and unarmed, with its arm timer at 60
// frames.
TEST_F(PipePlants, SpawnPlacesTheBaseInThePipeMouthAndHidesTheHead) {
    struct row {
        int32_t direction;
        float base_x, base_y, angle;
    };
    const row rows[] = {
        {PIPE_PLANT_LEFT, 116, 220, -1.5f},
        {PIPE_PLANT_UP, 116, 216, 0.0f},
        {PIPE_PLANT_RIGHT, 100, 217, 1.5f},
        {PIPE_PLANT_DOWN, 116, 216, 0.0f},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.direction);
        // Emptying the pool makes every row spawn into slot 0 again.
        s->pipe_plants.count = 0;
        s->pipe_plants.stored_vx[0] = s->pipe_plants.stored_vy[0] = 9.0f; // a removed plant's
        ASSERT_EQ(pipe_plant_spawn(s, 100, 200, 7, 0, r.direction), 0);
        const pipe_plant_pool &p = s->pipe_plants;
        EXPECT_EQ(p.stored_vx[0], 0.0f) << "the slot's last plant lends it nothing";
        EXPECT_EQ(p.stored_vy[0], 0.0f);
        EXPECT_FLOAT_EQ(p.base_x[0], r.base_x);
        EXPECT_FLOAT_EQ(p.base_y[0], r.base_y);
        for (int k = 0; k < 4; k++) {
            EXPECT_FLOAT_EQ(p.points[0].x[k], r.base_x);
            EXPECT_FLOAT_EQ(p.points[0].y[k], r.base_y);
        }
        EXPECT_FLOAT_EQ(p.box[0].cx, r.base_x);
        EXPECT_FLOAT_EQ(p.box[0].cy, r.base_y);
        EXPECT_FLOAT_EQ(p.box[0].w, 22);
        EXPECT_FLOAT_EQ(p.box[0].h, 20);
        EXPECT_FLOAT_EQ(p.sprite[0].angle, r.angle);
        EXPECT_EQ(p.sprite[0].anim.getter, nullptr) << "not drawn before it comes out";
        EXPECT_EQ(p.sprite[0].anim.period, 4);
        EXPECT_EQ(p.active[0], 0);
        EXPECT_EQ(p.may_shoot[0], 0);
        EXPECT_EQ(p.arm_timer[0].frames, 60);
        EXPECT_FLOAT_EQ(p.stem_colors[2].g, 252 / 255.0f);
    }
    // Slot 0 still holds the last row's plant, so slots 1 to PIPE_PLANT_MAX - 1 fill in order and
    // the next spawn is refused with -1.
    for (int i = 1; i < PIPE_PLANT_MAX; i++)
        ASSERT_EQ(pipe_plant_spawn(s, 0, 0, 0, 0, PIPE_PLANT_UP), i);
    EXPECT_EQ(pipe_plant_spawn(s, 0, 0, 0, 0, PIPE_PLANT_UP), -1);
}

// Base x is 116 for a spawn at 100, and place_player takes the left edge of the 12 px player box,
// hence cx - 6. A player 127 px left triggers, 128 or more does not, and a player far right at cx
// 2000 does.
TEST_F(PipePlants, APlayerLessThan128PxToTheLeftOrAnywhereRightSetsItOff) {
    struct row {
        float player_cx;
        bool triggers;
    };
    const row rows[] = {{116 - 127, true}, {116 - 128, false}, {116 - 200, false}, {2000, true}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.player_cx);
        s->pipe_plants.count = 0;
        pipe_plant_spawn(s, 100, 200, 0, 0, PIPE_PLANT_UP);
        place_player(r.player_cx - 6, 300);
        pipe_plants_update(s);
        EXPECT_EQ(s->pipe_plants.active[0], r.triggers ? 1 : 0);
        if (r.triggers) {
            EXPECT_EQ(s->pipe_plants.sprite[0].anim.getter, frame_pipe_plant);
        }
    }
    // The player is still at cx 2000 from the last row, so this plant triggers too, and the cave
    // style selects the cave frames.
    s->pipe_plants.count = 0;
    s->level_style = STYLE_CAVE;
    pipe_plant_spawn(s, 100, 200, 0, 0, PIPE_PLANT_UP);
    pipe_plants_update(s);
    EXPECT_EQ(s->pipe_plants.sprite[0].anim.getter, frame_pipe_plant_cave);
}

// Each row spawns one plant relative to the player centred at (46, 232). It lists the steps its
// pattern must take, ending with the null restart, and the frame gaps between them. gaps[0] is
// never checked, and the last gap is the time spent resting before the restart.
TEST_F(PipePlantsInLevel, EachPatternRunsItsStepsOnTime) {
    struct row {
        const char *name;
        float x, y; // spawn point
        int32_t shooter, direction;
        std::vector<step> steps; // from the starter to the rest
        std::vector<int> gaps;   // frames from the trigger to each step
    };
    const int T = 5, E = 40; // trigger to starter, starter to the first step
    // Up-facing bases sit 16 px right of and below the spawn point. Row a's base (160, 216) is
    // above the player's centre; row b's (70, 246) has the player 24 px left and above; row c's
    // (160, 246) has it 114 px left and above.
    const row rows[] = {
        {"a: player at or below the mouth",
         144,
         200,
         0,
         PIPE_PLANT_UP,
         {at<pipe_plant_start_side_a>(), at<pipe_plant_side_a_step1>(),
          at<pipe_plant_side_a_step2>(), at<pipe_plant_side_a_step3>(),
          at<pipe_plant_side_a_step4>(), at<pipe_plant_timer_retract>(),
          at<pipe_plant_timer_rest>(), nullptr},
         {0, T, E, 11, 59, 29, 40, 23}},
        {"b: above, less than 32 px left",
         54,
         230,
         0,
         PIPE_PLANT_UP,
         {at<pipe_plant_start_side_b>(), at<pipe_plant_side_b_step1>(),
          at<pipe_plant_side_b_step2>(), at<pipe_plant_side_b_step3>(),
          at<pipe_plant_side_b_step4>(), at<pipe_plant_side_b_step5>(),
          at<pipe_plant_timer_retract>(), at<pipe_plant_timer_rest>(), nullptr},
         {0, T, E, 29, 59, 59, 29, 17, 23}},
        {"c: above and further left",
         144,
         230,
         0,
         PIPE_PLANT_UP,
         {at<pipe_plant_start_side_c>(), at<pipe_plant_side_c_step1>(),
          at<pipe_plant_side_c_step2>(), at<pipe_plant_side_c_step3>(),
          at<pipe_plant_side_c_step4>(), at<pipe_plant_timer_retract>(),
          at<pipe_plant_timer_rest>(), nullptr},
         {0, T, E, 29, 29, 59, 40, 23}},
        {"a, hanging down",
         144,
         200,
         0,
         PIPE_PLANT_DOWN,
         {at<pipe_plant_start_side_a>(), at<pipe_plant_side_a_step1>(),
          at<pipe_plant_side_a_step2>(), at<pipe_plant_side_a_step3>(),
          at<pipe_plant_side_a_step4>(), at<pipe_plant_timer_retract>(),
          at<pipe_plant_timer_rest>(), nullptr},
         {0, T, E, 11, 59, 29, 40, 35}},
        {"rise, left",
         144,
         150,
         0,
         PIPE_PLANT_LEFT,
         {at<pipe_plant_start_rise>(), at<pipe_plant_rise_step1>(), at<pipe_plant_rise_step2>(),
          at<pipe_plant_timer_retract>(), at<pipe_plant_timer_rest>(), nullptr},
         {0, T, E, 29, 29, 17}},
        {"rise, right",
         144,
         150,
         0,
         PIPE_PLANT_RIGHT,
         {at<pipe_plant_start_rise>(), at<pipe_plant_rise_step1>(), at<pipe_plant_rise_step2>(),
          at<pipe_plant_timer_retract>(), at<pipe_plant_timer_rest>(), nullptr},
         {0, T, E, 29, 29, 17}},
    };
    // Emptying the pool per row puts each plant in slot 0, the slot run() watches.
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        s->pipe_plants.count = 0;
        s->player.visible = 0; // the head may pass the player: no bites here
        pipe_plant_spawn(s, r.x, r.y, 0, r.shooter, r.direction);
        const std::vector<change> seen = run();
        ASSERT_EQ(seen.size(), r.steps.size());
        for (size_t k = 0; k < seen.size(); k++) {
            EXPECT_EQ(seen[k].fn, r.steps[k]) << "step " << k;
            if (k > 0) {
                EXPECT_EQ(seen[k].frame - seen[k - 1].frame, r.gaps[k]) << "step " << k;
            }
        }
        // After the restart the plant is out again, with the head back over the base, the second
        // point at the base's height and no vertical motion.
        const pipe_plant_pool &p = s->pipe_plants;
        EXPECT_EQ(p.active[0], 1) << "rested and out again at once";
        EXPECT_FLOAT_EQ(p.points[0].x[0], p.base_x[0]);
        EXPECT_FLOAT_EQ(p.points[0].y[1], p.base_y[0]);
        EXPECT_EQ(p.m0y[0].speed, 0.0f);
    }
}

// Two emergences in 400 frames must each be followed by arming 58 frames later. Whenever may_shoot
// clears, every arming so far must have had its own emergence.
TEST_F(PipePlantsInLevel, MayShootFiftyNineTicksAfterEveryStemReset) {
    s->player.visible = 0;
    pipe_plant_spawn(s, 144, 200, 0, 0, PIPE_PLANT_UP);
    const pipe_plant_pool &p = s->pipe_plants;
    // last and was hold the previous frame's step and flag, so a change is seen in the frame it
    // happens.
    std::vector<int> emerged, armed;
    uint8_t was = 0;
    step last = nullptr;
    for (int f = 1; f <= 400; f++) {
        frames(1);
        // The rest resets the stem too, but with the player in reach the
        // emergence 5 ticks on resets it again before it is armed.
        if (p.pattern_timer[0].fn != last && last == at<pipe_plant_start_side_a>())
            emerged.push_back(f);
        if (p.may_shoot[0] && !was) armed.push_back(f);
        if (!p.may_shoot[0] && was) {
            EXPECT_EQ(emerged.size(), armed.size()) << "cleared by a reset";
        }
        last = p.pattern_timer[0].fn;
        was = p.may_shoot[0];
    }
    ASSERT_EQ(emerged.size(), 2u);
    ASSERT_EQ(armed.size(), 2u);
    // The arm timer is ticked after the pattern timer, so the reset's own frame
    // holds the first of the 59 ticks.
    EXPECT_EQ(armed[0] - emerged[0], 58);
    EXPECT_EQ(armed[1] - emerged[1], 58);
}

// A shooter rises 80 px, 40 frames at 2 px, and after 5 + 41 frames stands at that height. It then
// stays in the bob step for good, swaying from 58 px left of its base to 60 px right at a constant
// height.
TEST_F(PipePlantsInLevel, AShooterSwaysForGoodBetween58LeftAnd60Right) {
    s->player.visible = 0;
    pipe_plant_spawn(s, 144, 200, 0, 1, PIPE_PLANT_UP);
    const pipe_plant_pool &p = s->pipe_plants;
    frames(5 + 41);
    EXPECT_FLOAT_EQ(p.points[0].y[0], p.base_y[0] - 80) << "40 frames of rising at 2 px";
    // lo and hi start at 0, the base, so they record only how far the head gets each way.
    float lo = 0, hi = 0;
    for (int f = 0; f < 600; f++) {
        frames(1);
        const float dx = p.points[0].x[0] - p.base_x[0];
        lo = dx < lo ? dx : lo;
        hi = dx > hi ? dx : hi;
        ASSERT_EQ(p.active[0], 1);
        ASSERT_EQ(p.pattern_timer[0].fn, at<pipe_plant_timer_bob>());
    }
    EXPECT_FLOAT_EQ(lo, -58);
    EXPECT_FLOAT_EQ(hi, 60);
    EXPECT_FLOAT_EQ(p.points[0].y[0], p.base_y[0] - 80) << "it sways level";
}

// For both sideways directions the head travels level with the base out to 58 px, while the second
// point stays in the pipe mouth at the base.
TEST_F(PipePlantsInLevel, ASidewaysPlantPokes58PxOutWithItsSecondPointInTheMouth) {
    for (int32_t d : {PIPE_PLANT_LEFT, PIPE_PLANT_RIGHT}) {
        SCOPED_TRACE(d);
        s->pipe_plants.count = 0;
        s->player.visible = 0;
        pipe_plant_spawn(s, 144, 150, 0, 0, d);
        const pipe_plant_pool &p = s->pipe_plants;
        float reach = 0;
        // Spawned plants start inactive, so the first two frames run regardless, letting the
        // player set the plant off. After that the loop ends once the plant is back inside, or at
        // 200 frames.
        for (int f = 0; f < 200 && (f < 2 || p.active[0]); f++) {
            frames(1);
            const float dx = p.points[0].x[0] - p.base_x[0];
            reach = std::max(reach, d == PIPE_PLANT_LEFT ? -dx : dx);
            EXPECT_FLOAT_EQ(p.points[0].x[1], p.base_x[0]);
            EXPECT_FLOAT_EQ(p.points[0].y[1], p.base_y[0]);
            EXPECT_FLOAT_EQ(p.points[0].y[0], p.base_y[0]);
        }
        EXPECT_FLOAT_EQ(reach, 58);
    }
}

// A plant left at scale 0.9, as the retract leaves it, shrinks by 0.03 a frame and cannot bite
// meanwhile. The player sits on the head throughout, so the first bite marks the end of the
// shrink.
TEST_F(PipePlants, TheShrinkingHeadCannotBiteFor21Frames) {
    pipe_plant_spawn(s, 100, 200, 0, 0, PIPE_PLANT_UP);
    pipe_plant_pool &p = s->pipe_plants;
    p.active[0] = 1;
    p.sprite[0].scale_x = p.sprite[0].scale_y = 0.9f; // as the retract leaves it
    place_player(110, 210);                           // on the head
    int shrinking = 0;
    for (int f = 0; f < 40 && !s->player.dying; f++) {
        const float before = p.sprite[0].scale_x;
        pipe_plants_update(s);
        if (p.sprite[0].scale_x < before) shrinking++;
    }
    // 20 steps of 0.03 from 0.9 leave 0.30000034 in floats, still above 0.3.
    EXPECT_EQ(shrinking, 21);
    EXPECT_EQ(s->player.dying, 1) << "the frame after the shrink it bites again";
    // 0.9 − 21 × 0.03 = 0.27, the scale after the last shrink.
    EXPECT_NEAR(p.sprite[0].scale_x, 0.27f, 1e-5f);
}

// An active plant's bite square spans x 110 to 122 about the head's centre at 116; the player dies
// only where its box overlaps it.
TEST_F(PipePlants, TheBiteIsASquareOfHalfSize6AboutTheHead) {
    struct row {
        float player_x; // the head's centre is at x 116
        bool dies;
    };
    // The player's 12 px box overlaps (110, 122) once it reaches past 110.
    const row rows[] = {{98, false}, {99, true}, {121, true}, {122, false}};
    // On the right, a box starting at 121 still overlaps the square, while one starting at 122
    // only touches its edge.
    for (const row &r : rows) {
        SCOPED_TRACE(r.player_x);
        s->pipe_plants.count = 0;
        s->player.dying = 0;
        pipe_plant_spawn(s, 100, 200, 0, 0, PIPE_PLANT_UP);
        s->pipe_plants.active[0] = 1;
        place_player(r.player_x, 210);
        pipe_plants_update(s);
        EXPECT_EQ(s->player.dying, r.dies ? 1 : 0);
    }
}

// An armed, active plant spits only when its animation shows frame 3 and the head's right edge,
// 116 + 11 = 127, is right of the view's left edge. About 100 spits in 500 frames is one frame in
// five.
TEST_F(PipePlants, ItSpitsOneFrameInFiveAtTheOpenMouthFrame) {
    pipe_plant_spawn(s, 100, 200, 0, 0, PIPE_PLANT_UP);
    pipe_plant_pool &p = s->pipe_plants;
    p.active[0] = 1;
    p.may_shoot[0] = 1;
    struct row {
        int32_t frame;
        float view_x;
        uint8_t may_shoot;
        int min, max; // spits in 500 frames
    };
    const row rows[] = {
        {3, 0, 1, 70, 130},     // about 100
        {2, 0, 1, 0, 0},        // any other frame of the head
        {3, 127, 1, 0, 0},      // the head's right edge not right of the view's left
        {3, 126.5f, 1, 1, 500}, // just right of it
        {3, 0, 0, 0, 0},        // not yet armed
    };
    // The animation frame is forced before every update, since the update may advance it.
    for (const row &r : rows) {
        SCOPED_TRACE(r.view_x);
        s->camera.view[0].x = r.view_x;
        p.may_shoot[0] = r.may_shoot;
        int spits = 0;
        for (int f = 0; f < 500; f++) {
            // Clearing sounds each frame makes sounds_of count only this update's spit.
            s->sounds.count = 0;
            p.sprite[0].anim.frame = r.frame;
            pipe_plants_update(s);
            spits += sounds_of(SND_PLANT);
        }
        EXPECT_GE(spits, r.min);
        EXPECT_LE(spits, r.max);
    }
}

// Every spit adds one water drop at the head's centre and one SND_PLANT sound. Drops rise at 1 px
// a frame and drift sideways by up to 1 px either way. With the drop pool full, the sound still
// plays though no drop is added.
TEST_F(PipePlants, ASpitDropRisesFromTheHeadAndAFullDropPoolStillSounds) {
    pipe_plant_spawn(s, 100, 200, 0, 0, PIPE_PLANT_UP);
    pipe_plant_pool &p = s->pipe_plants;
    p.active[0] = 1;
    p.may_shoot[0] = 1;
    const water_drop_pool &d = s->water_drops;
    for (int f = 0; f < 300; f++) {
        p.sprite[0].anim.frame = 3;
        const int before = d.count;
        s->sounds.count = 0;
        pipe_plants_update(s);
        ASSERT_EQ(d.count - before, sounds_of(SND_PLANT)) << "a sound with every drop";
    }
    ASSERT_GT(d.count, 20);
    EXPECT_FLOAT_EQ(d.box[0].x, 116) << "from the head's centre";
    float lo = 1, hi = -1;
    for (int k = 0; k < d.count; k++) {
        EXPECT_FLOAT_EQ(d.my[k].speed, -1) << "upward at 1 px a frame";
        lo = std::min(lo, d.mx[k].speed);
        hi = std::max(hi, d.mx[k].speed);
    }
    EXPECT_GE(lo, -1);
    EXPECT_LE(hi, 1);
    EXPECT_LT(lo, -0.5f) << "both ways";
    EXPECT_GT(hi, 0.5f);
    // Setting the count by hand makes every later water_drop_spawn find the pool full.
    s->water_drops.count = WATER_DROP_MAX;
    s->sounds.count = 0;
    int spits = 0;
    for (int f = 0; f < 100; f++) {
        p.sprite[0].anim.frame = 3;
        s->sounds.count = 0;
        pipe_plants_update(s);
        spits += sounds_of(SND_PLANT);
    }
    EXPECT_GT(spits, 0);
    EXPECT_EQ(s->water_drops.count, WATER_DROP_MAX);
}

// The head at (126, 206) sits 10 px right of and above the base at (116, 216), and the update
// moves it before turning it. At speed 2 it reaches x 128, so the angle is atan2(10, −12), head to
// base; at speed −2 it is back at 126, giving atan2(−10, 10), base to head.
TEST_F(PipePlants, UprightHeadsTurnAlongTheStemOnlyWhileMovingSideways) {
    pipe_plant_spawn(s, 100, 200, 0, 0, PIPE_PLANT_UP);
    pipe_plant_pool &p = s->pipe_plants;
    p.active[0] = 1;
    p.points[0].x[0] = 126; // 10 right of the base, 10 above it
    p.points[0].y[0] = 206;
    p.m0x[0].speed = 2;
    p.m0y[0].speed = 0;
    pipe_plants_update(s);
    EXPECT_NEAR(p.sprite[0].angle, std::atan2(10.0, -12.0), 1e-5) << "from head to base";
    p.m0x[0].speed = -2;
    pipe_plants_update(s);
    EXPECT_NEAR(p.sprite[0].angle, std::atan2(-10.0, 10.0), 1e-5) << "from base to head";
    const float kept = p.sprite[0].angle;
    // With no sideways speed the angle is left as it was.
    p.m0x[0].speed = 0;
    p.m0y[0].speed = -2;
    pipe_plants_update(s);
    EXPECT_FLOAT_EQ(p.sprite[0].angle, kept);
}

// A right-facing plant runs 103 frames into its pattern, then the view scrolls to x 200, leaving
// the pipe off the left edge. It starts retracting the next frame but is never put to rest, so it
// is still active 300 frames later.
TEST_F(PipePlantsInLevel, APlantRetractingOffTheLeftEdgeStaysOutSinking) {
    s->player.visible = 0;
    pipe_plant_spawn(s, 144, 150, 0, 0, PIPE_PLANT_RIGHT);
    pipe_plant_pool &p = s->pipe_plants;
    frames(5 + 40 + 58);
    s->camera.view[0].x = 200; // the pipe at x 144 has scrolled off
    frames(1);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_pipe_plant_retract);
    frames(300);
    EXPECT_EQ(p.active[0], 1) << "no rest was armed";
}

// Removing slot 0 moves the second plant, a left-facing shooter spawned at (300, 200), into it. It
// keeps its base 300 + 16 = 316, direction, shooter flag, pattern timer and points, whose
// left-facing base y is 220.
TEST_F(PipePlants, RemovalMovesTheLastPlantWithItsTimersAndPoints) {
    pipe_plant_spawn(s, 100, 200, 0, 0, PIPE_PLANT_UP);
    pipe_plant_spawn(s, 300, 200, 0, 1, PIPE_PLANT_LEFT);
    s->pipe_plants.pattern_timer[1] = {9, index_thunk<pipe_plant_timer_rest>};
    pipe_plant_remove(s, 0);
    const pipe_plant_pool &p = s->pipe_plants;
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.base_x[0], 316);
    EXPECT_EQ(p.shooter[0], 1);
    EXPECT_EQ(p.direction[0], PIPE_PLANT_LEFT);
    EXPECT_EQ(p.pattern_timer[0].frames, 9);
    EXPECT_FLOAT_EQ(p.points[0].y[3], 220);
}

// Draws one active stem 60 px tall onto the screen at screen x 100.5 and checks colours at fixed
// pixels, at full and 0.9 scale; it then checks that an inactive plant draws nothing.
TEST_F(LevelTest, AStemIsBeadedAndTheDarkDotShowsOnlyAtFullSize) {
    s->camera.offset_x[0] = -100;                          // the view starts at x 100
    pipe_plant_spawn(s, 184.5f, 100, 0, 0, PIPE_PLANT_UP); // the stem on x 100.5 on screen
    pipe_plant_pool &p = s->pipe_plants;
    p.active[0] = 1;
    // A stem rising straight up 60 px from the base at (200, 116).
    p.points[0].y[0] = 56;
    p.points[0].y[1] = 86;
    al_set_target_bitmap(render->screen);
    // Reads a screen pixel as an {r, g, b} vector, so expected colours compare and print as lists.
    auto at_screen = [&](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
        return std::vector<int>{r, g, b};
    };
    // The dark dot at the head's point (100, 56) must show at scale 1 and not at 0.9. The green
    // core at y 80 and some white bead between y 50 and 119 show at both scales.
    for (float scale : {1.0f, 0.9f}) {
        SCOPED_TRACE(scale);
        p.sprite[0].scale_x = scale;
        al_clear_to_color(al_map_rgb(0, 0, 255));
        pipe_plants_draw_stems(s, render);
        if (scale == 1.0f)
            EXPECT_EQ(at_screen(100, 56), (std::vector<int>{100, 0, 0})) << "the dot";
        else
            EXPECT_NE(at_screen(100, 56), (std::vector<int>{100, 0, 0}));
        EXPECT_EQ(at_screen(100, 80), (std::vector<int>{124, 252, 0})) << "the stem's core";
        EXPECT_EQ(at_screen(140, 80), (std::vector<int>{0, 0, 255})) << "nothing beside it";
        bool bead = false;
        for (int y = 50; y < 120; y++)
            for (int x = 90; x < 110; x++)
                bead = bead || at_screen(x, y) == std::vector<int>{255, 255, 255};
        EXPECT_TRUE(bead);
    }
    // Clearing active and redrawing must leave the core pixel blue.
    p.active[0] = 0;
    al_clear_to_color(al_map_rgb(0, 0, 255));
    pipe_plants_draw_stems(s, render);
    EXPECT_EQ(at_screen(100, 80), (std::vector<int>{0, 0, 255})) << "a plant inside is not drawn";
}
