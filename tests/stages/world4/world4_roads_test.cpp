// World 4's roads as a player takes them: the secret of 4-3, down the
// hidden pipe into the room, to the pickup and the room's goal, or to a
// death that loses the find; and the chained run from castle 3-5 into 4-1
// and from 4-4 on into castle 4-5. (Stage 4-1 by its recorded route: the
// route table.)
#include <gtest/gtest.h>

#include <filesystem>

#include "actors/unlock_pickups.h"
#include "core/assets.h"
#include "level/goal.h"
#include "screens/services.h"
#include "stages/castles/castle_3.h"
#include "stages/castles/castle_4.h"
#include "stages/world4/stage_4_1.h"
#include "stages/world4/stage_4_2.h"
#include "stages/world4/stage_4_3.h"
#include "stages/world4/stage_4_3_room.h"
#include "stages/world4/stage_4_4.h"
#include "stages/world5/stage_5_1.h"
#include "tests/stages/stage_roads.h"
#include "tests/support/state_chain.h"

namespace {
class World4RoadTest : public StageRoadTest {
  protected:
    void SetUp() override {
        StageRoadTest::SetUp();
        for (int w = 0; w < 3; w++) // castle 3-5 is behind us
            s->profile.flags[PFLAG_WORLD_OPEN + w] = 1;
        s->profile.world = 3;
    }
};
using World4RunnerTest = StageRunnerTest;
} // namespace

TEST_F(World4RoadTest, TheSecretOfFourThreeOpensNodeFourFourOnTheNextMap) {
    enter_from_map(stage_4_3_new);
    ASSERT_NE(start(stage_4_3_new, s->profile), nullptr);
    put(1784.0f, 240.0f); // on the pipe in the hidden pit
    EXPECT_EQ(frames_in_main(60), -1) << "not without holding down";
    stage_in.hold(ACTION_DOWN);
    EXPECT_NEAR(frames_in_main(200), 61, 1) << "a second after the player goes down";
    ASSERT_EQ(st->phase, PHASE_FADE_OUT);
    ASSERT_EQ(st->next, stage_4_3_room_new);
    EXPECT_EQ(st->profile.stage_clear[3][2], 0);

    ASSERT_NE(start(stage_4_3_room_new, st->profile), nullptr);
    EXPECT_EQ(level_restart_factory(), stage_4_3_new) << "the room keeps 4-3's restart";
    for (int f = 0; f < 90; f++) // the pickup hops out and lands
        frame(st, render);
    ASSERT_EQ(st->unlock_pickups.count, 1);
    put(st->unlock_pickups.box[0].x, st->unlock_pickups.box[0].y2);
    frame(st, render);
    EXPECT_EQ(st->profile.flags[18], 1);
    EXPECT_EQ(st->banner_bitmap, BMP_WORLD4_UNLOCKED_MSG);
    put(404.0f, 176.0f); // on the goal platform, short of the line
    stage_in.hold(ACTION_RIGHT);
    EXPECT_GT(frames_in_main(120), 0);
    ASSERT_EQ(st->phase, PHASE_SCRIPTED);
    EXPECT_GT(st->player.box.x2, 416.0f);
    EXPECT_EQ(st->player.died, 0);
    stage_in.release_all(st);
    for (int f = 0; f < 300 && st->player.visible; f++)
        frame(st, render);
    EXPECT_GT(st->player.box.x2, 470.0f) << "walked out past the gate";
    // The tally's title "World %d-%d Complete" is filled from these: 4-3's.
    EXPECT_EQ(st->profile.world, 3);
    EXPECT_EQ(st->profile.stage, 2);
    EXPECT_STREQ(level_clear_message(&st->profile), "Secret unlocked!");
    ASSERT_TRUE(run_out(3000));
    EXPECT_EQ(st->next, map_new);
    EXPECT_EQ(st->profile.stage_clear[3][2], 1) << "the room clears 4-3";
    EXPECT_TRUE(slot_written());

    next_map(st->profile);
    EXPECT_EQ(s->profile.flags[18], 2) << "node 4-4 pops in";
    bool found = false;
    for (int i = 0; i < s->map_nodes.count; i++)
        found |= s->map_nodes.factory[i] == stage_4_4_new;
    EXPECT_TRUE(found);
}

TEST_F(World4RunnerTest, ADeathInTheRoomAfterThePickupRestartsFourThreeWithoutTheFind) {
    profile *prof = profile_new();
    profile_set_slot_file(prof, "game_a.sav");
    prof->world = 3;
    prof->stage = 2;
    level_set_restart_factory(stage_4_3_new); // as 4-3's setup left it
    // Right along the floor through the settled pickup and off its end into
    // the gap before the goal platform.
    state_chain chain;
    chain.keys.push_back({stage_4_3_room_new, 90, ALLEGRO_KEY_RIGHT, true});
    chain.run(stage_4_3_room_new, stage_4_3_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 1u);
    EXPECT_EQ(chain.stopped_at, stage_4_3_new);
    EXPECT_EQ(prof->flags[18], 0);
    EXPECT_EQ(prof->deaths[3][2], 1) << "the death counts for 4-3";
    delete prof;
}

namespace {
// The chained run's seams: each stage is entered, looked at as the real one
// and taken from its last stretch before the goal, walking right.
struct seam_look {
    void (*draw)(game_state *, render_context *);
    int32_t world, stage, mode;
};
seam_look at_4_1, at_castle_4;
void stand(game_state *s, float x, float y) {
    box_make(&s->player.box, x, y, s->player.box.w, s->player.box.h);
}
void look(game_state *s, seam_look *at) {
    *at = {s->draw[PHASE_MAIN], s->profile.world, s->profile.stage, s->profile.flags[PFLAG_MODE]};
}
void castle_3_past_the_boss(game_state *s, render_context *) {
    stand(s, 3400.0f, 200.0f);
}
void stage_4_1_last_stretch(game_state *s, render_context *) {
    look(s, &at_4_1);
    stand(s, 3300.0f, 176.0f);
}
void stage_4_4_last_stretch(game_state *s, render_context *) {
    stand(s, 3300.0f, 160.0f);
}
void castle_4_past_the_boss(game_state *s, render_context *) {
    look(s, &at_castle_4);
    stand(s, 3340.0f, 100.0f);
}
} // namespace

TEST_F(World4RunnerTest, TheChainedRunComesInFromCastleThreeAndLeavesForCastleFour) {
    const struct {
        state_factory first, second, stop;
        int32_t world, stage, second_stage; // the second's world is 4 (index 3)
        void (*first_hook)(game_state *, render_context *);
        void (*second_hook)(game_state *, render_context *);
        const seam_look *second_look;
        void (*second_draw)(game_state *, render_context *);
    } seams[] = {
        {castle_3_new, stage_4_1_new, stage_4_2_new, 2, 4, 0, castle_3_past_the_boss,
         stage_4_1_last_stretch, &at_4_1, stage_4_1_draw},
        {stage_4_4_new, castle_4_new, stage_5_1_new, 3, 3, 4, stage_4_4_last_stretch,
         castle_4_past_the_boss, &at_castle_4, castle_4_draw},
    };
    for (const auto &seam : seams) {
        SCOPED_TRACE(seam.world);
        profile *prof = profile_new();
        profile_set_slot_file(prof, "game_a.sav");
        prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
        prof->world = seam.world;
        prof->stage = seam.stage;
        at_4_1 = at_castle_4 = {};
        state_chain chain;
        chain.max_frames = 1500;
        chain.hooks.push_back({seam.first, 25, seam.first_hook});
        chain.keys.push_back({seam.first, 26, ALLEGRO_KEY_RIGHT, true});
        chain.hooks.push_back({seam.second, 25, seam.second_hook});
        chain.keys.push_back({seam.second, 26, ALLEGRO_KEY_RIGHT, true});
        chain.run(seam.first, seam.stop, prof, render, audio);
        ASSERT_EQ(chain.ran.size(), 2u);
        EXPECT_EQ(chain.ran[1], seam.second);
        EXPECT_EQ(chain.stopped_at, seam.stop) << "the second reached its goal too";
        EXPECT_EQ(seam.second_look->draw, seam.second_draw) << "the real state, not a stand-in";
        EXPECT_EQ(seam.second_look->world, 3);
        EXPECT_EQ(seam.second_look->stage, seam.second_stage);
        EXPECT_EQ(seam.second_look->mode, PLAY_MODE_RUN);
        EXPECT_FALSE(std::filesystem::exists(home + "/vornhalt/savegames/game_a.sav"))
            << "the run saves nothing";
        delete prof;
    }
}
