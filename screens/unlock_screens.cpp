/*
 * Drives the six unlock screens from one setup, tick and draw, each taking the screen's index k
 * into SCREENS and unlock_screen_statics. State slots carry no index, so the templates bake k into
 * separate slot functions, and screen_new<K> hands them to state_new_faded. Setup resets the
 * record and writes the profile, tick counts down to the map and shrinks zoom, and draw turns zoom
 * into the picture's scale and angle.
 */
#include "screens/unlock_screens.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/save.h"
#include "core/state.h"
#include "screens/map.h"

namespace {
constexpr int32_t UNLOCK_FRAMES = 400;
constexpr float ANGLE_REST = -0.5f, SCALE_REST = 6.0f; // radians, times
constexpr double ZOOM_STEP = 0.05;
constexpr float ZOOM_SCALE = 10.0f; // scale added at zoom 1
constexpr float TITLE_Y = 10.0f, HINT_Y = 20.0f;
constexpr float PICTURE_DX = -80.0f; // from the centre; the picture turns about its corner
constexpr int32_t NO_FLAG = -1;

struct unlock_screen {
    const char *title;
    int32_t picture;
    int32_t flags[2]; // set to 1; NO_FLAG for none
};
// Indexed by the PFLAG_UNLOCKED_* value that the factories pass as K, so the rows must keep the
// order of those flags.
constexpr unlock_screen SCREENS[UNLOCK_SCREEN_COUNT] = {
    {"Dalvet Unlocked!", BMP_OLD_DALVET, {PFLAG_UNLOCKED_DALVET, PFLAG_WORLD_OPEN + 1}},
    {"Princess Unlocked!", BMP_OLD_ORLAVI, {PFLAG_UNLOCKED_ORLAVI, NO_FLAG}},
    {"Brimvi Unlocked!", BMP_BRIMVI_FALL, {PFLAG_UNLOCKED_BRIMVI, NO_FLAG}},
    {"Krobb Unlocked!", BMP_KROBB_DOWN_PIPE, {PFLAG_UNLOCKED_KROBB, NO_FLAG}},
    {"Skavvit Unlocked!", BMP_SKAVVIT_SKID, {PFLAG_UNLOCKED_SKAVVIT, NO_FLAG}},
    {"Grenzel Unlocked!", BMP_GRENZEL_JUMP, {PFLAG_UNLOCKED_GRENZEL, NO_FLAG}},
};

void unlock_setup(int k, game_state *s, audio_context *audio) {
    unlock_screen_record &u = unlock_screen_statics[k];
    u.zoom = 1.0f;
    u.scale_base = SCALE_REST;
    u.angle_base = ANGLE_REST;
    // Every sound is stopped before this screen's sound is queued, so nothing from the previous
    // state plays under it.
    audio_stop_all(audio);
    u.countdown = UNLOCK_FRAMES;
    sound_queue_push(&s->sounds, SND_WORLD_INTRO2, 0.0f);
    // The flags go into the profile before save_write, so the saved slot already holds the unlock.
    for (int32_t flag : SCREENS[k].flags)
        if (flag != NO_FLAG) s->profile.flags[flag] = 1;
    save_write(&s->profile);
}

void unlock_tick(int k, game_state *s) {
    unlock_screen_record &u = unlock_screen_statics[k];
    // Starting at 400, the decrement reaches 1 on the 399th tick and state_goto runs then; the
    // next tick takes it to 0, which stops the countdown, so the map is asked for only once.
    if (u.countdown != 0 && --u.countdown == 1) state_goto(s, map_new);
    // The step is taken in double and stored as a float, so the 20th step
    // leaves the zoom just below 0, where it stays.
    if (u.zoom > 0) u.zoom = static_cast<float>(u.zoom - ZOOM_STEP);
}

void unlock_draw(int k, render_context *render) {
    const unlock_screen_record &u = unlock_screen_statics[k];
    const ALLEGRO_COLOR white = al_map_rgb(255, 255, 255);
    const float cx = render->width / 2, cy = render->height / 2;
    al_clear_to_color(al_map_rgb(0, 0, 0));
    if (ALLEGRO_BITMAP *bg = render_bitmap(render, BMP_BG_CHARACTER_UNLOCKED))
        al_draw_bitmap(bg, 0.0f, 0.0f, 0);
    if (render->font) {
        al_draw_text(render->font, white, cx, TITLE_Y, ALLEGRO_ALIGN_CENTRE, SCREENS[k].title);
        al_draw_textf(render->font, white, cx, HINT_Y, ALLEGRO_ALIGN_CENTRE,
                      "Select character by pressing %s from overworld map!",
                      input_binding_name(ACTION_CHANGE_CLOTHES));
    }
    if (ALLEGRO_BITMAP *b = render_bitmap(render, SCREENS[k].picture)) {
        // At setup zoom is 1, giving scale 16 and angle 0.5 rad; once zoom has fallen to just
        // below 0 the picture rests at about scale 6 and angle -0.5.
        const float scale = u.scale_base + ZOOM_SCALE * u.zoom;
        al_draw_tinted_scaled_rotated_bitmap(b, white, 0.0f, 0.0f, cx + PICTURE_DX, cy, scale,
                                             scale, u.angle_base + u.zoom, 0);
    }
}

// Each screen's slots carry its place in the table.
template <int K> void setup_of(game_state *s, render_context *, audio_context *audio) {
    unlock_setup(K, s, audio);
}
template <int K> void tick_of(game_state *s) {
    unlock_tick(K, s);
}
template <int K> void draw_of(game_state *, render_context *render) {
    unlock_draw(K, render);
}

template <int K> game_state *screen_new() {
    // A flag value outside the table fails to compile instead of indexing past it.
    static_assert(K >= 0 && K < UNLOCK_SCREEN_COUNT);
    return state_new_faded(setup_of<K>, tick_of<K>, draw_of<K>);
}
} // namespace

unlock_screen_record unlock_screen_statics[UNLOCK_SCREEN_COUNT] = {};

game_state *unlock_dalvet_new() {
    return screen_new<PFLAG_UNLOCKED_DALVET>();
}
game_state *unlock_orlavi_new() {
    return screen_new<PFLAG_UNLOCKED_ORLAVI>();
}
game_state *unlock_brimvi_new() {
    return screen_new<PFLAG_UNLOCKED_BRIMVI>();
}
game_state *unlock_krobb_new() {
    return screen_new<PFLAG_UNLOCKED_KROBB>();
}
game_state *unlock_skavvit_new() {
    return screen_new<PFLAG_UNLOCKED_SKAVVIT>();
}
game_state *unlock_grenzel_new() {
    return screen_new<PFLAG_UNLOCKED_GRENZEL>();
}

// Any index outside 0 to 5 gets an empty title instead of reading past the table.
const char *unlock_screen_title(int screen) {
    return screen >= 0 && screen < UNLOCK_SCREEN_COUNT ? SCREENS[screen].title : "";
}
