#include "core/render.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_primitives.h>
#include <allegro5/allegro_ttf.h>

#include <cstdio>

#include "core/log.h"

// A headless render context: no display yet, so no screen buffer to draw
// into. The add-ons are started so that the font loads.
render_context *render_create(float width, float height) {
    render_context *render = new render_context{};
    render->width = width;
    render->height = height;
    if (!al_init_image_addon() || !al_init_font_addon() || !al_init_ttf_addon() ||
        !al_init_primitives_addon()) {
        log_render_report(render);
        delete render;
        return nullptr;
    }
    return render;
}

void render_destroy(render_context *render) {
    if (!render) return;
    if (render->font) al_destroy_font(render->font);
    for (int i = 0; i < render->bitmap_count; i++)
        if (render->bitmaps[i]) al_destroy_bitmap(render->bitmaps[i]);
    delete render;
}

ALLEGRO_BITMAP *render_bitmap(const render_context *render, int id) { return render->bitmaps[id]; }

void render_target_screen(render_context *render) {
    if (render->screen) al_set_target_bitmap(render->screen);
}

void render_begin(render_context *render) {
    render_target_screen(render);
    render->anim_step = 1;
}

void render_present(render_context *render) { render->anim_step = 0; }

void render_draw_lights(game_state *, render_context *) {}

void render_fill_screen(render_context *render, float r, float g, float b, float a) {
    if (!render->screen) return;
    al_draw_filled_rectangle(0, 0, render->width, render->height, al_map_rgba_f(r * a, g * a, b * a, a));
}

bool render_load_bitmap(render_context *render, const char *path) {
    if (render->bitmap_count >= RENDER_BITMAP_MAX) return false;
    ALLEGRO_BITMAP *bmp = al_load_bitmap(path);
    render->bitmaps[render->bitmap_count++] = bmp;
    if (!bmp) fprintf(stderr, "Could not load -- %s", path);
    return bmp != nullptr;
}
