// What the four castles share: their factories, the exit by play mode, the
// figure by character, the layouts with their coins, and the fade from black
// that ends every castle draw.
#include "stages/castles/castle_frame.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <cstring>
#include <string>

#include "actors/actor_npc.h"
#include "core/assets.h"
#include "core/render.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/player.h"
#include "screens/map.h"
#include "screens/scene_letter.h"
#include "screens/theatre_scenes.h"
#include "screens/unlock_screens.h"
#include "stages/castles/castle_1.h"
#include "stages/castles/castle_2.h"
#include "stages/castles/castle_3.h"
#include "stages/castles/castle_4.h"
#include "stages/castles/castle_5.h"
#include "stages/castles/castle_6.h"
#include "stages/castles/castle_7.h"
#include "stages/world2/stage_2_1.h"
#include "stages/world3/stage_3_1.h"
#include "stages/world4/stage_4_1.h"
#include "stages/world5/stage_5_1.h"
#include "stages/world6/stage_6_1.h"
#include "stages/world7/stage_7_1.h"
#include "stages/world8/stage_8_1.h"
#include "tests/stages/stage_fixture.h"

namespace {
// Makes the screen the draw target, so direct draw and light calls in these tests land on
// render->screen.
class CastleTest : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        al_set_target_bitmap(render->screen);
    }
};

// One row per castle: what its factory must install, where its exit leads in each play mode, its
// stage coin count and where it keeps its fade.
struct castle_case {
    const char *layout;
    state_factory factory;
    void (*setup)(game_state *, render_context *, audio_context *);
    void (*draw)(game_state *, render_context *);
    void (*tick)(game_state *);
    void (*lights)(game_state *, render_context *);
    color darkness;
    state_factory normal_exit, run_exit;
    int coins;
    // Points at the castle's own fade; castles 2 and 5 keep theirs inside their statics struct,
    // the rest in a separate global.
    castle_fade *fade;
    // Castles 5 and 7 set this to false: no figure is placed past x 3000 even outside the run.
    bool figure = true; // placed outside the run
};
// The row order matters: the row index stands for the world in level_coin_total, and the test of
// the later castles filters rows by comparing layout names.
const castle_case CASTLES[] = {
    {"castle_1",
     castle_1_new,
     castle_1_setup,
     castle_1_draw,
     castle_1_tick,
     castle_1_lights,
     {0.1f, 0.1f, 0.1f, 0.1f},
     scene_a_new,
     stage_2_1_new,
     10,
     &castle_1_fade},
    {"castle_2",
     castle_2_new,
     castle_2_setup,
     castle_2_draw,
     castle_2_tick,
     level_draw_lights,
     {0.1f, 0.1f, 0.1f, 0.1f},
     unlock_dalvet_new,
     stage_3_1_new,
     10,
     &castle_2_statics.fade},
    {"castle_3",
     castle_3_new,
     castle_3_setup,
     castle_3_draw,
     castle_3_tick,
     level_draw_lights,
     {0.1f, 0.2f, 0.2f, 0.1f},
     scene_letter_3_new,
     stage_4_1_new,
     10,
     &castle_3_fade},
    {"castle_4",
     castle_4_new,
     castle_4_setup,
     castle_4_draw,
     castle_4_tick,
     level_draw_lights,
     {0.1f, 0.2f, 0.1f, 0.1f},
     scene_c_new,
     stage_5_1_new,
     5,
     &castle_4_fade},
    {"castle_5",
     castle_5_new,
     castle_5_setup,
     castle_5_draw,
     castle_5_tick,
     level_draw_lights,
     {0.1f, 0.2f, 0.1f, 0.1f},
     scene_letter_4_new,
     stage_6_1_new,
     10,
     &castle_5_statics.fade,
     false},
    {"castle_6",
     castle_6_new,
     castle_6_setup,
     castle_6_draw,
     castle_6_tick,
     level_draw_lights,
     {0.1f, 0.1f, 0.1f, 0.1f},
     scene_b_new,
     stage_7_1_new,
     9,
     &castle_6_fade},
    {"castle_7",
     castle_7_new,
     castle_7_setup,
     castle_7_draw,
     castle_7_tick,
     nullptr,
     {0.0f, 0.0f, 0.0f, 0.0f},
     scene_letter_6_new,
     stage_8_1_new,
     10,
     &castle_7_fade,
     false},
};
} // namespace

TEST_F(CastleTest, FactoriesFillTheCastleSlotsWithTheCastleTrack) {
    for (const castle_case &c : CASTLES) {
        SCOPED_TRACE(c.layout);
        game_state *f = c.factory();
        ASSERT_NE(f, nullptr);
        EXPECT_STREQ(f->music.file, "Tavrosk_Tarvel_vs_Zarnith_Gimbrel.ogg");
        EXPECT_DOUBLE_EQ(f->music.loop_start, 12.0);
        EXPECT_DOUBLE_EQ(f->music.loop_end, 225.0);
        EXPECT_EQ(f->level_style, STYLE_CASTLE);
        EXPECT_EQ(f->darkness.r, c.darkness.r);
        EXPECT_EQ(f->darkness.g, c.darkness.g);
        EXPECT_EQ(f->darkness.b, c.darkness.b);
        EXPECT_EQ(f->darkness.a, c.darkness.a);
        EXPECT_EQ(f->setup, c.setup);
        EXPECT_EQ(f->draw[PHASE_MAIN], c.draw);
        EXPECT_EQ(f->tick[PHASE_MAIN], c.tick);
        EXPECT_EQ(f->lights, c.lights);
        // No fade-out draw: a castle ends in the frame its phase turns to it.
        expect_shared_slots(f);
        state_free(f);
    }
}

TEST_F(CastleTest, EachSetupLaysItsLayoutAndNumbersItsStageCoins) {
    for (const castle_case &c : CASTLES) {
        SCOPED_TRACE(c.layout);
        build(c.factory);
        expect_layout_counts(t, c.layout);
        EXPECT_EQ(t->coin_index, c.coins);
        // &c - CASTLES is the row index, 0 for castle_1 up to 6 for castle_7; it goes to
        // level_coin_total with 4, and the total must equal the castle's own coin count.
        EXPECT_EQ(level_coin_total(static_cast<int32_t>(&c - CASTLES), 4), c.coins);
        EXPECT_EQ(level_restart_factory(), c.factory) << "a death restarts the castle itself";
        EXPECT_EQ(t->camera.mode[0], CAMERA_SCROLL_RIGHT);
    }
}

TEST_F(CastleTest, TheExitFollowsThePlayModeAndTheRunPlacesNoFigure) {
    for (const castle_case &c : CASTLES)
        for (int32_t mode : {0, 1, 2, 7}) { // normal, New Game Plus, the run, and a bogus one
            SCOPED_TRACE(testing::Message() << c.layout << " mode " << mode);
            build(c.factory, mode);
            // For example, with castle_3: mode 2 expects stage_4_1_new, mode 1 map_new, and modes
            // 0 and 7 scene_letter_3_new.
            const state_factory want = mode == PLAY_MODE_RUN             ? c.run_exit
                                       : mode == PLAY_MODE_NEW_GAME_PLUS ? map_new
                                                                         : c.normal_exit;
            EXPECT_EQ(t->exit_next, want);
            const actor_npc_statics &npc = actor_npc_peek();
            if (mode == PLAY_MODE_RUN) {
                // In the run the figure stays at the parked x of -200 with no animation getter.
                EXPECT_FLOAT_EQ(npc.box.x, -200.0f) << "the parked figure stays";
                EXPECT_EQ(npc.sprite.anim.getter, nullptr);
                // Neither the tick nor the draw touches it.
                for (int f = 0; f < 5; f++)
                    frame(t, render, true);
                EXPECT_FLOAT_EQ(actor_npc_peek().box.x, -200.0f);
            } else {
                // Outside the run the figure ends up beyond x 3000 only in castles whose figure
                // flag is true.
                EXPECT_EQ(npc.box.x > 3000.0f, c.figure);
            }
        }
}

TEST_F(CastleTest, TheFigureAndItsTextFollowTheCharacter) {
    const char *c1a = "Hey. I see you're rescuing some other damsel in\ndistress. Is she younger? "
                      "Prettier? A Princess,\nmaybe?";
    const char *c1b = "Hey. You haven't seen Pimbor around, have you?";
    const char *c2a = "Wow, bro! Thanks for rescuing me. Mind if I  \ntag along?";
    const char *c2b = "Hey. I got lost in here. Has anybody found   \nVelmi yet?";
    const char *c3a = "Something happens if you jump on Brawnok in\nthe exact middle of his head.";
    const char *c3b = "Something happens if you jump on Brawnok in\nthe exact middle of his head. "
                      "Can you guess    \nwhat it is? I'll tell you. You will die!       \nI am "
                      "the mustard of your doom!!";
    const char *c4a = "Lo! Dost thou returneth to thine Orvendal    \nto gage abhorrent Zexorr, "
                      "gentle plumber hero?";
    const char *c4b =
        "I'm a bit lost. Do you know the way to Cerebrix? I think I'm close to Cindervale...";
    // Padded as it stands: 4 blanks end the second line and 36 the third.
    const std::string c6 = std::string("Yeah, I used to work for Dreknar. The hours were\n") +
                           "good, and he always paid in small, spinning" + std::string(4, ' ') +
                           "\ngold coins." + std::string(36, ' ') + "\n";
    // 49 + 43 + 4 + 12 + 36 + 1 = 145: the first line with its newline, the second line's words,
    // its four blanks, the newline and "gold coins.", the 36 blanks and the final newline.
    ASSERT_EQ(c6.size(), 145u);
    const struct {
        state_factory castle;
        int32_t character;
        float x, y;
        // A null frame marks the parked case: the figure stays at -200 with the text "nothing
        // here".
        frame_fn frame; // none: no figure
        std::string text;
    } cases[] = {
        {castle_1_new, CHAR_PIMBOR, 3296, 176, frame_npc_castle_1, c1a},
        {castle_1_new, CHAR_DALVET, 3296, 176, frame_npc_castle_1, c1b},
        {castle_1_new, CHAR_GRENZEL, 3296, 176, frame_npc_castle_1, c1b},
        {castle_2_new, CHAR_PIMBOR, 3304, 176, frame_dalvet_stand, c2a},
        {castle_2_new, CHAR_DALVET, -200, 0, nullptr, "nothing here"},
        {castle_2_new, CHAR_BRIMVI, 3304, 176, frame_dalvet_stand, c2b},
        {castle_3_new, CHAR_PIMBOR, 3392, 224, frame_npc_castle_3, c3a},
        {castle_3_new, CHAR_KROBB, 3392, 224, frame_npc_castle_3, c3b},
        {castle_4_new, CHAR_PIMBOR, 3328, 128, frame_npc_castle_4_a, c4a},
        {castle_4_new, CHAR_DALVET, 3328, 128, frame_npc_castle_4_b, c4b},
        {castle_4_new, CHAR_ORLAVI, 3328, 128, frame_npc_castle_4_b, c4b},
        {castle_6_new, CHAR_PIMBOR, 3328, 160, frame_npc_castle_6, c6},
        {castle_6_new, CHAR_DALVET, 3328, 160, frame_npc_castle_6, c6},
        {castle_6_new, CHAR_SKAVVIT, 3328, 160, frame_npc_castle_6, c6},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "character " << c.character << " at " << c.x);
        // The state is built by hand here so that the character is set before level_reset and the
        // setup read it; frames then run in PHASE_MAIN.
        drop();
        t = c.castle();
        ASSERT_NE(t, nullptr);
        t->profile.character = c.character;
        t->fps = 60.0;
        level_reset(t);
        t->setup(t, render, audio);
        t->phase = PHASE_MAIN;
        const actor_npc_statics &npc = actor_npc_peek();
        EXPECT_FLOAT_EQ(npc.box.x, c.x);
        EXPECT_FLOAT_EQ(npc.box.y, c.y);
        EXPECT_EQ(npc.sprite.anim.getter, c.frame);
        EXPECT_EQ(npc.text, c.text);
        // Playing Dalvet in his own castle, the tick and draw leave the parked one alone.
        for (int f = 0; f < 3; f++)
            frame(t, render, true);
        EXPECT_FLOAT_EQ(actor_npc_peek().box.x, c.x);
    }
}

// 1.0 less 0.01 a call in single precision: still above 0 after 100 calls,
// so a 101st paints once more (held to 0, nothing shows) and the 102nd does
// nothing.
TEST_F(CastleTest, TheFadeThinsByAHundredthACallAndPaintsOnceMoreBelowZero) {
    build(castle_4_new);
    solid_bitmap(BMP_MASTER, 1024, 1024, al_map_rgb(250, 250, 250));
    frame(t, render); // the player's first step picks its picture
    // The first field is the alpha and the second the step taken on each call.
    castle_fade fade = {1.0f, -0.01f};
    for (int call = 1; call <= 102; call++) {
        SCOPED_TRACE(call);
        al_clear_to_color(al_map_rgb(200, 200, 200));
        render->anim_step = 1;
        const float before = fade.alpha;
        castle_frame_fade(t, render, &fade);
        if (call == 1) {
            EXPECT_FLOAT_EQ(fade.alpha, 0.99f);
            // The background of 200 under a black veil at 0.99 leaves 200 × (1 - 0.99) = 2 in the
            // red channel.
            EXPECT_NEAR(px(render->screen, 400, 20, 0), 2, 1) << "black at 0.99";
            const box &b = t->player.box;
            EXPECT_EQ(px(render->screen, static_cast<int>(b.cx), static_cast<int>(b.cy), 0), 250)
                << "the player at full strength above the veil";
        }
        if (call == 100) {
            // A hundred single-precision subtractions of 0.01 leave a small positive rest rather
            // than 0, so the fade is not yet over.
            EXPECT_NEAR(fade.alpha, 6.7e-7f, 1e-7f);
        }
        if (call == 101) {
            EXPECT_GT(before, 0.0f);
            // The 101st call starts above zero, paints with alpha held to 0, so the background
            // stays at 200, then steps down once more to about -0.0099993.
            EXPECT_NEAR(fade.alpha, -0.0099993f, 1e-6f);
            EXPECT_EQ(px(render->screen, 400, 20, 0), 200) << "held to 0: no veil, no wrap";
        }
        // The player's animation step is zeroed on each painted call (1 to 101) and left at 1 once
        // the alpha is below zero.
        EXPECT_EQ(render->anim_step, call <= 101 ? 0 : 1) << "held only under a veil";
        if (call == 102) {
            // Starting below zero, the 102nd call neither paints nor changes the alpha.
            EXPECT_EQ(fade.alpha, before);
        }
    }
}

// Each castle's own draw paints the veil on 101 calls in a row from its
// setup, holding the player's animation on each, and never again.
TEST_F(CastleTest, EachCastleDrawVeilsItsFirstHundredAndOneCalls) {
    for (const castle_case &c : CASTLES) {
        SCOPED_TRACE(c.layout);
        build(c.factory);
        int veiled = 0, last = 0;
        for (int call = 1; call <= 110; call++) {
            const float before = c.fade->alpha;
            render->anim_step = 1;
            c.draw(t, render);
            if (call == 1) {
                EXPECT_EQ(c.fade->alpha, 0.99f);
            }
            if (render->anim_step == 0) {
                veiled++;
                last = call;
            }
            // The alpha drops on a call exactly when it started the call above zero.
            EXPECT_EQ(c.fade->alpha<before, before> 0.0f) << call;
        }
        // 101 calls paint the veil and the last one is the 101st, so calls 102 to 110 paint none.
        EXPECT_EQ(veiled, 101);
        EXPECT_EQ(last, 101);
    }
}

// Every castle draws whole with none of its pictures loaded: the ones that
// failed are skipped, never drawn.
TEST_F(CastleTest, EveryCastleDrawsAndLightsWithItsPicturesMissing) {
    for (const castle_case &c : CASTLES) {
        SCOPED_TRACE(c.layout);
        build(c.factory);
        for (int f = 0; f < 3; f++)
            frame(t, render, true);
        // Castle 7 installs no lights, so its null entry is skipped; the others draw lights onto
        // the effect bitmap, then the screen is made the target again.
        if (c.lights) {
            al_set_target_bitmap(render->effect);
            c.lights(t, render);
            al_set_target_bitmap(render->screen);
        }
        // The test passes as long as nothing above crashes.
        SUCCEED();
    }
}

// The later castles hold a player who jumps off the top of the screen at
// -8 in the same tick, wherever their ticks put the clamp.
TEST_F(CastleTest, TheLaterCastlesHoldThePlayerBelowTheirCeiling) {
    for (const castle_case &c : CASTLES) {
        // Names below "castle_5" are skipped, so only castles 5, 6 and 7 run.
        if (strcmp(c.layout, "castle_5") < 0) continue;
        SCOPED_TRACE(c.layout);
        build(c.factory);
        box_make(&t->player.box, 100.0f, -30.0f, t->player.box.w, t->player.box.h);
        t->player.motion_y.speed = -4.0f;
        c.tick(t);
        // Starting at y -30 and moving up at -4, the player ends the single tick at -8, and x
        // stays unchanged.
        EXPECT_EQ(t->player.box.y, -8.0f);
        EXPECT_FLOAT_EQ(t->player.box.x, 100.0f);
    }
}
