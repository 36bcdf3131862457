/*
 * Tests the secret star through the actor fixture. st refers to the star's record, so its fields
 * show the state after each update. A star already found starts hidden and makes no sparkles.
 * Touching it sets the profile flag without a sound and hides it, but the frame it is touched
 * still swings and sparkles. The swing stays within about -4 to +4. It is drawn as a yellow body
 * with dark eyes.
 */
#include "actors/secret_star.h"

#include <allegro5/allegro.h>

#include <algorithm>

#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class SecretStar : public ActorTest {
  protected:
    actor_star_statics &st = actor_star_record();
};
} // namespace

TEST_F(SecretStar, AFoundStarIsNeitherShownNorSparkles) {
    // The flag is set before spawning, so the spawn itself must hide the star.
    s->profile.flags[PFLAG_STAR] = 1;
    actor_star_spawn(s, 2992, 192);
    EXPECT_EQ(st.shown, 0);
    place_player(3000, 200);
    for (int f = 0; f < 30; f++)
        actor_star_update(s);
    EXPECT_EQ(s->sparkles.count, 0);
    EXPECT_FLOAT_EQ(st.swing_angle, 0.0f);
}

TEST_F(SecretStar, TouchingItSetsTheStarFlagSilentlyAndTheFrameStillSwingsAndSparkles) {
    actor_star_spawn(s, 2992, 192);
    EXPECT_EQ(st.shown, 1);
    EXPECT_FLOAT_EQ(st.box.x, 3000);
    EXPECT_FLOAT_EQ(st.box.cy, 208);
    // At this edge the player only touches the star: it stays shown and one sparkle is added.
    place_player(2986, 200); // right edge 2998, the square's left edge
    actor_star_update(s);
    EXPECT_EQ(st.shown, 1);
    EXPECT_EQ(s->sparkles.count, 1);
    // One pixel further the player overlaps, so the star is taken in this update.
    place_player(2987, 200);
    actor_star_update(s);
    EXPECT_EQ(st.shown, 0);
    EXPECT_EQ(s->profile.flags[PFLAG_STAR], 1);
    EXPECT_EQ(s->sparkles.count, 2);
    // Two updates at 0.2 each give a swing angle of 0.4.
    EXPECT_FLOAT_EQ(st.swing_angle, 0.4f);
    EXPECT_EQ(s->sounds.count, 0);
    actor_star_update(s);
    EXPECT_EQ(s->sparkles.count, 2) << "gone";
}

TEST_F(SecretStar, ItSwingsBetweenAboutMinusAndPlusFour) {
    actor_star_spawn(s, 2992, 192);
    float low = 0, high = 0;
    for (int f = 0; f < 200; f++) {
        actor_star_update(s);
        low = std::min(low, st.swing_angle);
        high = std::max(high, st.swing_angle);
        // Sparkles are cleared each frame so 200 frames of them never fill the pool.
        s->sparkles.count = 0;
    }
    EXPECT_NEAR(high, 4.0f, 0.01f); // twenty steps of 0.2 land just past 4
    EXPECT_NEAR(low, -4.0f, 0.01f);
}

TEST_F(SecretStar, ItIsDrawnYellowWithTwoEyes) {
    render_context *render = fixture_render_create();
    // The spawn point is offset by 8, so (92, 92) gives the 16 px box at (100, 100).
    actor_star_spawn(s, 92, 92); // box (100, 100)-(116, 116), centre (108, 108)
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(0, 0, 255));
    actor_star_draw(render, 0, 0);
    const ALLEGRO_COLOR body = al_get_pixel(render->screen, 108, 110);
    // A point left of and above the centre where an eye lies; its colour sum must be near black.
    const ALLEGRO_COLOR eye = al_get_pixel(render->screen, 105, 107);
    EXPECT_GT(body.r, 0.9f);
    EXPECT_GT(body.g, 0.9f);
    EXPECT_LT(body.b, 0.1f);
    EXPECT_LT(eye.r + eye.g + eye.b, 0.3f);
    fixture_render_destroy(render);
}
