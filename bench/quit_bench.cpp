// Quit cost: the real game started at the world map, with the generated
// res.big in the working folder and a display. Once the map has been up for
// a while, Escape goes down; the figures run from that quit request, and
// from the last frame the game presented, to the end of its process. Each
// run is a child process, so the end includes everything after main's
// return (Allegro's own shutdown, the libraries', the kernel's); the child
// frees everything as the game does, and in the sanitizer build checks
// its leaks.
//
//   vornhalt_bench_quit [RUNS]     RUNS quits (3 by default); prints each,
//                                  then the median and the worst
// Exits with the first failing child's status.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

#include "core/app.h"
#include "core/events.h"
#include "core/platform/clock.h"
#include "screens/map.h"

namespace {
using steady = std::chrono::steady_clock;
constexpr int MAP_FRAMES = 90; // the map has faded in and its music plays

struct times {
    double request; // seconds on the steady clock, shared by both processes
    double last_frame;
};

double steady_seconds() {
    return std::chrono::duration<double>(steady::now().time_since_epoch()).count();
}

times marks{-1.0, -1.0};
const event_source_ops *game_events;
event_source_ops ops;
int timer_events = 0;

// The frame step presents through render_present, the one reader of the
// frame clock, so the last read is the last presented frame.
const clock_ops *game_clock;
clock_ops frame_clock;
double read_frame_clock() {
    marks.last_frame = steady_seconds();
    return game_clock->seconds();
}

// Escape goes down once, in place of the event after the map's 90th tick.
bool wait_then_quit(event_source *src, ALLEGRO_EVENT *out) {
    if (marks.request < 0.0 && timer_events >= MAP_FRAMES) {
        *out = {};
        out->type = ALLEGRO_EVENT_KEY_DOWN;
        out->keyboard.keycode = ALLEGRO_KEY_ESCAPE;
        marks.request = steady_seconds();
        return true;
    }
    if (!game_events->wait(src, out)) return false;
    if (out->type == ALLEGRO_EVENT_TIMER) timer_events++;
    return true;
}

// The child: the game, and its two marks back through the pipe.
[[noreturn]] void run_game(const char *argv0, int out) {
    game_events = events_get();
    ops = *game_events;
    ops.wait = wait_then_quit;
    events_set(&ops);
    game_clock = clock_get();
    frame_clock = *game_clock;
    frame_clock.seconds = read_frame_clock;
    clock_set(&frame_clock);
    int status = app_main_from(argv0, map_new);
    if (write(out, &marks, sizeof marks) != static_cast<ssize_t>(sizeof marks) && status == 0)
        status = 1;
    close(out);
    exit(status);
}

// One quit; false (status set) when the child failed or never quit.
bool one_quit(const char *argv0, double *from_request, double *after_frame, int *status) {
    int pipe_fds[2];
    if (pipe(pipe_fds) != 0) return false;
    fflush(stdout);
    pid_t child = fork();
    if (child < 0) return false;
    if (child == 0) {
        close(pipe_fds[0]);
        run_game(argv0, pipe_fds[1]);
    }
    close(pipe_fds[1]);
    times got{-1.0, -1.0};
    ssize_t n = read(pipe_fds[0], &got, sizeof got);
    close(pipe_fds[0]);
    int wstatus = 0;
    waitpid(child, &wstatus, 0);
    const double ended = steady_seconds();
    *status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    if (*status != 0) return false;
    if (n != static_cast<ssize_t>(sizeof got) || got.request < 0.0 || got.last_frame < 0.0) {
        fputs("quit bench: the game never got its quit request\n", stderr);
        *status = 1;
        return false;
    }
    *from_request = (ended - got.request) * 1000.0;
    *after_frame = (ended - got.last_frame) * 1000.0;
    return true;
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}
} // namespace

int main(int argc, char **argv) {
    const int runs = argc > 1 ? std::max(1, atoi(argv[1])) : 3;
    std::vector<double> from_request, after_frame;
    for (int i = 0; i < runs; i++) {
        double request_ms = 0.0, frame_ms = 0.0;
        int status = 0;
        if (!one_quit(argv[0], &request_ms, &frame_ms, &status)) {
            fprintf(stderr, "quit bench: run %d failed with status %d\n", i + 1, status);
            return status ? status : 1;
        }
        printf("quit from the map, run %d: %.0f ms from the request, %.0f ms after the last "
               "frame\n",
               i + 1, request_ms, frame_ms);
        from_request.push_back(request_ms);
        after_frame.push_back(frame_ms);
    }
    printf("quit from the map to the process's end: median %.0f ms from the request (worst "
           "%.0f), %.0f ms after the last drawn frame (worst %.0f)\n",
           median(from_request), *std::max_element(from_request.begin(), from_request.end()),
           median(after_frame), *std::max_element(after_frame.begin(), after_frame.end()));
    return 0;
}
