/*
 * Spawns world-unlock pickups into a fixed pool of parallel columns and collects them when the
 * player touches them. unlock_pickup_spawn refuses a bad or already-set profile flag, fills every
 * column of the new slot and returns its index. Each per-world spawner only fixes a banner bitmap
 * and a secret flag offset. unlock_pickups_check tests each pickup against the player's body and
 * extended tongue and calls unlock_pickup_collect, which shows the banner, queues a sound, sets
 * the flag and swap-removes the slot; that set flag is what makes a later spawn of the same pickup
 * fail.
 */
#include "actors/unlock_pickups.h"

#include "core/assets.h"
#include "core/audio.h"
#include "core/runner.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float PICKUP_SIZE = 14.0f;
constexpr float POP_SPEED = -3.0f; // pixels a frame, upward
constexpr float GRAVITY = 0.1f;
constexpr float SPEED_LIMIT = 3.0f; // pixels a frame, either axis

// World is added to PFLAG_SECRET, so world 1 uses PFLAG_SECRET + 0 and the minus world
// PFLAG_SECRET + 8; any sum at or past PROFILE_FLAGS is refused by the range check in
// unlock_pickup_spawn.
template <int32_t Bitmap, int32_t World> int spawn_world(game_state *s, float x, float y) {
    return unlock_pickup_spawn(s, Bitmap, PFLAG_SECRET + World, x, y);
}
} // namespace

int unlock_pickup_spawn(game_state *s, int32_t bitmap, int32_t flag_index, float x, float y) {
    unlock_pickup_pool &p = s->unlock_pickups;
    // The index is checked before it indexes the profile flags, and a bad one returns before any
    // slot is taken.
    if (flag_index < 0 || flag_index >= PROFILE_FLAGS) return -1;
    if (s->profile.flags[flag_index] != 0) return -1;
    // pool_append gives -1 once all 16 slots are used.
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, PICKUP_SIZE, PICKUP_SIZE);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 0, frame_unlock_pickup, false);
    motion_set(&p.mx[i], 0.0f, 0.0f, SPEED_LIMIT, 0.0f);
    // The pickup starts moving up at 3 px a frame, with 0.1 gravity pulling it back down, and is
    // held to 3 px a frame on each axis.
    motion_set(&p.my[i], POP_SPEED, GRAVITY, SPEED_LIMIT, 0.0f);
    // A slot left by a collected pickup keeps its counters and squash.
    p.contact[i] = contact_flags_zero();
    p.squash_rate[i] = 0.0f;
    p.banner_bitmap[i] = bitmap;
    p.flag_index[i] = flag_index;
    return i;
}

int unlock_pickup_spawn_world1(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD1_UNLOCKED_MSG, 0>(s, x, y);
}
int unlock_pickup_spawn_world2(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD2_UNLOCKED_MSG, 1>(s, x, y);
}
int unlock_pickup_spawn_world3(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD3_UNLOCKED_MSG, 2>(s, x, y);
}
int unlock_pickup_spawn_world4(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD4_UNLOCKED_MSG, 3>(s, x, y);
}
int unlock_pickup_spawn_world5(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD5_UNLOCKED_MSG, 4>(s, x, y);
}
int unlock_pickup_spawn_world6(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD6_UNLOCKED_MSG, 5>(s, x, y);
}
int unlock_pickup_spawn_world7(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD7_UNLOCKED_MSG, 6>(s, x, y);
}
int unlock_pickup_spawn_world8(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD8_UNLOCKED_MSG, 7>(s, x, y);
}
int unlock_pickup_spawn_world_minus(game_state *s, float x, float y) {
    return spawn_world<BMP_WORLD_MINUS_UNLOCKED_MSG, 8>(s, x, y);
}

void unlock_pickups_check(game_state *s) {
    unlock_pickup_pool &p = s->unlock_pickups;
    const player &pl = s->player;
    // The tip's box only means something while the tongue is out; at rest it
    // keeps wherever the last tongue ended.
    const bool tongue_out = pl.tongue_state != TONGUE_IDLE;
    // Collecting swap-removes slot i, refilling it from the end of the pool, so the walk goes from
    // the last slot down; the pickup moved into i has then already been tested.
    for_each_desc(p.count, [&](int i) {
        if (box_overlaps(&pl.box, &p.box[i]) ||
            (tongue_out && box_overlaps(&pl.tongue_box, &p.box[i])))
            unlock_pickup_collect(s, i);
    });
}

void unlock_pickup_collect(game_state *s, int i) {
    unlock_pickup_pool &p = s->unlock_pickups;
    // An out-of-range index returns at once, with no banner, sound or flag.
    if (i < 0 || i >= p.count) return;
    state_banner_show(s, p.banner_bitmap[i]);
    sound_queue_push(&s->sounds, SND_INV, 0.0f);
    const int32_t flag = p.flag_index[i];
    // Spawn already refused bad flags; this check keeps the write inside the profile array
    // whatever the column holds.
    if (flag >= 0 && flag < PROFILE_FLAGS) s->profile.flags[flag] = 1;
    // Removal comes last because it overwrites slot i, whose banner and flag were read above.
    pool_swap_remove(p, i);
}
