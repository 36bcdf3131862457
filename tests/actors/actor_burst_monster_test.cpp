/*
 * Tests the burst monster actor. The fixture spawns one at (300, 200), reads its statics through
 * the peek accessor and steps it one update at a time. The tests trace the trigger distance and
 * the phase clock from aiming through swelling, wobbling and bursting, then follow the monster
 * that comes out, flies off left and kills the player it touches.
 */
#include "actors/actor_burst_monster.h"

#include "core/assets.h"
#include "frames/frames.h"
#include "tests/actors/actor_fixture.h"

namespace {
class BurstMonster : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_burst_monster_spawn(s, 300, 200);
    }
    const actor_burst_monster_statics &b() const { return actor_burst_monster_peek(); }
    void update() { actor_burst_monster_update(s); }
    // Updates run until the phase leaves its current value.
    int updates_in_phase() {
        const int32_t phase = b().phase;
        int n = 0;
        // Capped at 1000 updates, so a phase that never ends fails the test instead of hanging it.
        while (b().phase == phase && n < 1000) {
            update();
            n++;
        }
        return n;
    }
};
} // namespace

TEST_F(BurstMonster, SwellsWobblesAndBurstsOnItsClock) {
    place_player(125 - 12, 200); // right edge exactly 300 - 175
    update();
    EXPECT_EQ(b().phase, BURST_WAITING);
    // The right edge at 126 is 174 from the monster's x of 300, one pixel nearer than the 175 that
    // still waits.
    place_player(126 - 12, 200);
    update(); // the trigger; its own tick is the first of the 0.3 s
    EXPECT_EQ(b().phase, BURST_AIMING);
    EXPECT_EQ(b().figure_sprite.anim.getter, frame_launcher_aim);
    EXPECT_EQ(1 + updates_in_phase(), 17) << "the 17th tick, the trigger's own counted";
    EXPECT_EQ(b().figure_sprite.anim.getter, frame_burst_monster_swell);
    // Each swelling update adds 0.5 to both scales; the fifth reaches 3.5, past 3, and switches to
    // wobbling in that same update.
    const float swell[] = {1.5f, 2.0f, 2.5f, 3.0f, 3.5f};
    for (const float scale : swell) {
        update();
        EXPECT_FLOAT_EQ(b().figure_sprite.scale_x, scale);
        EXPECT_FLOAT_EQ(b().figure_sprite.scale_y, scale);
    }
    EXPECT_EQ(b().phase, BURST_WOBBLING) << "its scale passed 3";
    float low = 9.0f, high = 0.0f;
    int wobbling = 1; // the frame its scale passed 3 ticked once
    while (b().phase == BURST_WOBBLING && wobbling < 100) {
        update();
        wobbling++;
        if (b().phase != BURST_WOBBLING) break;
        low = std::min(low, b().figure_sprite.scale_x);
        high = std::max(high, b().figure_sprite.scale_x);
    }
    EXPECT_EQ(wobbling, 29) << "bursts 29 ticks after the scale passed 3";
    EXPECT_NEAR(low, 2.9f, 1e-4f);
    EXPECT_NEAR(high, 3.6f, 1e-4f);
    EXPECT_EQ(b().phase, BURST_BURSTING);
    EXPECT_EQ(b().monster_active, 1);
    EXPECT_EQ(sounds_of(SND_BOOM), 1);
    const int dust = s->dust_particles.count;
    EXPECT_EQ(updates_in_phase(), 29) << "done 29 ticks after the burst";
    EXPECT_GT(s->dust_particles.count, dust) << "dust every frame of the burst";
    EXPECT_EQ(b().phase, BURST_GONE);
}

TEST_F(BurstMonster, TheMonsterFliesOffLeftKillingWhatItTouches) {
    place_player(200, 200);
    // 17 aiming, 5 swelling and 29 wobbling updates reach the burst with the player standing where
    // the monster comes out.
    for (int f = 0; f < 17 + 5 + 29; f++)
        update();
    ASSERT_EQ(b().monster_active, 1);
    EXPECT_EQ(s->player.dying, 1) << "it came out onto the player";
    float last_x = b().monster_box.x;
    int frames = 0;
    while (b().monster_active && frames < 1000) {
        update();
        EXPECT_LE(b().monster_box.x, last_x);
        // Moving left, its speed never drops below -2 px a frame.
        EXPECT_GE(b().monster_mx.speed, -2.0f);
        last_x = b().monster_box.x;
        frames++;
    }
    EXPECT_EQ(b().monster_active, 0);
    EXPECT_LT(b().monster_box.x2, 0.0f);
}
