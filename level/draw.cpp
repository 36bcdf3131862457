/*
 * Paints one level frame onto the current target in a fixed back-to-front order: tile layer 0, a
 * held batch of background kinds with the player, an unheld run of the tongue and the kinds with
 * their own draw code, tile layers 1 and 2, a held batch of blocks, water and effects, the
 * foreground tile layer 3, then coin pops, signs and the photograph. Pools drawn through the
 * sprites helper all use the camera's first offset pair. The lights pass draws each lit kind's
 * light bitmap centred on its boxes with those same offsets.
 */
#include "level/draw.h"

#include <allegro5/allegro.h>

#include "actors/drifters.h"
#include "actors/pipe_plants.h"
#include "actors/spinners.h"
#include "actors/sway_columns.h"
#include "actors/trick_pipe.h"
#include "actors/trigger_platforms.h"
#include "actors/warp_pipes.h"
#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/fast_draw.h"
#include "core/render.h"
#include "core/sprite.h"
#include "core/state.h"
#include "level/clock.h"
#include "level/photo.h"
#include "level/signs.h"
#include "level/tongue.h"
#include "level/tiles.h"

namespace {
constexpr int FLAME_JUMPER_LIGHT_PASSES = 4; // their glow is drawn four times as strong

struct offsets {
    float x, y;
};

// Draws a pool's sprite column over its box column, count entries, shifted by the camera offsets.
template <class P> void sprites(P &p, offsets o, render_context *r) {
    sprites_draw(p.sprite, p.box, p.count, o.x, o.y, r);
}

void tiles(game_state *s, int layer, render_context *r) {
    tile_draw_layer(s, layer, BMP_TILESET, &s->camera, r);
}

// Skipped while the player is not visible. The player is drawn once in the first batch and, when
// dying, again near the end of the third.
void player_sprite(game_state *s, offsets o, render_context *r) {
    player *p = &s->player;
    if (p->visible) sprites_draw(&p->sprite, &p->box, 1, o.x, o.y, r);
}
} // namespace

void level_draw(game_state *s, render_context *r) {
    const offsets o = {s->camera.offset_x[0], s->camera.offset_y[0]};
    tiles(s, 0, r);
    // Flushing after the tile layer sends its queued tiles out before the held sprite batch, so
    // sprites land over them; each later tile layer is flushed the same way.
    fast_draw_flush(r->fast_draw);

    // Holding defers and groups the bitmap draws up to the release below; the tongue and the kinds
    // with their own draw routines after it run without the hold.
    al_hold_bitmap_drawing(true);
    breaking_windows_draw(s, r);
    sprites(s->world_coins, o, r);
    sprites(s->bridge_switches, o, r);
    player_sprite(s, o, r);
    sprites(s->coins, o, r);
    sprites(s->falling_coins, o, r);
    warp_pipes_draw_sinking(s, s->warp_pipes.box, s->warp_pipes.count, o.x, o.y, r);
    sprites(s->flame_particles, o, r);
    sprites(s->burrowers, o, r);
    sprites(s->crushers, o, r);
    sprites(s->poppers, o, r);
    sprites(s->homing_shots, o, r);
    sprites(s->emitted_walkers, o, r);
    sprites(s->rear_swoopers, o, r);
    sprites(s->volley_throwers, o, r);
    sprites(s->lobbers, o, r);
    sprites(s->drifters, o, r);
    sprites(s->two_hit_walkers, o, r);
    sprites(s->fallers, o, r);
    sprites(s->dashers, o, r);
    // Bridge rows go from the highest index down, so row 0 is drawn last and lies over the others.
    for (int row = BRIDGE_ROW_MAX - 1; row >= 0; row--) {
        bridge_row &b = s->bridge_rows[row];
        sprites_draw(b.sprite, b.box, b.count, o.x, o.y, r);
    }
    al_hold_bitmap_drawing(false);

    // The tongue is drawn only while it is out of its idle state.
    if (s->player.tongue_state != TONGUE_IDLE) tongue_draw(s, r, o.x, o.y);
    bulb_hoppers_draw(s);
    tightropes_draw(s);
    waypoint_flyers_draw(s);
    swing_platforms_draw(s, o.x, o.y, r);
    sprites(s->unlock_pickups, o, r);
    sprites(s->small_hoppers, o, r);
    sprites(s->runners, o, r);
    sprites(s->eraser_buttons, o, r);
    sprites(s->warp_pipes, o, r);
    sprites(s->chasers, o, r);
    sprites(s->knife_hoppers, o, r);
    sprites(s->shooters, o, r);
    sprites(s->trap_blades, o, r);
    sprites(s->springy_chasers, o, r);
    sprites(s->shell_walkers, o, r);
    sprites(s->winged_patrollers, o, r);
    sprites(s->winged_circlers, o, r);
    sprites(s->shells, o, r);
    trigger_platforms_draw(s->trigger_platforms.box, s->trigger_platforms.mx,
                           s->trigger_platforms.sprite, s->trigger_platforms.count, o.x, o.y, r);

    sprites(s->lifts, o, r);
    sprites(s->walking_bombs, o, r);
    sprites(s->lit_bombs, o, r);
    sprites(s->smashers, o, r);
    sprites(s->leapers, o, r);
    sprites(s->lob_shots, o, r);
    sprites(s->fast_runners, o, r);
    sprites(s->flame_jumpers, o, r);
    // The glow column is drawn after the body over the same boxes, so it sits on top of each flame
    // jumper.
    sprites_draw(s->flame_jumpers.glow, s->flame_jumpers.box, s->flame_jumpers.count, o.x, o.y, r);
    sprites(s->flappers, o, r);
    sprites(s->lurkers, o, r);
    sprites(s->ragers, o, r);
    sprites(s->launchers, o, r);
    sprites(s->popup_items, o, r);
    segment_stacks_draw(s, r, o.x, o.y);
    trick_pipe_draw(s, r, o.x, o.y);

    al_hold_bitmap_drawing(true);
    tiles(s, 1, r);
    tiles(s, 2, r);
    fast_draw_flush(r->fast_draw);
    al_hold_bitmap_drawing(false);

    al_hold_bitmap_drawing(true);
    pipe_plants_draw_stems(s, r);
    sway_columns_draw(s);
    water_drops_draw(s->water_drops.box, s->water_drops.radius, s->water_drops.mx,
                     s->water_drops.my, o.x, o.y, s->water_drops.count);
    splash_drops_draw(s->splash_drops.box, s->splash_drops.radius, o.x, o.y, s->splash_drops.count);
    foam_dots_draw(s->foam_dots.box, s->foam_dots.radius, o.x, o.y, s->foam_dots.count);
    sprites(s->squash_corpses, o, r);
    sprites(s->defeated_bodies, o, r);
    sprites(s->bricks, o, r);
    sprites(s->balloons, o, r);
    sprites(s->springboards, o, r);
    sprites(s->perch_blocks, o, r);
    melt_blocks_draw(s);
    sprites(s->item_blocks, o, r);
    // The item and used blocks draw their overlay columns right after their base sprites, on the
    // same boxes.
    sprites_draw(s->item_blocks.overlay, s->item_blocks.box, s->item_blocks.count, o.x, o.y, r);
    sprites(s->used_blocks, o, r);
    sprites_draw(s->used_blocks.overlay, s->used_blocks.box, s->used_blocks.count, o.x, o.y, r);
    decoy_walls_draw(s, r);
    sprites(s->bullets, o, r);
    sprites(s->blasts, o, r);
    sprites(s->dust_particles, o, r);
    sprites(s->embers, o, r);
    sprites(s->fire_bars, o, r);
    sprites_draw(s->fire_bars.glow, s->fire_bars.box, s->fire_bars.count, o.x, o.y, r);
    sprites(s->sparkles, o, r);
    sprites(s->brick_debris, o, r);
    sprites(s->thrown_objects, o, r);
    sprites(s->spinners, o, r);
    sprites(s->puffs, o, r);
    sprites(s->fx_sprites, o, r);
    sprites(s->ambient_sprites, o, r);
    sprites(s->snowflakes, o, r);
    // A dying player is seen in front of everything but the foreground.
    if (s->player.dying) player_sprite(s, o, r);
    al_hold_bitmap_drawing(false);

    al_hold_bitmap_drawing(true);
    tiles(s, 3, r);
    fast_draw_flush(r->fast_draw);
    al_hold_bitmap_drawing(false);

    sprites(s->coin_pops, o, r);
    level_sign_draw(&s->signs, r);
    // The clock advances once for each level draw, after all the painting and before the
    // photograph overlay is drawn on top.
    level_clock_advance();
    level_photo_draw(s, r);
}

void level_draw_lights(game_state *s, render_context *r) {
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    // Flame jumper lights are drawn FLAME_JUMPER_LIGHT_PASSES times on the same spot; every other
    // lit kind gets a single pass.
    for (int pass = 0; pass < FLAME_JUMPER_LIGHT_PASSES; pass++)
        render_bitmaps_centered(s->flame_jumpers.box, s->flame_jumpers.light,
                                s->flame_jumpers.count, ox, oy, r);
    render_bitmaps_centered(s->fire_bars.box, s->fire_bars.light_bitmap, s->fire_bars.count, ox, oy,
                            r);
    render_bitmaps_centered(s->coins.box, s->coins.light_bitmap, s->coins.count, ox, oy, r);
    render_bitmaps_centered(s->fx_sprites.box, s->fx_sprites.light_bitmap, s->fx_sprites.count, ox,
                            oy, r);
    render_bitmaps_centered(s->ambient_sprites.box, s->ambient_sprites.light_bitmap,
                            s->ambient_sprites.count, ox, oy, r);
}
