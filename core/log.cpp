/*
 * Writes diagnostic reports by opening the target file in append mode for each report and closing
 * it again. Each report is therefore on disk before the next call. log_error stamps its text with
 * the local time taken from the clock seam.
 */
#include "core/log.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "core/platform/clock.h"
#include "core/render.h"

bool log_append(const char *path, const char *format, ...) {
    FILE *f = fopen(path, "a");
    if (!f) {
        fprintf(stderr, "Could not open file for read: %s", path);
        return false;
    }
    va_list args;
    va_start(args, format);
    vfprintf(f, format, args);
    va_end(args);
    fclose(f);
    return true;
}

bool log_error(int error_number, const char *message) {
    tm now{};
    clock_local_now(&now);
    // Zero or a negative number has no system text, so a fixed phrase is printed instead.
    const char *reason = error_number > 0 ? strerror(error_number) : "No error number recorded";
    // The time fields are not padded: three seconds after five past nine prints as 9:5:3.
    return log_append(LOG_ERROR_FILE, "error report: \n%s\n at: %d:%d:%d\nerror code %d : %s\n\n",
                      message, now.tm_hour, now.tm_min, now.tm_sec, error_number, reason);
}

bool log_render_report(const render_context *render) {
    return log_append(LOG_RENDER_FILE,
                      "\nrender context report:\n last fps: %f\n screen scale: %d, %d, %d, %d\n"
                      " loaded pngs: %d \n buffer width: %f\n buffer height: %f\n",
                      render->fps, render->dest[0], render->dest[1], render->dest[2],
                      render->dest[3], render->bitmap_count, static_cast<double>(render->width),
                      static_cast<double>(render->height));
}

void log_remove_files() {
    remove(LOG_RENDER_FILE);
    remove(LOG_AUDIO_FILE);
    remove(LOG_ERROR_FILE);
}
