// The records that outlive a state, each registered by the module that keeps
// it, with the bytes it held when the program started. Tests use it to carry
// every one of them along with a state: a search that branches a play copies
// them with the state, and a replay brings back the values a program start
// leaves. The game itself never reads the registry.
#pragma once
#include <cstddef>

constexpr int STATICS_CAPACITY = 96;

struct statics_record {
    const char *name;
    void *data;
    size_t size;
    unsigned char *start; // the bytes at registration, null when they could not be kept
};

// Adds a module's record; false when the registry is full or the copy of its
// first bytes cannot be made. Meant for a namespace-scope initialiser right
// after the record's definition, so the bytes kept are the program's start.
bool statics_register(const char *name, void *data, size_t size);
int statics_count();
// Record i, 0 to statics_count() - 1.
const statics_record &statics_at(int i);
// Every record's bytes back as the program started.
void statics_restore_start();
