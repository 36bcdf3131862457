/*
 * Runs the game as a chain of states over one shared profile: each finished state is freed and its
 * named successor built, until none is named or a factory returns null.
 */
#include "core/app.h"

#include <cstdio>

#include "core/log.h"
#include "core/runner.h"
#include "level/death.h"
#include "screens/services.h"

namespace {
// A factory that cannot make its record leaves nothing to run.
game_state *create_state(state_factory factory) {
    game_state *s = factory();
    if (!s)
        log_error(0, "State creation failed. Game exited. \n");
    else
        s->next = factory;
    return s;
}
} // namespace

void app_run(state_factory first, render_context *render, audio_context *audio) {
    profile *prof = profile_new();
    if (!prof) {
        log_error(0, "State creation failed. Game exited. \n");
        return;
    }
    game_state *s = create_state(first);
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    filesel_make_folders();
    photo_make_folders();
    level_transition_bitmaps_create(render);
    while (s) {
        app_run_state(s, render, audio, prof);
        state_factory next = s->next;
        state_free(s);
        s = next ? create_state(next) : nullptr;
    }
    level_transition_bitmaps_destroy();
    delete prof;
}
