/*
 * Walks the pouncer boss through its phases: asleep until the player's right edge passes 2384,
 * rising while the player stays short of 2560, dropping from above, and settled for good once the
 * camera view's right edge passes 3024. The fixture widens the level bounds and the camera limit
 * to 4096 so the far positions are in range, and view_at moves the view that the settle check
 * reads. The second test pins which changes happen in the same update and which wait for the next.
 */
#include "actors/boss_pouncer.h"

#include "tests/actors/boss_room.h"

namespace {
class Pouncer : public BossRoom {
  protected:
    void SetUp() override {
        BossRoom::SetUp();
        boss_pouncer_spawn();
        // A level 4096 wide and 272 high, with the camera limit matching it, so the player and
        // view can be placed out to 3024 and beyond.
        box_make(&s->level_bounds, 0, 0, 4096, 272);
        s->camera.limit[0] = s->level_bounds;
    }
    void view_at(float x) { box_make(&s->camera.view[0], x, 0, 480, 270); }
    const boss_pouncer_statics &p() const { return boss_pouncer_peek(); }
};
} // namespace

TEST_F(Pouncer, RisesDropsAndSettles) {
    place_player(2384 - 12, 0); // right edge exactly 2384
    boss_pouncer_update(s);
    EXPECT_EQ(p().active, 0);
    // Right edge 2385 wakes it, but it does not move in the waking update.
    place_player(2385 - 12, 0);
    boss_pouncer_update(s);
    EXPECT_EQ(p().active, 1);
    EXPECT_FLOAT_EQ(p().box.x, 2400.0f) << "it moves from the next frame on";
    // Ten rising updates take it from x 2400 to 2390, 1 px a frame to the left, holding y at 260.
    for (int f = 0; f < 10; f++)
        boss_pouncer_update(s);
    EXPECT_FLOAT_EQ(p().box.x, 2390.0f);
    EXPECT_FLOAT_EQ(p().box.y, 260.0f);
    EXPECT_EQ(p().phase, POUNCER_RISING);

    // Right edge 2561 switches it to dropping in this same update and places it at (2592, -160);
    // each drop update then moves it 1 right and 12 down.
    place_player(2561 - 12, 0);
    boss_pouncer_update(s);
    EXPECT_EQ(p().phase, POUNCER_DROPPING);
    EXPECT_FLOAT_EQ(p().box.x, 2592.0f);
    EXPECT_FLOAT_EQ(p().box.y, -160.0f);
    boss_pouncer_update(s);
    EXPECT_FLOAT_EQ(p().box.x, 2593.0f);
    EXPECT_FLOAT_EQ(p().box.y, -148.0f);

    // A view right edge of 3025, one past 3024.
    view_at(3024 - 480 + 1); // right edge past 3024
    boss_pouncer_update(s);
    EXPECT_EQ(p().phase, POUNCER_SETTLED);
    EXPECT_FLOAT_EQ(p().box.x, 3136.0f);
    EXPECT_FLOAT_EQ(p().box.y, 192.0f);
    for (int f = 0; f < 30; f++)
        boss_pouncer_update(s);
    EXPECT_FLOAT_EQ(p().box.x, 3136.0f) << "settled for good";
    EXPECT_FLOAT_EQ(p().box.y, 192.0f);
    place_player(3136 + 86, 192); // inside its 45 px square, outside its box
    boss_pouncer_update(s);
    EXPECT_EQ(s->player.dying, 1);
}

TEST_F(Pouncer, SameFrameRules) {
    // Past 2560 before it woke: it wakes that frame and drops from the next.
    place_player(2600, 0);
    boss_pouncer_update(s);
    EXPECT_EQ(p().phase, POUNCER_RISING);
    EXPECT_FLOAT_EQ(p().box.x, 2400.0f);
    boss_pouncer_update(s);
    EXPECT_EQ(p().phase, POUNCER_DROPPING);
    EXPECT_FLOAT_EQ(p().box.y, -160.0f);

    // A view already past 3024 settles it in the frame its drop starts.
    boss_pouncer_spawn();
    view_at(3000);
    boss_pouncer_update(s);
    boss_pouncer_update(s);
    EXPECT_EQ(p().phase, POUNCER_SETTLED);
    EXPECT_FLOAT_EQ(p().box.x, 3136.0f);
    EXPECT_FLOAT_EQ(p().box.y, 192.0f);
}
