/*
 * Tests the render context, mostly against an offscreen context with memory bitmaps and a fake
 * seconds clock. It covers the frame-rate count at each present, the lights pass that darkens the
 * screen and restores the blender, and loading into bitmap slots. On a real display it checks the
 * nearest-neighbour stretch, and it checks that the game fails with its reports when there is no
 * display. The fixture creates the context before installing the clock and tears them down in
 * reverse order.
 */
#include "core/render.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>

#include "core/box.h"
#include "core/platform/clock.h"
#include "core/sprite.h"
#include "core/state.h"
#include "tests/support/scratch_dir.h"

namespace {
// The time the fake clock returns. Each frame-rate step sets it before render_begin.
double fake_now = 0;
double fake_seconds() {
    return fake_now;
}

struct RenderTest : testing::Test {
    render_context *render = nullptr;
    game_state *s = state_alloc();
    // A copy of the installed clock ops, so only seconds is replaced and the other functions stay
    // as they were.
    clock_ops clock = *clock_get();

    void SetUp() override {
        render = render_create_offscreen(480, 270);
        ASSERT_NE(render, nullptr);
        clock.seconds = fake_seconds;
        clock_set(&clock);
    }
    void TearDown() override {
        // The fake clock is removed before the context is destroyed.
        clock_set(nullptr);
        render_destroy(render);
        state_free(s);
    }
    // Reads one pixel as integer channels 0 to 255, so whole arrays can be compared with
    // EXPECT_EQ.
    static std::array<int, 4> rgba(ALLEGRO_BITMAP *b, int x, int y) {
        unsigned char r, g, bl, a;
        al_unmap_rgba(al_get_pixel(b, x, y), &r, &g, &bl, &a);
        return {r, g, bl, a};
    }
};

// Paints an opaque black corner with the standard blend. In the test that follows, that corner
// keeps its grey and ends with alpha 0.
void lights_black_corner(game_state *, render_context *) {
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
    al_draw_filled_rectangle(0, 0, 10, 10, al_map_rgba(0, 0, 0, 255));
}

void lights_none(game_state *, render_context *) {}
// The standard way: a light picture (slot 1) centred on a box at (5, 5).
void lights_picture(game_state *, render_context *render) {
    box b;
    box_make(&b, 0, 0, 10, 10);
    const int32_t id = 1;
    render_bitmaps_centered(&b, &id, 1, 0, 0, render);
}
// A slot's own drawing, which it says it made.
void lights_noted(game_state *, render_context *render) {
    al_draw_filled_rectangle(0, 0, 10, 10, al_map_rgba(60, 60, 60, 255));
    // Tells the context a light was drawn. The clear-darkness test sees this as lights_drawn of 1.
    render_note_light(render);
}
} // namespace

TEST_F(RenderTest, OffscreenContextHasMemoryBuffersAndNoDisplay) {
    EXPECT_EQ(render->display, nullptr);
    // The offscreen buffers are memory bitmaps, and dest covers 480 by 270 at a scale of one.
    EXPECT_EQ(al_get_bitmap_flags(render->screen) & ALLEGRO_MEMORY_BITMAP, ALLEGRO_MEMORY_BITMAP);
    EXPECT_EQ(al_get_bitmap_width(render->effect), 480);
    EXPECT_EQ(al_get_bitmap_height(render->screen), 270);
    EXPECT_NE(render->fast_draw, nullptr);
    EXPECT_EQ(render->dest[2], 480);
    EXPECT_EQ(render->dest[3], 270);
}

TEST_F(RenderTest, FrameRateIsMeasuredAboutOnceASecond) {
    struct {
        double now, fps;
        int frames;
    } steps[] = {
        {2.0, 0.0, 1}, // the first present: nothing counted yet
        {2.5, 0.0, 2}, {2.99, 0.0, 3},
        {3.5, 2.0, 1},                // 3 frames over 1.5 s; the count restarts at 1
        {4.0, 2.0, 2}, {4.5, 2.0, 1}, // exactly a second: measured
        {5.0, 2.0, 2}, {5.25, 2.0, 3},
        {5.5, 3.0, 1},
    };
    // Once a second or more has passed since the last measure, fps becomes the frames counted over
    // the elapsed time and the count restarts at 1. At 3.5 s, 3 frames over 1.5 s give 2; at 5.5
    // s, 3 frames over 1.0 s give 3.
    for (const auto &st : steps) {
        fake_now = st.now;
        render_begin(render);
        // Each render_begin sets anim_step and each render_present clears it.
        EXPECT_EQ(render->anim_step, 1);
        render_present(render);
        EXPECT_EQ(render->anim_step, 0);
        EXPECT_DOUBLE_EQ(render->last_present, st.now);
        EXPECT_NEAR(render->fps, st.fps, 1e-9) << "at " << st.now;
        EXPECT_EQ(render->frames, st.frames) << "at " << st.now;
    }
}

TEST_F(RenderTest, LightsSubtractTheEffectBufferAndRestoreTheBlender) {
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(100, 100, 100));
    s->darkness = {0.5f, 0.5f, 0.5f, 0.5f};
    s->lights = lights_black_corner;
    render_draw_lights(s, render);
    // Away from the light the grey becomes black with alpha 127. Under the black light the colour
    // is kept and the alpha drops to 0.
    EXPECT_EQ(rgba(render->screen, 200, 200), (std::array<int, 4>{0, 0, 0, 127}));
    EXPECT_EQ(rgba(render->screen, 5, 5), (std::array<int, 4>{100, 100, 100, 0}));
    int op, src, dst;
    al_get_blender(&op, &src, &dst);
    // The pass must leave the standard blend in place for the drawing that follows.
    EXPECT_EQ(op, ALLEGRO_ADD);
    EXPECT_EQ(src, ALLEGRO_ONE);
    EXPECT_EQ(dst, ALLEGRO_INVERSE_ALPHA);

    // the present draws over opaque black: a lit pixel keeps its colour
    render->dest[2] = 960;
    // Doubling dest maps back-buffer pixel (11, 11) to screen pixel (5, 5) and (400, 400) to (200,
    // 200). The magenta clear must not show at either.
    render->dest[3] = 540;
    ALLEGRO_BITMAP *back = al_create_bitmap(960, 540);
    al_set_target_bitmap(back);
    al_clear_to_color(al_map_rgb(255, 0, 255));
    render_stretch(render);
    EXPECT_EQ(rgba(back, 11, 11), (std::array<int, 4>{100, 100, 100, 255}));
    EXPECT_EQ(rgba(back, 400, 400)[0], 0);
    al_set_target_bitmap(nullptr);
    al_destroy_bitmap(back);
}

TEST_F(RenderTest, AClearDarknessWithNoLightLeavesTheScreenAsItWas) {
    // An opaque grey 10 by 10 picture for slot 1, which lights_picture draws.
    ALLEGRO_BITMAP *light = al_create_bitmap(10, 10);
    al_set_target_bitmap(light);
    al_clear_to_color(al_map_rgba(60, 60, 60, 255));
    render->bitmaps[1] = light;
    render->bitmap_count = 2; // destroyed with the context
    using rgba_t = std::array<int, 4>;
    const color clear = {0, 0, 0, 0};
    const rgba_t grey = {100, 100, 100, 255}, lit = {40, 40, 40, 0};
    const struct {
        const char *name;
        color darkness;
        state_draw_fn slot;
        rgba_t corner, elsewhere; // at (5, 5), translucent, and (200, 200)
        int lights;
    } cases[] = {
        {"clear, none", clear, lights_none, {100, 100, 100, 128}, grey, 0},
        {"clear, a picture", clear, lights_picture, lit, grey, 1},
        {"clear, its own", clear, lights_noted, lit, grey, 1},
        {"dark, none", {.2f, .2f, .2f, .2f}, lights_none, {49, 49, 49, 77}, {49, 49, 49, 204}, 0},
        {"alpha only", {0, 0, 0, .2f}, lights_none, {100, 100, 100, 77}, {100, 100, 100, 204}, 0},
    };
    // With clear darkness and no light, the corner keeps its alpha of 128. Any light, whether a
    // picture or the slot's own drawing, turns the corner to grey 40 with alpha 0. A darkness of
    // 0.2 gives grey 49, with alpha 77 at the corner and 204 elsewhere; alpha alone keeps the grey
    // at 100.
    for (const auto &c : cases) {
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgb(100, 100, 100));
        // The replace blend writes the translucent corner exactly as given instead of blending it
        // over the grey.
        al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
        al_draw_filled_rectangle(0, 0, 10, 10, al_map_rgba(100, 100, 100, 128)); // translucent
        al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
        s->darkness = c.darkness;
        s->lights = c.slot;
        render_draw_lights(s, render);
        EXPECT_EQ(rgba(render->screen, 5, 5), c.corner) << c.name;
        EXPECT_EQ(rgba(render->screen, 200, 200), c.elsewhere) << c.name;
        EXPECT_EQ(render->lights_drawn, c.lights) << c.name;
        // The lights pass must leave the screen as the target.
        EXPECT_EQ(al_get_target_bitmap(), render->screen) << c.name;
    }
}

TEST_F(RenderTest, LoadingKeepsTheSlotOfAFailedFile) {
    scratch_dir dir;
    // A failed load still uses up a slot and leaves it null.
    EXPECT_FALSE(render_load_bitmap(render, "missing.png"));
    EXPECT_EQ(render->bitmap_count, 1);
    EXPECT_EQ(render_bitmap(render, 0), nullptr);
    // At RENDER_BITMAP_MAX a load fails without growing the count.
    render->bitmap_count = RENDER_BITMAP_MAX;
    EXPECT_FALSE(render_load_bitmap(render, "missing.png"));
    EXPECT_EQ(render->bitmap_count, RENDER_BITMAP_MAX);
    // Put back to 1 so that teardown walks only the slot this test used.
    render->bitmap_count = 1;
}

// Under the virtual display: the real window, stretched to the whole screen.
TEST(RenderDisplay, ScreenIsStretchedNearestNeighbourToTheDisplay) {
#if defined(VORNHALT_SANITIZED)
    // Drawing to the display runs llvmpipe's generated code, whose frames the
    // slow unwinder (needed for the leak suppressions) cannot walk: the plain
    // build covers the stretch onto a real display.
    GTEST_SKIP();
#endif
    render_context *render = render_create(480, 270);
    ASSERT_NE(render, nullptr);
    ASSERT_NE(render->display, nullptr);
    // On a display, dest starts at the left edge and spans the whole display.
    EXPECT_EQ(render->dest[0], 0);
    EXPECT_EQ(render->dest[2], al_get_display_width(render->display));
    EXPECT_EQ(render->dest[3], al_get_display_height(render->display));
    EXPECT_TRUE(al_get_display_flags(render->display) & ALLEGRO_OPENGL);
    render_begin(render);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // A single white logical pixel at x 1.
    al_put_pixel(1, 0, al_map_rgb(255, 255, 255));
    al_set_target_backbuffer(render->display);
    render_stretch(render);
    ALLEGRO_BITMAP *back = al_get_backbuffer(render->display);
    int block = render->dest[2] / 480; // whole pixels of one logical pixel
    // one read-back of the top row, not one per pixel
    ASSERT_NE(al_lock_bitmap_region(back, 0, 0, 8 * block, 1, ALLEGRO_PIXEL_FORMAT_ANY,
                                    ALLEGRO_LOCK_READONLY),
              nullptr);
    unsigned char r, g, b;
    // On a 1920-wide display, block is 4, so x 7 lies in logical pixel 1 and must be white. x 0
    // and x 17 must stay black, so no filtering has spread the white.
    al_unmap_rgb(al_get_pixel(back, block + block / 2 + 1, 0), &r, &g, &b);
    EXPECT_EQ(r, 255);
    al_unmap_rgb(al_get_pixel(back, 0, 0), &r, &g, &b);
    EXPECT_EQ(r, 0);
    al_unmap_rgb(al_get_pixel(back, 4 * block + 1, 0), &r, &g, &b);
    EXPECT_EQ(r, 0);
    al_unlock_bitmap(back);
    render_present(render);
    render_destroy(render);
}

// A machine without a display: the reports, the messages, and none.
TEST(RenderDisplay, WithoutADisplayCreateFailsWithItsReports) {
    scratch_dir dir;
    // Runs the built game with DISPLAY unset and collects its stdout and stderr together.
    std::string cmd = "env -u DISPLAY " + std::string(VORNHALT_BINARY_DIR) + "/vornhalt 2>&1";
    FILE *p = popen(cmd.c_str(), "r");
    std::string err;
    std::array<char, 256> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p))
        err.append(buf.data(), n);
    pclose(p);
    size_t load = err.find("Load time error -- ");
    size_t core = err.find("Could not start core game system. Details in error.log\n");
    EXPECT_NE(load, std::string::npos) << err;
    EXPECT_NE(core, std::string::npos) << err;
    // The load-time error must come before the core-system message.
    EXPECT_LT(load, core);
    // Without a display the render report shows an all-zero scale, and error.log holds the video
    // failure.
    EXPECT_NE(dir.read("render_context.log").find(" screen scale: 0, 0, 0, 0\n"),
              std::string::npos);
    EXPECT_NE(dir.read("error.log").find("Cannot activate video system"), std::string::npos);
}
