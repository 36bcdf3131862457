/*
 * Runs the bomb chain across three pools in the game state, each filled by pool_append, which
 * gives a negative index when full, and emptied by swap removal. Stomping a walking bomb spawns a
 * lit bomb at its box's corner. The lit bomb's fuse timer calls lit_bomb_timer_explode through
 * index_thunk, which spawns a blast and removes the bomb. The blast's life timer calls
 * blast_timer_expire, which leaves a still body and removes the blast.
 */
#include "actors/bombs.h"

#include "actors/bricks.h"
#include "actors/defeated_bodies.h"
#include "actors/effects.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float BOMB_SIDE = 14.0f;
constexpr float WALK_SPEED = -0.7f, BOMB_LIMIT = 6.0f;
constexpr float GRAVITY = 0.3f, FALL_MAX = 3.0f;
constexpr float LIT_FRICTION = 0.1f;
constexpr float FUSE_SECONDS = 3.0f;
constexpr int32_t FUSE_QUIET_FRAMES = 20; // the fuse neither smokes nor hisses after this
constexpr int WISP_ONE_IN = 10, HISS_ONE_IN = 5;
constexpr float WISP_HALF = 4.0f, WISP_RAISE = 8.0f, WISP_SIDE = 8.0f;
constexpr float WISP_DRIFT = -1.0f;
constexpr float SMOKE_X_MIN = -1.0f, SMOKE_X_SPAN = 2.0f, SMOKE_RISE = -1.0f;
constexpr float KICK_REACH = 4.0f; // half-size of the square about the bomb
constexpr float KICK_HOP = -3.0f, KICK_SHARE = 3.0f;

constexpr float BLAST_SIDE = 30.0f;
constexpr float BLAST_HALF = 15.0f; // a blast is centred on its bomb
constexpr float BLAST_DROP = 2.0f;  // its bottom lies this far below the bomb's
constexpr float LIFE_SECONDS = 1.0f;
constexpr int BLAST_PUFFS = 64;
constexpr float BLAST_PUFF_BACK = 10.0f;
constexpr float BLAST_PUFF_MIN = -1.0f, BLAST_PUFF_SPAN = 2.0f;

// Fills the columns both bomb pools share: a 14 x 14 box, the given x motion, gravity 0.3 capped
// at 3 for y, a looping sprite and cleared contact.
template <class P>
void bomb_body(P &p, int i, float x, float y, motion mx, uint8_t period, frame_fn frame) {
    box_make(&p.box[i], x, y, BOMB_SIDE, BOMB_SIDE);
    p.mx[i] = mx;
    motion_set(&p.my[i], 0.0f, GRAVITY, FALL_MAX, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, period, frame, true);
    p.contact[i] = contact_flags_zero();
}
} // namespace

void walking_bomb_spawn(game_state *s, float x, float y) {
    walking_bomb_pool &p = s->walking_bombs;
    const int i = pool_append(p);
    if (i < 0) return;
    // Starts at -0.7 with no friction, so it keeps walking left.
    bomb_body(p, i, x, y, {WALK_SPEED, 0.0f, BOMB_LIMIT, 0.0f}, 2, frame_walking_bomb);
}

void walking_bomb_stomp(game_state *s, int i) {
    walking_bomb_pool &p = s->walking_bombs;
    (void)lit_bomb_spawn(s, p.box[i].x, p.box[i].y);
    sound_queue_push(&s->sounds, SND_KICK, p.box[i].cx);
    walking_bomb_remove(s, i);
}

void walking_bomb_remove(game_state *s, int i) {
    pool_swap_remove(s->walking_bombs, i);
}

int lit_bomb_spawn(game_state *s, float x, float y) {
    lit_bomb_pool &p = s->lit_bombs;
    const int i = pool_append(p);
    if (i < 0) return -1;
    // No starting speed and friction 0.1: a lit bomb sits until kicked, then slows.
    bomb_body(p, i, x, y, {0.0f, 0.0f, BOMB_LIMIT, LIT_FRICTION}, 3, frame_lit_bomb);
    timer_set(&p.fuse_timer[i], FUSE_SECONDS, index_thunk<lit_bomb_timer_explode>);
    return i;
}

// push is the player's x speed plus 1 when the bomb is to the right, minus 1 otherwise. Player
// standing still with the bomb to the right: push 1, speed 3; with it to the left: -3. The hop is
// -3, upward.
void lit_bomb_kick(game_state *s, int i) {
    lit_bomb_pool &p = s->lit_bombs;
    const player &pl = s->player;
    p.my[i].speed = KICK_HOP;
    const float push =
        p.box[i].cx > pl.box.cx ? pl.motion_x.speed + 1.0f : pl.motion_x.speed - 1.0f;
    p.mx[i].speed = KICK_SHARE * push;
    sound_queue_push(&s->sounds, SND_KICK, p.box[i].cx);
}

// With a bomb at (100, 50): cx 107 and y2 64, so blast_spawn gets (92, 34), and after its 2 px
// drop the 30 x 30 blast spans x 92 to 122 and y 36 to 66. b refers into the pool and is read
// before the removal.
void lit_bomb_timer_explode(game_state *s, int i) {
    const ::box &b = s->lit_bombs.box[i];
    blast_spawn(s, b.cx - BLAST_HALF, b.y2 - BLAST_SIDE);
    lit_bomb_remove(s, i);
}

void lit_bomb_remove(game_state *s, int i) {
    pool_swap_remove(s->lit_bombs, i);
}

void lit_bombs_update(game_state *s) {
    lit_bomb_pool &p = s->lit_bombs;
    // Slots are visited from the last down.
    for_each_desc(p.count, [&](int i) {
        const ::box &b = p.box[i];
        if (rand_range(0, WISP_ONE_IN) == 0) {
            ::box wisp;
            box_make(&wisp, b.cx - WISP_HALF, b.y - WISP_RAISE, WISP_SIDE, WISP_SIDE);
            dust_burst(s, &wisp, WISP_DRIFT);
        }
        if (p.fuse_timer[i].frames > FUSE_QUIET_FRAMES) {
            const float vx = rand_float(SMOKE_X_MIN, SMOKE_X_SPAN);
            // The puff rises from 8 px above the bomb's top-left corner with a random sideways
            // speed.
            puff_spawn(s, b.x, b.y - WISP_RAISE, vx, SMOKE_RISE);
            if (rand_range(0, HISS_ONE_IN) == 0) sound_queue_push(&s->sounds, SND_SAND, b.cx);
        }
        // The kick sets the speeds rather than adding to them, so it repeats on every frame the
        // player stays within the 4 px square.
        if (box_touches_square(b.cx, b.cy, KICK_REACH, &s->player.box)) lit_bomb_kick(s, i);
    });
}

void blast_spawn(game_state *s, float x, float y) {
    blast_pool &p = s->blasts;
    const int i = pool_append(p);
    if (i < 0) return;
    // BLAST_DROP lowers the box so its bottom sits 2 px below the bomb's bottom, as traced in
    // lit_bomb_timer_explode.
    box_make(&p.box[i], x, y + BLAST_DROP, BLAST_SIDE, BLAST_SIDE);
    motion_set(&p.mx[i], 0.0f, 0.0f, 0.0f, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, 0.0f, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 3, frame_blast, true);
    timer_set(&p.life_timer[i], LIFE_SECONDS, index_thunk<blast_timer_expire>);
    sound_queue_push(&s->sounds, SND_BOOM, x);
    // A copy of the box feeds the dust and the 64 puffs, which start 10 px left of its centre.
    const ::box b = p.box[i];
    dust_burst(s, &b, 0.0f);
    for (int k = 0; k < BLAST_PUFFS; k++) {
        const float vx = rand_float(BLAST_PUFF_MIN, BLAST_PUFF_SPAN);
        const float vy = rand_float(BLAST_PUFF_MIN, BLAST_PUFF_SPAN);
        puff_spawn(s, b.cx - BLAST_PUFF_BACK, b.cy, vx, vy);
    }
}

void blast_timer_expire(game_state *s, int i) {
    blast_pool &p = s->blasts;
    // The body copies the blast's box and sprite; when the body pool is full nothing is left
    // behind, and the blast is removed either way.
    const int body = defeated_body_spawn(s, p.box[i], p.sprite[i]);
    // The image stays where the blast was and only fades.
    if (body >= 0) s->defeated_bodies.my[body].max = 0.0f;
    pool_swap_remove(p, i);
}

// The index is a brick's, not a blast's; it only forwards to brick_break.
void blast_break_brick(game_state *s, int i) {
    brick_break(s, i);
}
