// Small decoration scattered by other code: ambient sprites (falling leaves),
// effect sprites (flying effects, shards, debris), dust, snowflakes and
// puffs. They never collide or hurt; they end when they leave the despawn
// window or when their own fading ends.
#pragma once
#include <cstdint>

#include "actors/pool.h"

// Spin in radians a frame; light bitmap a BMP_* index, 0 for none.
#define AMBIENT_SPRITE_COLUMNS(X)                                                                  \
    X(::box, box)                                                                                  \
    X(::sprite, sprite) X(motion, mx) X(motion, my) X(float, spin_rate) X(int32_t, light_bitmap)
struct ambient_sprite_pool {
    POOL_COLUMNS(128, AMBIENT_SPRITE_COLUMNS)
};
constexpr int AMBIENT_SPRITE_MAX = ambient_sprite_pool::capacity;

// Fade is added to every tint channel a frame.
#define FX_SPRITE_COLUMNS(X)                                                                       \
    X(::box, box)                                                                                  \
    X(::sprite, sprite) X(motion, mx) X(motion, my) X(float, spin_rate) X(float, fade_rate)        \
        X(int32_t, light_bitmap)
struct fx_sprite_pool {
    POOL_COLUMNS(128, FX_SPRITE_COLUMNS)
};
constexpr int FX_SPRITE_MAX = fx_sprite_pool::capacity;

// The sprite column comes first.
#define DUST_PARTICLE_COLUMNS(X)                                                                   \
    X(::sprite, sprite) X(::box, box) X(motion, mx) X(motion, my) X(color_fade, fade)
struct dust_particle_pool {
    POOL_COLUMNS(4000, DUST_PARTICLE_COLUMNS)
};
constexpr int DUST_PARTICLE_MAX = dust_particle_pool::capacity;

// The sprite column comes first.
#define SNOWFLAKE_COLUMNS(X) X(::sprite, sprite) X(::box, box) X(motion, mx) X(motion, my)
struct snowflake_pool {
    POOL_COLUMNS(1024, SNOWFLAKE_COLUMNS)
};
constexpr int SNOWFLAKE_MAX = snowflake_pool::capacity;

#define PUFF_COLUMNS(X) X(::box, box) X(::sprite, sprite) X(motion, mx) X(motion, my)
struct puff_pool {
    POOL_COLUMNS(32, PUFF_COLUMNS)
};
constexpr int PUFF_MAX = puff_pool::capacity;
