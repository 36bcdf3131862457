/*
 * Runs the new-game intro as a countdown state: setup arms 360 frames, each tick takes one off,
 * draw reveals the two text pictures as the count falls past two thresholds, and the tick after
 * the count reaches 0 starts the stage clock and moves to stage 1-1.
 */
#include "screens/scene_intro.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/music.h"
#include "screens/services.h"
#include "stages/world1/stage_1_1.h"

namespace {
constexpr int32_t INTRO_FRAMES = 360;
// Counting down from 360, the first picture appears after 61 ticks and the second after 181; each
// stays once shown.
constexpr int32_t FIRST_FROM = 299;  // countdown at which the first picture shows
constexpr int32_t SECOND_FROM = 179; // and the second
constexpr float FIRST_Y = 30.0f, SECOND_Y = 100.0f;
} // namespace

scene_intro_record scene_intro_statics = {};

game_state *scene_intro_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    music_desc_airship(&s->music);
    s->setup = scene_intro_setup;
    s->tick[PHASE_MAIN] = scene_intro_tick;
    s->draw[PHASE_MAIN] = scene_intro_draw;
    return s;
}

void scene_intro_setup(game_state *, render_context *, audio_context *) {
    scene_intro_statics.countdown = INTRO_FRAMES;
}

void scene_intro_tick(game_state *s) {
    // Because this returns, the switch happens on the 361st tick, when the count is already 0.
    if (scene_intro_statics.countdown != 0) {
        scene_intro_statics.countdown--;
        return;
    }
    level_clock_start();
    state_goto(s, stage_1_1_new);
}

void scene_intro_draw(game_state *, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    const int32_t left = scene_intro_statics.countdown;
    if (left <= FIRST_FROM)
        if (ALLEGRO_BITMAP *b = render_bitmap(render, BMP_INTRO_TEXT_ONE))
            al_draw_bitmap(b, 0.0f, FIRST_Y, 0);
    if (left <= SECOND_FROM)
        if (ALLEGRO_BITMAP *b = render_bitmap(render, BMP_INTRO_TEXT_TWO))
            al_draw_bitmap(b, 0.0f, SECOND_Y, 0);
}
