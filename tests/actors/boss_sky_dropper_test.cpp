/*
 * Probes the sky dropper boss, spawned at (300, 100): it sleeps until the player's right edge
 * comes within 128 px of its x, jumps 59 ticks after waking, breaks bricks only while falling, and
 * after leaving the bottom comes back above the player at full fall speed. Its wake timer holds at
 * 60 while it sleeps, and the tests count ticks from the update after the wake.
 */
#include "actors/boss_sky_dropper.h"

#include "actors/bricks.h"
#include "frames/frames.h"
#include "tests/actors/boss_room.h"

namespace {
class SkyDropper : public BossRoom {
  protected:
    void SetUp() override {
        BossRoom::SetUp();
        boss_sky_dropper_spawn(300, 100);
    }
    const boss_sky_dropper_statics &d() const { return boss_sky_dropper_peek(); }
};
} // namespace

TEST_F(SkyDropper, SleepsUntilThePlayerIsNearThenJumpsASecondLater) {
    place_player(172 - 12, 100); // right edge exactly x - 128
    for (int f = 0; f < 120; f++)
        boss_sky_dropper_update(s);
    EXPECT_EQ(d().awake, 0);
    EXPECT_EQ(d().wake_timer.frames, 60) << "its timer counts only while awake";
    // Right edge 173, one past 172, wakes it.
    place_player(173 - 12, 100);
    boss_sky_dropper_update(s);
    EXPECT_EQ(d().awake, 1);
    // After 58 ticks it still shows the asleep frame; the jump comes on the 59th, with an
    // animation period of 5 and an upward speed.
    for (int k = 1; k <= 58; k++)
        boss_sky_dropper_update(s);
    EXPECT_EQ(d().sprite.anim.getter, frame_boss_sky_dropper_asleep);
    boss_sky_dropper_update(s); // the 59th tick
    EXPECT_EQ(d().sprite.anim.getter, frame_boss_sky_dropper_jump);
    EXPECT_EQ(d().sprite.anim.period, 5);
    EXPECT_LT(d().my.speed, 0.0f);
}

TEST_F(SkyDropper, BreaksBricksOnlyWhileFallingAndDropsOnThePlayerAgain) {
    brick_spawn(s, 310, 80);  // just above it: met on the way up
    brick_spawn(s, 310, 160); // below it: met on the way down
    // Both bricks' boxes are refreshed so the boss's overlap checks see them.
    boxes_refresh(s->bricks.box, s->bricks.count);
    place_player(200, 20);
    boss_sky_dropper_update(s); // wakes
    for (int k = 1; k <= 59; k++)
        boss_sky_dropper_update(s);
    ASSERT_LT(d().my.speed, 0.0f);
    float top = d().box.y;
    // Steps until the y speed stops being negative, at most 100 frames; top keeps the last y
    // before the final rising step.
    for (int f = 0; f < 100 && d().my.speed < 0.0f; f++) {
        EXPECT_EQ(s->bricks.count, 2) << "nothing breaks on the way up";
        top = d().box.y;
        boss_sky_dropper_update(s);
    }
    EXPECT_LT(top, 96.0f) << "it rose through the upper brick";
    place_player(200, -300);
    float fall = 0.0f;
    // Falls until y reaches 220, at most 200 frames; the last speed read must be the capped 4.
    for (int f = 0; f < 200 && d().box.y < 220.0f; f++) {
        boss_sky_dropper_update(s);
        fall = d().my.speed;
    }
    EXPECT_EQ(s->bricks.count, 0) << "both break on the way down";
    EXPECT_FLOAT_EQ(fall, 4.0f);
    // Out of the bottom: back above the player, falling at full speed.
    place_player(500, -300);
    // Waits until it reappears at y -32. x 494 is 12 left of the player's centre at 506.
    for (int f = 0; f < 200 && d().box.y != -32.0f; f++)
        boss_sky_dropper_update(s);
    EXPECT_FLOAT_EQ(d().box.x, 494.0f);
    EXPECT_FLOAT_EQ(d().box.y, -32.0f);
    EXPECT_FLOAT_EQ(d().my.speed, 4.0f);
    place_player(d().box.x + 4, d().box.y + 10);
    boss_sky_dropper_update(s);
    EXPECT_EQ(s->player.dying, 1);
}
