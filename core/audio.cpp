#include "core/audio.h"

#include <allegro5/allegro_audio.h>
#include <cstdio>

audio_calls audio_recorded;

audio_context *audio_create() {
    audio_context *audio = new audio_context{};
    audio->music_name = "";
    audio->music_volume = 0.5f;
    audio->sound_volume = 0.5f;
    return audio;
}

void audio_destroy(audio_context *audio) { delete audio; }

void audio_music_play(audio_context *audio, const char *file, double, double) {
    audio_recorded.play++;
    audio->music_name = file;
    audio->music_paused = 0;
}

void audio_music_stop(audio_context *audio) {
    audio_recorded.stop++;
    audio->music_name = "";
}

bool audio_music_paused(const audio_context *audio) { return audio->music_paused != 0; }

void audio_music_pause(audio_context *audio) {
    audio_recorded.pause++;
    audio->music_paused = 1;
}

void audio_music_resume(audio_context *audio) {
    audio_recorded.resume++;
    audio->music_paused = 0;
}

void sound_queue_push(sound_queue *queue, int id, float x) {
    if (queue->count >= SOUND_QUEUE_MAX) return;
    queue->ids[queue->count] = id;
    queue->xs[queue->count] = x;
    queue->count++;
}

void sound_queue_flush(sound_queue *queue, audio_context *) {
    audio_recorded.flush++;
    queue->count = 0;
}

bool audio_load_sample(audio_context *audio, const char *path) {
    if (audio->sample_count >= AUDIO_SAMPLE_MAX) return false;
    ALLEGRO_SAMPLE *smp = al_is_audio_installed() ? al_load_sample(path) : nullptr;
    audio->samples[audio->sample_count++] = smp;
    if (!smp) fprintf(stderr, "Could not load -- %s", path);
    return smp != nullptr;
}
