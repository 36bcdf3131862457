// The side room of 7-3: world 7's secret pickup, the room's own restart, and
// the darker sky with nothing behind the level.
#include "stages/world7/stage_7_3_room.h"

#include <gtest/gtest.h>

#include "core/assets.h"
#include "core/state.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Room73Test : public StageTest {
  protected:
    // Builds the room from a copy of the given profile set to world index 6, stage index 2, the
    // same slot as 7-3; returns whatever build gives, null on failure, so each test asserts on it.
    game_state *room(const profile &base) {
        profile copy = base;
        copy.world = 6;
        copy.stage = 2;
        return build(stage_7_3_room_new, PLAY_MODE_NORMAL, &copy);
    }
};
} // namespace

TEST_F(Room73Test, ThePickupShowsWorldSevensBannerAndSetsItsSecret) {
    ASSERT_NE(room(profile{}), nullptr);
    ASSERT_EQ(t->unlock_pickups.count, 1);
    EXPECT_FLOAT_EQ(t->unlock_pickups.box[0].x, 288.0f);
    // The pickup's flag is the secret flag offset by the world index 6, and taking it must show
    // world 7's unlocked banner.
    expect_pickup_taken(stage_7_3_room_tick, PFLAG_SECRET + 6, BMP_WORLD7_UNLOCKED_MSG);
    // A cue counts only if some queued sound is SND_INV at x exactly 0; any other sound in the
    // queue is ignored.
    bool cue = false;
    for (int k = 0; k < t->sounds.count; k++)
        cue = cue || (t->sounds.ids[k] == SND_INV && t->sounds.xs[k] == 0.0f);
    EXPECT_TRUE(cue);
    EXPECT_EQ(t->profile.world, 6) << "the room still names 7-3";
    EXPECT_EQ(t->profile.stage, 2);
}

TEST_F(Room73Test, WithTheSecretFoundThereIsNoPickup) {
    profile found{};
    found.flags[PFLAG_SECRET + 6] = 1;
    ASSERT_NE(room(found), nullptr);
    EXPECT_EQ(t->unlock_pickups.count, 0);
}

TEST_F(Room73Test, TheGapFallsOutOfTheLevelAndTheRoomRestartsItself) {
    ASSERT_NE(room(profile{}), nullptr);
    box_make(&t->player.box, 370.0f, 200.0f, t->player.box.w, t->player.box.h);
    int f = 0;
    // Capped at 300 frames so a player who never dies ends the test rather than looping forever.
    for (; f < 300 && !t->player.dying; f++)
        frame(t, render);
    EXPECT_NE(t->player.dying, 0) << "nothing below the gap";
    EXPECT_EQ(level_restart_factory(), stage_7_3_room_new);
}

TEST_F(Room73Test, TheDrawIsTheDarkerSkyThenTheLevelAlone) {
    ASSERT_NE(room(profile{}), nullptr);
    draw_recorder rec;
    al_set_target_bitmap(render->screen);
    stage_7_3_room_draw(t, render);
    // One sky line per screen row, 0 to 269, so at least 270 calls come before anything else.
    ASSERT_GE(rec.calls.size(), 270u);
    // Rows chosen at the divisions' edges: at 5 blue is 5/6 = 0 and at 6 it is 1; at 10 red
    // becomes 1; at 269 red is 26 and blue 44.
    for (int y : {0, 5, 6, 10, 269}) {
        const drawn &d = rec.calls[y];
        ASSERT_EQ(d.kind, DRAWN_LINE);
        unsigned char r, g, b;
        al_unmap_rgb(d.tint, &r, &g, &b);
        EXPECT_EQ(r, y / 10);
        EXPECT_EQ(b, y / 6);
    }
    for (const drawn &d : rec.calls)
        EXPECT_NE(d.kind, DRAWN_TINTED) << "no skyline in the room";
}
