#include "stages/standin_stages.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "level/level.h"
#include "screens/map.h"
#include "screens/services.h"
#include "tests/screens/map_fixture.h"

namespace {
// Sets a stage up as the runner would after state_goto(factory) from a state
// whose profile copy was `copy`.
game_state *start_stage(state_factory factory, const profile &copy, render_context *render,
                        audio_context *audio, screen_input &in) {
    game_state *st = factory();
    if (!st) return nullptr;
    st->next = factory;
    st->profile = copy;
    st->fps = 60.0;
    in.bind(st);
    level_reset(st);
    st->setup(st, render, audio);
    st->phase = PHASE_MAIN;
    return st;
}

// Frames of walking right until the stage starts its fade-out, through the
// goal's walk-out and the stage-clear tally; -1 when it never does.
int walk_to_the_end(game_state *st, render_context *render, screen_input &in) {
    in.hold(ACTION_RIGHT);
    for (int f = 1; f <= 2400; f++) {
        frame(st, render);
        if (st->phase == PHASE_FADE_OUT) return f;
    }
    return -1;
}
} // namespace

TEST_F(MapTest, EveryStandInStandsOnItsFloorAndHonoursItsExit) {
    const struct {
        state_factory factory;
        music_desc_fn music;
    } cases[] = {{castle_8_room_a_new, music_desc_castle}};
    for (const auto &c : cases) {
        screen_input stage_in;
        game_state *st = start_stage(c.factory, s->profile, render, audio, stage_in);
        ASSERT_NE(st, nullptr);
        music_desc want{};
        c.music(&want);
        EXPECT_STREQ(st->music.file, want.file) << "each stand-in plays its stage's music";
        for (int k = 0; k < 60; k++)
            frame(st, render);
        EXPECT_GT(st->player.contact.ground, 0) << "the player lands on the floor";
        EXPECT_EQ(st->phase, PHASE_MAIN);
        EXPECT_NE(st->tick[PHASE_PAUSED], nullptr) << "the stand-in can be paused";
        st->exit_next = title_new;
        EXPECT_GT(walk_to_the_end(st, render, stage_in), 0);
        EXPECT_EQ(st->next, title_new);
        state_free(st);
    }
    pause_reset();
}

TEST(Services, TheStageClearGoesToTheExitOrTheMap) {
    game_state *st = state_alloc();
    st->profile.flags[PFLAG_MODE] = PLAY_MODE_RUN; // nothing saved
    stage_clear_enter(st);
    stage_clear_finish(st, 0);
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->phase, PHASE_FADE_OUT);
    state_free(st);
    st = state_alloc();
    st->profile.flags[PFLAG_MODE] = PLAY_MODE_RUN;
    st->exit_next = title_new;
    stage_clear_enter(st);
    stage_clear_finish(st, 0);
    EXPECT_EQ(st->next, title_new);
    state_free(st);
}
