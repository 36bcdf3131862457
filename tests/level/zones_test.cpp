/*
 * Checks the zone store that the level collision reads. Static blocks and platforms are appended
 * to a numbered zone, and zone_close sets a zone's bounds and counts. Moving boxes are copied into
 * every zone they overlap each frame and emptied by zone_clear_dynamic. level_box_blocked probes a
 * thin strip beside a box against the zones around it. contact_flags_tick counts down contact
 * counters and reports them through a callback that may remove the element being ticked. Each test
 * gets a fresh game_state from the fixture.
 */
#include "level/zones.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/state.h"

namespace {
class Zones : public ::testing::Test {
  protected:
    void SetUp() override { s = state_alloc(); }
    void TearDown() override { state_free(s); }
    game_state *s = nullptr;
};

TEST_F(Zones, AppendsBeyondCapacityAreRefused) {
    // Counts above ZONE_CAPACITY are clamped to it, while 24 is kept as given.
    zone_set_count(s, 300);
    EXPECT_EQ(s->zone_count, ZONE_CAPACITY);
    zone_set_count(s, 24);
    EXPECT_EQ(s->zone_count, 24);

    // One more than ZONE_LIST_CAPACITY of each kind goes to zone 3. The extra entry is dropped
    // rather than spilling into zone 4, whose first block stays at x 0.
    for (int i = 0; i < ZONE_LIST_CAPACITY + 1; i++) {
        zone_add_block(s, 3, 16 * i, 0, 16, 16, 0, TOP_FLAT, 0, 0);
        zone_add_platform(s, 3, 16 * i, 32, 16, 16);
    }
    EXPECT_EQ(s->zones[3].block_count, ZONE_LIST_CAPACITY);
    EXPECT_EQ(s->zones[3].platform_count, ZONE_LIST_CAPACITY);
    EXPECT_FLOAT_EQ(s->zones[3].block[63].x, 16 * 63);
    EXPECT_FLOAT_EQ(s->zones[4].block[0].x, 0) << "the 65th went nowhere";

    // A full copy of the state lets memcmp show that zones -1, 256 and 1000 change no byte.
    const game_state *before = new game_state(*s);
    for (int zone : {-1, 256, 1000}) {
        zone_add_block(s, zone, 1, 1, 16, 16, 1, 1, 1, 1);
        zone_add_platform(s, zone, 1, 1, 16, 16);
        zone_close(s, zone, 1, 1, 128, 128, 1, 1);
    }
    EXPECT_EQ(memcmp(before, s, sizeof(game_state)), 0) << "zones out of range change nothing";
    delete before;

    // The last two arguments become the block and platform counts, clamped to the list size: 99
    // gives ZONE_LIST_CAPACITY and -4 gives 0.
    zone_close(s, 5, 0, 0, 128, 128, 99, -4);
    EXPECT_EQ(s->zones[5].block_count, ZONE_LIST_CAPACITY);
    EXPECT_EQ(s->zones[5].platform_count, 0);
}

// A 16 by 16 block at (32, 48) gives x2 48 and cy 56. The four edge arguments are stored as
// left_face, top_type, right_face and bottom_face, in that order.
TEST_F(Zones, BlockRecordsKeepTheirEdges) {
    zone_add_block(s, 0, 32, 48, 16, 16, 1, TOP_SLOPE_UP, 0, 1);
    const zone &z = s->zones[0];
    EXPECT_FLOAT_EQ(z.block[0].x2, 48);
    EXPECT_FLOAT_EQ(z.block[0].cy, 56);
    EXPECT_EQ(z.edge[0].top_type, TOP_SLOPE_UP);
    EXPECT_EQ(z.edge[0].left_face, 1);
    EXPECT_EQ(z.edge[0].right_face, 0);
    EXPECT_EQ(z.edge[0].bottom_face, 1);
}

// The three zones span x 0–128, 128–256 and 256–384, so a box from x 120 to 136 enters zones 0 and
// 1 only. Seventy boxes in zone 2 fill its list to capacity. Because the last box is entered
// first, slot 0 holds y 69.
TEST_F(Zones, DynamicBoxesGoToEveryZoneTheyOverlapUpToCapacity) {
    zone_set_count(s, 3);
    zone_close(s, 0, 0, 0, 128, 128, 0, 0);
    zone_close(s, 1, 128, 0, 128, 128, 0, 0);
    zone_close(s, 2, 256, 0, 128, 128, 0, 0);
    box b;
    box_make(&b, 120, 10, 16, 16);
    zone_add_dynamic_solids(s, &b, 1);
    zone_add_dynamic_platforms(s, &b, 1);
    EXPECT_EQ(s->zones[0].dyn_solid_count, 1);
    EXPECT_EQ(s->zones[1].dyn_solid_count, 1);
    EXPECT_EQ(s->zones[2].dyn_solid_count, 0);
    EXPECT_EQ(s->zones[1].dyn_platform_count, 1);

    std::vector<box> many(70);
    for (int i = 0; i < 70; i++)
        box_make(&many[i], 300, static_cast<float>(i), 4, 4);
    zone_add_dynamic_solids(s, many.data(), 70);
    EXPECT_EQ(s->zones[2].dyn_solid_count, ZONE_LIST_CAPACITY);
    EXPECT_FLOAT_EQ(s->zones[2].dyn_solid[0].y, 69) << "boxes are entered from the last";

    zone_clear_dynamic(s);
    for (int z = 0; z < 3; z++) {
        EXPECT_EQ(s->zones[z].dyn_solid_count, 0);
        EXPECT_EQ(s->zones[z].dyn_platform_count, 0);
    }
}

// The block spans x and y 100 to 116, and the platform spans x 200 to 216. A strip d wide beside
// the probed side must overlap, not merely touch: at x 116 the left strip reaches into the block,
// while at 117 it only meets its edge. Down probes see platforms, side probes do not, and side 1
// matches no probe.
TEST_F(Zones, ProbeStripsOfTheFiveSides) {
    zone_set_count(s, 1);
    zone_add_block(s, 0, 100, 100, 16, 16, 0, TOP_FLAT, 0, 0);
    zone_add_platform(s, 0, 200, 100, 16, 16);
    zone_close(s, 0, 0, 0, 512, 512, 1, 1);
    struct row {
        const char *name;
        float x, y;
        int side;
        float d;
        bool want;
    };
    // Probed body 12 x 16; (x, y) its corner.
    const row rows[] = {
        {"left wall at 1", 116, 96, PROBE_LEFT, 1, true},
        {"left wall only touched", 117, 96, PROBE_LEFT, 1, false},
        {"right wall at 1", 88, 96, PROBE_RIGHT, 1, true},
        {"right wall only touched", 87, 96, PROBE_RIGHT, 1, false},
        {"down onto the block", 100, 84, PROBE_DOWN, 2, true},
        {"down onto the platform", 200, 84, PROBE_DOWN, 2, true},
        {"down over nothing", 300, 84, PROBE_DOWN, 2, false},
        {"left foot ledge ahead", 117, 84, PROBE_LEFT_FOOT, 3, true},
        {"right foot over the platform", 186, 84, PROBE_RIGHT_FOOT, 3, true},
        {"side probes ignore platforms", 217, 96, PROBE_LEFT, 3, false},
        {"unknown side", 117, 96, 1, 3, false},
    };
    for (const row &r : rows) {
        box b;
        box_make(&b, r.x, r.y, 12, 16);
        EXPECT_EQ(level_box_blocked(s, &b, r.side, r.d), r.want) << r.name;
    }
    box b;
    box_make(&b, 100, 84, 12, 16);
    // Moving zone 0's bounds away leaves the strip inside no zone, so nothing is found, and a zone
    // count of 0 gives the same result.
    zone_close(s, 0, 400, 400, 128, 128, 1, 1);
    EXPECT_FALSE(level_box_blocked(s, &b, PROBE_DOWN, 2)) << "no zone under the strip";
    zone_close(s, 0, 0, 0, 512, 512, 1, 1);
    zone_set_count(s, 0);
    EXPECT_FALSE(level_box_blocked(s, &b, PROBE_DOWN, 2));
    zone_set_count(s, 1);
    // Dynamic solids are probed like blocks. A 16 by 16 box at (300, 100) stops a body at (302,
    // 84) probed 2 down.
    box moving;
    box_make(&moving, 300, 100, 16, 16);
    zone_add_dynamic_solids(s, &moving, 1);
    box_make(&b, 302, 84, 12, 16);
    EXPECT_TRUE(level_box_blocked(s, &b, PROBE_DOWN, 2)) << "moving solids count";
}

struct tick_log {
    std::vector<int> calls;
    int *count = nullptr;
};

void log_call(void *owner, int index) {
    static_cast<tick_log *>(owner)->calls.push_back(index);
}

void remove_element(void *owner, int index) {
    auto *log = static_cast<tick_log *>(owner);
    log->calls.push_back(index);
    (*log->count)--; // the owner swap-removes element index
}

// Each tick lowers every nonzero counter by one. With ground set to 2 after each tick, it is
// reported on frames two to five. After the last set, one more tick reports it, and the next
// lowers it to 0 with no report. A null callback still lowers {2, 2, 2, 2} to all ones.
TEST_F(Zones, ContactTickCountsDownAndReportsEachOne) {
    tick_log log;
    contact_flags f = contact_flags_zero();
    // Ground every frame: the collision sets 2 after the tick, as in a frame.
    for (int frame = 0; frame < 5; frame++) {
        contact_flags_tick(&log, &f, nullptr, log_call);
        f.ground = 2;
    }
    EXPECT_EQ(log.calls.size(), 4u) << "once per frame after the first contact";
    contact_flags_tick(&log, &f, nullptr, log_call);
    contact_flags_tick(&log, &f, nullptr, log_call);
    EXPECT_EQ(log.calls.size(), 5u) << "once more after the last contact, then none";
    EXPECT_EQ(f.ground, 0);

    contact_flags g = {2, 2, 2, 2};
    contact_flags_tick(&log, &g, nullptr, nullptr);
    EXPECT_EQ(g.ceiling + g.ground + g.left + g.right, 4) << "no callback needed";
}

// The tick rereads *count after each report. Removing element 0 drops the count to 2, so element 2
// lies past it and keeps ceiling 2. With a single element, its removal ends the tick before its
// left counter is lowered.
TEST_F(Zones, ContactTickRereadsTheCount) {
    contact_flags flags[3] = {{2, 0, 0, 0}, {0, 0, 0, 0}, {2, 2, 0, 0}};
    int count = 3;
    tick_log log;
    log.count = &count;
    contact_flags_tick(&log, flags, &count, remove_element);
    // Element 0 is removed by its first report; element 2 then lies past the count.
    ASSERT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(log.calls[0], 0);
    EXPECT_EQ(flags[2].ceiling, 2) << "never ticked";

    // The last element removed by its first report has no further counters
    // ticked or reported.
    contact_flags last = {2, 0, 2, 0};
    count = 1;
    log.calls.clear();
    contact_flags_tick(&log, &last, &count, remove_element);
    EXPECT_EQ(log.calls.size(), 1u);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(last.left, 2);
}
} // namespace
