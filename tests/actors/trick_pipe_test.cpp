/*
 * Checks the trick pipe used as the final tower's boss gate. While the boss thrower is alive,
 * trick_pipe_update_boss_gate leaves the gate shut at its spawn x. Once the thrower is defeated,
 * the gate slides 1 px a frame from 480 to 448, then places the level goal exactly once. A second
 * test checks that the gate's bitmap is drawn, untinted, at its box offset by the camera, and only
 * while the gate is active.
 */
#include "actors/trick_pipe.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "actors/boss_thrower.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

// The final tower: the thrower falls out of the bottom of a 270-high level
// with no floor, and the gate reads its own defeated flag.
TEST_F(ActorTest, TheBossGateSlidesAsideOnlyOnceTheThrowerIsDefeated) {
    box_make(&s->level_bounds, 0, 0, 480, 270);
    s->camera.limit[0] = s->level_bounds;
    boss_thrower_spawn(80, -64, 64, 368);
    // Before trick_pipe_spawn the gate is inactive, so an update does not open it even though the
    // boss exists.
    trick_pipe_update_boss_gate(s);
    EXPECT_EQ(s->trick_pipe.open, 0) << "nothing before the spawn";
    trick_pipe_spawn(s, 480, 64);
    const trick_pipe &t = s->trick_pipe;
    EXPECT_EQ(t.active, 1);
    EXPECT_FLOAT_EQ(t.box.w, 80);
    EXPECT_FLOAT_EQ(t.box.h, 32);
    int falling = 0;
    // The thrower has no floor to land on in the 270-high level, so it falls until it is defeated.
    // The 400-frame cap keeps a failure from hanging the test.
    while (!boss_thrower_is_defeated() && falling < 400) {
        trick_pipe_update_boss_gate(s);
        EXPECT_FLOAT_EQ(t.box.x, 480) << "shut while the boss lives";
        EXPECT_EQ(t.open, 0);
        boss_thrower_update(s);
        falling++;
    }
    ASSERT_TRUE(boss_thrower_is_defeated()) << "it fell out of the level";
    EXPECT_EQ(s->goal.enabled, 0);
    int slid = 0;
    // Enabling the goal marks the end of the slide, so the loop counts how many frames the slide
    // takes.
    while (s->goal.enabled == 0 && slid < 100) {
        boss_thrower_update(s);
        trick_pipe_update_boss_gate(s);
        slid++;
    }
    EXPECT_EQ(t.open, 1);
    EXPECT_EQ(slid, 32) << "from 480 to 448, 1 px a frame";
    EXPECT_FLOAT_EQ(t.box.x, 448);
    EXPECT_FLOAT_EQ(t.box.x2, 528);
    // The goal sits 48 px left of the gate's resting x of 448, and 16 px below the gate's top at
    // 64.
    EXPECT_FLOAT_EQ(s->goal.x, 400);
    EXPECT_FLOAT_EQ(s->goal.y, 80);
    EXPECT_EQ(t.goal_placed, 1);
    // Clearing the goal and updating again shows that goal_placed stops a second placement.
    s->goal = {};
    for (int f = 0; f < 100; f++)
        trick_pipe_update_boss_gate(s);
    EXPECT_EQ(s->goal.enabled, 0) << "placed exactly once";
    EXPECT_FLOAT_EQ(t.box.x, 448);
}

TEST_F(LevelTest, TheGateIsDrawnUntintedAtItsBoxWhileActive) {
    // A reference to the slot lets the test install a plain green bitmap and remove it again at
    // the end. The assertion makes sure no asset is being overwritten.
    ALLEGRO_BITMAP *&pic = render->bitmaps[BMP_TRICK_PIPE];
    ASSERT_EQ(pic, nullptr);
    pic = al_create_bitmap(80, 32);
    al_set_target_bitmap(pic);
    al_clear_to_color(al_map_rgb(20, 200, 40));
    al_set_target_bitmap(render->screen);
    trick_pipe_spawn(s, 300, 100);
    for (uint8_t active : {1, 0}) {
        SCOPED_TRACE(active);
        s->trick_pipe.active = active;
        al_clear_to_color(al_map_rgb(0, 0, 0));
        // The offset of (-250, -50) puts the gate at (300, 100) on screen at (50, 50). The 80 by
        // 32 picture then covers 50 to 129 and 50 to 81.
        trick_pipe_draw(s, render, -250, -50);
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(render->screen, 50, 50), &r, &g, &b);
        EXPECT_EQ(g, active ? 200 : 0) << "its top-left corner at (50, 50)";
        al_unmap_rgb(al_get_pixel(render->screen, 129, 81), &r, &g, &b);
        EXPECT_EQ(r, active ? 20 : 0);
        // The pixels just outside both corners stay black, so the picture is drawn at its own size
        // without stretching.
        al_unmap_rgb(al_get_pixel(render->screen, 49, 50), &r, &g, &b);
        EXPECT_EQ(g, 0);
        al_unmap_rgb(al_get_pixel(render->screen, 130, 82), &r, &g, &b);
        EXPECT_EQ(g, 0);
    }
    al_destroy_bitmap(pic);
    pic = nullptr;
}
