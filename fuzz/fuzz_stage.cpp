// The stage-data loader over any text. A text the checks accept is laid out
// through the engine for real, so a check that lets a bad value through shows
// up where the engine indexes with it.
#include "core/render.h"
#include "core/state.h"
#include "level/stage_loader.h"

#include <cstdlib>
#include <cstring>

namespace {
game_state *state;
render_context render;

void no_preset(void *, game_state *, int32_t) {}
void no_grid(void *, game_state *, render_context *, uint32_t, uint32_t, uint32_t, uint32_t) {}
void no_object(void *, game_state *, const stage_object *) {}
void no_tile(void *, game_state *, int32_t, uint32_t, uint32_t, int32_t, int32_t) {}
void no_count(void *, game_state *, int32_t) {}
void no_block(void *, game_state *, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t, int32_t,
              int32_t, int32_t) {}
void no_platform(void *, game_state *, int32_t, int32_t, int32_t, int32_t, int32_t) {}
void no_close(void *, game_state *, int32_t, float, float, float, float, int32_t, int32_t) {}

// Checking alone first: most mutated texts fail, and wiping the whole state
// for each of them would cost most of the run.
const stage_build CHECK_ONLY = {nullptr,  no_preset, no_grid,     no_object, no_tile,
                                no_count, no_block,  no_platform, no_close};
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    state = state_alloc();
    if (!state) abort();
    render.width = 480;
    render.height = 270;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const char *text = reinterpret_cast<const char *>(data);
    stage_error err;
    if (!stage_load_text(state, &render, "fuzz", text, size, &CHECK_ONLY, &err)) return 0;
    memset(static_cast<void *>(state), 0, sizeof *state);
    state->fps = 60;
    stage_load_text(state, &render, "fuzz", text, size, &STAGE_BUILD_ENGINE, &err);
    return 0;
}
