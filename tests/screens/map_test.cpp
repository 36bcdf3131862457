/*
 * Tests for the map screen built on the MapTest fixture. Each test shapes the profile of a map
 * state and then calls setup. It then checks the tile layout, the block faces, where nodes and
 * castles for sale go, the cleared-stage flags, the entry animations and the slots the factory
 * fills. Some tests run a loop of cases, and for each case they free the state and make a new one
 * with map_new, so every case starts from its own profile. The profile is always changed before
 * setup, because placement follows the profile at setup. The helpers at the top turn node boxes
 * into sorted 64-pixel columns and build profiles that open worlds or clear the way to world 9.
 */
#include "screens/map.h"

#include <algorithm>
#include <functional>
#include <vector>

#include "core/assets.h"
#include "core/easing.h"
#include "core/runner.h"
#include "frames/frames.h"
#include "screens/services.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castles/castle_1.h"
#include "stages/world9/stage_9_5.h"
#include "stages/world1/stage_1_2.h"
#include "stages/world3/stage_3_2.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_3.h"
#include "stages/world6/stage_6_4.h"
#include "stages/world8/stage_8_3.h"
#include "stages/world8/stage_8_4.h"
#include "tests/screens/map_fixture.h"

namespace {
// Turns each box's left edge, less a per-pool offset, into a 64-pixel column and sorts the result
// so pool order does not matter. For example, a node at x 66 with offset 2 is column 1, and castle
// 1 at x 272 with offset 16 is column 4.
std::vector<int> columns_of(const box *boxes, int count, float offset) {
    std::vector<int> cols;
    for (int i = 0; i < count; i++)
        cols.push_back(static_cast<int>((boxes[i].x - offset) / 64.0f));
    std::sort(cols.begin(), cols.end());
    return cols;
}

// Both ends are included: range(4, 39, 5) gives 4, 9, 14, 19, 24, 29, 34, 39, which is eight
// columns.
std::vector<int> range(int from, int to, int step = 1) {
    std::vector<int> v;
    for (int c = from; c <= to; c += step)
        v.push_back(c);
    return v;
}

// Sets the seven flags from PFLAG_WORLD_OPEN upward. The new-game case shows world 1 open with no
// flag set, so these seven open worlds 1 to 8.
void open_worlds_1_to_8(profile &p) {
    for (int f = PFLAG_WORLD_OPEN; f < PFLAG_WORLD_OPEN + 7; f++)
        p.flags[f] = 1;
}

// Indices count from 0, so these mark the fifth stage of world 8 and the first four stages of
// world 9 with value 2. The flag test shows that 2 is a clear whose flag already stands, so no
// flag animation starts.
void clear_towards_world_9(profile &p) {
    p.stage_clear[7][4] = 2;
    for (int st = 0; st < 4; st++)
        p.stage_clear[8][st] = 2;
}
} // namespace

// 240 columns by 17 rows of 16-pixel tiles give the 3840 by 272 level bounds. Only layer 1 holds
// tiles.
TEST_F(MapTest, TheLayoutIsTheGroundStripTheWallsAndTheFrame) {
    setup();
    EXPECT_EQ(s->layers[1].cols, 240u);
    EXPECT_EQ(s->layers[1].rows, 17u);
    EXPECT_EQ(s->level_bounds.w, 3840.0f);
    EXPECT_EQ(s->level_bounds.h, 272.0f);
    for (int l = 0; l < TILE_LAYER_COUNT; l++)
        EXPECT_EQ(s->layers[l].count, l == 1 ? 398 : 0) << l;
    ASSERT_EQ(s->zone_count, 90);
    int blocks = 0, platforms = 0, busiest = 0, used = 0;
    // Tallies the blocks over all 90 zones: 321 in total, 37 zones with any blocks, at most 16 in
    // one zone, and no platforms at all.
    for (int z = 0; z < 90; z++) {
        blocks += s->zones[z].block_count;
        platforms += s->zones[z].platform_count;
        busiest = std::max(busiest, s->zones[z].block_count);
        used += s->zones[z].block_count > 0;
    }
    EXPECT_EQ(blocks, 321);
    EXPECT_EQ(platforms, 0);
    EXPECT_EQ(busiest, 16);
    EXPECT_EQ(used, 37);
}

namespace {
// The faces every block of the map has: left, top, right, bottom.
struct edge4 {
    // top holds a TOP_ type, while the other three fields are 0 or 1 face flags.
    int left, top, right, bottom;
    // The defaulted comparison lets one EXPECT_EQ check all four faces and print both sides.
    bool operator==(const edge4 &) const = default;
};

// Gives the faces expected at a tile position, with the side columns tested first so they win over
// the row rules. For example, column 239 at row 11 gives a right face only, while column 6 at row
// 0 gives a left face and a flat top. Any other column at row 11 gets a flat top and a bottom
// face.
edge4 expected_edge(int col, int row) {
    if (col == 0) return {0, TOP_NONE, 1, row == 16 ? 1 : 0};
    if (col == 239) {
        if (row == 11) return {0, TOP_NONE, 1, 0};
        return {1, TOP_NONE, 1, row == 16 ? 1 : 0};
    }
    if (row == 11) return {0, TOP_FLAT, 0, 1};
    const int left = col == 6 ? 1 : 0, right = col == 26 ? 1 : 0;
    if (row == 0) return {left, TOP_FLAT, right, 0};
    if (row == 5) return {left, TOP_NONE, right, 1};
    return {left, TOP_NONE, right, 0};
}
} // namespace

TEST_F(MapTest, EveryBlockHasTheFacesOfItsPlace) {
    setup();
    int checked = 0;
    for (int z = 0; z < s->zone_count; z++)
        for (int k = 0; k < s->zones[z].block_count; k++) {
            const box &b = s->zones[z].block[k];
            const zone_block_edge &e = s->zones[z].edge[k];
            // Block coordinates are divided by the 16-pixel tile size, so a block at x 96 is
            // column 6.
            const int col = static_cast<int>(b.x) / 16, row = static_cast<int>(b.y) / 16;
            EXPECT_EQ((edge4{e.left_face, e.top_type, e.right_face, e.bottom_face}),
                      expected_edge(col, row))
                << "column " << col << ", row " << row;
            checked++;
        }
    // The total must match the 321 blocks counted by the layout test, so no zone is skipped.
    EXPECT_EQ(checked, 321);
}

TEST_F(MapTest, NodesArePlacedWorldByWorldFromTheProfile) {
    struct placement {
        const char *name;
        std::function<void(profile &)> make;
        // These are columns as computed by columns_of, with offset 2 for ordinary nodes and 16 for
        // locked nodes.
        std::vector<int> ordinary, locked; // columns
        float limit;
        // Pairs of a world index and its expected end x. In these cases a world that is not open
        // reads 32000.
        std::vector<std::pair<int, float>> end_x;
    };
    // With everything open, each world has five nodes at a six-column pitch (1 to 5, 7 to 11, and
    // so on), and world 9's five nodes sit on odd columns 49 to 57.
    std::vector<int> all_open_nodes;
    for (int w = 0; w < 8; w++)
        for (int c = 1 + 6 * w; c <= 5 + 6 * w; c++)
            all_open_nodes.push_back(c);
    for (int c = 49; c <= 57; c += 2)
        all_open_nodes.push_back(c);
    // Without the secret, each world has three nodes at a five-column pitch, and its castle for
    // sale takes the fourth column (the range(4, 39, 5) of that case). World 9 follows at odd
    // columns 41 to 49.
    std::vector<int> no_opt_nodes;
    for (int w = 0; w < 8; w++)
        for (int c = 1 + 5 * w; c <= 3 + 5 * w; c++)
            no_opt_nodes.push_back(c);
    for (int c = 41; c <= 49; c += 2)
        no_opt_nodes.push_back(c);
    const placement cases[] = {
        {"new game", [](profile &) {}, {1, 2, 3}, {4}, 320.0f, {{1, 320.0f}, {2, 32000.0f}}},
        {"worlds 1 to 8, no secret, world 9 reachable",
         [](profile &p) {
             open_worlds_1_to_8(p);
             clear_towards_world_9(p);
         },
         no_opt_nodes,
         range(4, 39, 5),
         3200.0f,
         {{1, 320.0f}, {8, 2560.0f}, {9, 32000.0f}}},
        {"everything",
         [](profile &p) {
             profile_unlock_all(&p);
             clear_towards_world_9(p);
         },
         all_open_nodes,
         {},
         3712.0f,
         {{1, 384.0f}, {6, 2304.0f}, {8, 3072.0f}}},
        {"worlds 2 and 4 without 3",
         [](profile &p) {
             p.flags[PFLAG_WORLD_OPEN] = 1;
             p.flags[PFLAG_WORLD_OPEN + 2] = 1;
         },
         {1, 2, 3, 6, 7, 8, 11, 12, 13},
         {4, 9, 14},
         960.0f,
         {{2, 640.0f}, {3, 32000.0f}, {4, 960.0f}}},
    };
    // Each case gets a freshly made state, so no profile or pool contents carry over from the
    // previous case.
    for (const placement &c : cases) {
        state_free(s);
        s = map_new();
        c.make(s->profile);
        setup();
        EXPECT_EQ(columns_of(s->map_nodes.box, s->map_nodes.count, 2.0f), c.ordinary) << c.name;
        EXPECT_EQ(columns_of(s->map_locked_nodes.box, s->map_locked_nodes.count, 16.0f), c.locked)
            << c.name;
        EXPECT_EQ(map_s.map_right_limit, c.limit) << c.name;
        // World 0's end x is 0 in every case.
        EXPECT_EQ(map_s.map_world_end_x[0], 0.0f);
        for (auto [w, x] : c.end_x)
            EXPECT_EQ(map_s.map_world_end_x[w], x) << c.name << " world " << w;
    }
}

TEST_F(MapTest, EachNodeCarriesItsOwnStageFactoryAndIcon) {
    profile_unlock_all(&s->profile);
    clear_towards_world_9(s->profile);
    setup();
    const map_node_pool &n = s->map_nodes;
    ASSERT_EQ(n.count, 45);
    struct expect {
        // These count from 0. The locked-node test shows castles for sale storing theirs from 1.
        int world, stage; // from 0
        state_factory factory;
        int32_t icon;
    } cases[] = {
        {0, 0, stage_1_1_new, BMP_MAP_1_1_ICON},       {0, 4, castle_1_new, BMP_MAP_1_5_ICON},
        {2, 1, stage_3_2_new, BMP_MAP_3_2_ICON},       {5, 1, stage_6_2_new, BMP_MAP_6_5_ICON},
        {5, 2, stage_6_3_new, BMP_MAP_6_2_ICON},       {5, 3, stage_6_4_new, BMP_MAP_6_3_ICON},
        {7, 2, stage_8_3_new, BMP_MAP_8_S_ICON},       {7, 3, stage_8_4_new, BMP_MAP_8_3_ICON},
        {7, 4, castle_8_room_a_new, BMP_MAP_8_C_ICON}, {8, 4, stage_9_5_new, BMP_MAP_9_C_ICON},
    };
    for (const expect &c : cases) {
        int found = -1;
        // found keeps the last match, and the assert below catches a stage with no node.
        for (int i = 0; i < n.count; i++)
            if (n.world[i] == c.world && n.stage[i] == c.stage) found = i;
        ASSERT_GE(found, 0) << c.world << "-" << c.stage;
        EXPECT_EQ(n.factory[found], c.factory) << c.world << "-" << c.stage;
        EXPECT_EQ(n.icon[found], c.icon) << c.world << "-" << c.stage;
    }
    // 6-2 stands second in its world although it is stage 2 of 5.
    EXPECT_EQ(n.box[26].x, 64.0f * 32 + 2);
    EXPECT_EQ(n.stage[26], 1);
}

// With worlds 1 to 8 open and nothing bought, the eight castles are listed in world order. Their
// prices rise from 15 to 52, and their unlock flags run from 24 to 31.
TEST_F(MapTest, CastlesForSaleHaveTheirPricesAndFlags) {
    open_worlds_1_to_8(s->profile);
    setup();
    const map_locked_node_pool &l = s->map_locked_nodes;
    ASSERT_EQ(l.count, 8);
    const int costs[] = {15, 30, 33, 37, 41, 44, 48, 52};
    for (int w = 0; w < 8; w++) {
        EXPECT_EQ(l.cost[w], costs[w]) << w;
        EXPECT_EQ(l.unlock_flag[w], 24 + w) << w;
        EXPECT_EQ(l.world[w], w + 1);
        EXPECT_EQ(l.stage[w], 5);
    }
    // Castle 1 sits at x 272, which is column 4 once the 16-pixel offset is removed, and it is 32
    // pixels square.
    EXPECT_EQ(l.box[0].x, 272.0f);
    EXPECT_EQ(l.box[0].y, 160.0f);
    EXPECT_EQ(l.box[0].w, 32.0f);
    EXPECT_EQ(l.box[0].h, 32.0f);
    EXPECT_EQ(l.factory[0], castle_1_new);
    EXPECT_EQ(l.factory[7], castle_8_room_a_new);
}

// A new game puts the player at x 66, on node 0, whose box sits 16 pixels above the player's y.
TEST_F(MapTest, ANewGameStartsOnStageOneAndTheCameraFollowsTheCurrentNode) {
    setup();
    EXPECT_EQ(s->player.box.x, 66.0f);
    EXPECT_EQ(s->player.box.y, 160.0f);
    EXPECT_EQ(s->camera.mode[0], CAMERA_CENTRE_BOX);
    EXPECT_EQ(s->photo_keys_enabled, 0);
    const box &node = s->map_nodes.box[0];
    EXPECT_EQ(node.x, 66.0f);
    EXPECT_EQ(node.y, 144.0f);
    EXPECT_EQ(node.w, 48.0f);
    EXPECT_EQ(node.h, 32.0f);

    struct start {
        int world, stage;
        float x;
        bool snapped;
    } cases[] = {{1, 0, 386.0f, true}, {1, 4, 66.0f, false}, {8, 0, 66.0f, false}};
    for (const start &c : cases) {
        state_free(s);
        s = map_new();
        s->profile.flags[PFLAG_WORLD_OPEN] = 1;
        s->profile.world = c.world;
        s->profile.stage = c.stage;
        setup();
        EXPECT_EQ(s->player.box.x, c.x) << c.world << "-" << c.stage;
        EXPECT_EQ(s->camera.view[0].x > 0.0f, c.snapped) << c.world << "-" << c.stage;
    }
}

// A start on a placed node refreshes the player's box, so the first tick
// finds it over the node; a start with no matching node (castle 1 still for
// sale) only places the player, and its box catches up in that first tick.
TEST_F(MapTest, OnlyAStartOnItsOwnNodeIsOverItFromTheFirstTick) {
    struct start {
        const char *what;
        int world, stage;
        // These are the expected values of node 0's near flag after the first tick and after the
        // second.
        int near_after_one, near_after_two; // node 0 (stage 1-1)
    } cases[] = {{"on 1-1", 0, 0, 1, 1}, {"on locked castle 1", 0, 4, 0, 1}};
    for (const start &c : cases) {
        SCOPED_TRACE(c.what);
        state_free(s);
        s = map_new();
        s->fps = 60.0;
        in.bind(s);
        s->profile.world = c.world;
        s->profile.stage = c.stage;
        setup();
        ASSERT_EQ(s->player.box.x, 66.0f);
        s->tick[PHASE_MAIN](s);
        EXPECT_EQ(s->map_nodes.near[0], c.near_after_one);
        s->tick[PHASE_MAIN](s);
        EXPECT_EQ(s->map_nodes.near[0], c.near_after_two);
    }
}

TEST_F(MapTest, ClearedStagesRaiseTheirFlagOnceAndShowItAfterwards) {
    // Value 1 is a clear whose flag has not been raised yet, and setup turns it into 2. Value 2
    // shows a flag that already stands.
    s->profile.stage_clear[0][0] = 1;
    s->profile.stage_clear[0][1] = 2;
    s->profile.stage_clear[0][2] = 7; // not a value the tally writes: no flag
    setup();
    const map_flag_pool &f = s->map_flags;
    ASSERT_EQ(f.count, 2);
    EXPECT_EQ(s->profile.stage_clear[0][0], 2);
    // The flag belongs to node 0 at column 1: x is 64 plus 48, and the 100-pixel pole starts at y
    // 76, so it reaches down to y 176.
    EXPECT_EQ(f.box[0].x, 64.0f + 48);
    EXPECT_EQ(f.box[0].y, 160.0f - 84);
    EXPECT_EQ(f.box[0].w, 7.0f);
    EXPECT_EQ(f.box[0].h, 100.0f);
    EXPECT_EQ(f.sprite[0].anim.getter, frame_map_flag_pole);
    // Only the newly raised flag gets a running tween (speed 1) and the pole frame. The flag that
    // already stood has speed 0 and shows the flag frame at once.
    EXPECT_EQ(f.tween[0].speed, 1.0f);
    EXPECT_EQ(f.sprite[1].anim.getter, frame_map_flag);
    EXPECT_EQ(f.tween[1].speed, 0.0f);

    map_nodes_update(s);
    EXPECT_NEAR(f.sprite[0].scale_x, 2.0f, 0.05f) << "the pole starts twice its size";
    s->sounds.count = 0;
    int flag_sounds = 0;
    for (int k = 0; k < 70; k++) {
        map_nodes_update(s);
        flag_sounds += sounds_of(SND_FLAG);
        // Clearing sounds after each update means a repeated flag sound would add a second count.
        s->sounds.count = 0;
    }
    EXPECT_EQ(flag_sounds, 1);
    EXPECT_EQ(f.sprite[0].anim.getter, frame_map_flag);
    EXPECT_NEAR(f.sprite[0].scale_x, 1.0f, 0.001f);
    EXPECT_NEAR(f.sprite[0].angle, 0.0f, 0.001f);
}

// Setting the secret flag to 1 adds a fourth node for stage index 3 at x 258, which is column 4.
// It appears at scale 0.1 without rising, plays one poof at its centre and throws dust. Setup
// moves the flag to 2 and pushes castle 1 one column right, from 272 to 336.
TEST_F(MapTest, AFoundSecretPopsInOnceAndPushesTheCastleRight) {
    s->profile.flags[PFLAG_SECRET] = 1;
    setup();
    const map_node_pool &n = s->map_nodes;
    ASSERT_EQ(n.count, 4);
    EXPECT_EQ(n.box[3].x, 258.0f);
    EXPECT_EQ(n.stage[3], 3);
    EXPECT_EQ(n.scale_x[3], 0.1f);
    EXPECT_EQ(n.entry[3], 0.0f);
    EXPECT_EQ(n.entry_tween[3].speed, 0.0f);
    EXPECT_EQ(n.scale_x_tween[3].duration, 2.0f);
    EXPECT_EQ(s->profile.flags[PFLAG_SECRET], 2);
    ASSERT_EQ(sounds_of(SND_POOF), 1);
    EXPECT_EQ(s->sounds.xs[0], n.box[3].cx);
    EXPECT_GT(s->dust_particles.count, 0);
    EXPECT_EQ(s->map_locked_nodes.box[0].x, 320.0f + 16);
    map_nodes_update(s);
    EXPECT_NEAR(n.scale_x[3], 1.0f, 0.01f) << "it springs to full size at once";

    state_free(s);
    // A fresh state with the flag already at 2 stands for a later visit: the node starts at the
    // usual 0.5 scale, rises with the rest, and makes no sound.
    s = map_new();
    s->profile.flags[PFLAG_SECRET] = 2;
    setup();
    EXPECT_EQ(s->map_nodes.scale_x[3], 0.5f);
    EXPECT_GT(s->map_nodes.entry_tween[3].speed, 0.0f)
        << "on the next visit it rises like the rest";
    EXPECT_EQ(s->sounds.count, 0);
}

TEST_F(MapTest, EntryAnimationsDrawTheirSpeedAndCurveAtRandom) {
    const ease_fn curves[] = {ease_quad_in, ease_cubic_in, ease_bounce_in, ease_circ_in,
                              ease_expo_in};
    profile_unlock_all(&s->profile);
    s->profile.flags[PFLAG_SECRET] = 1; // not all of them popping in
    for (int f = PFLAG_SECRET; f < PFLAG_SECRET + 8; f++)
        s->profile.flags[f] = 2;
    // A fixed seed makes the random draws repeat, so that the five curves all appear is the same
    // on every run.
    game_srand(11);
    setup();
    const map_node_pool &n = s->map_nodes;
    bool seen[5] = {};
    // Every entry tween must draw a speed from 0.5 to 1.3 and one of the five ease-in curves.
    for (int i = 0; i < n.count; i++) {
        EXPECT_GE(n.entry_tween[i].speed, 0.5f);
        EXPECT_LE(n.entry_tween[i].speed, 1.3f);
        const auto *hit = std::find(std::begin(curves), std::end(curves), n.entry_tween[i].ease);
        ASSERT_NE(hit, std::end(curves));
        seen[hit - curves] = true;
    }
    EXPECT_TRUE(std::all_of(std::begin(seen), std::end(seen), [](bool b) { return b; }));
    map_nodes_update(s);
    // After 126 updates in all, every node must have finished its rise with entry back at 0.
    EXPECT_GT(n.entry[0], 2.9f) << "the first frame finds every node far below";
    for (int k = 0; k < 125; k++)
        map_nodes_update(s);
    for (int i = 0; i < n.count; i++)
        EXPECT_EQ(n.entry[i], 0.0f) << i;
}

// map_add_node returns the index of each new node. Once MAP_NODE_MAX is reached it returns -1 and
// leaves the count as it was, and map_add_locked_node does the same at MAP_LOCKED_NODE_MAX.
TEST_F(MapTest, FullListsRefuseMoreNodes) {
    for (int i = 0; i < MAP_NODE_MAX; i++)
        ASSERT_EQ(map_add_node(s, 0, 160, stage_1_2_new, BMP_MAP_1_2_ICON, 1, 2), i);
    EXPECT_EQ(map_add_node(s, 0, 160, stage_1_2_new, BMP_MAP_1_2_ICON, 1, 2), -1);
    EXPECT_EQ(s->map_nodes.count, MAP_NODE_MAX);
    for (int i = 0; i < MAP_LOCKED_NODE_MAX; i++)
        ASSERT_EQ(map_add_locked_node(s, 0, 160, castle_1_new, 24, BMP_MAP_1_5_ICON, 15, 1, 5), i);
    EXPECT_EQ(map_add_locked_node(s, 0, 160, castle_1_new, 24, BMP_MAP_1_5_ICON, 15, 1, 5), -1);
    EXPECT_EQ(s->map_locked_nodes.count, MAP_LOCKED_NODE_MAX);
    // Flags go with the nodes and never beyond their own list.
    EXPECT_EQ(s->map_flags.count, 0);
}

TEST_F(MapTest, TheWalkTargetOfStageOneOneIsNone) {
    // The target is given as a world and stage from 1 and stored from 0, so 1-1 leaves both at 0.
    // Target 4-1 is stored as world 3, stage 0.
    map_set_walk_target(1, 1);
    EXPECT_EQ(map_s.map_walk_world, 0);
    EXPECT_EQ(map_s.map_walk_stage, 0);
    map_set_walk_target(4, 1);
    EXPECT_EQ(map_s.map_walk_world, 3);
    EXPECT_EQ(map_s.map_walk_stage, 0);
}

TEST_F(MapTest, TheFactoryFillsTheMapsSlots) {
    EXPECT_EQ(s->setup, map_setup);
    EXPECT_EQ(s->input[PHASE_MAIN], map_input);
    EXPECT_EQ(s->input[PHASE_PAUSED], pause_map_input);
    EXPECT_EQ(s->tick[PHASE_MAIN], map_tick);
    EXPECT_EQ(s->tick[PHASE_PAUSED], pause_map_tick);
    // The scripted phase draws with map_draw but has no tick of its own. Entering a node installs
    // map_enter_tick there, as the walk tests show.
    EXPECT_EQ(s->tick[PHASE_SCRIPTED], nullptr);
    EXPECT_EQ(s->draw[PHASE_SCRIPTED], map_draw);
    EXPECT_EQ(s->end, map_end);
    EXPECT_EQ(s->lights, nullptr);
    EXPECT_FLOAT_EQ(s->darkness.a, 0.1f);
    EXPECT_STREQ(s->music.file, "map.ogg");
    // map_end resets deaths_since_map to 0.
    deaths_since_map = 4;
    s->end(s, render, audio);
    EXPECT_EQ(deaths_since_map, 0);
}
