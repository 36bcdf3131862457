#include "actors/boss_wall_smasher.h"

#include <algorithm>
#include <iterator>

#include "actors/bricks.h"
#include "tests/actors/boss_room.h"

namespace {
class WallSmasher : public BossRoom {
  protected:
    void SetUp() override {
        BossRoom::SetUp();
        boss_wall_smasher_spawn(100, 40); // right edge 200, centre 150
    }
    const boss_wall_smasher_statics &w() const { return boss_wall_smasher_peek(); }
};
} // namespace

TEST_F(WallSmasher, WaitsForThePlayerToRun250PastItThenNeverStops) {
    place_player(450 - 12, 200); // right edge exactly 450
    for (int f = 0; f < 60; f++)
        boss_wall_smasher_update(s);
    EXPECT_EQ(w().active, 0);
    EXPECT_FLOAT_EQ(w().box.x, 100.0f);
    place_player(451 - 12, 200);
    boss_wall_smasher_update(s);
    EXPECT_EQ(w().active, 1);
    EXPECT_FLOAT_EQ(w().box.x, 100.0f) << "it moves from the next frame on";
    place_player(-400, 200); // turning back does not stop it
    for (int f = 0; f < 10; f++)
        boss_wall_smasher_update(s);
    EXPECT_FLOAT_EQ(w().box.x, 125.0f);
}

TEST_F(WallSmasher, BreaksBricksInItsMiddleColumnAndCrushesThePlayer) {
    // After k steps its crush zone spans 118 + 2.5 k to 182 + 2.5 k; bricks are 14 wide.
    const float kept[] = {104, 106, 188, 196};
    for (const float x : {104.0f, 106.0f, 110.0f, 150.0f, 170.0f, 182.0f, 188.0f, 196.0f})
        brick_spawn(s, x, 100);
    boxes_refresh(s->bricks.box, s->bricks.count);
    place_player(500, 100);
    boss_wall_smasher_update(s); // wakes
    place_player(500, 300);
    boss_wall_smasher_update(s);
    // Scanning upward, the 182 brick moved into 170's freed slot waits a frame.
    ASSERT_EQ(s->bricks.count, 5);
    boss_wall_smasher_update(s);
    ASSERT_EQ(s->bricks.count, 4);
    for (int i = 0; i < 4; i++)
        EXPECT_NE(std::find(std::begin(kept), std::end(kept), s->bricks.box[i].x), std::end(kept))
            << s->bricks.box[i].x;
    EXPECT_EQ(s->player.dying, 0);
    place_player(w().box.x + 86, 100); // inside its width, beside the zone
    boss_wall_smasher_update(s);
    EXPECT_EQ(s->player.dying, 0);
    place_player(w().box.cx, 100);
    boss_wall_smasher_update(s);
    EXPECT_EQ(s->player.dying, 1);
}
