/*
 * Checks unlock pickups: each world's spawner picks its own banner bitmap and profile flag, and
 * refuses to spawn once that flag is set. A spawned pickup starts in a fresh slot, popping upwards
 * under light gravity. unlock_pickups_check collects every pickup that the player's body, or a
 * tongue that is out or coming back, overlaps. Collecting sets the flag, plays SND_INV, starts a
 * 200-frame banner and removes the pickup by moving the last slot into its place.
 */
#include "actors/unlock_pickups.h"

#include "core/assets.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
class UnlockPickups : public ActorTest {};
} // namespace

TEST_F(UnlockPickups, EachWorldsPickupCarriesItsBannerAndItsSecretFlag) {
    using spawner = int (*)(game_state *, float, float);
    struct row {
        spawner spawn;
        int32_t bitmap, flag;
    };
    // Worlds 1 to 8 use flags 15 to 22, and the minus world uses flag 23.
    const row rows[] = {
        {unlock_pickup_spawn_world1, BMP_WORLD1_UNLOCKED_MSG, 15},
        {unlock_pickup_spawn_world2, BMP_WORLD2_UNLOCKED_MSG, 16},
        {unlock_pickup_spawn_world3, BMP_WORLD3_UNLOCKED_MSG, 17},
        {unlock_pickup_spawn_world4, BMP_WORLD4_UNLOCKED_MSG, 18},
        {unlock_pickup_spawn_world5, BMP_WORLD5_UNLOCKED_MSG, 19},
        {unlock_pickup_spawn_world6, BMP_WORLD6_UNLOCKED_MSG, 20},
        {unlock_pickup_spawn_world7, BMP_WORLD7_UNLOCKED_MSG, 21},
        {unlock_pickup_spawn_world8, BMP_WORLD8_UNLOCKED_MSG, 22},
        {unlock_pickup_spawn_world_minus, BMP_WORLD_MINUS_UNLOCKED_MSG, 23},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.flag);
        s->unlock_pickups.count = 0;
        ASSERT_EQ(r.spawn(s, 40, 50), 0);
        EXPECT_EQ(s->unlock_pickups.banner_bitmap[0], r.bitmap);
        EXPECT_EQ(s->unlock_pickups.flag_index[0], r.flag);
        // With the flag set, the same spawner now returns -1.
        s->profile.flags[r.flag] = 1;
        EXPECT_EQ(r.spawn(s, 40, 50), -1) << "a found secret is never offered again";
    }
}

TEST_F(UnlockPickups, APickupPopsUpAndFallsBackUnderALightGravity) {
    // Stale values are left in slot 0 to show that spawning resets them.
    s->unlock_pickups.squash_rate[0] = 0.4f; // left by an earlier pickup
    s->unlock_pickups.contact[0].ground = 2;
    ASSERT_EQ(unlock_pickup_spawn(s, BMP_WORLD3_UNLOCKED_MSG, 17, 40, 50), 0);
    const unlock_pickup_pool &p = s->unlock_pickups;
    EXPECT_FLOAT_EQ(p.box[0].w, 14);
    // The pickup is 14 high, so its bottom is at 50 + 14 = 64.
    EXPECT_FLOAT_EQ(p.box[0].y2, 64) << "refreshed";
    EXPECT_EQ(p.sprite[0].anchor, ANCHOR_BOTTOM);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_unlock_pickup);
    EXPECT_EQ(p.my[0].speed, -3.0f);
    EXPECT_EQ(p.my[0].accel, 0.1f);
    EXPECT_EQ(p.my[0].max, 3.0f);
    EXPECT_EQ(p.mx[0].max, 3.0f);
    EXPECT_EQ(p.contact[0].ground, 0) << "a fresh slot";
    EXPECT_EQ(p.squash_rate[0], 0.0f);
    // Slot 0 is taken, so the remaining spawns fill slots 1 up to UNLOCK_PICKUP_MAX - 1, and one
    // more is refused.
    for (int i = 1; i < UNLOCK_PICKUP_MAX; i++)
        ASSERT_EQ(unlock_pickup_spawn(s, 0, 17, 0, 0), i);
    EXPECT_EQ(unlock_pickup_spawn(s, 0, 17, 0, 0), -1);
    s->unlock_pickups.count = 0;
    // Flag indexes outside 0 to PROFILE_FLAGS - 1 are refused even when the pool is empty.
    EXPECT_EQ(unlock_pickup_spawn(s, 0, PROFILE_FLAGS, 0, 0), -1) << "no such flag";
    EXPECT_EQ(unlock_pickup_spawn(s, 0, -1, 0, 0), -1);
}

TEST_F(UnlockPickups, TheBodyOrTheTongueOutCollectsItWithItsBannerSoundAndFlag) {
    struct row {
        const char *what;
        float body_x;
        int32_t tongue;
        float tongue_x;
        bool collected;
    };
    // The pickup is (200, 100) to (214, 114).
    const row rows[] = {
        {"the body overlapping it", 195, TONGUE_IDLE, 0, true},
        {"the body touching its left edge", 188, TONGUE_IDLE, 0, false},
        {"the tongue out overlapping it", 100, TONGUE_OUT, 198, true},
        {"the tongue coming back overlapping it", 100, TONGUE_BACK, 198, true},
        {"a tongue at rest where it last was", 100, TONGUE_IDLE, 198, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->unlock_pickups.count = 0;
        // The flag, the sounds and the banner are reset for each row, so every case starts from an
        // uncollected pickup.
        s->profile.flags[15] = 0;
        s->sounds.count = 0;
        s->banner_timer = 0;
        unlock_pickup_spawn_world1(s, 200, 100);
        place_player(r.body_x, 100);
        s->player.tongue_state = r.tongue;
        box_make(&s->player.tongue_box, r.tongue_x, 104, 6, 4);
        unlock_pickups_check(s);
        EXPECT_EQ(s->unlock_pickups.count, r.collected ? 0 : 1);
        EXPECT_EQ(s->profile.flags[15], r.collected ? 1 : 0) << "set in the profile copy";
        EXPECT_EQ(sounds_of(SND_INV), r.collected ? 1 : 0);
        EXPECT_EQ(s->banner_timer, r.collected ? 200 : 0) << "the banner runs 200 frames";
        if (!r.collected) continue;
        EXPECT_EQ(s->banner_bitmap, BMP_WORLD1_UNLOCKED_MSG);
        EXPECT_EQ(s->sounds.xs[0], 0.0f) << "heard from no place in the level";
    }
}

TEST_F(UnlockPickups, EveryPickupTouchedIsCollectedOnceAndTheRestMoveUp) {
    unlock_pickup_spawn_world2(s, 200, 100);
    unlock_pickup_spawn_world3(s, 500, 100);
    unlock_pickup_spawn_world4(s, 205, 100);
    // The player at 200 overlaps both the pickup at 200 and the one at 205, but not the one at
    // 500.
    place_player(200, 100);
    unlock_pickups_check(s);
    ASSERT_EQ(s->unlock_pickups.count, 1);
    EXPECT_EQ(s->unlock_pickups.flag_index[0], 17) << "the far one moved into slot 0";
    EXPECT_FLOAT_EQ(s->unlock_pickups.box[0].x, 500);
    // Flags 16 and 18 belong to worlds 2 and 4, the two pickups touched.
    EXPECT_EQ(s->profile.flags[16] + s->profile.flags[18], 2);
    EXPECT_EQ(sounds_of(SND_INV), 2);
    // Index 3 is beyond the count and -1 is negative, so neither call removes anything.
    unlock_pickup_collect(s, 3);
    unlock_pickup_collect(s, -1);
    EXPECT_EQ(s->unlock_pickups.count, 1) << "no pickup there";
    s->unlock_pickups.count = 0;
    unlock_pickup_collect(s, 0);
    EXPECT_EQ(sounds_of(SND_INV), 2) << "an empty pool collects nothing";
}
