// Diagnostic reports appended to small text files in the working directory.
// main deletes them at every start, so they describe the last run only.
#pragma once

struct render_context;

constexpr const char *LOG_ERROR_FILE = "error.log";
constexpr const char *LOG_RENDER_FILE = "render_context.log";
constexpr const char *LOG_AUDIO_FILE = "audio_context.log";

// Appends formatted text to path; false (and a line on stderr) when the file
// cannot be opened.
bool log_append(const char *path, const char *format, ...) __attribute__((format(printf, 2, 3)));
// Appends an error report with the local time and the error number's text.
bool log_error(int error_number, const char *message);
// Appends the render context's state to "render_context.log".
bool log_render_report(const render_context *render);
// Removes the three log files; a missing file is no error.
void log_remove_files();
