// The rules that tie the collision blocks and the zone counts to the solid
// layer, pinned on the layouts whose shapes reach the corners of those
// rules: a zone with nothing in it, a zone whose solid cells are all
// interior, and the wrap of the left and upper neighbours around the grid.
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "level/stage_data.h"
#include "level/stage_loader.h"
#include "tests/level/level_fixture.h"

namespace {
struct layout_block {
    int zone, col, row, left, top, right, bottom;
};
struct layout_close {
    int zone, blocks, platforms;
};

// The blocks, zone closes and tile cells one compiled-in layout issues.
struct layout_stream {
    std::vector<layout_block> blocks;
    std::vector<layout_close> closes;
    std::set<std::pair<int, int>> cells[5]; // (col, row) per tile layer

    const layout_block *block_at(int col, int row) const {
        for (const layout_block &b : blocks)
            if (b.col == col && b.row == row) return &b;
        return nullptr;
    }
    int added_in(int zone) const {
        int n = 0;
        for (const layout_block &b : blocks)
            n += b.zone == zone;
        return n;
    }
    const layout_close *close_of(int zone) const {
        for (const layout_close &c : closes)
            if (c.zone == zone) return &c;
        return nullptr;
    }
};

class StageLayoutRules : public LevelTest {
  protected:
    layout_stream read(const char *name) {
        layout_stream out;
        const stage_data_file *file = stage_data_find(name);
        EXPECT_NE(file, nullptr) << name;
        if (!file) return out;
        build_recorder rec;
        stage_build build = recording_build(&rec);
        stage_error err;
        EXPECT_TRUE(stage_load_text(s, nullptr, name, file->text, file->size, &build, &err))
            << err.text;
        for (const std::string &line : rec.stream) {
            layout_block b;
            int x, y, w, h, layer, col, row, sx, sy;
            float fx, fy, fw, fh;
            layout_close c;
            if (std::sscanf(line.c_str(), "zone_add_block %d %d %d %d %d %d %d %d %d", &b.zone, &x,
                            &y, &w, &h, &b.left, &b.top, &b.right, &b.bottom) == 9) {
                b.col = x / 16;
                b.row = y / 16;
                out.blocks.push_back(b);
            } else if (std::sscanf(line.c_str(), "zone_close %d %f %f %f %f %d %d", &c.zone, &fx,
                                   &fy, &fw, &fh, &c.blocks, &c.platforms) == 7) {
                out.closes.push_back(c);
            } else if (std::sscanf(line.c_str(), "tile_add %d %d %d %d %d", &layer, &col, &row, &sx,
                                   &sy) == 5 &&
                       layer >= 0 && layer < 5) {
                out.cells[layer].insert({col, row});
            }
        }
        return out;
    }
};

constexpr const char *LAYOUTS[] = {"stage_9_5_tower", "stage_9_3_room", "warp_room_4",
                                   "warp_room_8",     "stage_unused_a", "stage_unused_b",
                                   "stage_unused_c",  "stage_unused_d"};
} // namespace

TEST_F(StageLayoutRules, EveryZoneIsClosedAndOnlySolidCellsGetBlocks) {
    for (const char *name : LAYOUTS) {
        SCOPED_TRACE(name);
        const layout_stream l = read(name);
        ASSERT_FALSE(l.closes.empty());
        for (size_t z = 0; z < l.closes.size(); z++) {
            EXPECT_EQ(l.closes[z].zone, static_cast<int>(z)) << "closed in index order";
            EXPECT_EQ(l.closes[z].platforms, 0);
        }
        // Decoration in front of or behind the figures never makes a block,
        // also where it covers a solid cell's neighbour.
        for (const layout_block &b : l.blocks)
            EXPECT_TRUE(l.cells[1].count({b.col, b.row})) << b.col << "," << b.row;
    }
}

TEST_F(StageLayoutRules, EmptyAndAllInteriorZonesAreClosedWithTheirSolidCount) {
    const layout_stream tower = read("stage_9_5_tower");
    ASSERT_NE(tower.close_of(5), nullptr);
    EXPECT_EQ(tower.close_of(5)->blocks, 0);
    EXPECT_EQ(tower.added_in(5), 0);

    // Zone 8 of the warp room: its interior cells count, but get no block.
    const layout_stream room = read("warp_room_4");
    ASSERT_NE(room.close_of(8), nullptr);
    EXPECT_EQ(room.added_in(8), 15);
    EXPECT_EQ(room.close_of(8)->blocks, 36);
}

TEST_F(StageLayoutRules, TheUpperNeighbourOfRowZeroIsTheBottomRow) {
    const layout_stream tower = read("stage_9_5_tower");
    const struct { int col, top; } cases[] = {{29, 0}, {0, 1}, {15, 1}, {16, 1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.col);
        EXPECT_EQ(tower.cells[1].count({c.col, 99}) == 1, c.top == 0) << "the bottom row's cell";
        const layout_block *b = tower.block_at(c.col, 0);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->top, c.top);
    }
}

TEST_F(StageLayoutRules, TheLeftNeighbourOfColumnZeroIsTheLastColumn) {
    const layout_stream tower = read("stage_9_5_tower");
    int column_0 = 0;
    for (const layout_block &b : tower.blocks) {
        if (b.col != 0) continue;
        column_0++;
        EXPECT_EQ(b.left, 0) << "row " << b.row;
    }
    EXPECT_EQ(column_0, 98);

    const layout_stream c = read("stage_unused_c");
    std::set<int> rows;
    for (const layout_block &b : c.blocks)
        if (b.col == 0) rows.insert(b.row);
    EXPECT_EQ(rows, (std::set<int>{13, 16}));
}
