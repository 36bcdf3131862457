/*
 * Checks the effect pools: dust bursts sized by the box they cover, puffs, snowflakes, and the
 * ambient and effect sprite pools. Each is checked for its spawn values, lifetime and capacity.
 * Every test gets a fresh state at 60 fps with seed 7, so the random spawn values repeat from run
 * to run.
 */
#include <gtest/gtest.h>

#include "actors/effects.h"
#include "core/assets.h"
#include "core/motion.h"
#include "core/platform/game_rand.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
struct Effects : ::testing::Test {
    game_state *s = nullptr;
    void SetUp() override {
        s = state_alloc();
        s->fps = 60;
        // A fixed seed keeps the random dust counts, rates and positions the same on every run.
        game_srand(7);
    }
    void TearDown() override { state_free(s); }
};
} // namespace

TEST_F(Effects, DustBurstsByAreaAndStopsAtTheCapacity) {
    // A 16x16 box gives 26 particles, 3x3 gives one and 1x1 none; starting from 3990 only 10 fit
    // under the cap of 4000, and from 4000 none do.
    struct {
        float w, h;
        int start, added;
    } cases[] = {
        {16, 16, 0, 26}, {3, 3, 0, 1}, {16, 16, 3990, 10}, {16, 16, 4000, 0}, {1, 1, 0, 0}};
    for (auto &c : cases) {
        s->dust_particles.count = c.start;
        box b;
        box_make(&b, 100, 50, c.w, c.h);
        dust_burst(s, &b, -0.5f);
        EXPECT_EQ(s->dust_particles.count - c.start, c.added)
            << c.w << "x" << c.h << " from " << c.start;
    }
    s->dust_particles.count = 0;
    box b;
    box_make(&b, 100, 50, 16, 16);
    dust_burst(s, &b, -0.5f);
    const dust_particle_pool &p = s->dust_particles;
    for (int i = 0; i < p.count; i++) {
        EXPECT_GE(p.box[i].x, 100.0f);
        EXPECT_LE(p.box[i].x, 116.0f);
        EXPECT_GE(p.box[i].y, 50.0f);
        EXPECT_LE(p.box[i].y, 66.0f);
        EXPECT_FLOAT_EQ(p.box[i].w, 3.0f);
        EXPECT_FLOAT_EQ(p.box[i].x2, 0.0f); // refreshed later by the level update
        EXPECT_FLOAT_EQ(p.mx[i].speed, -0.5f);
        // The accel equals the speed passed in, and the maximum is 1.
        EXPECT_FLOAT_EQ(p.mx[i].accel, -0.5f);
        EXPECT_FLOAT_EQ(p.mx[i].max, 1.0f);
        // Each particle draws its own fade rate between 0.03 and 0.13.
        EXPECT_GE(p.fade[i].rate, 0.03f);
        EXPECT_LE(p.fade[i].rate, 0.13f);
        EXPECT_FLOAT_EQ(p.fade[i].grow, 0.051f);
        EXPECT_FLOAT_EQ(p.sprite[i].tint.a, 0.0f);
        EXPECT_EQ(p.sprite[i].anim.getter, frame_dust);
        EXPECT_EQ(p.sprite[i].anim.loop, 0);
        EXPECT_EQ(p.sprite[i].bitmap, BMP_MASTER);
    }
}

TEST_F(Effects, DustGreysOutAndEndsWithItsStrip) {
    box b;
    box_make(&b, 0, 0, 3, 3);
    dust_burst(s, &b, 0.0f);
    ASSERT_EQ(s->dust_particles.count, 1);
    // Fixes the rate at 0.1 so that the fade can be predicted.
    s->dust_particles.fade[0].rate = 0.1f;
    dust_particles_update(s);
    // One update takes the alpha to 1 - 0.3 * 0.1 = 0.97 and grows the scale by 0.051.
    EXPECT_NEAR(s->dust_particles.sprite[0].tint.a, 1.0f - 0.3f * 0.1f, 1e-5f);
    EXPECT_NEAR(s->dust_particles.sprite[0].scale_x, 1.051f, 1e-5f);
    int frames = 1;
    while (s->dust_particles.count > 0 && frames < 100) {
        dust_particles_update(s);
        frames++;
    }
    EXPECT_EQ(s->dust_particles.count, 0);
    EXPECT_NEAR(frames, 33, 2); // three stages of about 1 / rate frames
}

TEST_F(Effects, PuffsKeepTheirSpeedsAndFadeOutInAboutThirtyFrames) {
    puff_spawn(s, 10, 20, -1.2f, 0.4f);
    puff_spawn(s, 10, 20, 0.0f, 0.0f);
    const puff_pool &p = s->puffs;
    ASSERT_EQ(p.count, 2);
    EXPECT_FLOAT_EQ(p.box[0].w, 14.0f);
    EXPECT_FLOAT_EQ(p.box[0].cx, 17.0f); // refreshed
    EXPECT_EQ(p.sprite[0].anim.getter, frame_sparkle);
    // Ten moves at the state's fps give x = 10 + 10 * -1.2 = -2, while both speeds stay as
    // spawned.
    for (int k = 0; k < 10; k++)
        motion_apply_all(s->puffs.box, s->puffs.mx, s->puffs.my, p.count, s->fps);
    EXPECT_FLOAT_EQ(p.mx[0].speed, -1.2f);
    EXPECT_FLOAT_EQ(p.my[0].speed, 0.4f);
    EXPECT_NEAR(p.box[0].x, -2.0f, 1e-4f);
    EXPECT_FLOAT_EQ(p.box[1].x, 10.0f);
    int frames = 0;
    while (s->puffs.count > 0 && frames < 100) {
        puffs_update(s);
        frames++;
    }
    EXPECT_NEAR(frames, 30, 1);
    // Forty spawns stop at the pool's 32.
    for (int k = 0; k < 40; k++)
        puff_spawn(s, 0, 0, 1, 1);
    EXPECT_EQ(s->puffs.count, 32);
}

TEST_F(Effects, SnowflakesStartAboveTheLevelAcrossTheView) {
    // The view spans x 1000 to 1480, and flakes spawn from 1000 up to 1580, 100 px past its right
    // edge, at y -10 above the level.
    box_make(&s->camera.view[0], 1000, 0, 480, 270);
    // 1100 calls meet 1024 slots.
    for (int k = 0; k < 1100; k++)
        snowflake_spawn(s);
    const snowflake_pool &p = s->snowflakes;
    EXPECT_EQ(p.count, 1024);
    for (int i = 0; i < p.count; i++) {
        EXPECT_GE(p.box[i].x, 1000.0f);
        EXPECT_LE(p.box[i].x, 1580.0f);
        EXPECT_FLOAT_EQ(p.box[i].y, -10.0f);
        EXPECT_LE(p.mx[i].speed, -0.1f);
        EXPECT_GE(p.mx[i].speed, -0.4f);
        EXPECT_FLOAT_EQ(p.my[i].speed, 0.3f);
        EXPECT_FLOAT_EQ(p.sprite[i].tint.a, 1.0f);
    }
}

TEST_F(Effects, AmbientAndEffectSpritesRefuseThe129th) {
    // Each spawn returns the index it filled, 0 to 127, and -1 once all 128 slots are taken.
    for (int k = 0; k < 128; k++) {
        ASSERT_EQ(ambient_sprite_spawn(s, frame_leaf, 5, 6), k);
        ASSERT_EQ(fx_sprite_spawn(s, frame_pimbor_effect, 5, 6), k);
    }
    EXPECT_EQ(ambient_sprite_spawn(s, frame_leaf, 5, 6), -1);
    EXPECT_EQ(fx_sprite_spawn(s, frame_pimbor_effect, 5, 6), -1);
    EXPECT_EQ(s->ambient_sprites.count, 128);
    const fx_sprite_pool &f = s->fx_sprites;
    EXPECT_FLOAT_EQ(f.box[0].cx, 6.5f);
    EXPECT_FLOAT_EQ(f.mx[0].max, 3.0f);
    EXPECT_EQ(f.sprite[0].anim.loop, 1);
    EXPECT_EQ(f.sprite[0].anim.getter, frame_pimbor_effect);
    // Effect sprites start with no fade and no light bitmap.
    EXPECT_FLOAT_EQ(f.fade_rate[0], 0.0f);
    EXPECT_EQ(f.light_bitmap[0], 0);
}
