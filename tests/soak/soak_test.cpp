// The soak: the real state machine, headless, with random but seeded key
// presses, across the title and every stage and screen that has an entry here, for as
// many frames as VORNHALT_SOAK_FRAMES asks (a short run by default; an hour
// of game time is 216000). Asserts it never crashes (the sanitizer build
// reports what would), and that the bytes in use when a state starts do not
// grow: the highest sample of the last quarter of the run is no higher than
// the highest of the first quarter after a warm-up pass. The run prints its
// seed; VORNHALT_SOAK_SEED plays the same keys and legs again.
// VORNHALT_SOAK_SHARD "K/N" plays every Nth entry from the Kth only, so
// that the test command runs the soak as N processes side by side; unset,
// one process plays them all.
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <malloc.h>
#include <random>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/audio.h"
#include "core/events.h"
#include "core/platform/clock.h"
#include "core/render.h"
#include "core/settings.h"
#include "level/photo.h"
#include "screens/credits.h"
#include "screens/epilogue.h"
#include "screens/photo_gallery.h"
#include "screens/services.h"
#include "screens/theatre_scenes.h"
#include "screens/title.h"
#include "stages/castles/castle_1.h"
#include "stages/castles/castle_2.h"
#include "stages/castles/castle_3.h"
#include "stages/castles/castle_4.h"
#include "stages/castles/castle_5.h"
#include "stages/castles/castle_6.h"
#include "stages/castle_8/castle_8_final.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castle_8/castle_8_room_b.h"
#include "stages/castle_8/castle_8_room_c.h"
#include "stages/castle_8/castle_8_room_d.h"
#include "stages/castle_8/castle_8_spare_room.h"
#include "stages/castles/castle_7.h"
#include "stages/debug_stage.h"
#include "stages/world1/stage_1_1_room.h"
#include "stages/world1/stage_1_2.h"
#include "stages/world1/stage_1_2_room.h"
#include "stages/world1/stage_1_3.h"
#include "stages/world1/stage_1_4.h"
#include "stages/world2/stage_2_1.h"
#include "stages/world2/stage_2_2.h"
#include "stages/world2/stage_2_2_room.h"
#include "stages/world2/stage_2_3.h"
#include "stages/world2/stage_2_4.h"
#include "stages/world3/stage_3_1.h"
#include "stages/world3/stage_3_1_room.h"
#include "stages/world3/stage_3_2.h"
#include "stages/world3/stage_3_3.h"
#include "stages/world3/stage_3_4.h"
#include "stages/world4/stage_4_1.h"
#include "stages/world4/stage_4_2.h"
#include "stages/world4/stage_4_3.h"
#include "stages/world4/stage_4_3_room.h"
#include "stages/world4/stage_4_4.h"
#include "stages/world5/stage_5_1.h"
#include "stages/world5/stage_5_2.h"
#include "stages/world5/stage_5_3.h"
#include "stages/world5/stage_5_3_room.h"
#include "stages/world5/stage_5_4.h"
#include "stages/world6/stage_6_1.h"
#include "stages/world6/stage_6_1_room.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_3.h"
#include "stages/world6/stage_6_4.h"
#include "stages/world6/stage_6_4_rooms.h"
#include "stages/world7/stage_7_1.h"
#include "stages/world7/stage_7_2.h"
#include "stages/world7/stage_7_3.h"
#include "stages/world7/stage_7_3_room.h"
#include "stages/world7/stage_7_4.h"
#include "stages/world8/stage_8_1.h"
#include "stages/world8/stage_8_2.h"
#include "stages/world8/stage_8_2_room.h"
#include "stages/world8/stage_8_3.h"
#include "stages/world8/stage_8_4.h"
#include "stages/unused/stage_unused_a.h"
#include "stages/unused/stage_unused_b.h"
#include "stages/unused/stage_unused_c.h"
#include "stages/unused/stage_unused_d.h"
#include "stages/warp_rooms.h"
#include "stages/world9/stage_9_1.h"
#include "stages/world9/stage_9_2.h"
#include "stages/world9/stage_9_3.h"
#include "stages/world9/stage_9_3_room.h"
#include "stages/world9/stage_9_4.h"
#include "stages/world9/stage_9_5.h"
#include "stages/world9/stage_9_5_tower.h"
#include "tests/support/frame_clock.h"
#include "tests/support/game_assets.h"
#include "tests/support/scratch_dir.h"

#if defined(VORNHALT_SANITIZED)
// The sanitizer runtime's own count of the bytes the program holds.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace {
// Where a leg of the soak starts; the title reaches the file select and the
// map by itself when the dice are kind, the stages are entered directly.
const state_factory ENTRIES[] = {
    title_new,
    map_new,
    stage_1_1_new,
    stage_1_2_new,
    debug_stage_new,
    controls_menu_new,
    scene_a_new,
    scene_c_new,
    unlock_dalvet_new,
    credits_new,
    ending_epilogue_new,
    photo_gallery_new,
    // The rest of world 1.
    stage_1_1_room_new,
    stage_1_2_room_new,
    stage_1_3_new,
    stage_1_4_new,
    // The castles of worlds 1 to 7.
    castle_1_new,
    castle_2_new,
    castle_3_new,
    castle_4_new,
    castle_5_new,
    castle_6_new,
    castle_7_new,
    // World 2.
    stage_2_1_new,
    stage_2_2_new,
    stage_2_3_new,
    stage_2_4_new,
    stage_2_2_room_new,
    // World 3.
    stage_3_1_new,
    stage_3_2_new,
    stage_3_3_new,
    stage_3_4_new,
    stage_3_1_room_new,
    // World 4.
    stage_4_1_new,
    stage_4_2_new,
    stage_4_3_new,
    stage_4_4_new,
    stage_4_3_room_new,
    // World 5.
    stage_5_1_new,
    stage_5_2_new,
    stage_5_3_new,
    stage_5_3_room_new,
    stage_5_4_new,
    // World 6.
    stage_6_1_new,
    stage_6_1_room_new,
    stage_6_3_new,
    stage_6_4_new,
    stage_6_4_room_trap_new,
    stage_6_4_room_goal_new,
    stage_6_2_new,
    // World 7.
    stage_7_1_new,
    stage_7_2_new,
    stage_7_3_new,
    stage_7_4_new,
    stage_7_3_room_new,
    // World 8.
    stage_8_1_new,
    stage_8_2_new,
    stage_8_2_room_new,
    stage_8_3_new,
    stage_8_4_new,
    // World 9.
    stage_9_1_new,
    stage_9_2_new,
    stage_9_3_new,
    stage_9_4_new,
    stage_9_5_new,
    // The end of world 9, the warp rooms and the stages nothing leads into.
    stage_9_5_tower_new,
    stage_9_3_room_new,
    warp_room_4_new,
    warp_room_8_new,
    stage_unused_a_new,
    stage_unused_b_new,
    stage_unused_c_new,
    stage_unused_d_new,
    // Castle 8-5.
    castle_8_room_a_new,
    castle_8_room_b_new,
    castle_8_room_c_new,
    castle_8_room_d_new,
    castle_8_final_new,
    castle_8_spare_room_new,
};
constexpr int ENTRY_COUNT = sizeof ENTRIES / sizeof ENTRIES[0];
constexpr long DEFAULT_FRAMES = 6000;
constexpr long LEG_FRAMES = 1500;     // 25 s of play per measured leg
constexpr long WARM_LEG_FRAMES = 300; // 5 s per entry in the warm-up pass

const int KEYS[] = {ALLEGRO_KEY_LEFT, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_RIGHT, ALLEGRO_KEY_UP,
                    ALLEGRO_KEY_DOWN, ALLEGRO_KEY_X,     ALLEGRO_KEY_X,     ALLEGRO_KEY_Z,
                    ALLEGRO_KEY_C,    ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ENTER, ALLEGRO_KEY_ESCAPE,
                    ALLEGRO_KEY_Q,    ALLEGRO_KEY_W,     ALLEGRO_KEY_P};
constexpr int KEY_COUNT = sizeof KEYS / sizeof KEYS[0];

// Without the sanitizer, the C library's count; glibc counts the chunks its
// per-thread cache keeps as in use, so the soak runs with that cache off
// (GLIBC_TUNABLES in tests/CMakeLists.txt), or it would seem to grow.
size_t bytes_in_use() {
#if defined(VORNHALT_SANITIZED)
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct soak_run {
    std::mt19937 dice{20261215};
    long leg_frames = 0;  // this leg's length
    long frames_left = 0; // of this leg
    long frames = 0;      // all legs, for the clock
    bool sampling = false;
    std::vector<size_t> samples;
    bool down[ALLEGRO_KEY_MAX] = {};
    int pending_key = -1; // an event to send before the next tick
};
soak_run run;
int source_token;

event_source *soak_open() {
    if (run.sampling) run.samples.push_back(bytes_in_use());
    return reinterpret_cast<event_source *>(&source_token);
}
void soak_start(event_source *) {}
void soak_close(event_source *) {}

// One key changes now and then (about five times a second); every other call
// is a tick.
bool soak_wait(event_source *, ALLEGRO_EVENT *out) {
    if (run.frames_left <= 0) return false;
    *out = {};
    if (run.pending_key < 0 && run.dice() % 12 == 0) run.pending_key = KEYS[run.dice() % KEY_COUNT];
    // The first photograph makes the copy it keeps: take one in every leg of
    // the warm-up, as only some screens take photographs.
    const long leg_frame = run.leg_frames - run.frames_left;
    if (!run.sampling && run.pending_key < 0 && (leg_frame == 90 || leg_frame == 100) &&
        run.down[ALLEGRO_KEY_P] == (leg_frame == 100))
        run.pending_key = ALLEGRO_KEY_P;
    if (run.pending_key >= 0) {
        int key = run.pending_key;
        run.pending_key = -1;
        run.down[key] = !run.down[key];
        out->type = run.down[key] ? ALLEGRO_EVENT_KEY_DOWN : ALLEGRO_EVENT_KEY_UP;
        out->keyboard.keycode = key;
        return true;
    }
    out->type = ALLEGRO_EVENT_TIMER;
    run.frames_left--;
    run.frames++;
    return true;
}
bool soak_empty(event_source *) {
    return true;
}
const event_source_ops SOAK_EVENTS = {soak_open, soak_start, soak_close, soak_wait, soak_empty};

long soak_frames() {
    const char *env = getenv("VORNHALT_SOAK_FRAMES");
    long n = env ? strtol(env, nullptr, 10) : DEFAULT_FRAMES;
    return n > 0 ? n : DEFAULT_FRAMES;
}

struct soak_shard {
    int index = 0, count = 1;
};
// A malformed or out-of-range shard plays every entry rather than none.
soak_shard soak_shard_of_env() {
    const char *env = getenv("VORNHALT_SOAK_SHARD");
    soak_shard s;
    if (!env) return s;
    int k = 0, n = 0;
    if (sscanf(env, "%d/%d", &k, &n) == 2 && n > 0 && n <= ENTRY_COUNT && k >= 0 && k < n)
        s = {k, n};
    return s;
}

// The dice and the first long leg follow this; VORNHALT_SOAK_SEED replays a run.
unsigned soak_seed() {
    const char *env = getenv("VORNHALT_SOAK_SEED");
    return env ? static_cast<unsigned>(strtoul(env, nullptr, 10)) : std::random_device{}();
}

// Plays one leg of frames from entry; a leg that quits early starts over at
// its entry.
void play_leg(state_factory entry, long frames, render_context *render, audio_context *audio) {
    run.leg_frames = run.frames_left = frames;
    while (run.frames_left > 0) {
        for (bool &d : run.down)
            d = false;
        app_run(entry, render, audio);
    }
}

// The font keeps each glyph once it has drawn it. Which texts random play
// reaches first is chance, so every glyph the game can show is drawn before
// anything is measured.
void warm_glyph_cache(render_context *render) {
    char glyphs[96] = {};
    for (int c = ' '; c <= '~'; c++)
        glyphs[c - ' '] = static_cast<char>(c);
    al_set_target_bitmap(render->screen);
    al_draw_text(render->font, al_map_rgb(255, 255, 255), 0, 0, 0, glyphs);
}

struct SoakTest : testing::Test {
    scratch_dir home;
    render_context *render = nullptr;
    audio_context *audio = nullptr;

    void SetUp() override {
        setenv("HOME", home.path.c_str(), 1);
        unsetenv("XDG_CONFIG_HOME");
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        render = render_create_offscreen(480, 270);
        ASSERT_NE(render, nullptr);
        // The archive the build generated, so every picture is really drawn.
        audio = game_assets_load(render, home.old_cwd + "/res.big");
        ASSERT_NE(audio, nullptr);
        warm_glyph_cache(render);
        events_set(&SOAK_EVENTS);
        frame_clock_set(&run.frames);
        run = {};
    }
    void TearDown() override {
        events_set(nullptr);
        clock_set(nullptr);
        photo_copy_reset();
        game_assets_release(render, audio);
        settings_reset();
    }
};
} // namespace

TEST_F(SoakTest, RandomPlayAcrossEveryScreenNeitherFailsNorGrows) {
    // Every entry gets a short leg in the warm-up pass, which fills the
    // libraries' caches and is not measured. The long legs that follow go
    // round the entries from one the seed picks, so that runs with other
    // seeds play other entries at length.
    const unsigned seed = soak_seed();
    run.dice.seed(seed);
    const soak_shard shard = soak_shard_of_env();
    std::vector<state_factory> entries;
    for (int i = shard.index; i < ENTRY_COUNT; i += shard.count)
        entries.push_back(ENTRIES[i]);
    for (state_factory entry : entries)
        play_leg(entry, WARM_LEG_FRAMES, render, audio);
    const long total = soak_frames();
    // Room for a sample per state well beyond what starts, so the list of
    // samples never grows while it measures.
    run.samples.reserve(static_cast<size_t>(total / 10 + 1024));
    run.sampling = true;
    const long start = run.frames;
    const size_t first_leg = seed % entries.size();
    for (size_t leg = first_leg; run.frames - start < total; leg++)
        play_leg(entries[leg % entries.size()], LEG_FRAMES, render, audio);

    const size_t n = run.samples.size();
    ASSERT_GE(n, 8u) << "too few states started to judge growth";
    const size_t first = *std::max_element(run.samples.begin(), run.samples.begin() + n / 4);
    const size_t last = *std::max_element(run.samples.end() - n / 4, run.samples.end());
    printf("soak: shard %d/%d, seed %u, %ld frames, %zu states; bytes in use: first quarter "
           "%zu, last quarter %zu\n",
           shard.index, shard.count, seed, run.frames - start, n, first, last);
    EXPECT_LE(last, first) << "the bytes in use grew by " << (last - first);
}
