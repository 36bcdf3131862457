/*
 * Runs a checked stage plan twice through one emitter. The first walk spells every call it would
 * make as a text line and hashes it. Only when that digest equals the file's digest line does a
 * second walk issue the same calls through a stage_build table. The op_ wrappers adapt a parsed
 * object's float and integer arrays to each spawn function, STAGE_OPS maps file names to them, and
 * the engine_ functions forward build calls to the level modules, ignoring the user pointer. Calls
 * go out in a fixed order: presets, grid, objects, layers, zone count, each zone's blocks,
 * platforms and close, then post objects.
 */
#include "level/stage_loader.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "core/state.h"
#include "actors/bricks.h"
#include "actors/bombs.h"
#include "actors/burrowers.h"
#include "actors/chasers.h"
#include "actors/climb_cells.h"
#include "actors/coins.h"
#include "actors/drifters.h"
#include "actors/fast_runners.h"
#include "actors/flappers.h"
#include "actors/item_blocks.h"
#include "actors/launchers.h"
#include "actors/pipe_plants.h"
#include "actors/shell_walkers.h"
#include "actors/springboards.h"
#include "level/level.h"
#include "level/sha256.h"
#include "level/stage_data.h"
#include "level/stage_plan.h"
#include "level/tiles.h"
#include "level/zones.h"

namespace {
// Size of the buffer put formats each hashed line into.
constexpr int LINE_MAX = 192;       // a generated stream line is far shorter
// Every zone_close gets this side for both width and height.
constexpr float ZONE_SIDE = 128.0f; // pixels, STAGE_ZONE_SPAN cells
constexpr uint32_t TILE_SIDE = 16;  // pixels, every stage

// Each wrapper takes its arguments from f and i in the order the op's letters give; e.g.
// pipe_plant_spawn's "ffiii" becomes f[0], f[1], i[0], i[1], i[2].
void op_player_spawn(game_state *s, const stage_object *o) {
    player_spawn(s, o->f[0], o->f[1]);
}
void op_level_set_goal(game_state *s, const stage_object *o) {
    level_set_goal(s, o->f[0], o->f[1]);
}
void op_coin_spawn(game_state *s, const stage_object *o) {
    coin_spawn(s, o->f[0], o->f[1]);
}
void op_brick_spawn(game_state *s, const stage_object *o) {
    brick_spawn(s, o->f[0], o->f[1]);
}
void op_item_block_spawn_content(game_state *s, const stage_object *o) {
    item_block_spawn_content(s, o->f[0], o->f[1], o->i[0]);
}
void op_chaser_queue_spawn(game_state *s, const stage_object *o) {
    chaser_queue_spawn(s, o->f[0], o->f[1]);
}
void op_shell_walker_queue_spawn(game_state *s, const stage_object *o) {
    shell_walker_queue_spawn(s, o->f[0], o->f[1]);
}
void op_pipe_plant_spawn(game_state *s, const stage_object *o) {
    pipe_plant_spawn(s, o->f[0], o->f[1], o->i[0], o->i[1], o->i[2]);
}
void op_flapper_spawn(game_state *s, const stage_object *o) {
    flapper_spawn(s, o->f[0], o->f[1]);
}
void op_launcher_spawn(game_state *s, const stage_object *o) {
    launcher_spawn(s, o->f[0], o->f[1]);
}
void op_walking_bomb_spawn(game_state *s, const stage_object *o) {
    walking_bomb_spawn(s, o->f[0], o->f[1]);
}
// The files name the climbing cells of some stages water cells; they are one list.
void op_climb_cell_add(game_state *s, const stage_object *o) {
    climb_cell_add(s, o->f[0], o->f[1]);
}
void op_volley_thrower_queue_spawn(game_state *s, const stage_object *o) {
    volley_thrower_queue_spawn(s, o->f[0], o->f[1]);
}
void op_springboard_spawn(game_state *s, const stage_object *o) {
    springboard_spawn(s, o->f[0], o->f[1]);
}
void op_flame_jumper_spawn(game_state *s, const stage_object *o) {
    flame_jumper_spawn(s, o->f[0], o->f[1]);
}
void op_winged_patroller_spawn_hover(game_state *s, const stage_object *o) {
    winged_patroller_spawn_hover(s, o->f[0], o->f[1]);
}
void op_bulb_hopper_spawn(game_state *s, const stage_object *o) {
    bulb_hopper_spawn(s, o->f[0], o->f[1]);
}
void op_fast_runner_queue_spawn(game_state *s, const stage_object *o) {
    fast_runner_queue_spawn(s, o->f[0], o->f[1]);
}
void op_falling_coin_spawn(game_state *s, const stage_object *o) {
    falling_coin_spawn(s, o->f[0], o->f[1]);
}
void op_lurker_queue_spawn(game_state *s, const stage_object *o) {
    lurker_queue_spawn(s, o->f[0], o->f[1]);
}
void op_perch_block_spawn(game_state *s, const stage_object *o) {
    perch_block_spawn(s, o->f[0], o->f[1]);
}
void op_dasher_spawn(game_state *s, const stage_object *o) {
    dasher_spawn(s, o->f[0], o->f[1]);
}
void op_faller_queue_spawn_at_player(game_state *s, const stage_object *o) {
    faller_queue_spawn_at_player(s, o->f[0], o->f[1], o->f[2]);
}

void engine_preset_coin_index(void *, game_state *s, int32_t v) {
    s->coin_index = v;
}
void engine_set_grid(void *, game_state *s, render_context *r, uint32_t cols, uint32_t rows,
                     uint32_t tw, uint32_t th) {
    level_set_grid(s, r, cols, rows, tw, th);
}
// o->op is only ever an index stage_object_parse found in STAGE_OPS, so the table lookup stays in
// range.
void engine_object(void *, game_state *s, const stage_object *o) {
    STAGE_OPS[o->op].call(s, o);
}
void engine_tile_add(void *, game_state *s, int32_t layer, uint32_t col, uint32_t row, int32_t sx,
                     int32_t sy) {
    tile_add(s, layer, col, row, sx, sy);
}
void engine_zone_set_count(void *, game_state *s, int32_t n) {
    zone_set_count(s, n);
}
void engine_zone_add_block(void *, game_state *s, int32_t z, int32_t x, int32_t y, int32_t w,
                           int32_t h, int32_t left, int32_t top, int32_t right, int32_t bottom) {
    zone_add_block(s, z, x, y, w, h, left, top, right, bottom);
}
void engine_zone_add_platform(void *, game_state *s, int32_t z, int32_t x, int32_t y, int32_t w,
                              int32_t h) {
    zone_add_platform(s, z, x, y, w, h);
}
void engine_zone_close(void *, game_state *s, int32_t z, float x, float y, float w, float h,
                       int32_t nb, int32_t np) {
    zone_close(s, z, x, y, w, h, nb, np);
}

// Walks the call stream of a checked plan, either hashing its stream lines
// or issuing its calls, never both: the digest is compared before the first
// call.
struct emitter {
    // The checked plan whose text offsets and counts both passes walk.
    const stage_plan *plan;
    // Non-null only in the hashing pass; every emit step tests this pointer to choose between
    // hashing and calling.
    sha256 *hash;             // hashing pass
    // Only read in the building pass, once hash is null.
    const stage_build *build; // building pass
    game_state *state;
    render_context *render;
    // Scratch text for put; it starts zeroed and is rewritten for each hashed line.
    char line[LINE_MAX];
};

// Formats one call as text and hashes it followed by LF. The spelling is what each file's digest
// line was made from, so changing any format string here changes the digest of every stage that
// reaches it.
__attribute__((format(printf, 2, 3))) void put(emitter &e, const char *format, ...) {
    va_list args;
    va_start(args, format);
    int n = vsnprintf(e.line, sizeof e.line, format, args);
    va_end(args);
    sha256_update(e.hash, e.line, static_cast<size_t>(n));
    sha256_update(e.hash, "\n", 1);
}

// Hashes a file line exactly as written, with the LF that check_text guarantees it had, so object
// and preset lines enter the digest unchanged.
void put_verbatim(emitter &e, const char *line, size_t size) {
    sha256_update(e.hash, line, size);
    sha256_update(e.hash, "\n", 1);
}

// Reads a decimal integer at *pos and leaves *pos one byte after the digits, past the space or LF
// that follows; e.g. at "12 7\n" it returns 12 and leaves *pos on the 7.
int32_t int_at(const char *text, size_t size, size_t *pos) {
    int32_t v = 0;
    auto res = std::from_chars(text + *pos, text + size, v);
    *pos = static_cast<size_t>(res.ptr - text) + 1; // past the separator
    return v;
}

// Walks count object lines starting at offset first, which read_objects recorded as the first line
// after the section's keyword line.
void emit_objects(emitter &e, size_t first, int32_t count) {
    const stage_plan &p = *e.plan;
    size_t pos = first;
    for (int32_t k = 0; k < count; k++) {
        size_t n = stage_line_length(p.text, p.size, pos);
        if (e.hash) {
            put_verbatim(e, p.text + pos, n);
        } else {
            stage_object obj;
            // These lines were already accepted by stage_plan_read, so no message buffer is
            // passed.
            stage_object_parse(p.text + pos, n, &obj, nullptr, 0);
            e.build->object(e.build->user, e.state, &obj);
        }
        // Steps over the LF that ends every line of a checked file.
        pos += n + 1;
    }
}

void emit_tile(emitter &e, int32_t layer, uint32_t c, uint32_t r, int32_t sx, int32_t sy) {
    if (e.hash)
        put(e, "tile_add %d %u %u %d %d", layer, c, r, sx, sy);
    else
        e.build->tile_add(e.build->user, e.state, layer, c, r, sx, sy);
}

// A listed layer replays its "C R SX SY" lines. A mapped layer scans every grid cell and looks
// each symbol up in the legend's source arrays.
void emit_layer(emitter &e, const stage_layer_plan &lp) {
    const stage_plan &p = *e.plan;
    if (lp.listed) {
        size_t pos = lp.first;
        // Each listed line holds four integers, the last followed by LF, so four int_at calls land
        // on the next line until the "end" line.
        while (strncmp(p.text + pos, "end\n", 4) != 0) {
            int32_t c = int_at(p.text, p.size, &pos), r = int_at(p.text, p.size, &pos);
            int32_t sx = int_at(p.text, p.size, &pos), sy = int_at(p.text, p.size, &pos);
            emit_tile(e, lp.layer, static_cast<uint32_t>(c), static_cast<uint32_t>(r), sx, sy);
        }
        return;
    }
    for (uint32_t r = 0; r < p.rows; r++) {
        // Rows are cols characters plus their LF; e.g. with 50 columns, row 2 starts 102 bytes
        // after the first map row.
        const char *row = p.text + lp.first + static_cast<size_t>(r) * (p.cols + 1);
        for (uint32_t c = 0; c < p.cols; c++) {
            if (row[c] == '.') continue;
            // The plan reader let only legend symbols into the map, so rank is in range and its
            // source is set.
            int rank = stage_symbol_rank(row[c]);
            emit_tile(e, lp.layer, c, r, lp.src_x[rank], lp.src_y[rank]);
        }
    }
}

void emit_zone(emitter &e, int32_t z) {
    const stage_plan &p = *e.plan;
    // Zones are numbered row-major; e.g. with 4 zone columns, zone 6 is zone column 2 in zone row
    // 1.
    const uint32_t zc = static_cast<uint32_t>(z % p.zone_cols);
    const uint32_t zr = static_cast<uint32_t>(z / p.zone_cols);
    const uint32_t c0 = zc * STAGE_ZONE_SPAN, r0 = zr * STAGE_ZONE_SPAN;
    // The last zone in a row or column may be partial; its cell range is clamped to the grid's
    // edge.
    const uint32_t c1 = c0 + STAGE_ZONE_SPAN < p.cols ? c0 + STAGE_ZONE_SPAN : p.cols;
    const uint32_t r1 = r0 + STAGE_ZONE_SPAN < p.rows ? r0 + STAGE_ZONE_SPAN : p.rows;
    const size_t pitch = p.cols + 1;
    for (uint32_t r = r0; r < r1; r++) {
        // The blocks, faces and platforms maps share one pitch, so column c of row r is at the
        // same offset in each.
        const char *blocks = p.text + p.blocks_first + r * pitch;
        const char *faces = p.text + p.faces_first + r * pitch;
        for (uint32_t c = c0; c < c1; c++) {
            // Only digit cells are emitted as blocks; ':' solid cells add to the closing count
            // alone, and only under "zone_count solid".
            if (blocks[c] < '0' || blocks[c] > '8') continue;
            // The block digit is the top type and the face digit holds three bits. E.g. face 6
            // gives left 0, right 1, bottom 1.
            const int32_t top = blocks[c] - '0', f = faces[c] - '0';
            const int32_t x = static_cast<int32_t>(c * STAGE_CELL),
                          y = static_cast<int32_t>(r * STAGE_CELL);
            if (e.hash)
                put(e, "zone_add_block %d %d %d 16 16 %d %d %d %d", z, x, y, f & 1, top,
                    (f >> 1) & 1, (f >> 2) & 1);
            else
                e.build->zone_add_block(e.build->user, e.state, z, x, y, STAGE_CELL, STAGE_CELL,
                                        f & 1, top, (f >> 1) & 1, (f >> 2) & 1);
        }
    }
    for (uint32_t r = r0; r < r1; r++) {
        const char *platforms = p.text + p.platforms_first + r * pitch;
        for (uint32_t c = c0; c < c1; c++) {
            if (platforms[c] != '=') continue;
            const int32_t x = static_cast<int32_t>(c * STAGE_CELL),
                          y = static_cast<int32_t>(r * STAGE_CELL);
            // Under own_y a platform's height is its own y in pixels, e.g. row 3 gives 3 *
            // STAGE_CELL; otherwise it is one cell.
            const int32_t h = p.own_y ? y : STAGE_CELL;
            if (e.hash)
                put(e, "zone_add_platform %d %d %d 16 %d", z, x, y, h);
            else
                e.build->zone_add_platform(e.build->user, e.state, z, x, y, STAGE_CELL, h);
        }
    }
    // E.g. a zone with 5 digit blocks and 2 solid cells closes with 7 under "solid" and 5 under
    // "added".
    const int32_t nb = p.zone_blocks[z] + (p.solid ? p.zone_solid[z] : 0);
    const int32_t np = p.zone_platforms[z];
    // The zone's origin in pixels, one ZONE_SIDE per zone step; e.g. zone column 2 starts at x
    // 256.
    const int32_t x = static_cast<int32_t>(zc) * 128, y = static_cast<int32_t>(zr) * 128;
    if (e.hash)
        put(e, "zone_close %d %d.0 %d.0 128.0 128.0 %d %d", z, x, y, nb, np);
    else
        e.build->zone_close(e.build->user, e.state, z, static_cast<float>(x), static_cast<float>(y),
                            ZONE_SIDE, ZONE_SIDE, nb, np);
}

void emit(emitter &e) {
    const stage_plan &p = *e.plan;
    size_t pos = p.presets_first;
    for (int32_t k = 0; k < p.presets; k++) {
        size_t n = stage_line_length(p.text, p.size, pos);
        if (e.hash) {
            put_verbatim(e, p.text + pos, n);
        } else {
            // The reader accepted only "preset coin_index V" with single spaces, so the value
            // starts right after this fixed prefix.
            size_t at = pos + strlen("preset coin_index ");
            e.build->preset_coin_index(e.build->user, e.state, int_at(p.text, p.size, &at));
        }
        pos += n + 1;
    }
    if (e.hash)
        put(e, "level_set_grid %u %u 16 16", p.cols, p.rows);
    else
        e.build->set_grid(e.build->user, e.state, e.render, p.cols, p.rows, TILE_SIDE, TILE_SIDE);
    // Objects go out before any tile or zone, and post objects only after every zone is closed.
    emit_objects(e, p.objects_first, p.objects);
    for (int l = 0; l < p.layer_count; l++)
        emit_layer(e, p.layers[l]);
    if (e.hash)
        put(e, "zone_set_count %d", p.zones);
    else
        e.build->zone_set_count(e.build->user, e.state, p.zones);
    for (int32_t z = 0; z < p.zones; z++)
        emit_zone(e, z);
    emit_objects(e, p.post_first, p.post);
}

void report(const char *text) {
    fprintf(stderr, "%s\n", text);
    log_error(0, text);
}
} // namespace

// A parsed line's op is its row here. The hashing pass hashes object lines by name as written, so
// a row's position does not enter the digest. "water_cell_add" is a second name for the
// climbing-cell wrapper.
const stage_op STAGE_OPS[] = {
    {"player_spawn", "ff", op_player_spawn},
    {"level_set_goal", "ff", op_level_set_goal},
    {"coin_spawn", "ff", op_coin_spawn},
    {"brick_spawn", "ff", op_brick_spawn},
    {"item_block_spawn_content", "ffi", op_item_block_spawn_content},
    {"chaser_queue_spawn", "ff", op_chaser_queue_spawn},
    {"shell_walker_queue_spawn", "ff", op_shell_walker_queue_spawn},
    {"pipe_plant_spawn", "ffiii", op_pipe_plant_spawn},
    {"flapper_spawn", "ff", op_flapper_spawn},
    {"launcher_spawn", "ff", op_launcher_spawn},
    {"walking_bomb_spawn", "ff", op_walking_bomb_spawn},
    {"climb_cell_add", "ff", op_climb_cell_add},
    {"volley_thrower_queue_spawn", "ff", op_volley_thrower_queue_spawn},
    {"springboard_spawn", "ff", op_springboard_spawn},
    {"flame_jumper_spawn", "ff", op_flame_jumper_spawn},
    {"winged_patroller_spawn_hover", "ff", op_winged_patroller_spawn_hover},
    {"bulb_hopper_spawn", "ff", op_bulb_hopper_spawn},
    {"fast_runner_queue_spawn", "ff", op_fast_runner_queue_spawn},
    {"falling_coin_spawn", "ff", op_falling_coin_spawn},
    {"lurker_queue_spawn", "ff", op_lurker_queue_spawn},
    {"perch_block_spawn", "ff", op_perch_block_spawn},
    {"dasher_spawn", "ff", op_dasher_spawn},
    {"faller_queue_spawn_at_player", "fff", op_faller_queue_spawn_at_player},
    {"water_cell_add", "ff", op_climb_cell_add},
};
const int STAGE_OP_COUNT = sizeof STAGE_OPS / sizeof STAGE_OPS[0];
// Pins the table's size; adding or removing a row needs this count changed too.
static_assert(sizeof STAGE_OPS / sizeof STAGE_OPS[0] == 24);

// Positional: the entries must follow stage_build's field order, with a null user pointer first.
const stage_build STAGE_BUILD_ENGINE = {
    nullptr,           engine_preset_coin_index, engine_set_grid,       engine_object,
    engine_tile_add,   engine_zone_set_count,    engine_zone_add_block, engine_zone_add_platform,
    engine_zone_close,
};

bool stage_load_text(game_state *state, render_context *render, const char *name, const char *text,
                     size_t size, const stage_build *build, stage_error *err) {
    stage_plan plan;
    if (!stage_plan_read(&plan, name, text, size, err)) return false;
    sha256 hash;
    sha256_init(&hash);
    // Starts in the hashing pass: hash set, build null.
    emitter e = {&plan, &hash, nullptr, state, render, {}};
    emit(e);
    char digest[65];
    sha256_hex(&hash, digest);
    // On a mismatch no build call has been made yet. The message gives the digest the stream
    // actually hashes to, on the digest line.
    if (strcmp(digest, plan.digest) != 0) {
        err->line = plan.digest_line;
        snprintf(err->text, STAGE_ERROR_MAX,
                 "%s.stg:%d: the digest does not match the call stream, which hashes to %s", name,
                 plan.digest_line, digest);
        return false;
    }
    // Switches the same emitter to the building pass, which repeats the walk that was just hashed.
    e.hash = nullptr;
    e.build = build;
    emit(e);
    return true;
}

bool stage_load(game_state *state, render_context *render, const char *name) {
    stage_error err = {};
    const stage_data_file *file = stage_data_find(name);
    if (!file) {
        snprintf(err.text, STAGE_ERROR_MAX, "%s.stg: no such stage file", name);
        report(err.text);
        return false;
    }
    if (stage_load_text(state, render, name, file->text, file->size, &STAGE_BUILD_ENGINE, &err))
        return true;
    report(err.text);
    return false;
}
