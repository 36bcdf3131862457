// The menus as a player reads them, drawn headless by their own draws with
// the generated pictures: the selected item's words stand out from whatever
// is behind them by the contrast ratio of 4.5 that legible text needs, the
// volume bar shows through its selected row, and the controls screen's
// paper joins where its copies meet.
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/assets.h"
#include "core/audio.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/controls_menu.h"
#include "screens/filesel.h"
#include "screens/menu.h"
#include "screens/pause.h"
#include "screens/settings_menu.h"
#include "screens/title.h"
#include "tests/support/game_assets.h"
#include "tests/support/scratch_dir.h"

namespace {
constexpr float LEGIBLE = 4.5f;
constexpr int ITEM_W = 224, ITEM_H = 32;

// Relative luminance of an sRGB colour.
float luminance(ALLEGRO_COLOR c) {
    auto lin = [](float v) {
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * lin(c.r) + 0.7152f * lin(c.g) + 0.0722f * lin(c.b);
}

struct menus : ::testing::Test {
    scratch_dir dir;
    render_context *render = nullptr;
    audio_context *audio = nullptr;
    game_state *state = nullptr;

    void SetUp() override {
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        render = render_create_offscreen(480, 270);
        ASSERT_NE(render, nullptr);
        audio = game_assets_load(render, dir.old_cwd + "/res.big");
        ASSERT_NE(audio, nullptr);
    }
    void TearDown() override {
        if (state) state_free(state);
        game_assets_release(render, audio);
    }
    void frame() {
        if (state->tick[state->phase]) state->tick[state->phase](state);
        render_begin(render);
        state->draw[state->phase](state, render);
        render->anim_step = 0;
        state->sounds.count = 0;
    }
    // The title with its logo dropped and its picture slid to rest.
    void title_at_rest() {
        state = title_new();
        state->fps = 60.0;
        state->setup(state, render, audio);
        for (int i = 0; i < 400; i++)
            frame();
    }
    // The worst contrast between the words of the item picture drawn
    // untinted at (x, y) and the screen round them: the dimmest of its white
    // letters against the brightest pixel of the plate they sit on.
    float item_contrast(int bitmap, int x, int y) {
        ALLEGRO_BITMAP *item = render->bitmaps[bitmap];
        float text = 1.0f, back = 0.0f;
        int letters = 0;
        for (int py = 0; py < ITEM_H; py++)
            for (int px = 0; px < ITEM_W; px++) {
                const ALLEGRO_COLOR p = al_get_pixel(item, px, py);
                const ALLEGRO_COLOR s = al_get_pixel(render->screen, x + px, y + py);
                if (p.a > 0.99f && p.r > 0.99f && p.g > 0.99f && p.b > 0.99f) {
                    text = std::min(text, luminance(s));
                    letters++;
                } else if (p.a > 0.5f && p.a < 0.99f) {
                    back = std::max(back, luminance(s));
                }
            }
        EXPECT_GT(letters, 20) << BMP_FILES[bitmap] << " has its words";
        return (text + 0.05f) / (back + 0.05f);
    }
};

// The settings rise over the title picture, the brightest thing behind a
// menu; at full volume the bar under the selected music row shows green in
// the item's clear inside, left of the words.
TEST_F(menus, TheSettingsWordsStandOutAndTheVolumeBarShowsThroughItsRow) {
    title_at_rest();
    title_open_settings();
    menu_select_next(&settings_menu_s.settings_menu);
    audio_set_music_volume(audio, 1.0f);
    for (int i = 0; i < 30; i++)
        frame();
    const int x = 240 - ITEM_W / 2;
    const int y = static_cast<int>(settings_menu_s.panel_y) + ITEM_H + 1;
    EXPECT_GE(item_contrast(BMP_M_MUSIC_VOLUME, x, y), LEGIBLE);
    unsigned char r, g, b;
    al_unmap_rgb(al_get_pixel(render->screen, x + 12, y + 20), &r, &g, &b);
    EXPECT_TRUE(r == 10 && g == 100 && b == 10) << int(r) << " " << int(g) << " " << int(b);
}

// A slot's menu stands over the title picture too.
TEST_F(menus, TheSlotMenusWordsStandOut) {
    title_at_rest();
    title_open_slot_menu();
    for (int i = 0; i < 30; i++)
        frame();
    const menu &m = filesel.slot_menu;
    ASSERT_GT(m.count, 0);
    int id = -1;
    for (int i = 0; i < BMP_COUNT; i++)
        if (render->bitmaps[i] == m.items[m.selected].picture) id = i;
    ASSERT_GE(id, 0);
    const int y = static_cast<int>(filesel.panel_y) + m.selected * ITEM_H + 1;
    EXPECT_GE(item_contrast(id, 240 - ITEM_W / 2, y), LEGIBLE);
}

// The pause dims a stage whose picture is as bright as it gets: white.
void white_stage(game_state *, render_context *) {
    al_clear_to_color(al_map_rgb(255, 255, 255));
}

TEST_F(menus, ThePauseWordsStandOutOverTheBrightestStage) {
    state = state_alloc();
    ASSERT_NE(state, nullptr);
    state->fps = 60.0;
    state->draw[PHASE_MAIN] = white_stage;
    state->tick[PHASE_PAUSED] = pause_tick;
    state->draw[PHASE_PAUSED] = pause_draw;
    pause_menu_build(render, audio, state);
    pause_open(state);
    for (int i = 0; i < 30; i++)
        frame();
    for (int row = 0; row < pause_s.pause_menu.count; row++) {
        SCOPED_TRACE(row);
        pause_s.pause_menu.selected = row;
        frame();
        int id = -1;
        for (int i = 0; i < BMP_COUNT; i++)
            if (render->bitmaps[i] == pause_s.pause_menu.items[row].picture) id = i;
        ASSERT_GE(id, 0);
        const int y = static_cast<int>(pause_s.panel_y) + row * ITEM_H + 1;
        EXPECT_GE(item_contrast(id, 240 - ITEM_W / 2, y), LEGIBLE);
    }
    pause_reset();
}

// The controls screen writes its selected row in black on white, over paper
// that its three copies lay without a seam at y 144.
TEST_F(menus, TheControlsScreensSelectedRowStandsOutOnSeamlessPaper) {
    state = controls_menu_new();
    state->fps = 60.0;
    state->setup(state, render, audio);
    for (int i = 0; i < 40; i++)
        frame();
    const int top = static_cast<int>(controls_menu_statics.panel_y) + 2;
    float text = 1.0f, back = 0.0f;
    for (int y = top + 2; y < top + 9; y++)
        for (int x = 47; x < 433; x++) {
            const float l = luminance(al_get_pixel(render->screen, x, y));
            text = std::min(text, l);
            back = std::max(back, l);
        }
    EXPECT_GE((back + 0.05f) / (text + 0.05f), LEGIBLE);
    // Left of the rows only the paper shows: the copy from y 144 goes on as
    // the one above it, with no seam and no second label.
    for (int y = 0; y < 126; y++)
        for (int x = 0; x < 38; x += 3) {
            const ALLEGRO_COLOR p = al_get_pixel(render->screen, x, y),
                                q = al_get_pixel(render->screen, x, y + 144);
            ASSERT_NEAR(p.r + p.g + p.b, q.r + q.g + q.b, 0.02f) << x << " " << y;
        }
}
} // namespace
