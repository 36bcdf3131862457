/*
 * Runs the lives screen from lives_statics, which is registered by name with statics_register and
 * outlives each state. lives_goto sets the life count and the restart factory before switching to
 * the screen. Setup stops the music and loads a 300-frame countdown. Each tick counts down, and at
 * 180 it plays a random flip sound and takes one life. At zero the tick goes to the restart
 * factory, or to the title when no life is left.
 */
#include "screens/lives.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <cstdio>

#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/statics.h"
#include "screens/title.h"

namespace {
constexpr int32_t LIVES_START = 255;
constexpr int32_t COUNTDOWN = 300;    // frames
constexpr int32_t COUNT_OFF_AT = 180; // countdown value of the 120th frame
constexpr int FLIP_SOUNDS = 8;        // SND_DALVET_FLIP1 to SND_DALVET_FLIP8, in a row
// The flip sounds must be consecutive ids, so an offset from SND_DALVET_FLIP1 always lands on one
// of them.
static_assert(SND_DALVET_FLIP8 - SND_DALVET_FLIP1 == FLIP_SOUNDS - 1);
constexpr float HEAD_DX = -80.0f; // from the centre, pixels
constexpr float TEXT_WIDTH = 200.0f, LINE_HEIGHT = 10.0f;
} // namespace

lives_record lives_statics = {};
namespace {
[[maybe_unused]] const bool lives_statics_kept =
    statics_register("lives screen", &lives_statics, sizeof lives_statics);
} // namespace

void lives_reset() {
    lives_statics = {};
}

void lives_goto(game_state *state, state_factory restart) {
    // For example, 3 total deaths give 252 lives, and the screen counts down to 251.
    lives_statics.lives_count = LIVES_START - state->profile.deaths_total;
    lives_statics.lives_restart_factory = restart;
    state_goto(state, lives_new);
}

game_state *lives_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    s->setup = lives_setup;
    s->draw[PHASE_MAIN] = lives_draw;
    s->tick[PHASE_MAIN] = lives_tick;
    return s;
}

void lives_setup(game_state *, render_context *, audio_context *audio) {
    audio_music_stop(audio);
    lives_statics.lives_countdown = COUNTDOWN;
}

void lives_tick(game_state *s) {
    lives_record &l = lives_statics;
    // Zero is checked before the decrement, so 300 decrements plus the exit tick make 301 ticks.
    // Zero lives after the count-off leads to the title.
    if (l.lives_countdown == 0) {
        state_goto(s, l.lives_count != 0 ? l.lives_restart_factory : title_new);
        return;
    }
    l.lives_countdown--;
    if (l.lives_countdown == COUNT_OFF_AT) {
        sound_queue_push(&s->sounds, SND_DALVET_FLIP1 + rand_range(0, FLIP_SOUNDS), 0.0f);
        l.lives_count--;
    }
}

void lives_draw(game_state *, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    const float cx = render->width * 0.5f, cy = render->height * 0.5f;
    // The head bitmap follows the old-clothes setting; a missing bitmap is skipped.
    int32_t head = settings_old_clothes_on() ? BMP_OLD_DALVET_HEAD : BMP_DALVET_HEAD;
    if (ALLEGRO_BITMAP *b = render_bitmap(render, head)) al_draw_bitmap(b, cx + HEAD_DX, cy, 0);
    char line[32];
    snprintf(line, sizeof line, "x   %d", lives_statics.lives_count);
    if (render->font)
        al_draw_multiline_text(render->font, al_map_rgb(255, 255, 255), cx, cy, TEXT_WIDTH,
                               LINE_HEIGHT, ALLEGRO_ALIGN_CENTRE, line);
}

int32_t lives_left() {
    return lives_statics.lives_count;
}

state_factory lives_restart() {
    return lives_statics.lives_restart_factory;
}
