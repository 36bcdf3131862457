/*
 * Runs the game two ways. As a separate process in an empty scratch folder, the missing archive
 * must make it print one error line and exit with 1. In-process, app_run is driven by scripted
 * events that tick the timer and press a key, and the script's counters show the window opened and
 * closed once and that the run ended early.
 */
#include <array>
#include <cstdio>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

#include "core/app.h"
#include "core/audio.h"
#include "core/render.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/scripted_events.h"

namespace {
// Runs a command, returning its exit status and what it wrote on stderr.
int run(const std::string &cmd, std::string *err) {
    // Order matters: 2>&1 first sends stderr into the pipe, then >/dev/null discards stdout, so
    // only stderr is read.
    FILE *p = popen((cmd + " 2>&1 >/dev/null").c_str(), "r");
    std::array<char, 256> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p))
        err->append(buf.data(), n);
    int status = pclose(p);
    // A process ended by a signal reports -1 rather than an exit code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
} // namespace

TEST(Startup, WithoutTheArchiveTheGameFailsToLoad) {
    scratch_dir dir;
    std::string err;
    int status = run(std::string(VORNHALT_BINARY_DIR) + "/vornhalt", &err);
    EXPECT_EQ(status, 1);
    EXPECT_EQ(err, "Game load failure\n");
}

TEST(Startup, DefaultStateRunsUntilEscape) {
    scratch_dir dir;
    render_context *render = new render_context{};
    render->width = 480;
    render->height = 270;
    audio_context *audio = audio_create();
    scripted_events script;
    scripted_events_guard guard(&script);
    script.timer(3);
    // 59 is Allegro's escape key code; the press should end app_run.
    script.key(59, true);
    script.timer(3);
    script.timer(100); // never reached: the program has ended
    app_run(state_new_default, render, audio);
    EXPECT_EQ(script.opened, 1);
    EXPECT_EQ(script.closed, 1);
    // next short of the end shows the last timer event was never taken.
    EXPECT_LT(script.next, script.events.size());
    audio_destroy(audio);
    delete render;
}
