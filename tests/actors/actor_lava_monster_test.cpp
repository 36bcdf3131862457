/*
 * Tests the lava monster. It keeps up to eight x triggers; the first passed entry in list order
 * makes it rise at that x, and every trigger passed is dropped. A rise that meets a standing
 * player grabs it and drags it down 16 px a frame, while one that misses turns back. A ceiling
 * trigger starts a plunge that kills by vanishing, and the monster draws its column with or
 * without its picture.
 */
#include "actors/actor_lava_monster.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "level/player.h"
#include "level/player_death.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class LavaMonster : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_lava_monster_reset();
    }
    const actor_lava_monster_statics &m() const { return actor_lava_monster_peek(); }
    void update() { actor_lava_monster_update(s); }
};
} // namespace

TEST_F(LavaMonster, TriggersFireOnceTheFirstInTheListWinsAndANinthIsIgnored) {
    // Nine values against a limit of eight: the last, 3300, is refused.
    const float xs[] = {880, 600, 700, 1344, 2496, 3000, 3100, 3200, 3300};
    for (const float x : xs)
        actor_lava_monster_add_trigger(x);
    EXPECT_EQ(m().trigger_count, 8);
    place_player(600 - 32, -400); // left edge exactly at the first passed trigger's lead
    update();
    EXPECT_EQ(m().state, LAVA_MONSTER_HIDDEN);
    // The left edge plus 32 reaches 900, past 600, 700 and 880 at once.
    place_player(900 - 32, -400); // past 600, 700 and 880 in one frame
    update();
    EXPECT_EQ(m().state, LAVA_MONSTER_RISING);
    EXPECT_FLOAT_EQ(m().box.x, 880.0f) << "880 comes first in the list";
    // Eight kept minus the three passed leaves five, all above 1000.
    EXPECT_EQ(m().trigger_count, 5);
    for (int i = 0; i < m().trigger_count; i++)
        EXPECT_TRUE(m().triggers[i] > 1000) << m().triggers[i];
}

TEST_F(LavaMonster, GrabsAStandingPlayerAndDragsItDown) {
    actor_lava_monster_add_trigger(300);
    place_player(300, 224); // standing with its feet at 240
    int grabbed_at = 0;
    for (int f = 1; f <= 10 && !grabbed_at; f++) {
        update();
        if (m().grab) grabbed_at = f;
    }
    ASSERT_GT(grabbed_at, 0);
    EXPECT_EQ(m().state, LAVA_MONSTER_SINKING) << "a grab turns the rise back at once";
    const float y = s->player.box.y;
    update();
    EXPECT_FLOAT_EQ(s->player.box.y, y + 16.0f);
    EXPECT_FLOAT_EQ(s->player.box.y2, y + 32.0f) << "its box is refreshed";
    // A death during the grab releases the player on the next update.
    player_die(&s->player, DEATH_NORMAL);
    update();
    EXPECT_EQ(m().grab, 0) << "a dying player is let go";
}

TEST_F(LavaMonster, ARiseThatMissesTurnsBackMoreThan32AboveThePlayersTop) {
    actor_lava_monster_add_trigger(300);
    // The player stands 100 px right of the rise at x 300, so the rise passes without grabbing it.
    place_player(400, 150);
    float top = 300.0f;
    for (int f = 0; f < 40; f++) {
        update();
        if (m().state == LAVA_MONSTER_HIDDEN && f > 0) break;
        top = std::min(top, m().box.y);
    }
    EXPECT_EQ(m().grab, 0);
    EXPECT_EQ(m().state, LAVA_MONSTER_HIDDEN);
    // 254, 238, ... 126, then 110 is above 150 - 32: it steps back to 126 that frame.
    EXPECT_FLOAT_EQ(top, 126.0f);
    EXPECT_GT(m().box.y, 300.0f);
}

TEST_F(LavaMonster, ThePlungeFromAboveKillsAndNeverGrabs) {
    actor_lava_monster_set_ceiling_trigger(3056);
    // Passing the ceiling trigger starts the plunge and clears the trigger to 0, so it fires once.
    place_player(3057, 100);
    update();
    EXPECT_EQ(m().state, LAVA_MONSTER_PLUNGING);
    EXPECT_FLOAT_EQ(m().ceiling_trigger, 0.0f);
    // Moved far above so the plunge runs to the bottom without touching the player.
    place_player(3057, -400);
    float lowest = -100.0f;
    int climbing_at = 0;
    for (int f = 1; f <= 60 && m().state != LAVA_MONSTER_HIDDEN; f++) {
        update();
        if (m().state != LAVA_MONSTER_HIDDEN) lowest = std::max(lowest, m().box.y);
        if (!climbing_at && m().state == LAVA_MONSTER_CLIMBING) climbing_at = f;
    }
    EXPECT_FLOAT_EQ(lowest, 240.0f);
    // Its trigger's frame stepped it to -16: 240 on the 16th frame after, the turn on the 17th.
    EXPECT_EQ(climbing_at, 17);
    EXPECT_EQ(m().state, LAVA_MONSTER_HIDDEN);
    // Hidden again, it is parked at (-32, 270).
    EXPECT_FLOAT_EQ(m().box.x, -32.0f);
    EXPECT_FLOAT_EQ(m().box.y, 270.0f);
    // Touching it on the way down kills with the vanish death.
    actor_lava_monster_set_ceiling_trigger(3056);
    place_player(3060, 20);
    for (int f = 0; f < 6 && !s->player.dying; f++)
        update();
    EXPECT_EQ(m().grab, 0);
    EXPECT_EQ(s->player.dying, 1);
    EXPECT_EQ(s->player.visible, 0) << "DEATH_VANISH";
}

TEST_F(LavaMonster, DrawsItsColumnAndSkipsAPictureThatFailedToLoad) {
    render_context *render = fixture_render_create();
    actor_lava_monster_add_trigger(300);
    place_player(300, -400);
    update(); // rising at (300, 254)
    for (const bool loaded : {false, true}) {
        SCOPED_TRACE(loaded ? "with its picture" : "picture missing");
        ALLEGRO_BITMAP *picture =
            loaded ? fixture_picture(render, BMP_MAGMOR, 20, 16, al_map_rgb(0, 0, 255)) : nullptr;
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        // The probes at x 205 and 208 expect the monster's x of 300 to land at 200 with this -100
        // passed in.
        actor_lava_monster_draw(render, -100.0f);
        // The column rises from 3 px above it; the picture covers the rest.
        const ALLEGRO_COLOR column = al_get_pixel(render->screen, 208, 252);
        EXPECT_GT(column.r, 0.9f);
        const ALLEGRO_COLOR face = al_get_pixel(render->screen, 200 + 5, 260);
        EXPECT_EQ(face.b > 0.9f, loaded);
        // The slot is cleared before the picture is destroyed, so the next pass draws with none
        // loaded.
        render->bitmaps[BMP_MAGMOR] = nullptr;
        if (picture) al_destroy_bitmap(picture);
    }
    fixture_render_destroy(render);
}
