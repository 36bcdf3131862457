/*
 * Runs stage 1-1's blackboard and sign from one record that is registered with the statics, so it
 * outlives a state. Init places both boxes at the top of the level. Tick drops and spins the sign
 * once the player passes the board's middle. Draw puts the board at screen y 0 with only view 0's
 * horizontal offset.
 */
#include "actors/kidnap_board.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"

namespace {
constexpr float BOARD_X = 512.0f, BOARD_W = 650.0f, BOARD_H = 79.0f; // pixels
constexpr float SIGN_X = 1112.0f, SIGN_W = 66.0f, SIGN_H = 55.0f;    // pixels
constexpr float FALL_STEP = 2.0f;                                    // pixels per frame
constexpr float SPIN_STEP = 0.1f;                                    // radians per frame
constexpr float GONE_BELOW = 300.0f; // sign y past which it is no longer drawn
} // namespace

kidnap_board_record kidnap_board_statics = {};
namespace {
// Registers the record under a name with its address and size.
[[maybe_unused]] const bool kidnap_board_statics_kept =
    statics_register("kidnap board", &kidnap_board_statics, sizeof kidnap_board_statics);
} // namespace

void kidnap_board_init() {
    kidnap_board_record &k = kidnap_board_statics;
    k = {};
    box_make(&k.board_box, BOARD_X, 0.0f, BOARD_W, BOARD_H);
    box_make(&k.sign_box, SIGN_X, 0.0f, SIGN_W, SIGN_H);
    sprite_init(&k.sign_sprite, ANCHOR_BOTTOM, BMP_MASTER);
    anim_set(&k.sign_sprite.anim, frame_kidnap_sign, false);
    k.sign_falling = 0;
    k.sign_shown = 1;
}

void kidnap_board_tick(game_state *state) {
    kidnap_board_record &k = kidnap_board_statics;
    // The refresh runs first, so the derived edges follow the move made on the frame before.
    boxes_refresh(&k.sign_box, 1);
    if (!k.sign_shown) return;
    // The sign_falling test makes the trigger, and so the sound, happen only once.
    if (state->player.box.x2 > k.board_box.cx && !k.sign_falling) {
        k.sign_falling = 1;
        sound_queue_push(&state->sounds, SND_DREKNAR_FALLS, 0.0f);
    }
    if (k.sign_falling) {
        // The sign is hidden on the frame its y passes 300 but still takes that frame's step; draw
        // skips it from then on.
        if (k.sign_box.y > GONE_BELOW) k.sign_shown = 0;
        k.sign_box.y += FALL_STEP;
        k.sign_sprite.angle += SPIN_STEP;
    }
}

void kidnap_board_draw(game_state *state, render_context *render) {
    kidnap_board_record &k = kidnap_board_statics;
    float ox = state->camera.offset_x[0];
    if (ALLEGRO_BITMAP *board = render_bitmap(render, BMP_KIDNAPPING_BLACK_BOARD))
        al_draw_bitmap(board, k.board_box.x + ox, 0.0f, 0);
    if (k.sign_shown)
        sprites_draw(&k.sign_sprite, &k.sign_box, 1, ox, state->camera.offset_y[0], render);
}
