/*
 * Checks a stage file line by line in its fixed section order. It records in a stage_plan where
 * each section starts in the text, along with the per-zone counts, so the loader can walk the same
 * text later without checking again. A reader carries the position and the last line number read.
 * Every failed check goes through fail, which fills the stage_error with "file:line: fault"; each
 * reader function then returns false at once, so the first fault ends the read. Numbers must be
 * written in one canonical way, and every count a section announces is compared with the lines
 * that follow.
 */
#include "level/stage_plan.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace {
using sv = std::string_view;

constexpr int TOKEN_MAX = 8;        // the longest line, pipe_plant_spawn, has 6
constexpr int QUOTE_MAX = 40;       // characters of a line quoted in a message
// More climbing cells than this, across both object sections together, reject the file.
constexpr int CLIMB_CELL_MAX = 256; // the climbing cells' list
// Bounds int_in ranges in 64 bits, so a value is range-checked before it is narrowed to int32_t.
constexpr int64_t INT32_TOP = 2147483647;

struct reader {
    char file[96]; // "name.stg", for messages
    const char *text;
    size_t size;
    // Advanced by next past each line and its LF.
    size_t pos; // start of the next line
    // Messages about the line just read use this; faults about a line still to come use line + 1.
    int line;   // number of the last line read
    stage_error *err;
};

// Always returns false, so a check can end with "return fail(...)". The fault text is cut at 192
// bytes and the whole message at STAGE_ERROR_MAX.
__attribute__((format(printf, 3, 4))) bool fail(reader &r, int line, const char *format, ...) {
    char fault[192];
    va_list args;
    va_start(args, format);
    vsnprintf(fault, sizeof fault, format, args);
    va_end(args);
    r.err->line = line;
    snprintf(r.err->text, STAGE_ERROR_MAX, "%s:%d: %s", r.file, line, fault);
    return false;
}

// Caps a quoted piece of a line at 40 characters so a long bad line still fits in the fault text.
int quote_len(sv s) {
    return static_cast<int>(s.size() < QUOTE_MAX ? s.size() : QUOTE_MAX);
}

bool at_end(const reader &r) {
    return r.pos >= r.size;
}

// At the end of the text this is an empty view, which starts_with_word rejects, so the
// optional-section loops stop there.
sv peek(const reader &r) {
    if (at_end(r)) return {};
    return sv(r.text + r.pos, stage_line_length(r.text, r.size, r.pos));
}

bool next(reader &r, sv *out, const char *expected) {
    // Running out of text is reported on the line after the last one read, naming what should have
    // come.
    if (at_end(r)) return fail(r, r.line + 1, "the file ends where %s should follow", expected);
    *out = peek(r);
    // The + 1 steps over the LF; check_text makes sure every line has one.
    r.pos += out->size() + 1;
    r.line++;
    return true;
}

// Needs a space after the word, so neither "layer" alone nor "layers 2" counts as starting with
// "layer".
bool starts_with_word(sv line, const char *word) {
    size_t n = strlen(word);
    return line.size() > n && line.compare(0, n, word) == 0 && line[n] == ' ';
}

// Words separated by exactly one space; false for a blank line, a stray
// space or more than max words.
bool split(sv line, sv *tok, int max, int *count) {
    // The max check comes before storing, so a word past max fails. An empty word, from a leading,
    // trailing or doubled space, fails too.
    int n = 0;
    size_t start = 0;
    while (true) {
        size_t end = line.find(' ', start);
        sv word = line.substr(start, end == sv::npos ? sv::npos : end - start);
        if (word.empty() || n == max) return false;
        tok[n++] = word;
        if (end == sv::npos) break;
        start = end + 1;
    }
    *count = n;
    return true;
}

// Accepts an optional '-' and then digits without a leading zero: "0" and "-0" pass, while "07",
// "-", "+7" and "1e3" fail. from_chars into 64 bits then rejects overflow.
bool parse_int(sv t, int64_t *out) {
    size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    if (i >= t.size() || (t[i] == '0' && t.size() > i + 1)) return false;
    for (size_t k = i; k < t.size(); k++)
        if (t[k] < '0' || t[k] > '9') return false;
    auto res = std::from_chars(t.data(), t.data() + t.size(), *out);
    return res.ec == std::errc() && res.ptr == t.data() + t.size();
}

bool int_in(reader &r, sv t, int64_t lo, int64_t hi, int32_t *out, const char *what) {
    int64_t v;
    if (!parse_int(t, &v))
        return fail(r, r.line, "%s \"%.*s\" is not an integer", what, quote_len(t), t.data());
    // E.g. "grid 0 5" fails here as "grid columns 0 is outside 1 to 2147483647".
    if (v < lo || v > hi)
        return fail(r, r.line, "%s %lld is outside %lld to %lld", what, static_cast<long long>(v),
                    static_cast<long long>(lo), static_cast<long long>(hi));
    *out = static_cast<int32_t>(v);
    return true;
}

// Reads a line that must be `words` words starting with keyword.
bool keyword_line(reader &r, const char *keyword, int words, sv *tok, const char *form) {
    sv line;
    char expected[64];
    // Used only when the file ends before this line.
    snprintf(expected, sizeof expected, "\"%s\"", form);
    if (!next(r, &line, expected)) return false;
    int n = 0;
    if (!split(line, tok, TOKEN_MAX, &n) || n != words || tok[0] != keyword)
        return fail(r, r.line, "expected \"%s\", found \"%.*s\"", form, quote_len(line),
                    line.data());
    return true;
}

// Accepts an optional '-', an integer part of "0" or digits without a leading zero, then '.' and
// at least one digit, and only the spelling to_chars gives back.
bool float_token(sv t, float *out) {
    size_t i = t.size() > 0 && t[0] == '-' ? 1 : 0;
    if (i >= t.size()) return false;
    if (t[i] == '0') {
        i++;
    } else if (t[i] >= '1' && t[i] <= '9') {
        while (i < t.size() && t[i] >= '0' && t[i] <= '9')
            i++;
    } else {
        return false;
    }
    // Needs a '.' with at least one character after it, so "1" and "1." fail.
    if (i + 1 >= t.size() || t[i] != '.') return false;
    for (size_t k = i + 1; k < t.size(); k++)
        if (t[k] < '0' || t[k] > '9') return false;
    float v;
    auto res = std::from_chars(t.data(), t.data() + t.size(), v);
    if (res.ec != std::errc() || res.ptr != t.data() + t.size()) return false;
    // Only the canonical spelling is accepted, so a diff of two files is a
    // diff of their values.
    char buf[64];
    // Negative zero is printed as 0, so "-0.0" fails the comparison below.
    float shown = v == 0.0f ? 0.0f : v;
    // Three bytes are held back so ".0" can still be appended.
    auto w = std::to_chars(buf, buf + sizeof buf - 3, shown, std::chars_format::fixed);
    if (w.ec != std::errc()) return false;
    size_t n = static_cast<size_t>(w.ptr - buf);
    // Fixed format prints whole values without a point, e.g. 2.0 as "2", so ".0" is added.
    // Shortest round-trip output makes "0.10" fail against "0.1".
    if (!memchr(buf, '.', n)) {
        buf[n++] = '.';
        buf[n++] = '0';
    }
    if (sv(buf, n) != t) return false;
    *out = v;
    return true;
}

// Lower-case letters, digits and underscore only.
bool is_name(sv s) {
    if (s.empty()) return false;
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
    return true;
}

bool is_hex64(sv s) {
    if (s.size() != 64) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

// Rejects an empty file, CR bytes and bytes above 127, and requires a final LF. Every later line
// therefore ends in LF, which next and stage_line_length rely on.
bool check_text(reader &r) {
    if (r.size == 0) return fail(r, 1, "the file is empty");
    int line = 1;
    for (size_t i = 0; i < r.size; i++) {
        unsigned char c = static_cast<unsigned char>(r.text[i]);
        if (c == '\r') return fail(r, line, "carriage return (lines end in LF alone)");
        if (c > 127) return fail(r, line, "byte 0x%02x is not 7-bit ASCII", c);
        if (c == '\n') line++;
    }
    if (r.text[r.size - 1] != '\n') return fail(r, line, "the last line does not end in LF");
    return true;
}

// The header lines come in this fixed order: "stg 1", id, grid, platform_height, zone_count,
// digest.
bool read_header(reader &r, stage_plan *p, const char *name) {
    sv line, t[TOKEN_MAX];
    if (!next(r, &line, "\"stg 1\"")) return false;
    if (line != "stg 1")
        return fail(r, r.line, "expected \"stg 1\", found \"%.*s\"", quote_len(line), line.data());
    if (!keyword_line(r, "id", 2, t, "id NAME")) return false;
    // The id must equal the name the file was looked up by.
    if (!is_name(t[1]) || t[1] != name)
        return fail(r, r.line, "id \"%.*s\" is not \"%s\"", quote_len(t[1]), t[1].data(), name);
    if (!keyword_line(r, "grid", 3, t, "grid COLS ROWS")) return false;
    int32_t cols, rows;
    if (!int_in(r, t[1], 1, INT32_TOP, &cols, "grid columns") ||
        !int_in(r, t[2], 1, INT32_TOP, &rows, "grid rows"))
        return false;
    // Rounds up in 64 bits; e.g. 2 * STAGE_ZONE_SPAN + 1 columns need 3 zone columns.
    int64_t zc = (static_cast<int64_t>(cols) + STAGE_ZONE_SPAN - 1) / STAGE_ZONE_SPAN;
    int64_t zr = (static_cast<int64_t>(rows) + STAGE_ZONE_SPAN - 1) / STAGE_ZONE_SPAN;
    // Checked before any per-zone array is indexed by zone_of.
    if (zc * zr > ZONE_CAPACITY)
        return fail(r, r.line, "the grid needs %lld zones, more than %d",
                    static_cast<long long>(zc * zr), ZONE_CAPACITY);
    p->cols = static_cast<uint32_t>(cols);
    p->rows = static_cast<uint32_t>(rows);
    p->zone_cols = static_cast<int32_t>(zc);
    p->zone_rows = static_cast<int32_t>(zr);
    p->zones = static_cast<int32_t>(zc * zr);
    if (!keyword_line(r, "platform_height", 2, t, "platform_height cell|own_y")) return false;
    if (t[1] != "cell" && t[1] != "own_y")
        return fail(r, r.line, "platform_height must be cell or own_y");
    p->own_y = t[1] == "own_y";
    if (!keyword_line(r, "zone_count", 2, t, "zone_count added|solid")) return false;
    if (t[1] != "added" && t[1] != "solid")
        return fail(r, r.line, "zone_count must be added or solid");
    p->solid = t[1] == "solid";
    if (!keyword_line(r, "digest", 2, t, "digest HEX64")) return false;
    if (!is_hex64(t[1])) return fail(r, r.line, "the digest must be 64 lower-case hex digits");
    memcpy(p->digest, t[1].data(), 64);
    p->digest[64] = '\0';
    // Kept so the loader can report a digest mismatch on this line.
    p->digest_line = r.line;
    return true;
}

// One object section: "KEYWORD N", N object lines, "end".
bool read_objects(reader &r, const char *keyword, size_t *first, int32_t *count, int *climb,
                  int *climb_line) {
    sv t[TOKEN_MAX];
    char form[32];
    snprintf(form, sizeof form, "%s N", keyword);
    if (!keyword_line(r, keyword, 2, t, form)) return false;
    if (!int_in(r, t[1], 0, INT32_TOP, count, "the object count")) return false;
    *first = r.pos;
    for (int32_t k = 0; k < *count; k++) {
        sv line;
        if (!next(r, &line, "an object line")) return false;
        // An early "end" gets its own message with the count found so far.
        if (line == "end") return fail(r, r.line, "%s says %d lines, found %d", keyword, *count, k);
        stage_object obj;
        char why[160];
        if (!stage_object_parse(line.data(), line.size(), &obj, why, sizeof why))
            return fail(r, r.line, "%s", why);
        const char *op = STAGE_OPS[obj.op].name;
        // The counter runs on across both sections. climb_line keeps the line of the first cell
        // over the limit, and the limit is checked only after the whole file reads.
        if (strcmp(op, "water_cell_add") == 0 || strcmp(op, "climb_cell_add") == 0)
            if (++*climb == CLIMB_CELL_MAX + 1) *climb_line = r.line;
    }
    return keyword_line(r, "end", 1, t, "end");
}

// The exact width lets the loader find row r at the section's start plus r * (cols + 1).
bool read_map_row(reader &r, const stage_plan *p, sv *line, const char *what) {
    if (!next(r, line, what)) return false;
    if (line->size() != p->cols)
        return fail(r, r.line, "%s is %zu characters, the grid has %u columns", what, line->size(),
                    p->cols);
    return true;
}

// Legend lines come first, with ranks strictly ascending and each count at least 1. After them
// come "map", rows lines and "end", and the count of each symbol in the map must equal its legend
// count.
bool read_layer_map(reader &r, stage_plan *p, stage_layer_plan &lp, int32_t tiles, int layer_line) {
    sv t[TOKEN_MAX];
    int32_t want[STAGE_SYMBOLS] = {};
    int legend_line[STAGE_SYMBOLS] = {};
    int last_rank = -1;
    int64_t sum = 0;
    while (starts_with_word(peek(r), "legend")) {
        if (!keyword_line(r, "legend", 5, t, "legend SYM SX SY K")) return false;
        // Only a single-character symbol gets a rank; anything else is -1.
        int rank = t[1].size() == 1 ? stage_symbol_rank(t[1][0]) : -1;
        if (rank < 0) return fail(r, r.line, "a legend symbol is one of a-z, A-Z, 0-9");
        if (rank <= last_rank)
            return fail(r, r.line, "legend symbol %c is out of order or repeated", t[1][0]);
        last_rank = rank;
        int32_t k;
        if (!int_in(r, t[2], 0, INT32_TOP, &lp.src_x[rank], "the source x") ||
            !int_in(r, t[3], 0, INT32_TOP, &lp.src_y[rank], "the source y") ||
            !int_in(r, t[4], 1, INT32_TOP, &k, "the symbol count"))
            return false;
        // Because every legend count is at least 1, a zero here marks a symbol missing from the
        // legend.
        want[rank] = k;
        legend_line[rank] = r.line;
        sum += k;
    }
    // Reported on the line where the first legend line was expected.
    if (last_rank < 0) return fail(r, r.line + 1, "layer %d has no legend", lp.layer);
    if (!keyword_line(r, "map", 1, t, "map")) return false;
    // Reported on the layer's own line, since its T disagrees with the legend.
    if (sum != tiles)
        return fail(r, layer_line, "the legend counts add up to %lld, the layer says %d",
                    static_cast<long long>(sum), tiles);
    // The loader starts the map scan from this first row.
    lp.first = r.pos;
    int32_t seen[STAGE_SYMBOLS] = {};
    for (uint32_t row = 0; row < p->rows; row++) {
        sv line;
        if (!read_map_row(r, p, &line, "a map row")) return false;
        for (size_t c = 0; c < line.size(); c++) {
            if (line[c] == '.') continue;
            int rank = stage_symbol_rank(line[c]);
            if (rank < 0 || want[rank] == 0)
                return fail(r, r.line, "'%c' at column %zu is not in layer %d's legend", line[c], c,
                            lp.layer);
            seen[rank]++;
        }
    }
    if (!keyword_line(r, "end", 1, t, "end")) return false;
    // Ranks missing from the legend have 0 wanted and 0 seen, so only legend symbols can fail
    // here, each on its own legend line.
    for (int rank = 0; rank < STAGE_SYMBOLS; rank++)
        if (want[rank] != seen[rank])
            return fail(r, legend_line[rank], "the symbol occurs %d times in the map, not %d",
                        seen[rank], want[rank]);
    return true;
}

// Lists T cells as "C R SX SY", each inside the grid and strictly after the previous one in
// row-major order.
bool read_layer_list(reader &r, const stage_plan *p, stage_layer_plan &lp, int32_t tiles) {
    sv t[TOKEN_MAX];
    lp.first = r.pos;
    int64_t last = -1;
    for (int32_t k = 0; k < tiles; k++) {
        sv line;
        if (!next(r, &line, "a tile line")) return false;
        if (line == "end") return fail(r, r.line, "tiles says %d lines, found %d", tiles, k);
        int n = 0;
        if (!split(line, t, TOKEN_MAX, &n) || n != 4)
            return fail(r, r.line, "expected \"C R SX SY\", found \"%.*s\"", quote_len(line),
                        line.data());
        int32_t c, row, sx, sy;
        if (!int_in(r, t[0], 0, static_cast<int64_t>(p->cols) - 1, &c, "the column") ||
            !int_in(r, t[1], 0, static_cast<int64_t>(p->rows) - 1, &row, "the row") ||
            !int_in(r, t[2], 0, INT32_TOP, &sx, "the source x") ||
            !int_in(r, t[3], 0, INT32_TOP, &sy, "the source y"))
            return false;
        // E.g. with 10 columns, (3, 1) has key 13, so a following (2, 1), key 12, is rejected, and
        // so is a repeat of (3, 1).
        int64_t key = static_cast<int64_t>(row) * p->cols + c;
        if (key <= last)
            return fail(r, r.line, "cell (%d, %d) is out of row-major order or repeated", c, row);
        last = key;
    }
    return keyword_line(r, "end", 1, t, "end");
}

// Reads zero or more layers, each either "tiles L T" with listed cells or "layer L T" with a
// legend and map.
bool read_layers(reader &r, stage_plan *p) {
    int32_t last_layer = -1;
    while (starts_with_word(peek(r), "layer") || starts_with_word(peek(r), "tiles")) {
        sv t[TOKEN_MAX];
        bool listed = starts_with_word(peek(r), "tiles");
        if (!keyword_line(r, listed ? "tiles" : "layer", 3, t, listed ? "tiles L T" : "layer L T"))
            return false;
        int layer_line = r.line;
        int32_t layer, tiles;
        if (!int_in(r, t[1], 0, TILE_LAYER_COUNT - 1, &layer, "the layer") ||
            !int_in(r, t[2], 0, INT32_TOP, &tiles, "the tile count"))
            return false;
        // Ascending and in range, so at most TILE_LAYER_COUNT layers are stored.
        if (layer <= last_layer)
            return fail(r, r.line, "layer %d comes after layer %d (layers ascend, each once)",
                        layer, last_layer);
        // A layer must hold between 1 and TILE_LAYER_CAPACITY tiles.
        if (tiles == 0) return fail(r, r.line, "layer %d holds no tiles", layer);
        if (tiles > TILE_LAYER_CAPACITY)
            return fail(r, r.line, "layer %d holds %d tiles, more than %d", layer, tiles,
                        TILE_LAYER_CAPACITY);
        last_layer = layer;
        stage_layer_plan &lp = p->layers[p->layer_count++];
        lp.layer = layer;
        lp.listed = listed;
        if (listed ? !read_layer_list(r, p, lp, tiles)
                   : !read_layer_map(r, p, lp, tiles, layer_line))
            return false;
    }
    return true;
}

// Row-major zone index; e.g. with 3 zone columns, a cell in zone row 1 and zone column 2 is in
// zone 5.
int32_t zone_of(const stage_plan *p, uint32_t c, uint32_t row) {
    return static_cast<int32_t>(row / STAGE_ZONE_SPAN) * p->zone_cols +
           static_cast<int32_t>(c / STAGE_ZONE_SPAN);
}

// '.' is empty, ':' a solid cell and '0' to '8' a block. Both totals must match "blocks NB NS",
// and each zone's closing count must fit ZONE_LIST_CAPACITY.
bool read_blocks(reader &r, stage_plan *p) {
    sv t[TOKEN_MAX];
    if (!keyword_line(r, "blocks", 3, t, "blocks NB NS")) return false;
    const int blocks_line = r.line;
    int32_t nb, ns;
    if (!int_in(r, t[1], 0, INT32_TOP, &nb, "the block count") ||
        !int_in(r, t[2], 0, INT32_TOP, &ns, "the solid cell count"))
        return false;
    p->blocks_first = r.pos;
    int64_t digits = 0, colons = 0;
    for (uint32_t row = 0; row < p->rows; row++) {
        sv line;
        if (!read_map_row(r, p, &line, "a blocks row")) return false;
        for (uint32_t c = 0; c < p->cols; c++) {
            char ch = line[c];
            if (ch == '.') continue;
            if (ch == ':') {
                colons++;
                p->zone_solid[zone_of(p, c, row)]++;
            } else if (ch >= '0' && ch <= '8') {
                digits++;
                p->zone_blocks[zone_of(p, c, row)]++;
            } else {
                return fail(r, r.line, "'%c' at column %u is not a block (., :, 0-8)", ch, c);
            }
        }
    }
    if (!keyword_line(r, "end", 1, t, "end")) return false;
    if (digits != nb)
        return fail(r, blocks_line, "blocks says %d blocks, the map has %lld", nb,
                    static_cast<long long>(digits));
    if (colons != ns)
        return fail(r, blocks_line, "blocks says %d solid cells, the map has %lld", ns,
                    static_cast<long long>(colons));
    for (int z = 0; z < p->zones; z++) {
        // Under "solid" the solid cells join the closing count, as emit_zone passes it to
        // zone_close.
        int32_t close = p->zone_blocks[z] + (p->solid ? p->zone_solid[z] : 0);
        if (p->zone_blocks[z] > ZONE_LIST_CAPACITY || close > ZONE_LIST_CAPACITY)
            return fail(r, blocks_line, "zone %d closes with %d blocks, more than %d", z, close,
                        ZONE_LIST_CAPACITY);
    }
    return true;
}

bool read_faces(reader &r, stage_plan *p) {
    sv t[TOKEN_MAX];
    if (!keyword_line(r, "faces", 1, t, "faces")) return false;
    p->faces_first = r.pos;
    for (uint32_t row = 0; row < p->rows; row++) {
        sv line;
        if (!read_map_row(r, p, &line, "a faces row")) return false;
        // The blocks row read before is used to decide which cells need a face digit.
        const char *blocks = p->text + p->blocks_first + static_cast<size_t>(row) * (p->cols + 1);
        for (uint32_t c = 0; c < p->cols; c++) {
            bool block = blocks[c] >= '0' && blocks[c] <= '8';
            // A face digit has three bits, for the left, right and bottom faces, so only 0 to 7
            // are allowed.
            if (block && !(line[c] >= '0' && line[c] <= '7'))
                return fail(r, r.line, "column %u needs a face digit 0-7 for its block", c);
            if (!block && line[c] != '.')
                return fail(r, r.line, "column %u must be '.' where there is no block", c);
        }
    }
    return keyword_line(r, "end", 1, t, "end");
}

// Only '.' and '=' are allowed. The total must match "platforms NP" and each zone's count must fit
// ZONE_LIST_CAPACITY.
bool read_platforms(reader &r, stage_plan *p) {
    sv t[TOKEN_MAX];
    if (!keyword_line(r, "platforms", 2, t, "platforms NP")) return false;
    const int platforms_line = r.line;
    int32_t np;
    if (!int_in(r, t[1], 0, INT32_TOP, &np, "the platform count")) return false;
    p->platforms_first = r.pos;
    int64_t count = 0;
    for (uint32_t row = 0; row < p->rows; row++) {
        sv line;
        if (!read_map_row(r, p, &line, "a platforms row")) return false;
        for (uint32_t c = 0; c < p->cols; c++) {
            if (line[c] == '.') continue;
            if (line[c] != '=')
                return fail(r, r.line, "'%c' at column %u is not a platform (., =)", line[c], c);
            count++;
            p->zone_platforms[zone_of(p, c, row)]++;
        }
    }
    if (!keyword_line(r, "end", 1, t, "end")) return false;
    if (count != np)
        return fail(r, platforms_line, "platforms says %d, the map has %lld", np,
                    static_cast<long long>(count));
    for (int z = 0; z < p->zones; z++)
        if (p->zone_platforms[z] > ZONE_LIST_CAPACITY)
            return fail(r, platforms_line, "zone %d holds %d platforms, more than %d", z,
                        p->zone_platforms[z], ZONE_LIST_CAPACITY);
    return true;
}
} // namespace

// a-z rank 0 to 25, A-Z 26 to 51, 0-9 52 to 61; e.g. 'C' is 28 and '3' is 55.
int stage_symbol_rank(char c) {
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return 26 + (c - 'A');
    if (c >= '0' && c <= '9') return 52 + (c - '0');
    return -1;
}

// Counts the bytes from offset up to the next LF, or to the end of the text if none; offset must
// not pass size.
size_t stage_line_length(const char *text, size_t size, size_t offset) {
    const void *lf = memchr(text + offset, '\n', size - offset);
    return lf ? static_cast<size_t>(static_cast<const char *>(lf) - (text + offset))
              : size - offset;
}

// why may be null, as in the loader's building pass, where the line has already been accepted.
bool stage_object_parse(const char *line, size_t size, stage_object *out, char *why, int why_size) {
    sv t[TOKEN_MAX];
    int n = 0;
    sv text(line, size);
    if (!split(text, t, TOKEN_MAX, &n)) {
        if (why) snprintf(why, why_size, "malformed object line \"%.*s\"", quote_len(text), line);
        return false;
    }
    int op = -1;
    // Linear search over the table; the names are distinct, so at most one row matches.
    for (int k = 0; k < STAGE_OP_COUNT; k++)
        if (t[0] == STAGE_OPS[k].name) op = k;
    if (op < 0) {
        if (why)
            snprintf(why, why_size, "unknown operation \"%.*s\"", quote_len(t[0]), t[0].data());
        return false;
    }
    const char *kinds = STAGE_OPS[op].args;
    const int want = static_cast<int>(strlen(kinds));
    // E.g. "coin_spawn 1.0" fails as taking 2 arguments, found 1.
    if (n - 1 != want) {
        if (why)
            snprintf(why, why_size, "%s takes %d arguments, found %d", STAGE_OPS[op].name, want,
                     n - 1);
        return false;
    }
    *out = {};
    out->op = op;
    // Floats and integers fill separate arrays, each in order; e.g. "ffiii" fills f[0], f[1] and
    // i[0] to i[2].
    int nf = 0, ni = 0;
    for (int k = 0; k < want; k++) {
        sv a = t[k + 1];
        bool ok;
        if (kinds[k] == 'f') {
            ok = float_token(a, &out->f[nf++]);
        } else {
            int64_t v = 0;
            // An integer argument may be any 32-bit value, from -2147483648 to 2147483647.
            ok = parse_int(a, &v) && v >= -INT32_TOP - 1 && v <= INT32_TOP;
            out->i[ni++] = static_cast<int32_t>(v);
        }
        if (!ok) {
            if (why)
                snprintf(why, why_size, "argument %d of %s, \"%.*s\", is not a %s", k + 1,
                         STAGE_OPS[op].name, quote_len(a), a.data(),
                         kinds[k] == 'f' ? "canonical float" : "32-bit integer");
            return false;
        }
    }
    return true;
}

// Both the plan and the error are cleared first, so a failed read leaves no stale offsets or
// message.
bool stage_plan_read(stage_plan *plan, const char *name, const char *text, size_t size,
                     stage_error *err) {
    *plan = {};
    *err = {};
    plan->text = text;
    plan->size = size;
    reader r = {};
    snprintf(r.file, sizeof r.file, "%s.stg", name);
    r.text = text;
    r.size = size;
    r.err = err;
    if (!check_text(r) || !read_header(r, plan, name)) return false;
    sv t[TOKEN_MAX];
    // Recorded even when there are no presets; the loader then reads nothing from it.
    plan->presets_first = r.pos;
    while (starts_with_word(peek(r), "preset")) {
        if (!keyword_line(r, "preset", 3, t, "preset coin_index V")) return false;
        int32_t v;
        // The "preset" keyword alone does not cover coin_index, so the second word is checked
        // here.
        if (t[1] != "coin_index") return fail(r, r.line, "the only preset is coin_index");
        if (!int_in(r, t[2], -INT32_TOP - 1, INT32_TOP, &v, "the coin index")) return false;
        plan->presets++;
    }
    int climb = 0, climb_line = 0;
    if (!read_objects(r, "objects", &plan->objects_first, &plan->objects, &climb, &climb_line))
        return false;
    if (!read_layers(r, plan) || !read_blocks(r, plan) || !read_faces(r, plan) ||
        !read_platforms(r, plan))
        return false;
    // post_objects is the only optional section after the platforms.
    if (starts_with_word(peek(r), "post_objects") &&
        !read_objects(r, "post_objects", &plan->post_first, &plan->post, &climb, &climb_line))
        return false;
    if (!keyword_line(r, "eof", 1, t, "eof")) return false;
    // Nothing, not even a blank line, may follow "eof".
    if (!at_end(r)) return fail(r, r.line + 1, "text follows the eof line");
    // Checked last, so a file with an earlier fault reports that fault first.
    if (climb > CLIMB_CELL_MAX)
        return fail(r, climb_line, "more than %d climbing cells (water_cell_add, climb_cell_add)",
                    CLIMB_CELL_MAX);
    return true;
}
