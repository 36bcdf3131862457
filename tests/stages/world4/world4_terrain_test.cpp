// World 4's layouts carry their collision blocks as data; here they are
// derived again from each layout's solid tile layer by the world's own rule
// (outside the grid is empty on every side, a dozen sheet cells keep their
// own tops and missing faces) and compared with what the loader builds.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "level/stage_data.h"
#include "level/stage_loader.h"
#include "tests/level/level_fixture.h"

namespace {
// The grid is 220 columns by 17 rows of tiles, and zones are 8 by 8 tiles. That needs 28 zone
// columns (220 / 8 rounds up from 27.5) and 3 zone rows (rows 0-7, 8-15 and 16), so 28 * 3 = 84
// zones.
constexpr int COLS = 220, ROWS = 17, ZONE_COLS = 28, ZONES = 84, CELLS_PER_ZONE = 8;
// These are the top codes written into a block line. TOP_NONE_ is used whenever the tile above is
// solid, so that block has no top at all.
constexpr int TOP_NONE_ = 0, TOP_FLAT_ = 1, TOP_SLOPE_UP_ = 6, TOP_SLOPE_DOWN_ = 7, TOP_SUNK_ = 8;

// This is the shape a sheet cell gives its tile: a top code and which of the three sides may
// become faces.
struct sheet_cell {
    int top;
    bool left, right, bottom; // which sides are faces
};
// Every other sheet cell has all three faces and a flat top.
const std::map<std::pair<int, int>, sheet_cell> SPECIAL = {
    {{120, 392}, {TOP_SUNK_, true, true, true}},
    {{120, 426}, {TOP_SUNK_, true, true, true}},
    {{171, 426}, {TOP_SUNK_, true, true, true}},
    {{273, 392}, {TOP_SUNK_, true, true, true}},
    {{273, 426}, {TOP_SUNK_, true, true, true}},
    {{545, 443}, {TOP_SUNK_, false, true, true}},
    {{562, 443}, {TOP_SUNK_, true, false, true}},
    {{766, 52}, {TOP_SUNK_, false, true, true}},
    {{783, 52}, {TOP_SUNK_, true, true, true}},
    {{800, 52}, {TOP_SUNK_, true, false, true}},
    {{766, 256}, {TOP_SLOPE_UP_, false, true, true}},
    {{783, 256}, {TOP_SLOPE_DOWN_, false, false, true}},
};

// Blocks are kept in the order the zones emit them. enclosed counts solid tiles that have no face
// and no top. largest_zone stays -1 if no zone has a block, because the strict comparison below
// never fires at zero.
struct derived {
    std::vector<std::string> blocks; // as the loader's stream lines
    int enclosed = 0;
    int largest = 0, largest_zone = -1;
};

// Only layer-1 tile_add lines from the recorded stream are read, and other layers and ops are
// ignored. A repeated (col, row) keeps the last sheet cell given for it.
derived derive(const std::vector<std::string> &stream) {
    std::map<std::pair<int, int>, std::pair<int, int>> solid; // (col, row) -> sheet cell
    for (const std::string &line : stream) {
        std::istringstream in(line);
        std::string op;
        int layer, c, r, sx, sy;
        if (in >> op && op == "tile_add" && in >> layer >> c >> r >> sx >> sy && layer == 1)
            solid[{c, r}] = {sx, sy};
    }
    // Anything outside the grid counts as empty, so tiles on the grid's border always expose that
    // side.
    auto empty = [&](int c, int r) {
        return c < 0 || c >= COLS || r < 0 || r >= ROWS || !solid.count({c, r});
    };
    std::vector<std::vector<std::string>> zones(ZONES);
    derived d;
    for (int r = 0; r < ROWS; r++)
        for (int c = 0; c < COLS; c++) {
            auto at = solid.find({c, r});
            if (at == solid.end()) continue;
            sheet_cell cell{TOP_FLAT_, true, true, true};
            if (auto sp = SPECIAL.find(at->second); sp != SPECIAL.end()) cell = sp->second;
            // A side is a face only if the neighbour is empty and the sheet cell allows that face.
            // The top takes the cell's own code whenever the tile above is empty.
            const int left = empty(c - 1, r) && cell.left;
            const int right = empty(c + 1, r) && cell.right;
            const int bottom = empty(c, r + 1) && cell.bottom;
            const int top = empty(c, r - 1) ? cell.top : TOP_NONE_;
            // A tile buried on every side produces no block line and is only counted.
            if (!left && !right && !bottom && top == TOP_NONE_) {
                d.enclosed++;
                continue;
            }
            // For example, tile (100, 10) goes to zone (10 / 8) * 28 + 100 / 8 = 28 + 12 = 40.
            const int z = (r / CELLS_PER_ZONE) * ZONE_COLS + c / CELLS_PER_ZONE;
            std::ostringstream out;
            // Coordinates are in pixels, 16 per tile. The face flags are ints, so they print as 0
            // or 1, which matches the loader's text.
            out << "zone_add_block " << z << " " << 16 * c << " " << 16 * r << " 16 16 " << left
                << " " << top << " " << right << " " << bottom;
            zones[z].push_back(out.str());
        }
    // Zones are joined in index order, and within a zone tiles stay in row-major order. The loader
    // must emit lines in exactly this order, because the vectors are compared whole. The strict >
    // keeps the lowest-numbered zone when two zones tie.
    for (int z = 0; z < ZONES; z++) {
        d.blocks.insert(d.blocks.end(), zones[z].begin(), zones[z].end());
        if (static_cast<int>(zones[z].size()) > d.largest) {
            d.largest = static_cast<int>(zones[z].size());
            d.largest_zone = z;
        }
    }
    return d;
}

using World4TerrainTest = LevelTest;
} // namespace

TEST_F(World4TerrainTest, EveryWorldFourLayoutCarriesTheBlocksItsSolidLayerDerives) {
    const struct {
        const char *layout;
        int blocks, enclosed, largest, largest_zone;
    } rows[] = {
        {"stage_4_1", 569, 259, 25, 46},    {"stage_4_2", 393, 65, 26, 39},
        {"stage_4_3", 485, 184, 28, 47},    {"stage_4_4", 438, 517, 16, 39},
        {"stage_4_3_room", 81, 38, 17, 28},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.layout);
        const stage_data_file *file = stage_data_find(row.layout);
        ASSERT_NE(file, nullptr);
        build_recorder rec;
        const stage_build build = recording_build(&rec);
        stage_error err{};
        ASSERT_TRUE(stage_load_text(s, render, row.layout, file->text, file->size, &build, &err))
            << err.text;
        std::vector<std::string> loaded;
        std::set<int> closed;
        for (const std::string &line : rec.stream) {
            // rfind with position 0 only checks for the prefix.
            if (line.rfind("zone_add_block ", 0) == 0) loaded.push_back(line);
            if (line.rfind("zone_close ", 0) == 0) {
                // Skipping 11 characters removes "zone_close " and leaves the zone number first.
                std::istringstream in(line.substr(11));
                int z;
                in >> z;
                closed.insert(z);
                // The line's last field must be a single 0, which the message reads as the zone
                // holding no platforms.
                EXPECT_EQ(line.substr(line.size() - 2), " 0") << "no platforms: " << line;
            }
        }
        const derived d = derive(rec.stream);
        EXPECT_EQ(loaded, d.blocks);
        EXPECT_EQ(static_cast<int>(d.blocks.size()), row.blocks);
        EXPECT_EQ(d.enclosed, row.enclosed);
        EXPECT_EQ(d.largest, row.largest);
        EXPECT_EQ(d.largest_zone, row.largest_zone);
        EXPECT_EQ(rec.zone_count, ZONES);
        EXPECT_EQ(static_cast<int>(closed.size()), ZONES) << "every zone is closed";
        EXPECT_EQ(rec.platforms, 0);
    }
}
