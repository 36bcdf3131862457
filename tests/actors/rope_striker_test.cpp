#include "actors/rope_striker.h"

#include <allegro5/allegro.h>

#include <cmath>

#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class RopeStriker : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_rope_striker_spawn();
    }
    actor_rope_striker_statics &r = actor_rope_striker_record();
};
} // namespace

// The ball waits at (3288, 8) for a player left of it and above its top.
TEST_F(RopeStriker, ItStartsForAPlayerAboveAndLeftOfItOnly) {
    struct row {
        float x, y; // the player's box, 12 by 16
        bool starts;
    };
    const row rows[] = {
        {3220, -20, true},  // centre 3226, bottom -4, right 3232
        {3200, -20, false}, // centre 3206: not yet beyond 3208
        {3220, -8, false},  // bottom 8: not above its top
        {3277, -20, false}, // right edge 3289: not left of it
    };
    for (const row &w : rows) {
        actor_rope_striker_spawn();
        place_player(w.x, w.y);
        actor_rope_striker_update(s);
        EXPECT_EQ(r.active, w.starts) << w.x << " " << w.y;
        EXPECT_EQ(r.steps, 0u) << "nothing else in the frame it starts";
        EXPECT_FLOAT_EQ(r.box.x, 3288);
    }
}

// Steps 1 to 19 swing out to the right at 3, 20 to 49 lash at the player at
// 7, 50 to 249 drift back to (3288, 48) at 1, and from 250 it holds still.
TEST_F(RopeStriker, ItSwingsOutLashesDriftsBackAndHolds) {
    place_player(3220, -20);
    actor_rope_striker_update(s);
    ASSERT_EQ(r.active, 1);
    box prev = r.box;
    float swing = 0;
    for (int step = 1; step <= 19; step++) {
        actor_rope_striker_update(s);
        EXPECT_GT(r.box.x, prev.x) << step;
        swing += std::hypot(r.box.x - prev.x, r.box.y - prev.y);
        prev = r.box;
    }
    EXPECT_NEAR(swing, 19 * 3.0f, 0.01f);
    for (int step = 20; step <= 49; step++)
        actor_rope_striker_update(s);
    EXPECT_LT(std::fabs(r.box.cx - s->player.box.cx), 3.0f) << "it reached the player";
    EXPECT_LT(std::fabs(r.box.cy - s->player.box.cy), 3.0f);
    EXPECT_EQ(s->player.dying, 1);
    const box reached = r.box;
    actor_rope_striker_update(s);
    EXPECT_NEAR(std::hypot(r.box.x - reached.x, r.box.y - reached.y), 1.0f, 0.01f)
        << "step 50 drifts at 1";
    for (int step = 51; step <= 249; step++)
        actor_rope_striker_update(s);
    EXPECT_LT(std::fabs(r.box.cx - 3288), 3.0f);
    EXPECT_LT(std::fabs(r.box.cy - 48), 3.0f);
    EXPECT_EQ(r.steps, 249u);
    s->player.dying = 0;
    box_make(&s->player.box, 3000, 200, 12, 16);
    const box held = r.box;
    for (int f = 0; f < 50; f++)
        actor_rope_striker_update(s);
    EXPECT_EQ(r.steps, 250u);
    EXPECT_FLOAT_EQ(r.box.x, held.x);
    EXPECT_FLOAT_EQ(r.box.y, held.y);
}

TEST_F(RopeStriker, ItKillsWithinFourPixelsOfItsCentreOnceStarted) {
    place_player(3290, 10); // over the resting ball, but not yet started
    actor_rope_striker_update(s);
    EXPECT_EQ(s->player.dying, 0);
    r.active = 1;
    r.steps = 250;
    actor_rope_striker_update(s);
    EXPECT_EQ(s->player.dying, 1);
}

TEST_F(RopeStriker, TheBallHangsAtTheTopOfItsRope) {
    render_context *render = fixture_render_create();
    s->camera.offset_x[0] = -3100;
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(0, 0, 255));
    actor_rope_striker_draw(s);
    const ALLEGRO_COLOR ball = al_get_pixel(render->screen, 188, 8);
    EXPECT_NEAR(ball.r, 0.9f, 0.02f);
    EXPECT_NEAR(ball.g, 0.7f, 0.02f);
    const ALLEGRO_COLOR rope = al_get_pixel(render->screen, 188, 150);
    EXPECT_LT(rope.b, 0.5f) << "the rope runs down to its anchor";
    fixture_render_destroy(render);
}
