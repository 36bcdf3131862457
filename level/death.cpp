/*
 * Keeps the mark that the last state ended in a death, and the intro's tween and wobble, in
 * globals registered with the statics table, plus two screen-sized transition bitmaps. A stage's
 * end slot paints its main draw into the old frame; after a death the restarted stage's fade-in
 * draw paints itself into the new frame and runs the intro tween. Each tween step draws the old
 * frame darkened with the new one rising, and the done callback starts play. Every bitmap use
 * checks for null, so a failed creation drops only that layer.
 */
#include "level/death.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/profile.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/level.h"
#include "screens/services.h"

uint8_t level_died_last_run = 0;
tween level_intro_tween = {};
float level_intro_angle = 0.01f;
bool level_intro_rising = true;
namespace {
// Registering by name, address and size lets these four values be kept across states; the bool
// results exist only so the calls run during static initialisation.
[[maybe_unused]] const bool level_died_last_run_kept =
    statics_register("died last run", &level_died_last_run, sizeof level_died_last_run);
[[maybe_unused]] const bool level_intro_tween_kept =
    statics_register("intro tween", &level_intro_tween, sizeof level_intro_tween);
[[maybe_unused]] const bool level_intro_angle_kept =
    statics_register("intro angle", &level_intro_angle, sizeof level_intro_angle);
[[maybe_unused]] const bool level_intro_rising_kept =
    statics_register("intro rising", &level_intro_rising, sizeof level_intro_rising);
} // namespace
ALLEGRO_BITMAP *level_old_frame = nullptr;
ALLEGRO_BITMAP *level_new_frame = nullptr;

namespace {
constexpr float WOBBLE_START = 0.01f; // radians
constexpr float WOBBLE_STEP = 0.001f; // radians an intro frame
constexpr float WOBBLE_LIMIT = 0.01f;
constexpr float SCREEN_H = 270.0f;     // the new frame rises from this far below
constexpr float SHADE_EXTENT = 500.0f; // the darkening covers the whole screen

} // namespace

void level_mark_died() {
    level_died_last_run = 1;
}

void level_clear_died() {
    level_died_last_run = 0;
}

bool level_last_run_died() {
    return level_died_last_run != 0;
}

void level_intro_reset() {
    level_intro_angle = WOBBLE_START;
    level_intro_rising = true;
}

void level_transition_bitmaps_create(render_context *render) {
    int w = static_cast<int>(render->width);
    int h = static_cast<int>(render->height);
    level_new_frame = al_create_bitmap(w, h);
    level_old_frame = al_create_bitmap(w, h);
}

void level_transition_bitmaps_destroy() {
    if (level_new_frame) al_destroy_bitmap(level_new_frame);
    if (level_old_frame) al_destroy_bitmap(level_old_frame);
    level_new_frame = nullptr;
    level_old_frame = nullptr;
}

void level_end_capture(game_state *state, render_context *render, audio_context *) {
    if (!level_old_frame) return;
    al_set_target_bitmap(level_old_frame);
    if (state->draw[PHASE_MAIN]) state->draw[PHASE_MAIN](state, render);
    render_target_screen(render);
}

void level_death_restart(void *owner, int) {
    game_state *state = static_cast<game_state *>(owner);
    // In run mode the lives screen comes next, handed the restart factory; otherwise the stage
    // fades out with that factory as its successor.
    if (state->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN) {
        lives_goto(state, level_restart_factory());
        return;
    }
    state->phase = PHASE_FADE_OUT;
    state->next = level_restart_factory();
}

void level_draw_death_intro(game_state *state, render_context *render) {
    if (level_new_frame) {
        al_set_target_bitmap(level_new_frame);
        if (state->draw[PHASE_MAIN]) state->draw[PHASE_MAIN](state, render);
    }
    render_target_screen(render);
    tweens_run(state, &level_intro_tween, 1);
}

void level_intro_step(void *, int, float value) {
    // The wobble moves 0.001 radians a step and turns once past ±0.01: from 0.01 rising it reaches
    // 0.011 and turns, then falls to about -0.011, so it swings near ±0.011.
    if (level_intro_rising) {
        level_intro_angle += WOBBLE_STEP;
        if (level_intro_angle > WOBBLE_LIMIT) level_intro_rising = false;
    } else {
        level_intro_angle -= WOBBLE_STEP;
        if (level_intro_angle < -WOBBLE_LIMIT) level_intro_rising = true;
    }
    if (level_old_frame) al_draw_bitmap(level_old_frame, 0, 0, 0);
    al_draw_filled_rectangle(0, 0, SHADE_EXTENT, SHADE_EXTENT, al_map_rgba_f(0, 0, 0, value));
    // The new frame's top sits at 270 - 270 * value: 270 at value 0, 135 at 0.5, 0 at 1, rotated
    // about its top-left corner.
    if (level_new_frame)
        al_draw_rotated_bitmap(level_new_frame, 0, 0, 0, SCREEN_H - SCREEN_H * value,
                               level_intro_angle, 0);
}

void level_intro_done(void *owner, int, float) {
    static_cast<game_state *>(owner)->phase = PHASE_MAIN;
}
