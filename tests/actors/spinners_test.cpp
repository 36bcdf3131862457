/*
 * Checks spinners, crushers, fire bars and decoy walls, mostly by calling one update or helper on
 * the fixture's state s and reading pool fields. Spinners are driven through spinners_update
 * alone. The crusher tests build their own rig and repeat, in a lambda, the per-body order of
 * update, motion, box refresh and level collision. The removal test confirms that per-slot fields
 * move together, and the decoy wall test draws into a real Allegro memory bitmap and reads pixels
 * back.
 */
#include "actors/spinners.h"

#include <allegro5/allegro.h>

#include <algorithm>
#include <cmath>

#include "core/assets.h"
#include "frames/frames.h"
#include "level/collide.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"
#include "tests/level/player_harness.h"

namespace {
class Spinners : public ActorTest {};
} // namespace

// Each row respawns the spinner and sets the player's dying flag from the row, so an already dying
// player must stay dying without a second kill. With the player 12 wide, x 184 puts its right edge
// at 196, one pixel into the square, while 183 only touches it at 195. Vertically, y 118 overlaps
// and 119 merely touches the bottom.
TEST_F(Spinners, ASpinnerKillsWithinTwelvePixelsOfItsCentre) {
    struct row {
        const char *what;
        float player_x, player_y;
        bool dying;
        bool killed;
    };
    // Spinner (200, 100, 14, 14): centre (207, 107), kill square 195..219 x 95..119.
    const row rows[] = {
        {"overlapping the square", 184, 100, false, true},
        {"touching its left edge", 183, 100, false, false},
        {"below the square", 200, 119, false, false},
        {"just inside the bottom", 200, 118, false, true},
        {"already dying", 200, 100, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->spinners.count = 0;
        spinner_spawn(s, 200, 100, -2, 0.3f, false);
        place_player(r.player_x, r.player_y);
        s->player.dying = r.dying;
        s->player.visible = 1;
        spinners_update(s);
        EXPECT_EQ(s->player.dying != 0, r.killed || r.dying);
        s->player.dying = 0;
    }
}

// At x 900 the spinner is outside the view, where the update only turns and kills: the speed of -2
// is not applied and jump_state stays at 1. With a turn of -0.1 per update, as the bounds imply,
// the 60th update reaches -6.0, the 61st wraps to -0.1 and the 70th ends near -1.0.
TEST_F(Spinners, OutOfViewItSpinsAndKillsButNeverRolls) {
    spinner_spawn(s, 900, 100, -2, 0.3f, true);
    place_player(890, 100);
    s->player.dying = 0;
    float lowest = 0.0f;
    for (int f = 1; f <= 70; f++) {
        spinners_update(s);
        lowest = std::min(lowest, s->spinners.sprite[0].angle);
    }
    EXPECT_GT(lowest, -6.11f);
    EXPECT_LT(lowest, -6.0f + 1e-4f);
    EXPECT_GT(s->spinners.sprite[0].angle, -1.1f) << "past -6 it starts again at -0.1";
    EXPECT_LT(s->spinners.sprite[0].angle, -0.8f);
    EXPECT_EQ(s->spinners.mx[0].speed, 0.0f);
    EXPECT_EQ(s->spinners.jump_state[0], 1) << "nor jumps";
    EXPECT_EQ(s->player.dying, 1) << "but it kills";
}

// The spinner at x 300 gets a vertical speed before one update. With the player 12 wide, x 264
// puts its right edge plus 24 exactly on 300, which does not trigger, while 265 goes one past it.
// In these rows a positive vy jumps up at -6 and a zero or negative vy jumps down at 6. The second
// update leaves the speed unchanged because jump_state has moved from 1 to 2; without the flag the
// state is 0 from the start.
TEST_F(Spinners, InViewItRollsAgainAfterEveryStopAndJumpsOnceNearThePlayer) {
    struct row {
        const char *what;
        bool jump;
        float gravity, vy;
        float player_x; // 12 wide: right edge + 24 against the spinner's x 300
        int state_after;
        float vy_after;
    };
    const row rows[] = {
        {"far away", true, 0.3f, 1, 200, 1, 1},
        {"right edge + 24 on its x", true, 0.3f, 1, 264, 1, 1},
        {"falling: jumps up", true, 0.3f, 1, 265, 2, -6},
        {"on a ceiling: jumps down", true, -0.3f, -1, 265, 2, 6},
        {"at rest: jumps down", true, 0.3f, 0, 265, 2, 6},
        {"without the flag", false, 0.3f, 1, 280, 0, 1},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->spinners.count = 0;
        spinner_spawn(s, 300, 100, -2, r.gravity, r.jump);
        place_player(r.player_x, 400);
        s->spinners.my[0].speed = r.vy;
        spinners_update(s);
        EXPECT_EQ(s->spinners.mx[0].speed, -2.0f);
        EXPECT_EQ(s->spinners.jump_state[0], r.state_after);
        EXPECT_EQ(s->spinners.my[0].speed, r.vy_after);
        spinners_update(s);
        EXPECT_EQ(s->spinners.my[0].speed, r.vy_after) << "once only";
    }
    // The last row's spinner is still in slot 0, and its zeroed horizontal speed must come back as
    // -2 on the next update.
    s->spinners.mx[0].speed = 0.0f; // stopped against a wall
    spinners_update(s);
    EXPECT_EQ(s->spinners.mx[0].speed, -2.0f);
}

// Spawns three spinners and three crushers whose fields encode their index, then removes slot 0 of
// each. Slot 0 then reads index 2's values, so removal moves the last entry into the hole and
// carries its contact, started, trigger_x, speed and turn_y with it. Afterwards, SPINNER_MAX more
// spawns stop at the cap, the two survivors included.
TEST_F(Spinners, RemovalsMoveContactFlagsAndEveryOwnField) {
    for (int i = 0; i < 3; i++) {
        spinner_spawn(s, 10.0f * i, 0, static_cast<float>(i), 0.3f, i == 2);
        crusher_spawn(s, 10.0f * i, 0, 100.0f + i, 2.0f + i, 50.0f + i);
        s->spinners.contact[i] = {i, i, i, i};
        s->crushers.contact[i] = {i, i, i, i};
    }
    s->crushers.started[2] = 1;
    spinner_remove(s, 0);
    crusher_remove(s, 0);
    EXPECT_EQ(s->spinners.contact[0].ground, 2);
    EXPECT_EQ(s->spinners.stored_vx[0], 2.0f);
    EXPECT_EQ(s->spinners.jump_state[0], 1);
    EXPECT_EQ(s->crushers.contact[0].ground, 2);
    EXPECT_EQ(s->crushers.started[0], 1);
    EXPECT_EQ(s->crushers.trigger_x[0], 102.0f);
    EXPECT_EQ(s->crushers.speed[0], 4.0f);
    EXPECT_EQ(s->crushers.turn_y[0], 52.0f);
    for (int i = 0; i < SPINNER_MAX; i++)
        spinner_spawn(s, 0, 0, 0, 0, false);
    EXPECT_EQ(s->spinners.count, SPINNER_MAX);
}

// Spawned with its bottom at y 100, the crusher's box runs from -162 to 100 and is drawn from its
// top. While the player's right edge is at 112, short of the trigger at 150, nothing moves. At 151
// the crusher starts downward at 6 and falls until the floor gives it ground contact. From then on
// turn_y, starting at 120, may only fall or stay, and the box hovers within 7.5 px of it while
// ground contact never clears.
TEST_F(Spinners, ACrusherDropsAtItsTriggerAndHoversNearTheCreepingTurnLine) {
    player_rig *r = rig_new(CHAR_PIMBOR, 100.0f, RIG_FLOOR_Y - 40.0f);
    game_state *g = r->state;
    crusher_pool &p = g->crushers;
    // Trigger left of the crusher: it drops before the player is under it.
    crusher_spawn(g, 400, 100, 150, 6, 120);
    EXPECT_FLOAT_EQ(p.box[0].y, -162);
    EXPECT_FLOAT_EQ(p.box[0].y2, 100);
    EXPECT_EQ(p.sprite[0].anchor, ANCHOR_TOP);
    // Same order as a frame of the level, so collision sees the box as already moved and refreshed
    // in the current frame.
    const auto frame = [&] {
        crushers_update(g);
        motion_apply_all(p.box, p.mx, p.my, p.count, g->fps);
        boxes_refresh(p.box, p.count);
        level_collide_bodies(g, p.box, p.mx, p.my, p.contact, p.count);
    };
    box_make(&g->player.box, 100, 200, 12, 16); // right edge 112
    for (int f = 0; f < 10; f++)
        frame();
    EXPECT_EQ(p.started[0], 0);
    EXPECT_FLOAT_EQ(p.box[0].y2, 100);
    box_make(&g->player.box, 139, 200, 12, 16); // right edge 151
    frame();
    EXPECT_EQ(p.started[0], 1);
    EXPECT_EQ(p.my[0].speed, 6.0f);
    int frames = 0;
    while (p.contact[0].ground == 0 && frames < 100) {
        frame();
        frames++;
    }
    EXPECT_FLOAT_EQ(p.box[0].y2, RIG_FLOOR_Y);
    float lowest_line = p.turn_y[0];
    for (int f = 0; f < 200; f++) {
        frame();
        ASSERT_NE(p.contact[0].ground, 0) << "its counters are never counted down";
        ASSERT_LE(p.turn_y[0], lowest_line);
        ASSERT_GE(lowest_line - p.turn_y[0], 0.0f);
        lowest_line = p.turn_y[0];
    }
    EXPECT_LT(p.turn_y[0], 120.0f) << "the line creeps up";
    EXPECT_NEAR(p.box[0].y2, p.turn_y[0], 1.5f + 6.0f) << "hovering near it";
    EXPECT_EQ(p.sprite[0].anim.loop, 0);
    rig_free(r);
}

// Trigger and turn line are both 0. The player's right edge of 112 is already past the trigger,
// and within these 200 frames the line never sends the crusher back up, so it lies on the floor
// with a vertical speed that is not negative.
TEST_F(Spinners, ACrusherWithTurnLineZeroStaysDown) {
    player_rig *r = rig_new(CHAR_PIMBOR, 100.0f, RIG_FLOOR_Y - 40.0f);
    game_state *g = r->state;
    crusher_pool &p = g->crushers;
    crusher_spawn(g, 400, 100, 0, 8, 0);
    box_make(&g->player.box, 100, 200, 12, 16);
    for (int f = 0; f < 200; f++) {
        crushers_update(g);
        motion_apply_all(p.box, p.mx, p.my, p.count, g->fps);
        boxes_refresh(p.box, p.count);
        level_collide_bodies(g, p.box, p.mx, p.my, p.contact, p.count);
    }
    EXPECT_FLOAT_EQ(p.box[0].y2, RIG_FLOOR_Y);
    EXPECT_GE(p.my[0].speed, 0.0f);
    rig_free(r);
}

// Five segments are laid 10 px apart, from radius 40 down to 0 and outermost first, all with the
// same angular speed and glow. 300 orbit steps of 0.03 add 9 radians, so the angle must have
// wrapped after passing 6.3. The radius 0 centre stays on (300, 100), and the outer segment keeps
// x equal to 300 plus 40 cos(angle).
TEST_F(Spinners, FireBarSegmentsOutermostFirstAndTheCentreTurnsInPlace) {
    fire_bar_spawn(s, 300, 100, 5, 0.03f);
    const fire_bar_pool &p = s->fire_bars;
    ASSERT_EQ(p.count, 5);
    const float radii[5] = {40, 30, 20, 10, 0};
    for (int i = 0; i < 5; i++) {
        EXPECT_EQ(p.radius[i], radii[i]);
        EXPECT_EQ(p.angular_speed[i], 0.03f);
        EXPECT_EQ(p.light_bitmap[i], BMP_INVERTED_BIGLIGHT);
        EXPECT_EQ(p.sprite[i].anim.getter, frame_fire_bar);
        EXPECT_EQ(p.glow[i].anim.getter, frame_glow);
        EXPECT_FLOAT_EQ(p.glow[i].tint.a, 10.0f / 255.0f);
    }
    fire_bar_pool &m = s->fire_bars;
    for (int f = 0; f < 300; f++)
        motion_orbit(m.box, m.angle, m.angular_speed, m.radius, m.centre_x, m.centre_y, m.count);
    EXPECT_FLOAT_EQ(p.box[4].x, 300);
    EXPECT_FLOAT_EQ(p.box[4].y, 100);
    EXPECT_LE(p.angle[0], 6.3f + 0.03f) << "reset past 6.3";
    EXPECT_NEAR(p.box[0].x - 300, 40.0f * std::cos(p.angle[0]), 1e-3f);
    // With room for three segments, a five-segment bar keeps only its outer three, radii 40, 30
    // and 20.
    s->fire_bars.count = FIRE_BAR_SEGMENT_MAX - 3;
    fire_bar_spawn(s, 0, 0, 5, -0.31f);
    EXPECT_EQ(s->fire_bars.count, FIRE_BAR_SEGMENT_MAX);
    EXPECT_EQ(p.radius[FIRE_BAR_SEGMENT_MAX - 3], 40) << "only the outer ones that fit";
    EXPECT_EQ(p.radius[FIRE_BAR_SEGMENT_MAX - 1], 20);
}

// Draws a 4 by 4 white memory bitmap through decoy_walls_draw onto the fixture screen and reads
// pixels back. Camera offsets of -100 and -0.5 shift the wall at (110.7, 20.9) to (10.7, 20.4),
// which floors to pixel (10, 20). The wall therefore covers columns 10 to 13, and columns 9 and 14
// stay clear. At alpha 0.5, both alpha and red read 0.5.
TEST_F(Spinners, DecoyWallsDrawTheirBitmapAtTheirAlphaOnWholePixels) {
    render_context *render = fixture_render_create();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *wall = al_create_bitmap(4, 4);
    al_set_target_bitmap(wall);
    al_clear_to_color(al_map_rgb(255, 255, 255));
    render->bitmaps[BMP_MASTER] = wall;
    s->camera.offset_x[0] = -100.0f;
    s->camera.offset_y[0] = -0.5f;
    decoy_wall_add(s, 110.7f, 20.9f, 4, 4, BMP_MASTER); // at floor(10.7), floor(20.4)
    decoy_wall_add(s, 200, 20, 4, 4, 5000);             // outside the table: skipped
    decoy_wall_add(s, 210, 20, 4, 4, BMP_BACK1);        // not loaded: skipped
    s->decoy_walls.alpha[0] = 0.5f;
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    decoy_walls_draw(s, render);
    const ALLEGRO_COLOR in = al_get_pixel(render->screen, 10, 20);
    EXPECT_NEAR(in.a, 0.5f, 0.01f);
    EXPECT_NEAR(in.r, 0.5f, 0.01f);
    EXPECT_LT(al_get_pixel(render->screen, 14, 20).a, 0.01f);
    EXPECT_LT(al_get_pixel(render->screen, 9, 20).a, 0.01f);
    // Three walls are already stored; further adds stop the count at DECOY_WALL_MAX.
    for (int i = 0; i < DECOY_WALL_MAX; i++)
        decoy_wall_add(s, 0, 0, 1, 1, 0);
    EXPECT_EQ(s->decoy_walls.count, DECOY_WALL_MAX);
    // Cleared before destroying so the render context holds no pointer to the freed bitmap when it
    // is torn down.
    render->bitmaps[BMP_MASTER] = nullptr;
    al_destroy_bitmap(wall);
    fixture_render_destroy(render);
}
