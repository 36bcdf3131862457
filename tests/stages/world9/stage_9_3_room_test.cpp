/*
 * Checks the secret room reached from stage 9-3. It covers its factory's looks and layout name,
 * and when its unlock pickup and warp pipe appear for each play mode and state of world nine's
 * secret flag. It also covers the pickup's banner, its single coin block, and the cave's light
 * growing with the view. Every case builds the room through enter, which hands build a fresh
 * profile copy set on world index 8, stage index 2.
 */
#include "stages/world9/stage_9_3_room.h"

#include <gtest/gtest.h>

#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "level/level.h"
#include "screens/stage_clear.h"
#include "stages/stage_frame.h"
#include "stages/world9/stage_9_4.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Room93Test : public StageTest {
  protected:
    // secret is written to PFLAG_SECRET + 8. coin_1 marks coin 1 of (8, 2) as already held in the
    // copy.
    game_state *enter(int32_t mode = PLAY_MODE_NORMAL, int32_t secret = 0, bool coin_1 = false) {
        profile copy{};
        copy.world = 8;
        copy.stage = 2;
        copy.flags[PFLAG_SECRET + 8] = secret;
        copy.coins[8][2][1] = coin_1;
        return build(stage_9_3_room_new, mode, &copy);
    }
};
constexpr color DIM = {0.1f, 0.1f, 0.1f, 0.1f};
} // namespace

TEST_F(Room93Test, TheRoomIsADarkCaveThatKeepsTheRestartOfNineThree) {
    expect_factory_looks({"room 9-3", stage_9_3_room_new, stage_9_3_room_setup, stage_9_3_room_draw,
                          stage_9_3_room_tick, stage_9_3_room_lights, "secretCourse.ogg", 2, 79,
                          DIM, STYLE_CAVE});
    expect_setup(stage_9_3_room_new, "stage_9_3_room", 2, true);
}

// The pickup is offered only outside the run and only while the secret flag is clear. The run
// instead sets exit_next to 9-4 and has no warp pipe, while every other mode leaves exit_next
// null.
TEST_F(Room93Test, ThePickupIsOfferedOutsideTheRunUntilWorldNinesSecretIsFound) {
    const struct {
        int32_t mode, secret;
        int pickups;
        state_factory next;
    } cases[] = {{PLAY_MODE_RUN, 0, 0, stage_9_4_new},
                 {PLAY_MODE_RUN, 1, 0, stage_9_4_new},
                 {PLAY_MODE_NORMAL, 0, 1, nullptr},
                 {PLAY_MODE_NORMAL, 1, 0, nullptr},
                 {PLAY_MODE_NEW_GAME_PLUS, 0, 1, nullptr}};
    for (const auto &c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " secret " << c.secret);
        enter(c.mode, c.secret);
        ASSERT_EQ(t->unlock_pickups.count, c.pickups);
        EXPECT_EQ(t->exit_next, c.next);
        EXPECT_EQ(t->warp_pipes.count, c.mode == PLAY_MODE_RUN ? 0 : 1);
        if (!c.pickups) continue;
        EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].x, 752.0f);
        // 23 is the same flag index the pickup test below expects to be marked.
        EXPECT_EQ(t->unlock_pickups.flag_index[0], 23);
        EXPECT_GT(t->warp_pipes.box[0].x, 1136.0f) << "the cannon lies past the room's end";
    }
}

TEST_F(Room93Test, TouchingThePickupShowsTheBannerPlaysTheCueAndMarksTheCopy) {
    enter();
    expect_pickup_taken(stage_9_3_room_tick, 23, BMP_WORLD_MINUS_UNLOCKED_MSG);
}

TEST_F(Room93Test, ItsCoinBlockHoldsCoinOneOfNineThree) {
    expect_coin_numbering(stage_9_3_room_new, 8, 2, {{272, 176, true}}, 1);
    // The level counts two coins for (8, 2). With both held in the copy, the tally's swag reaches
    // 100 percent.
    EXPECT_EQ(level_coin_total(8, 2), 2);
    enter();
    for (int n = 0; n < 2; n++)
        t->profile.coins[8][2][n] = 1;
    EXPECT_EQ(stage_clear_swag_percent(t), 100);
}

TEST_F(Room93Test, TheCaveBrightensWithTheViewAndStaysBrightWalkingBack) {
    enter();
    // At view x 0 the brightening is zero, which is why the left end reads black below.
    EXPECT_FLOAT_EQ(cave_brightening(t, 0.0005), 0.0f);
    solid_bitmap(BMP_BG_CAVE, 640, 288, al_map_rgb(250, 250, 250));
    al_set_target_bitmap(render->screen);
    stage_9_3_room_draw(t, render);
    EXPECT_EQ(px(render->screen, 470, 5, 0), 0) << "black at the left end";
    t->camera.view[0].x = 656.0f;
    t->camera.offset_x[0] = -656.0f;
    // 0.0005 per pixel of view at x 656 gives 0.328. The white backdrop's red of 250 scaled by
    // that is about 82, the value checked next.
    EXPECT_FLOAT_EQ(cave_brightening(t, 0.0005), 0.328f);
    stage_9_3_room_draw(t, render);
    EXPECT_NEAR(px(render->screen, 470, 5, 0), 82, 1);
    // The view follows forward only: a walk back leaves it where it was.
    put(700.0f, 240.0f);
    // Holding left for 60 frames walks the player back, yet the view's x must stay at 656.
    in.hold(ACTION_LEFT);
    for (int f = 0; f < 60; f++)
        frame(t, render);
    EXPECT_FLOAT_EQ(t->camera.view[0].x, 656.0f);
}
