// Small decoration scattered by other code: ambient sprites (falling leaves),
// effect sprites (flying effects, shards, debris), dust, snowflakes and
// puffs. They never collide or hurt; they end when they leave the despawn
// window or when their own fading ends.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// Spin in radians a frame; light bitmap a BMP_* index, 0 for none.
// clang-format off
#define AMBIENT_SPRITE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, spin_rate) \
    X(int32_t, light_bitmap)
// clang-format on
struct ambient_sprite_pool {
    POOL_COLUMNS(128, AMBIENT_SPRITE_COLUMNS)
};
constexpr int AMBIENT_SPRITE_MAX = ambient_sprite_pool::capacity;

// Fade is added to every tint channel a frame.
// clang-format off
#define FX_SPRITE_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my) \
    X(float, spin_rate) \
    X(float, fade_rate) \
    X(int32_t, light_bitmap)
// clang-format on
struct fx_sprite_pool {
    POOL_COLUMNS(128, FX_SPRITE_COLUMNS)
};
constexpr int FX_SPRITE_MAX = fx_sprite_pool::capacity;

// The sprite column comes first.
// clang-format off
#define DUST_PARTICLE_COLUMNS(X) \
    X(::sprite, sprite) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my) \
    X(color_fade, fade)
// clang-format on
struct dust_particle_pool {
    POOL_COLUMNS(4000, DUST_PARTICLE_COLUMNS)
};
constexpr int DUST_PARTICLE_MAX = dust_particle_pool::capacity;

// The sprite column comes first.
// clang-format off
#define SNOWFLAKE_COLUMNS(X) \
    X(::sprite, sprite) \
    X(::box, box) \
    X(motion, mx) \
    X(motion, my)
// clang-format on
struct snowflake_pool {
    POOL_COLUMNS(1024, SNOWFLAKE_COLUMNS)
};
constexpr int SNOWFLAKE_MAX = snowflake_pool::capacity;

// clang-format off
#define PUFF_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(motion, mx) \
    X(motion, my)
// clang-format on
struct puff_pool {
    POOL_COLUMNS(32, PUFF_COLUMNS)
};
constexpr int PUFF_MAX = puff_pool::capacity;

struct game_state;

// A 3 by 3 sprite at (x, y) showing frame looping; -1 when 128 exist. The
// caller sets speeds and spin; spin rate keeps what the slot last held.
int ambient_sprite_spawn(game_state *state, frame_fn frame, float x, float y);
// Swap removal; the despawn callback.
void ambient_sprite_remove(game_state *state, int index);
// As ambient sprites; fade rate and light bitmap keep what the slot held.
int fx_sprite_spawn(game_state *state, frame_fn frame, float x, float y);
void fx_sprite_remove(game_state *state, int index);

// About one grey speck per ten square pixels of b, scattered over it and
// pushed along x by speed; drops what the pool has no room for.
void dust_burst(game_state *state, const ::box *b, float speed);
// Greys the specks down to transparent through their colour strips and
// removes each at the end of its strip.
void dust_particles_update(game_state *state);
void dust_particle_remove(game_state *state, int index);

// One snowflake just above the level, across view 0 and up to 100 px past
// its right edge; nothing when 1,024 exist.
void snowflake_spawn(game_state *state);
void snowflake_remove(game_state *state, int index);

// A 14 by 16 cloud at (x, y) drifting at the given speeds, which are also
// its limits; nothing when 32 exist.
void puff_spawn(game_state *state, float x, float y, float x_speed, float y_speed);
// Turns and fades every puff; a puff whose alpha drops below 0.1 is removed.
void puffs_update(game_state *state);
void puff_remove(game_state *state, int index);
