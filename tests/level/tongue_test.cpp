/*
 * Tests the tongue's motion, catching and drawing for a CHAR_GRENZEL player facing right, with a
 * 12 by 24 box at (100, 100). tongue_start puts the tip at the mouth and sets the tongue sound.
 * tongue_step moves the tip out, or back toward the mouth, according to tongue_state. tongue_catch
 * eats from one kind's arrays and turns the tongue back. SetUp and TearDown both clear the tongue
 * counters, since the swallow frame count is read through tongue_swallow_frames_get rather than
 * from the state.
 */
#include "level/tongue.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/chasers.h"
#include "actors/shells.h"
#include "core/assets.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class Tongue : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        tongue_counters_clear();
        player &p = s->player;
        p.character = CHAR_GRENZEL;
        p.sprite.flags = 1; // facing right
        // Starting at -1 means the check after tongue_start sees only the sound it set.
        p.sound = -1;
        place_player(100, 100, 12, 24); // centre (106, 112)
    }
    void TearDown() override {
        tongue_counters_clear();
        ActorTest::TearDown();
    }
    player &p() { return s->player; }
};
} // namespace

// The tip starts at x 103 and moves 3 px per step, reaching 163 after 20 steps. The 21st step
// turns it back without moving it. After the body drops 10 px, each return step moves 3.3 px left
// and 3.3 px down, and 16 steps bring it onto the mouth, where it goes idle.
TEST_F(Tongue, OutTwentyStepsOfThreeAtMouthHeightThenBackAtThreePointThree) {
    tongue_start(&p());
    EXPECT_EQ(p().sound, SND_GRENZEL_TONGUE);
    EXPECT_FLOAT_EQ(p().tongue_box.x, 103);
    for (int step = 1; step <= 20; step++) {
        tongue_step(&p());
        ASSERT_EQ(p().tongue_state, TONGUE_OUT);
        ASSERT_FLOAT_EQ(p().tongue_box.x, 103 + 3.0f * step);
        ASSERT_FLOAT_EQ(p().tongue_box.y, 106);
    }
    EXPECT_FLOAT_EQ(p().tongue_box.x - 103, 60) << "60 px ahead";
    tongue_step(&p());
    EXPECT_EQ(p().tongue_state, TONGUE_BACK) << "back on the 21st step";
    EXPECT_FLOAT_EQ(p().tongue_box.x, 163);

    // The body has dropped 10 px meanwhile: the tip comes down and back.
    place_player(100, 110, 12, 24); // mouth (104, 114, 8, 8)
    tongue_step(&p());
    EXPECT_FLOAT_EQ(p().tongue_box.x, 163 - 3.3f);
    EXPECT_FLOAT_EQ(p().tongue_box.y, 106 + 3.3f);
    int steps = 1;
    while (p().tongue_state == TONGUE_BACK && steps < 100) {
        tongue_step(&p());
        steps++;
    }
    EXPECT_EQ(p().tongue_state, TONGUE_IDLE);
    EXPECT_EQ(steps, 16) << "until the tip overlaps the mouth";
    EXPECT_EQ(tongue_swallow_frames_get(), 0) << "an empty tongue starts no swallowing";
}

TEST_F(Tongue, EachStepFollowsTheCurrentFacing) {
    tongue_start(&p());
    tongue_step(&p());
    p().sprite.flags = 0;
    tongue_step(&p());
    tongue_step(&p());
    // One step right (+3), then two steps left (-6), since each step reads sprite.flags again.
    EXPECT_FLOAT_EQ(p().tongue_box.x, 103 + 3 - 6);
}

// The chasers at (110, 104) and (108, 100) touch the tip at (106, 106, 6, 4), and the one at x 300
// does not. The shell touches too, but the chaser catch has already turned the tongue back, so the
// shell call eats nothing.
TEST_F(Tongue, ItEatsEveryTouchingElementOfTheFirstKindOnly) {
    chaser_spawn(s, 300, 100);
    chaser_spawn(s, 110, 104); // both on the tip at (106, 106)
    chaser_spawn(s, 108, 100);
    shell_spawn(s, false, 106, 100);

    tongue_catch(s, s->chasers.box, s->chasers.sprite, chaser_remove, &s->chasers.count);
    EXPECT_EQ(s->chasers.count, 3) << "an idle tongue eats nothing";

    tongue_start(&p());
    tongue_step(&p()); // tip (106, 106, 6, 4)
    tongue_catch(s, s->chasers.box, s->chasers.sprite, chaser_remove, &s->chasers.count);
    tongue_catch(s, s->shells.box, s->shells.sprite, shell_remove, &s->shells.count);
    EXPECT_EQ(s->chasers.count, 1);
    EXPECT_FLOAT_EQ(s->chasers.box[0].x, 300);
    EXPECT_EQ(s->shells.count, 1) << "the second kind in the frame is not eaten";
    EXPECT_EQ(p().tongue_holding, 1);
    EXPECT_EQ(p().tongue_state, TONGUE_BACK) << "a catch turns it back at once";
    ASSERT_EQ(sounds_of(SND_GRENZEL_EATS), 2);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 0);

    while (p().tongue_state != TONGUE_IDLE)
        tongue_step(&p());
    EXPECT_EQ(p().tongue_holding, 0);
    // Because the tongue came home holding something, the swallow counter starts at its full
    // length. An empty return leaves it at 0.
    EXPECT_EQ(tongue_swallow_frames_get(), TONGUE_SWALLOW_FRAMES);
}

// Draws onto a 480 by 270 bitmap cleared to sky blue, then samples pixels: the red tip, its
// highlight, its black outline, a column at x 180 between tip and body that holds both red and
// black, and the sky left untouched at y 90.
TEST_F(Tongue, DrawnBlackRedAndHighlightedOnAMemoryBitmap) {
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *target = al_create_bitmap(480, 270);
    ASSERT_NE(target, nullptr);
    al_set_target_bitmap(target);
    al_clear_to_color(al_map_rgb(92, 148, 252));
    place_player(150, 90, 12, 24);
    p().tongue_state = TONGUE_OUT;
    box_make(&p().tongue_box, 197, 98, 6, 4); // centre (200, 100)
    tongue_draw(s, render, 0, 0);
    // Packs a pixel as 0xRRGGBB so it compares directly with the hex constants below.
    auto rgb = [&](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(target, x, y), &r, &g, &b);
        return (r << 16) | (g << 8) | b;
    };
    EXPECT_EQ(rgb(200, 100), 0xF94027) << "the red tip";
    EXPECT_EQ(rgb(198, 98), 0xFFEFEF) << "its highlight";
    EXPECT_EQ(rgb(204, 100), 0x000000) << "its outline";
    bool red = false, black = false;
    for (int y = 97; y <= 103; y++) {
        red |= rgb(180, y) == 0xF94027;
        black |= rgb(180, y) == 0x000000;
    }
    EXPECT_TRUE(red && black) << "the outlined tongue runs back to the body";
    EXPECT_EQ(rgb(180, 90), 0x5C94FC) << "and nothing more";
    al_destroy_bitmap(target);
    fixture_render_destroy(render);
}
