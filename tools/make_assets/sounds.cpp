/*
 * Synthesises every sound that SND_FILES lists from nothing but its file name, and packs each one
 * into an archive entry. cue_of picks a cue kind from the first word rule whose word the name
 * contains. name_hash of the name sets a pitch shift and the noise seed, and for plain tones it
 * also sets the length and pitch multiple, so every run gives the same samples. sounds_write runs
 * encode_one for each file through parallel_for, and each job writes only its own slot. Results
 * are appended in SND_FILES order. Names ending ".wav" become WAV data, and all others become
 * Vorbis.
 */
#include "tools/make_assets/make_assets.h"

#include <cmath>
#include <cstring>

#include "core/assets.h"

namespace {
constexpr float PI = 3.14159265f;

enum cue_kind { CUE_TONE, CUE_JUMP, CUE_COIN, CUE_STOMP, CUE_PIPE, CUE_DEATH, CUE_BOOM, CUE_BLIP };

struct cue_rule {
    const char *word; // matched anywhere in the file name, case-insensitive
    cue_kind kind;
};

// First match wins, so the specific words come before the general ones.
constexpr cue_rule CUE_RULES[] = {
    {"jump", CUE_JUMP},   {"boing", CUE_JUMP}, {"spring", CUE_JUMP}, {"coin", CUE_COIN},
    {"one_up", CUE_COIN}, {"ring", CUE_COIN},  {"tada", CUE_COIN},   {"victory", CUE_COIN},
    {"stomp", CUE_STOMP}, {"kick", CUE_STOMP}, {"bump", CUE_STOMP},  {"pop", CUE_STOMP},
    {"poof", CUE_STOMP},  {"pipe", CUE_PIPE},  {"warp", CUE_PIPE},   {"death", CUE_DEATH},
    {"die", CUE_DEATH},   {"ouch", CUE_DEATH}, {"boom", CUE_BOOM},   {"thunder", CUE_BOOM},
    {"cannon", CUE_BOOM}, {"roar", CUE_BOOM},  {"giant", CUE_BOOM},  {"fall", CUE_BOOM},
    {"flip", CUE_BLIP},   {"text", CUE_BLIP},  {"type", CUE_BLIP},
};

// Tries the word at every position with a case-insensitive compare, so "BigJump.ogg" contains
// "jump".
bool contains_word(const char *name, const char *word) {
    size_t n = strlen(word);
    for (const char *p = name; *p; p++)
        if (strncasecmp(p, word, n) == 0) return true;
    return false;
}

cue_kind cue_of(const char *file) {
    for (const cue_rule &r : CUE_RULES)
        if (contains_word(file, r.word)) return r.kind;
    return CUE_TONE;
}

// A half-duty square wave of amplitude 0.5, switching sign halfway through each cycle of phase.
float square(float phase) {
    return std::fmod(phase, 1.0f) < 0.5f ? 0.5f : -0.5f;
}

// Small deterministic noise, so every run writes the same bytes.
struct noise {
    uint32_t s;
    float next() {
        // A linear congruential step. The top 24 bits divided by 2^23 give 0 to just under 2,
        // which the subtraction shifts to -1 up to just under 1.
        s = s * 1664525u + 1013904223u;
        return static_cast<float>(s >> 8) / 8388608.0f - 1.0f;
    }
};

struct synth_job {
    const char *file;
    archive_entry entry;
};

// The pull callback for vorbis_encode: each call copies count samples from the cursor and moves it
// on, so successive calls stream the buffer in order.
void copy_pcm(void *ctx, float *out, int count) {
    auto *src = static_cast<const float **>(ctx);
    memcpy(out, *src, sizeof(float) * static_cast<size_t>(count));
    *src += count;
}

void encode_one(void *ctx, int i) {
    synth_job &job = static_cast<synth_job *>(ctx)[i];
    std::vector<float> pcm = sound_synthesise(job.file);
    job.entry.name = job.file;
    size_t len = strlen(job.file);
    // len > 4 keeps a bare ".wav" from counting; every other name goes to Vorbis.
    if (len > 4 && strcmp(job.file + len - 4, ".wav") == 0) {
        job.entry.data = wav_encode(pcm);
    } else {
        const float *cursor = pcm.data();
        job.entry.data =
            vorbis_encode(copy_pcm, &cursor, static_cast<int64_t>(pcm.size()), 0.1f, 1000 + i);
    }
}
} // namespace

std::vector<float> sound_synthesise(const char *file) {
    const uint32_t h = name_hash(file);
    // shift runs from 1 to 1.5 in steps of 1/24; for example, h % 13 = 6 gives 1.25.
    const float shift = 1.0f + static_cast<float>(h % 13) / 24.0f; // each cue its own pitch
    const cue_kind kind = cue_of(file);
    float seconds = 0.2f;
    switch (kind) {
    case CUE_JUMP:
        seconds = 0.18f;
        break;
    case CUE_COIN:
        seconds = 0.3f;
        break;
    case CUE_STOMP:
        seconds = 0.12f;
        break;
    case CUE_PIPE:
        seconds = 0.45f;
        break;
    case CUE_DEATH:
        seconds = 0.6f;
        break;
    case CUE_BOOM:
        seconds = 0.5f;
        break;
    case CUE_BLIP:
        seconds = 0.08f;
        break;
    case CUE_TONE:
        // Plain tones last 0.15 to 0.35 s, in 0.05 s steps chosen by h % 5.
        seconds = 0.15f + static_cast<float>(h % 5) * 0.05f;
        break;
    }
    const int n = static_cast<int>(seconds * AUDIO_RATE);
    std::vector<float> pcm(static_cast<size_t>(n));
    noise rng{h};
    float phase = 0.0f, low = 0.0f;
    for (int i = 0; i < n; i++) {
        const float t = static_cast<float>(i) / AUDIO_RATE;
        const float u = t / seconds; // 0..1 through the cue
        // A linear fall to silence across the cue, times an attack ramp that reaches 1 at t =
        // 1/400 s, so the first sample does not start at full level.
        const float fade = (1.0f - u) * std::fmin(1.0f, t * 400.0f);
        float freq = 440.0f, v = 0.0f;
        switch (kind) {
        case CUE_JUMP:
            freq = (300.0f + 500.0f * u) * shift;
            break;
        case CUE_COIN:
            freq = (u < 0.3f ? 988.0f : 1319.0f) * shift;
            break;
        case CUE_STOMP:
            freq = (180.0f - 120.0f * u) * shift;
            break;
        case CUE_PIPE:
            // Slides from 600 to 150 Hz times shift, and drops to 0.8 of that during the second
            // half of each sixth of the cue.
            freq = (600.0f - 450.0f * u) * shift * (std::fmod(u * 6.0f, 1.0f) < 0.5f ? 1.0f : 0.8f);
            break;
        case CUE_DEATH:
            // Steps down by a quarter four times: 660, 495, about 371 and about 278 Hz, each times
            // shift.
            freq = 660.0f * shift * std::pow(0.75f, std::floor(u * 4.0f));
            break;
        case CUE_BLIP:
            freq = 1200.0f * shift;
            break;
        case CUE_BOOM:
        case CUE_TONE:
            // 220 Hz times shift, times 1 to 4 chosen by h % 4; boom computes this but never reads
            // it.
            freq = 220.0f * shift * (1.0f + static_cast<float>(h % 4));
            break;
        }
        // Phase counts cycles, so its fractional part is the position within the current wave.
        phase += freq / AUDIO_RATE;
        switch (kind) {
        case CUE_BOOM:
            // A one-pole low-pass of the noise, scaled up by 2.5 because the smoothing shrinks its
            // swing.
            low += 0.08f * (rng.next() - low);
            v = 2.5f * low;
            break;
        case CUE_STOMP:
            // A sine with noise that fades out over the cue.
            v = std::sin(2.0f * PI * phase) + 0.3f * rng.next() * (1.0f - u);
            break;
        case CUE_TONE:
            // A triangle wave running between -0.7 and 0.7.
            v = 0.7f * (2.0f * std::fabs(2.0f * std::fmod(phase, 1.0f) - 1.0f) - 1.0f);
            break;
        default:
            v = square(phase);
            break;
        }
        pcm[static_cast<size_t>(i)] = 0.5f * v * fade;
    }
    return pcm;
}

void sounds_write(std::vector<archive_entry> &out, int threads) {
    std::vector<synth_job> jobs(SND_COUNT);
    for (int i = 0; i < SND_COUNT; i++)
        jobs[static_cast<size_t>(i)].file = SND_FILES[i];
    // Each index i reaches only jobs[i], so the jobs share nothing. Appending after every job ends
    // keeps SND_FILES order at any thread count.
    parallel_for(SND_COUNT, threads, encode_one, jobs.data());
    for (synth_job &job : jobs)
        out.push_back(std::move(job.entry));
}
