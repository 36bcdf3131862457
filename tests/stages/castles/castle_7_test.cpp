/*
 * Checks what castle 7 sets up, how its tick wakes the boss and moves the door, and what its draw
 * paints behind the level. Each test starts from a castle 7 state in t that the fixture has just
 * built. The first test reads the fire bar, item block and coin pools and the boss and door peek
 * statics. The second moves the player with stand_still and runs castle_7_tick. The third records
 * castle_7_draw to check the sky lines and the copies of the bushes.
 */
#include "stages/castles/castle_7.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/boss_sky_dropper.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "tests/stages/draw_recorder.h"
#include "tests/stages/stage_fixture.h"

namespace {
class Castle7Test : public StageTest {
  protected:
    void SetUp() override {
        StageTest::SetUp();
        build(castle_7_new);
    }
    // Sets the box corner to (x, y), keeping its size, and zeroes both speeds so the tick does not
    // carry the player away from where the test puts it.
    void stand_still(float x, float y) {
        player &p = t->player;
        box_make(&p.box, x, y, p.box.w, p.box.h);
        p.motion_x.speed = p.motion_y.speed = 0.0f;
    }
};
} // namespace

TEST_F(Castle7Test, TheTailPlacesSixBarsTheSleepingBossTheDoorAndCoins) {
    ASSERT_EQ(t->fire_bars.count, 40);
    // The fourth bar's sixteen segments, the farthest first.
    EXPECT_FLOAT_EQ(t->fire_bars.centre_x[16], 1384.0f);
    EXPECT_FLOAT_EQ(t->fire_bars.radius[16], 150.0f);
    // Segments 16 to 31 are the fourth bar, so 31 is its last; with the farthest first, the last
    // sits on the centre at radius 0.
    EXPECT_FLOAT_EQ(t->fire_bars.radius[31], 0.0f);
    EXPECT_FLOAT_EQ(t->fire_bars.angular_speed[31], 0.01f);
    EXPECT_FLOAT_EQ(t->fire_bars.angular_speed[39], 0.3f);
    const boss_sky_dropper_statics &b = boss_sky_dropper_peek();
    EXPECT_FLOAT_EQ(b.box.x, 3184.0f);
    EXPECT_FLOAT_EQ(b.box.y, 136.0f);
    EXPECT_EQ(b.awake, 0);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().doorway.x, 3376.0f);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().trigger_x, 3168.0f);
    EXPECT_EQ(t->coins.count, 8);
    ASSERT_EQ(t->item_blocks.count, 2);
    EXPECT_FLOAT_EQ(t->item_blocks.box[0].x, 2208.0f);
}

TEST_F(Castle7Test, TheBossSleepsUntilThePlayerPassesAndTheDoorAnswersToTheLastTick) {
    const float w = t->player.box.w;
    // With x = 3056 - w the box ends exactly at 3056, which does not wake the boss; one more
    // pixel, at 3057, does.
    stand_still(3056.0f - w, -100.0f);
    castle_7_tick(t);
    EXPECT_EQ(boss_sky_dropper_peek().awake, 0) << "3056 is not past it";
    stand_still(3057.0f - w, -100.0f);
    castle_7_tick(t);
    EXPECT_EQ(boss_sky_dropper_peek().awake, 1);

    // The centre read before the level moves the player: where it was left.
    stand_still(3170.0f - w / 2.0f, 100.0f);
    // stand_still set the centre to 3170; moving box.x directly leaves cx at 3170, so the 0.95
    // door value comes from that stale centre.
    t->player.box.x = 3100.0f; // moved, its centre not yet refreshed
    castle_7_tick(t);
    EXPECT_FLOAT_EQ(actor_exit_door_peek().door_value, 0.95f);
}

// No clear: the sky is 270 lines over the screen, black to (33, 33, 67),
// then nine faint copies of the bushes at 0.15 of the view.
TEST_F(Castle7Test, TheSkyIsALineARowAndTheBushesNineCopiesAtAQuarterOfTheirSize) {
    solid_bitmap(BMP_BG_DISTANT_BUSHES, 960, 60, al_map_rgb(0, 200, 0));
    al_set_target_bitmap(render->screen);
    castle_7_fade.alpha = 0.0f;
    // At 0.15 of the view, -3040 gives -456, the first bush copy's x; each later copy is 475
    // further right.
    t->camera.offset_x[0] = -3040.0f;
    draw_recorder rec;
    castle_7_draw(t, render);
    const std::vector<drawn> sky = rec.lines();
    ASSERT_EQ(sky.size(), 270u);
    for (int y = 0; y < 270; y++) {
        const drawn &l = sky[static_cast<size_t>(y)];
        EXPECT_EQ(l.x, 0.0f);
        EXPECT_EQ(l.w, 480.0f);
        EXPECT_EQ(l.y, static_cast<float>(y));
        // w and h hold the line's end point, so h equal to y makes each line flat across the
        // 480-wide screen.
        EXPECT_EQ(l.h, static_cast<float>(y));
        EXPECT_EQ(l.thickness, 1.0f);
    }
    const struct {
        int row;
        unsigned char r, b;
    } rows[] = {{0, 0, 0}, {134, 16, 33}, {269, 33, 67}};
    for (const auto &r : rows) {
        unsigned char cr, cg, cb;
        al_unmap_rgb(sky[static_cast<size_t>(r.row)].tint, &cr, &cg, &cb);
        EXPECT_EQ(cr, r.r) << r.row;
        EXPECT_EQ(cg, r.r) << r.row;
        EXPECT_EQ(cb, r.b) << r.row;
    }
    EXPECT_EQ(rec.calls[0].kind, DRAWN_LINE) << "the sky first";
    const std::vector<drawn> bushes = rec.of(render->bitmaps[BMP_BG_DISTANT_BUSHES]);
    ASSERT_EQ(bushes.size(), 9u);
    for (int k = 0; k < 9; k++) {
        const drawn &d = bushes[static_cast<size_t>(k)];
        EXPECT_EQ(d.kind, DRAWN_TINTED_SCALED);
        // NEAR, because 0.15 × -3040 in single precision may not land exactly on -456.
        EXPECT_NEAR(d.x, -456.0f + 475.0f * k, 1e-3f) << k;
        EXPECT_EQ(d.y, 240.0f);
        EXPECT_EQ(d.w, 475.0f);
        EXPECT_EQ(d.h, 30.0f);
        // The source rectangle takes 957 of the picture's 960 columns and all 60 rows, which are
        // then drawn at 475 by 30.
        EXPECT_EQ(d.src[2], 957.0f);
        EXPECT_EQ(d.src[3], 60.0f);
        EXPECT_FLOAT_EQ(d.tint.g, 0.1f);
        EXPECT_FLOAT_EQ(d.tint.a, 0.3f);
    }
}
