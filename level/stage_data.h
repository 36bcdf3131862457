// The stage files of stages/data/, compiled into the program at build time: a
// layout is part of the program, not a file that can go missing.
#pragma once
#include <cstddef>

struct stage_data_file {
    const char *name; // the file name without ".stg", e.g. "stage_1_1"
    const char *text;
    size_t size; // bytes
};

extern const stage_data_file STAGE_DATA[];
extern const int STAGE_DATA_COUNT;

// The file of that name, or null.
const stage_data_file *stage_data_find(const char *name);
