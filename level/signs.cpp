/*
 * Keeps the sign arrays in step by index, moves each alpha by a fixed step every frame, and uses
 * that alpha both as the tint and as the drawn scale.
 */
#include "level/signs.h"

#include <allegro5/allegro.h>

#include "core/render.h"

namespace {
constexpr float SIGN_TOP_SHARE = 0.2f; // the picture grows out of a fifth of the way down
} // namespace

void level_sign_add(sign_list *signs, float x, float y, float w, float h, int32_t bitmap) {
    // A negative count is reset to empty so the index taken below is never negative.
    if (signs->count < 0) signs->count = 0;
    if (signs->count >= SIGN_CAPACITY) return;
    const int i = signs->count++;
    signs->box[i] = {};
    signs->box[i].x = x;
    signs->box[i].y = y;
    signs->box[i].w = w;
    signs->box[i].h = h;
    signs->bitmap[i] = bitmap;
    signs->alpha[i] = 0.0f;
}

void level_sign_update(const box *player_box, sign_list *signs) {
    boxes_refresh(signs->box, signs->count);
    for (int i = signs->count - 1; i >= 0; i--) {
        if (box_overlaps(player_box, &signs->box[i])) {
            if (signs->alpha[i] < 1.0f) signs->alpha[i] += SIGN_FADE_STEP;
        } else if (signs->alpha[i] > 0.0f) {
            signs->alpha[i] -= SIGN_FADE_STEP;
        }
    }
}

void level_sign_draw(sign_list *signs, render_context *render) {
    for (int i = signs->count - 1; i >= 0; i--) {
        const float a = signs->alpha[i];
        if (a == 0.0f) continue;
        const int32_t id = signs->bitmap[i];
        if (id < 0 || id >= RENDER_BITMAP_MAX) continue;
        ALLEGRO_BITMAP *bmp = render_bitmap(render, id);
        if (!bmp) continue;
        const float pw = static_cast<float>(al_get_bitmap_width(bmp));
        const float ph = static_cast<float>(al_get_bitmap_height(bmp));
        // Centres the scaled picture across the screen; e.g. a 200-pixel-wide picture at alpha 0.5
        // on a 640-wide screen is drawn 100 wide at x 270.
        const float x = (render->width - pw * a) / 2.0f;
        // E.g. at alpha 1, a 100-high picture on a 480-high screen starts at y 76.
        const float y = SIGN_TOP_SHARE * (render->height - ph * a);
        al_draw_tinted_scaled_bitmap(bmp, al_map_rgba_f(a, a, a, a), 0, 0, pw, ph, x, y, pw * a,
                                     ph * a, 0);
    }
}
