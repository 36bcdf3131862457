// The unlocks reader over any bytes of "game.dat".
#include "core/settings.h"
#include "fuzz/fuzz_support.h"
#include "screens/services.h"

#include <cstdlib>

namespace {
// The game.dat path inside the private home, resolved once at start.
char path[512];
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz_private_home();
    // Aborts when the path does not fit the buffer.
    if (!user_path(path, sizeof path, "config/game.dat")) abort();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_write_file(path, data, size);
    // Resetting first makes each input load over defaults rather than over the unlocks a former
    // input left.
    settings_reset();
    settings_load();
    // A setter is then run on whatever state the load produced.
    settings_set_old_clothes(true);
    return 0;
}
