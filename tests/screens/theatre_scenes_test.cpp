/*
 * Checks the three theatre scenes end to end. Each factory is started through the ScreenTest
 * fixture, and the test inspects its slots, music, saved flag and countdown. Its main tick is then
 * driven until the phase leaves PHASE_MAIN. SceneTest::play is the shared driver and reads the
 * countdown by reference after every tick, so the countdown fields in theatre_scenes are watched
 * as the scene changes them. The later tests read the shared theatre and theatre_scenes records
 * directly, so each one starts its scene before looking at them.
 */
#include "screens/theatre_scenes.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <cstring>

#include "core/assets.h"
#include "core/audio.h"
#include "core/runner.h"
#include "core/save.h"
#include "core/state.h"
#include "frames/frames.h"
#include "screens/map.h"
#include "screens/theatre.h"
#include "tests/screens/screen_fixture.h"

namespace {
class SceneTest : public ScreenTest {
  protected:
    // Ticks until the scene starts its fade-out; the countdowns at which its
    // sounds were queued.
    std::vector<int32_t> play(game_state *s, const int32_t &countdown) {
        // One entry per queued sound, holding the countdown as it stands right after the tick that
        // queued it, so the caller can check both how many sounds came and when.
        std::vector<int32_t> at;
        // The 500-tick cap keeps a scene that never fades out from looping forever; the scenes
        // here leave once the countdown has run from 399 down to 1.
        for (int f = 0; f < 500 && s->phase == PHASE_MAIN; f++) {
            s->tick[PHASE_MAIN](s);
            for (int k = 0; k < s->sounds.count; k++)
                at.push_back(countdown);
            // Emptying the queue after each tick means every sound is counted once, in the tick
            // that queued it.
            s->sounds.count = 0;
        }
        return at;
    }
};
} // namespace

TEST_F(SceneTest, EveryScenePlaysOnTheTheatreOpensItsWorldAndLeavesForTheMap) {
    const struct {
        state_factory factory;
        // A reference, so each row sees the countdown as the scene changes it and not its value
        // when the table was built.
        const int32_t &countdown;
        int flag;
        int sound;
        int32_t sound_at;
    } cases[] = {
        {scene_a_new, theatre_scenes.scene_a_countdown, 7, SND_OLVQ_ORLAVI_PIMBOR, 102},
        {scene_b_new, theatre_scenes.scene_b_countdown, 12, SND_PRINCESS_SNORE, 152},
        {scene_c_new, theatre_scenes.scene_c_countdown, 10, SND_ROAR, 102},
    };
    // Each pass removes the slot file and clears the audio record first, so the saved flag and the
    // single play belong to this scene alone.
    for (const auto &c : cases) {
        std::filesystem::remove(user("savegames/game_a.sav"));
        audio_recorded = {};
        game_state *s = start(c.factory);
        EXPECT_STREQ(s->music.file, "retro_castle.ogg");
        EXPECT_EQ(s->input[PHASE_MAIN], nullptr);
        EXPECT_NE(s->draw[PHASE_SCRIPTED], nullptr);
        EXPECT_EQ(s->draw[PHASE_FADE_OUT], state_draw_fade_out);
        EXPECT_EQ(audio_recorded.play, 1) << "the setup starts the music itself";
        // The countdown is 399 after setup and 1 when the fade-out begins, read the same way in
        // every row.
        EXPECT_EQ(c.countdown, 399);
        EXPECT_EQ(s->profile.flags[c.flag], 1);
        EXPECT_EQ(saved().flags[c.flag], 1);
        const std::vector<int32_t> sounds = play(s, c.countdown);
        ASSERT_EQ(sounds.size(), 1u);
        EXPECT_EQ(sounds[0], c.sound_at);
        EXPECT_EQ(c.countdown, 1);
        EXPECT_EQ(s->next, map_new);
        state_free(s);
    }
}

TEST_F(SceneTest, SceneAAlternatesItsPicturesAndBKeepsItsFirstForThreeSeconds) {
    game_state *s = start(scene_a_new);
    const scene_frame_list &f = theatre.frames;
    ASSERT_EQ(f.count, 17);
    EXPECT_EQ(f.bitmaps[0], BMP_SCENE_A_FRAME_A);
    EXPECT_EQ(f.bitmaps[1], BMP_SCENE_A_FRAME_B);
    EXPECT_EQ(f.bitmaps[16], BMP_SCENE_A_FRAME_C);
    EXPECT_EQ(f.frames_left[0], 17) << "the tick before the fade-in counted one frame";
    state_free(s);

    // Starting scene B refills the same theatre.frames list, so f now describes scene B without
    // being rebound.
    s = start(scene_b_new);
    ASSERT_EQ(f.count, 2);
    // frames starts at 1 because setup's tick before the fade-in already counted one; 181 means
    // the first picture holds for 180 ticks, the three seconds of the test's name.
    int frames = 1;
    while (f.current == 0) {
        s->tick[PHASE_MAIN](s);
        frames++;
    }
    EXPECT_EQ(frames, 181);
    EXPECT_EQ(f.bitmaps[f.current], BMP_SCENE_B_FRAME_B);
    state_free(s);
}

TEST_F(SceneTest, SceneCsActorsMoveByTheirMotionsAlone) {
    game_state *s = start(scene_c_new);
    winged_patroller_pool &w = s->winged_patrollers;
    ASSERT_EQ(w.count, 1);
    EXPECT_EQ(w.a_x[0], -100.0f);
    EXPECT_EQ(w.a_y[0], -100.0f);
    EXPECT_EQ(w.b_x[0], 100.0f);
    EXPECT_EQ(w.b_y[0], 250.0f);
    chaser_pool &ch = s->chasers;
    ASSERT_EQ(ch.count, 2);
    for (int k = 0; k < 2; k++) {
        EXPECT_EQ(ch.sprite[k].anim.getter, frame_chaser_castle_level);
        EXPECT_EQ(ch.sprite[k].anim.loop, 1);
        EXPECT_EQ(ch.my[k].accel, 0.0f) << "no gravity";
    }
    // Full speed leftwards after 13 and 7 frames of 0.6 times the acceleration.
    int full[2] = {0, 0};
    // f starts at 2 because the setup tick was frame 1, so full[k] is the frame number in which
    // chaser k first reaches a speed of -3.
    for (int f = 2; f <= 30; f++) {
        s->tick[PHASE_MAIN](s);
        for (int k = 0; k < 2; k++)
            if (!full[k] && ch.mx[k].speed <= -3.0f) full[k] = f;
    }
    EXPECT_EQ(full[0], 13);
    EXPECT_EQ(full[1], 7);
    EXPECT_LT(w.box[0].x, 100.0f) << "the patroller steers on its own timer, towards A first";
    EXPECT_LT(w.box[0].y, 100.0f);
    // With accel 0 nothing pulls the chaser down, so after 29 ticks its y is still 226.
    EXPECT_EQ(ch.box[0].y, 226.0f);
    EXPECT_EQ(ch.mx[0].speed, -3.0f) << "they never turn";
    state_free(s);
}

TEST_F(SceneTest, TheWalkerSpringsCarriesTheBrickAndFloatsAway) {
    game_state *s = start(scene_c_new);
    const theatre_scenes_record &c = theatre_scenes;
    picture(BMP_BRICK_ONE, 16, 16, al_map_rgb(170, 90, 40));
    // Redraws the whole main phase into the screen bitmap and tests one pixel for the brick colour
    // given to picture() above; only red and green are compared.
    auto brick_at = [&](int x, int y) {
        al_set_target_bitmap(render->screen);
        s->draw[PHASE_MAIN](s, render);
        const rgb at = screen_at(x, y);
        return at.r == 170 && at.g == 90;
    };
    int runs = 0;
    float last_x = 0.0f;
    // Ticks until the countdown reaches 103; while it is above 301 the walker must still stand at
    // x 0.
    while (c.scene_c_countdown > 103) {
        s->tick[PHASE_MAIN](s);
        if (c.scene_c_countdown > 301) {
            EXPECT_EQ(c.scene_c_walker_box.x, 0.0f);
        }
        // Counts the ticks in which x changed, as a measure of tween updates; a tick that leaves x
        // unchanged is not counted, hence a lower bound instead of an exact count.
        runs += c.scene_c_walker_box.x != last_x;
        last_x = c.scene_c_walker_box.x;
    }
    // The point 4 pixels left of and 12 below the walker's centre, where the carried brick shows.
    EXPECT_TRUE(brick_at(static_cast<int>(c.scene_c_walker_box.cx) - 4,
                         static_cast<int>(c.scene_c_walker_box.cy) + 12))
        << "carried while the countdown is above 102";
    // (190, 122) is where the dropped brick appears; it must be empty while the brick is carried.
    EXPECT_FALSE(brick_at(190, 122));
    s->tick[PHASE_MAIN](s); // 102: the tween's last run, and the brick drops
    runs++;
    EXPECT_EQ(c.scene_c_countdown, 102);
    EXPECT_TRUE(brick_at(190, 122));
    EXPECT_GE(runs, 195) << "about 200 runs, 3.32 of the tween's 4 units";
    EXPECT_NEAR(c.scene_c_walker_tween.t, 3.32f, 0.01f);
    const float y = c.scene_c_walker_box.y;
    s->tick[PHASE_MAIN](s);
    s->tick[PHASE_MAIN](s);
    EXPECT_FLOAT_EQ(c.scene_c_walker_box.y, y - 1.0f) << "from 101 it rises half a pixel a frame";
    state_free(s);
}
