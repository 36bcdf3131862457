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

// What the stand-in audio records, so the runner's use of it can be checked.
struct audio_calls {
    int play, stop, pause, resume, flush;
};
extern audio_calls audio_recorded;

audio_context *audio_create();
void audio_destroy(audio_context *audio);
// Appends one sample loaded from the archive to the table; false when it
// failed (the slot stays empty, the count still grows).
bool audio_load_sample(audio_context *audio, const char *path);
void audio_music_play(audio_context *audio, const char *file, double loop_start, double loop_end);
void audio_music_stop(audio_context *audio);
bool audio_music_paused(const audio_context *audio);
void audio_music_pause(audio_context *audio);
void audio_music_resume(audio_context *audio);
// Queues a sound at level x; the ninth in a frame is dropped.
void sound_queue_push(sound_queue *queue, int id, float x);
// Plays and empties the queue.
void sound_queue_flush(sound_queue *queue, audio_context *audio);
