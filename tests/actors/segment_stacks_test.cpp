/*
 * Tests segment stacks, a pool of groups, each holding a column of pieces 14 px tall with a head
 * on top. Spawning lays the pieces out upward from the base point, with pieces capped per group
 * and groups capped per pool. A check timer reloads every 5 ticks, and segment_stack_timer_check
 * turns the stack at its bounds, kills the player on any piece, and removes pieces hit by blasts,
 * moving shells or the tongue. segment_stacks_move settles the remaining pieces onto the base, and
 * drawing bends the column along a curve. The fixture helpers add blasts and shells straight into
 * their pools.
 */
#include "actors/segment_stacks.h"

#include <allegro5/allegro.h>

#include <set>

#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "frames/frames.h"
#include "level/tongue.h"
#include "tests/actors/actor_fixture.h"
#include "tests/actors/draw_probe.h"
#include "tests/level/level_fixture.h"

namespace {
class SegmentStacks : public ActorTest {
  protected:
    // Clears the tongue counters that the tongue tests change before the base teardown runs.
    void TearDown() override {
        tongue_counters_clear();
        ActorTest::TearDown();
    }
    // A still stack of five pieces standing at (200, 200): head y 144,
    // bottom piece y 200, base 214.
    int five() { return segment_stack_spawn(s, 200, 200, 0.0f, 4, 0, 2000); }
    const segment_stack_pieces &pieces(int g = 0) { return s->segment_stacks.pieces[g]; }
    int count(int g = 0) { return s->segment_stacks.piece_count[g]; }
    void settle() {
        for (int f = 0; f < 120; f++)
            segment_stacks_move(s);
    }
    // Appends a square blast of the given size centred on (cx, cy), without checking the pool's
    // capacity.
    void blast_at(float cx, float cy, float size) {
        blast_pool &b = s->blasts;
        box_make(&b.box[b.count++], cx - size * 0.5f, cy - size * 0.5f, size, size);
    }
    // Appends a 14 px shell centred on (cx, cy) with horizontal speed vx; a speed of 0 means a
    // resting shell.
    void shell_at(float cx, float cy, float vx) {
        shell_pool &p = s->shells;
        box_make(&p.box[p.count], cx - 7, cy - 7, 14, 14);
        p.mx[p.count++].speed = vx;
    }
};
} // namespace

TEST_F(SegmentStacks, AStackOfFourSegmentsHasFivePiecesWithItsHeadFiftySixUp) {
    ASSERT_EQ(five(), 0);
    const segment_stack_pool &p = s->segment_stacks;
    ASSERT_EQ(count(), 5);
    for (int k = 0; k < 5; k++) {
        SCOPED_TRACE(k);
        EXPECT_FLOAT_EQ(pieces().box[k].x, 200);
        // Pieces are stacked 14 px apart from the head down, and each rest_bottom equals that
        // piece's y2.
        EXPECT_FLOAT_EQ(pieces().box[k].y, 144 + 14 * k);
        EXPECT_FLOAT_EQ(pieces().box[k].y2, 158 + 14 * k) << "refreshed";
        EXPECT_FLOAT_EQ(pieces().rest_bottom[k], 158 + 14 * k);
        EXPECT_EQ(pieces().sprite[k].anchor, ANCHOR_BOTTOM);
        EXPECT_EQ(pieces().sprite[k].anim.loop, 0);
        if (k > 0) {
            EXPECT_EQ(pieces().sprite[k].anim.getter, frame_segment_body);
        }
    }
    EXPECT_FLOAT_EQ(p.base[0], 214);
    EXPECT_EQ(p.sway_rate_1[0], -0.1f);
    EXPECT_EQ(p.sway_rate_2[0], 0.1f);
    EXPECT_EQ(p.mx[0].max, 2.0f);
    EXPECT_EQ(p.my[0].accel, 0.03f);
    EXPECT_EQ(p.check_timer[0].frames, 6);

    std::set<frame_fn> heads;
    // Forty seeds must between them produce all four head frames, so the head frame is picked at
    // random from exactly those four.
    for (uint32_t seed = 0; seed < 40; seed++) {
        game_srand(seed);
        s->segment_stacks.count = 0;
        segment_stack_spawn(s, 0, 0, 0, 3, 0, 0);
        heads.insert(pieces().sprite[0].anim.getter);
    }
    EXPECT_EQ(heads, (std::set<frame_fn>{frame_segment_head_0, frame_segment_head_1,
                                         frame_segment_head_2, frame_segment_head_3}));
}

TEST_F(SegmentStacks, AStackHoldsSixteenPiecesAndThePoolThirtyTwoGroups) {
    // Asking for 40 segments is capped at SEGMENT_STACK_SEGMENTS_MAX pieces, so the head sits at
    // 250 - 14 * 15 = 40.
    segment_stack_spawn(s, 100, 250, 0, 40, 0, 0);
    EXPECT_EQ(count(), SEGMENT_STACK_SEGMENTS_MAX);
    EXPECT_FLOAT_EQ(pieces().box[0].y, 250 - 14 * 15);
    segment_stack_spawn(s, 100, 250, 0, 0, 0, 0);
    EXPECT_EQ(count(1), 1) << "a head alone";
    for (int g = 2; g < SEGMENT_STACK_MAX; g++)
        ASSERT_EQ(segment_stack_spawn(s, 0, 0, 0, 3, 0, 0), g);
    EXPECT_EQ(segment_stack_spawn(s, 0, 0, 0, 3, 0, 0), -1);
    EXPECT_EQ(s->segment_stacks.count, SEGMENT_STACK_MAX);
}

TEST_F(SegmentStacks, ItChecksEveryFiveTicksTurnsAtItsBoundsAndEveryPieceKills) {
    segment_stack_spawn(s, 200, 200, -0.5f, 2, 150, 260);
    segment_stack_pool &p = s->segment_stacks;
    int checks = 0, last = 0;
    for (int t = 1; t <= 20; t++) {
        const int before = p.check_timer[0].frames;
        timers_tick(s, p.check_timer, p.count);
        // A rise in frames means the timer reloaded; in 20 ticks that happens 4 times, 5 ticks
        // apart.
        if (p.check_timer[0].frames > before) {
            checks++;
            EXPECT_EQ(t - last, 5) << t;
            last = t;
        }
    }
    EXPECT_EQ(checks, 4);
    struct row {
        const char *what;
        float head_x, accel_before, accel_after;
    };
    // Bounds are 150 and 260: a head at x 149 is left of 150, and a head at 247 has its right edge
    // at 261, past 260. It turns only when heading out of bounds, and a right edge equal to the
    // bound (246 + 14 = 260) does not turn it.
    const row rows[] = {
        {"left of the left bound, heading left", 149, -0.5f, 0.5f},
        {"left of the left bound, already heading right", 149, 0.5f, 0.5f},
        {"right edge past the right bound, heading right", 247, 0.5f, -0.5f},
        {"right edge on the right bound", 246, 0.5f, 0.5f},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        box_make(&p.pieces[0].box[0], r.head_x, 172, 14, 14);
        p.mx[0].accel = r.accel_before;
        segment_stack_timer_check(s, 0);
        EXPECT_EQ(p.mx[0].accel, r.accel_after);
    }
    place_player(190, 196); // overlapping the bottom piece only
    segment_stack_timer_check(s, 0);
    EXPECT_EQ(s->player.dying, 1);
}

TEST_F(SegmentStacks, ABlastOnTheBottomPieceLeavesItsBodyAndTheRestSettleOnTheBase) {
    five();
    // The 10 px blast spans (202, 210) to (212, 220), reaching only the bottom piece (y 200 to
    // 214).
    blast_at(207, 215, 10); // reaches the bottom piece's centre circle only
    segment_stack_timer_check(s, 0);
    ASSERT_EQ(count(), 4);
    ASSERT_EQ(s->defeated_bodies.count, 1);
    EXPECT_FLOAT_EQ(s->defeated_bodies.box[0].y, 200) << "the bottom piece's body";
    for (int k = 0; k < 4; k++)
        EXPECT_FLOAT_EQ(pieces().rest_bottom[k], 214 - 14 * (3 - k)) << k;
    settle();
    for (int k = 0; k < 4; k++)
        EXPECT_FLOAT_EQ(pieces().box[k].y, 158 + 14 * k) << "dropped 14 px: " << k;
    EXPECT_EQ(pieces().sprite[0].anim.getter != frame_segment_body, true) << "the head stays";
}

TEST_F(SegmentStacks, LosingTheMiddlePieceLiftsTheBottomOneIntoItsSlotAndTheTopOnesSink) {
    five();
    // The shell spans y 172 to 186, which is piece 2 exactly.
    shell_at(207, 179, 3); // on piece 2, the middle
    segment_stack_timer_check(s, 0);
    ASSERT_EQ(count(), 4);
    EXPECT_EQ(s->defeated_bodies.count, 1);
    // Removal moves the last piece into the freed slot, so slot 2 now holds the former bottom
    // piece at y 200.
    EXPECT_FLOAT_EQ(pieces().box[2].y, 200) << "the bottom piece took slot 2";
    segment_stacks_move(s);
    EXPECT_FLOAT_EQ(pieces().box[2].y, 186) << "and is lifted to its rest at once";
    settle();
    EXPECT_FLOAT_EQ(pieces().box[0].y, 158) << "the pieces above sank 14 px";
    EXPECT_FLOAT_EQ(pieces().box[1].y, 172);
    EXPECT_FLOAT_EQ(pieces().box[2].y, 186);
    EXPECT_FLOAT_EQ(pieces().box[3].y, 200);
}

TEST_F(SegmentStacks, OnlyMovingShellsKnockAndTheLastPieceStillLeavesABody) {
    segment_stack_spawn(s, 200, 200, 0, 0, 0, 2000);
    shell_at(207, 207, 0);
    segment_stack_timer_check(s, 0);
    // The shell's speed is 0, so the lone head is untouched.
    EXPECT_EQ(count(), 1) << "a resting shell does nothing";
    s->shells.mx[0].speed = -3;
    segment_stack_timer_check(s, 0);
    EXPECT_EQ(count(), 0);
    EXPECT_EQ(s->defeated_bodies.count, 1);
    // A group whose last piece is gone stays counted in the pool, but has nothing that can kill.
    EXPECT_EQ(s->segment_stacks.count, 1) << "the empty group stays";
    place_player(195, 195);
    segment_stack_timer_check(s, 0);
    segment_stacks_move(s);
    EXPECT_EQ(s->player.dying, 0) << "and harms nobody";
    segment_stack_remove_segment(s, 0, 0, true);
    EXPECT_EQ(count(), 0) << "nothing left to remove";
    EXPECT_EQ(s->defeated_bodies.count, 1);
}

TEST_F(SegmentStacks, TheTongueTakesOnePieceAnExtension) {
    five();
    player &pl = s->player;
    pl.character = CHAR_GRENZEL;
    box_make(&pl.tongue_box, 212, 170, 6, 4); // touching pieces 1 and 2
    struct row {
        const char *what;
        int32_t character, tongue;
        uint8_t holding;
        int eaten;
    };
    // The rows run in order on one stack, so only the last row, a tongue on its way out with
    // nothing held, eats a piece: 5 becomes 4.
    const row rows[] = {
        {"an idle tongue", CHAR_GRENZEL, TONGUE_IDLE, 0, 0},
        {"another character", CHAR_PIMBOR, TONGUE_OUT, 0, 0},
        {"a tongue already holding", CHAR_GRENZEL, TONGUE_BACK, 1, 0},
        {"a tongue on its way out", CHAR_GRENZEL, TONGUE_OUT, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        pl.character = r.character;
        pl.tongue_state = r.tongue;
        pl.tongue_holding = r.holding;
        segment_stack_timer_check(s, 0);
        EXPECT_EQ(count(), 5 - r.eaten);
    }
    EXPECT_EQ(pl.tongue_holding, 1);
    EXPECT_EQ(pl.tongue_state, TONGUE_BACK);
    EXPECT_EQ(s->defeated_bodies.count, 0) << "an eaten piece leaves no body";
    // Piece 1 was eaten and the bottom piece moved into its slot, so slot 1 now sits at y 200.
    EXPECT_FLOAT_EQ(pieces().box[1].y, 200) << "piece 1 went; the bottom took its slot";
}

TEST_F(SegmentStacks, TheEatenPieceRidesBackOnTheTongue) {
    render_context *render = fixture_render_create();
    // A white sheet makes a drawn piece show its tint colour unchanged, so the green middle piece
    // can be found on screen.
    ALLEGRO_BITMAP *sheet = solid_bitmap(1024, 1024, al_map_rgb(255, 255, 255));
    render->bitmaps[BMP_MASTER] = sheet;
    five();
    s->segment_stacks.pieces[0].sprite[2].tint = {0, 1, 0, 1}; // the middle piece, green
    player &pl = s->player;
    pl.character = CHAR_GRENZEL;
    pl.tongue_state = TONGUE_OUT;
    box_make(&pl.tongue_box, 212, 184, 6, 4); // at the middle piece only
    segment_stack_timer_check(s, 0);
    ASSERT_EQ(pl.tongue_holding, 1);
    ALLEGRO_BITMAP *b = render->screen;
    al_set_target_bitmap(b);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    tongue_draw(s, render, 0, 0);
    EXPECT_TRUE(pixel_is(b, 215, 176, 0, 255, 0)) << "its picture on the tip";
    // The slot is cleared before the test destroys the sheet it created.
    render->bitmaps[BMP_MASTER] = nullptr;
    al_destroy_bitmap(sheet);
    fixture_render_destroy(render);
}

TEST_F(SegmentStacks, TheColumnBendsAlongItsCurveAndShortStacksDrawWithoutOne) {
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *sheet = solid_bitmap(1024, 1024, al_map_rgb(255, 255, 255));
    render->bitmaps[BMP_MASTER] = sheet;
    ALLEGRO_BITMAP *b = render->screen;
    al_set_target_bitmap(b);
    segment_stack_pool &p = s->segment_stacks;
    // Sway fixed at 1 with zero rates keeps the curve still, so the pixel checks below see a fixed
    // shape.
    auto still = [&](int g) {
        p.sway_1[g] = p.sway_2[g] = 1.0f;
        p.sway_rate_1[g] = p.sway_rate_2[g] = 0.0f;
    };

    segment_stack_spawn(s, 100, 200, 0, 2, 0, 0); // three pieces, bottom at (100, 200)
    still(0);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    segment_stacks_draw(s, render, 0, 0);
    // The middle point of the curve lies 15 px right of the column.
    EXPECT_GT(inked(b, 120, 190, 124, 196), 0) << "the middle piece bends right";
    EXPECT_EQ(inked(b, 99, 190, 105, 196), 0) << "and leaves its own box";
    EXPECT_GT(inked(b, 101, 204, 113, 212), 0) << "the bottom piece stays";
    EXPECT_GT(inked(b, 101, 176, 113, 184), 0) << "so does the head";

    // Removing pieces 2 and then 1 leaves only the head, too short to be drawn along a curve.
    segment_stack_remove_segment(s, 0, 2, false);
    segment_stack_remove_segment(s, 0, 1, false);
    ASSERT_EQ(count(), 1);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    // A camera offset of -50 moves the lone head to screen x 51 to 63, and every pixel outside
    // that box must stay empty.
    segment_stacks_draw(s, render, -50, 0);
    EXPECT_GT(inked(b, 51, 172, 63, 186), 100) << "a lone head on its own box";
    EXPECT_EQ(inked(b, 0, 0, 48, 270) + inked(b, 67, 0, 480, 270), 0)
        << "its picture centred there";

    // With the last piece removed the group has no pieces, and drawing must leave the whole 480 by
    // 270 screen empty.
    segment_stack_remove_segment(s, 0, 0, false);
    ASSERT_EQ(count(), 0);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    segment_stacks_draw(s, render, 0, 0);
    EXPECT_EQ(inked(b, 0, 0, 480, 270), 0) << "an empty group draws nothing";

    render->bitmaps[BMP_MASTER] = nullptr;
    al_destroy_bitmap(sheet);
    fixture_render_destroy(render);
}
