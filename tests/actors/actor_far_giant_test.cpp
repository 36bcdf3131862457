/*
 * Tests the far giants and the far shots they throw. A giant rises, halts with its sound and throw
 * frame, throws a shot, sinks back and vanishes, each step on a 59-tick timer; it can also be
 * queued as a player trigger and is drawn at one percent of the camera scroll. A shot rises 1 px a
 * frame until it leaves the top, then comes down on the level as a big thrown object placed
 * relative to the view. The fixture resets the giants, which also empties the shots.
 */
#include "actors/actor_far_giant.h"

#include <allegro5/allegro.h>

#include "actors/actor_far_shot.h"
#include "actors/smashers.h"
#include "core/assets.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class FarGiants : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_far_giant_reset();
    }
    const actor_far_giant_statics &g() const { return actor_far_giant_peek(); }
};
} // namespace

TEST_F(FarGiants, RiseHaltThrowSinkAndVanishInThreeOneSecondSteps) {
    actor_far_giant_spawn(s, 100, 226);
    EXPECT_EQ(actor_far_shot_peek().count, 0);
    // Lowest top seen; from the spawn y of 226 it ends near 167 after 59 ticks of 1 px.
    float top = 226.0f;
    int halted = 0, thrown = 0, gone = 0;
    // The loop stops on the tick the pool empties; 200 is only a cap.
    for (int k = 1; k <= 200 && !gone; k++) {
        actor_far_giant_update(s);
        if (g().count == 0) {
            gone = k;
            break;
        }
        top = std::min(top, g().box[0].y);
        if (!halted && sounds_of(SND_GIANT) == 1) {
            halted = k;
            EXPECT_EQ(g().sprite[0].anim.getter, frame_far_giant_throw);
        }
        if (!thrown && actor_far_shot_peek().count == 1) {
            thrown = k;
            EXPECT_FLOAT_EQ(actor_far_shot_peek().box[0].x, 100.0f);
            EXPECT_FLOAT_EQ(actor_far_shot_peek().box[0].y, g().box[0].y - 1.0f)
                << "thrown from where it stood, before this frame's sinking step";
        }
    }
    EXPECT_EQ(halted, 59);
    EXPECT_EQ(thrown, 118);
    EXPECT_EQ(gone, 177) << "3 s are three timers of 59 ticks";
    EXPECT_NEAR(top, 226.0f - 59.0f, 1.0f) << "about 60 px up in its first second";
    EXPECT_EQ(sounds_of(SND_GIANT), 1);
    // The giant's sound is queued with position 0, not at the giant's x of 100.
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 0.0f);
}

TEST_F(FarGiants, SinkBackToWhereTheyRoseFrom) {
    actor_far_giant_spawn(s, 100, 226);
    float last = 0.0f;
    while (g().count == 1) {
        last = g().box[0].y;
        actor_far_giant_update(s);
    }
    EXPECT_NEAR(last, 226.0f, 1.0f);
}

TEST_F(FarGiants, QueueOnThePlayerAndIgnoreAFullPool) {
    actor_far_giant_queue_spawn_at_player(s, 150, 200, 500);
    place_player(480, 100); // right edge 492
    // The triggers are fired at the player's right edge: 480 + 12 gives 492, short of 500, and 490
    // + 12 gives 502, past it.
    triggers_fire(s, &s->player_triggers, s->player.box.x2);
    EXPECT_EQ(g().count, 0);
    place_player(490, 100);
    triggers_fire(s, &s->player_triggers, s->player.box.x2);
    ASSERT_EQ(g().count, 1);
    EXPECT_FLOAT_EQ(g().box[0].x, 150.0f);
    // Starts at index 1 because the queued giant already holds a slot; the spawns past
    // FAR_GIANT_MAX are refused.
    for (int i = 1; i < FAR_GIANT_MAX + 5; i++)
        actor_far_giant_spawn(s, 10.0f * i, 200);
    EXPECT_EQ(g().count, FAR_GIANT_MAX);
}

TEST_F(FarGiants, DrawAtOnePercentOfTheCameraScroll) {
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *sheet =
        fixture_picture(render, BMP_MASTER, 1024, 1024, al_map_rgb(255, 255, 255));
    actor_far_giant_spawn(s, 200, 150);
    actor_far_giant_update(s);
    s->camera.offset_x[0] = -1000.0f; // the stage scrolled 1000 px: the giant moves 10
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    render_begin(render);
    actor_far_giant_draw(s, render);
    const box &b = g().box[0];
    // Bottom-anchored on its 40 px box: a 27 px wide first frame centred on cx - 10.
    EXPECT_GT(
        al_get_pixel(render->screen, static_cast<int>(b.cx - 10), static_cast<int>(b.y2 - 2)).a,
        0.5f);
    EXPECT_LT(
        al_get_pixel(render->screen, static_cast<int>(b.cx + 10), static_cast<int>(b.y2 - 2)).a,
        0.5f);
    // The slot is cleared before the sheet is destroyed, so the render context holds no pointer to
    // freed memory.
    render->bitmaps[BMP_MASTER] = nullptr;
    al_destroy_bitmap(sheet);
    fixture_render_destroy(render);
}

TEST_F(FarGiants, AFarShotRisesAndIsDroppedInIts115thFrame) {
    // The view's x of 700 is added to the shot's x when the dropped object is made.
    box_make(&s->camera.view[0], 700, 0, 480, 270);
    actor_far_shot_spawn(s, 60, 100);
    const float angle = actor_far_shot_peek().sprite[0].angle;
    EXPECT_GE(angle, 0.0f);
    EXPECT_LE(angle, 3.0f);
    int dropped = 0;
    for (int k = 1; k <= 200 && !dropped; k++) {
        actor_far_shot_update(s);
        if (actor_far_shot_peek().count == 0) {
            dropped = k;
        } else {
            // Up exactly 1 px per update from its spawn y of 100.
            EXPECT_FLOAT_EQ(actor_far_shot_peek().box[0].y, 100.0f - k);
        }
    }
    EXPECT_EQ(dropped, 115) << "its bottom, 114, passes above 0";
    // It comes down on the level as a big thrown object from above the view.
    ASSERT_EQ(s->thrown_objects.count, 1);
    const thrown_object_pool &o = s->thrown_objects;
    EXPECT_FLOAT_EQ(o.box[0].x, 760.0f) << "the view's x plus the shot's";
    EXPECT_FLOAT_EQ(o.box[0].y, -48.0f);
    EXPECT_FLOAT_EQ(o.box[0].w, 48.0f);
    EXPECT_FLOAT_EQ(o.vx[0], 0.0f);
    EXPECT_FLOAT_EQ(o.vy[0], 1.0f);
    EXPECT_FLOAT_EQ(o.launch_x[0], 0.0f);
    EXPECT_EQ(o.sprite[0].anim.getter, frame_far_shot_drop);
    EXPECT_EQ(o.sprite[0].bitmap, BMP_BOSSES);
    EXPECT_EQ(o.sprite[0].anchor, ANCHOR_LEFT);
    // A full thrown-object pool: the shot must still be removed when it leaves the top.
    s->thrown_objects.count = THROWN_OBJECT_MAX;
    // Spawned at y -20, one update is enough to drop it.
    actor_far_shot_spawn(s, 60, -20);
    actor_far_shot_update(s);
    EXPECT_EQ(actor_far_shot_peek().count, 0) << "dropped even when no object can be made";
    EXPECT_EQ(s->thrown_objects.count, THROWN_OBJECT_MAX);
    for (int i = 0; i < FAR_SHOT_MAX + 3; i++)
        actor_far_shot_spawn(s, 0, 100);
    EXPECT_EQ(actor_far_shot_peek().count, FAR_SHOT_MAX);
    actor_far_giant_reset();
    EXPECT_EQ(actor_far_shot_peek().count, 0) << "the giants' reset empties the shots too";
}
