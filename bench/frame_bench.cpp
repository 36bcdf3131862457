// Frame cost of every stage and screen of bench_states, headless: the
// generated pictures as memory bitmaps, silent sound, 60 frames a second, a
// fixed seed and the scripted player. Thousands of frames are timed, the tick
// (the level update and the stage's own) apart from the draw. Prints the
// median and worst cost of each and the C++ allocations the timed frames
// made; a run that ends restarts the stage and the timing goes on. Memory bitmaps are drawn by
// Allegro's software path, so the draw figures are far above what a display costs
// (vornhalt_bench_display). Run from the build folder, where res.big is; the
// first stage of each world leaves a look at its screen there, after the
// warm-up ("shot_stage_1_1.png" to "shot_stage_9_1.png").
#include <allegro5/allegro.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <vector>

#include "bench/bench_states.h"
#include "core/input.h"
#include "core/render.h"
#include "core/state.h"

namespace {
long allocations = 0;
constexpr int WARM_FRAMES = 120;
constexpr int FRAMES = 3000;

using steady = std::chrono::steady_clock;
double ms_since(steady::time_point t0) {
    return std::chrono::duration<double, std::milli>(steady::now() - t0).count();
}

struct costs {
    std::vector<double> tick, draw;
};

// A world's first stage, as a player first sees its world, saved where the
// bench runs.
void save_first_look(const bench_state &stage, render_context *render) {
    if (stage.stage != 0 || strncmp(stage.name, "stage ", 6) != 0) return;
    char file[32];
    snprintf(file, sizeof file, "shot_stage_%d_1.png", static_cast<int>(stage.world) + 1);
    ALLEGRO_STATE saved;
    al_store_state(&saved, ALLEGRO_STATE_NEW_FILE_INTERFACE | ALLEGRO_STATE_TARGET_BITMAP |
                               ALLEGRO_STATE_BLENDER);
    al_set_standard_file_interface();
    // The display shows the screen's colours whatever its alpha, which the
    // lights pass takes down with the colours: the look is made opaque.
    ALLEGRO_BITMAP *look =
        al_create_bitmap(al_get_bitmap_width(render->screen), al_get_bitmap_height(render->screen));
    if (look) {
        al_set_target_bitmap(look);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        al_set_separate_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO, ALLEGRO_ADD, ALLEGRO_ZERO,
                                ALLEGRO_ONE);
        al_draw_bitmap(render->screen, 0, 0, 0);
    }
    if (!look || !al_save_bitmap(file, look)) std::printf("could not write %s\n", file);
    if (look) al_destroy_bitmap(look);
    al_restore_state(&saved);
}

void report(const char *name, costs &c, long allocs) {
    auto median = [](std::vector<double> &v) {
        std::nth_element(v.begin(), v.begin() + v.size() / 2, v.end());
        return v[v.size() / 2];
    };
    const double tick_worst = *std::max_element(c.tick.begin(), c.tick.end());
    const double draw_worst = *std::max_element(c.draw.begin(), c.draw.end());
    std::printf("%-12s tick median %.4f ms, worst %.4f ms; draw median %.4f ms, worst %.4f ms; "
                "%d frames, %ld C++ allocations in them\n",
                name, median(c.tick), tick_worst, median(c.draw), draw_worst,
                static_cast<int>(c.tick.size()), allocs);
}

bool run_stage(const bench_state &stage, render_context *render, audio_context *audio) {
    int32_t raw[RAW_INPUT_COUNT] = {};
    game_state *s = bench_start(stage, raw, render, audio);
    if (!s) return false;
    costs c;
    c.tick.reserve(FRAMES);
    c.draw.reserve(FRAMES);
    long allocs = 0;
    for (int f = 0; f < WARM_FRAMES + FRAMES; f++) {
        if (s->phase != PHASE_MAIN) {
            // A walking row's run ends in a death, at the goal or through a
            // door: the row's own state is set up afresh, so a room that
            // restarts its stage is still the room timed, and the timing goes
            // on. A screen's own end stops its row.
            if (!stage.walks) break;
            bench_finish(s, render, audio);
            s = bench_start(stage, raw, render, audio);
            if (!s) return false;
        }
        const long allocs_before = allocations;
        bench_press(stage, raw, s, f);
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
        if (f == WARM_FRAMES - 1) save_first_look(stage, render);
        if (f >= WARM_FRAMES) {
            c.tick.push_back(tick_ms);
            c.draw.push_back(draw_ms);
            allocs += allocations - allocs_before;
        }
    }
    bench_finish(s, render, audio);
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

int main(int argc, char **argv) {
    if (!bench_open(argv[0], "frame bench")) return 1;
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render_context *render = render_create_offscreen(480, 270);
    audio_context *audio = render ? bench_load(render) : nullptr;
    if (!audio) return 1;
    for (int i = 0; i < BENCH_STATE_COUNT; i++)
        if (bench_selected(argc, argv, BENCH_STATES[i]) &&
            !run_stage(BENCH_STATES[i], render, audio))
            return 1;
    bench_close(render, audio);
    return 0;
}
