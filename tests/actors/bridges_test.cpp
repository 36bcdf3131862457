/*
 * Tests bridge rows, each filled with 30 tiles 16 px wide across x 0 to 480, their switches and
 * their collapse into flying fx sprites, and ends with a full level run in which the player drops
 * through. Refused calls are checked with bytes_of snapshots, which prove that no byte of a record
 * changed.
 */
#include "actors/bridges.h"

#include <cstring>
#include <vector>

#include "actors/effects.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
using Bridges = ActorTest;
using BridgesInLevel = ActorLevelTest;

// A copy of a record's bytes, to show that a refused call wrote nothing.
template <class T> std::vector<unsigned char> bytes_of(const T &t) {
    // sizeof t covers the whole record, padding included, so equal vectors mean the record was
    // left untouched.
    std::vector<unsigned char> b(sizeof t);
    std::memcpy(b.data(), &t, sizeof t);
    return b;
}
} // namespace

// Tiles are stored right to left: tile k sits at x 16 (29 - k), so tile 0 spans 464 to 480 and
// tile 29 starts at 0.
TEST_F(Bridges, ARowIs30TilesAcrossTheWholeWidthTile29First) {
    bridge_spawn(s, 3, 120);
    const bridge_row &b = s->bridge_rows[3];
    ASSERT_EQ(b.count, 30);
    EXPECT_FLOAT_EQ(b.box[29].x, 0);
    EXPECT_FLOAT_EQ(b.box[0].x, 464);
    EXPECT_FLOAT_EQ(b.box[0].x2, 480);
    for (int k = 0; k < 30; k++) {
        EXPECT_FLOAT_EQ(b.box[k].x, 16.0f * (29 - k));
        EXPECT_FLOAT_EQ(b.box[k].y, 120);
        EXPECT_EQ(b.sprite[k].anim.getter, frame_bridge);
        EXPECT_EQ(b.sprite[k].anchor, ANCHOR_BOTTOM);
    }
}

// Valid rows are 0 to 15, and a row already holding 30 tiles refuses another bridge. Collapsing a
// bad row makes no fx pieces. A switch spawn answers -1 for a bad row or a full switch pool, and
// otherwise returns its slot index.
TEST_F(Bridges, AFullRowAndARowOutside0To15AreRefused) {
    bridge_spawn(s, 0, 120);
    const auto rows = bytes_of(s->bridge_rows);
    const auto switches = bytes_of(s->bridge_switches);
    bridge_spawn(s, 0, 200); // would add 30 more tiles to a row of 30
    for (int32_t row : {-1, 16, 1000})
        bridge_spawn(s, row, 200);
    EXPECT_EQ(bytes_of(s->bridge_rows), rows);
    for (int32_t row : {-1, 16}) {
        EXPECT_EQ(bridge_switch_spawn(s, row, 10, 10), -1);
        bridge_collapse(s, row);
    }
    EXPECT_EQ(bytes_of(s->bridge_rows), rows);
    EXPECT_EQ(bytes_of(s->bridge_switches), switches);
    EXPECT_EQ(s->fx_sprites.count, 0);
    bridge_collapse(s, 0);
    bridge_spawn(s, 0, 200);
    EXPECT_EQ(s->bridge_rows[0].count, 30) << "an emptied row takes a bridge again";
    for (int i = 0; i < BRIDGE_SWITCH_MAX; i++)
        ASSERT_EQ(bridge_switch_spawn(s, 15, 10, 10), i);
    EXPECT_EQ(bridge_switch_spawn(s, 15, 10, 10), -1);
}

TEST_F(Bridges, ACollapseThrowsEveryTileUpAndEmptiesTheRow) {
    // The run is repeated with all, 12 and no free fx slots. With 12 free, 12 tiles become pieces
    // and the row still empties.
    for (int fx_free : {FX_SPRITE_MAX, 12, 0}) {
        SCOPED_TRACE(fx_free);
        s->bridge_rows[2].count = 0;
        bridge_spawn(s, 2, 150);
        fx_sprite_pool &fx = s->fx_sprites;
        fx.count = FX_SPRITE_MAX - fx_free;
        const int before = fx.count;
        const auto untouched = bytes_of(fx);
        bridge_collapse(s, 2);
        EXPECT_EQ(s->bridge_rows[2].count, 0);
        const int pieces = fx_free < 30 ? fx_free : 30;
        ASSERT_EQ(fx.count - before, pieces);
        if (pieces == 0) {
            EXPECT_EQ(bytes_of(fx), untouched) << "no speeds written anywhere";
        }
        // Every piece keeps the bridge frame and the row's height and is thrown upward at -4 to
        // -3, with a small sideways speed and spin.
        for (int k = before; k < fx.count; k++) {
            EXPECT_EQ(fx.sprite[k].anim.getter, frame_bridge);
            EXPECT_FLOAT_EQ(fx.box[k].y, 150);
            EXPECT_GE(fx.mx[k].speed, -3);
            EXPECT_LE(fx.mx[k].speed, 3);
            EXPECT_LE(fx.my[k].speed, -3) << "upward";
            EXPECT_GE(fx.my[k].speed, -4);
            EXPECT_GE(fx.spin_rate[k], -0.03f);
            EXPECT_LE(fx.spin_rate[k], 0.03f);
        }
        if (pieces > 0) {
            EXPECT_FLOAT_EQ(fx.box[before].x, 0) << "tile 29, the last, first";
        }
    }
}

// Switch 0 serves row 1 at x 100, and switches 1 and 2 serve row 4 at x 110 and 400; the player
// reaches the first two. Only one switch fires per update, scanning from the highest index, and
// the swap removal moves the x 400 switch down to slot 0. The player's dying flag does not stop
// the switches.
TEST_F(Bridges, ReachedSwitchesFireOneAFrameTheHigherIndexFirst) {
    bridge_spawn(s, 1, 150);
    bridge_spawn(s, 4, 200);
    bridge_switch_spawn(s, 1, 100, 134);
    bridge_switch_spawn(s, 4, 110, 134);
    bridge_switch_spawn(s, 4, 400, 134);
    place_player(100, 130);
    s->player.dying = 1; // not looked at
    bridge_switches_update(s);
    EXPECT_EQ(s->bridge_rows[4].count, 0) << "switch 1 went first";
    EXPECT_EQ(s->bridge_rows[1].count, 30);
    EXPECT_EQ(s->bridge_switches.count, 2);
    EXPECT_EQ(s->defeated_bodies.count, 1) << "it hops away";
    bridge_switches_update(s);
    EXPECT_EQ(s->bridge_rows[1].count, 0) << "the next frame, the other";
    ASSERT_EQ(s->bridge_switches.count, 1);
    EXPECT_FLOAT_EQ(s->bridge_switches.box[0].x, 400);
    bridge_switches_update(s);
    EXPECT_EQ(s->bridge_switches.count, 1) << "out of reach";
}

// The player first rests on the bridge top at y 150. One frame after a switch within reach
// appears, the row is gone, and gravity takes the player down to the rig floor while every piece
// is still above the old bridge line.
TEST_F(BridgesInLevel, APlayerOnTheBridgeFallsThroughWhenItsSwitchIsReached) {
    bridge_spawn(s, 0, 150);
    place_player(100, 150 - 16);
    frames(20);
    EXPECT_FLOAT_EQ(s->player.box.y2, 150) << "it stands on the bridge";
    bridge_switch_spawn(s, 0, 104, 134);
    frames(1);
    EXPECT_EQ(s->bridge_rows[0].count, 0);
    frames(60);
    EXPECT_FLOAT_EQ(s->player.box.y2, RIG_FLOOR_Y) << "down on the floor";
    const fx_sprite_pool &fx = s->fx_sprites;
    for (int k = 0; k < fx.count; k++)
        EXPECT_LT(fx.box[k].y, 150) << "no piece falls back";
}
