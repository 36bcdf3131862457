/*
 * Holds the one title_bg record and moves it along: init puts every field back to its start, tick
 * advances the tweens, the bouncing figure and the sample countdown, and draw reads the fields to
 * place the picture and the logo. The logo tween's done callback sets slide_started, so the slide
 * begins only once the logo has landed.
 */
#include "screens/title_bg.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/bounce_sprite.h"

namespace {
constexpr float LOGO_TOP = -30.0f; // pixels, above the screen
// logo_y is value * 90 - 30: -30 at value 0 and 60 at value 1; any eased value above 1 pushes it
// briefly lower.
constexpr float LOGO_DROP = 90.0f; // pixels, to y 60
constexpr float LOGO_X = 118.0f;
constexpr float SLIDE_FROM = 118.0f; // x of the shown region at the start
constexpr float LOGO_SECONDS = 3.0f, SLIDE_SECONDS = 2.0f;
// The sample plays on the 300th tick after init: the countdown falls to 1 over 299 ticks, and the
// tick that finds 1 queues it and sets 0.
constexpr int SAMPLE_TICKS = 300;
// With a = 10 the left edge moves from 0 to -10 and the width from 480 to 503, so the right edge
// goes from 480 to 493.
constexpr float ZOOM_GROWTH = 2.3f;                       // width and height per unit of zoom
constexpr float FIGURE_SCALE = 1.0f, FIGURE_DELAY = 6.0f; // seconds
} // namespace

title_bg_statics title_bg;

void title_bg_init() {
    title_bg_statics &t = title_bg;
    t.slide_started = 0;
    t.zoom_x = 0;
    t.zoom_y = 0;
    t.zoom_w = 480;
    t.zoom_h = 270;
    t.logo_tween = {
        0, 1.0f, ease_elastic_out, LOGO_SECONDS, title_logo_drop_apply, title_logo_done};
    t.slide_tween = {0, 1.0f, ease_expo_in_out, SLIDE_SECONDS, title_bg_slide_apply, nullptr};
    t.slide_x = SLIDE_FROM;
    t.logo_y = LOGO_TOP;
    bounce_sprite_start(FIGURE_SCALE, FIGURE_DELAY);
    t.sample_delay = SAMPLE_TICKS;
}

void title_bg_tick(game_state *state) {
    title_bg_statics &t = title_bg;
    if (t.slide_started) tweens_run(state, &t.slide_tween, 1);
    tweens_run(state, &t.logo_tween, 1);
    bounce_sprite_tick(static_cast<float>(state->fps));
    if (t.sample_delay == 1) {
        sound_queue_push(&state->sounds, SND_OLVQ_ORLAVI_PIMBOR, 0);
        t.sample_delay = 0;
    } else if (t.sample_delay > 0) {
        t.sample_delay--;
    }
}

void title_bg_draw(render_context *render, uint8_t with_logo) {
    const title_bg_statics &t = title_bg;
    if (ALLEGRO_BITMAP *pic = render_bitmap(render, BMP_TITLE))
        al_draw_scaled_bitmap(pic, t.slide_x, 0, 480, 270, t.zoom_x, t.zoom_y, t.zoom_w, t.zoom_h,
                              0);
    if (!with_logo) return;
    bounce_sprite_draw(render);
    if (ALLEGRO_BITMAP *logo = render_bitmap(render, BMP_LOGO))
        al_draw_bitmap(logo, LOGO_X, t.logo_y, 0);
}

void title_bg_zoom(float a) {
    title_bg.zoom_x -= a;
    title_bg.zoom_y -= a;
    title_bg.zoom_w += ZOOM_GROWTH * a;
    title_bg.zoom_h += ZOOM_GROWTH * a;
}

void title_logo_drop_apply(void *, int, float value) {
    title_bg.logo_y = value * LOGO_DROP + LOGO_TOP;
}
void title_bg_slide_apply(void *, int, float value) {
    // Value 0 shows the picture from x 118, value 1 from x 0.
    title_bg.slide_x = (1 - value) * SLIDE_FROM;
}
void title_logo_done(void *, int, float) {
    title_bg.slide_started = 1;
}
