/*
 * Builds each numbered bridge row as a strip of tiles and collapses a row into flying effect
 * pieces. It also handles the switches that trigger a collapse: when the player comes near a
 * switch, its row collapses and the switch leaves as a defeated body.
 */
#include "actors/bridges.h"

#include "actors/defeated_bodies.h"
#include "actors/effects.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float TILE = 16.0f;
constexpr float SWITCH_W = 14.0f, SWITCH_H = 16.0f;
constexpr float SWITCH_REACH = 10.0f; // half-size of the square about its centre
// The flying pieces: sideways either way, upward (the effect limit makes it
// 3 px a frame) and spinning a little.
constexpr float PIECE_VX_MIN = -3.0f, PIECE_VX_SPAN = 6.0f;
constexpr float PIECE_VY_MIN = -3.0f, PIECE_VY_SPAN = -1.0f;
constexpr float PIECE_SPIN_MIN = -0.03f, PIECE_SPIN_SPAN = 0.06f;

bridge_row *row_at(game_state *s, int32_t row) {
    // Null for a row outside the table; each caller returns on it.
    return row >= 0 && row < BRIDGE_ROW_MAX ? &s->bridge_rows[row] : nullptr;
}
} // namespace

void bridge_spawn(game_state *s, int32_t row, float y) {
    bridge_row *b = row_at(s, row);
    // A second bridge would write past the row's 30 tiles.
    if (!b || b->count != 0) return;
    float x = 0.0f;
    // Tiles go in from the last index, so with 30 tiles index 29 sits at x 0 and index 0 at x 464.
    for (int k = BRIDGE_ROW_TILES - 1; k >= 0; k--, x += TILE) {
        box_make(&b->box[k], x, y, TILE, TILE);
        sprite_init(&b->sprite[k], ANCHOR_BOTTOM, BMP_MASTER);
        anim_set(&b->sprite[k].anim, frame_bridge, false);
        b->count++;
    }
}

void bridge_collapse(game_state *s, int32_t row) {
    bridge_row *b = row_at(s, row);
    if (!b) return;
    fx_sprite_pool &fx = s->fx_sprites;
    for (int k = b->count - 1; k >= 0; k--) {
        const int j = fx_sprite_spawn(s, frame_bridge, b->box[k].x, b->box[k].y);
        if (j < 0) continue; // no room for this piece: nothing to give speeds to
        fx.mx[j].speed = rand_float(PIECE_VX_MIN, PIECE_VX_SPAN);
        fx.my[j].speed = rand_float(PIECE_VY_MIN, PIECE_VY_SPAN);
        fx.spin_rate[j] = rand_float(PIECE_SPIN_MIN, PIECE_SPIN_SPAN);
    }
    // An emptied row can be spawned again.
    b->count = 0;
}

int bridge_switch_spawn(game_state *s, int32_t row, float x, float y) {
    // A switch for a row outside the table is never made.
    if (!row_at(s, row)) return -1;
    bridge_switch_pool &p = s->bridge_switches;
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, SWITCH_W, SWITCH_H);
    sprite_init(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER);
    anim_set(&p.sprite[i].anim, frame_bridge_switch, false);
    p.row[i] = row;
    return i;
}

void bridge_switches_update(game_state *s) {
    bridge_switch_pool &p = s->bridge_switches;
    for (int i = p.count - 1; i >= 0; i--) {
        if (!box_touches_square(p.box[i].cx, p.box[i].cy, SWITCH_REACH, &s->player.box)) continue;
        bridge_collapse(s, p.row[i]);
        // The switch leaves as a defeated body with its own box and sprite.
        defeated_body_spawn(s, p.box[i], p.sprite[i]);
        pool_swap_remove(p, i);
        // At most one switch fires a frame, and returning right after the swap removal keeps the
        // loop off the moved slot.
        return;
    }
}
