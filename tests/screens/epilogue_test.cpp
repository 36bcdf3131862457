#include "screens/epilogue.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>
#include <cmath>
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

// The cast as the sheet holds it: each picture's rectangle on the sheet, and
// where its 3 by 3 box stands.
struct cast_look {
    const char *name;
    float x, y; // the box's corner
    int sx, sy; // the picture on the sheet
    int w, h;
    bool flipped; // facing the steward, who stands to their right
};
const cast_look CAST[] = {
    {"the steward", 336, 145, 876, 505, 22, 27, false},
    {"Pimbor", 181, 179, 840, 586, 17, 22, true},
    {"Orlavi", 198, 173, 390, 200, 20, 38, true},
    {"Dalvet", 215, 177, 582, 537, 16, 26, true},
    {"Brimvi", 232, 177, 71, 519, 22, 26, true},
    {"Krobb", 249, 173, 168, 270, 30, 34, true},
    {"Skavvit", 266, 175, 616, 454, 19, 30, true},
    {"Grenzel", 158, 175, 912, 446, 25, 30, true},
};
constexpr int BRIMVI = 4, BRIMVI_SECOND_X = 93; // its second picture, beside the first
constexpr int CAST_SIZE = sizeof CAST / sizeof CAST[0];

struct rgb {
    int r, g, b;
    bool operator==(const rgb &o) const { return r == o.r && g == o.g && b == o.b; }
};
rgb pixel(ALLEGRO_BITMAP *b, int x, int y) {
    unsigned char r, g, bl;
    al_unmap_rgb(al_get_pixel(b, x, y), &r, &g, &bl);
    return {r, g, bl};
}
// Picture k's own colour; the second of Brimvi's is number CAST_SIZE.
rgb look_colour(int k) {
    return {200, 20 * k + 10, 0};
}
const rgb MARK{255, 255, 255}; // the first column of every picture

// A sheet with only the cast's pictures on it, each in its colour.
ALLEGRO_BITMAP *cast_sheet() {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *sheet = al_create_bitmap(1024, 1024);
    al_set_target_bitmap(sheet);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    auto paint = [](int sx, int sy, int w, int h, rgb c) {
        al_draw_filled_rectangle(sx, sy, sx + w, sy + h, al_map_rgb(c.r, c.g, c.b));
        al_draw_filled_rectangle(sx, sy, sx + 1, sy + h, al_map_rgb(MARK.r, MARK.g, MARK.b));
    };
    for (int k = 0; k < CAST_SIZE; k++)
        paint(CAST[k].sx, CAST[k].sy, CAST[k].w, CAST[k].h, look_colour(k));
    const cast_look &b = CAST[BRIMVI];
    paint(BRIMVI_SECOND_X, b.sy, b.w, b.h, look_colour(CAST_SIZE));
    return sheet;
}

// Where the pixels of colour c and the marks lie above the band, together;
// how many of each there are.
struct found {
    int x1 = 9999, y1 = 9999, x2 = -1, y2 = -1;
    int count = 0, marks = 0, mark_x1 = 9999, mark_x2 = -1;
};
found find(ALLEGRO_BITMAP *screen, rgb c) {
    found f;
    for (int y = 0; y < 209; y++)
        for (int x = 0; x < 480; x++) {
            const rgb p = pixel(screen, x, y);
            if (p == MARK) {
                f.mark_x1 = std::min(f.mark_x1, x);
                f.mark_x2 = std::max(f.mark_x2, x);
                f.marks++;
            } else if (p == c) {
                f.count++;
            } else {
                continue;
            }
            f.x1 = std::min(f.x1, x);
            f.y1 = std::min(f.y1, y);
            f.x2 = std::max(f.x2, x);
            f.y2 = std::max(f.y2, y);
        }
    return f;
}
} // namespace

TEST_F(EpilogueTest, TheCastStandsInARowFacingTheSteward) {
    EXPECT_EQ(s->draw[PHASE_FADE_IN], nullptr);
    EXPECT_EQ(s->draw[PHASE_FADE_OUT], nullptr);
    ASSERT_EQ(streams.asked.size(), 1u);
    EXPECT_EQ(streams.asked[0], "ending.ogg");
    ASSERT_EQ(s->fx_sprites.count, CAST_SIZE);
    ALLEGRO_BITMAP *sheet = cast_sheet();
    render->bitmaps[BMP_MASTER] = sheet;
    frame_fn looks[CAST_SIZE];
    for (int k = 0; k < CAST_SIZE; k++)
        looks[k] = s->fx_sprites.sprite[k].anim.getter;
    // One at a time, the others hidden, on a still frame: each picture centred
    // on its box, whole, and turned the way the row faces.
    render->anim_step = 0;
    for (int k = 0; k < CAST_SIZE; k++) {
        const cast_look &c = CAST[k];
        SCOPED_TRACE(c.name);
        for (int j = 0; j < CAST_SIZE; j++)
            s->fx_sprites.sprite[j].anim.getter = j == k ? looks[j] : nullptr;
        al_set_target_bitmap(render->screen);
        s->draw[PHASE_MAIN](s, render);
        const found f = find(render->screen, look_colour(k));
        const int left = static_cast<int>(std::ceil(c.x + 1.5f - c.w / 2.0f));
        const int top = static_cast<int>(std::ceil(c.y + 1.5f - c.h / 2.0f));
        EXPECT_EQ(f.x1, left);
        EXPECT_EQ(f.y1, top);
        EXPECT_EQ(f.x2, left + c.w - 1);
        EXPECT_EQ(f.y2, top + c.h - 1);
        EXPECT_EQ(f.count, (c.w - 1) * c.h) << "whole, nothing else drawn over it";
        EXPECT_EQ(f.marks, c.h);
        const int mark = c.flipped ? left + c.w - 1 : left;
        EXPECT_EQ(f.mark_x1, mark) << "the picture's first column";
        EXPECT_EQ(f.mark_x2, mark);
    }
    // Brimvi's two pictures play once and it keeps the second; each of the
    // others has one picture.
    for (int j = 0; j < CAST_SIZE; j++)
        s->fx_sprites.sprite[j].anim.getter = j == BRIMVI ? looks[j] : nullptr;
    std::vector<int> shown;
    for (int d = 0; d < 12; d++) {
        render_begin(render);
        s->draw[PHASE_MAIN](s, render);
        const found first = find(render->screen, look_colour(BRIMVI));
        const found second = find(render->screen, look_colour(CAST_SIZE));
        EXPECT_EQ(first.count + second.count, 21 * 26) << "one of them, whole: draw " << d;
        shown.push_back(second.count > 0 ? 1 : 0);
    }
    EXPECT_EQ(shown, (std::vector<int>{0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}));
    render->bitmaps[BMP_MASTER] = nullptr;
    al_destroy_bitmap(sheet);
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
