// Castle 8-5 as the real runner plays it: room A, its door to room B, room
// B's door to room C, room C's lower door to room D, room D's door to the
// final room, its goal and the tally, and what follows by play mode. Every
// door is entered the way a player does: standing on its top, holding down.
#include <gtest/gtest.h>

#include "core/state.h"
#include "screens/map.h"
#include "screens/unlock_screens.h"
#include "stages/castle_8/castle_8_final.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castle_8/castle_8_room_b.h"
#include "stages/castle_8/castle_8_room_c.h"
#include "stages/castle_8/castle_8_room_d.h"
#include "stages/world9/stage_9_1.h"
#include "tests/screens/road_fixture.h"

namespace {
const state_factory ROUTE[] = {castle_8_room_a_new, castle_8_room_b_new, castle_8_room_c_new,
                               castle_8_room_d_new, castle_8_final_new};
constexpr int PLACE_AT = 25; // frames into a room: its fade-in is over

void stand_at(game_state *s, float x, float bottom) {
    player &p = s->player;
    box_make(&p.box, x, bottom - p.box.h, p.box.w, p.box.h);
    p.motion_x.speed = p.motion_y.speed = 0.0f;
}
void on_coin_0(game_state *s, render_context *) {
    stand_at(s, 1040.0f, 80.0f);
}
void on_door_a_d(game_state *s, render_context *) {
    stand_at(s, 3434.0f, 176.0f);
}
void on_door_b(game_state *s, render_context *) {
    stand_at(s, 3386.0f, 176.0f);
}
void on_lower_door_c(game_state *s, render_context *) {
    stand_at(s, 90.0f, 192.0f);
}
void past_the_princess(game_state *s, render_context *) {
    stand_at(s, 3230.0f, 256.0f);
}

// Room D as the player finds it: coin 0, taken in room A, is missing, and
// the coin beside it still carries number 1.
int coin_at_1040 = -1, number_at_1056 = -1;
void look_at_room_d(game_state *s, render_context *) {
    coin_at_1040 = number_at_1056 = 0;
    for (int i = 0; i < s->coins.count; i++) {
        if (s->coins.box[i].x == 1040.0f) coin_at_1040++;
        if (s->coins.box[i].x == 1056.0f) number_at_1056 = s->coins.coin_number[i];
    }
}

class Castle8RoadTest : public ScreenRoadTest {
  protected:
    void SetUp() override {
        ScreenRoadTest::SetUp();
        chain.max_frames = 1500;
        prof->world = 7;
        prof->stage = 4;
    }
    void walk_the_route() {
        chain.hooks.push_back({castle_8_room_a_new, PLACE_AT - 10, on_coin_0});
        chain.hooks.push_back({castle_8_room_a_new, PLACE_AT, on_door_a_d});
        chain.hooks.push_back({castle_8_room_b_new, PLACE_AT, on_door_b});
        chain.hooks.push_back({castle_8_room_c_new, PLACE_AT, on_lower_door_c});
        chain.hooks.push_back({castle_8_room_d_new, 2, look_at_room_d});
        chain.hooks.push_back({castle_8_room_d_new, PLACE_AT, on_door_a_d});
        chain.hooks.push_back({castle_8_final_new, PLACE_AT, past_the_princess});
        for (state_factory room :
             {castle_8_room_a_new, castle_8_room_b_new, castle_8_room_c_new, castle_8_room_d_new})
            chain.keys.push_back({room, PLACE_AT + 1, ALLEGRO_KEY_DOWN, true});
        chain.keys.push_back({castle_8_final_new, PLACE_AT + 1, ALLEGRO_KEY_RIGHT, true});
    }
};
} // namespace

TEST_F(Castle8RoadTest, TheCastleIsWalkedDoorByDoorToThePrincesssUnlockScreen) {
    walk_the_route();
    chain.run(castle_8_room_a_new, unlock_orlavi_new, prof, render, audio);
    ASSERT_EQ(chain.ran.size(), 5u);
    for (size_t i = 0; i < 5; i++)
        EXPECT_EQ(chain.ran[i], ROUTE[i]) << "room " << i;
    EXPECT_EQ(chain.stopped_at, unlock_orlavi_new);
    EXPECT_EQ(prof->flags[PFLAG_WORLD_OPEN + 7], 1) << "world 9 open";
    EXPECT_EQ(prof->stage_clear[7][4], 1);
    EXPECT_EQ(prof->coins[7][4][0], 1) << "coin 0 taken in room A";
    EXPECT_EQ(coin_at_1040, 0) << "and not placed again in room D";
    EXPECT_EQ(number_at_1056, 1);
}

// New Game Plus ends on the map; the run, entered as 8-3's tally leaves
// the profile, goes on to 9-1 with the profile moved to world 9.
TEST_F(Castle8RoadTest, NewGamePlusEndsOnTheMapAndTheRunGoesOnToNineOne) {
    const struct {
        int32_t mode;
        state_factory after;
        int32_t world, stage;
    } cases[] = {{PLAY_MODE_NEW_GAME_PLUS, map_new, 7, 4}, {PLAY_MODE_RUN, stage_9_1_new, 8, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.mode);
        state_chain one;
        chain = one;
        chain.max_frames = 1500;
        prof->world = 7;
        prof->stage = 4;
        prof->flags[PFLAG_MODE] = c.mode;
        walk_the_route();
        chain.run(castle_8_room_a_new, c.after, prof, render, audio);
        ASSERT_EQ(chain.ran.size(), 5u);
        EXPECT_EQ(chain.stopped_at, c.after);
        EXPECT_EQ(prof->world, c.world);
        EXPECT_EQ(prof->stage, c.stage);
    }
}
