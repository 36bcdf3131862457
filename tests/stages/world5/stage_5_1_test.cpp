/*
 * Stage 5-1 is checked here as the World5StageTest fixture builds it into t. Drawing is checked by
 * running stage_5_1_draw under a draw_recorder, which captures each line or bitmap call, and by
 * reading back pixels of render->screen. Placement is read straight from the actor pools after the
 * build. Behaviour is driven frame by frame with put, step and steps_until, with held input
 * through in.
 */
#include "stages/world5/stage_5_1.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "stages/world5/sunset.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/world5/world5_fixture.h"

namespace {
class Stage51Test : public World5StageTest {
  protected:
    // A fresh 5-1 is built before every test. A test that needs another clean start within one run
    // calls build again itself.
    void SetUp() override {
        World5StageTest::SetUp();
        build(stage_5_1_new);
    }
    // This turns a 0..1 tint channel into 0..255, rounding to nearest, so 150 / 255 comes back as
    // 150.
    static int green(const drawn &d) { return static_cast<int>(d.tint.g * 255.0f + 0.5f); }
};
} // namespace

// Each line is horizontal, since y equals h, at its own row across the full 480 width. Red stays
// at 1 and blue at 0 while green rises down the screen.
TEST_F(Stage51Test, TheSkyIsTwoHundredSeventyLinesFromOrangeToYellow) {
    draw_recorder rec;
    al_set_target_bitmap(render->screen);
    stage_5_1_draw(t, render);
    const std::vector<drawn> lines = rec.lines();
    ASSERT_EQ(lines.size(), 270u);
    const struct {
        int line, green;
    } cases[] = {{0, 100}, {1, 100}, {2, 101}, {135, 167}, {268, 234}, {269, 234}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.line);
        const drawn &d = lines[c.line];
        EXPECT_EQ(green(d), c.green);
        EXPECT_FLOAT_EQ(d.tint.r, 1.0f);
        EXPECT_FLOAT_EQ(d.tint.b, 0.0f);
        EXPECT_FLOAT_EQ(d.x, 0.0f);
        EXPECT_FLOAT_EQ(d.w, 480.0f);
        EXPECT_FLOAT_EQ(d.y, static_cast<float>(c.line));
        EXPECT_FLOAT_EQ(d.h, static_cast<float>(c.line));
        EXPECT_FLOAT_EQ(d.thickness, 1.0f);
    }
    EXPECT_EQ(rec.calls[0].kind, DRAWN_LINE) << "the sky first, no clear under it";
    // Painted, mid-band: the row a line lands on carries its colour.
    EXPECT_EQ(px(render->screen, 240, 100, 0), 255);
    EXPECT_NEAR(px(render->screen, 240, 100, 1), 150, 1);
    EXPECT_EQ(px(render->screen, 240, 100, 2), 0);
}

TEST_F(Stage51Test, TheCloudsMoveWithTheTilesOnWholePixelsRoundedDown) {
    // The four cloud bitmaps get solid 64x32 pixels, so each one appears as a distinct bitmap in
    // the recorded calls.
    for (int id : {BMP_BLACK_CLOUD5, BMP_BLACK_CLOUD6, BMP_BLACK_CLOUD7, BMP_BLACK_CLOUD8})
        solid_bitmap(id, 64, 32, al_map_rgb(20, 20, 20));
    al_set_target_bitmap(render->screen);
    for (float offset : {0.0f, -200.5f}) {
        SCOPED_TRACE(offset);
        t->camera.offset_x[0] = offset;
        draw_recorder rec;
        stage_5_1_draw(t, render);
        std::vector<drawn> clouds;
        // Anything drawn from the tileset or the master sheet is dropped, which leaves the cloud
        // row in draw order.
        for (const drawn &d : rec.calls)
            if (d.kind == DRAWN_BITMAP && d.bitmap != render->bitmaps[BMP_TILESET] &&
                d.bitmap != render->bitmaps[BMP_MASTER])
                clouds.push_back(d);
        ASSERT_GE(clouds.size(), 8u);
        for (int k = 0; k < SUNSET_CLOUDS; k++) {
            SCOPED_TRACE(k);
            EXPECT_EQ(clouds[k].bitmap, render->bitmaps[SUNSET_CLOUD_ROW[k].bitmap]);
            EXPECT_EQ(clouds[k].flags, 0);
            EXPECT_FLOAT_EQ(clouds[k].y, SUNSET_CLOUD_ROW[k].y);
        }
        // The clouds move one to one with the tiles and are then floored. At offset -200.5, -96
        // becomes -296.5 and then -297, 320 becomes 119.5 and then 119, and 3360 becomes 3159.5
        // and then 3159.
        EXPECT_FLOAT_EQ(clouds[0].x, offset == 0.0f ? -96.0f : -297.0f);
        EXPECT_FLOAT_EQ(clouds[1].x, offset == 0.0f ? 320.0f : 119.0f);
        EXPECT_FLOAT_EQ(clouds[7].x, offset == 0.0f ? 3360.0f : 3159.0f);
    }
}

TEST_F(Stage51Test, TheRideThePipesAndTheCirclersStandInTheirPoolsInOrder) {
    ASSERT_EQ(t->trigger_platforms.count, 1);
    const trigger_platform_pool &r = t->trigger_platforms;
    EXPECT_FLOAT_EQ(r.box[0].x, 944.0f);
    EXPECT_FLOAT_EQ(r.box[0].y, 32.0f);
    EXPECT_FLOAT_EQ(r.trigger_x[0], 968.0f);
    EXPECT_FLOAT_EQ(r.fall_x[0], 1600.0f);
    EXPECT_EQ(r.sprite[0].anim.getter, nullptr) << "the lattice bar";
    ASSERT_EQ(t->warp_pipes.count, 2);
    const warp_pipe_pool &w = t->warp_pipes;
    EXPECT_FLOAT_EQ(w.box[0].x, 927.0f);
    EXPECT_FLOAT_EQ(w.box[0].y, 192.0f);
    EXPECT_FLOAT_EQ(w.dest_x[0], 944.0f);
    EXPECT_FLOAT_EQ(w.dest_y[0], -16.0f);
    EXPECT_EQ(w.launch_vx[0], 0.0f);
    EXPECT_FLOAT_EQ(w.box[1].x, 2383.0f);
    EXPECT_FLOAT_EQ(w.box[1].y, 208.0f);
    EXPECT_FLOAT_EQ(w.dest_x[1], 2408.0f);
    EXPECT_FLOAT_EQ(w.dest_y[1], 32.0f);
    EXPECT_FLOAT_EQ(w.launch_vx[1], 10.0f);
    EXPECT_FLOAT_EQ(w.launch_vy[1], -2.0f);
    // Both pipes come out inside this stage at their dest points, which the low-pipe test below
    // checks against the player's position.
    EXPECT_EQ(w.target[0], nullptr);
    EXPECT_EQ(w.target[1], nullptr);
    const float xs[] = {2464, 2512, 2560, 2592, 2640, 2672, 2720, 2752, 2800, 2832};
    const float speeds[] = {0.2f, 0.2f, -0.2f, 0.2f, -0.2f, 0.2f, -0.2f, 0.2f, -0.2f, 0.2f};
    ASSERT_EQ(t->winged_circlers.count, 10);
    for (int i = 0; i < 10; i++) {
        SCOPED_TRACE(i);
        const winged_circler_pool &c = t->winged_circlers;
        EXPECT_FLOAT_EQ(c.centre_x[i], xs[i]);
        EXPECT_FLOAT_EQ(c.centre_y[i], 48.0f);
        EXPECT_FLOAT_EQ(c.radius[i], 2.0f);
        EXPECT_FLOAT_EQ(c.angular_speed[i], speeds[i]);
        EXPECT_EQ(c.angle[i], 0.0f);
    }
    // Circling: the box's top-left stays on the radius around its centre.
    for (int f = 0; f < 7; f++)
        step();
    for (int i = 0; i < 10; i++) {
        const box &b = t->winged_circlers.box[i];
        EXPECT_NEAR(std::hypot(b.x - xs[i], b.y - 48.0f), 2.0f, 0.01f) << i;
    }
}

TEST_F(Stage51Test, APlayerWalkingPastBelowSetsTheRideOffWhichCarriesRightThenDrops) {
    put(945.0f, 224.0f); // right edge beyond 968 on the ground below
    // This sets the player's right edge at 969.5, just past trigger_x 968, while the player stands
    // on the ground below the ride.
    t->player.box.x = 969.0f - t->player.box.w + 0.5f;
    box_refresh(&t->player.box);
    const trigger_platform_pool &r = t->trigger_platforms;
    const int n = steps_until([&] { return r.box[0].x > 944.0f; }, 30);
    ASSERT_GT(n, 0);
    EXPECT_LE(n, 6) << "a 0.1 s poll: at most 5 ticks, then the first move";
    const float x0 = r.box[0].x;
    step();
    // Once started, the ride moves right 1 pixel a frame and keeps its height.
    EXPECT_NEAR(r.box[0].x - x0, 1.0f, 1e-4f);
    EXPECT_FLOAT_EQ(r.box[0].y, 32.0f);
    // Ridden to its fall x: then it drops at 6 a frame.
    EXPECT_GT(steps_until([&] { return r.count == 0 || r.box[0].y > 32.0f; }, 700), 0);
    // The ride must still be in the pool when it starts to fall, not removed before that.
    ASSERT_EQ(r.count, 1);
    EXPECT_GT(r.box[0].x2, 1600.0f);
    const float y0 = r.box[0].y;
    step();
    EXPECT_NEAR(r.box[0].y - y0, 6.0f, 1e-3f);
}

TEST_F(Stage51Test, TheLowPipeDropsThePlayerOntoTheRideAndTheCannonShootsItRight) {
    const struct {
        int pipe;
        int32_t sound_out;
        float dest_x, dest_y, vx;
    } cases[] = {{0, SND_PIPE, 944.0f, -16.0f, 0.0f}, {1, SND_CANNON, 2408.0f, 32.0f, 10.0f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.pipe);
        // Each case rebuilds the stage, so the second pipe is entered from a clean state.
        build(stage_5_1_new);
        const box &pipe = t->warp_pipes.box[c.pipe];
        put(pipe.x + 8.0f, pipe.y);
        in.hold(ACTION_DOWN);
        // Sounds are cleared right before the step, so heard counts only what this entry played,
        // and later only what the exit played.
        t->sounds.count = 0;
        step();
        ASSERT_EQ(t->warp_pipes.entered[c.pipe], 1);
        EXPECT_EQ(heard(SND_PIPE), 1);
        // Down is released after entering, so the exit is not tied to holding it.
        in.hold(ACTION_DOWN, false);
        t->sounds.count = 0;
        const int n = steps_until([&] { return t->player.visible != 0; }, 120);
        EXPECT_EQ(n, 59) << "a 60-frame wait";
        EXPECT_EQ(heard(c.sound_out), 1);
        // Out at the destination, then moved by the rest of that frame: the
        // player's own speed limit takes over from the launch at once.
        EXPECT_NEAR(t->player.box.x, c.dest_x, 2.0f);
        EXPECT_NEAR(t->player.box.y, c.dest_y, 4.0f);
        // Only the cannon pipe has a launch speed, so only it gives the bounce and the dust.
        if (c.vx != 0.0f) {
            EXPECT_GT(t->player.motion_x.speed, 0.0f);
            EXPECT_LT(t->player.motion_y.speed, 0.0f) << "the stomp bounce";
            EXPECT_GE(t->player.dust_frames, 54) << "55 frames of dust";
        }
    }
}

// The cannon's shot through the level update: the launch sets the speeds,
// and the player's own limit holds from the same frame's motion on, so the
// shot is a jump to (2408, 32) and a high bounce at walking speed (1.4 px a
// frame) or, with run held, running speed (3.6). Walking, it comes down
// between the first two circlers, touching neither; running, it first meets
// the row at the fourth and bounces on from circler to circler.
TEST_F(Stage51Test, TheCannonShotMeetsTheRowOfCirclersAsItsSpeedGives) {
    struct stomp {
        int frame; // after the player shows again
        float centre_x;
        // Equality is defined so that EXPECT_EQ can compare whole vectors of stomps.
        bool operator==(const stomp &o) const { return frame == o.frame && centre_x == o.centre_x; }
    };
    const struct {
        bool run;
        float out_x, vx;
        std::vector<stomp> stomps;
        int landed;
        float land_x;
    } cases[] = {
        {false, 2409.4f, 1.4f, {}, 93, 2539.59f},
        {true, 2411.6f, 3.6f, {{51, 2592.0f}, {84, 2720.0f}, {116, 2832.0f}}, 192, 3102.82f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.run ? "run held" : "walking");
        // If the helper fails, this case stops here instead of stepping a stage that was never set
        // up.
        ASSERT_NO_FATAL_FAILURE(fire_cannon(stage_5_1_new, 1, c.run));
        EXPECT_NEAR(t->player.box.x, c.out_x, 0.01f) << "at 2408, then one step of its own";
        EXPECT_NEAR(t->player.box.y, 29.5f, 0.01f);
        EXPECT_FLOAT_EQ(t->player.motion_x.speed, c.vx) << "its own limit, not the launch's 10";
        std::vector<stomp> stomps;
        int landed = 0;
        for (int f = 1; f <= 300 && !landed; f++) {
            // A circler whose centre was in the pool before the step and is gone after it was
            // removed on this frame. This works because every centre x in the row is distinct.
            std::vector<float> before(t->winged_circlers.centre_x,
                                      t->winged_circlers.centre_x + t->winged_circlers.count);
            step();
            ASSERT_EQ(t->player.dying, 0) << "frame " << f;
            for (float x : before)
                if (std::find(t->winged_circlers.centre_x,
                              t->winged_circlers.centre_x + t->winged_circlers.count,
                              x) == t->winged_circlers.centre_x + t->winged_circlers.count)
                    stomps.push_back({f, x});
            // The loop ends at the first ground contact. landed stays 0 if none comes within 300
            // frames.
            if (t->player.contact.ground) landed = f;
        }
        EXPECT_EQ(stomps, c.stomps);
        EXPECT_EQ(landed, c.landed);
        EXPECT_NEAR(t->player.box.x, c.land_x, 0.01f);
        EXPECT_FLOAT_EQ(t->player.box.y2, 208.0f) << "on the floor";
    }
}
