/*
 * Tests the castle exit door and the eggplant and garlic secret foods. The door opens as the
 * player passes a trigger x and is drawn as a leaf that narrows and then swings past its hinge. A
 * food is found when the player comes within reach, and the find is recorded in a profile flag.
 * Both actors keep their state in statics read back through the peek functions, and each spawn
 * resets that state.
 */
#include "actors/actor_eggplant_garlic.h"
#include "actors/actor_exit_door.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "tests/actors/actor_fixture.h"
#include "tests/actors/draw_probe.h"
#include "tests/level/level_fixture.h"

namespace {
class ExitDoor : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        // The doorway is at x 3488, y 160, and opens once the player passes x 3360.
        actor_exit_door_spawn(3488, 160, 3360);
    }
    // Places the 12 px wide player so its centre x is player_cx, then runs n door updates.
    void frames_at(float player_cx, int n) {
        place_player(player_cx - 6, 100);
        for (int f = 0; f < n; f++)
            actor_exit_door_update(s);
    }
};

class SecretFoods : public ActorTest {};
} // namespace

TEST_F(ExitDoor, TheSpawnResetsAClosedDoorAndItsTwoBoxes) {
    // Ten frames beyond the trigger move the door first, so the repeated spawn below must reset
    // it.
    frames_at(3400, 10);
    actor_exit_door_spawn(3488, 160, 3360);
    const actor_exit_door_statics &d = actor_exit_door_peek();
    EXPECT_EQ(d.door_value, 1.0f);
    EXPECT_EQ(d.trigger_x, 3360.0f);
    EXPECT_FLOAT_EQ(d.doorway.x, 3488);
    // The leaf sits 4 px into the doorway and is 26 px wide. Its bottom at 193 is 160 plus a 33 px
    // height.
    EXPECT_FLOAT_EQ(d.leaf.x, 3492);
    EXPECT_FLOAT_EQ(d.leaf.w, 26);
    EXPECT_FLOAT_EQ(d.leaf.y2, 193) << "refreshed";
}

TEST_F(ExitDoor, ItOpensOnlyWhileThePlayerIsBeyondTheTriggerAndNeverCloses) {
    const actor_exit_door_statics &d = actor_exit_door_peek();
    // door_value runs from 1, shut, to -1, fully open, in 40 steps, and it only moves while the
    // player's centre is strictly beyond the trigger. The float sum of twenty steps lands just
    // below 0 rather than exactly on it.
    frames_at(3360, 5);
    EXPECT_EQ(d.door_value, 1.0f) << "the trigger itself is not beyond it";
    frames_at(3361, 20);
    EXPECT_NEAR(d.door_value, -1.56e-7f, 1e-9f) << "edge-on, just mirrored, after 20 steps";
    EXPECT_LT(d.door_value, 0.0f);
    // Dropping back behind the trigger neither closes the door nor keeps it opening.
    frames_at(3000, 30);
    EXPECT_NEAR(d.door_value, -1.56e-7f, 1e-9f) << "stepping back leaves it as it was";
    frames_at(3400, 19);
    EXPECT_GT(d.door_value, -1.0f) << "39 steps";
    frames_at(3400, 1);
    EXPECT_EQ(d.door_value, -1.0f) << "the 40th step clamps to fully open";
    frames_at(3400, 5);
    EXPECT_EQ(d.door_value, -1.0f);
}

TEST_F(ExitDoor, TheLeafShrinksToEdgeOnAndSwingsMirroredPastItsHinge) {
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *open = solid_bitmap(26, 33, al_map_rgb(20, 20, 20));
    ALLEGRO_BITMAP *leaf = solid_bitmap(26, 33, al_map_rgb(150, 90, 40));
    render->bitmaps[BMP_DOOR_OPEN] = open;
    render->bitmaps[BMP_DOOR_SHUT] = leaf;
    ALLEGRO_BITMAP *b = render->screen;
    al_set_target_bitmap(b);
    actor_exit_door_spawn(3400, 160, 3300);
    s->camera.offset_x[0] = -3300; // doorway on screen at x 100 to 126, leaf 104 to 130
    s->camera.offset_y[0] = -40;   // not applied
    struct row {
        const char *what;
        int steps;
        int leaf_x0, leaf_x1; // columns all leaf
        int dark_x0, dark_x1; // columns all doorway
    };
    // Each row spawns a fresh door and opens it by the given number of steps. At 10 steps the leaf
    // is about half as wide from its hinge, at 30 it is mirrored to the hinge's left at half
    // width, and at 40 it is mirrored at full width. Only whole columns at y 170 are probed.
    const row rows[] = {
        {"closed: the leaf covers the doorway", 0, 105, 129, 100, 103},
        {"half open", 10, 105, 116, 119, 125},
        {"half way past edge-on", 30, 92, 103, 105, 125},
        {"fully open: mirrored left of its hinge", 40, 79, 103, 105, 125},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        actor_exit_door_spawn(3400, 160, 3300);
        frames_at(3350, r.steps);
        al_clear_to_color(al_map_rgba(0, 0, 0, 0));
        actor_exit_door_draw(s, render);
        for (int x = r.leaf_x0; x <= r.leaf_x1; x++)
            ASSERT_TRUE(pixel_is(b, x, 170, 150, 90, 40)) << x;
        for (int x = r.dark_x0; x <= r.dark_x1; x++)
            ASSERT_TRUE(pixel_is(b, x, 170, 20, 20, 20)) << x;
        EXPECT_EQ(inked(b, 0, 0, 480, 160) + inked(b, 0, 193, 480, 270), 0)
            << "at the door's own y, with no vertical offset";
    }
    // With both pictures unset, the draw skips them and the screen stays empty.
    render->bitmaps[BMP_DOOR_OPEN] = render->bitmaps[BMP_DOOR_SHUT] = nullptr;
    al_destroy_bitmap(open);
    al_destroy_bitmap(leaf);
    al_set_target_bitmap(b);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    actor_exit_door_draw(s, render);
    EXPECT_EQ(inked(b, 0, 0, 480, 270), 0) << "missing pictures are skipped";
    fixture_render_destroy(render);
}

TEST_F(SecretFoods, AFoodReachedWithinTenPixelsIsFoundOnceAndSetsItsFlag) {
    using spawn_fn = void (*)(game_state *, float, float);
    using update_fn = void (*)(game_state *);
    using peek_fn = const actor_eggplant_statics &(*)();
    struct food {
        const char *what;
        spawn_fn spawn;
        update_fn update;
        peek_fn peek;
        int flag;
    };
    const food foods[] = {
        {"eggplant", actor_eggplant_spawn, actor_eggplant_update, actor_eggplant_peek, 44},
        {"garlic", actor_garlic_spawn, actor_garlic_update, actor_garlic_peek, 43},
    };
    ASSERT_EQ(PFLAG_EGGPLANT, 44);
    ASSERT_EQ(PFLAG_GARLIC, 43);
    struct reach {
        float x; // the player's box x; the food's centre x is 116, its reach 106 to 126
        bool found;
    };
    // The player box is 12 wide and must strictly overlap the reach. At x 94 it ends at 106 and
    // only touches the reach; at 95 it ends at 107 and overlaps.
    const reach reaches[] = {{94, false}, {95, true}, {125, true}, {126, false}};
    for (const food &f : foods) {
        SCOPED_TRACE(f.what);
        for (const reach &r : reaches) {
            SCOPED_TRACE(r.x);
            // The flag is cleared and the food respawned for each reach, so a find in one row does
            // not hide the food from the next.
            s->profile.flags[f.flag] = 0;
            f.spawn(s, 100, 100); // its box (108, 108) to (124, 124)
            EXPECT_FLOAT_EQ(f.peek().box.x, 108);
            EXPECT_FLOAT_EQ(f.peek().box.cy, 116);
            ASSERT_EQ(f.peek().shown, 1);
            place_player(r.x, 110);
            f.update(s);
            EXPECT_EQ(f.peek().shown, r.found ? 0 : 1);
            EXPECT_EQ(s->profile.flags[f.flag], r.found ? 1 : 0);
        }
        EXPECT_EQ(s->sounds.count, 0) << "found in silence";
        // A spawn reads the profile flag: while the flag is set the food starts hidden, and once
        // it is cleared again the food shows.
        s->profile.flags[f.flag] = 1;
        f.spawn(s, 100, 100);
        EXPECT_EQ(f.peek().shown, 0) << "already found: nothing shows";
        s->profile.flags[f.flag] = 0;
        f.spawn(s, 100, 100);
        EXPECT_EQ(f.peek().shown, 1)
            << "a find lost with a discarded profile copy shows again next time";
    }
}

TEST_F(SecretFoods, AShownFoodIsDrawnAtItsBoxAndAFoundOneNotAtAll) {
    render_context *render = fixture_render_create();
    ALLEGRO_BITMAP *egg = solid_bitmap(16, 16, al_map_rgb(120, 40, 160));
    ALLEGRO_BITMAP *garlic = solid_bitmap(16, 16, al_map_rgb(240, 240, 220));
    render->bitmaps[BMP_EGGPLANT] = egg;
    render->bitmaps[BMP_GARLIC] = garlic;
    ALLEGRO_BITMAP *b = render->screen;
    al_set_target_bitmap(b);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    // Each food's 16 px box starts 8 px right of and below its spawn point. Draw offsets of -50
    // and 10 then place the eggplant's picture over (58, 118) to (73, 133).
    actor_eggplant_spawn(s, 100, 100);
    actor_garlic_spawn(s, 200, 100);
    actor_eggplant_draw(render, -50, 10); // at (58, 118)
    actor_garlic_draw(render, -50, 10);   // at (158, 118)
    EXPECT_TRUE(pixel_is(b, 58, 118, 120, 40, 160));
    EXPECT_TRUE(pixel_is(b, 73, 133, 120, 40, 160));
    EXPECT_TRUE(pixel_is(b, 158, 118, 240, 240, 220));
    EXPECT_EQ(inked(b, 0, 0, 480, 118) + inked(b, 0, 134, 480, 270), 0);
    place_player(205, 110);
    // A player box at x 205 overlaps the reach around the garlic's centre x 216, so the garlic is
    // found and the next draw shows nothing.
    actor_garlic_update(s);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    actor_garlic_draw(render, -50, 10);
    EXPECT_EQ(inked(b, 0, 0, 480, 270), 0);
    render->bitmaps[BMP_EGGPLANT] = render->bitmaps[BMP_GARLIC] = nullptr;
    al_destroy_bitmap(egg);
    al_destroy_bitmap(garlic);
    fixture_render_destroy(render);
}
