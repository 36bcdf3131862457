/*
 * Tests for the cloud stalker. SetUp spawns it, and c is its shared record. The record's
 * cloud_level falls from 1.0 by 0.001 per frame. While the level is at or above 0.02 the stalker
 * waits above the player. After that it hunts: it rises out when inside the level, snatches the
 * player within reach, and is put ahead of a player who left it behind. Its draw covers the screen
 * with clouds as thick as the level.
 */
#include "actors/cloud_stalker.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
class CloudStalker : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        actor_cloud_stalker_spawn();
    }
    actor_cloud_stalker_statics &c = actor_cloud_stalker_record();
    // A hunting stalker at rest with its top-left at (x, y).
    void hunting_at(float x, float y) {
        // A level of 0.01 is already below 0.02, so the stalker hunts at once.
        c.cloud_level = 0.01f;
        box_make(&c.box, x, y, 16, 16);
        c.mx.speed = c.my.speed = 0.0f;
    }
};
} // namespace

// From 1.0 in float steps of 0.001 the level is 0.0200093 after 980 frames
// and below 0.02 after 981, so the hunt starts in the 982nd.
TEST_F(CloudStalker, ItWaitsAboveThePlayerUntilTheCloudsHaveThinned) {
    place_player(500, 200);
    for (int f = 1; f <= 981; f++) {
        actor_cloud_stalker_update(s);
        // While waiting it tracks x 506, the centre of a 12-wide player at 500.
        EXPECT_FLOAT_EQ(c.box.x, 506) << f; // the player's centre
        EXPECT_FLOAT_EQ(c.box.y, -32) << f;
        if (f == 980) {
            EXPECT_NEAR(c.cloud_level, 0.0200093f, 1e-6f);
        }
    }
    EXPECT_LT(c.cloud_level, 0.02f);
    // This is the 982nd frame, the first that hunts.
    actor_cloud_stalker_update(s);
    EXPECT_GT(c.my.accel, 0.0f) << "it comes down at the player";
    EXPECT_LT(c.mx.accel, 0.0f) << "its left edge waited over the player's centre";
    for (int f = 0; f < 200; f++)
        actor_cloud_stalker_update(s);
    EXPECT_EQ(c.cloud_level, 0.0f) << "the clouds are gone and stay gone";
}

TEST_F(CloudStalker, HiddenInsideTheLevelItRisesOut) {
    box_make(&c.box, 100, 100, 16, 16);
    actor_cloud_stalker_update(s);
    EXPECT_LT(c.my.speed, 0.0f);
    EXPECT_FLOAT_EQ(c.mx.speed, 0.0f);
}

// It snatches from the square of half-size 8 around its top centre, and
// never while its bottom is at y 8 or above.
TEST_F(CloudStalker, ItCannotSnatchWhileItsBottomIsAtEightOrAbove) {
    struct row {
        float top;
        bool dying;
        bool snatched;
    };
    // A top of -8 gives a bottom of 8, which cannot snatch. At -7 the bottom is 9 and it snatches,
    // unless the player is dying.
    const row rows[] = {{-8, false, false}, {-7, false, true}, {-7, true, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.top);
        hunting_at(100, r.top);
        place_player(104, r.top - 12); // above it, so it rises a little this frame
        s->player.dying = r.dying;
        s->player.visible = 1;
        // Both effect pools are emptied so any entries seen afterward come from this frame's
        // snatch.
        s->fx_sprites.count = s->dust_particles.count = 0;
        actor_cloud_stalker_update(s);
        EXPECT_EQ(s->player.visible == 0, r.snatched);
        EXPECT_EQ(s->dust_particles.count > 0, r.snatched);
        if (r.snatched) {
            ASSERT_EQ(s->fx_sprites.count, 1);
            EXPECT_FLOAT_EQ(s->fx_sprites.my[0].speed, -2.0f) << "the character flies up";
            EXPECT_FLOAT_EQ(s->fx_sprites.mx[0].speed, 0.0f);
        }
        // Dying is cleared so the next row starts from a living player.
        s->player.dying = 0;
    }
}

TEST_F(CloudStalker, LeftBehindNearTheEndItIsPutAheadOfThePlayer) {
    struct row {
        float player_x, view_x;
        bool moved;
    };
    // The stalker is moved only with the player at 3100 and the view at 3000. A player at 3090 or
    // a view at 2900 leave it in place.
    const row rows[] = {{3100, 3000, true}, {3090, 3000, false}, {3100, 2900, false}};
    for (const row &r : rows) {
        hunting_at(2900, 100); // right edge 2916
        place_player(r.player_x, 200);
        box_make(&s->camera.view[0], r.view_x, 0, 480, 270);
        actor_cloud_stalker_update(s);
        EXPECT_EQ(c.box.x > 3370, r.moved) << r.player_x << " " << r.view_x;
        if (r.moved) {
            EXPECT_NEAR(c.box.y, -32, 0.1f);
        }
    }
}

TEST_F(CloudStalker, TheCloudsCoverTheScreenAsThickAsTheirLevel) {
    render_context *render = fixture_render_create();
    // A white memory bitmap stands as the cloud layer over a black screen, so the sampled red
    // channel equals the level.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *sky = al_create_bitmap(480, 270);
    al_set_target_bitmap(sky);
    al_clear_to_color(al_map_rgb(255, 255, 255));
    render->bitmaps[BMP_BG_CLOUDS] = sky;
    for (float level : {1.0f, 0.5f, 0.0f}) {
        c.cloud_level = level;
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgb(0, 0, 0));
        actor_cloud_stalker_draw(s, render);
        EXPECT_NEAR(al_get_pixel(render->screen, 300, 200).r, level, 0.01f);
    }
    // The slot is emptied before the bitmap is destroyed, so the render context no longer points
    // at it.
    render->bitmaps[BMP_BG_CLOUDS] = nullptr;
    al_destroy_bitmap(sky);
    fixture_render_destroy(render);
}
