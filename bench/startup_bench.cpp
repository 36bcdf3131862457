// Start-up cost: the real game, from the entry of main to the moment its
// first frame has been presented, with the generated res.big in the working
// folder and a display. Then the title hands over to stage 1-1, which stands
// for 600 frames (30 in the sanitizer build), and the game closes its event
// source, so the same run also goes through the whole shutdown (the
// sanitizer build's leak check covers start to quit). Prints the start-up
// time and the peak resident memory at the title's first frame and after the
// stage; exits with the game's status.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/app.h"
#include "core/events.h"
#include "core/state.h"
#include "screens/title.h"
#include "stages/world1/stage_1_1.h"

namespace {
using steady = std::chrono::steady_clock;
// The sanitizer build checks start to quit through the stage's set-up and
// end, not the figures, and its frames cost a tenth of a second each.
#if defined(VORNHALT_SANITIZED)
constexpr int STAGE_FRAMES = 30;
#else
constexpr int STAGE_FRAMES = 600;
#endif

struct memory {
    long peak_kb = -1; // VmHWM: the most the process has had resident
    long now_kb = -1;  // VmRSS
};

// The kernel's own count, which takes in what Mesa and the libraries hold
// beside the game's heap.
memory read_memory() {
    memory m;
    FILE *f = fopen("/proc/self/status", "r");
    if (!f) return m;
    char line[256];
    while (fgets(line, sizeof line, f)) {
        if (strncmp(line, "VmHWM:", 6) == 0) m.peak_kb = atol(line + 6);
        if (strncmp(line, "VmRSS:", 6) == 0) m.now_kb = atol(line + 6);
    }
    fclose(f);
    return m;
}

void print_memory(const char *when, const memory &m) {
    printf("peak memory %s: VmHWM %.1f MB, resident %.1f MB\n", when, m.peak_kb / 1024.0,
           m.now_kb / 1024.0);
}

steady::time_point started;
const event_source_ops *game_events;
game_state *title = nullptr;
bool frame_asked = false, stage_made = false;
int stage_ticks = 0;
double first_frame_ms = -1.0;
memory at_title, after_stage;

game_state *bench_title() {
    title = title_new();
    return title;
}

game_state *bench_stage() {
    stage_made = true;
    return stage_1_1_new();
}

// The runner draws and presents a frame for a timer event before it waits
// again, so the wait after the first tick comes just after the first frame.
bool wait_for_frames(event_source *src, ALLEGRO_EVENT *out) {
    if (frame_asked && first_frame_ms < 0.0) {
        first_frame_ms = std::chrono::duration<double, std::milli>(steady::now() - started).count();
        at_title = read_memory();
        if (title) state_goto(title, bench_stage);
    }
    if (stage_ticks == STAGE_FRAMES) {
        after_stage = read_memory();
        return false;
    }
    if (!game_events->wait(src, out)) return false;
    if (out->type == ALLEGRO_EVENT_TIMER) {
        frame_asked = true;
        if (stage_made) stage_ticks++;
    }
    return true;
}

// Other events queued behind a tick would make the runner skip its frame;
// the figures are about frames drawn, so every tick draws.
bool draw_every_tick(event_source *) {
    return true;
}

event_source_ops ops;
} // namespace

int main(int argc, char **argv) {
    started = steady::now();
    game_events = events_get();
    ops = *game_events;
    ops.wait = wait_for_frames;
    ops.empty = draw_every_tick;
    events_set(&ops);
    int status = app_main_from(argc > 0 ? argv[0] : "vornhalt_bench_startup", bench_title);
    if (first_frame_ms < 0.0) {
        fputs("startup bench: no frame was presented\n", stderr);
        return status ? status : 1;
    }
    const char *threads = getenv("LP_NUM_THREADS");
    printf("start-up to the first presented frame: %.1f ms\n", first_frame_ms);
    printf("LP_NUM_THREADS %s\n", threads ? threads : "unset");
    print_memory("at the title's first frame", at_title);
    if (stage_ticks < STAGE_FRAMES) {
        fprintf(stderr, "startup bench: stage 1-1 ran %d of its %d frames\n", stage_ticks,
                STAGE_FRAMES);
        return status ? status : 1;
    }
    char when[64];
    snprintf(when, sizeof when, "after %d frames of stage 1-1", STAGE_FRAMES);
    print_memory(when, after_stage);
    return status;
}
