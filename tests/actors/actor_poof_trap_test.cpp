/*
 * Tests that the poof trap fires once when the player's right edge passes x 284, playing one poof
 * sound, making 20 sparkles and some dust, and adding a view trigger that places a chaser at the
 * trap's x 300.
 */
#include "actors/actor_poof_trap.h"

#include "actors/chasers.h"
#include "core/assets.h"
#include "core/trigger.h"
#include "tests/actors/actor_fixture.h"

TEST_F(ActorTest, PoofTrapVanishesOnceIntoAChaserWhereItStood) {
    actor_poof_trap_spawn(300, 200);
    place_player(284 - 12, 200); // right edge exactly the trigger x
    actor_poof_trap_update(s);
    EXPECT_EQ(actor_poof_trap_peek().armed, 1);
    place_player(285 - 12, 200);
    actor_poof_trap_update(s);
    EXPECT_EQ(actor_poof_trap_peek().armed, 0);
    EXPECT_EQ(sounds_of(SND_POOF), 1);
    EXPECT_EQ(s->sparkles.count, 20);
    EXPECT_GT(s->dust_particles.count, 0);
    ASSERT_EQ(s->view_triggers.count, 1);
    // Firing the view triggers at the view's right edge brings out the chaser.
    triggers_fire(s, &s->view_triggers, s->camera.view[0].x2);
    ASSERT_EQ(s->chasers.count, 1) << "its trigger lies behind the view's edge already";
    EXPECT_FLOAT_EQ(s->chasers.box[0].x, 300.0f);
    // The sparkle count is saved so later frames can be shown to add none.
    const int sparkles = s->sparkles.count;
    for (int f = 0; f < 10; f++)
        actor_poof_trap_update(s);
    EXPECT_EQ(sounds_of(SND_POOF), 1) << "it fires once";
    EXPECT_EQ(s->sparkles.count, sparkles);
}
