/*
 * Exercises the audio layer in two ways. Most tests swap in recording ops, which note each play
 * and flush in audio_recorded instead of making sound. These tests check the per-frame sound
 * queue, panning, skipped samples, volume ranges, and what audio_create does when installing
 * fails. The music test uses the real library on OpenAL Soft's null device with WAV files it
 * writes into a scratch folder. It follows one stream through pause, resume, switching, a missing
 * file and stop.
 */
#include "core/audio.h"

#include <allegro5/allegro_audio.h>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <string>

#include "tests/support/scratch_dir.h"

namespace {
// Stand-ins for loaded samples: the recording seam never touches them.
char fake[10];
// Each index gives a distinct address inside fake, so a recorded pointer tells which slot was
// played.
ALLEGRO_SAMPLE *fake_sample(int i) {
    return reinterpret_cast<ALLEGRO_SAMPLE *>(&fake[i]);
}

struct AudioQueueTest : testing::Test {
    audio_context *audio = nullptr;
    void SetUp() override {
        // The ops go in before audio_create so that creation itself runs through them, and the
        // record is zeroed so every count starts from nothing.
        audio_ops_set(audio_ops_recording());
        audio_recorded = {};
        audio = audio_create();
        ASSERT_NE(audio, nullptr);
        for (int i = 0; i < 10; i++)
            audio->samples[i] = fake_sample(i);
        audio->samples[9] = nullptr; // failed to load
        audio->sample_count = 10;
    }
    void TearDown() override {
        audio_destroy(audio);
        // Passing nullptr puts the real ops back for the tests that follow.
        audio_ops_set(nullptr);
    }
};

bool failing_install() {
    return false;
}

// One second of a quiet tone, 16-bit mono PCM at 44.1 kHz.
void write_wav(const char *name) {
    const uint32_t rate = 44100, n = rate;
    FILE *f = fopen(name, "wb");
    auto u32 = [f](uint32_t v) { fwrite(&v, 4, 1, f); };
    auto u16 = [f](uint16_t v) { fwrite(&v, 2, 1, f); };
    fwrite("RIFF", 1, 4, f);
    // The RIFF size is the file length less 8: the 4 bytes of "WAVE", 24 of the fmt chunk and 8 of
    // the data header make 36, plus 2 bytes per sample.
    u32(36 + n * 2);
    fwrite("WAVEfmt ", 1, 8, f);
    u32(16);
    // Format 1 is PCM, followed by one channel.
    u16(1);
    u16(1);
    u32(rate);
    // The byte rate is 44100 × 2 = 88200 and the block align is 2, for one 16-bit channel.
    u32(rate * 2);
    u16(2);
    u16(16);
    fwrite("data", 1, 4, f);
    u32(n * 2);
    for (uint32_t i = 0; i < n; i++)
        u16(static_cast<uint16_t>(static_cast<int16_t>(2000 * std::sin(i * 0.05))));
    fclose(f);
}
} // namespace

TEST_F(AudioQueueTest, NineSoundsInAFramePlayTheFirstEightLastFirst) {
    audio->sound_volume = 0.25f;
    sound_queue q{};
    q.left = -1000;
    q.right = 1000;
    for (int i = 0; i < 9; i++)
        sound_queue_push(&q, i, 0);
    EXPECT_EQ(q.count, 8);
    sound_queue_flush(&q, audio);
    EXPECT_EQ(q.count, 0);
    ASSERT_EQ(audio_recorded.played, 8);
    for (int k = 0; k < 8; k++) {
        // A flush plays the newest sound first, so the k-th play is sample 7 − k.
        EXPECT_EQ(audio_recorded.played_sample[k], fake_sample(7 - k));
        // Each sound plays at the sound volume.
        EXPECT_EQ(audio_recorded.played_gain[k], 0.25f);
        EXPECT_EQ(audio_recorded.played_speed[k], 1.0f);
    }
    EXPECT_EQ(audio_recorded.flush, 1);
}

TEST_F(AudioQueueTest, PanFollowsTheBoundsAndFailedSamplesAreSkipped) {
    sound_queue q{};
    q.left = 100;
    q.right = 200;
    const float xs[] = {201, 200, 150, 100, 99};
    // An x below left pans to −1, an x above right pans to 1, and an x on or between the bounds
    // pans to 0. The list runs backwards because the queue plays the newest sound first.
    const float pans[] = {-1, 0, 0, 0, 1}; // played last first
    for (float x : xs)
        sound_queue_push(&q, 1, x);
    // Pushed last, so it would be played first, yet played stays at 5.
    sound_queue_push(&q, 9, 150); // failed to load
    sound_queue_flush(&q, audio);
    ASSERT_EQ(audio_recorded.played, 5);
    for (int k = 0; k < 5; k++)
        EXPECT_EQ(audio_recorded.played_pan[k], pans[k]) << k;
    // Direct plays are refused for a null slot, a negative index and an index of AUDIO_SAMPLE_MAX.
    audio_play_sample(audio, 9, 0);
    audio_play_sample(audio, -1, 0);
    audio_play_sample(audio, AUDIO_SAMPLE_MAX, 0);
    EXPECT_EQ(audio_recorded.played, 5);
}

TEST_F(AudioQueueTest, VolumesStartAtHalfAndIgnoreValuesOutsideZeroToOne) {
    EXPECT_EQ(audio_get_music_volume(audio), 0.5f);
    EXPECT_EQ(audio_get_sound_volume(audio), 0.5f);
    EXPECT_STREQ(audio->music_name, "");
    // A value outside 0 to 1 leaves the old value in place. The ends themselves are accepted
    // below.
    audio_set_music_volume(audio, 1.5f);
    audio_set_sound_volume(audio, -0.1f);
    EXPECT_EQ(audio_get_music_volume(audio), 0.5f);
    EXPECT_EQ(audio_get_sound_volume(audio), 0.5f);
    audio_set_music_volume(audio, 1.0f);
    audio_set_sound_volume(audio, 0.0f);
    EXPECT_EQ(audio_get_music_volume(audio), 1.0f);
    EXPECT_EQ(audio_get_sound_volume(audio), 0.0f);
}

TEST(Audio, WithoutADriverCreateReportsAndReturnsNone) {
    scratch_dir dir;
    audio_ops ops = *audio_ops_recording();
    // The copy keeps every other recording op, and only install fails.
    ops.install = failing_install;
    audio_ops_set(&ops);
    EXPECT_EQ(audio_create(), nullptr);
    audio_ops_set(nullptr);
    // The report goes to error.log in the scratch folder.
    EXPECT_NE(dir.read("error.log").find("error report: \nCould not load audio system\n"),
              std::string::npos);
}

// The real library over OpenAL Soft's null device.
TEST(AudioMusic, StreamsKeepPlayingResumeAndForgetAFailedSwitch) {
    scratch_dir dir;
    write_wav("a.wav");
    write_wav("b.wav");
    audio_context *audio = audio_create();
    ASSERT_NE(audio, nullptr) << "needs ALSOFT_DRIVERS=null";

    audio_music_play(audio, "a.wav", 0.1, 0.9);
    ALLEGRO_AUDIO_STREAM *first = audio->music_stream;
    ASSERT_NE(first, nullptr);
    // The stream's gain starts at the music volume of 0.5.
    EXPECT_EQ(al_get_audio_stream_gain(first), 0.5f);
    EXPECT_TRUE(al_get_audio_stream_playing(first));

    std::string same = "a.wav"; // another pointer, the same text
    // Names are matched by text, not by pointer, so the stream is kept rather than reopened.
    audio_music_play(audio, same.c_str(), 0, 0);
    EXPECT_EQ(audio->music_stream, first);

    audio_set_music_volume(audio, 0);
    // A volume change reaches the playing stream at once.
    EXPECT_EQ(al_get_audio_stream_gain(first), 0.0f);

    audio_music_pause(audio);
    EXPECT_TRUE(audio_music_paused(audio));
    EXPECT_FALSE(al_get_audio_stream_playing(first));
    audio_music_play(audio, "b.wav", 0, 0); // paused: the old piece resumes
    EXPECT_FALSE(audio_music_paused(audio));
    EXPECT_EQ(audio->music_stream, first);
    EXPECT_STREQ(audio->music_name, "a.wav");
    EXPECT_TRUE(al_get_audio_stream_playing(first));

    // Once unpaused, a different name switches streams, and the new stream takes the current
    // volume of 0.
    audio_music_play(audio, "b.wav", 0, 0);
    ASSERT_NE(audio->music_stream, nullptr);
    EXPECT_STREQ(audio->music_name, "b.wav");
    EXPECT_EQ(al_get_audio_stream_gain(audio->music_stream), 0.0f);

    // the old stream is gone and the new file is missing: silence, and the
    // piece can be asked for again
    audio_music_play(audio, "missing.ogg", 0, 0);
    // The old stream was closed before the new file failed to open. The cleared name lets b.wav
    // open fresh on the next call.
    EXPECT_EQ(audio->music_stream, nullptr);
    EXPECT_STREQ(audio->music_name, "");
    audio_music_play(audio, "b.wav", 0, 0);
    EXPECT_NE(audio->music_stream, nullptr);

    EXPECT_TRUE(audio_load_sample(audio, "a.wav"));
    EXPECT_FALSE(audio_load_sample(audio, "missing.wav"));
    // The failed load still takes a slot, so the count is 2.
    EXPECT_EQ(audio->sample_count, 2);
    audio_play_sample(audio, 0, -1);

    audio_stop_all(audio);
    // Stopping everything drops the stream and clears the name.
    EXPECT_EQ(audio->music_stream, nullptr);
    EXPECT_STREQ(audio->music_name, "");
    audio_destroy(audio);
}
