/*
 * Checks the log module: error reports appended to error.log with a pinned clock time and the
 * errno text, the render context report, removal of the log files, and a failed open reported on
 * stderr. The tests look only at what lands in the files and on stderr.
 */
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

#include "core/log.h"
#include "core/platform/clock.h"
#include "core/render.h"
#include "tests/support/scratch_dir.h"

namespace {
time_t fixed_now() {
    return 0;
}
void fixed_local(time_t, tm *out) {
    *out = {};
    out->tm_hour = 9;
    out->tm_min = 5;
    out->tm_sec = 3;
}
double no_seconds() {
    return 0;
}
// Time 0, a local time of 09:05:03 and zero seconds; the report prints the time unpadded as 9:5:3.
constexpr clock_ops NINE_O_FIVE = {fixed_now, fixed_local, no_seconds};

// Installs the fixed clock for its scope and calls clock_set(nullptr) when destroyed, so later
// tests do not keep the pinned time.
struct pinned_clock {
    pinned_clock() { clock_set(&NINE_O_FIVE); }
    ~pinned_clock() { clock_set(nullptr); }
};
} // namespace

TEST(Log, ErrorReportsAppendWithTimeAndErrorText) {
    scratch_dir dir;
    pinned_clock clock;
    EXPECT_TRUE(log_error(0, "Cannot activate video system"));
    // The message's own trailing space and newline are kept, so a blank line comes before " at:".
    // Error code 0 gets a fixed text rather than strerror's.
    EXPECT_TRUE(log_error(ENOENT, "State creation failed. Game exited. \n"));
    std::string expect = "error report: \nCannot activate video system\n at: 9:5:3\n"
                         "error code 0 : No error number recorded\n\n"
                         "error report: \nState creation failed. Game exited. \n\n at: 9:5:3\n"
                         "error code 2 : " +
                         std::string(strerror(ENOENT)) + "\n\n";
    EXPECT_EQ(dir.read("error.log"), expect);
}

TEST(Log, RenderReportAndRemoval) {
    scratch_dir dir;
    render_context r{};
    r.width = 480;
    r.height = 270;
    r.dest[2] = 1280;
    r.dest[3] = 720;
    EXPECT_TRUE(log_render_report(&r));
    EXPECT_EQ(dir.read("render_context.log"),
              "\nrender context report:\n last fps: 0.000000\n screen scale: 0, 0, 1280, 720\n"
              " loaded pngs: 0 \n buffer width: 480.000000\n buffer height: 270.000000\n");
    log_append("audio_context.log", "x");
    log_remove_files();
    // Reading either file afterwards gives an empty string.
    log_remove_files(); // missing files are no error
    EXPECT_EQ(dir.read("render_context.log"), "");
    EXPECT_EQ(dir.read("audio_context.log"), "");
}

TEST(Log, UnopenablePathIsReportedOnStderr) {
    testing::internal::CaptureStderr();
    // A failed open returns false and prints the path on stderr with no trailing newline.
    EXPECT_FALSE(log_append("/nonexistent-folder/x.log", "%d", 1));
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Could not open file for read: /nonexistent-folder/x.log");
}
