#include "tools/make_assets/make_assets.h"

#include <cmath>
#include <cstring>

#include "screens/music.h"

namespace {
constexpr double PI = 3.14159265358979;
constexpr double TAIL = 1.0; // seconds written past the loop end
constexpr double SHORT_LOOP =
    24.0;                 // seconds of a track whose loop end lies past any sensible length
constexpr int STEPS = 16; // melody steps per phrase

// Pentatonic scales in semitones above the root.
constexpr int SCALES[2][5] = {{0, 2, 4, 7, 9}, {0, 3, 5, 7, 10}};

// One looping tune. Time inside the loop is folded back to the loop start,
// and every note's envelope closes on its step boundary; with the loop an
// exact whole number of steps, the seam at the loop end is silent-to-silent
// and cannot click.
struct tune {
    double loop_start, loop_len;
    double step, intro_step; // seconds per melody step in the loop and the intro
    double root;             // Hz
    int scale;
    int melody[STEPS], intro[STEPS];
    int64_t pos, frames;
};

uint32_t lcg(uint32_t &s) {
    s = s * 1103515245u + 12345u;
    return s >> 16;
}

double fit_step(double span, double wanted) {
    if (span <= 0.0) return wanted;
    double n = std::floor(span / wanted + 0.5);
    return span / (n < 1.0 ? 1.0 : n);
}

tune tune_make(const music_desc &track) {
    tune t{};
    uint32_t s = name_hash(track.file);
    const bool whole_file = track.loop_end > MUSIC_LONGEST_LOOP_END;
    t.loop_start = track.loop_start;
    t.loop_len = (whole_file ? SHORT_LOOP : track.loop_end) - track.loop_start;
    const double wanted = 60.0 / (100.0 + static_cast<double>(lcg(s) % 80)) / 2.0; // eighth notes
    t.step = fit_step(t.loop_len, wanted);
    t.intro_step = fit_step(t.loop_start, wanted * 2.0);
    t.root = 196.0 * std::pow(2.0, static_cast<double>(lcg(s) % 7) / 12.0);
    t.scale = static_cast<int>(lcg(s) % 2);
    for (int i = 0; i < STEPS; i++) {
        t.melody[i] = (i % 4 == 3 && lcg(s) % 3 == 0) ? -1 : static_cast<int>(lcg(s) % 10);
        t.intro[i] = static_cast<int>(lcg(s) % 5);
    }
    double seconds = whole_file ? SHORT_LOOP : track.loop_end + TAIL;
    if (std::strcmp(track.file, "glitch.ogg") == 0) seconds = MUSIC_GLITCH_EPILOGUE_LOOP_END + TAIL;
    t.frames = static_cast<int64_t>(seconds * AUDIO_RATE);
    return t;
}

double note_hz(const tune &t, int degree) {
    int semis = SCALES[t.scale][degree % 5] + 12 * (degree / 5);
    return t.root * std::pow(2.0, semis / 12.0);
}

// A plucked note: fast attack, decay, closed to zero at the step's end.
double pluck(double hz, double local, double len) {
    double u = local / len;
    double env = std::fmin(1.0, local * 200.0) * std::exp(-3.0 * u) * (1.0 - u * u * u * u);
    double ph = std::fmod(hz * local, 1.0);
    return env * (ph < 0.5 ? 0.6 : -0.6) * 0.5 + env * std::sin(2.0 * PI * hz * local) * 0.5;
}

double tune_sample(const tune &t, double time) {
    if (time < t.loop_start) {
        double k = std::floor(time / t.intro_step);
        double local = time - k * t.intro_step;
        int deg = t.intro[static_cast<int>(k) % STEPS];
        return 0.35 * pluck(note_hz(t, deg) * 0.5, local, t.intro_step);
    }
    double in = std::fmod(time - t.loop_start, t.loop_len);
    double k = std::floor(in / t.step);
    double local = in - k * t.step;
    if (local < 0.0) local = 0.0;
    int step = static_cast<int>(k);
    double v = 0.0;
    int deg = t.melody[step % STEPS];
    if (deg >= 0) v += 0.4 * pluck(note_hz(t, deg), local, t.step);
    // The bass changes every four steps; it restarts with the same boundary rule.
    double bass_len = 4.0 * t.step;
    int bar = step / 4;
    double bass_local = in - bar * bass_len;
    double bass_end = std::fmin(bass_len, t.loop_len - bar * bass_len);
    int root_deg = (bar % 4 == 3) ? 3 : ((bar % 2) ? 4 : 0);
    if (bass_local < bass_end) v += 0.3 * pluck(note_hz(t, root_deg) * 0.25, bass_local, bass_end);
    return v;
}

void tune_pcm(void *ctx, float *out, int count) {
    tune &t = *static_cast<tune *>(ctx);
    for (int i = 0; i < count; i++, t.pos++)
        out[i] = static_cast<float>(tune_sample(t, static_cast<double>(t.pos) / AUDIO_RATE));
}

void encode_track(void *ctx, int i) {
    archive_entry &e = static_cast<archive_entry *>(ctx)[i];
    music_desc d;
    MUSIC_TRACKS[i](&d);
    tune t = tune_make(d);
    e.name = d.file;
    e.data = vorbis_encode(tune_pcm, &t, t.frames, -0.1f, 2000 + i);
}
} // namespace

void music_write(std::vector<archive_entry> &out, int threads) {
    std::vector<archive_entry> tracks(MUSIC_TRACK_COUNT);
    parallel_for(MUSIC_TRACK_COUNT, threads, encode_track, tracks.data());
    for (archive_entry &e : tracks)
        out.push_back(std::move(e));
}
