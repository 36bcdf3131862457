#include "tests/actors/boss_room.h"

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
