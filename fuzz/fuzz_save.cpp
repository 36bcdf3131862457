// The save-slot reader and the file select's summary of a slot, over any bytes.
#include "core/profile.h"
#include "core/save.h"
#include "fuzz/fuzz_support.h"

#include <cstring>

namespace {
profile *slot;
char path[PROFILE_PATH_MAX];
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***) {
    fuzz_private_home();
    slot = profile_new();
    if (!slot || !profile_set_slot_file(slot, "fuzz.sav")) return 1;
    strcpy(path, slot->save_path);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    fuzz_write_file(path, data, size);
    save_read(slot);
    // Whatever the file held, what was read must be safe to summarise and save.
    save_completion_percent(slot);
    save_summary summary;
    save_peek_summary(&summary, path);
    return 0;
}
