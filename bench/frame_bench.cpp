// Frame cost of every stage, headless: the generated pictures as memory
// bitmaps, silent sound, 60 frames a second, a fixed seed and a scripted
// player who runs right and jumps now and then. Each stage is made by its own
// factory and set up as the runner would; then thousands of frames are timed,
// the tick (the level update and the stage's own) apart from the draw. Prints
// the median and worst cost of each and the C++ allocations the timed frames
// made. Run from the build folder, where res.big is.
#include <allegro5/allegro.h>
#include <allegro5/allegro_physfs.h>
#include <allegro5/allegro_ttf.h>
#include <physfs.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <vector>

#include "core/assets.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/platform/game_rand.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/services.h"
#include "stages/debug_stage.h"

namespace {
long allocations = 0;
constexpr int WARM_FRAMES = 120;
constexpr int FRAMES = 3000;
constexpr int JUMP_EVERY = 90; // frames; the jump is held for a third of them

struct bench_stage {
    const char *name;
    state_factory factory;
    bool jumps; // on the map a jump enters a stage and ends the run
};
const bench_stage STAGES[] = {
    {"stage 1-1", stage_1_1_new, true},
    {"world map", map_new, false},
    {"debug stage", debug_stage_new, true},
};

using steady = std::chrono::steady_clock;
double ms_since(steady::time_point t0) {
    return std::chrono::duration<double, std::milli>(steady::now() - t0).count();
}

struct costs {
    std::vector<double> tick, draw;
};

void report(const char *name, costs &c, long allocs) {
    auto median = [](std::vector<double> &v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double tick_worst = *std::max_element(c.tick.begin(), c.tick.end());
    const double draw_worst = *std::max_element(c.draw.begin(), c.draw.end());
    std::printf("%-12s tick median %.4f ms, worst %.4f ms; draw median %.4f ms, worst %.4f ms; "
                "%zu frames, %ld C++ allocations in them\n",
                name, median(c.tick), tick_worst, median(c.draw), draw_worst, c.tick.size(),
                allocs);
}

// The stage made and set up as the runner would, in its main phase; null when
// it cannot be made.
game_state *start_stage(const bench_stage &stage, int32_t *raw, render_context *render,
                        audio_context *audio) {
    game_state *s = stage.factory();
    if (!s) return nullptr;
    input_clear(s, raw);
    input_load_bindings(raw, s);
    s->fps = 60.0;
    s->profile.world = 0;
    if (s->setup) s->setup(s, render, audio);
    s->phase = PHASE_MAIN;
    return s;
}

void end_stage(game_state *s, render_context *render, audio_context *audio) {
    if (s->end) s->end(s, render, audio);
    state_free(s);
}

bool run_stage(const bench_stage &stage, render_context *render, audio_context *audio) {
    game_srand(1);
    int32_t raw[RAW_INPUT_COUNT] = {};
    game_state *s = start_stage(stage, raw, render, audio);
    if (!s) return false;
    costs c;
    c.tick.reserve(FRAMES);
    c.draw.reserve(FRAMES);
    long before = 0, restarts = 0;
    for (int f = 0; f < WARM_FRAMES + FRAMES; f++) {
        if (f == WARM_FRAMES) before = allocations;
        // A stage whose hazards take the scripted player starts again, untimed,
        // so every row times the same number of frames; a row that does not
        // jump (the map) ends with its state.
        if (s->phase != PHASE_MAIN) {
            if (!stage.jumps) break;
            const long a = allocations;
            end_stage(s, render, audio);
            s = start_stage(stage, raw, render, audio);
            if (!s) return false;
            restarts += allocations - a;
        }
        raw[ALLEGRO_KEY_RIGHT] = raw[ALLEGRO_KEY_Z] = 1;
        raw[ALLEGRO_KEY_X] = stage.jumps && f % JUMP_EVERY < JUMP_EVERY / 3;
        input_tick(s);
        if (s->input[PHASE_MAIN]) s->input[PHASE_MAIN](s);
        auto t0 = steady::now();
        if (s->tick[PHASE_MAIN]) s->tick[PHASE_MAIN](s);
        const double tick_ms = ms_since(t0);
        t0 = steady::now();
        render_begin(render);
        if (s->draw[PHASE_MAIN]) s->draw[PHASE_MAIN](s, render);
        if (s->lights) render_draw_lights(s, render);
        render->anim_step = 0;
        const double draw_ms = ms_since(t0);
        s->sounds.count = 0;
        if (f >= WARM_FRAMES) {
            c.tick.push_back(tick_ms);
            c.draw.push_back(draw_ms);
        }
    }
    const long allocs = allocations - before - restarts;
    end_stage(s, render, audio);
    if (c.tick.empty()) {
        std::printf("%-12s left its main phase before any frame was timed\n", stage.name);
        return true;
    }
    report(stage.name, c, allocs);
    return true;
}
} // namespace

void *operator new(std::size_t n) {
    allocations++;
    if (void *p = std::malloc(n ? n : 1)) return p;
    std::abort();
}
void operator delete(void *p) noexcept {
    std::free(p);
}
void operator delete(void *p, std::size_t) noexcept {
    std::free(p);
}

int main(int, char **argv) {
    if (!al_init() || !PHYSFS_init(argv[0]) || !PHYSFS_mount("res.big", nullptr, 0)) {
        std::fprintf(stderr, "frame bench: run it from the build folder, beside res.big\n");
        return 1;
    }
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render_context *render = render_create_offscreen(480, 270);
    audio_ops_set(audio_ops_recording());
    audio_context *audio = audio_create();
    if (!render || !audio) return 1;
    al_set_physfs_file_interface();
    render->font = al_load_ttf_font("font.ttf", 8, 0);
    assets_load_all(render, audio); // the silent mixer loads no sound; the pictures load
    for (const bench_stage &stage : STAGES)
        if (!run_stage(stage, render, audio)) return 1;
    render_destroy(render);
    audio_destroy(audio);
    al_set_standard_file_interface();
    PHYSFS_deinit();
    return 0;
}
