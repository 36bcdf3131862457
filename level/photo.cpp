/*
 * Runs the photograph. level_photo_start arms a countdown in the game state and picks a caption,
 * and level_photo_draw overlays the photographer, the caption band or the flash depending on the
 * countdown's value. The copy is made in two steps: photo_copy_request sets a flag, and
 * photo_copy_take, called after a present, clears it and redraws the logical screen into a kept
 * bitmap. That bitmap persists across states until photo_copy_reset.
 */
#include "level/photo.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "level/update.h"

int32_t level_photo_caption = 0;
const char *const PHOTO_CAPTIONS[PHOTO_CAPTION_COUNT] = {
    "Say LASAGNA!!",
    "Smile everybody!",
    "Let me get your good side!",
};

namespace {
constexpr float PHOTOGRAPHER_X = -40.0f;
constexpr float BAND_HEIGHT = 40.0f;
constexpr float BAND_ALPHA = 0.4f;
constexpr float CAPTION_X = 2.0f, CAPTION_Y = 2.0f;
constexpr float CAPTION_LINE_HEIGHT = 10.0f;
constexpr float FLASH_GREY = 0.6f, FLASH_ALPHA = 0.1f;
constexpr int32_t PHOTO_OVERLAY_FROM = 8; // countdown at which the photographer shows
constexpr int32_t PHOTO_FLASH_FROM = 3;

ALLEGRO_BITMAP *kept_copy = nullptr;
bool copy_requested = false;
} // namespace

void level_photo_start(game_state *state) {
    // A running countdown is left alone, so a second press neither restarts it nor changes the
    // caption.
    if (state->photo_countdown != 0) return;
    state->photo_countdown = PHOTO_COUNTDOWN_FRAMES;
    state->photo_flash = PHOTO_FLASH_START;
    level_photo_caption = rand_range(0, PHOTO_CAPTION_COUNT);
}

void level_photo_draw(const game_state *state, render_context *render) {
    const int32_t c = state->photo_countdown;
    if (c >= PHOTO_OVERLAY_FROM) {
        // The photographer's y follows photo_flash, while the band and caption stay fixed at the
        // top.
        if (ALLEGRO_BITMAP *bmp = render_bitmap(render, BMP_PHOTOGRAPHER))
            al_draw_bitmap(bmp, PHOTOGRAPHER_X, static_cast<float>(state->photo_flash), 0);
        al_draw_filled_rectangle(0, 0, render->width, BAND_HEIGHT,
                                 al_map_rgba_f(0, 0, 0, BAND_ALPHA));
        int32_t caption = level_photo_caption;
        // An out-of-range caption falls back to the first one instead of indexing past the array.
        if (caption < 0 || caption >= PHOTO_CAPTION_COUNT) caption = 0;
        if (render->font)
            al_draw_multiline_textf(render->font, al_map_rgb_f(1, 1, 1), CAPTION_X, CAPTION_Y,
                                    render->width - 2.0f, CAPTION_LINE_HEIGHT, 0, "%s",
                                    PHOTO_CAPTIONS[caption]);
    } else if (c >= PHOTO_FLASH_FROM) {
        al_draw_filled_rectangle(0, 0, render->width, render->height,
                                 al_map_rgba_f(FLASH_GREY, FLASH_GREY, FLASH_GREY, FLASH_ALPHA));
    }
}

void photo_copy_draw(const render_context *render, ALLEGRO_BITMAP *target) {
    ALLEGRO_BITMAP *was = al_get_target_bitmap();
    ALLEGRO_STATE blend;
    al_store_state(&blend, ALLEGRO_STATE_BLENDER);
    al_set_target_bitmap(target);
    // This is Allegro's default blend, set explicitly so the copy matches the present whatever
    // blender was active before.
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_INVERSE_ALPHA);
    render_stretch(render);
    al_restore_state(&blend);
    // Only the blender is in the stored state, so the target is put back by hand; with no previous
    // target, the target stays on the copy.
    if (was) al_set_target_bitmap(was);
}

void photo_copy_request() {
    copy_requested = true;
}

bool photo_copy_requested() {
    return copy_requested;
}

bool photo_copy_take(render_context *render) {
    if (!copy_requested) return false;
    // The request is dropped before any failure below, so a failed take is not retried on the next
    // present.
    copy_requested = false;
    // The fallback size is where dest ends: dest (80, 0, 640, 480) gives 720 by 480.
    int w = render->dest[0] + render->dest[2];
    int h = render->dest[1] + render->dest[3];
    if (render->display) {
        w = al_get_display_width(render->display);
        h = al_get_display_height(render->display);
    }
    if (w <= 0 || h <= 0) return false;
    // A kept bitmap of another size is replaced, while one of the same size is reused and drawn
    // over.
    if (kept_copy &&
        (al_get_bitmap_width(kept_copy) != w || al_get_bitmap_height(kept_copy) != h)) {
        al_destroy_bitmap(kept_copy);
        kept_copy = nullptr;
    }
    if (!kept_copy) kept_copy = al_create_bitmap(w, h);
    if (!kept_copy) return false;
    photo_copy_draw(render, kept_copy);
    return true;
}

ALLEGRO_BITMAP *photo_copy_bitmap() {
    return kept_copy;
}

void photo_copy_reset() {
    if (kept_copy) al_destroy_bitmap(kept_copy);
    kept_copy = nullptr;
    copy_requested = false;
}
