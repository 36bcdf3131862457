/*
 * Tests the kidnap board's record, held in the global kidnap_board_statics. kidnap_board_init
 * places the board and the sign and arms them, and kidnap_board_tick drops the sign once the
 * player's right edge passes the board's centre x. The local place_player takes that right edge
 * and builds a 12 x 16 box at y 224.
 */
#include "actors/kidnap_board.h"

#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
void place_player(game_state *s, float x2) {
    box_make(&s->player.box, x2 - 12.0f, 224.0f, 12.0f, 16.0f);
}
} // namespace

TEST(KidnapBoard, InitHangsTheBoardAndTheSign) {
    // These fields are set to the opposite of what init must leave, so the test shows init resets
    // them.
    kidnap_board_statics.sign_shown = 0;
    kidnap_board_statics.sign_falling = 1;
    kidnap_board_init();
    const kidnap_board_record &k = kidnap_board_statics;
    EXPECT_FLOAT_EQ(k.board_box.cx, 837.0f);
    EXPECT_FLOAT_EQ(k.sign_box.x, 1112.0f);
    EXPECT_FLOAT_EQ(k.sign_box.w, 66.0f);
    EXPECT_FLOAT_EQ(k.sign_box.h, 55.0f);
    EXPECT_EQ(k.sign_sprite.anim.getter, frame_kidnap_sign);
    EXPECT_EQ(k.sign_sprite.anchor, ANCHOR_BOTTOM);
    EXPECT_EQ(k.sign_falling, 0);
    EXPECT_EQ(k.sign_shown, 1);
}

TEST(KidnapBoard, TheSignFallsOnceThePlayerPassesTheMiddleEvenIfTheyWalkBack) {
    game_state *s = state_alloc();
    kidnap_board_init();
    const kidnap_board_record &k = kidnap_board_statics;
    // A right edge of 837 equals the board's cx of 837; the fall needs it strictly past, and 837.5
    // gives that.
    place_player(s, 837.0f); // at the middle, not past it
    kidnap_board_tick(s);
    EXPECT_EQ(k.sign_falling, 0);
    EXPECT_EQ(s->sounds.count, 0);

    place_player(s, 837.5f);
    kidnap_board_tick(s);
    ASSERT_EQ(s->sounds.count, 1);
    EXPECT_EQ(s->sounds.ids[0], SND_DREKNAR_FALLS);
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 0.0f) << "queued at x 0, wherever the view is";
    EXPECT_FLOAT_EQ(k.sign_box.y, 2.0f);
    EXPECT_FLOAT_EQ(k.sign_sprite.angle, 0.1f);

    place_player(s, 100.0f); // walks back
    // frames starts at 1 to count the tick that began the fall; the cap of 1000 ends the loop if
    // the sign never leaves.
    int frames = 1;
    while (k.sign_shown && frames < 1000) {
        kidnap_board_tick(s);
        frames++;
    }
    EXPECT_EQ(frames, 152) << "passes y 300 after 151 frames, gone on the next";
    EXPECT_EQ(s->sounds.count, 1) << "the sound plays once";
    EXPECT_FLOAT_EQ(k.sign_box.y, 304.0f);
    const float y = k.sign_box.y;
    kidnap_board_tick(s);
    EXPECT_FLOAT_EQ(k.sign_box.y, y) << "a gone sign stays put";
    EXPECT_FLOAT_EQ(k.sign_box.y2, y + 55.0f) << "the box is still refreshed";

    kidnap_board_init();
    EXPECT_EQ(kidnap_board_statics.sign_shown, 1) << "every visit arms the board again";
    state_free(s);
}
