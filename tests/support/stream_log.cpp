/*
 * Copies the recording audio operations, swaps in an open_stream that logs each file name to the
 * live guard and returns null, and installs the copy until the guard ends.
 */
#include "tests/support/stream_log.h"

#include "core/audio.h"

namespace {
stream_log_guard *active = nullptr;
audio_ops ops;

ALLEGRO_AUDIO_STREAM *note_stream(const char *file) {
    if (active) active->asked.push_back(file);
    return nullptr;
}
} // namespace

stream_log_guard::stream_log_guard() {
    ops = *audio_ops_recording();
    ops.open_stream = note_stream;
    active = this;
    audio_ops_set(&ops);
}

stream_log_guard::~stream_log_guard() {
    audio_ops_set(nullptr);
    active = nullptr;
}
