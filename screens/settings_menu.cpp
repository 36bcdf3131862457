/*
 * Runs the settings panel of the title. bind stores the title's state, renderer and audio, and
 * build fills a four-item menu with pictures from that renderer. tick slides the panel up, or down
 * when closing, and plays a test sample after a sound change. input feeds the menu only once the
 * panel is nearly in place, and draw renders it at panel_y. Volume rows act on held left/right
 * every frame and draw a bar for the current level.
 */
#include "screens/settings_menu.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/services.h"
#include "screens/title.h"

namespace {
constexpr float PANEL_HIDDEN = 270, PANEL_SHOWN = 90, PANEL_STEP = 10; // pixels, per tick
constexpr float PANEL_LIVE = 100;                                      // input taken above this
constexpr int TEST_SOUND_TICKS = 12;
constexpr double VOLUME_STEP = 0.01;
constexpr float BAR_FLOOR = 0.01f;

// Steps are worked in double, then stored as float; a value just above 0, such as 0.005, becomes
// -0.005 and is handed to set as it is.
float clamp_down(float v) {
    return v > 0 ? static_cast<float>(v - VOLUME_STEP) : 0.0f;
}
float clamp_up(float v) {
    return v < 1 ? static_cast<float>(v + VOLUME_STEP) : 1.0f;
}

menu_item item(int bitmap, menu_confirm_fn confirm, menu_frame_fn frame, menu_draw_fn draw) {
    menu_item it{};
    // Reads settings_menu_s.render, so settings_menu_bind must come before settings_menu_build.
    it.picture = render_bitmap(settings_menu_s.render, bitmap);
    it.on_confirm = confirm;
    it.on_frame = frame;
    it.on_draw = draw;
    return it;
}
} // namespace

settings_menu_statics settings_menu_s;

void volume_bar_draw(float v, float x, float y, int selected) {
    // The negated test also skips a NaN volume. Selected, the bar runs from x to x + 224v;
    // otherwise from x + 23 to x + 201v, so at v 1 it spans 178 pixels.
    if (!(v > BAR_FLOOR)) return;
    const ALLEGRO_COLOR green = al_map_rgb(10, 100, 10);
    if (selected)
        al_draw_filled_rectangle(x, y + 12, x + 224 * v, y + 28, green);
    else
        al_draw_filled_rectangle(x + 23, y + 9, x + 201 * v, y + 21, green);
}

bool volume_step(game_state *b, audio_context *audio, float (*get)(const audio_context *),
                 void (*set)(audio_context *, float), bool with_menu_keys) {
    if (!audio) return false;
    bool stepped = false;
    float v = get(audio);
    // Left and right held together both apply in one frame and roughly cancel; set is called twice
    // and true is returned.
    if (input_held(b, ACTION_LEFT) || (with_menu_keys && input_held(b, ACTION_MENU_LEFT))) {
        v = clamp_down(v);
        set(audio, v);
        stepped = true;
    }
    if (input_held(b, ACTION_RIGHT) || (with_menu_keys && input_held(b, ACTION_MENU_RIGHT))) {
        v = clamp_up(v);
        set(audio, v);
        stepped = true;
    }
    return stepped;
}

void settings_menu_bind(game_state *state, render_context *render, audio_context *audio) {
    settings_menu_s.state = state;
    settings_menu_s.render = render;
    settings_menu_s.audio = audio;
}

void settings_menu_build() {
    settings_menu_statics &m = settings_menu_s;
    m.closing = 0;
    m.panel_y = PANEL_HIDDEN;
    menu_init(&m.settings_menu);
    menu_add_item(&m.settings_menu,
                  item(BMP_M_CONTROLS, settings_menu_item_controls, nullptr, nullptr));
    menu_add_item(&m.settings_menu,
                  item(BMP_M_MUSIC_VOLUME, nullptr, settings_menu_item_music_frame,
                       settings_menu_item_music_draw));
    menu_add_item(&m.settings_menu,
                  item(BMP_M_SOUND_VOLUME, nullptr, settings_menu_item_sound_frame,
                       settings_menu_item_sound_draw));
    menu_add_item(&m.settings_menu,
                  item(BMP_M_RETURN, settings_menu_item_return, nullptr, nullptr));
}

void settings_menu_input(game_state *bindings) {
    // Sliding from 270 by 10 per tick, the panel is at 100 after 17 ticks and at 90 after 18, the
    // first value under 100, so no input reaches the menu while it slides.
    if (settings_menu_s.panel_y < PANEL_LIVE) menu_update(&settings_menu_s.settings_menu, bindings);
}

void settings_menu_tick(game_state *state) {
    settings_menu_statics &m = settings_menu_s;
    if (m.closing) {
        m.panel_y += PANEL_STEP;
        // From 90 the panel passes 270 on the 19th closing tick, at 280.
        if (m.panel_y > PANEL_HIDDEN) title_open_main_menu();
    } else {
        if (m.panel_y > PANEL_SHOWN) m.panel_y -= PANEL_STEP;
        menu_repeat_tick(&m.settings_menu);
    }
    if (m.test_sound_delay != 0) {
        // The sample is queued on the tick that finds 1, the 12th after the last step; each new
        // step sets the delay back to 12, so while steps keep coming the sample waits.
        if (m.test_sound_delay == 1) sound_queue_push(&state->sounds, SND_OLVQ_ORLAVI_PIMBOR, 0);
        m.test_sound_delay--;
    }
}

void settings_menu_draw(render_context *render) {
    menu_draw(&settings_menu_s.settings_menu, settings_menu_s.panel_y, render);
}

void settings_menu_item_controls(menu *, game_state *) {
    // The state is null until bind has run; once set, the title's state moves to the controls
    // screen.
    if (settings_menu_s.state) state_goto(settings_menu_s.state, controls_menu_new);
}

void settings_menu_item_return(menu *, game_state *) {
    settings_menu_s.closing = 1;
}

void settings_menu_item_music_frame(game_state *b) {
    volume_step(b, settings_menu_s.audio, audio_get_music_volume, audio_set_music_volume, true);
}

void settings_menu_item_sound_frame(game_state *b) {
    if (volume_step(b, settings_menu_s.audio, audio_get_sound_volume, audio_set_sound_volume, true))
        settings_menu_s.test_sound_delay = TEST_SOUND_TICKS;
}

void settings_menu_item_music_draw(float x, float y, int selected) {
    if (settings_menu_s.audio)
        volume_bar_draw(audio_get_music_volume(settings_menu_s.audio), x, y, selected);
}

void settings_menu_item_sound_draw(float x, float y, int selected) {
    if (settings_menu_s.audio)
        volume_bar_draw(audio_get_sound_volume(settings_menu_s.audio), x, y, selected);
}
