// The audio context: the sample table, the one music stream, the volumes;
// and the per-state sound queue that the frame step plays and pans.
#pragma once
#include <cstdint>

struct ALLEGRO_AUDIO_STREAM;
struct ALLEGRO_SAMPLE;

constexpr int AUDIO_SAMPLE_MAX = 1024;
constexpr int SOUND_QUEUE_MAX = 8;

struct audio_context {
    ALLEGRO_AUDIO_STREAM *music_stream;
    uint8_t music_paused;
    const char *music_name; // "" when none; callers pass texts that live for the run
    float music_volume;     // 0..1
    float sound_volume;     // 0..1
    ALLEGRO_SAMPLE *samples[AUDIO_SAMPLE_MAX]; // by SND_*; null where a load failed
    int32_t sample_count;
};

struct sound_queue {
    int32_t ids[SOUND_QUEUE_MAX];
    float xs[SOUND_QUEUE_MAX]; // level x of each sound
    float left, right;         // pan bounds
    int32_t count;
};

// The library calls behind the context that need a sound card, so tests can
// run the sound logic without one. The system seam is the default.
struct audio_ops {
    bool (*install)(); // driver, codec add-on, 8 reserved instances
    void (*uninstall)();
    void (*play_sample)(ALLEGRO_SAMPLE *sample, float gain, float pan, float speed);
    void (*stop_samples)();
    void (*destroy_sample)(ALLEGRO_SAMPLE *sample);
    // 4 buffers of 2,048 samples; null when the file cannot be opened
    ALLEGRO_AUDIO_STREAM *(*open_stream)(const char *file);
};

constexpr int AUDIO_RECORD_MAX = 32;

// Calls counted always; samples logged only by the recording seam.
struct audio_calls {
    int play, stop, pause, resume, flush;
    int played; // samples started, may exceed AUDIO_RECORD_MAX (the log keeps the first)
    const ALLEGRO_SAMPLE *played_sample[AUDIO_RECORD_MAX];
    float played_gain[AUDIO_RECORD_MAX];
    float played_pan[AUDIO_RECORD_MAX];
    float played_speed[AUDIO_RECORD_MAX];
};
extern audio_calls audio_recorded;

// The seam in use; never null.
const audio_ops *audio_ops_get();
// Installs a seam; null restores the system one.
void audio_ops_set(const audio_ops *ops);
// A seam that installs nothing, logs every sample played in audio_recorded,
// destroys nothing and opens no stream.
const audio_ops *audio_ops_recording();

// Installs the audio driver and codecs; null on failure (reported in
// "error.log").
audio_context *audio_create();
void audio_destroy(audio_context *audio);
// Appends one sample loaded from the archive to the table; false when it
// failed (the slot stays empty, the count still grows).
bool audio_load_sample(audio_context *audio, const char *path);
// Plays a sample once at the sound volume; pan -1 left, 0 centre, 1 right.
// An identifier whose load failed plays nothing.
void audio_play_sample(audio_context *audio, int id, float pan);
float audio_get_music_volume(const audio_context *audio);
// Ignored outside 0..1; applies to the current stream at once.
void audio_set_music_volume(audio_context *audio, float v);
float audio_get_sound_volume(const audio_context *audio);
// Ignored outside 0..1; applies to sounds started later.
void audio_set_sound_volume(audio_context *audio, float v);
// Streams a looping piece from the archive (loop points in seconds, end 0 for
// the whole file). While paused it resumes the old piece instead; the piece
// already playing is not restarted.
void audio_music_play(audio_context *audio, const char *file, double loop_start, double loop_end);
// Lets the stream's queued buffers play out, then drops it.
void audio_music_stop(audio_context *audio);
// Stops every sound effect, then the music.
void audio_stop_all(audio_context *audio);
bool audio_music_paused(const audio_context *audio);
void audio_music_pause(audio_context *audio);
void audio_music_resume(audio_context *audio);
// Queues a sound at level x; the ninth in a frame is dropped.
void sound_queue_push(sound_queue *queue, int id, float x);
// Plays and empties the queue, last first, panned left of left, right of
// right, centred between.
void sound_queue_flush(sound_queue *queue, audio_context *audio);
