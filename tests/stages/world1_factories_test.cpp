// The factories of world 1's stages and rooms: each fills its own slots, its
// music, darkness and style, and the slots every stage shares.
#include <gtest/gtest.h>

#include "actors/warp_pipes.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/goal.h"
#include "stages/world1/stage_1_1.h"
#include "stages/world1/stage_1_1_room.h"
#include "stages/world1/stage_1_2.h"
#include "stages/world1/stage_1_2_room.h"
#include "stages/world1/stage_1_3.h"
#include "stages/world1/stage_1_4.h"
#include "stages/castles/castle_1.h"
#include "stages/warp_rooms.h"
#include "tests/stages/stage_fixture.h"

TEST(World1Factories, EachFillsItsOwnSlotsMusicAndLooks) {
    const color LIT{0.0f, 0.0f, 0.0f, 0.0f}, DIM{0.1f, 0.1f, 0.1f, 0.1f};
    const stage_looks cases[] = {
        {"stage 1-1", stage_1_1_new, stage_1_1_setup, stage_1_1_draw, stage_1_1_tick,
         stage_1_1_lights, "airship.ogg", 0.0, 145.0, LIT, STYLE_BY_WORLD},
        {"room 1-1", stage_1_1_room_new, stage_1_1_room_setup, stage_1_1_room_draw,
         stage_1_1_room_tick, stage_1_1_room_lights, "secretCourse.ogg", 2.0, 79.0, LIT,
         STYLE_BY_WORLD},
        {"stage 1-2", stage_1_2_new, stage_1_2_setup, stage_1_2_draw, stage_1_2_tick, nullptr,
         "meAndPimbor.ogg", 13.6, 114.05, LIT, STYLE_BY_WORLD},
        {"room 1-2", stage_1_2_room_new, stage_1_2_room_setup, stage_1_2_room_draw,
         stage_1_2_room_tick, stage_1_2_room_lights, "secretCourse.ogg", 2.0, 79.0, DIM,
         STYLE_CAVE},
        {"stage 1-3", stage_1_3_new, stage_1_3_setup, stage_1_3_draw, stage_1_3_tick, nullptr,
         "athletic_ragtime.ogg", 1.5, 74.0, LIT, STYLE_BY_WORLD},
        {"stage 1-4", stage_1_4_new, stage_1_4_setup, stage_1_4_draw, stage_1_4_tick,
         stage_1_4_lights, "Delquin_Water_Main_Gimbrel.ogg", 0.0, 7079.0, DIM, STYLE_CAVE},
    };
    for (const stage_looks &c : cases)
        expect_factory_looks(c);
}

// In the chained run each stage hands over to the next through its tally,
// and the doors and pipes to the rooms and the warp room do not exist.
TEST_F(StageTest, InTheChainedRunEachStageNamesTheNextAndPlacesNoDoor) {
    const struct {
        state_factory stage, next;
    } cases[] = {{stage_1_1_new, stage_1_2_new},
                 {stage_1_2_new, stage_1_3_new},
                 {stage_1_3_new, stage_1_4_new},
                 {stage_1_4_new, castle_1_new}};
    for (const auto &c : cases) {
        SCOPED_TRACE(&c - cases);
        build(c.stage, PLAY_MODE_RUN);
        EXPECT_EQ(t->exit_next, c.next);
        EXPECT_EQ(t->warp_pipes.count, 0);
    }
}

// Outside the chained run stage 1-2's door pipe leads to its secret room,
// entered by standing on it, and stage 1-4's pipe to the warp room, entered
// by holding down; the tally then leads to the map.
TEST_F(StageTest, OutsideTheChainedRunTheDoorsLeadToTheRooms) {
    const struct {
        state_factory stage;
        float x, y;
        frame_fn frame;
        state_factory target;
        int32_t auto_enter;
    } cases[] = {{stage_1_2_new, 3200, 224, frame_warp_entry_b, stage_1_2_room_new, 1},
                 {stage_1_4_new, 2368, 192, frame_warp_entry_a, warp_room_4_new, 0}};
    for (const auto &c : cases) {
        for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_NEW_GAME_PLUS}) {
            SCOPED_TRACE(testing::Message() << (&c - cases) << " mode " << mode);
            build(c.stage, mode);
            EXPECT_EQ(t->exit_next, nullptr);
            const warp_pipe_pool &w = t->warp_pipes;
            ASSERT_EQ(w.count, 1);
            EXPECT_FLOAT_EQ(w.box[0].x, c.x);
            EXPECT_FLOAT_EQ(w.box[0].y, c.y);
            EXPECT_EQ(w.sprite[0].anim.getter, c.frame);
            EXPECT_EQ(w.target[0], c.target);
            EXPECT_EQ(w.auto_enter[0], c.auto_enter);
        }
    }
}
