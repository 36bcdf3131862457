/*
 * Tests the lives screen reached from a dying stage. `lives_goto` fades the dying state out
 * towards `lives_new`. The new screen's setup stops the stage's music and starts a 300-tick
 * countdown. The lives count drops by one on tick 120 with one flip sound, and on tick 301 control
 * passes either to the restart factory or to the title when no lives are left. A second test
 * checks that the drawn head follows the costume setting.
 */
#include "screens/lives.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/settings.h"
#include "core/state.h"
#include "screens/title.h"
#include "tests/level/level_fixture.h"

namespace {
// A factory distinct from `title_new`, so the hand-over target shows which way the screen went.
game_state *restart_stage() {
    return state_new_default();
}
} // namespace

TEST_F(LevelTest, LivesCountOneOffOnFrame120AndHandOverOn301) {
    struct {
        int32_t deaths, before, after;
        state_factory next;
    } cases[] = {
        {0, 255, 254, restart_stage}, {254, 1, 0, title_new}, {300, -45, -46, restart_stage}};
    for (auto &c : cases) {
        // Resets the screen's statics so each case starts its countdown afresh.
        lives_reset();
        game_state *dying = state_alloc();
        dying->profile.deaths_total = c.deaths;
        lives_goto(dying, restart_stage);
        EXPECT_EQ(dying->next, lives_new);
        EXPECT_EQ(dying->phase, PHASE_FADE_OUT);
        state_free(dying);

        game_state *l = lives_new();
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->input[PHASE_MAIN], nullptr);
        EXPECT_EQ(l->music.file, nullptr);
        EXPECT_EQ(l->draw[PHASE_FADE_IN], nullptr);
        const int stops = audio_recorded.stop;
        l->setup(l, render, audio);
        EXPECT_EQ(audio_recorded.stop, stops + 1) << "the stage's music ends";
        EXPECT_EQ(lives_statics.lives_countdown, 300);
        l->phase = PHASE_MAIN;
        int handed = 0;
        // Ticks up to 400 frames and notes the frame on which the phase leaves main.
        for (int f = 1; f <= 400; f++) {
            l->tick[PHASE_MAIN](l);
            if (f == 119) {
                EXPECT_EQ(lives_left(), c.before) << c.deaths;
            }
            if (f == 120) {
                EXPECT_EQ(lives_left(), c.after) << c.deaths;
                ASSERT_EQ(l->sounds.count, 1);
                // The sound must be one of the eight flip sounds, played at x 0.
                EXPECT_GE(l->sounds.ids[0], SND_DALVET_FLIP1);
                EXPECT_LE(l->sounds.ids[0], SND_DALVET_FLIP8);
                EXPECT_FLOAT_EQ(l->sounds.xs[0], 0.0f);
            }
            if (l->phase != PHASE_MAIN) {
                handed = f;
                break;
            }
        }
        EXPECT_EQ(handed, 301) << c.deaths;
        EXPECT_EQ(l->next, c.next) << c.deaths;
        EXPECT_EQ(l->sounds.count, 1) << "one sound in the whole screen";
        state_free(l);
    }
}

TEST_F(LevelTest, LivesDrawTheHeadOfTheCostumeWorn) {
    // Settings are reset at the start and again at the end, so the old-clothes unlock does not
    // reach other tests.
    settings_reset();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    struct {
        int id;
        ALLEGRO_COLOR colour;
    } heads[] = {{BMP_DALVET_HEAD, al_map_rgb(0, 255, 0)},
                 {BMP_OLD_DALVET_HEAD, al_map_rgb(0, 0, 255)}};
    for (auto &h : heads) {
        render->bitmaps[h.id] = al_create_bitmap(8, 8);
        al_set_target_bitmap(render->bitmaps[h.id]);
        al_clear_to_color(h.colour);
    }
    auto pixel = [&](int x, int y) {
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
        // The pixel is packed as 0xRRGGBB to compare against hex colours.
        return (r << 16) | (g << 8) | b;
    };
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgb(255, 255, 255));
    lives_draw(s, render);
    EXPECT_EQ(pixel(160, 135), 0x00ff00) << "its top-left corner at (160, 135)";
    EXPECT_EQ(pixel(159, 135), 0) << "black around it";
    EXPECT_EQ(pixel(160, 134), 0);
    settings_unlock_old_clothes();
    // With old clothes worn, the same spot shows the blue old head instead of the green one.
    settings_set_old_clothes(true);
    lives_draw(s, render);
    EXPECT_EQ(pixel(160, 135), 0x0000ff);
    settings_reset();
    for (auto &h : heads) {
        al_destroy_bitmap(render->bitmaps[h.id]);
        render->bitmaps[h.id] = nullptr;
    }
}
