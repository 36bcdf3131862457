#include "stages/world3/jungle.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/effects.h"
#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "stages/world3/stage_3_1.h"
#include "stages/world3/stage_3_3.h"
#include "stages/world3/stage_3_4.h"
#include "tests/level/level_fixture.h"

namespace {
using JungleTest = LevelTest;

struct want_shaft {
    float sx, alpha;
};

void expect_plan(float view_x, std::initializer_list<want_shaft> want) {
    SCOPED_TRACE(view_x);
    jungle_shaft got[JUNGLE_SHAFT_COUNT];
    const int n = jungle_shafts_plan(view_x, 480.0f, 480.0f, got);
    ASSERT_EQ(n, static_cast<int>(want.size()));
    int i = 0;
    for (const want_shaft &w : want) {
        EXPECT_FLOAT_EQ(got[i].sx, w.sx) << i;
        EXPECT_NEAR(got[i].alpha, w.alpha, 1e-6f) << i;
        i++;
    }
}

// The lights buffer as the lights pass leaves it before subtracting: cleared
// to the stage's darkness, then the slot drawn with the standard blending.
void draw_lights(game_state *s, render_context *render) {
    al_set_target_bitmap(render->effect);
    const color &d = s->darkness;
    al_clear_to_color(al_map_rgba_f(d.r, d.g, d.b, d.a));
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
    s->lights(s, render);
}

unsigned char red_at(ALLEGRO_BITMAP *b, int x, int y) {
    unsigned char r, g, bl, a;
    al_unmap_rgba(al_get_pixel(b, x, y), &r, &g, &bl, &a);
    return r;
}
} // namespace

TEST_F(JungleTest, ShaftsAreSkippedLeftOfTheScreenAndEndAtTheFirstRightOfIt) {
    // At the start shafts 0 to 4; shaft 5 at 640 ends the list.
    expect_plan(0.0f, {{64, 0.0f}, {128, 0.128f}, {200, 0.272f}, {300, 0.36f}, {400, 0.16f}});
    // Shaft 9 lands on 256 exactly and takes the right-hand fade; shaft 10
    // at 487 ends the list.
    expect_plan(1240.0f, {{56, -0.016f}, {222, 0.316f}, {256, 0.448f}});
}

TEST_F(JungleTest, TheFadeJumpsAt256AndReachesZeroOnTheRightEdge) {
    jungle_shaft got[JUNGLE_SHAFT_COUNT];
    // Shaft 9 just left of 256: the left-hand fade, about 0.384.
    int n = jungle_shafts_plan(1240.5f, 480.0f, 480.0f, got);
    ASSERT_EQ(n, 3);
    EXPECT_LT(got[2].sx, 256.0f);
    EXPECT_NEAR(got[2].alpha, 0.384f, 0.001f);
    // Shaft 14 exactly on the right edge is drawn, with alpha 0; 0 to 11 are
    // left of the screen and skipped, 15 is right of it.
    n = jungle_shafts_plan(2385.0f, 480.0f, 480.0f, got);
    ASSERT_EQ(n, 3);
    EXPECT_FLOAT_EQ(got[0].sx, 169.0f);
    EXPECT_FLOAT_EQ(got[2].sx, 480.0f);
    EXPECT_FLOAT_EQ(got[2].alpha, 0.0f);
    // A shaft left of sx 64 keeps its negative alpha as computed.
    n = jungle_shafts_plan(10.0f, 480.0f, 480.0f, got);
    EXPECT_NEAR(got[0].alpha, -0.012f, 1e-6f);
}

TEST_F(JungleTest, AShaftLiftsTheDarknessUnderItsMiddleAndNothingElse) {
    s->darkness = {0.2f, 0.15f, 0.2f, 0.9f};
    s->lights = stage_3_1_lights;
    box_make(&s->camera.view[0], 0.0f, 0.0f, 480.0f, 270.0f);
    draw_lights(s, render);
    const unsigned char dark = red_at(render->effect, 20, 238);
    EXPECT_NEAR(dark, 51, 1) << "left of every shaft";
    EXPECT_LT(red_at(render->effect, 257, 238), 5) << "under the middle of shaft 2";
    // Shaft 0 at sx 58 has a negative alpha: held to 0, it leaves the
    // darkness as it is on a memory bitmap too.
    s->camera.view[0].x = 10.0f;
    draw_lights(s, render);
    EXPECT_EQ(red_at(render->effect, 86, 238), dark);
    EXPECT_EQ(red_at(render->effect, 20, 238), dark);
}

TEST_F(JungleTest, TheThreeLightsSlotsDrawTheSameShafts) {
    s->darkness = {0.2f, 0.15f, 0.2f, 0.9f};
    box_make(&s->camera.view[0], 700.0f, 0.0f, 480.0f, 270.0f);
    unsigned char first[6] = {};
    int k = 0;
    for (auto slot : {stage_3_1_lights, stage_3_3_lights, stage_3_4_lights}) {
        s->lights = slot;
        draw_lights(s, render);
        const int xs[] = {30, 120, 200, 260, 330, 450};
        for (int i = 0; i < 6; i++) {
            const unsigned char r = red_at(render->effect, xs[i], 200);
            if (k == 0) first[i] = r;
            EXPECT_EQ(r, first[i]) << k << " at " << xs[i];
        }
        k++;
    }
}

namespace {
// The 15-bit generator's next n values from seed, as rand_float would use them.
std::vector<float> replay(uint32_t seed, int n, const float (*ranges)[2]) {
    game_srand(seed);
    std::vector<float> out;
    for (int i = 0; i < n; i++)
        out.push_back(rand_float(ranges[i][0], ranges[i][1]));
    return out;
}
} // namespace

TEST_F(JungleTest, TheLeafStepDrawsInItsOrderAndTintsTurnsAndDriftsTheLeaf) {
    box_make(&s->camera.view[0], 1000.0f, 0.0f, 480.0f, 270.0f);
    // No leaf unless the first table value is 0; then nothing else is drawn.
    s->rng.values[0] = 5;
    s->rng.pos = 0;
    game_srand(11);
    const int32_t before = game_rand();
    game_srand(11);
    jungle_leaf_step(s);
    EXPECT_EQ(s->rng.pos, 1);
    EXPECT_EQ(s->ambient_sprites.count, 0);
    EXPECT_EQ(game_rand(), before) << "the generator was not drawn";

    const struct {
        int t1, t2;
        float spin, vx;
    } cases[] = {{8, 8, 0.025f, -0.02f}, {7, 7, -0.0225f, 0.02f}, {15, 0, 0.025f, 0.02f}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << c.t1 << " " << c.t2);
        s->ambient_sprites.count = 0;
        s->rng.values[0] = 0;
        s->rng.values[1] = c.t1;
        s->rng.values[2] = c.t2;
        s->rng.pos = 0;
        const float ranges[][2] = {
            {8.0f, 16.0f}, {1000.0f, 512.0f}, {0.4f, 0.4f}, {0.4f, 0.4f}, {-3.0f, 6.0f}};
        const std::vector<float> v = replay(23, 5, ranges);
        game_srand(23);
        jungle_leaf_step(s);
        EXPECT_EQ(s->rng.pos, 3);
        ASSERT_EQ(s->ambient_sprites.count, 1);
        const ambient_sprite_pool &p = s->ambient_sprites;
        EXPECT_FLOAT_EQ(p.box[0].y, v[0]);
        EXPECT_FLOAT_EQ(p.box[0].x, v[1]);
        EXPECT_FLOAT_EQ(p.sprite[0].tint.b, v[2]);
        EXPECT_FLOAT_EQ(p.sprite[0].tint.r, v[3]);
        EXPECT_FLOAT_EQ(p.sprite[0].tint.g, 1.0f);
        EXPECT_FLOAT_EQ(p.sprite[0].tint.a, 1.0f);
        EXPECT_FLOAT_EQ(p.sprite[0].angle, v[4]);
        EXPECT_FLOAT_EQ(p.spin_rate[0], c.spin);
        EXPECT_FLOAT_EQ(p.mx[0].speed, c.vx);
        EXPECT_FLOAT_EQ(p.my[0].speed, 0.08f);
        EXPECT_EQ(p.sprite[0].anim.getter, frame_leaf);
        EXPECT_EQ(p.light_bitmap[0], 0);
    }
}

TEST_F(JungleTest, WithThePoolFullTheStepSpendsItsDrawsButAddsNoLeaf) {
    box_make(&s->camera.view[0], 0.0f, 0.0f, 480.0f, 270.0f);
    s->ambient_sprites.count = AMBIENT_SPRITE_MAX;
    s->rng.values[0] = 0;
    s->rng.pos = 0;
    const float ranges[][2] = {{8.0f, 16.0f}, {0.0f, 512.0f}, {0.4f, 0.4f}, {0.4f, 0.4f}};
    replay(5, 4, ranges);
    const int32_t fifth = game_rand();
    game_srand(5);
    jungle_leaf_step(s);
    EXPECT_EQ(s->rng.pos, 3);
    EXPECT_EQ(s->ambient_sprites.count, AMBIENT_SPRITE_MAX);
    EXPECT_EQ(game_rand(), fifth) << "four generator draws, no angle";
}
