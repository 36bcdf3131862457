/*
 * Tests what happens around a death: which restart target is picked for each play mode, how a room
 * that registers no factory falls back to the last one registered, how the died mark picks the
 * fade-in draw, how the end capture stores the last frame, the intro transition and the angle
 * wobble. DeathTest builds the transition frames as memory bitmaps after LevelTest's setup and
 * destroys them before LevelTest's teardown. The global intro_values collects every value the
 * intro tween reports, and SetUp empties it for each test.
 */
#include "level/death.h"

#include <allegro5/allegro.h>

#include <vector>

#include "core/profile.h"
#include "core/render.h"
#include "level/level.h"
#include "screens/services.h"
#include "tests/level/level_fixture.h"

namespace {

// The two factories are never called, only compared by identity, so returning null is enough.
game_state *factory_a() {
    return nullptr;
}
game_state *factory_b() {
    return nullptr;
}

ALLEGRO_COLOR pixel(ALLEGRO_BITMAP *b, int x, int y) {
    return al_get_pixel(b, x, y);
}

void fill_green(game_state *, render_context *) {
    al_clear_to_color(al_map_rgb_f(0, 1, 0));
}
void fill_blue(game_state *, render_context *) {
    al_clear_to_color(al_map_rgb_f(0, 0, 1));
}

std::vector<float> intro_values;
// Records the tween value, then forwards it to level_intro_step so the intro still draws as it
// would without the hook.
void record_step(void *owner, int index, float value) {
    intro_values.push_back(value);
    level_intro_step(owner, index, value);
}

class DeathTest : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        // Set before the transition frames are created so that they are memory bitmaps, like the
        // fixture's screen, and can be read with al_get_pixel.
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        level_transition_bitmaps_create(render);
        intro_values.clear();
    }
    void TearDown() override {
        // Frees the frames before the base teardown, reversing the order of SetUp.
        level_transition_bitmaps_destroy();
        LevelTest::TearDown();
    }
};

TEST_F(DeathTest, RestartEndsTheStageOrGoesToTheLivesScreenInRunMode) {
    struct {
        int32_t mode;
        bool lives;
    } cases[] = {
        {PLAY_MODE_NORMAL, false}, {PLAY_MODE_NEW_GAME_PLUS, false}, {PLAY_MODE_RUN, true}};
    for (auto &c : cases) {
        game_state *t = state_alloc();
        game_state *scratch = state_alloc();
        // Storing factory_b as the lives screen's successor on a throwaway state lets the check
        // below tell whether level_death_restart replaced it.
        lives_goto(scratch, factory_b); // a known lives successor beforehand
        state_free(scratch);
        level_set_restart_factory(factory_a);
        t->phase = PHASE_MAIN;
        t->profile.flags[PFLAG_MODE] = c.mode;
        level_death_restart(t, 0);
        EXPECT_EQ(t->phase, PHASE_FADE_OUT) << c.mode;
        EXPECT_EQ(t->next, c.lives ? lives_new : factory_a) << c.mode;
        // Only run mode hands factory_a to the lives screen; in the other modes the earlier
        // factory_b is left alone.
        EXPECT_EQ(lives_restart(), c.lives ? factory_a : factory_b) << c.mode;
        state_free(t);
    }
}

TEST_F(DeathTest, ASecretRoomWithoutAFactoryRestartsTheLastRegistered) {
    level_set_restart_factory(factory_a);
    level_init_common(s, render, audio); // the room registers none of its own
    level_death_restart(s, 0);
    EXPECT_EQ(s->next, factory_a);
}

TEST_F(DeathTest, TheMarkFollowsTheLastState) {
    level_mark_died();
    EXPECT_TRUE(level_last_run_died());
    level_init_common(s, render, audio);
    // With the mark set, level_init_common installs the death intro as the fade-in draw; with it
    // cleared, an existing fade-in draw such as fill_blue is kept.
    EXPECT_EQ(s->draw[PHASE_FADE_IN], level_draw_death_intro);
    level_clear_died();
    EXPECT_FALSE(level_last_run_died());
    game_state *t = state_alloc();
    t->draw[PHASE_FADE_IN] = fill_blue;
    level_init_common(t, render, audio);
    EXPECT_EQ(t->draw[PHASE_FADE_IN], fill_blue);
    state_free(t);
}

TEST_F(DeathTest, EndCaptureKeepsTheLastFrameAndTargetsTheScreen) {
    ASSERT_NE(level_old_frame, nullptr);
    ASSERT_NE(level_new_frame, nullptr);
    // Both frames match the fixture's 480 x 270 screen.
    EXPECT_EQ(al_get_bitmap_width(level_old_frame), 480);
    EXPECT_EQ(al_get_bitmap_height(level_new_frame), 270);
    s->draw[PHASE_MAIN] = fill_blue;
    // The capture draws the main phase (blue) into level_old_frame and leaves the screen as the
    // target.
    level_end_capture(s, render, audio);
    EXPECT_FLOAT_EQ(pixel(level_old_frame, 10, 10).b, 1.0f);
    EXPECT_EQ(al_get_target_bitmap(), render->screen);
}

TEST_F(DeathTest, IntroDarkensTheOldFrameAndRaisesTheNewOneUntilItsLastFrame) {
    // Sets the flag directly rather than through level_mark_died.
    level_died_last_run = 1;
    level_init_common(s, render, audio);
    s->draw[PHASE_MAIN] = fill_green;
    al_set_target_bitmap(level_old_frame);
    al_clear_to_color(al_map_rgb_f(1, 0, 0));
    level_intro_tween.on_update = record_step;
    s->phase = PHASE_FADE_IN;

    int frames = 0;
    // The 400-frame cap stops the loop if the phase never leaves the fade-in.
    while (s->phase == PHASE_FADE_IN && frames < 400) {
        s->draw[PHASE_FADE_IN](s, render);
        frames++;
        // Frame 76 is half of the 152 frames the intro is expected to take.
        if (frames == 76) {
            // Halfway: the top shows the old frame half dark, the bottom the
            // new frame, which has risen to 270 - 270 * value.
            float v = intro_values.back();
            EXPECT_NEAR(v, 0.5f, 0.05f);
            // The old frame is pure red, so darkening it by v leaves r = 1 - v near the top, at y
            // = 5.
            EXPECT_NEAR(pixel(render->screen, 20, 5).r, 1.0f - v, 0.02f);
            EXPECT_FLOAT_EQ(pixel(render->screen, 20, 5).g, 0.0f);
            EXPECT_NEAR(pixel(render->screen, 20, 260).g, 1.0f, 0.02f);
            EXPECT_EQ(al_get_target_bitmap(), render->screen);
        }
    }
    EXPECT_EQ(frames, 152);
    EXPECT_EQ(s->phase, PHASE_MAIN);
    // 152 draws give 153 values: the final frame reports 1.0 and then one more value just below 1.
    ASSERT_EQ(intro_values.size(), 153u); // the last frame updates twice
    EXPECT_NEAR(intro_values[0], 0.0f, 1e-3f);
    EXPECT_FLOAT_EQ(intro_values[151], 1.0f);
    EXPECT_GT(intro_values[152], 0.999f);
    EXPECT_LT(intro_values[152], 1.0f);
    EXPECT_NEAR(pixel(render->screen, 20, 5).g, 1.0f, 0.02f); // the new frame in place
}

TEST_F(DeathTest, TheWobbleSweepsInSteppedRangesAndCarriesOver) {
    al_set_target_bitmap(render->screen);
    float low = 1, high = -1;
    for (int k = 0; k < 200; k++) {
        // Calling the step 200 times with the same value shows that the angle moves in steps of
        // 0.001 and turns back at about +-0.0105.
        level_intro_step(s, 0, 0.5f);
        low = std::min(low, level_intro_angle);
        high = std::max(high, level_intro_angle);
    }
    EXPECT_NEAR(high, 0.0105f, 0.001f); // about +-0.01 in steps of 0.001
    EXPECT_NEAR(low, -0.0105f, 0.001f);
    float kept = level_intro_angle;
    level_init_common(s, render, audio); // a new intro keeps the wobble
    EXPECT_FLOAT_EQ(level_intro_angle, kept);
    // After a reset the angle is 0.01 and rising; one step takes it to 0.011 and turns it to
    // falling.
    level_intro_reset();
    EXPECT_FLOAT_EQ(level_intro_angle, 0.01f);
    EXPECT_TRUE(level_intro_rising);
    level_intro_step(s, 0, 0.0f);
    EXPECT_FLOAT_EQ(level_intro_angle, 0.011f);
    EXPECT_FALSE(level_intro_rising);
}

} // namespace
