/*
 * Builds the boss room's floor and the shared first-throw check. SetUp lays 32 zones of 128 px,
 * each holding eight flat-topped 16 px blocks whose tops sit at BOSS_ROOM_FLOOR_Y, so the floor
 * runs from x 0 to 4096 without gaps. Each zone is then closed with its own 128 by 272 bounds.
 * expect_first_throw places the player, respawns the boss through the caller's function and steps
 * it to its first throw.
 */
#include "tests/actors/boss_room.h"

#include "actors/smashers.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/zones.h"

namespace {
constexpr int ROOM_ZONES = 32; // 128 px each
constexpr int CELL = 16;
} // namespace

void BossRoom::SetUp() {
    ActorTest::SetUp();
    zone_set_count(s, ROOM_ZONES);
    for (int z = 0; z < ROOM_ZONES; z++) {
        for (int c = 0; c < 128 / CELL; c++)
            zone_add_block(s, z, z * 128 + c * CELL, static_cast<int32_t>(BOSS_ROOM_FLOOR_Y), CELL,
                           CELL, 0, TOP_FLAT, 0, 0);
        zone_close(s, z, static_cast<float>(z * 128), 0, 128, 272, 128 / CELL, 0);
    }
}

void BossRoom::expect_first_throw(float player_x, int first_tick,
                                  const std::function<void()> &respawn,
                                  const std::function<void()> &update,
                                  const std::function<const ::box &()> &boss) {
    // Cleared first so an object left from an earlier call cannot satisfy the count checks.
    s->thrown_objects.count = 0;
    place_player(player_x, 200);
    // The player is placed before the respawn, so the boss starts with the player already on its
    // side.
    respawn();
    for (int k = 1; k < first_tick; k++)
        update();
    EXPECT_EQ(s->thrown_objects.count, 0);
    // Read before the throwing update, because the object starts from the boss's top centre as it
    // stood then.
    const float cx = boss().cx, top = boss().y;
    update();
    ASSERT_EQ(s->thrown_objects.count, 1);
    const thrown_object_pool &o = s->thrown_objects;
    EXPECT_FLOAT_EQ(o.box[0].x, cx);
    EXPECT_FLOAT_EQ(o.box[0].y, top);
    EXPECT_FLOAT_EQ(o.box[0].w, 14);
    // The side is judged against the boss's centre, and the object moves 2 px a frame toward the
    // player.
    EXPECT_FLOAT_EQ(o.vx[0], player_x < cx ? -2.0f : 2.0f);
    EXPECT_FLOAT_EQ(o.launch_x[0], 0);
    EXPECT_LT(o.sound[0], 0);
    EXPECT_EQ(o.sprite[0].anim.getter, frame_thrown_object);
}
