/*
 * Tests the stage loader by feeding it stage text and checking what it issues. A recording build
 * turns each call into a text line, so the whole stream can be compared exactly, while one test
 * builds straight into the game state through the engine build. load wraps stage_load_text with a
 * recorder and no render context. replaced edits the shared fixture text, so each malformed case
 * differs from a known-good file in a single place. The rejection table expects a failed load to
 * name the file and line in its message and to leave the recorded stream empty. The count test
 * walks a tab-separated table with one row per compiled-in stage file.
 */
#include "level/stage_loader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "level/level.h"
#include "level/stage_data.h"
#include "tests/level/level_fixture.h"

namespace {
using StageLoader = LevelTest;

// Replaces only the first occurrence of from. A missing pattern is recorded as a non-fatal failure
// and the text comes back unchanged, so a row written against a stale fixture is reported instead
// of quietly testing the good file.
std::string replaced(std::string text, const std::string &from, const std::string &to) {
    size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << "fixture lacks: " << from;
    if (at != std::string::npos) text.replace(at, from.size(), to);
    return text;
}

// Passes the string's data and size rather than a C string, so the loader sees the exact bytes,
// including an empty text of size 0. Render is nullptr because only the recorder receives calls.
bool load(game_state *s, const char *name, const std::string &text, build_recorder *rec,
          stage_error *err) {
    stage_build build = recording_build(rec);
    return stage_load_text(s, nullptr, name, text.data(), text.size(), &build, err);
}

TEST_F(StageLoader, IssuesTheExampleStreamInOrder) {
    // Calls for fixture_a in the order they are issued: the preset, the grid, the two object
    // lines, the four layer-1 tiles, then each zone's blocks and platforms followed by its
    // zone_close. Zone 2 has nothing but its close.
    const std::vector<std::string> want = {
        "preset coin_index 3",
        "level_set_grid 10 9 16 16",
        "player_spawn 16.0 60.8",
        "item_block_spawn_content 1374.4 96.0 0",
        "tile_add 1 0 7 1 1",
        "tile_add 1 1 7 18 1",
        "tile_add 1 2 7 18 1",
        "tile_add 1 9 8 35 1",
        "zone_set_count 4",
        "zone_add_block 0 0 112 16 16 0 1 0 1",
        "zone_add_block 0 16 112 16 16 0 1 0 1",
        "zone_close 0 0.0 0.0 128.0 128.0 3 0",
        "zone_add_platform 1 128 48 16 48",
        "zone_close 1 128.0 0.0 128.0 128.0 0 1",
        "zone_close 2 0.0 128.0 128.0 128.0 0 0",
        "zone_add_block 3 144 128 16 16 1 0 1 1",
        "zone_close 3 128.0 128.0 128.0 128.0 1 0",
    };
    build_recorder rec;
    stage_error err;
    ASSERT_TRUE(load(s, "fixture_a", fixture_text("fixture_a.stg"), &rec, &err)) << err.text;
    // The digest is computed over the recorded stream, so any change to a call's text fails both
    // this comparison and the digest check.
    EXPECT_EQ(rec.stream, want);
    EXPECT_EQ(recorded_digest(rec),
              "93990f8d91fa5298e3799d2a87abffb47ca31cc684c5618fd4e3b19c0e3206fc");
}

// In the map form, legend lines give symbol, source x, source y and how often the symbol occurs.
// Row 7 holds a at column 0 and b at columns 1 and 2, and row 8 holds c at column 9. The list form
// writes the same four cells as column, row, source x, source y, matching the tile_add lines of
// the expected stream.
TEST_F(StageLoader, TheListFormOfALayerGivesTheSameStream) {
    const std::string map_form =
        "layer 1 4\nlegend a 1 1 1\nlegend b 18 1 2\nlegend c 35 1 1\n"
        "map\n..........\n..........\n..........\n..........\n"
        "..........\n..........\n..........\nabb.......\n.........c\nend\n";
    const std::string list_form = "tiles 1 4\n0 7 1 1\n1 7 18 1\n2 7 18 1\n9 8 35 1\nend\n";
    build_recorder a, b;
    stage_error err;
    ASSERT_TRUE(load(s, "fixture_a", fixture_text("fixture_a.stg"), &a, &err)) << err.text;
    std::string listed = replaced(fixture_text("fixture_a.stg"), map_form, list_form);
    ASSERT_TRUE(load(s, "fixture_a", listed, &b, &err)) << err.text;
    EXPECT_EQ(a.stream, b.stream);
}

// Uses the engine build and a real render context, so the checks read the resulting game state
// instead of a call stream.
TEST_F(StageLoader, BuildsThroughTheEngine) {
    std::string text = fixture_text("fixture_a.stg");
    stage_error err;
    ASSERT_TRUE(stage_load_text(s, render, "fixture_a", text.data(), text.size(),
                                &STAGE_BUILD_ENGINE, &err))
        << err.text;
    EXPECT_EQ(s->coin_index, 4) << "the preset 3, then the coin block took number 3";
    EXPECT_FLOAT_EQ(s->level_bounds.w, 160);
    EXPECT_EQ(s->layers[1].count, 4);
    EXPECT_EQ(s->zone_count, 4);
    EXPECT_EQ(s->zones[0].block_count, 3) << "the solid cell counts in the close";
    EXPECT_EQ(s->zones[0].edge[1].bottom_face, 1);
    EXPECT_FLOAT_EQ(s->zones[1].platform[0].h, 48);
    EXPECT_FLOAT_EQ(s->zones[3].rect.x, 128);
    EXPECT_FLOAT_EQ(s->player.box.x, 16.0f); // the real spawn, Pimbor at (16, 60.8)
    EXPECT_FLOAT_EQ(s->player.box.y, 60.8f);
    ASSERT_EQ(s->item_blocks.count, 1);
    EXPECT_FLOAT_EQ(s->item_blocks.box[0].x, 1374.4f);
    EXPECT_EQ(s->item_blocks.coin_number[0], 3);
}

TEST_F(StageLoader, RejectsMalformedFilesWhole) {
    const std::string good = fixture_text("fixture_a.stg");
    std::string climbing = "objects 257\n";
    for (int i = 0; i < 257; i++)
        climbing += "water_cell_add 16.0 16.0\n";
    struct row {
        std::string text;
        int line;
        const char *message;
        const char *name = "fixture_a";
    };
    // Zones are 8 cells of 16 px, 128 px square, so grid 10 9 gives 2 by 2 = 4 zones. grid 2049 9
    // needs 257 by 2 = 514, which is over the 256 limit.
    const std::vector<row> rows = {
        {"", 1, "the file is empty"},
        {replaced(good, "grid 10 9\n", "grid 10 9\r\n"), 3, "carriage return"},
        {replaced(good, "id fixture_a", "id fixture_\xc3\xa4"), 2, "not 7-bit ASCII"},
        {good.substr(0, good.size() - 1), 60, "does not end in LF"},
        {good + "x\n", 61, "text follows the eof line"},
        {replaced(good, "stg 1\n", "stg 2\n"), 1, "expected \"stg 1\""},
        {replaced(good, "stg 1\n", "stg 1\n\n"), 2, "expected \"id NAME\", found \"\""},
        {good, 2, "id \"fixture_a\" is not \"fixture_b\"", "fixture_b"},
        {replaced(good, "grid 10 9", "grid 2049 9"), 3, "the grid needs 514 zones, more than 256"},
        {replaced(good, "grid 10 9", "grid 0 9"), 3, "grid columns 0 is outside 1 to"},
        {replaced(good, "grid 10 9", "grid 010 9"), 3, "grid columns \"010\" is not an integer"},
        {replaced(good, "grid 10 9", "grid 10  9"), 3, "expected \"grid COLS ROWS\""},
        {replaced(good, "own_y", "both"), 4, "platform_height must be cell or own_y"},
        {replaced(good, "digest 9399", "digest A399"), 6, "64 lower-case hex digits"},
        {replaced(good, "coin_index 3", "coin_total 3"), 7, "the only preset is coin_index"},
        {replaced(good, "coin_index 3", "coin_index 4"), 6,
         "the digest does not match the call stream, which hashes to "},
        {replaced(good, "objects 2", "objects 3"), 11, "objects says 3 lines, found 2"},
        {replaced(good, "player_spawn", "player_jump"), 9, "unknown operation \"player_jump\""},
        {replaced(good, "16.0 60.8", "16.0"), 9, "player_spawn takes 2 arguments, found 1"},
        {replaced(good, "16.0 60.8", "16.0  60.8"), 9, "malformed object line"},
        {replaced(good, "60.8", "60.80"), 9,
         "argument 2 of player_spawn, \"60.80\", is not a canonical float"},
        {replaced(good, "16.0 60.8", "16 60.8"), 9, "\"16\", is not a canonical float"},
        {replaced(good, "16.0 60.8", "-0.0 60.8"), 9, "\"-0.0\", is not a canonical float"},
        {replaced(good, "16.0 60.8", "1e3 60.8"), 9, "is not a canonical float"},
        {replaced(good, "96.0 0\n", "96.0 0.0\n"), 10, "\"0.0\", is not a 32-bit integer"},
        {replaced(good, "96.0 0\n", "96.0 2147483648\n"), 10, "is not a 32-bit integer"},
        {replaced(good,
                  "objects 2\nplayer_spawn 16.0 60.8\nitem_block_spawn_content 1374.4 96.0 0\n",
                  climbing),
         265, "more than 256 climbing cells"},
        {replaced(good, "layer 1 4", "layer 5 4"), 12, "the layer 5 is outside 0 to 4"},
        {replaced(good, "layer 1 4", "layer 1 4097"), 12,
         "layer 1 holds 4097 tiles, more than 4096"},
        {replaced(good, "layer 1 4", "layer 1 0"), 12, "layer 1 holds no tiles"},
        {replaced(good, "legend a 1 1 1", "legend a 1 1 2"), 12,
         "the legend counts add up to 5, the layer says 4"},
        {replaced(replaced(good, "legend a 1 1 1", "legend a 1 1 2"), "legend b 18 1 2",
                  "legend b 18 1 1"),
         13, "the symbol occurs 1 times in the map, not 2"},
        {replaced(good, "legend a 1 1 1\nlegend b 18 1 2", "legend b 18 1 2\nlegend a 1 1 1"), 14,
         "legend symbol a is out of order or repeated"},
        {replaced(good, "legend a 1 1 1", "legend a -1 1 1"), 13, "the source x -1 is outside"},
        {replaced(good, "abb.......", "abz......."), 24,
         "'z' at column 2 is not in layer 1's legend"},
        {replaced(good, "abb.......", "abb......"), 24,
         "a map row is 9 characters, the grid has 10 columns"},
        {replaced(good, "end\nblocks",
                  "end\nlayer 1 1\nlegend a 1 1 1\nmap\n..........\n..........\n"
                  "..........\n..........\n..........\n..........\n..........\n"
                  "..........\na.........\nend\nblocks"),
         27, "layer 1 comes after layer 1"},
        {replaced(good, "end\nblocks", "end\ntiles 2 2\n0 7 1 1\n0 7 1 1\nend\nblocks"), 29,
         "cell (0, 7) is out of row-major order or repeated"},
        {replaced(good, "end\nblocks", "end\ntiles 2 1\n10 7 1 1\nend\nblocks"), 28,
         "the column 10 is outside 0 to 9"},
        {replaced(good, "11:.......", "11x......."), 35, "'x' at column 2 is not a block"},
        {replaced(good, "blocks 3 1", "blocks 4 1"), 27, "blocks says 4 blocks, the map has 3"},
        {replaced(good, "blocks 3 1", "blocks 3 0"), 27,
         "blocks says 0 solid cells, the map has 1"},
        {replaced(good, "44........", "4........."), 46, "column 1 needs a face digit 0-7"},
        {replaced(good, "44........", "48........"), 46, "column 1 needs a face digit 0-7"},
        {replaced(good, "44........", "444......."), 46,
         "column 2 must be '.' where there is no block"},
        {replaced(good, "........=.", "........#."), 53, "'#' at column 8 is not a platform"},
        {replaced(good, "platforms 1", "platforms 2"), 49, "platforms says 2, the map has 1"},
        {replaced(good, "end\nfaces", "faces"), 37, "expected \"end\", found \"faces\""},
        {good.substr(0, good.find("faces\n") + 6), 39,
         "the file ends where a faces row should follow"},
        {replaced(good, "eof\n", "post_objects 1\nplayer_fly 1.0 2.0\nend\neof\n"), 61,
         "unknown operation \"player_fly\""},
        {replaced(good, "eof\n", "eof \n"), 60, "expected \"eof\""},
    };
    // Every row loads into a fresh recorder and error, so neither a call nor a message from an
    // earlier row can carry over.
    for (const row &r : rows) {
        build_recorder rec;
        stage_error err;
        SCOPED_TRACE(r.message);
        EXPECT_FALSE(load(s, r.name, r.text, &rec, &err));
        EXPECT_EQ(err.line, r.line) << err.text;
        // The message must begin with NAME.stg:LINE: . rfind at position 0 returns 0 only when
        // that prefix starts the text.
        const std::string where = std::string(r.name) + ".stg:" + std::to_string(r.line) + ": ";
        EXPECT_EQ(std::string(err.text).rfind(where, 0), 0u) << err.text;
        EXPECT_NE(std::string(err.text).find(r.message), std::string::npos) << err.text;
        EXPECT_TRUE(rec.stream.empty()) << "no call before the whole file is checked";
    }
}

// stage_load looks up a compiled-in file by name. An unknown name returns false and leaves
// zone_count at 0, while stage_1_1 builds 84 zones and 550 layer-1 tiles.
TEST_F(StageLoader, CompiledInFilesAndTheirFailures) {
    ASSERT_NE(stage_data_find("stage_1_1"), nullptr);
    EXPECT_EQ(stage_data_find("stage_1_1")->text[0], 's');
    EXPECT_EQ(stage_data_find("no_such_stage"), nullptr);
    EXPECT_FALSE(stage_load(s, render, "no_such_stage"));
    EXPECT_EQ(s->zone_count, 0);
    EXPECT_TRUE(stage_load(s, render, "stage_1_1"));
    EXPECT_EQ(s->zone_count, 84);
    EXPECT_EQ(s->layers[1].count, 550);
}

// std::getline drops a trailing empty field, so a line ending in a tab gives one part fewer. The
// 22-column checks below catch that.
std::vector<std::string> split(const std::string &line, char sep) {
    std::vector<std::string> out;
    std::stringstream in(line);
    std::string part;
    while (std::getline(in, part, sep))
        out.push_back(part);
    return out;
}

// World and stage of "stage_W_S" or "castle_W" (both from 0), or false.
bool coin_stage(const std::string &name, int *world, int *stage) {
    // Only single-digit names fit these lengths. For example, stage_6_3 gives world 5 and stage 2,
    // and castle_2 gives world 1 and stage 4.
    if (name.size() == 9 && name.rfind("stage_", 0) == 0 && name[7] == '_') {
        *world = name[6] - '1';
        *stage = name[8] - '1';
        return true;
    }
    if (name.size() == 8 && name.rfind("castle_", 0) == 0) {
        *world = name[7] - '1';
        *stage = 4;
        return true;
    }
    return false;
}

// Columns read: 0 name, 1-2 grid, 3 zones, 4-8 tiles per layer, 9 blocks, 10 solid cells, 11
// platforms, 12 platform-height mode, 13 solid flag, 14 preset, 15-16 object totals, 17 coin
// numbers, 19 coin total, 20 stream length, 21 digest. Column 18 is not read.
TEST_F(StageLoader, EveryStageFileLoadsWithItsCounts) {
    std::stringstream tsv(fixture_text("stage_counts.tsv"));
    std::string line;
    // The header row is read here and only its width is checked, so the loop below sees data rows
    // only.
    std::getline(tsv, line);
    const std::vector<std::string> head = split(line, '\t');
    ASSERT_EQ(head.size(), 22u);
    std::set<std::string> seen;
    while (std::getline(tsv, line)) {
        const std::vector<std::string> f = split(line, '\t');
        ASSERT_EQ(f.size(), 22u) << line;
        const std::string &name = f[0];
        SCOPED_TRACE(name);
        seen.insert(name);
        const stage_data_file *file = stage_data_find(name.c_str());
        ASSERT_NE(file, nullptr);
        build_recorder rec;
        stage_error err;
        ASSERT_TRUE(load(s, name.c_str(), std::string(file->text, file->size), &rec, &err))
            << err.text;
        EXPECT_EQ(rec.cols, std::stoul(f[1]));
        EXPECT_EQ(rec.rows, std::stoul(f[2]));
        EXPECT_EQ(rec.zone_count, std::stoi(f[3]));
        // Each zone must be closed exactly once, so the close count equals the zone count.
        EXPECT_EQ(rec.closes, std::stoi(f[3]));
        for (int l = 0; l < 5; l++)
            EXPECT_EQ(rec.tiles[l], std::stoi(f[4 + l])) << "layer " << l;
        EXPECT_EQ(rec.blocks, std::stoi(f[9]));
        const bool solid = f[13] == "solid";
        // The block count reported in the closes exceeds the number of block calls by the solid
        // cells. That surplus is expected only on rows whose column 13 says solid, and is zero
        // otherwise.
        EXPECT_EQ(rec.close_blocks - rec.blocks, solid ? std::stol(f[10]) : 0);
        EXPECT_EQ(rec.platforms, std::stoi(f[11]));
        EXPECT_EQ(rec.close_platforms, rec.platforms);
        // Column 12 selects which of the two platform-height flags must have been recorded.
        EXPECT_TRUE(f[12] == "own_y" ? rec.platform_height_own_y : rec.platform_height_cell);
        if (f[14] == "-") {
            EXPECT_TRUE(rec.presets.empty());
        } else {
            // At most one preset is expected, matching the loader's rule that coin_index is the
            // only preset.
            EXPECT_EQ(rec.presets, std::vector<int32_t>{std::stoi(f[14])});
        }
        int head_objects = 0;
        std::string per_op;
        // The op=n list is joined in the iteration order of rec.objects, so column 16 must list
        // the operations in that same order. A "-" stands for no objects.
        for (const auto &[op, n] : rec.objects) {
            head_objects += n;
            per_op += (per_op.empty() ? "" : ",") + op + "=" + std::to_string(n);
        }
        EXPECT_EQ(head_objects, std::stoi(f[15]));
        EXPECT_EQ(per_op.empty() ? "-" : per_op, f[16]);
        EXPECT_EQ(rec.coin_numbers, std::stoi(f[17]));
        int world, stage;
        // Coin totals are compared only for names that coin_stage parses and for rows whose column
        // 19 is not "-".
        if (coin_stage(name, &world, &stage) && f[19] != "-") {
            EXPECT_EQ(level_coin_total(world, stage), std::stoi(f[19]));
        }
        // The column counts every stream line, the later objects of a
        // post_objects section included.
        EXPECT_EQ(static_cast<int>(rec.stream.size()), std::stoi(f[20]));
        EXPECT_EQ(recorded_digest(rec), f[21]);
    }
    // A repeated name in the table collapses in the set, so a duplicate row leaves the size short
    // of STAGE_DATA_COUNT.
    EXPECT_EQ(static_cast<int>(seen.size()), STAGE_DATA_COUNT) << "one row per compiled-in file";
}
} // namespace
