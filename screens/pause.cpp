/*
 * Drives both pause screens from the one pause_s record. A build fills the four-item menu and
 * keeps the state and audio context; an open saves the running phase and switches to PHASE_PAUSED;
 * then input, tick and draw run each frame. The tick slides the panel up to 70. Once resume sets
 * closing, it slides the panel back down past 270, restores the saved phase (PHASE_MAIN for the
 * map) and clears the music pause request. The stage pause also grows a coin row through tweens
 * and fades in the music credits.
 */
#include "screens/pause.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "screens/services.h"
#include "screens/settings_menu.h"
#include "screens/title.h"

namespace {
// At 10 pixels a tick, the panel rises from 270 to 70 in 20 ticks and falls back to 280 in 21;
// moving in tens from 270, only the resting 70 lies below PANEL_LIVE.
constexpr float PANEL_HIDDEN = 270, PANEL_SHOWN = 70, PANEL_STEP = 10, PANEL_LIVE = 80; // pixels
constexpr float COIN_PITCH = 20, COIN_Y = 30, COIN_SIZE = 16;                           // pixels
constexpr float COIN_DIM = 0.3f;
constexpr float TEXT_FADE = 0.02f; // alpha per frame
constexpr float SHADE = 0.1f, SHADE_ALPHA = 0.6f;

menu_item item(render_context *render, int bitmap, menu_confirm_fn confirm, menu_frame_fn frame,
               menu_draw_fn draw) {
    menu_item it{};
    it.picture = render_bitmap(render, bitmap);
    it.on_confirm = confirm;
    it.on_frame = frame;
    it.on_draw = draw;
    return it;
}

// menu_init runs first, so building again replaces the items rather than adding to them; the
// volume items act only through their per-frame callbacks while selected.
void build(render_context *render, audio_context *audio, game_state *state, bool exit_to_title) {
    pause_s.state = state;
    pause_s.audio = audio;
    menu *m = &pause_s.pause_menu;
    menu_init(m);
    menu_add_item(m, item(render, BMP_M_RESUME_GAME, pause_item_resume, nullptr, nullptr));
    menu_add_item(m, item(render, BMP_M_MUSIC_VOLUME, nullptr, pause_item_music_volume_frame,
                          pause_item_music_volume_draw));
    menu_add_item(m, item(render, BMP_M_SOUND_VOLUME, nullptr, pause_item_sound_volume_frame,
                          pause_item_sound_volume_draw));
    if (exit_to_title)
        menu_add_item(
            m, item(render, BMP_M_EXIT_TO_TITLE, pause_item_exit_to_title, nullptr, nullptr));
    else
        menu_add_item(m, item(render, BMP_M_EXIT_TO_MAP, pause_item_exit_to_map, nullptr, nullptr));
}

void play_pause_sound() {
    if (pause_s.audio) audio_play_sample(pause_s.audio, SND_PAUSE, 0);
}

// The icons stand for coin numbers 0 .. coin index - 1 of the current stage;
// the row and the profile's flags hold 32, so a larger index shows 32.
void build_coin_row(game_state *s) {
    const profile &p = s->profile;
    const bool place_ok =
        p.world >= 0 && p.world < PROFILE_WORLDS && p.stage >= 0 && p.stage < PROFILE_STAGES;
    // Example: a coin_index of 5 gives icons at x 20 to 100; a coin_index of 40 is clamped to 32,
    // with the last icon at x 640.
    int n = s->coin_index;
    if (n > PAUSE_COIN_MAX) n = PAUSE_COIN_MAX;
    for (int k = 0; k < n; k++) {
        const int i = pause_s.coin_count++;
        box_make(&pause_s.coin_boxes[i], COIN_PITCH * static_cast<float>(k + 1), COIN_Y, COIN_SIZE,
                 COIN_SIZE);
        sprite &sp = pause_s.coin_sprites[i];
        sprite_init(&sp, ANCHOR_BOTTOM, BMP_MASTER);
        sp.anim.period = 5;
        // Coins the profile has not recorded are dimmed, and every icon is dimmed when the world
        // or stage lies outside the profile's range.
        if (!place_ok || p.coins[p.world][p.stage][k] == 0)
            sp.tint = {COIN_DIM, COIN_DIM, COIN_DIM, COIN_DIM};
        pause_s.coin_tweens[i] = {0, 1.0f, ease_expo_out, 1.0f, pause_coin_tween_apply, nullptr};
        anim_set(&sp.anim, frame_coin, true);
    }
}

void panel_step(game_state *s, int32_t back_to) {
    // While opening or resting, the menu's repeat counter runs down; while closing, only the panel
    // moves.
    if (!pause_s.closing) {
        if (pause_s.panel_y > PANEL_SHOWN) pause_s.panel_y -= PANEL_STEP;
        menu_repeat_tick(&pause_s.pause_menu);
        return;
    }
    pause_s.panel_y += PANEL_STEP;
    // The phase returns only once the panel is off screen, so the slide-out plays inside
    // PHASE_PAUSED.
    if (pause_s.panel_y > PANEL_HIDDEN) {
        s->phase = back_to;
        s->music_pause_request = 0;
    }
}

void shade_screen(game_state *s, render_context *render) {
    // Redraws the paused screen's main phase as it stood, then veils it; a state without a main
    // draw gets the veil alone.
    if (s->draw[PHASE_MAIN]) s->draw[PHASE_MAIN](s, render);
    al_draw_filled_rectangle(0, 0, render->width, render->height,
                             al_map_rgba_f(SHADE, SHADE, SHADE, SHADE_ALPHA));
}

const char *or_empty(const char *t) {
    return t ? t : "";
}

void exit_to(state_factory next) {
    game_state *s = pause_s.state;
    if (!s) return;
    s->profile.discard_changes = 1;
    level_clock_stop();
    state_goto(s, next);
}
} // namespace

pause_screen pause_s;

void pause_reset() {
    pause_s = {};
}

void pause_menu_build(render_context *render, audio_context *audio, game_state *state) {
    // A null state takes the map exit, because the run-mode test needs its profile.
    build(render, audio, state, state && state->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN);
}

void pause_map_menu_build(render_context *render, audio_context *audio, game_state *state) {
    build(render, audio, state, true);
}

void pause_open(game_state *state) {
    game_state *s = state ? state : pause_s.state;
    if (!s) return;
    for (int i = 0; i < PAUSE_COIN_MAX; i++) {
        pause_s.coin_boxes[i] = box{};
        sprite_init(&pause_s.coin_sprites[i], ANCHOR_BOTTOM, BMP_MASTER);
    }
    pause_s.coin_count = 0;
    pause_s.coin_row_built = 0;
    pause_s.panel_y = PANEL_HIDDEN;
    // The phase is saved before it is overwritten; saving it after would record PHASE_PAUSED, and
    // the close would return into the pause.
    pause_s.saved_phase = s->phase;
    s->phase = PHASE_PAUSED;
    play_pause_sound();
    pause_s.closing = 0;
    s->music_pause_request = 1;
    pause_s.text_alpha = 0;
}

void pause_map_open() {
    game_state *s = pause_s.state;
    if (!s) return;
    // Unlike pause_open, this keeps panel_y, the coin row and the text fade as they were; the map
    // draw uses no coins or fading text.
    pause_s.saved_phase = s->phase;
    s->phase = PHASE_PAUSED;
    play_pause_sound();
    pause_s.closing = 0;
    s->music_pause_request = 1;
}

void pause_input(game_state *state) {
    // Input is taken only while the panel is above 80. With positions stepping by 10 from 270,
    // that means only the resting 70, so nothing is taken during either slide.
    if (pause_s.panel_y < PANEL_LIVE) menu_update(&pause_s.pause_menu, state);
}

void pause_map_input(game_state *state) {
    pause_input(state);
}

void pause_tick(game_state *state) {
    panel_step(state, pause_s.saved_phase);
    // The row is built on the first tick of each open, from the coin_index and profile as they
    // stand at that time.
    if (!pause_s.coin_row_built) {
        build_coin_row(state);
        pause_s.coin_row_built = 1;
    }
    tweens_run(state, pause_s.coin_tweens, pause_s.coin_count);
    if (pause_s.text_alpha < 1.0f) pause_s.text_alpha += TEXT_FADE;
}

void pause_map_tick(game_state *state) {
    panel_step(state, PHASE_MAIN);
}

void pause_draw(game_state *state, render_context *render) {
    shade_screen(state, render);
    sprites_draw(pause_s.coin_sprites, pause_s.coin_boxes, pause_s.coin_count, 0, 0, render);
    menu_draw(&pause_s.pause_menu, pause_s.panel_y, render);
    const float a = pause_s.text_alpha;
    // The backing box fades in with the text, up to half opacity, and is drawn even without a
    // font.
    al_draw_filled_rectangle(1, 199, 479, 269, al_map_rgba_f(0, 0, 0, 0.5f * a));
    if (!render->font) return;
    const music_desc &m = state->music;
    char text[1024];
    snprintf(text, sizeof text, "World %d-%d music:\n%s\n%s\n%s", state_shown_world(state),
             state_shown_stage(state), or_empty(m.full_title), or_empty(m.credit),
             or_empty(m.note));
    al_draw_multiline_text(render->font, al_map_rgba_f(a, a, a, a), 2, 200, 474, 10,
                           ALLEGRO_ALIGN_LEFT, text);
}

void pause_map_draw(game_state *state, render_context *render) {
    shade_screen(state, render);
    menu_draw(&pause_s.pause_menu, pause_s.panel_y, render);
    if (!render->font) return;
    char text[64];
    snprintf(text, sizeof text, "Total Deaths: %d", state->profile.deaths_total);
    al_draw_multiline_text(render->font, al_map_rgb_f(1, 1, 1), 240, 20, 480, 10,
                           ALLEGRO_ALIGN_CENTRE, text);
}

void pause_item_resume(menu *, game_state *) {
    // Only starts the close; panel_step restores the phase once the panel passes 270.
    pause_s.closing = 1;
}

void pause_item_music_volume_frame(game_state *b) {
    volume_step(b, pause_s.audio, audio_get_music_volume, audio_set_music_volume, false);
}

void pause_item_sound_volume_frame(game_state *b) {
    volume_step(b, pause_s.audio, audio_get_sound_volume, audio_set_sound_volume, false);
}

void pause_item_music_volume_draw(float x, float y, int selected) {
    if (pause_s.audio) volume_bar_draw(audio_get_music_volume(pause_s.audio), x, y, selected);
}

void pause_item_sound_volume_draw(float x, float y, int selected) {
    if (pause_s.audio) volume_bar_draw(audio_get_sound_volume(pause_s.audio), x, y, selected);
}

void pause_item_exit_to_map(menu *, game_state *) {
    exit_to(map_new);
}

void pause_item_exit_to_title(menu *, game_state *) {
    // Only the title exit stops the music and every sound before leaving.
    if (pause_s.audio) {
        audio_music_stop(pause_s.audio);
        audio_stop_all(pause_s.audio);
    }
    exit_to(title_new);
}

void pause_coin_tween_apply(void *, int i, float v) {
    // Example: v 0 gives scale 2, angle 1 and box y 0; v 0.5 gives 1.5, 0.5 and 15; v 1 rests at
    // 1, 0 and 30.
    if (i < 0 || i >= PAUSE_COIN_MAX) return;
    pause_s.coin_sprites[i].scale_x = 2 - v;
    pause_s.coin_sprites[i].scale_y = 2 - v;
    pause_s.coin_sprites[i].angle = 1 - v;
    pause_s.coin_boxes[i].y = COIN_Y * v;
    box_refresh(&pause_s.coin_boxes[i]);
}
