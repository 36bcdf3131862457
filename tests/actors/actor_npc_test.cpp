/*
 * Tests the NPC actor: spawning resets its whole record, it turns to face the player, the first
 * touch stops the player once and starts a show tween that opens the popup, leaving starts a hide
 * tween, and drawing puts a text panel at the top of the screen. The fixture spawns a 16-wide
 * figure at (100, 150), and touching() moves the 12-wide player either onto it or well clear.
 * Updates drive both the touch logic and the tween, so the tests count frames to reach given popup
 * values.
 */
#include "actors/actor_npc.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "core/assets.h"
#include "core/easing.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class ActorNpc : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_npc_spawn(100, 150, frame_coin, "Hello there\nsecond line");
    }
    // x 104 overlaps the figure's span of 100 to 116; x 300 is far from it.
    void touching(bool on) { place_player(on ? 104 : 300, 150); }
};

// Scans the half-open rectangle for an opaque pixel with little red, which on this screen can only
// be dark text.
bool any_dark_pixel(ALLEGRO_BITMAP *b, int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            const ALLEGRO_COLOR c = al_get_pixel(b, x, y);
            if (c.a > 0.9f && c.r < 0.3f) return true;
        }
    return false;
}
} // namespace

TEST_F(ActorNpc, SpawnResetsTheWholeRecord) {
    const actor_npc_statics &n = actor_npc_peek();
    EXPECT_FLOAT_EQ(n.box.x, 100);
    EXPECT_FLOAT_EQ(n.box.w, 16);
    // A centre y of 158 is 150 plus half of 16, so the derived box fields were computed at spawn.
    EXPECT_FLOAT_EQ(n.box.cy, 158) << "refreshed";
    EXPECT_EQ(n.sprite.anim.period, 3);
    EXPECT_EQ(n.sprite.anchor, ANCHOR_BOTTOM);
    EXPECT_EQ(n.sprite.anim.getter, frame_coin);
    EXPECT_EQ(n.tween.speed, 1.0f);
    EXPECT_EQ(n.tween.duration, 1.0f);
    EXPECT_EQ(n.tween.ease, ease_expo_out);
    EXPECT_EQ(n.tween.on_update, nullptr);
    EXPECT_EQ(n.popup, 0.0f);
    EXPECT_EQ(n.stopped, 0);
    // Touching sets the stopped flag and a tween callback, so the respawn below has something to
    // clear.
    touching(true);
    actor_npc_update(s);
    actor_npc_spawn(0, 0, nullptr, "nothing here");
    EXPECT_EQ(actor_npc_peek().stopped, 0);
    EXPECT_EQ(actor_npc_peek().tween.on_update, nullptr);
}

TEST_F(ActorNpc, ItFacesThePlayer) {
    // The figure's centre x is 108; the player is 12 wide.
    for (auto [player_x, flip] : {std::pair{102.0f, 1}, {101.0f, 0}, {300.0f, 1}, {0.0f, 0}}) {
        place_player(player_x, 400);
        actor_npc_update(s);
        EXPECT_EQ(actor_npc_peek().sprite.flags, flip) << player_x;
    }
}

TEST_F(ActorNpc, TheFirstTouchStopsThePlayerOnceAndOpensThePanel) {
    touching(true);
    // The player is given speed 2 so that the stop shows up as a drop to 0.
    s->player.motion_x.speed = 2;
    actor_npc_update(s);
    EXPECT_EQ(actor_npc_peek().stopped, 1);
    EXPECT_EQ(s->player.motion_x.speed, 0.0f);
    EXPECT_EQ(actor_npc_peek().tween.on_update, actor_npc_tween_show);
    // Sixty more updates after the first make 61 frames of the show tween.
    for (int f = 1; f < 61; f++)
        actor_npc_update(s);
    EXPECT_GT(actor_npc_peek().popup, 0.99f) << "about open after 61 frames";
    // Leaving and coming back leaves the stopped flag set, so the second touch does not zero the
    // speed.
    touching(false);
    actor_npc_update(s);
    touching(true);
    s->player.motion_x.speed = 2;
    actor_npc_update(s);
    EXPECT_EQ(s->player.motion_x.speed, 2.0f) << "later touches do not stop the player";
}

TEST_F(ActorNpc, LeavingDuringTheOpeningClosesFromFullyOpen) {
    touching(true);
    for (int f = 0; f < 10; f++)
        actor_npc_update(s);
    // Ten frames into the opening, the popup is partway open.
    const float half = actor_npc_peek().popup;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.9f);
    const float t_before = actor_npc_peek().tween.t;
    actor_npc_update(s);
    EXPECT_GT(actor_npc_peek().tween.t, t_before) << "a running show is not restarted";
    touching(false);
    // Leaving switches to the hide tween and starts it from t 0.
    actor_npc_update(s);
    EXPECT_EQ(actor_npc_peek().tween.on_update, actor_npc_tween_hide);
    EXPECT_EQ(actor_npc_peek().tween.t, 0.0f);
    actor_npc_update(s);
    EXPECT_EQ(actor_npc_peek().popup, 1.0f) << "jumps open first";
    float last = 1.0f;
    // Over 60 frames the popup never grows and ends almost shut.
    for (int f = 0; f < 60; f++) {
        actor_npc_update(s);
        EXPECT_LE(actor_npc_peek().popup, last);
        last = actor_npc_peek().popup;
    }
    EXPECT_LT(last, 0.01f);
}

TEST_F(ActorNpc, ThePanelSpansTheTopOfTheScreenWithItsText) {
    render_context *render = fixture_render_create();
    ASSERT_TRUE(al_init_font_addon());
    render->font = al_create_builtin_font();
    s->camera.offset_y[0] = -500.0f; // never applied
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    actor_npc_draw(s, render);
    // Before any touch, a point inside the panel area stays transparent.
    EXPECT_LT(al_get_pixel(render->screen, 30, 50).a, 0.01f) << "no panel before the first touch";
    touching(true);
    for (int f = 0; f < 200; f++)
        actor_npc_update(s);
    ASSERT_GT(actor_npc_peek().popup, 0.999f);
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    actor_npc_draw(s, render);
    // These points lie inside the panel and the ones below lie outside it, so the panel spans
    // roughly x 15 to 462 and y 14 to 102.
    for (auto [x, y] : {std::pair{30, 17}, {440, 99}, {300, 60}})
        EXPECT_GT(al_get_pixel(render->screen, x, y).a, 0.99f) << x << "," << y;
    for (auto [x, y] : {std::pair{15, 50}, {462, 50}, {300, 102}, {300, 14}})
        EXPECT_LT(al_get_pixel(render->screen, x, y).a, 0.01f) << x << "," << y;
    // The two lines of the spawn text are drawn 10 px apart, and nothing dark appears under them.
    EXPECT_TRUE(any_dark_pixel(render->screen, 20, 20, 120, 30)) << "the first line";
    EXPECT_TRUE(any_dark_pixel(render->screen, 20, 30, 120, 40)) << "the second, 10 below";
    EXPECT_FALSE(any_dark_pixel(render->screen, 20, 42, 120, 60));
    al_destroy_font(render->font);
    render->font = nullptr;
    fixture_render_destroy(render);
}

TEST_F(ActorNpc, TheParkedFigureDrawsNothing) {
    render_context *render = fixture_render_create();
    // Spawned off the level at -200 with no frame getter; the player is placed on it so the
    // updates run the touch path.
    actor_npc_spawn(-200, 0, nullptr, "nothing here");
    place_player(-200, 0);
    for (int f = 0; f < 5; f++)
        actor_npc_update(s);
    actor_npc_spawn(-200, 0, nullptr, "nothing here"); // the next stage parks it again
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    actor_npc_draw(s, render);
    EXPECT_LT(al_get_pixel(render->screen, 30, 50).a, 0.01f);
    fixture_render_destroy(render);
}
