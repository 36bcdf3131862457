/*
 * Manages the balloons in the game state's pool. Spawn appends one with zero motion capped at 1
 * and a looping animation. Update pops every balloon the player overlaps, unless the player is
 * dying. A pop scatters eight splash drops inside the box, queues the pop sound and swap-removes
 * the balloon.
 */
#include "actors/balloons.h"

#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float BALLOON_W = 14.0f, BALLOON_H = 16.0f;
constexpr uint8_t BALLOON_PERIOD = 6;
constexpr int FIRST_FRAMES = 2; // it starts on frame 0 or 1
constexpr int DROPS = 8;
} // namespace

int balloon_spawn(game_state *s, float x, float y) {
    balloon_pool &p = s->balloons;
    const int i = pool_append(p);
    if (i < 0) return -1;
    p.box[i] = box_unrefreshed(x, y, BALLOON_W, BALLOON_H);
    motion_set(&p.mx[i], 0.0f, 0.0f, 1.0f, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, 1.0f, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, BALLOON_PERIOD, frame_springboard,
                     true);
    p.sprite[i].anim.frame = rand_range(0, FIRST_FRAMES);
    return i;
}

void balloons_update(game_state *s) {
    if (s->player.dying) return;
    balloon_pool &p = s->balloons;
    // Descending order keeps the swap removal inside balloon_pop from skipping a balloon.
    for_each_desc(p.count, [&](int i) {
        if (box_overlaps(&p.box[i], &s->player.box)) balloon_pop(s, i);
    });
}

void balloon_pop(game_state *s, int i) {
    balloon_pool &p = s->balloons;
    if (i < 0 || i >= p.count) return;
    const ::box &b = p.box[i];
    for (int k = 0; k < DROPS; k++) {
        const float x = rand_float(b.x, b.w);
        const float y = rand_float(b.y, b.h);
        splash_drop_spawn(s, x, y); // a full pool takes no drop; the balloon pops anyway
    }
    sound_queue_push(&s->sounds, SND_BALLOON, b.cx);
    // Removal comes last because b points into slot i, which this overwrites.
    pool_swap_remove(p, i);
}
