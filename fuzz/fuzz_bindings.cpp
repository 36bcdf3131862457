// The key bindings reader over any bytes of "controls.dat".
#include "core/input.h"
#include "core/state.h"
#include "fuzz/fuzz_support.h"
#include "screens/services.h"

#include <cstdlib>
#include <initializer_list>

namespace {
game_state *state;
int32_t raw[RAW_INPUT_COUNT];
char path[512];
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz_private_home();
    state = state_alloc();
    if (!state || !user_path(path, sizeof path, "config/controls.dat")) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_write_file(path, data, size);
    input_clear(state, raw);
    input_load_bindings(raw, state);
    // Whatever the file holds, the game can still be played and quit.
    for (int a : {ACTION_QUIT, ACTION_MENU_CONFIRM, ACTION_JUMP, ACTION_LEFT, ACTION_RIGHT})
        if (!state->binding[a]) abort();
    for (int a = 0; a < ACTION_COUNT; a++)
        input_binding_name(a);
    input_tick(state);
    return 0;
}
