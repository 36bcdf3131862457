#include "level/stage_data.h"

#include <cstring>

// Generated at build time from stages/data/*.stg: one byte array per file,
// then the table's lines.
#include "stage_data_files.inc"

const stage_data_file STAGE_DATA[] = {
#include "stage_data_index.inc"
};
const int STAGE_DATA_COUNT = sizeof STAGE_DATA / sizeof STAGE_DATA[0];

const stage_data_file *stage_data_find(const char *name) {
    for (int i = 0; i < STAGE_DATA_COUNT; i++)
        if (strcmp(STAGE_DATA[i].name, name) == 0) return &STAGE_DATA[i];
    return nullptr;
}
