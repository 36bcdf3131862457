/*
 * Runs one game state from setup to end. app_run_state opens an event source, seeds the random
 * table, loads bindings and runs setup and music, then drives the fade-in, main and fade-out
 * phases through app_step. app_step writes key, button and axis events into the raw array and
 * makes a frame on timer events. After end, copy_back writes the profile copy back or counts a
 * death.
 */
#include "core/runner.h"

#include <allegro5/allegro.h>
#include <cerrno>

#include "core/audio.h"
#include "core/input.h"
#include "core/log.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/death.h"
#include "level/level.h"
#include "level/photo.h"
#include "level/zones.h"

int32_t deaths_since_map = 0;
namespace {
[[maybe_unused]] const bool deaths_since_map_kept =
    statics_register("deaths since map", &deaths_since_map, sizeof deaths_since_map);
} // namespace

namespace {
// At 0.05 a frame, a fade from 1 to past 0 takes about 20 frames.
constexpr double FADE_STEP = 0.05;     // overlay alpha per frame
constexpr float AXIS_DEAD_ZONE = 0.1f; // stick travel before a direction counts
constexpr float SOUND_BOUND_SHARE = 0.33f;
// Alpha rises while the timer is above 170, reaching 1 after 20 of those 30 frames. It falls from
// 29 down and reaches 0 before the timer does.
constexpr int BANNER_FRAMES = 200;
constexpr int BANNER_FADE_IN_UNTIL = 170; // timer above this: fading in
constexpr int BANNER_FADE_OUT_FROM = 29;  // timer at or below this: fading out
constexpr float BANNER_DROP = 20.0f;      // pixels at full alpha

// Running phases take input and tick through frame_running; every other phase only draws, through
// frame_fading.
bool running_phase(int phase) {
    return phase >= PHASE_MAIN && phase <= PHASE_SCRIPTED;
}

// Only phases 0 to 4 have slots: a phase set out of range calls nothing.
state_tick_fn tick_slot(const game_state *s) {
    return s->phase >= 0 && s->phase < STATE_PHASE_SLOTS ? s->tick[s->phase] : nullptr;
}

state_draw_fn draw_slot(const game_state *s) {
    return s->phase >= 0 && s->phase < STATE_PHASE_SLOTS ? s->draw[s->phase] : nullptr;
}

// Axes 0 and 1 each own two raw slots, negative then positive. For example, pos -0.5 on axis 1
// sets raw[RAW_AXIS_BASE + 2] to 1 and raw[RAW_AXIS_BASE + 3] to 0; within 0.1 of centre both are
// cleared.
void handle_axis(int32_t *raw, int axis, float pos) {
    if (axis != 0 && axis != 1) return;
    int base = RAW_AXIS_BASE + 2 * axis;
    raw[base] = pos < -AXIS_DEAD_ZONE;
    raw[base + 1] = pos > AXIS_DEAD_ZONE;
}

void set_raw(int32_t *raw, int index, int value) {
    if (index >= 0 && index < RAW_INPUT_COUNT) raw[index] = value;
}

void frame_music(game_state *s, audio_context *audio) {
    // Pause and resume are called only when the request and the music's state differ.
    if (s->music_pause_request && !audio_music_paused(audio))
        audio_music_pause(audio);
    else if (!s->music_pause_request && audio_music_paused(audio))
        audio_music_resume(audio);
}

void frame_running(game_state *s, render_context *render) {
    // A phase with its own input slot handles quitting itself; without one, holding quit starts
    // the fade-out with no next state.
    if (s->input[s->phase]) {
        s->input[s->phase](s);
    } else if (input_held(s, ACTION_QUIT)) {
        s->phase = PHASE_FADE_OUT;
        s->next = nullptr;
    }
    const box &view = s->camera.view[s->camera.current];
    // Sounds are bounded to the middle of the view: cx 240 and w 480 give 81.6 to 398.4.
    s->sounds.left = view.cx - SOUND_BOUND_SHARE * view.w;
    s->sounds.right = view.cx + SOUND_BOUND_SHARE * view.w;
    if (state_tick_fn tick = tick_slot(s)) tick(s);
    // render_begin comes after the tick and before the draw, so drawing targets the screen buffer
    // with animations allowed to step.
    render_begin(render);
    if (state_draw_fn draw = draw_slot(s)) draw(s, render);
    if (s->banner_timer != 0) state_banner_draw(s, render);
}

void frame_fading(game_state *s, render_context *render) {
    render_begin(render);
    state_draw_fn draw = draw_slot(s);
    if (!draw) draw = s->draw[PHASE_MAIN];
    if (draw) draw(s, render);
}

void run_while(game_state *s, int phase, int32_t *raw, event_source *src, render_context *render,
               audio_context *audio) {
    while (s->phase == phase)
        if (!app_step(s, raw, src, render, audio)) return;
}

void copy_back(game_state *s, profile *prof) {
    profile &copy = s->profile;
    prof->world = copy.world;
    prof->stage = copy.stage;
    // On death only world and stage come back from the copy, the death is counted and the died
    // mark is set; the rest of the profile stays as it was.
    if (s->player.died == 1) {
        level_mark_died();
        deaths_since_map++;
        prof->deaths_total++;
        // World and stage come from save files and the run mode goes past
        // world 9's last stage: count only what has a place.
        if (prof->world >= 0 && prof->world < PROFILE_WORLDS && prof->stage >= 0 &&
            prof->stage < PROFILE_STAGES)
            prof->deaths[prof->world][prof->stage]++;
        return;
    }
    // Only the low byte of discard_changes vetoes the copy: a value of 0x100 still writes the
    // whole profile back.
    if (!(copy.discard_changes & 0xff)) *prof = copy;
    level_clear_died();
}

// An event source that closes ends the program rather than hanging it.
void source_closed(game_state *s) {
    s->phase = PHASE_DONE;
    s->next = nullptr;
}
} // namespace

void app_frame(game_state *s, render_context *render, audio_context *audio) {
    zone_clear_dynamic(s);
    frame_music(s, audio);
    if (running_phase(s->phase))
        frame_running(s, render);
    else
        frame_fading(s, render);
    // Lights go over the finished frame before the present, and fps is read after it, so the state
    // sees the value the present just measured.
    if (s->lights) render_draw_lights(s, render);
    render_present(render);
    photo_copy_take(render); // only when a photograph asked for this frame
    s->fps = render->fps;
    sound_queue_flush(&s->sounds, audio);
}

bool app_step(game_state *s, int32_t *raw, event_source *src, render_context *render,
              audio_context *audio) {
    const event_source_ops *ops = events_get();
    ALLEGRO_EVENT ev;
    if (!ops->wait(src, &ev)) {
        source_closed(s);
        return false;
    }
    switch (ev.type) {
    case ALLEGRO_EVENT_KEY_DOWN:
    case ALLEGRO_EVENT_KEY_UP:
        set_raw(raw, ev.keyboard.keycode, ev.type == ALLEGRO_EVENT_KEY_DOWN);
        break;
    case ALLEGRO_EVENT_JOYSTICK_BUTTON_DOWN:
    case ALLEGRO_EVENT_JOYSTICK_BUTTON_UP:
        if (ev.joystick.button >= 0 && ev.joystick.button < RAW_BUTTON_COUNT)
            raw[RAW_BUTTON_BASE + ev.joystick.button] =
                ev.type == ALLEGRO_EVENT_JOYSTICK_BUTTON_DOWN;
        break;
    case ALLEGRO_EVENT_JOYSTICK_AXIS:
        handle_axis(raw, ev.joystick.axis, ev.joystick.pos);
        break;
    case ALLEGRO_EVENT_TIMER:
        // A frame is made only when no event waits behind the timer's, so a backlog of timer
        // events skips frames rather than drawing them in a burst.
        if (ops->empty(src)) app_frame(s, render, audio);
        break;
    default:
        break;
    }
    return true;
}

void app_run_state(game_state *s, render_context *render, audio_context *audio, profile *prof) {
    const event_source_ops *ops = events_get();
    event_source *src = ops->open();
    // Without an event source nothing is set up, and next is cleared.
    if (!src) {
        log_error(errno, "State creation failed. Game exited. \n");
        s->next = nullptr;
        return;
    }
    raw_input raw;
    rand_table_init(&s->rng);
    input_clear(s, raw);
    input_load_bindings(raw, s);
    ops->start(src);
    level_reset(s);
    s->fade_alpha = 1.0f;
    s->profile = *prof;
    if (s->setup) {
        s->setup(s, render, audio);
        if (s->music.file)
            audio_music_play(audio, s->music.file, s->music.loop_start, s->music.loop_end);
    }
    // fade_alpha is set to 1 again after setup, so a fade-in starts from black whatever setup
    // left.
    s->fade_alpha = 1.0f;
    if (s->draw[PHASE_FADE_IN]) {
        // One main tick runs first, so the fade-in draws a scene already stepped once.
        if (s->tick[PHASE_MAIN]) s->tick[PHASE_MAIN](s);
        s->phase = PHASE_FADE_IN;
        run_while(s, PHASE_FADE_IN, raw, src, render, audio);
    }
    s->fade_alpha = 0.0f;
    while (s->phase >= PHASE_MAIN && s->phase <= PHASE_FADE_IN) {
        input_tick(s);
        if (!app_step(s, raw, src, render, audio)) break;
    }
    // A closed source leaves the phase at done, which skips the fade-out, but end, copy_back and
    // the bindings save still run.
    if (s->draw[PHASE_FADE_OUT] && s->phase == PHASE_FADE_OUT)
        run_while(s, PHASE_FADE_OUT, raw, src, render, audio);
    if (s->end) s->end(s, render, audio);
    copy_back(s, prof);
    input_save_bindings();
    ops->close(src);
}

void state_draw_fade_in(game_state *s, render_context *render) {
    // Alpha falls before the overlay is drawn, and the phase turns to main once it drops below 0.
    s->fade_alpha = static_cast<float>(s->fade_alpha - FADE_STEP);
    if (s->draw[PHASE_MAIN]) s->draw[PHASE_MAIN](s, render);
    render_fill_screen(render, 0, 0, 0, s->fade_alpha);
    if (s->fade_alpha < 0) s->phase = PHASE_MAIN;
}

void state_draw_fade_out(game_state *s, render_context *render) {
    s->fade_alpha = static_cast<float>(s->fade_alpha + FADE_STEP);
    // The main tick keeps running under the fade-out, which ends once alpha passes 1.
    if (s->tick[PHASE_MAIN]) s->tick[PHASE_MAIN](s);
    if (s->draw[PHASE_MAIN]) s->draw[PHASE_MAIN](s, render);
    render_fill_screen(render, 0, 0, 0, s->fade_alpha);
    if (s->fade_alpha > 1) s->phase = PHASE_DONE;
}

void state_banner_show(game_state *s, int bitmap) {
    s->banner_alpha = 0;
    s->banner_bitmap = bitmap;
    s->banner_timer = BANNER_FRAMES;
}

float state_banner_advance(game_state *s) {
    // The alpha before this frame's step is returned, so the first frame draws at 0.
    float a = s->banner_alpha;
    if (s->banner_timer > BANNER_FADE_IN_UNTIL && s->banner_alpha < 1)
        s->banner_alpha = static_cast<float>(s->banner_alpha + FADE_STEP);
    if (s->banner_timer <= BANNER_FADE_OUT_FROM && s->banner_alpha > 0)
        s->banner_alpha = static_cast<float>(s->banner_alpha - FADE_STEP);
    s->banner_timer--;
    return a;
}

void state_banner_draw(game_state *s, render_context *render) {
    // The timer advances even when the bitmap is missing or out of range.
    float a = state_banner_advance(s);
    ALLEGRO_BITMAP *bmp = s->banner_bitmap >= 0 && s->banner_bitmap < RENDER_BITMAP_MAX
                              ? render->bitmaps[s->banner_bitmap]
                              : nullptr;
    if (!bmp || !render->screen) return;
    float x = render->width / 2 - al_get_bitmap_width(bmp) / 2.0f;
    // The banner is centred across the screen and lowered with alpha: an alpha of 0.5 puts it at y
    // 10.
    al_draw_tinted_bitmap(bmp, al_map_rgba_f(a, a, a, a), x, BANNER_DROP * a, 0);
}
