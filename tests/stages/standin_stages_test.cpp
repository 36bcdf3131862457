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
    // A null from the factory is passed back, so callers can assert on it before touching the
    // state.
    game_state *st = factory();
    if (!st) return nullptr;
    st->next = factory;
    st->profile = copy;
    st->fps = 60.0;
    // The input is bound before level_reset and setup, so setup already sees this test's held
    // keys.
    in.bind(st);
    level_reset(st);
    st->setup(st, render, audio);
    // Set after setup so it overrides whatever phase setup chose: frames go straight to play, with
    // no fade-in.
    st->phase = PHASE_MAIN;
    return st;
}

// The map node that enters factory; -1 when there is none.
int node_of(const game_state *map, state_factory factory) {
    // A linear scan where the first matching node wins.
    for (int i = 0; i < map->map_nodes.count; i++)
        if (map->map_nodes.factory[i] == factory) return i;
    return -1;
}

// Frames of walking right until the stage starts its fade-out, through the
// goal's walk-out and the stage-clear tally; -1 when it never does.
int walk_to_the_end(game_state *st, render_context *render, screen_input &in) {
    in.hold(ACTION_RIGHT);
    // 2400 frames is forty seconds at the 60 fps set by start_stage. Counting from 1 means any
    // positive result is a reached end.
    for (int f = 1; f <= 2400; f++) {
        frame(st, render);
        if (st->phase == PHASE_FADE_OUT) return f;
    }
    return -1;
}
} // namespace

TEST_F(MapTest, AStandInIsEnteredFromTheMapClearedAndLeadsBackToIt) {
    for (int w = 1; w <= 6; w++) // worlds 3 to 8
        s->profile.flags[PFLAG_WORLD_OPEN + w] = 1;
    setup();
    // The node only exists once the world-open flags above are set before setup.
    const int node = node_of(s, stage_8_1_new);
    ASSERT_GE(node, 0);
    const float node_x = s->map_nodes.box[node].x;
    // The player stands on the node and the nodes are refreshed, so the jump below is read as
    // entering that node.
    place_player(node_x);
    map_nodes_update(s);
    in.hold(ACTION_JUMP);
    map_input(s);
    // The entry is scripted, so its ticks are stepped until the phase leaves PHASE_SCRIPTED,
    // giving up after 100.
    for (int k = 0; k < 100 && s->phase == PHASE_SCRIPTED; k++)
        map_enter_tick(s);
    ASSERT_EQ(s->next, stage_8_1_new);
    // World and stage are zero-based, so 8-1 is world 7, stage 0.
    EXPECT_EQ(s->profile.world, 7);
    EXPECT_EQ(s->profile.stage, 0);

    screen_input stage_in;
    game_state *st = start_stage(s->next, s->profile, render, audio, stage_in);
    ASSERT_NE(st, nullptr);
    EXPECT_EQ(level_restart_factory(), stage_8_1_new) << "a death restarts the same stand-in";
    EXPECT_TRUE(st->goal.enabled);
    // The goal sits about 300 px right of where the player starts, within 1 px.
    EXPECT_NEAR(st->goal.x - st->player.box.x, 300.0f, 1.0f);
    EXPECT_GT(walk_to_the_end(st, render, stage_in), 0);
    EXPECT_EQ(st->next, map_new) << "with no exit of its own the clear leads to the map";

    // What the tally will write after the clear: the map then raises 8-1's flag.
    profile back = st->profile;
    // The same zero-based indices as the profile: [7][0] is 8-1.
    back.stage_clear[7][0] = 1;
    state_free(st);
    state_free(s);
    s = map_new();
    s->fps = 60.0;
    s->profile = back;
    setup();
    ASSERT_EQ(s->map_flags.count, 1);
    // The flag is placed 46 px right of the node's x (minus 2, plus 48), and a positive tween
    // speed means it is rising.
    EXPECT_EQ(s->map_flags.box[0].x, node_x - 2.0f + 48);
    EXPECT_GT(s->map_flags.tween[0].speed, 0.0f);
    EXPECT_EQ(s->player.box.x, node_x) << "the player is back on 8-1";
}

TEST_F(MapTest, EveryStandInStandsOnItsFloorAndHonoursItsExit) {
    const struct {
        state_factory factory;
        music_desc_fn music;
    } cases[] = {{stage_9_1_new, music_desc_athletic},
                 {stage_8_1_new, music_desc_darkness},
                 {warp_room_4_new, music_desc_secret},
                 {stage_9_5_new, music_desc_airship},
                 {warp_room_8_new, music_desc_secret}};
    for (const auto &c : cases) {
        screen_input stage_in;
        game_state *st = start_stage(c.factory, s->profile, render, audio, stage_in);
        ASSERT_NE(st, nullptr);
        music_desc want{};
        c.music(&want);
        EXPECT_STREQ(st->music.file, want.file) << "each stand-in plays its stage's music";
        // One second at 60 fps gives the player time to fall onto the floor.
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
    // Puts the pause's shared state back, so later tests start from it fresh.
    pause_reset();
}

TEST(Services, TheStageClearGoesToTheExitOrTheMap) {
    game_state *st = state_alloc();
    // Run mode makes the clear save nothing, so the test needs no slot file.
    st->profile.flags[PFLAG_MODE] = PLAY_MODE_RUN; // nothing saved
    stage_clear_enter(st);
    // With exit_next unset, finishing the tally goes to the map and starts the fade-out.
    stage_clear_finish(st, 0);
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->phase, PHASE_FADE_OUT);
    state_free(st);
    st = state_alloc();
    st->profile.flags[PFLAG_MODE] = PLAY_MODE_RUN;
    // The same finish with exit_next set leads there instead of to the map.
    st->exit_next = title_new;
    stage_clear_enter(st);
    stage_clear_finish(st, 0);
    EXPECT_EQ(st->next, title_new);
    state_free(st);
}
