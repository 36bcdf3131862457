/*
 * Drives two pools: embers and melt blocks. An ember takes a random point of a box, rises and
 * drifts with the given wind, and burns through EMBER_COLOURS via color_fades_run, which removes
 * it when its strip ends. A melt block runs on a self re-arming timer: in or behind the view it
 * narrows around its centre and spawns a water drop each step, and it is swap-removed once it is 2
 * px wide or less. melt_blocks_draw paints the blocks with Allegro primitives at the current
 * view's offsets.
 */
#include "actors/embers.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
// With the pool's capacity of 4,000, counts up to 3,999 still spawn.
constexpr int EMBER_FULL = EMBER_MAX - 1; // a count above this refuses the spawn
constexpr float EMBER_SIZE = 3.0f;
constexpr float DRIFT_MIN = -0.3f, DRIFT_SPAN = 0.6f; // pixels a frame
constexpr float DRIFT_LIMIT = 100.0f;                 // an ember's short life never reaches it
constexpr float RISE = -0.3f, RISE_LIMIT = 3.0f;
constexpr float RATE_MIN = 0.3f, RATE_SPAN = 0.6f; // strip phase a frame
constexpr float SPIN_MIN = -0.01f, SPIN_SPAN = 0.02f;
constexpr float SHRINK = -0.02f;
constexpr int EMBER_END_STAGE = 5;
constexpr float C = 1.0f / 255.0f;
// Channels are given in 0 to 255 and scaled by C. The strip runs from red-orange through yellow
// with falling alpha, then nearly clear grey, then clear.
constexpr color EMBER_COLOURS[] = {
    {1.0f, 10 * C, 0.0f, 1.0f},     {1.0f, 69 * C, 0.0f, 1.0f},
    {1.0f, 165 * C, 0.0f, 210 * C}, {1.0f, 140 * C, 0.0f, 170 * C},
    {1.0f, 215 * C, 0.0f, 130 * C}, {90 * C, 90 * C, 90 * C, 10 * C},
    {0.0f, 0.0f, 0.0f, 0.0f},
};
// Guarantees that EMBER_END_STAGE indexes a real entry.
static_assert(sizeof EMBER_COLOURS / sizeof EMBER_COLOURS[0] > EMBER_END_STAGE);

constexpr float MELT_H = 16.0f;
constexpr float MELT_FIRST = 0.1f;       // seconds before the first step
constexpr float MELT_VIEW_MARGIN = 8.0f; // inside the view's right edge
constexpr float MELT_SHRINK = 0.5f;      // pixels of width a step, half from each side
constexpr float MELT_GONE = 2.0f;        // a block this narrow or less vanishes
constexpr float DROP_INSET = 3.0f;
constexpr float DROP_VY_MIN = 0.0f, DROP_VY_SPAN = 3.0f;
constexpr float DROP_VX_MIN = -0.5f, DROP_VX_SPAN = 1.0f;
constexpr float FILL_RADIUS = 2.0f, RIM_RADIUS = 3.0f, RIM_THICKNESS = 2.0f;

} // namespace

int ember_spawn_in_box(game_state *s, ::box b, float ax) {
    ember_pool &p = s->embers;
    if (p.count > EMBER_FULL) return -1;
    // The area is truncated to an int before halving, so under 2 square px refuses: 1.5 by 1 gives
    // 1 / 2 = 0 and refuses, while 2 by 1 gives 1 and spawns.
    if (static_cast<int>(b.w * b.h) / 2 == 0) return -1;
    const int i = pool_append(p);
    if (i < 0) return -1;
    const float x = rand_float(b.x, b.w);
    const float y = rand_float(b.y, b.h);
    p.box[i] = {x, y, EMBER_SIZE, EMBER_SIZE, 0, 0, 0, 0}; // refreshed with the others
    // The wind ax goes in the second place, beside a random sideways speed of -0.3 to 0.3.
    motion_set(&p.mx[i], rand_float(DRIFT_MIN, DRIFT_SPAN), ax, DRIFT_LIMIT, 0.0f);
    motion_set(&p.my[i], 0.0f, RISE, RISE_LIMIT, 0.0f);
    // Zeroing first puts phase and stage at the strip's start.
    p.fade[i] = {};
    p.fade[i].rate = rand_float(RATE_MIN, RATE_SPAN);
    p.fade[i].spin = rand_float(SPIN_MIN, SPIN_SPAN);
    p.fade[i].grow = SHRINK;
    ::sprite &spr = p.sprite[i];
    sprite_init_anim(&spr, ANCHOR_CENTRE, BMP_MASTER, 1, frame_dust, false);
    spr.tint = {}; // clear until the strip's first step tints it
    return i;
}

void embers_update(game_state *s) {
    ember_pool &p = s->embers;
    // index_thunk<ember_remove> is the removal callback for each burnt-out ember.
    color_fades_run(s, EMBER_END_STAGE, p.count, index_thunk<ember_remove>, EMBER_COLOURS, p.fade,
                    p.sprite);
}

void ember_remove(game_state *s, int i) {
    pool_swap_remove(s->embers, i);
}

void melt_block_spawn(game_state *s, float x, float y, float width, float period) {
    melt_block_pool &p = s->melt_blocks;
    const int i = pool_append(p);
    if (i < 0) return;
    p.box[i] = {x, y, width, MELT_H, 0, 0, 0, 0}; // refreshed with the others
    // The first step comes after 0.1 s; melt_block_timer re-arms with the block's own period after
    // that.
    timer_set(&p.timer[i], MELT_FIRST, index_thunk<melt_block_timer>);
    p.period[i] = period;
}

void melt_block_timer(game_state *s, int i) {
    melt_block_pool &p = s->melt_blocks;
    const box &view = s->camera.view[0];
    box &b = p.box[i];
    // Blocks ahead of the view wait; those in it or behind it melt.
    if (b.x < view.x2 - MELT_VIEW_MARGIN) {
        if (b.w > MELT_GONE) {
            // Moving x by half the shrink keeps the block centred. A 10 px block takes 16 steps to
            // reach 2 px and is removed on the next call.
            b.x += MELT_SHRINK * 0.5f;
            b.w -= MELT_SHRINK;
            // A random point across the block, shifted 3 px left, at the block's bottom edge.
            const float drop_x = rand_float(b.x, b.w) - DROP_INSET;
            const float vy = rand_float(DROP_VY_MIN, DROP_VY_SPAN);
            const float vx = rand_float(DROP_VX_MIN, DROP_VX_SPAN);
            // vy is passed before vx in this call.
            water_drop_spawn(s, drop_x, b.y2, vy, vx);
        } else {
            // The last block now sits in slot i, unless i was the last.
            pool_swap_remove(p, i);
        }
    }
    // After removing the last block, i equals count and nothing is re-armed. Otherwise the slot's
    // timer restarts with the period of whichever block now holds it, waiting blocks included.
    if (i < p.count) timer_set(&p.timer[i], p.period[i], index_thunk<melt_block_timer>);
}

void melt_blocks_draw(game_state *s) {
    melt_block_pool &p = s->melt_blocks;
    // Offsets come from camera.current.
    const int v = s->camera.current;
    const float ox = s->camera.offset_x[v], oy = s->camera.offset_y[v];
    for_each_desc(p.count, [&](int i) {
        const box &b = p.box[i];
        const float x1 = ox + b.x, y1 = oy + b.y, x2 = ox + b.x2, y2 = oy + b.y2;
        // Rounded fills of radius 2 in translucent light blue, then a black rim of radius 3 and
        // thickness 2.
        al_draw_filled_rounded_rectangle(x1, y1, x2, y2, FILL_RADIUS, FILL_RADIUS,
                                         al_map_rgba_f(0.7f, 0.7f, 1.0f, 0.2f));
        al_draw_rounded_rectangle(x1, y1, x2, y2, RIM_RADIUS, RIM_RADIUS, al_map_rgb_f(0, 0, 0),
                                  RIM_THICKNESS);
    });
}
