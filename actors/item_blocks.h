// Item blocks and what they leave behind: spent blocks, hidden blocks and
// perch blocks. An item block has the block layout plus its overlay sprite as
// a column of its own pool, so a removal moves the overlay with its block.
#pragma once
#include <cstdint>

#include "actors/pool.h"
#include "actors/bricks.h"

// clang-format off
#define ITEM_BLOCK_COLUMNS(X) \
    BLOCK_COLUMNS(X) \
    X(::sprite, overlay)
// clang-format on
struct item_block_pool {
    POOL_COLUMNS(512, ITEM_BLOCK_COLUMNS)
};
constexpr int ITEM_BLOCK_MAX = item_block_pool::capacity;

// Spent blocks.
// clang-format off
#define USED_BLOCK_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite) \
    X(::sprite, overlay)
// clang-format on
struct used_block_pool {
    POOL_COLUMNS(512, USED_BLOCK_COLUMNS)
};
constexpr int USED_BLOCK_MAX = used_block_pool::capacity;

// Invisible blocks that appear when bumped from below.
// clang-format off
#define HIDDEN_BLOCK_COLUMNS(X) \
    X(::box, box)
// clang-format on
struct hidden_block_pool {
    POOL_COLUMNS(512, HIDDEN_BLOCK_COLUMNS)
};
constexpr int HIDDEN_BLOCK_MAX = hidden_block_pool::capacity;

// clang-format off
#define PERCH_BLOCK_COLUMNS(X) \
    X(::box, box) \
    X(::sprite, sprite)
// clang-format on
struct perch_block_pool {
    POOL_COLUMNS(512, PERCH_BLOCK_COLUMNS)
};
constexpr int PERCH_BLOCK_MAX = perch_block_pool::capacity;

struct game_state;

// Content codes of the build interface; any other code is a coin block.
enum item_content : int32_t {
    ITEM_CONTENT_COIN = 0,
    ITEM_CONTENT_PLANT = 1,
    ITEM_CONTENT_SEEKER = 2,
    ITEM_CONTENT_FLEER = 3,
    ITEM_CONTENT_SMASHER = 4,
};

// The five contents, released at the block's box x and y of the moment.
void item_block_content_coin(game_state *state, item_block_pool *pool, int index);
void item_block_content_plant(game_state *state, item_block_pool *pool, int index);
void item_block_content_seeker(game_state *state, item_block_pool *pool, int index);
void item_block_content_fleer(game_state *state, item_block_pool *pool, int index);
void item_block_content_smasher(game_state *state, item_block_pool *pool, int index);

// An item block releasing content hits times; -1 when 512 exist.
int item_block_spawn(game_state *state, float x, float y, item_block_content_fn content,
                     int32_t hits);
// The build interface's item block: codes 1 to 4 one hit each, anything
// else a coin block.
void item_block_spawn_content(game_state *state, float x, float y, int32_t code);
// A coin block for coin number coin_index, or a spent block when that coin
// was collected (outside the chained run); a failed spawn uses no number.
void item_block_spawn_coin(game_state *state, item_block_pool *pool, float x, float y);
// Bumps every resting block a body hits with its top under the block's
// centre line; unlike bricks the body need not be rising.
void item_blocks_bump_from_below(game_state *state, const ::box *boxes, int count);
void item_block_timer_bump_down(game_state *state, int index);
void item_block_timer_bump_end(game_state *state, int index);
// Releases contents on the bump's first frame (then 10 frames of cooldown)
// and turns emptied blocks at rest into spent blocks. Bricks carry no
// content, so over the bricks it changes nothing.
void item_blocks_update(game_state *state, item_block_pool *pool);
void item_blocks_update(game_state *state, brick_pool *pool);

// A spent block; -1 when 512 exist.
int used_block_spawn(game_state *state, float x, float y);
// An invisible block a jump from below turns into a coin block; -1 when 512 exist.
int hidden_block_spawn(game_state *state, float x, float y);
// Only while the player lives: a rising player inside a hidden block is put
// under it, falling, and the block revealed.
void hidden_blocks_update(game_state *state);
// Places the coin block (or spent block) of the hidden block and drops it.
void hidden_block_reveal(game_state *state, int index);
// A plain block on which a trap blade springs up as the player passes;
// -1 when 512 exist.
int perch_block_spawn(game_state *state, float x, float y);
