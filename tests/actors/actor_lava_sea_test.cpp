/*
 * Tests the lava sea actor, whose statics hold the surface points, flares, bubbles, blobs, sparks
 * and spouts with their drops. The fixture resets and spawns it on a bare state, then reads and
 * writes its record directly and steps it one update at a time. The tests cover the spawn layout,
 * the surface bob, particle lifetimes, deaths by sinking or by a burning drop, spout timing and
 * sound, full lists, what a second spawn keeps, and the drawn surface and glow.
 */
#include "actors/actor_lava_sea.h"

#include <allegro5/allegro.h>
#include <cmath>

#include "core/assets.h"
#include "level/player.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class LavaSea : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_lava_sea_reset();
        actor_lava_sea_spawn(s);
    }
    actor_lava_sea_statics &sea() { return actor_lava_sea_record(); }
    void update() { actor_lava_sea_update(s); }
};
} // namespace

TEST_F(LavaSea, SpawnLaysTheSurfaceAndHidesTheFlares) {
    // The spawn's fixed layout: x runs from -100, left of the screen, to 500, right of a 480-wide
    // view.
    const float want[4][2] = {{-100, 280}, {90, 290}, {390, 280}, {500, 290}};
    const float accel[4] = {-0.04f, 0.04f, 0.04f, -0.04f};
    for (int k = 0; k < 4; k++) {
        EXPECT_FLOAT_EQ(sea().point_box[k].x, want[k][0]) << k;
        EXPECT_FLOAT_EQ(sea().point_box[k].y, want[k][1]) << k;
        EXPECT_FLOAT_EQ(sea().point_my[k].accel, accel[k]) << k;
        EXPECT_FLOAT_EQ(sea().point_my[k].max, 0.3f) << k;
    }
    for (const box &f : sea().flare) {
        EXPECT_FLOAT_EQ(f.x, -20.0f);
        EXPECT_FLOAT_EQ(f.x2, 0.0f) << "derived fields zero";
    }
    // Before the flare timer first fires (29 ticks), the flares' dust is at x -20.
    for (int k = 1; k < 29; k++)
        update();
    int off_screen = 0;
    for (int i = 0; i < s->dust_particles.count; i++)
        off_screen += s->dust_particles.box[i].x < -17.0f;
    EXPECT_GT(off_screen, 0);
    update(); // the 29th tick moves one flare onto the surface
    int moved = 0;
    for (const box &f : sea().flare)
        if (f.y == 266.0f) {
            moved++;
            EXPECT_GE(f.x, 0.0f);
            EXPECT_LE(f.x, 800.0f);
        }
    EXPECT_EQ(moved, 1);
}

TEST_F(LavaSea, SurfacePointsBobAtUpTo0Point3PxAFrame) {
    for (int f = 0; f < 2000; f++) {
        update();
        for (int k = 0; k < 4; k++) {
            const float y = sea().point_box[k].y, a = sea().point_my[k].accel;
            // Each point's speed stays within 0.3 either way.
            ASSERT_LE(std::fabs(sea().point_my[k].speed), 0.3f);
            // y grows downward: a point above 275 must be accelerating down and one below 278 up,
            // so each turns back inside that band.
            if (y < 275.0f) {
                ASSERT_GT(a, 0.0f) << "point " << k << " frame " << f;
            }
            if (y > 278.0f) {
                ASSERT_LT(a, 0.0f) << "point " << k << " frame " << f;
            }
            // After 600 frames, every point stays between 270 and 284.
            if (f > 600) {
                ASSERT_GT(y, 270.0f);
                ASSERT_LT(y, 284.0f);
            }
        }
    }
}

TEST_F(LavaSea, BubblesRunTheirColourStripAndEndWithIt) {
    actor_lava_sea_spawn_bubble(s);
    const float rate = sea().bubbles.fade[0].rate;
    // The rate is random within 0.003 to 0.013.
    EXPECT_GE(rate, 0.003f);
    EXPECT_LE(rate, 0.013f);
    EXPECT_FLOAT_EQ(sea().bubbles.fade[0].grow, -0.001f);
    // Later bubbles never share its rate: it is found by it.
    auto find = [&]() {
        for (int i = 0; i < sea().bubbles.count; i++)
            if (sea().bubbles.fade[i].rate == rate) return i;
        return -1;
    };
    // Stage k's alpha stays between lows[k] and highs[k]: stage 0 between 155/255 and 1, stage 1
    // between 55/255 and 155/255, and stage 2 between 0 and 55/255.
    const float lows[3] = {155 / 255.0f, 55 / 255.0f, 0.0f},
                highs[3] = {1.0f, 155 / 255.0f, 55 / 255.0f};
    int frames = 0, stage = 0;
    for (; frames < 2000; frames++) {
        update();
        const int i = find();
        if (i < 0) break;
        const color &c = sea().bubbles.sprite[i].tint;
        stage = sea().bubbles.fade[i].stage;
        if (stage < 3) {
            EXPECT_GE(c.a, lows[stage] - 1e-4f) << stage;
            EXPECT_LE(c.a, highs[stage] + 1e-4f) << stage;
        }
        // Through the first two stages, the colour holds at (255, 225, 203).
        if (stage < 2) {
            EXPECT_FLOAT_EQ(c.r, 1.0f);
            EXPECT_NEAR(c.g, 225 / 255.0f, 1e-4f);
            EXPECT_NEAR(c.b, 203 / 255.0f, 1e-4f);
        }
    }
    EXPECT_EQ(stage, 3) << "it ended at the strip's end stage";
    // Each stage takes about 1 / rate frames: a rate of 0.01 ends near 300 frames, within 4.
    EXPECT_NEAR(frames, 3.0f / rate, 4.0f) << "three stages of 1 / rate frames";
}

TEST_F(LavaSea, BlobsBurstWithinHalfToOneAndAHalfSecondsIntoSevenToEighteenSparks) {
    int fewest_ticks = 1000, most_ticks = 0, fewest = 1000, most = 0;
    // 3000 fresh blobs so the random burst time and spark count reach their extremes.
    for (int k = 0; k < 3000; k++) {
        actor_lava_sea_reset();
        actor_lava_sea_spawn_blob(s);
        const box b = sea().blobs.box[0];
        EXPECT_GE(b.w, 2.0f);
        EXPECT_LE(b.w, 6.0f);
        EXPECT_FLOAT_EQ(b.y, 272.0f);
        const int ticks = sea().blobs.timer[0].frames - 1;
        fewest_ticks = std::min(fewest_ticks, ticks);
        most_ticks = std::max(most_ticks, ticks);
        // The burst is called directly instead of waiting for the timer.
        actor_lava_sea_blob_timer_burst(s, 0);
        EXPECT_EQ(sea().blobs.count, 0);
        const int n = sea().sparks.count;
        fewest = std::min(fewest, n);
        most = std::max(most, n);
        for (int i = 0; i < n; i++) {
            const box &p = sea().sparks.box[i];
            EXPECT_GE(p.x, b.x - b.w - 1e-3f);
            EXPECT_LE(p.x, b.x + b.w + 1e-3f);
            // Each spark starts moving up at 0.1 px a frame or faster.
            EXPECT_LE(sea().sparks.my[i].speed, -0.1f + 1e-6f);
        }
    }
    // 0.5 s is 30 frames, 1.5 s 90 (only for the generator's very top value).
    EXPECT_EQ(fewest_ticks, 29);
    EXPECT_GE(most_ticks, 88);
    EXPECT_LE(most_ticks, 89);
    EXPECT_EQ(fewest, 7);
    EXPECT_EQ(most, 18);
    // Sparks stop at 512.
    sea().sparks.count = 510;
    actor_lava_sea_spawn_blob(s);
    actor_lava_sea_blob_timer_burst(s, 0);
    EXPECT_EQ(sea().sparks.count, 512);
}

TEST_F(LavaSea, APlayerWhoseTopSinksBelow260DiesOnceByVanishing) {
    place_player(200, 260);
    update();
    EXPECT_EQ(s->player.dying, 0) << "260 itself is above the lava";
    place_player(200, 261);
    const int dust = s->dust_particles.count;
    update();
    EXPECT_EQ(s->player.dying, 1);
    EXPECT_EQ(s->player.visible, 0) << "DEATH_VANISH";
    EXPECT_GT(s->dust_particles.count, dust);
    EXPECT_EQ(s->fx_sprites.count, 1) << "the character's effect";
    ASSERT_EQ(sounds_of(SND_TFK_DREKNAR_FIRE), 1);
    for (int i = 0; i < s->sounds.count; i++)
        if (s->sounds.ids[i] == SND_TFK_DREKNAR_FIRE) {
            // The sound is placed at the player's centre, 200 + 12 / 2.
            EXPECT_FLOAT_EQ(s->sounds.xs[i], 206.0f);
        }
    s->sounds.count = 0;
    for (int f = 0; f < 30; f++) {
        // The dying player keeps sinking, to show the death's effects come only once.
        s->player.box.y += 2;
        update();
    }
    EXPECT_EQ(sounds_of(SND_TFK_DREKNAR_FIRE), 0) << "a dying player triggers nothing more";
    EXPECT_EQ(s->fx_sprites.count, 1);
}

TEST_F(LavaSea, ShellWalkersSinkingIntoItSmoke) {
    shell_walker_pool &w = s->shell_walkers;
    // The pool is filled by hand; only the boxes matter. The lower walker reaches from y 262 to
    // 278.
    w.count = 2;
    box_make(&w.box[0], 100, 250, 16, 16);
    box_make(&w.box[1], 300, 262, 16, 16);
    const int dust = s->dust_particles.count;
    update();
    int near_sinker = 0;
    for (int i = dust; i < s->dust_particles.count; i++)
        near_sinker += s->dust_particles.box[i].x >= 300 && s->dust_particles.box[i].x < 316;
    EXPECT_GT(near_sinker, 0);
}

TEST_F(LavaSea, SpoutsPourBurningDropsWhileOnAndSoundInView) {
    actor_lava_sea_add_spout(200, 0.5f);
    ASSERT_EQ(sea().spouts.count, 1);
    // The spout box is 16 wide: x 200 gives x2 216.
    EXPECT_FLOAT_EQ(sea().spouts.box[0].x2, 216.0f);
    int on_at = 0;
    for (int k = 1; k <= 40 && !on_at; k++) {
        update();
        if (sea().spouts.on[0]) on_at = k;
    }
    EXPECT_EQ(on_at, 29);
    EXPECT_EQ(sea().spouts.drops[0].count, 0) << "the drops start the frame after it turns on";
    // While on, about one drop in two frames, each from the spout's centre.
    int made = 0;
    for (int k = 0; k < 20; k++) {
        const int before = sea().spouts.drops[0].count;
        update();
        made += sea().spouts.drops[0].count - before;
    }
    // About one drop in two frames is near 10 in 20; 5 to 15 allows for chance.
    EXPECT_GT(made, 4);
    EXPECT_LT(made, 16);
    // Off: no new drops, but those in the air keep falling and end past 350.
    while (sea().spouts.on[0])
        update();
    const int in_air = sea().spouts.drops[0].count;
    ASSERT_GT(in_air, 0);
    const float y0 = sea().spouts.drops[0].y[0];
    update();
    EXPECT_LE(sea().spouts.drops[0].count, in_air);
    // Drops in the air fall 6 px a frame.
    EXPECT_FLOAT_EQ(sea().spouts.drops[0].y[0], y0 + 6.0f);
    for (int k = 0; k < 15; k++)
        update();
    // Sixteen more updates leave it off.
    EXPECT_TRUE(!sea().spouts.on[0]);
    // The spout in view sounds one frame in twenty, at position 0.
    s->sounds.count = 0;
    int sounds = 0;
    for (int k = 0; k < 400; k++) {
        update();
        sounds += sounds_of(SND_VFIRE);
        for (int i = 0; i < s->sounds.count; i++)
            if (s->sounds.ids[i] == SND_VFIRE) {
                EXPECT_FLOAT_EQ(s->sounds.xs[i], 0.0f);
            }
        s->sounds.count = 0;
    }
    // One frame in twenty over 400 frames is near 20 sounds; 9 to 39 allows for chance.
    EXPECT_GT(sounds, 8);
    EXPECT_LT(sounds, 40);
    // With the view at x 1000, the spout at 200 is out of view and goes silent.
    box_make(&s->camera.view[0], 1000, 0, 480, 270);
    for (int k = 0; k < 200; k++) {
        update();
        EXPECT_EQ(sounds_of(SND_VFIRE), 0);
        s->sounds.count = 0;
    }
}

TEST_F(LavaSea, AFallingOrSplashedDropBurnsThePlayer) {
    struct row {
        const char *what;
        float drop_y;   // where the drop is before the update (it falls 6)
        float player_y; // the player's top; 16 high
        bool burns;
    };
    const row rows[] = {
        {"falling onto the head", 94, 100, true},
        {"passing 7 px above", 81, 100, false},
        {"splashed at the surface", 258, 240, true},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->player.dying = 0;
        s->player.visible = 1;
        actor_lava_sea_reset();
        actor_lava_sea_spawn(s);
        actor_lava_sea_add_spout(1000, 100.0f); // off, far away
        // The drop is set by hand at x 206, over the middle of the player's 200 to 212.
        lava_drop_list &d = sea().spouts.drops[0];
        d.count = 1;
        d.x[0] = 206;
        d.y[0] = r.drop_y;
        d.vx[0] = 0;
        place_player(200, r.player_y);
        update();
        EXPECT_EQ(s->player.dying, r.burns ? 1 : 0);
        if (r.burns) {
            EXPECT_EQ(s->player.dust_frames, 29) << "DEATH_BURN";
        }
    }
}

TEST_F(LavaSea, FullListsRefuseMoreSpoutsDropsBubblesAndBlobs) {
    for (int k = 0; k < LAVA_SPOUT_MAX + 3; k++)
        actor_lava_sea_add_spout(10.0f * k, 0.5f);
    EXPECT_EQ(sea().spouts.count, LAVA_SPOUT_MAX);
    actor_lava_sea_reset();
    actor_lava_sea_spawn(s);
    actor_lava_sea_add_spout(200, 0.5f);
    sea().spouts.on[0] = 1;
    lava_drop_list &d = sea().spouts.drops[0];
    // The list is filled to its limit at y -200, so ten updates of 6 px fall end none of them.
    d.count = LAVA_DROP_MAX;
    for (int i = 0; i < LAVA_DROP_MAX; i++) {
        d.x[i] = 0;
        d.y[i] = -200;
        d.vx[i] = 0;
    }
    for (int k = 0; k < 10; k++) {
        update();
        EXPECT_LE(d.count, LAVA_DROP_MAX);
    }
    EXPECT_EQ(d.count, LAVA_DROP_MAX);
    // The bubble and blob lists are set full by hand.
    sea().bubbles.count = lava_bubble_list::capacity;
    sea().blobs.count = lava_blob_list::capacity;
    actor_lava_sea_spawn_bubble(s);
    actor_lava_sea_spawn_blob(s);
    EXPECT_EQ(sea().bubbles.count, lava_bubble_list::capacity);
    EXPECT_EQ(sea().blobs.count, lava_blob_list::capacity);
}

TEST_F(LavaSea, ASecondLavaStageInheritsTheParticlesAndTheSpoutsOnFlags) {
    actor_lava_sea_add_spout(200, 0.5f);
    for (int k = 0; k < 40; k++) // on from the 29th tick to the 58th
        update();
    ASSERT_EQ(sea().spouts.on[0], 1);
    const int bubbles = sea().bubbles.count, blobs = sea().blobs.count,
              drops = sea().spouts.drops[0].count;
    ASSERT_GT(drops, 0);
    // A second spawn clears the spouts but keeps the particles; the spout added next in slot 0
    // inherits its on flag and its drops.
    actor_lava_sea_spawn(s);
    EXPECT_EQ(sea().spouts.count, 0);
    EXPECT_EQ(sea().bubbles.count, bubbles);
    EXPECT_EQ(sea().blobs.count, blobs);
    actor_lava_sea_add_spout(300, 0.5f);
    EXPECT_EQ(sea().spouts.on[0], 1) << "the re-added spout keeps its on flag";
    EXPECT_EQ(sea().spouts.drops[0].count, drops);
    // Only reset empties the particle lists.
    actor_lava_sea_reset();
    EXPECT_EQ(sea().bubbles.count + sea().blobs.count + sea().sparks.count, 0);
}

TEST_F(LavaSea, DrawsTheSurfaceAndTheGlowOnlyWhenItLoaded) {
    render_context *render = fixture_render_create();
    for (int k = 0; k < 60; k++)
        update();
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "glow loaded" : "glow missing");
        ALLEGRO_BITMAP *glow =
            loaded ? fixture_picture(render, BMP_FIRE_GLOW, 480, 30, al_map_rgb(0, 0, 255))
                   : nullptr;
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        render_begin(render);
        actor_lava_sea_draw(s, render);
        // The thick spline of the surface lies about 276 + 1: its upper half shows.
        const ALLEGRO_COLOR top = al_get_pixel(render->screen, 240, 239);
        EXPECT_LT(top.b, 0.1f) << "nothing above the glow";
        const ALLEGRO_COLOR glow_px = al_get_pixel(render->screen, 240, 245);
        EXPECT_EQ(glow_px.b > 0.9f, loaded);
        // The slot is cleared before the glow is destroyed, so the next pass draws with none.
        render->bitmaps[BMP_FIRE_GLOW] = nullptr;
        if (glow) al_destroy_bitmap(glow);
    }
    // Drawn once more with no glow loaded to check the surface colour lower down, at y 268.
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    actor_lava_sea_draw(s, render);
    const ALLEGRO_COLOR surface = al_get_pixel(render->screen, 240, 268);
    EXPECT_NEAR(surface.r, 178 / 255.0f, 0.02f);
    fixture_render_destroy(render);
}

TEST_F(LavaSea, ADropJustOutOfItsSpoutDrawsWithoutItsInnerFlame) {
    // At y -20 the inner flame's x radius is 0.04 y + 1 + 0.02 y = -0.2, and
    // the three outer ones are 10.1 by 19.5 (twice) and 6.1 by 11.5. The drop
    // is above the screen there and its inner flame less than a pixel, so the
    // rows about it are drawn ten times over, its centre at (240, 135): what
    // an inner flame would cover lands on whole pixels.
    render_context *render = fixture_render_create();
    actor_lava_sea_add_spout(200, 100.0f);
    lava_drop_list &d = sea().spouts.drops[0];
    d.count = 1;
    d.x[0] = 208;
    d.vx[0] = 0;
    struct rgb {
        int r, g, b;
        bool operator==(const rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    };
    auto at = [&](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
        return rgb{r, g, b};
    };
    auto draw_at = [&](float y) {
        d.y[0] = y;
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        ALLEGRO_TRANSFORM zoom;
        al_identity_transform(&zoom);
        // Zooms ten times about the drop: (208, y) is moved to the origin, scaled by 10, then
        // placed at the screen centre (240, 135).
        al_translate_transform(&zoom, -208.0f, -y);
        al_scale_transform(&zoom, 10.0f, 10.0f);
        al_translate_transform(&zoom, 240.0f, 135.0f);
        al_use_transform(&zoom);
        actor_lava_sea_draw(s, render);
        // The identity is restored so later draws and pixel reads aren't zoomed.
        al_identity_transform(&zoom);
        al_use_transform(&zoom);
    };
    draw_at(-20.0f);
    const rgb third = at(280, 135); // 40 px out, inside the third flame (61)
    EXPECT_EQ(third.r, 255) << "the outer flames cover the drop";
    EXPECT_GT(third.g, 100) << "the orange third over the two red";
    for (int dx = -3; dx <= 3; dx++) // an inner flame would cover 2 px each way
        for (int dy : {-3, 0, 3})
            EXPECT_EQ(at(240 + dx, 135 + dy), third)
                << dx << ", " << dy << ": no inner flame over the outer three";
    const rgb red = at(320, 135);
    EXPECT_EQ(red.r, 255) << "past the third, the first two flames alone";
    EXPECT_LT(red.g, 40);
    EXPECT_EQ(at(360, 135), (rgb{0, 0, 0})) << "past them all";
    // In the air all four show: here the inner one reaches 70 px each way.
    draw_at(100.0f);
    EXPECT_FALSE(at(240, 135) == at(340, 135)) << "the inner flame over the centre";
    // At y 100, a pixel half a world pixel above the centre matches it: the inner flame covers
    // both.
    EXPECT_EQ(at(240, 135), at(240, 130));
    fixture_render_destroy(render);
}
