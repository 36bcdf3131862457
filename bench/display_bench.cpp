// Frame cost where the game really draws: the real render context on the
// display (every picture a display bitmap, the real present), silent sound,
// and each state of bench_states run through the runner's own frame, 600
// frames back to back rather than waiting for the 60 Hz timer, its clock
// stepping 1/60 s a frame. Prints the process's CPU time per frame (user and
// system of every thread: under a virtual display Mesa's software rasteriser
// draws on threads of its own, LP_NUM_THREADS of them) and the wall time per
// frame. Fails, saying which, when a picture or buffer is a memory bitmap:
// those are drawn by Allegro's software path, many times slower. Run from
// the build folder, where res.big is, with a display.
#include <allegro5/allegro.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "bench/bench_states.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/platform/clock.h"
#include "core/render.h"
#include "core/runner.h"
#include "core/state.h"
#include "level/death.h"

namespace {
constexpr int WARM_FRAMES = 60; // the first frames compile Mesa's shaders
constexpr int FRAMES = 600;
constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr double FRAME_MS = 1000.0 * FRAME_SECONDS;

long frames_run = 0;
double bench_seconds() {
    return static_cast<double>(frames_run) * FRAME_SECONDS;
}
clock_ops bench_clock;

bool is_memory(ALLEGRO_BITMAP *b) {
    return b && (al_get_bitmap_flags(b) & ALLEGRO_MEMORY_BITMAP);
}

// Says which bitmap is on the software path; true when none is.
bool all_on_display(const render_context *render) {
    bool ok = true;
    for (int i = 0; i < render->bitmap_count; i++) {
        if (!is_memory(render->bitmaps[i])) continue;
        std::fprintf(stderr, "display bench: picture %d (%s) is a memory bitmap\n", i,
                     i < BMP_COUNT ? BMP_FILES[i] : "?");
        ok = false;
    }
    const struct {
        const char *name;
        ALLEGRO_BITMAP *bitmap;
    } buffers[] = {{"the screen buffer", render->screen},
                   {"the effect buffer", render->effect},
                   {"the last frame's copy", level_old_frame},
                   {"the restarted frame's copy", level_new_frame}};
    for (const auto &b : buffers) {
        if (!is_memory(b.bitmap)) continue;
        std::fprintf(stderr, "display bench: %s is a memory bitmap\n", b.name);
        ok = false;
    }
    return ok;
}

double cpu_seconds() {
    rusage u;
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) * 1e-6;
}

void frame(const bench_state &entry, int32_t *raw, game_state *s, render_context *render,
           audio_context *audio, int f) {
    bench_press(entry, raw, s, f);
    app_frame(s, render, audio);
    s->fps = 60.0; // the measured rate would follow the clock; the bench fixes it
    frames_run++;
}

bool run_state(const bench_state &entry, render_context *render, audio_context *audio) {
    int32_t raw[RAW_INPUT_COUNT] = {};
    game_state *s = bench_start(entry, raw, render, audio);
    if (!s) return false;
    int f = 0;
    for (; f < WARM_FRAMES && s->phase == PHASE_MAIN; f++)
        frame(entry, raw, s, render, audio, f);
    const double cpu0 = cpu_seconds();
    const auto wall0 = std::chrono::steady_clock::now();
    int timed = 0;
    for (; timed < FRAMES && s->phase == PHASE_MAIN; timed++, f++)
        frame(entry, raw, s, render, audio, f);
    const double cpu = cpu_seconds() - cpu0;
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - wall0).count();
    bench_finish(s, render, audio);
    if (timed == 0) {
        std::printf("%-12s left its main phase before any frame was timed\n", entry.name);
        return true;
    }
    const double cpu_ms = 1000.0 * cpu / timed, wall_ms = 1000.0 * wall / timed;
    std::printf("%-12s cpu %.2f ms a frame (%.0f %% of one core at 60 Hz), wall %.2f ms a frame; "
                "%d frames\n",
                entry.name, cpu_ms, 100.0 * cpu_ms / FRAME_MS, wall_ms, timed);
    return true;
}
} // namespace

int main(int argc, char **argv) {
    if (!bench_open(argv[0], "display bench")) return 1;
    render_context *render = render_create(480, 270);
    if (!render) {
        std::fputs("display bench: no display (run it under X or xvfb-run)\n", stderr);
        return 1;
    }
    const int flags = al_get_new_bitmap_flags();
    audio_context *audio = bench_load(render);
    if (!audio) return 1;
    if (al_get_new_bitmap_flags() != flags) {
        std::fprintf(stderr,
                     "display bench: loading changed the new-bitmap flags from %#x to %#x\n", flags,
                     al_get_new_bitmap_flags());
        return 1;
    }
    level_transition_bitmaps_create(render);
    if (!all_on_display(render)) return 1;
    const char *threads = std::getenv("LP_NUM_THREADS");
    std::printf("display %dx%d, LP_NUM_THREADS %s, %d cores\n",
                al_get_display_width(render->display), al_get_display_height(render->display),
                threads ? threads : "unset", al_get_cpu_count());
    bench_clock = *clock_get();
    bench_clock.seconds = bench_seconds;
    clock_set(&bench_clock);
    for (int i = 0; i < BENCH_STATE_COUNT; i++)
        if (bench_selected(argc, argv, BENCH_STATES[i]) &&
            !run_state(BENCH_STATES[i], render, audio))
            return 1;
    clock_set(nullptr);
    level_transition_bitmaps_destroy();
    bench_close(render, audio);
    return 0;
}
