// The stage-data loader: turns a stage file (the .stg text format) into the
// calls of the build interface that lay out its level. Every line is checked
// before the first call, and a file with any fault is rejected whole with a
// message naming the file, the line and the fault, so nothing is half-built
// and no value from a file reaches an index unchecked. Stage setups and the
// world map call stage_load; tests pass their own build interface.
#pragma once
#include <cstddef>
#include <cstdint>

struct game_state;
struct render_context;

constexpr int STAGE_OBJECT_ARGS = 5;

// One parsed object line.
struct stage_object {
    int32_t op;                   // index into STAGE_OPS
    float f[STAGE_OBJECT_ARGS];   // the float arguments, in order
    int32_t i[STAGE_OBJECT_ARGS]; // the integer arguments, in order
};

// The fixed table of object operations a file may name; never a pointer or
// index from the file.
struct stage_op {
    const char *name;
    const char *args; // one letter per argument: f float, i integer
    void (*call)(game_state *state, const stage_object *object);
};
extern const stage_op STAGE_OPS[];
extern const int STAGE_OP_COUNT;

// Where the loader's calls go: the engine, or a test's recorder.
struct stage_build {
    void *user; // handed back to every call
    void (*preset_coin_index)(void *user, game_state *state, int32_t value);
    void (*set_grid)(void *user, game_state *state, render_context *render, uint32_t cols,
                     uint32_t rows, uint32_t tile_w, uint32_t tile_h);
    void (*object)(void *user, game_state *state, const stage_object *object);
    void (*tile_add)(void *user, game_state *state, int32_t layer, uint32_t col, uint32_t row,
                     int32_t src_x, int32_t src_y);
    void (*zone_set_count)(void *user, game_state *state, int32_t n);
    void (*zone_add_block)(void *user, game_state *state, int32_t zone, int32_t x, int32_t y,
                           int32_t w, int32_t h, int32_t left_face, int32_t top_type,
                           int32_t right_face, int32_t bottom_face);
    void (*zone_add_platform)(void *user, game_state *state, int32_t zone, int32_t x, int32_t y,
                              int32_t w, int32_t h);
    void (*zone_close)(void *user, game_state *state, int32_t zone, float x, float y, float w,
                       float h, int32_t n_blocks, int32_t n_platforms);
};
// The level engine's build interface.
extern const stage_build STAGE_BUILD_ENGINE;

constexpr int STAGE_ERROR_MAX = 320;
struct stage_error {
    int line;                   // 1-based; 0 when the fault is not on one line
    char text[STAGE_ERROR_MAX]; // "file.stg:line: fault"
};

// Checks the whole text of file `name`.stg and, only when it is sound, issues
// its calls into build. False with err filled, and no call made, otherwise.
bool stage_load_text(game_state *state, render_context *render, const char *name, const char *text,
                     size_t size, const stage_build *build, stage_error *err);
// Lays out the compiled-in stage file `name` through the engine. A missing or
// faulty file is reported to "error.log" and stderr, builds nothing, and
// returns false.
bool stage_load(game_state *state, render_context *render, const char *name);
