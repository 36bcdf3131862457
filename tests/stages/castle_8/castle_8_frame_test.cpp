// What castle 8-5's rooms share: their factories, their layouts and coin
// numbers, the backdrop behind the lava rooms' level, the glow of their
// lights, and the entry fade each room keeps for itself.
#include "stages/castle_8/castle_8_frame.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/runner.h"
#include "level/goal.h"
#include "level/level.h"
#include "stages/castle_8/castle_8_final.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castle_8/castle_8_room_b.h"
#include "stages/castle_8/castle_8_room_c.h"
#include "stages/castle_8/castle_8_room_d.h"
#include "stages/castle_8/castle_8_spare_room.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
constexpr color LAVA_DARK = {0.2f, 0.2f, 0.2f, 0.2f};
constexpr const char *CASTLE_TRACK = "Tavrosk_Tarvel_vs_Zarnith_Gimbrel.ogg";

struct room_case {
    stage_looks looks;
    const char *layout;
    int32_t coin_index;
    castle_fade (*fade)(); // none for room B and the final room
};
const room_case ROOMS[] = {
    {{"room A", castle_8_room_a_new, castle_8_room_a_setup, castle_8_room_a_draw,
      castle_8_room_a_tick, castle_8_room_a_lights, CASTLE_TRACK, 12.0, 225.0, LAVA_DARK,
      STYLE_CASTLE},
     "castle_8_room_a",
     8,
     castle_8_room_a_fade},
    {{"room B", castle_8_room_b_new, castle_8_room_b_setup, castle_8_room_b_draw,
      castle_8_room_b_tick, castle_8_room_b_lights, CASTLE_TRACK, 12.0, 225.0, LAVA_DARK,
      STYLE_CASTLE},
     "castle_8_room_b",
     8,
     nullptr},
    {{"room C", castle_8_room_c_new, castle_8_room_c_setup, castle_8_room_c_draw,
      castle_8_room_c_tick, castle_8_room_c_lights, CASTLE_TRACK, 12.0, 225.0, LAVA_DARK,
      STYLE_CASTLE},
     "castle_8_room_c",
     13,
     castle_8_room_c_fade},
    {{"room D", castle_8_room_d_new, castle_8_room_d_setup, castle_8_room_d_draw,
      castle_8_room_d_tick, castle_8_room_d_lights, CASTLE_TRACK, 12.0, 225.0, LAVA_DARK,
      STYLE_CASTLE},
     "castle_8_room_d",
     11,
     castle_8_room_d_fade},
    // No track of its own: the castle's plays on.
    {{"final room",
      castle_8_final_new,
      castle_8_final_setup,
      castle_8_final_draw,
      castle_8_final_tick,
      castle_8_final_lights,
      nullptr,
      0.0,
      0.0,
      {0.1f, 0.1f, 0.1f, 0.1f},
      STYLE_CASTLE},
     "castle_8_final",
     11,
     nullptr},
    {{"spare room", castle_8_spare_room_new, castle_8_spare_room_setup, castle_8_spare_room_draw,
      castle_8_spare_room_tick, castle_8_spare_room_lights, CASTLE_TRACK, 12.0, 225.0, LAVA_DARK,
      STYLE_CASTLE},
     "castle_8_spare_room",
     11,
     castle_8_spare_room_fade},
};

class Castle8Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        al_set_target_bitmap(render->screen);
    }
    profile castle_8() const {
        profile p{};
        p.world = 7;
        p.stage = 4;
        return p;
    }
};
} // namespace

TEST_F(Castle8Test, FactoriesFillTheRoomSlotsAndOnlyTheFinalRoomHasNoTrack) {
    for (const room_case &r : ROOMS) {
        SCOPED_TRACE(r.looks.name);
        expect_factory_looks(r.looks);
        game_state *f = r.looks.factory();
        ASSERT_NE(f, nullptr);
        // No fade-out: a door or a death ends the room in the frame it is asked.
        EXPECT_EQ(f->draw[PHASE_FADE_OUT], nullptr);
        EXPECT_EQ(f->tick[PHASE_SCRIPTED], nullptr);
        state_free(f);
    }
}

// One table: every room's layout, the coin index its setup leaves, and the
// restart it registers; the castle's thirteen coins.
TEST_F(Castle8Test, EachRoomSetsUpFromItsLayoutWithItsCoinIndex) {
    const profile p = castle_8();
    for (const room_case &r : ROOMS) {
        SCOPED_TRACE(r.looks.name);
        expect_setup(r.looks.factory, r.layout, r.coin_index, false, &p);
        EXPECT_EQ(t->camera.mode[0], CAMERA_SCROLL_RIGHT);
        if (r.fade) {
            EXPECT_EQ(r.fade().alpha, 1.0f);
            EXPECT_EQ(r.fade().step, -0.01f);
        }
    }
    EXPECT_EQ(level_coin_total(7, 4), 13);
}

// The fade counts draw calls: 101 overlays from 0.99 down to a stored
// -0.0099993 (drawn as nothing), none from the 102nd on; each room's own
// pair, untouched by another room's setup.
TEST_F(Castle8Test, EachRoomsEntryFadeIsItsOwnAndVeilsAHundredAndOneDraws) {
    for (const room_case &r : ROOMS) {
        if (!r.fade) continue;
        SCOPED_TRACE(r.looks.name);
        build(r.looks.factory);
        int veiled = 0;
        for (int call = 1; call <= 103; call++) {
            render->anim_step = 1;
            r.looks.draw(t, render);
            if (call == 1) {
                EXPECT_EQ(r.fade().alpha, 0.99f);
            }
            if (call == 101) {
                EXPECT_NEAR(r.fade().alpha, -0.0099993f, 1e-6f);
            }
            if (render->anim_step == 0) veiled++;
        }
        EXPECT_EQ(veiled, 101);
    }
    build(castle_8_room_a_new);
    castle_8_room_a_draw(t, render);
    build(castle_8_room_d_new);
    EXPECT_EQ(castle_8_room_a_fade().alpha, 0.99f) << "room D's setup leaves room A's pair";
    EXPECT_EQ(castle_8_room_d_fade().alpha, 1.0f);
    build(castle_8_room_a_new);
    EXPECT_EQ(castle_8_room_a_fade().alpha, 1.0f) << "a new entry starts again";
}

// After the tick before the fade-in and the standard fade's 20 draws, the
// first running frame shows the room's veil at 0.79; a pause steps it on.
TEST_F(Castle8Test, TheFirstRunningFrameShowsTheVeilAtSeventyNineHundredths) {
    build(castle_8_room_a_new);
    t->tick[PHASE_MAIN](t);
    for (int f = 0; f < 20; f++)
        state_draw_fade_in(t, render);
    t->draw[PHASE_MAIN](t, render);
    EXPECT_NEAR(castle_8_room_a_fade().alpha, 0.79f, 1e-5f);
    t->draw[PHASE_PAUSED](t, render);
    EXPECT_NEAR(castle_8_room_a_fade().alpha, 0.78f, 1e-5f);
}

// The backdrop of rooms A, D and the spare room: eleven pillars at 256 k
// with their tops on the screen's, seven closed and three second windows
// on the grid; room C a painting first and no windows; room B pillars only.
// Under a shake the windows follow both offsets, the rest x only.
TEST_F(Castle8Test, TheBackdropStandsOnTheLevelAndOnlyTheWindowsShakeUpAndDown) {
    solid_bitmap(BMP_GRAY_PILLAR, 40, 270, al_map_rgb(120, 120, 120));
    solid_bitmap(BMP_CLOSED_WINDOW, 32, 48, al_map_rgb(100, 60, 30));
    solid_bitmap(BMP_SECOND_WINDOW, 32, 48, al_map_rgb(60, 100, 200));
    solid_bitmap(BMP_DREKNAR_PAINTING_TWO, 64, 64, al_map_rgb(200, 0, 200));
    build(castle_8_room_a_new);
    t->camera.offset_x[0] = -100.0f;
    t->camera.offset_y[0] = 3.0f;
    const struct {
        castle_8_backdrop kind;
        size_t pillars, closed, second, painting;
    } cases[] = {{CASTLE_8_WINDOWS, 11, 7, 3, 0},
                 {CASTLE_8_PAINTING, 11, 0, 0, 1},
                 {CASTLE_8_PILLARS, 11, 0, 0, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.kind);
        draw_recorder rec;
        castle_8_frame_backdrop(t, render, c.kind);
        const auto pillars = rec.of(render->bitmaps[BMP_GRAY_PILLAR]);
        const auto closed = rec.of(render->bitmaps[BMP_CLOSED_WINDOW]);
        const auto second = rec.of(render->bitmaps[BMP_SECOND_WINDOW]);
        const auto painting = rec.of(render->bitmaps[BMP_DREKNAR_PAINTING_TWO]);
        ASSERT_EQ(pillars.size(), c.pillars);
        ASSERT_EQ(closed.size(), c.closed);
        ASSERT_EQ(second.size(), c.second);
        ASSERT_EQ(painting.size(), c.painting);
        EXPECT_EQ(pillars[0].x, 156.0f);
        EXPECT_EQ(pillars[10].x, 2716.0f);
        EXPECT_EQ(pillars[10].y, 0.0f);
        if (c.painting) {
            EXPECT_EQ(rec.calls[0].bitmap, render->bitmaps[BMP_DREKNAR_PAINTING_TWO]);
            EXPECT_EQ(painting[0].x, 156.0f);
            EXPECT_EQ(painting[0].y, 0.0f);
        }
        if (c.closed) {
            EXPECT_EQ(closed[0].x, 76.0f);
            EXPECT_EQ(closed[0].y, 195.0f);
            EXPECT_EQ(closed[6].x, 2860.0f);
            EXPECT_EQ(second[2].x, 3228.0f);
            EXPECT_EQ(second[2].y, 83.0f);
            EXPECT_EQ(rec.calls.back().bitmap, render->bitmaps[BMP_SECOND_WINDOW]);
        }
    }
    // Only the clear colour where nothing else is drawn.
    castle_8_frame_backdrop(t, render, CASTLE_8_PILLARS);
    EXPECT_EQ(px(render->screen, 10, 10, 0), 64);
    EXPECT_EQ(px(render->screen, 10, 10, 1), 56);
    EXPECT_EQ(px(render->screen, 10, 10, 2), 48);
}

// The player drawn again above the veil takes view 0's x offset and no y
// offset, whatever the shake does.
TEST_F(Castle8Test, ThePlayerAboveTheVeilShakesSidewaysOnly) {
    solid_bitmap(BMP_MASTER, 1024, 1024, al_map_rgb(250, 250, 250));
    build(castle_8_room_c_new);
    frame(t, render);
    castle_8_room_c_setup(t, render, audio); // the fade from 1.0 again
    t->camera.offset_x[0] = 0.0f;
    t->camera.offset_y[0] = 30.0f;
    al_clear_to_color(al_map_rgb(0, 0, 0));
    castle_8_room_c_draw(t, render);
    const box &b = t->player.box;
    EXPECT_EQ(px(render->screen, static_cast<int>(b.cx), static_cast<int>(b.cy), 0), 250)
        << "at the player's own place, with no y offset";
}

// The lights: the level's, then the glow strip at screen y 240 tinted to
// take green and blue, wherever the camera stands.
TEST_F(Castle8Test, TheGlowStripStandsAtTheBottomOfTheScreen) {
    solid_bitmap(BMP_FIRE_GLOW_LIGHT, 480, 30, al_map_rgb(255, 255, 255));
    build(castle_8_room_b_new);
    t->camera.offset_x[0] = -2000.0f;
    t->camera.offset_y[0] = 4.0f;
    draw_recorder rec;
    castle_8_room_b_lights(t, render);
    const auto glow = rec.of(render->bitmaps[BMP_FIRE_GLOW_LIGHT]);
    ASSERT_EQ(glow.size(), 1u);
    EXPECT_EQ(glow[0].x, 0.0f);
    EXPECT_EQ(glow[0].y, 240.0f);
    EXPECT_EQ(glow[0].tint.r, 0.0f);
    EXPECT_EQ(glow[0].tint.g, 1.0f);
    EXPECT_NEAR(glow[0].tint.a, 200.0f / 255.0f, 1e-6f);
}

TEST_F(Castle8Test, EveryRoomDrawsAndLightsWithItsPicturesMissing) {
    expect_draws_skip_missing({castle_8_room_a_new, castle_8_room_b_new, castle_8_room_c_new,
                               castle_8_room_d_new, castle_8_final_new, castle_8_spare_room_new},
                              {BMP_GRAY_PILLAR, BMP_CLOSED_WINDOW, BMP_SECOND_WINDOW,
                               BMP_DREKNAR_PAINTING_TWO, BMP_FIRE_GLOW_LIGHT, BMP_FIRE_GLOW,
                               BMP_CURTAIN_PILLARS, BMP_CAGE, BMP_PRINCESS_DOWN_PIPE, BMP_BOSSES});
}
