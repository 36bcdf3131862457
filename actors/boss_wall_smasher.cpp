/*
 * Runs one marching giant from a registered static record. Update waits for the player to get far
 * enough past it, then moves it right each frame, breaks the bricks in the column through its
 * middle and kills the player there. Draw shows it at view 0 once active.
 */
#include "actors/boss_wall_smasher.h"

#include "actors/bricks.h"
#include "core/assets.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float SMASHER_W = 100.0f, SMASHER_H = 200.0f;
constexpr float MARCH_SPEED = 2.5f; // px a frame
constexpr float WAKE_LEAD = 250.0f; // px the player's right edge must get past its own
constexpr float CRUSH_HALF_W = 32.0f;

boss_wall_smasher_statics smasher = {};
[[maybe_unused]] const bool smasher_kept =
    statics_register("wall smasher", &smasher, sizeof smasher);
} // namespace

void boss_wall_smasher_spawn(float x, float y) {
    smasher = {};
    box_make(&smasher.box, x, y, SMASHER_W, SMASHER_H);
    // Only x moves; my stays zeroed from the reset above.
    motion_set(&smasher.mx, MARCH_SPEED, 0.0f, MARCH_SPEED, 0.0f);
    sprite_init_anim(&smasher.sprite, ANCHOR_CENTRE, BMP_BOSSES, 0, frame_boss_wall_smasher, true);
    smasher.sprite.flags = 1;
}

void boss_wall_smasher_update(game_state *s) {
    player &pl = s->player;
    box &b = smasher.box;
    if (!smasher.active) {
        // Example: spawned at x 100, its right edge is 200, so it wakes when the player's right
        // edge passes 450.
        if (pl.box.x2 > b.x2 + WAKE_LEAD) smasher.active = 1;
        return;
    }
    motion_apply(&b, &smasher.mx, &smasher.my, s->fps);
    box_refresh(&b);
    box crush;
    box_make(&crush, b.cx - CRUSH_HALF_W, b.y, 2.0f * CRUSH_HALF_W, b.h);
    // Upward: a brick moved into a broken one's slot waits for the next frame.
    brick_pool &bricks = s->bricks;
    for (int i = 0; i < bricks.count; i++)
        if (box_overlaps(&bricks.box[i], &crush)) brick_break(s, i);
    // The player is tested against the same column, after the bricks.
    if (box_overlaps(&crush, &pl.box)) player_die(&pl, DEATH_NORMAL);
}

void boss_wall_smasher_draw(game_state *s, render_context *render) {
    if (!smasher.active) return;
    sprites_draw(&smasher.sprite, &smasher.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

const boss_wall_smasher_statics &boss_wall_smasher_peek() {
    return smasher;
}
