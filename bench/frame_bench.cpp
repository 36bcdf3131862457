// One level frame, update plus draw, headless on memory bitmaps: the first
// stage's layout with the player running right. Prints the mean and worst
// cost of a frame and how many C++ allocations the measured frames made.
#include <allegro5/allegro.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>

#include "core/assets.h"
#include "core/input.h"
#include "core/render.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/player.h"
#include "level/stage_loader.h"
#include "level/update.h"

namespace {
long allocations = 0;
constexpr int WARM_FRAMES = 120;
constexpr int FRAMES = 3000;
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

int main() {
    if (!al_init()) return 1;
    render_context *render = render_create_offscreen(480, 270);
    if (!render) return 1;
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render->bitmaps[BMP_TILESET] = al_create_bitmap(256, 256);
    game_state *s = state_alloc();
    if (!s || !stage_load(s, render, "stage_1_1")) {
        std::fprintf(stderr, "cannot load the stage\n");
        return 1;
    }
    s->fps = 60.0;
    int32_t held = 1;
    for (int a = 0; a < ACTION_COUNT; a++)
        s->binding[a] = nullptr;
    s->binding[ACTION_RIGHT] = &held;
    s->binding[ACTION_RUN] = &held;
    double worst = 0, total = 0;
    long before = 0;
    for (int f = 0; f < WARM_FRAMES + FRAMES; f++) {
        if (f == WARM_FRAMES) before = allocations;
        const auto t0 = std::chrono::steady_clock::now();
        level_input(s);
        level_update(s);
        al_set_target_bitmap(render->screen);
        render->anim_step = 1;
        level_draw(s, render);
        render->anim_step = 0;
        s->sounds.count = 0;
        const double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0)
                .count();
        if (f >= WARM_FRAMES) {
            total += ms;
            if (ms > worst) worst = ms;
        }
    }
    std::printf("level frame (update + draw, headless, stage_1_1): mean %.4f ms, worst %.4f ms "
                "over %d frames; C++ allocations in them: %ld; player x %.0f\n",
                total / FRAMES, worst, FRAMES, allocations - before, s->player.box.x);
    state_free(s);
    render_destroy(render);
    return 0;
}
