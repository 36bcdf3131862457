#include "stages/castle_8/castle_8_final.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/characters.h"
#include "screens/map.h"
#include "screens/unlock_screens.h"
#include "stages/world9/stage_9_1.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle8FinalTest : public StageTest {
  protected:
    void build_as(int32_t mode, int32_t character) {
        profile p{};
        p.world = 7;
        p.stage = 4;
        p.character = character;
        build(castle_8_final_new, mode, &p);
    }
};
} // namespace

// The successor by play mode (any unknown one as normal play), and the
// princess's dialogue only for the lead hero outside the run.
TEST_F(Castle8FinalTest, TheExitAndTheSignsFollowTheModeAndTheCharacter) {
    for (int32_t mode : {0, 1, 2, 3})
        for (int32_t who : {CHAR_PIMBOR, CHAR_ORLAVI}) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " character " << who);
            build_as(mode, who);
            const state_factory want = mode == PLAY_MODE_RUN             ? stage_9_1_new
                                       : mode == PLAY_MODE_NEW_GAME_PLUS ? map_new
                                                                         : unlock_orlavi_new;
            EXPECT_EQ(t->exit_next, want);
            const bool dialogue = mode != PLAY_MODE_RUN && who == CHAR_PIMBOR;
            ASSERT_EQ(t->signs.count, dialogue ? 2 : 1);
            EXPECT_EQ(t->signs.bitmap[0], BMP_BRIDGE_SIGN);
            if (dialogue) {
                EXPECT_EQ(t->signs.bitmap[1], BMP_PRINCESS_DIALOGUE);
            }
            EXPECT_TRUE(t->goal.enabled);
            EXPECT_FLOAT_EQ(t->goal.x, 3280.0f);
        }
}

// Past 3216 the warp plays once and the panel opens at 1.5, reaching 16 on
// the 30th frame; a full sound queue loses the warp, not the panel.
TEST_F(Castle8FinalTest, ThePanelOpensWithTheWarpAndWidensToSixteen) {
    build_as(PLAY_MODE_NORMAL, CHAR_PIMBOR);
    right_edge_at(3216.0f);
    castle_8_final_tick(t);
    EXPECT_EQ(castle_8_final_exit_panel_width, 0.0f);
    t->sounds.count = 0;
    right_edge_at(3217.0f);
    castle_8_final_tick(t);
    EXPECT_EQ(castle_8_final_exit_panel_width, 1.5f);
    EXPECT_EQ(sounds_at(SND_GRENZEL_WARP, 0.0f), 1);
    for (int f = 2; f <= 30; f++)
        castle_8_final_tick(t);
    EXPECT_EQ(castle_8_final_exit_panel_width, 16.0f);
    castle_8_final_tick(t);
    EXPECT_EQ(castle_8_final_exit_panel_width, 16.0f);
    EXPECT_EQ(sounds_at(SND_GRENZEL_WARP, 0.0f), 1) << "once a setup";

    castle_8_final_setup(t, render, audio);
    EXPECT_EQ(castle_8_final_exit_panel_width, 0.0f);
    t->sounds.count = SOUND_QUEUE_MAX;
    for (int i = 0; i < SOUND_QUEUE_MAX; i++)
        t->sounds.ids[i] = SND_COIN;
    right_edge_at(3217.0f);
    castle_8_final_tick(t);
    EXPECT_EQ(castle_8_final_exit_panel_width, 1.5f);
}

// Black, the curtains and the cage behind the princess mirrored, the panel,
// then the level; every picture at view 0's offsets.
TEST_F(Castle8FinalTest, TheHallIsDrawnBehindTheLevelWithThePrincessMirrored) {
    solid_bitmap(BMP_CURTAIN_PILLARS, 960, 224, al_map_rgb(150, 20, 30));
    solid_bitmap(BMP_CAGE, 160, 240, al_map_rgb(70, 70, 80));
    solid_bitmap(BMP_PRINCESS_DOWN_PIPE, 24, 32, al_map_rgb(200, 50, 200));
    build_as(PLAY_MODE_NORMAL, CHAR_PIMBOR);
    t->camera.offset_x[0] = -3000.0f;
    castle_8_final_exit_panel_width = 16.0f;
    al_set_target_bitmap(render->screen);
    draw_recorder rec;
    castle_8_final_draw(t, render);
    ASSERT_GE(rec.calls.size(), 3u);
    EXPECT_EQ(rec.calls[0].bitmap, render->bitmaps[BMP_CURTAIN_PILLARS]);
    EXPECT_EQ(rec.calls[0].x, -760.0f);
    EXPECT_EQ(rec.calls[1].bitmap, render->bitmaps[BMP_CAGE]);
    EXPECT_EQ(rec.calls[2].bitmap, render->bitmaps[BMP_PRINCESS_DOWN_PIPE]);
    EXPECT_EQ(rec.calls[2].x, 200.0f);
    EXPECT_EQ(rec.calls[2].flags, ALLEGRO_FLIP_HORIZONTAL);
    // The panel, cream, from screen x 328 for 16 px, above the floor.
    EXPECT_EQ(px(render->screen, 335, 240, 0), 255);
    EXPECT_EQ(px(render->screen, 335, 240, 1), 239);
    EXPECT_EQ(px(render->screen, 335, 240, 2), 188);
}
