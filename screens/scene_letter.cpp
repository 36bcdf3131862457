/*
 * Drives the three letter scenes from one table. Each scene's setup marks the next world open,
 * saves the profile and starts the letter's unwinding tween; its tick counts down to the world
 * map; its draw scrolls the paper and draws the letter. The letter record, the countdowns and the
 * paper offset are globals shared by all three scenes, and the paper drawing is shared with other
 * screens.
 */
#include "screens/scene_letter.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/easing.h"
#include "core/render.h"
#include "core/save.h"
#include "core/state.h"
#include "screens/map.h"

namespace {
constexpr int32_t LETTER_FRAMES = 600;
constexpr float TWEEN_SPEED = 1.0f, TWEEN_DURATION = 3.0f; // tween time units
constexpr float SPIN_TURNS = 4.0f;                         // radians at the start
constexpr float LETTER_X = 10.0f;
constexpr float DRIFT_PER_T = 5.0f, LETTER_TOP = -20.0f; // y = 5t - 20
constexpr float PAPER_PITCH = 144.0f;                    // pixels between the copies
constexpr int PAPER_COPIES = 3;

struct letter_scene {
    int32_t bitmap;
    int32_t opened_flag; // PFLAG_WORLD_OPEN of the next world
};
constexpr letter_scene LETTERS[SCENE_LETTER_COUNT] = {
    {BMP_LETTER3, PFLAG_WORLD_OPEN + 2}, // after castle 3: world 4
    {BMP_LETTER4, PFLAG_WORLD_OPEN + 4}, // after castle 5: world 6
    {BMP_LETTER6, PFLAG_WORLD_OPEN + 6}, // after castle 7: world 8
};

// Audio is stopped before the intro sound is queued, and the flag is set before save_write, so the
// saved slot already has the next world open.
void letter_setup(int k, game_state *s, audio_context *audio) {
    audio_stop_all(audio);
    scene_letter_countdowns[k] = LETTER_FRAMES;
    scene_letter_start(LETTERS[k].bitmap);
    sound_queue_push(&s->sounds, SND_WORLD_INTRO2, 0.0f);
    s->profile.flags[LETTERS[k].opened_flag] = 1;
    save_write(&s->profile);
}

void letter_tick(int k, game_state *s) {
    int32_t &left = scene_letter_countdowns[k];
    if (left == 0) return;
    // From 600 the goto fires on the 599th tick, when the count reaches 1; the next tick takes it
    // to 0 and later ones return early, so it is called once.
    if (--left == 1) state_goto(s, map_new);
}

void letter_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    scene_paper_bg_draw(render);
    scene_letter_draw_page(s, render);
}

// Each scene's slots carry its place in the table.
template <int K> void setup_of(game_state *s, render_context *, audio_context *audio) {
    letter_setup(K, s, audio);
}
template <int K> void tick_of(game_state *s) {
    letter_tick(K, s);
}

template <int K> game_state *letter_new() {
    static_assert(K >= 0 && K < SCENE_LETTER_COUNT);
    return state_new_faded(setup_of<K>, tick_of<K>, letter_draw);
}
} // namespace

scene_letter_record scene_letter_statics = {};
float scene_paper_offset = 0.0f;
int32_t scene_letter_countdowns[SCENE_LETTER_COUNT] = {};

void scene_letter_reset() {
    scene_letter_statics = {};
    scene_paper_offset = 0.0f;
    for (int32_t &c : scene_letter_countdowns)
        c = 0;
}

game_state *scene_letter_3_new() {
    return letter_new<0>();
}
game_state *scene_letter_4_new() {
    return letter_new<1>();
}
game_state *scene_letter_6_new() {
    return letter_new<2>();
}

void scene_letter_start(int32_t bitmap) {
    scene_letter_record &l = scene_letter_statics;
    l.letter_bitmap = bitmap;
    l.letter_spin = 0.0f;
    l.letter_tween = {.t = 0.0f,
                      .speed = TWEEN_SPEED,
                      .ease = ease_expo_in_out,
                      .duration = TWEEN_DURATION,
                      .on_update = scene_letter_spin_apply,
                      .on_done = nullptr};
}

void scene_letter_spin_apply(void *, int, float value) {
    // Value 0 gives 4 radians and value 1 gives 0, so the letter turns back to upright as the
    // tween eases.
    scene_letter_statics.letter_spin = SPIN_TURNS - SPIN_TURNS * value;
}

void scene_letter_draw_page(game_state *s, render_context *render) {
    scene_letter_record &l = scene_letter_statics;
    // The tween advances here, once per drawn frame, and its t also sets the drift: t 0 puts the
    // top at y -20, t 2 at -10.
    tweens_run(s, &l.letter_tween, 1);
    if (ALLEGRO_BITMAP *b = render_bitmap(render, l.letter_bitmap))
        al_draw_rotated_bitmap(b, 0.0f, 0.0f, LETTER_X, DRIFT_PER_T * l.letter_tween.t + LETTER_TOP,
                               l.letter_spin, 0);
}

void scene_paper_bg_draw(render_context *render) {
    scene_paper_offset -= 1.0f;
    if (ALLEGRO_BITMAP *b = render_bitmap(render, BMP_BG_SETTINGS))
        for (int i = 0; i < PAPER_COPIES; i++)
            al_draw_bitmap(b, 0.0f, scene_paper_offset + PAPER_PITCH * static_cast<float>(i), 0);
    // The reset comes after drawing, so the frame drawn at -145 is followed by one at -1; three
    // copies 144 apart cover the screen while the first scrolls off.
    if (scene_paper_offset < -PAPER_PITCH) scene_paper_offset = 0.0f;
}
