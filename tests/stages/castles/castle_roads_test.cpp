// The castles as the real runner plays them: entered from their nodes on the
// world map (castle 1-5 bought there first), walked from past their bosses to
// the goal, through the tally to what follows by play mode; and a death in
// each that restarts it through its own factory, fading in from black again
// under the death intro.
#include <gtest/gtest.h>

#include "core/state.h"
#include "level/death.h"
#include "level/player.h"
#include "level/player_death.h"
#include "screens/map.h"
#include "screens/map_nodes.h"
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
#include "tests/screens/road_fixture.h"

namespace {
struct castle_road {
    state_factory castle;
    state_factory normal_exit, run_exit;
    float start_x, start_y; // past the boss, over the last stretch before the goal
    castle_fade *fade;
};
const castle_road ROADS[] = {
    {castle_1_new, scene_a_new, stage_2_1_new, 3100.0f, 150.0f, &castle_1_fade},
    {castle_2_new, unlock_dalvet_new, stage_3_1_new, 3296.0f, 60.0f, &castle_2_statics.fade},
    {castle_3_new, scene_letter_3_new, stage_4_1_new, 3400.0f, 200.0f, &castle_3_fade},
    {castle_4_new, scene_c_new, stage_5_1_new, 3340.0f, 100.0f, &castle_4_fade},
    // Past the decoy far enough that its chaser does not catch up.
    {castle_5_new, scene_letter_4_new, stage_6_1_new, 3380.0f, 150.0f, &castle_5_statics.fade},
    {castle_6_new, scene_b_new, stage_7_1_new, 3330.0f, 150.0f, &castle_6_fade},
    {castle_7_new, scene_letter_6_new, stage_8_1_new, 3300.0f, 150.0f, &castle_7_fade},
};
const castle_road *road = nullptr; // the castle the hooks work on
constexpr int MAP_READY = 60;      // frames: the map's fade-in and banner are over

// On the map: at the castle's node, bought or for sale.
void to_the_node(game_state *s, render_context *) {
    const map_node_pool &n = s->map_nodes;
    for (int i = 0; i < n.count; i++)
        if (n.factory[i] == road->castle) road_stand_at(s, n.box[i].cx - 4.0f, n.box[i].y);
    const map_locked_node_pool &l = s->map_locked_nodes;
    for (int i = 0; i < l.count; i++)
        if (l.factory[i] == road->castle) road_stand_at(s, l.box[i].cx - 4.0f, l.box[i].y);
}
void past_the_boss(game_state *s, render_context *) {
    road_stand_at(s, road->start_x, road->start_y);
}

bool died_once = false, intro_after_restart = false;
float alpha_at_death = 1.0f, alpha_after_restart = 1.0f;
void die_once(game_state *s, render_context *) {
    if (died_once) return;
    died_once = true;
    alpha_at_death = road->fade->alpha;
    player_die(&s->player, DEATH_NORMAL);
}
void look_after_restart(game_state *s, render_context *) {
    if (!died_once) return;
    alpha_after_restart = road->fade->alpha;
    intro_after_restart = s->draw[PHASE_FADE_IN] == level_draw_death_intro;
}

class CastleRoadTest : public ScreenRoadTest {
  protected:
    void SetUp() override {
        ScreenRoadTest::SetUp();
        castle_2_statics_reset();
        castle_5_statics_reset();
        chain.max_frames = 1500;
    }
    // Worlds up to the castle's open, its castle bought, standing on world 1.
    void open_up_to(int world) {
        for (int w = 1; w < world; w++)
            prof->flags[PFLAG_WORLD_OPEN + w - 1] = 1;
        prof->flags[PFLAG_CASTLE_OPEN + world - 1] = 1;
    }
    // From the map into the castle, then right from past its boss.
    void enter_and_walk(const castle_road &r) {
        road = &r;
        chain.hooks.push_back({map_new, MAP_READY, to_the_node});
        press(map_new, MAP_READY + 2, ALLEGRO_KEY_X);
        chain.hooks.push_back({r.castle, 25, past_the_boss});
        chain.keys.push_back({r.castle, 26, ALLEGRO_KEY_RIGHT, true});
    }
};
} // namespace

TEST_F(CastleRoadTest, CastleOneIsBoughtOnTheMapAndLeadsThroughSceneAToWorldTwo) {
    for (int k = 0; k < 15; k++)
        prof->coins[0][k / 5][k % 5] = 1;
    road = &ROADS[0];
    chain.hooks.push_back({map_new, MAP_READY, to_the_node});
    press(map_new, MAP_READY + 2, ALLEGRO_KEY_X); // buys it
    // It enters once the bought node has risen into place, 2 s at the slowest.
    press(map_new, MAP_READY + 150, ALLEGRO_KEY_X);
    chain.hooks.push_back({castle_1_new, 25, past_the_boss});
    chain.keys.push_back({castle_1_new, 26, ALLEGRO_KEY_RIGHT, true});
    chain.max_states = 4; // back on the map, which would enter the castle again
    chain.run(map_new, nullptr, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 4u);
    EXPECT_EQ(chain.ran[1], castle_1_new);
    EXPECT_EQ(chain.ran[2], scene_a_new);
    EXPECT_EQ(chain.ran[3], map_new);
    EXPECT_EQ(prof->flags[PFLAG_CASTLE_OPEN], 1);
    EXPECT_EQ(prof->flags[PFLAG_WORLD_OPEN], 1) << "world 2 open";
    EXPECT_EQ(saved().flags[PFLAG_WORLD_OPEN], 1) << "and in the slot";
    EXPECT_EQ(prof->stage_clear[0][4] != 0, true) << "the castle counts as cleared";
}

TEST_F(CastleRoadTest, NewGamePlusGoesStraightToTheMapAndTheRunToTheNextWorld) {
    const struct {
        int32_t mode;
        state_factory after;
    } modes[] = {{PLAY_MODE_NEW_GAME_PLUS, map_new}, {PLAY_MODE_RUN, stage_2_1_new}};
    for (const auto &m : modes) {
        SCOPED_TRACE(m.mode);
        state_chain one;
        chain = one;
        chain.max_frames = 1500;
        prof->flags[PFLAG_MODE] = m.mode;
        road = &ROADS[0];
        chain.hooks.push_back({castle_1_new, 25, past_the_boss});
        chain.keys.push_back({castle_1_new, 26, ALLEGRO_KEY_RIGHT, true});
        chain.run(castle_1_new, m.after, prof, render, audio);
        ASSERT_EQ(chain.ran.size(), 1u);
        EXPECT_EQ(chain.stopped_at, m.after);
    }
}

TEST_F(CastleRoadTest, TheLaterCastlesAreEnteredFromTheirNodesAndLeadToTheirScreens) {
    for (int w = 2; w <= 7; w++) {
        const castle_road &r = ROADS[w - 1];
        SCOPED_TRACE(w);
        state_chain one;
        chain = one;
        chain.max_frames = 1500;
        open_up_to(w);
        enter_and_walk(r);
        chain.run(map_new, r.normal_exit, prof, render, audio);
        ASSERT_EQ(chain.ran.size(), 2u);
        EXPECT_EQ(chain.ran[1], r.castle);
        EXPECT_EQ(chain.stopped_at, r.normal_exit);
        EXPECT_LT(chain.frames[1], 1500) << "the goal is reached";
    }
}

TEST_F(CastleRoadTest, ADeathRestartsEachCastleFadingInFromBlackUnderTheDeathIntro) {
    for (const castle_road &r : ROADS) {
        SCOPED_TRACE(&r - ROADS);
        state_chain one;
        chain = one;
        chain.max_frames = 400;
        road = &r;
        died_once = intro_after_restart = false;
        alpha_after_restart = 1.0f;
        chain.hooks.push_back({r.castle, 40, look_after_restart});
        chain.hooks.push_back({r.castle, 150, die_once});
        chain.run(r.castle, nullptr, prof, render, audio);
        ASSERT_GE(chain.ran.size(), 2u);
        EXPECT_EQ(chain.ran[0], r.castle);
        EXPECT_EQ(chain.ran[1], r.castle) << "restarted through its own factory";
        EXPECT_LE(alpha_at_death, 0.0f) << "the first fade was over";
        EXPECT_TRUE(intro_after_restart);
        EXPECT_GT(alpha_after_restart, 0.0f) << "fading in again";
        EXPECT_LT(alpha_after_restart, 1.0f);
        level_clear_died();
    }
}

// Castle 6-5 in New Game Plus goes to the map; castle 7-5 in the run, the
// last castle before world 8, goes on to stage 8-1 with the profile moved on.
TEST_F(CastleRoadTest, TheLaterCastlesLeadToTheMapAndIntoWorldEight) {
    const struct {
        const castle_road &road;
        int32_t mode;
        state_factory after;
    } cases[] = {{ROADS[5], PLAY_MODE_NEW_GAME_PLUS, map_new},
                 {ROADS[6], PLAY_MODE_RUN, stage_8_1_new}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        state_chain one;
        chain = one;
        chain.max_frames = 1500;
        prof->flags[PFLAG_MODE] = c.mode;
        prof->world = c.road.castle == castle_7_new ? 6 : 5;
        prof->stage = 4;
        road = &c.road;
        chain.hooks.push_back({c.road.castle, 25, past_the_boss});
        chain.keys.push_back({c.road.castle, 26, ALLEGRO_KEY_RIGHT, true});
        chain.run(c.road.castle, c.after, prof, render, audio);
        ASSERT_EQ(chain.ran.size(), 1u);
        EXPECT_EQ(chain.stopped_at, c.after);
    }
    EXPECT_EQ(prof->world, 7);
    EXPECT_EQ(prof->stage, 0);
}
