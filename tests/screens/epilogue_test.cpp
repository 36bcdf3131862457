#include "screens/epilogue.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <cstring>
#include <string>
#include <vector>

#include "core/assets.h"
#include "core/audio.h"
#include "core/platform/game_rand.h"
#include "core/state.h"
#include "frames/frames.h"
#include "tests/level/level_fixture.h"
#include "tests/screens/screen_input.h"
#include "tests/support/stream_log.h"

namespace {
class EpilogueTest : public LevelTest {
  protected:
    stream_log_guard streams;
    screen_input in;

    void SetUp() override {
        LevelTest::SetUp();
        state_free(s);
        s = ending_epilogue_new();
        in.bind(s);
        s->setup(s, render, audio);
        s->phase = PHASE_MAIN;
    }
    // Frames until the typewriter has shown `chars` of line `line`.
    int frames_until(int line, int chars) {
        const ending_epilogue_record &e = ending_epilogue_statics;
        int f = 0;
        while (!(e.line_index == line && e.shown_chars == chars) && f < 5000) {
            s->tick[PHASE_MAIN](s);
            f++;
        }
        return f;
    }
};
} // namespace

TEST_F(EpilogueTest, TheCastStandsInARowFacingTheSteward) {
    EXPECT_EQ(s->draw[PHASE_FADE_IN], nullptr);
    EXPECT_EQ(s->draw[PHASE_FADE_OUT], nullptr);
    ASSERT_EQ(streams.asked.size(), 1u);
    EXPECT_EQ(streams.asked[0], "ending.ogg");
    ASSERT_EQ(s->fx_sprites.count, 8);
    const struct {
        frame_fn look;
        float x, y;
        int flags, loop;
    } cast[] = {{frame_hollibar, 336, 145, 0, 1},      {frame_pimbor_stand, 181, 179, 1, 1},
                {frame_orlavi_stand, 198, 173, 1, 1},  {frame_dalvet_stand, 215, 177, 1, 1},
                {frame_brimvi_stand, 232, 177, 1, 0},  {frame_krobb_stand, 249, 173, 1, 1},
                {frame_skavvit_stand, 266, 175, 1, 1}, {frame_grenzel_stand, 158, 175, 1, 1}};
    for (int k = 0; k < 8; k++) {
        EXPECT_EQ(s->fx_sprites.sprite[k].anim.getter, cast[k].look) << k;
        EXPECT_EQ(s->fx_sprites.box[k].x, cast[k].x) << k;
        EXPECT_EQ(s->fx_sprites.box[k].y, cast[k].y) << k;
        EXPECT_EQ(s->fx_sprites.sprite[k].flags, cast[k].flags) << k;
        EXPECT_EQ(s->fx_sprites.sprite[k].anim.loop, cast[k].loop) << k;
    }
}

TEST_F(EpilogueTest, LinesAreTypedACharacterEveryFourFramesAndStayBeforeTheNext) {
    EXPECT_EQ(strlen(epilogue_lines[0]), 46u);
    EXPECT_EQ(frames_until(0, 46), 184);
    EXPECT_EQ(frames_until(1, 0), 31 * 4) << "the pause, then the band is cleared";
    EXPECT_EQ(frames_until(1, 1), 4);
    EXPECT_EQ(ending_epilogue_statics.pause_steps, 0);
}

TEST_F(EpilogueTest, TheLastLineBreaksIntoGlitchesAndTheGlitchTrack) {
    const int to_last = frames_until(EPILOGUE_LINES - 1, 0);
    EXPECT_EQ(to_last, 3524);
    EXPECT_EQ(streams.asked.size(), 1u);
    for (int f = 0; f < 124; f++)
        s->tick[PHASE_MAIN](s);
    ASSERT_EQ(streams.asked.size(), 2u) << "124 frames after the glitches";
    EXPECT_EQ(streams.asked[1], "glitch.ogg");
    for (int f = 0; f < 124 * 3; f++)
        s->tick[PHASE_MAIN](s);
    EXPECT_EQ(ending_epilogue_statics.line_index, EPILOGUE_LINES - 1) << "it stays there";
    // This stream never opens, so every request shows: one each 124 frames.
    EXPECT_EQ(streams.asked.size(), 5u);

    // Every tile drawn is a cell whose column is not 0; about a third hold one.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render->bitmaps[BMP_GLITCHES] = al_create_bitmap(256, 256);
    al_set_target_bitmap(render->bitmaps[BMP_GLITCHES]);
    al_clear_to_color(al_map_rgb(0, 255, 0));
    al_set_target_bitmap(render->screen);
    s->draw[PHASE_MAIN](s, render);
    int tiles = 0, cells = 0;
    for (int gx = 0; gx < 30; gx++)
        for (int gy = 0; gy < 13; gy++) { // the band hides the rows below 208
            unsigned char r, g, b;
            al_unmap_rgb(al_get_pixel(render->screen, gx * 16 + 8, gy * 16 + 8), &r, &g, &b);
            const bool drawn = g == 255 && r == 0;
            EXPECT_EQ(drawn, ending_epilogue_statics.glitch_grid[gx][gy].tile_col != 0)
                << gx << "," << gy;
            tiles += drawn;
            cells++;
        }
    EXPECT_GT(tiles, cells / 5);
    EXPECT_LT(tiles, cells / 2);
    al_destroy_bitmap(render->bitmaps[BMP_GLITCHES]);
    render->bitmaps[BMP_GLITCHES] = nullptr;
}

TEST_F(EpilogueTest, OnlyTheQuitActionLeavesAndEndsTheProgram) {
    for (int a : {ACTION_JUMP, ACTION_MENU_CONFIRM, ACTION_PAUSE}) {
        in.hold(a);
        screen_input::press(s, a);
        s->input[PHASE_MAIN](s);
        EXPECT_EQ(s->phase, PHASE_MAIN) << a;
        in.release_all(s);
    }
    in.hold(ACTION_QUIT);
    s->input[PHASE_MAIN](s);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, nullptr);
}

// The picture under the dialogue: sky, the band and the typed part of the
// line, wrapped inside the band; no glitch tile before the last line.
TEST_F(EpilogueTest, TheBandShowsTheTypedPartOfTheLineOverTheSky) {
    ASSERT_TRUE(al_init_font_addon());
    render->font = al_create_builtin_font();
    ASSERT_NE(render->font, nullptr);
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render->bitmaps[BMP_GLITCHES] = al_create_bitmap(256, 256);
    al_set_target_bitmap(render->bitmaps[BMP_GLITCHES]);
    al_clear_to_color(al_map_rgb(0, 255, 0));
    ALLEGRO_BITMAP *expected = al_create_bitmap(480, 270);
    struct rgb {
        int r, g, b;
        bool operator==(const rgb &o) const { return r == o.r && g == o.g && b == o.b; }
    };
    auto at = [](ALLEGRO_BITMAP *b, int x, int y) {
        unsigned char r, g, bl;
        al_unmap_rgb(al_get_pixel(b, x, y), &r, &g, &bl);
        return rgb{r, g, bl};
    };
    // Pixels of the band that differ from `line` set at (5, 212), wrapped at 463.
    auto band_differs = [&](const char *line) {
        al_set_target_bitmap(expected);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        al_draw_multiline_text(render->font, al_map_rgb(255, 255, 255), 5, 212, 463,
                               al_get_font_line_height(render->font), 0, line);
        int differ = 0;
        for (int y = 212; y < 260; y++)
            for (int x = 8; x < 472; x++)
                differ += !(at(render->screen, x, y) == at(expected, x, y));
        return differ;
    };
    const rgb sky{93, 148, 251}, black{0, 0, 0};
    const struct {
        int line, chars;
        const char *shows;
    } steps[] = {{0, 0, ""}, {0, 9, "Hollibar:"}, {3, 68, epilogue_lines[3]}, {4, 0, ""}};
    for (const auto &c : steps) {
        frames_until(c.line, c.chars);
        al_set_target_bitmap(render->screen);
        s->draw[PHASE_MAIN](s, render);
        EXPECT_EQ(at(render->screen, 240, 40), sky) << c.line << ": no glitch yet";
        EXPECT_EQ(at(render->screen, 1, 240), sky);
        EXPECT_EQ(at(render->screen, 2, 240), black) << "the band runs 2 to 478";
        EXPECT_EQ(at(render->screen, 477, 240), black);
        EXPECT_EQ(at(render->screen, 478, 240), sky);
        EXPECT_EQ(at(render->screen, 240, 208), sky) << "and 209 down";
        EXPECT_EQ(at(render->screen, 240, 209), black);
        EXPECT_EQ(band_differs(c.shows), 0) << c.line << " after " << c.chars;
    }
    EXPECT_GT(al_get_text_width(render->font, epilogue_lines[3]), 463) << "line 3 wraps";
    al_destroy_bitmap(expected);
    al_destroy_bitmap(render->bitmaps[BMP_GLITCHES]);
    render->bitmaps[BMP_GLITCHES] = nullptr;
    al_destroy_font(render->font);
    render->font = nullptr;
}
