/*
 * Keeps a fixed table of registered records, each with a heap copy of its bytes taken at
 * registration. statics_restore_start writes every record back from that copy, and statics_count
 * and statics_at give read access to the table.
 */
#include "core/statics.h"

#include <cstdlib>
#include <cstring>

namespace {
// Filled by initialisers of other files, so it must need no constructor.
statics_record records[STATICS_CAPACITY];
int record_count = 0;
} // namespace

bool statics_register(const char *name, void *data, size_t size) {
    if (record_count >= STATICS_CAPACITY) return false;
    // A failed allocation leaves the record unregistered, so each stored start points at size kept
    // bytes; malloc may return null for a size of 0, which then refuses the record.
    auto *start = static_cast<unsigned char *>(std::malloc(size));
    if (!start) return false;
    std::memcpy(start, data, size);
    records[record_count++] = {name, data, size, start};
    return true;
}

int statics_count() {
    return record_count;
}

// No bounds check: i must lie in 0 to record_count - 1.
const statics_record &statics_at(int i) {
    return records[i];
}

void statics_restore_start() {
    for (int i = 0; i < record_count; i++)
        std::memcpy(records[i].data, records[i].start, records[i].size);
}
