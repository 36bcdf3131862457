/*
 * Starts the program. It installs Allegro, seeds the game's random numbers, creates the render and
 * audio contexts, mounts the resource archive through PhysFS, and loads input, the font and the
 * assets. It then runs the first state and tears everything down afterwards. The first state is
 * the title, or the debug stage when the first argument is --debug-stage. Settings are read just
 * before the run and written just after it, so unlocks gained in play reach the file.
 */
#include "core/app.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_physfs.h>
#include <allegro5/allegro_ttf.h>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <physfs.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/log.h"
#include "core/platform/clock.h"
#include "core/platform/game_rand.h"
#include "core/render.h"
#include "core/settings.h"
#include "level/photo.h"
#include "screens/services.h"
#include "stages/debug_stage.h"

namespace {
constexpr float SCREEN_W = 480.0f;
constexpr float SCREEN_H = 270.0f;
constexpr int FONT_SIZE = 8;

// The contexts are released here rather than left to the process exit, so a
// failed start leaks nothing.
int load_failure(render_context *render, audio_context *audio) {
    render_destroy(render);
    audio_destroy(audio);
    fputs("Game load failure\n", stderr);
    return 1;
}

bool mount_archive(const char *argv0) {
    if (!PHYSFS_init(argv0)) {
        fputs("Could not init PhysFS\n", stderr);
        return false;
    }
    PHYSFS_mount("res.big", nullptr, 0);
    al_set_standard_file_interface();
    // From here on, Allegro's file opens on this thread go through PhysFS, so font.ttf and the
    // assets are read via the mounted paths.
    al_set_physfs_file_interface();
    return true;
}
} // namespace

int app_main(int argc, char **argv) {
    const bool debug_stage = argc > 1 && strcmp(argv[1], "--debug-stage") == 0;
    return app_main_from(argv[0], debug_stage ? debug_stage_new : title_new);
}

int app_main_from(const char *argv0, state_factory first) {
    if (!al_install_system(ALLEGRO_VERSION_INT, atexit)) return load_failure(nullptr, nullptr);
    log_remove_files();
    game_srand(static_cast<uint32_t>(clock_now()));
    render_context *render = render_create(SCREEN_W, SCREEN_H);
    audio_context *audio = audio_create();
    // Any failure after the contexts are created goes through load_failure, which releases both
    // contexts and prints the failure.
    if (!mount_archive(argv0)) return load_failure(render, audio);
    if (!render || !audio) return load_failure(render, audio);
    if (!input_init()) return load_failure(render, audio);
    render->font = al_load_ttf_font("font.ttf", FONT_SIZE, 0);
    if (!render->font) return load_failure(render, audio);
    assets_load_all(render, audio);
    al_set_app_name("vornhalt");
    settings_load();
    app_run(first, render, audio);
    // Runs only after app_run returns, so unlocks set by the ending screens are written at exit.
    settings_save();
    photo_copy_reset();
    render_destroy(render);
    audio_destroy(audio);
    PHYSFS_deinit();
    return 0;
}
