/*
 * Tests the flame jumper cycle: a jumper spawns at y 270 rising 6 px a frame with no gravity, and
 * its step timer sheds six sparks each time; once a step sees it above its peak, the jumper is
 * flipped upside down and given an acceleration of 1, then it rests without speed and relaunches
 * on a timer. The frame helper follows the level's order of timers, then motion, then refresh, so
 * a step sees the box as it was before that frame's move. Sparks are flame particles that fade in
 * stages of 12 updates and go after the last.
 */
#include "actors/flame_jumpers.h"

#include <algorithm>

#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
class FlameJumpers : public ActorTest {
  protected:
    // One frame of a jumper as the level update runs it: timers, then motion
    // and the refresh. Returns whether the step timer fired a step.
    void frame() {
        flame_jumper_pool &p = s->flame_jumpers;
        // Timers run before motion, so a step reads the previous frame's position.
        timers_tick(s, p.step_timer, p.count);
        motion_apply_all(p.box, p.mx, p.my, p.count, s->fps);
        boxes_refresh(p.box, p.count);
    }
};
} // namespace

TEST_F(FlameJumpers, AJumperSpawnsBelowTheStageRisingWithItsGlowAndLight) {
    // The box starts at y 270, and 180 becomes peak_y.
    flame_jumper_spawn(s, 120, 180);
    const flame_jumper_pool &p = s->flame_jumpers;
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 120);
    EXPECT_FLOAT_EQ(p.box[0].y, 270);
    EXPECT_FLOAT_EQ(p.box[0].w, 14);
    EXPECT_FLOAT_EQ(p.peak_y[0], 180);
    EXPECT_EQ(p.my[0].speed, -6.0f);
    EXPECT_EQ(p.my[0].max, 6.0f);
    EXPECT_EQ(p.my[0].accel, 0.0f);
    EXPECT_EQ(p.mx[0].max, 6.0f);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_flame_jumper);
    EXPECT_EQ(p.sprite[0].anim.loop, 1);
    EXPECT_EQ(p.sprite[0].anchor, ANCHOR_CENTRE);
    EXPECT_FLOAT_EQ(p.sprite[0].tint.r, 170 / 255.0f);
    EXPECT_FLOAT_EQ(p.sprite[0].tint.a, 100 / 255.0f);
    EXPECT_EQ(p.glow[0].anim.getter, frame_flame_jumper_glow);
    EXPECT_EQ(p.glow[0].anim.loop, 0);
    EXPECT_FLOAT_EQ(p.glow[0].tint.a, 10 / 255.0f);
    EXPECT_EQ(p.light[0], BMP_INVERTED_BIGLIGHT);
    EXPECT_EQ(p.step_timer[0].frames, 6);
    // Starting from one jumper, MAX + 1 more spawns leave the pool at its cap.
    for (int i = 1; i < FLAME_JUMPER_MAX + 2; i++)
        flame_jumper_spawn(s, 0, 0);
    EXPECT_EQ(p.count, FLAME_JUMPER_MAX);

    s->view_triggers.count = 0;
    // Queued with a trigger that fires once 351 passes 350; the 90 carries through to peak_y.
    flame_jumper_queue_spawn(s, 400, 90, 350);
    ASSERT_EQ(s->view_triggers.count, 1);
    s->flame_jumpers.count = 0;
    triggers_fire(s, &s->view_triggers, 351);
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.peak_y[0], 90);
}

TEST_F(FlameJumpers, ItTurnsUpToFiveFramesPastItsPeakRestsHalfASecondAndLeapsAgain) {
    struct row {
        const char *what;
        float peak;
        int turn_step; // the step that first sees it above the peak
    };
    // A step sees the box at y 276 - 30 k: 246, 216, 186, 156 ...
    const row rows[] = {
        {"a peak at 270 turns at the first step", 270, 1},
        {"a peak just above the first step's y", 246.5f, 1},
        {"a peak on the first step's y waits a step", 246, 2},
        {"a peak at 200 is passed at 198, seen at 186", 200, 3},
    };
    // Turning needs the seen y strictly above the peak: 246.5 turns at step 1, but 246 waits for
    // step 2 at 216.
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->flame_jumpers.count = 0;
        s->flame_particles.count = 0;
        flame_jumper_spawn(s, 100, r.peak);
        const flame_jumper_pool &p = s->flame_jumpers;
        int steps = 0, turned_at = 0, rest_tick = 0, relaunch_tick = 0;
        float turn_y = 0, top = 400;
        for (int t = 1; t <= 200 && relaunch_tick == 0; t++) {
            // Steps are counted by new sparks, since each step in the air sheds some.
            const int before = s->flame_particles.count;
            const float accel = p.my[0].accel, speed = p.my[0].speed;
            frame();
            if (s->flame_particles.count > before) steps++;
            // An acceleration of 1.0 marks the turn.
            if (turned_at == 0 && p.my[0].accel == 1.0f) {
                turned_at = steps;
                turn_y = p.box[0].y - p.my[0].speed; // the y the step saw
                ASSERT_EQ(p.sprite[0].flags, 2) << "upside down";
            }
            top = std::min(top, p.box[0].y);
            // The rest starts on the frame the acceleration drops from 1.0 to 0: speed zero, no
            // sparks, and the box below 270.
            if (rest_tick == 0 && accel == 1.0f && p.my[0].accel == 0.0f) {
                rest_tick = t;
                EXPECT_EQ(p.my[0].speed, 0.0f);
                EXPECT_EQ(s->flame_particles.count, before) << "no sparks as the rest starts";
                EXPECT_GT(p.box[0].y, 270.0f);
            }
            // The relaunch is the frame the speed jumps from 0 to -6.
            if (rest_tick != 0 && speed == 0.0f && p.my[0].speed == -6.0f) relaunch_tick = t;
        }
        EXPECT_EQ(turned_at, r.turn_step);
        EXPECT_NEAR(turn_y - top, 27.0f, 1e-3f) << "it rises 27 px more as it slows";
        ASSERT_GT(rest_tick, 0);
        EXPECT_EQ(relaunch_tick - rest_tick, 29) << "the rest lasts 29 ticks";
        EXPECT_EQ(p.sprite[0].flags, 0) << "upright again";
        EXPECT_EQ(p.my[0].accel, 0.0f) << "rising without gravity";
    }
}

TEST_F(FlameJumpers, EveryStepInTheAirShedsSixSparksAroundTheJumper) {
    // Five frames give the first step at tick 5, which sees the box at 246.
    flame_jumper_spawn(s, 100, 50);
    for (int t = 0; t < 5; t++)
        frame();
    const flame_particle_pool &f = s->flame_particles;
    ASSERT_EQ(f.count, 6);
    const float y = 246; // where the step saw the box
    for (int i = 0; i < f.count; i++) {
        SCOPED_TRACE(i);
        // x 96 to 110 is the jumper's 100 to 114 span shifted left by 4; y covers its 14 px height
        // from 246.
        EXPECT_GE(f.box[i].x, 96.0f);
        EXPECT_LE(f.box[i].x, 110.0f);
        EXPECT_GE(f.box[i].y, y);
        EXPECT_LE(f.box[i].y, y + 14);
        EXPECT_FLOAT_EQ(f.box[i].w, 6);
        EXPECT_FLOAT_EQ(f.box[i].x2, f.box[i].x + 6) << "refreshed";
        EXPECT_LE(std::abs(f.mx[i].speed), 1.0f);
        EXPECT_EQ(f.mx[i].max, std::abs(f.mx[i].speed)) << "constant speed";
        EXPECT_EQ(f.my[i].max, std::abs(f.my[i].speed));
        EXPECT_EQ(f.fade[i].rate, 0.09f);
        EXPECT_EQ(f.fade[i].grow, -0.08f);
        EXPECT_LE(std::abs(f.fade[i].spin), 0.01f);
        EXPECT_EQ(f.sprite[i].anim.getter, frame_flame_particle);
    }
}

TEST_F(FlameJumpers, AFullParticlePoolTakesNoSparksButTheDrawsStillHappen) {
    // The pool is full before the step, so no spark fits.
    s->flame_particles.count = FLAME_PARTICLE_MAX;
    flame_jumper_spawn(s, 100, 50);
    // Same seed twice: after a full-pool step the generator must stand 24 draws on, so the random
    // sequence does not depend on whether sparks fit.
    game_srand(99);
    flame_jumper_timer_step(s, 0);
    EXPECT_EQ(s->flame_particles.count, FLAME_PARTICLE_MAX);
    const int32_t after_full = game_rand();
    game_srand(99);
    for (int n = 0; n < 6 * 4; n++)
        game_rand();
    EXPECT_EQ(after_full, game_rand()) << "four values for each of the six sparks";
    EXPECT_EQ(s->flame_jumpers.step_timer[0].frames, 6) << "and the next step is armed";
}

TEST_F(FlameJumpers, TheRelaunchIsHeardOnlyWhileTheJumperOverlapsTheView) {
    struct row {
        const char *what;
        float x;
        int sounds;
    };
    // View 0 is (0, 0) to (480, 270); the jumper is 14 wide.
    const row rows[] = {
        {"inside", 200, 1},
        {"its right edge on the view's x", -14, 0},
        {"a pixel in on the left", -13, 1},
        {"on the view's right edge", 480, 0},
        {"a pixel in on the right", 479, 1},
    };
    // Overlap with the view must be strict: x -14 ends at 0 and x 480 starts at 480, both only
    // touching.
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->flame_jumpers.count = 0;
        s->sounds.count = 0;
        flame_jumper_spawn(s, r.x, 100);
        // Below the stage and upside down, as a resting jumper is before its relaunch.
        box_make(&s->flame_jumpers.box[0], r.x, 280, 14, 14);
        s->flame_jumpers.sprite[0].flags = 2;
        flame_jumper_timer_relaunch(s, 0);
        EXPECT_EQ(sounds_of(SND_FLAME), r.sounds);
        if (r.sounds) {
            // The sound is placed at the jumper's centre, x + 7.
            EXPECT_FLOAT_EQ(s->sounds.xs[0], r.x + 7);
        }
        EXPECT_EQ(s->flame_jumpers.my[0].speed, -6.0f);
        EXPECT_EQ(s->flame_jumpers.sprite[0].flags, 0);
        EXPECT_EQ(s->flame_jumpers.step_timer[0].frames, 6);
    }
}

TEST_F(FlameJumpers, ASparkTurnsToTransparentBlackAtItsThirtySixthUpdateAndGoesAtTheNext) {
    flame_jumper_spawn(s, 100, 50);
    // One step sheds six sparks; setting count to 1 keeps only the first.
    flame_jumper_timer_step(s, 0);
    s->flame_particles.count = 1;
    const flame_particle_pool &f = s->flame_particles;
    for (int call = 1; call <= 36; call++) {
        flame_particles_update(s);
        ASSERT_EQ(f.count, 1) << call;
        // The fade stage rises by one every 12 updates: 0 for calls 1 to 11, and 3 at call 36.
        ASSERT_EQ(f.fade[0].stage, call / 12) << call;
    }
    EXPECT_EQ(f.sprite[0].tint.a, 0.0f);
    EXPECT_EQ(f.sprite[0].tint.r, 0.0f);
    // grow of -0.08 applied 36 times takes 2.88 off the starting scale of 1.
    EXPECT_NEAR(f.sprite[0].scale_x, 1.0f - 36 * 0.08f, 1e-4f);
    // The 37th update removes it.
    flame_particles_update(s);
    EXPECT_EQ(f.count, 0);
}

TEST_F(FlameJumpers, RemovalsMoveBothSpritesThePeakAndTheLight) {
    flame_jumper_spawn(s, 0, 10);
    flame_jumper_spawn(s, 50, 20);
    // Marks jumper 1's light and glow so removing slot 0 shows them moving.
    s->flame_jumpers.light[1] = 7;
    s->flame_jumpers.glow[1].flags = 3;
    flame_jumper_remove(s, 0);
    ASSERT_EQ(s->flame_jumpers.count, 1);
    EXPECT_FLOAT_EQ(s->flame_jumpers.box[0].x, 50);
    EXPECT_FLOAT_EQ(s->flame_jumpers.peak_y[0], 20);
    EXPECT_EQ(s->flame_jumpers.light[0], 7);
    EXPECT_EQ(s->flame_jumpers.glow[0].flags, 3);
}
