// World 1's stages and rooms as the real runner plays them from the map:
// each hands over through its tally, door or pipe to what follows it, and
// the slot keeps what was cleared and found.
#include <gtest/gtest.h>

#include "actors/unlock_pickups.h"
#include "core/state.h"
#include "level/player.h"
#include "screens/map.h"
#include "stages/world1/stage_1_2.h"
#include "stages/world1/stage_1_2_room.h"
#include "stages/world1/stage_1_4.h"
#include "tests/screens/road_fixture.h"

namespace {
// A state made by a real factory whose setup then stands the player on its
// feet at (x, bottom): the road starts a few tiles before what it tests.
struct placement {
    state_factory real;
    float x, bottom;
    void (*setup)(game_state *, render_context *, audio_context *);
    bool pickup_ahead; // the room's pickup moved onto the player
};
placement placed_at;

void placed_setup(game_state *s, render_context *render, audio_context *audio) {
    placed_at.setup(s, render, audio);
    player &pl = s->player;
    pl.box.x = placed_at.x;
    pl.box.y = placed_at.bottom - pl.box.h;
    box_refresh(&pl.box);
    unlock_pickup_pool &u = s->unlock_pickups;
    if (placed_at.pickup_ahead && u.count > 0)
        box_make(&u.box[0], pl.box.x, pl.box.y, u.box[0].w, u.box[0].h);
}
game_state *placed() {
    game_state *s = placed_at.real();
    if (!s) return nullptr;
    placed_at.setup = s->setup;
    s->setup = placed_setup;
    return s;
}

class World1RoadTest : public ScreenRoadTest {
  protected:
    void place(state_factory real, float x, float bottom, bool pickup_ahead = false) {
        placed_at = {real, x, bottom, nullptr, pickup_ahead};
    }
    // The map set up on the profile as the chain leaves it.
    bool map_shows(state_factory node) {
        game_state *m = map_new();
        if (!m) return false;
        m->profile = *prof;
        m->fps = 60.0;
        level_reset(m);
        m->setup(m, render, audio);
        bool found = false;
        for (int i = 0; i < m->map_nodes.count; i++)
            found |= m->map_nodes.factory[i] == node;
        state_free(m);
        return found;
    }
};
} // namespace

TEST_F(World1RoadTest, TheMapEntersStageOneTwoWhoseGoalLeadsThroughTheTallyBackToIt) {
    prof->stage = 1;
    prof->stage_clear[0][0] = 1;
    state_chain entry;
    entry.keys.push_back({map_new, 90, ALLEGRO_KEY_X, true}); // on node 1-2
    entry.keys.push_back({map_new, 95, ALLEGRO_KEY_X, false});
    entry.run(map_new, stage_1_2_new, prof, render, audio);
    ASSERT_EQ(entry.stopped_at, stage_1_2_new) << "node 1-2 names the real stage";

    place(stage_1_2_new, 3400.0f, 240.0f); // past the bolt, 40 px before the goal
    walk_right_through(placed);
    chain.run(placed, map_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 1u) << "the tally runs inside the stage";
    EXPECT_EQ(chain.stopped_at, map_new);
    EXPECT_GT(prof->stage_clear[0][1], 0);
    EXPECT_GT(saved().stage_clear[0][1], 0) << "the slot holds 1-2's clear";
}

TEST_F(World1RoadTest, StageOneTwosDoorPipeLeadsToTheRoomWhoseGoalShowsNodeOneFour) {
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS}) {
        SCOPED_TRACE(mode);
        prof->flags[PFLAG_MODE] = mode;
        prof->stage = 1;
        state_chain door;
        place(stage_1_2_new, 3204.0f, 224.0f); // on the door pipe's top
        door.run(placed, stage_1_2_room_new, prof, render, audio);
        ASSERT_EQ(door.ran.size(), 1u);
        EXPECT_EQ(door.stopped_at, stage_1_2_room_new);
    }

    EXPECT_FALSE(map_shows(stage_1_4_new));
    place(stage_1_2_room_new, 1040.0f, 128.0f, true); // the pickup, then the goal
    EXPECT_EQ(prof->flags[PFLAG_SECRET], 0);
    walk_right_through(placed);
    chain.run(placed, map_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 1u);
    EXPECT_EQ(chain.stopped_at, map_new) << "no exit of its own";
    EXPECT_GT(prof->stage_clear[0][1], 0) << "the room clears its stage";
    EXPECT_TRUE(map_shows(stage_1_4_new));
    EXPECT_EQ(prof->flags[PFLAG_SECRET], 1) << "the pickup found world 1's secret";
    EXPECT_EQ(saved().flags[PFLAG_SECRET], 1);

    // Found once, the pickup is not offered again.
    game_state *again = stage_1_2_room_new();
    ASSERT_NE(again, nullptr);
    again->profile = *prof;
    again->fps = 60.0;
    level_reset(again);
    again->setup(again, render, audio);
    EXPECT_EQ(again->unlock_pickups.count, 0);
    state_free(again);
}
