// Start-up cost: the real game, from the entry of main to the moment its
// first frame has been presented, with the generated res.big in the working
// folder and a display. The game then closes its event source, so the same
// run also goes through the whole shutdown (the sanitizer build's leak check
// covers start to quit). Prints the figure; exits with the game's status.
#include <chrono>
#include <cstdio>

#include "core/app.h"
#include "core/events.h"

namespace {
using steady = std::chrono::steady_clock;
steady::time_point started;
const event_source_ops *game_events;
bool frame_asked = false;
double first_frame_ms = -1.0;

// The runner draws and presents a frame for a timer event before it waits
// again, so the wait after the first tick comes just after the first frame.
bool wait_for_first_frame(event_source *src, ALLEGRO_EVENT *out) {
    if (frame_asked) {
        if (first_frame_ms < 0.0)
            first_frame_ms =
                std::chrono::duration<double, std::milli>(steady::now() - started).count();
        return false;
    }
    if (!game_events->wait(src, out)) return false;
    frame_asked = out->type == ALLEGRO_EVENT_TIMER;
    return true;
}

// Other events queued behind the first tick would make the runner skip its
// frame; the figure is about the first frame, so the tick always draws.
bool draw_first_tick(event_source *src) {
    return frame_asked || game_events->empty(src);
}

event_source_ops ops;
} // namespace

int main(int argc, char **argv) {
    started = steady::now();
    game_events = events_get();
    ops = *game_events;
    ops.wait = wait_for_first_frame;
    ops.empty = draw_first_tick;
    events_set(&ops);
    int status = app_main(argc, argv);
    if (first_frame_ms < 0.0) {
        fputs("startup bench: no frame was presented\n", stderr);
        return status ? status : 1;
    }
    printf("start-up to the first presented frame: %.1f ms\n", first_frame_ms);
    return status;
}
