/*
 * Wraps the audio library behind a swappable table of calls so the sound logic runs with or
 * without a sound card. The context holds the loaded samples, at most one music stream and the two
 * volumes; play, stop, pause and resume change the stream and the paused flag together. Calls to
 * play, stop, pause, resume and flush are counted in audio_recorded whichever table is installed.
 * audio_create must succeed before samples load, and audio_destroy stops and frees them before
 * uninstalling the driver.
 */
#include "core/audio.h"

#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_audio.h>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/log.h"

audio_calls audio_recorded;

namespace {
constexpr int RESERVED_SAMPLES = 8;
constexpr size_t STREAM_BUFFERS = 4;
constexpr unsigned STREAM_BUFFER_SAMPLES = 2048;
constexpr float NORMAL_SPEED = 1.0f;
constexpr float DEFAULT_VOLUME = 0.5f;

bool system_install() {
    if (!al_install_audio()) return false;
    // A failure after the driver is installed undoes the install, so a null context never leaves
    // the driver running.
    if (!al_init_acodec_addon() || !al_reserve_samples(RESERVED_SAMPLES)) {
        al_uninstall_audio();
        return false;
    }
    return true;
}

void system_play(ALLEGRO_SAMPLE *sample, float gain, float pan, float speed) {
    al_play_sample(sample, gain, pan, speed, ALLEGRO_PLAYMODE_ONCE, nullptr);
}

ALLEGRO_AUDIO_STREAM *system_open_stream(const char *file) {
    return al_load_audio_stream(file, STREAM_BUFFERS, STREAM_BUFFER_SAMPLES);
}

constexpr audio_ops SYSTEM_AUDIO = {system_install,  al_uninstall_audio, system_play,
                                    al_stop_samples, al_destroy_sample,  system_open_stream};

bool recording_install() {
    return true;
}
void recording_nothing() {}
void recording_play(ALLEGRO_SAMPLE *sample, float gain, float pan, float speed) {
    // The counter grows on every call, even past the log's size, so a test can tell how many were
    // dropped; only the first AUDIO_RECORD_MAX are stored.
    int n = audio_recorded.played++;
    if (n < 0 || n >= AUDIO_RECORD_MAX) return;
    audio_recorded.played_sample[n] = sample;
    audio_recorded.played_gain[n] = gain;
    audio_recorded.played_pan[n] = pan;
    audio_recorded.played_speed[n] = speed;
}
void recording_destroy(ALLEGRO_SAMPLE *) {}
ALLEGRO_AUDIO_STREAM *recording_open_stream(const char *) {
    return nullptr;
}

constexpr audio_ops RECORDING_AUDIO = {recording_install, recording_nothing, recording_play,
                                       recording_nothing, recording_destroy, recording_open_stream};

// Switching tables between audio_create and audio_destroy would pair one table's install with
// another's uninstall.
const audio_ops *ops = &SYSTEM_AUDIO;

bool volume_in_range(float v) {
    return v >= 0.0f && v <= 1.0f;
}

// Between pieces the queued buffers play out so the piece ends without a
// click; at shutdown nobody is left to hear them, and the drain would hold
// the quit for a fifth of a second.
void drop_stream(audio_context *audio, bool drain) {
    if (drain) al_drain_audio_stream(audio->music_stream);
    al_destroy_audio_stream(audio->music_stream);
    audio->music_stream = nullptr;
}
} // namespace

const audio_ops *audio_ops_get() {
    return ops;
}
void audio_ops_set(const audio_ops *o) {
    ops = o ? o : &SYSTEM_AUDIO;
}
const audio_ops *audio_ops_recording() {
    return &RECORDING_AUDIO;
}

audio_context *audio_create() {
    audio_context *audio = new audio_context{};
    if (!ops->install()) {
        int err = errno;
        log_error(err, "Could not load audio system");
        fputs("Could not start core game system. Details in error.log\n", stderr);
        delete audio;
        return nullptr;
    }
    // An empty name rather than null, so the strcmp in audio_music_play never meets a null
    // pointer.
    audio->music_name = "";
    audio->music_volume = DEFAULT_VOLUME;
    audio->sound_volume = DEFAULT_VOLUME;
    return audio;
}

void audio_destroy(audio_context *audio) {
    if (!audio) return;
    ops->stop_samples();
    if (audio->music_stream) drop_stream(audio, false);
    for (int i = 0; i < audio->sample_count; i++)
        if (audio->samples[i]) ops->destroy_sample(audio->samples[i]);
    delete audio;
    ops->uninstall();
}

bool audio_load_sample(audio_context *audio, const char *path) {
    ALLEGRO_SAMPLE *smp = nullptr;
    if (audio->sample_count < AUDIO_SAMPLE_MAX) {
        // Without an installed driver (the recording table) the slot is filled with null rather
        // than loaded, so identifiers still line up with SND_* positions.
        smp = al_is_audio_installed() ? al_load_sample(path) : nullptr;
        audio->samples[audio->sample_count++] = smp;
    }
    if (!smp) fprintf(stderr, "Could not load -- %s", path);
    return smp != nullptr;
}

void audio_play_sample(audio_context *audio, int id, float pan) {
    if (id < 0 || id >= AUDIO_SAMPLE_MAX || !audio->samples[id]) return;
    ops->play_sample(audio->samples[id], audio->sound_volume, pan, NORMAL_SPEED);
}

float audio_get_music_volume(const audio_context *audio) {
    return audio->music_volume;
}

void audio_set_music_volume(audio_context *audio, float v) {
    if (!volume_in_range(v)) return;
    audio->music_volume = v;
    if (audio->music_stream) al_set_audio_stream_gain(audio->music_stream, v);
}

float audio_get_sound_volume(const audio_context *audio) {
    return audio->sound_volume;
}

void audio_set_sound_volume(audio_context *audio, float v) {
    if (volume_in_range(v)) audio->sound_volume = v;
}

void audio_music_play(audio_context *audio, const char *file, double loop_start, double loop_end) {
    audio_recorded.play++;
    // While paused, any request just resumes the current stream, whatever file it names.
    if (audio->music_paused) {
        audio->music_paused = 0;
        if (audio->music_stream) al_set_audio_stream_playing(audio->music_stream, true);
        return;
    }
    // Names are compared as text, so asking again for the playing piece does nothing, and a play
    // after audio_music_stop starts over because stop blanks the name.
    if (strcmp(audio->music_name, file) == 0) return;
    ops->stop_samples();
    bool had_stream = audio->music_stream != nullptr;
    if (had_stream) drop_stream(audio, true);
    audio->music_stream = ops->open_stream(file);
    if (!audio->music_stream) {
        // The old piece is gone: forget it, or asking for it again would
        // count as already playing and stay silent.
        if (had_stream) audio->music_name = "";
        return;
    }
    audio->music_name = file;
    if (volume_in_range(audio->music_volume))
        al_set_audio_stream_gain(audio->music_stream, audio->music_volume);
    al_set_audio_stream_playmode(audio->music_stream, ALLEGRO_PLAYMODE_LOOP);
    // Example: loop_start 4.0 and loop_end 60.0 loop between those seconds; loop_end 0 keeps the
    // stream's own loop over the whole file.
    if (loop_end != 0) al_set_audio_stream_loop_secs(audio->music_stream, loop_start, loop_end);
    al_attach_audio_stream_to_mixer(audio->music_stream, al_get_default_mixer());
}

void audio_music_stop(audio_context *audio) {
    audio_recorded.stop++;
    // With no stream the paused flag and name are left untouched, so a paused context with no
    // stream stays paused.
    if (!audio->music_stream) return;
    drop_stream(audio, true);
    audio->music_paused = 0;
    audio->music_name = "";
}

void audio_stop_all(audio_context *audio) {
    ops->stop_samples();
    audio_music_stop(audio);
}

bool audio_music_paused(const audio_context *audio) {
    return audio->music_paused != 0;
}

void audio_music_pause(audio_context *audio) {
    audio_recorded.pause++;
    // The flag is set even with no stream, so the next audio_music_play only clears it instead of
    // opening a piece.
    audio->music_paused = 1;
    if (audio->music_stream) al_set_audio_stream_playing(audio->music_stream, false);
}

void audio_music_resume(audio_context *audio) {
    audio_recorded.resume++;
    audio->music_paused = 0;
    if (audio->music_stream) al_set_audio_stream_playing(audio->music_stream, true);
}

void sound_queue_push(sound_queue *queue, int id, float x) {
    if (queue->count < 0 || queue->count >= SOUND_QUEUE_MAX) return;
    queue->ids[queue->count] = id;
    queue->xs[queue->count] = x;
    queue->count++;
}

void sound_queue_flush(sound_queue *queue, audio_context *audio) {
    audio_recorded.flush++;
    // The cap keeps the loop inside the arrays even if count was set past the maximum; a count
    // below zero plays nothing.
    int n = queue->count > SOUND_QUEUE_MAX ? SOUND_QUEUE_MAX : queue->count;
    for (int i = n - 1; i >= 0; i--) {
        float x = queue->xs[i];
        // Example with left 100 and right 300: x 50 pans -1, x 350 pans 1, and x 100 or 300 stays
        // centred because the tests are strict.
        float pan = x < queue->left ? -1.0f : x > queue->right ? 1.0f : 0.0f;
        audio_play_sample(audio, queue->ids[i], pan);
    }
    queue->count = 0;
}
