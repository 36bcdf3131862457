/*
 * Checks what `map_draw` puts on the screen bitmap, and the map statics it advances. The checks
 * cover banner slides and the title tint for the current world, node outlines by collected coins,
 * the castle's purchase message, the coin counter draining after a purchase, and the backdrop
 * colour far to the right. MapDrawTest targets the screen bitmap before each draw. Pixels are read
 * back as `rgb`, and `near` allows one step per channel.
 */
#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/render.h"
#include "level/level.h"
#include "screens/map.h"
#include "tests/screens/map_fixture.h"

namespace {
struct rgb {
    int r, g, b;
    // Defaulted equality lets EXPECT_EQ compare colours, and the stream operator below prints them
    // on failure.
    bool operator==(const rgb &) const = default;
};

std::ostream &operator<<(std::ostream &o, const rgb &c) {
    return o << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

rgb pixel(render_context *render, int x, int y) {
    unsigned char r, g, b;
    al_unmap_rgb(al_get_pixel(render->screen, x, y), &r, &g, &b);
    return {r, g, b};
}

// True when each channel differs by at most 1. For example, (255, 181, 194) is near (255, 182,
// 193).
bool near(const rgb &a, const rgb &b) {
    return std::abs(a.r - b.r) <= 1 && std::abs(a.g - b.g) <= 1 && std::abs(a.b - b.b) <= 1;
}
} // namespace

class MapDrawTest : public MapTest {
  protected:
    void SetUp() override {
        MapTest::SetUp();
        al_set_target_bitmap(render->screen);
    }
    void draw() {
        al_set_target_bitmap(render->screen);
        map_draw(s, render);
    }
    void settle_nodes() {
        // 130 updates bring the nodes to their resting size, where a single update leaves them
        // still rising.
        for (int k = 0; k < 130; k++)
            map_nodes_update(s);
    }
};

TEST_F(MapDrawTest, TheCurrentWorldsBannerSlidesUpAndTheTitleTakesItsTint) {
    s->profile.flags[PFLAG_WORLD_OPEN] = 1;
    setup();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *title = al_create_bitmap(32, 16);
    al_set_target_bitmap(title);
    // A white title makes the sampled pixel show the tint alone.
    al_clear_to_color(al_map_rgb(255, 255, 255));
    render->bitmaps[BMP_VORNHALT_TITLE] = title;

    for (int f = 1; f <= 26; f++) {
        draw();
        if (f == 25) {
            // The world 1 banner is at 20 after 25 draws and reaches 10 on the 26th, while the
            // world 2 banner stays at 270.
            EXPECT_EQ(map_s.map_banner_y[1], 20.0f);
        }
    }
    EXPECT_EQ(map_s.map_banner_y[1], 10.0f);
    EXPECT_EQ(map_s.map_banner_y[2], 270.0f);
    EXPECT_EQ(map_s.map_current_world, 1);

    // Moving onto node 2-1 makes world 2 current. The tint restarts from 0, so the first draw
    // still shows the old pinkish colour.
    place_player(386.0f); // 2-1
    draw();
    EXPECT_EQ(map_s.map_current_world, 2);
    EXPECT_EQ(map_s.map_tint_fade, 0.0f);
    EXPECT_TRUE(near(pixel(render, 65, 33), rgb{255, 182, 193})) << pixel(render, 65, 33);
    for (int f = 0; f < 25; f++)
        draw();
    EXPECT_EQ(map_s.map_banner_y[1], 270.0f);
    EXPECT_EQ(map_s.map_banner_y[2], 10.0f);
    EXPECT_GE(map_s.map_tint_fade, 1.0f);
    // After 25 more draws the banners have swapped, and the tint has fully faded to the new
    // world's orange.
    EXPECT_TRUE(near(pixel(render, 65, 33), rgb{255, 160, 0})) << pixel(render, 65, 33);

    render->bitmaps[BMP_VORNHALT_TITLE] = nullptr;
    al_destroy_bitmap(title);
}

TEST_F(MapDrawTest, OutlinesShowCollectedCoinsAndWaitForTheNodeToRise) {
    struct outline {
        const char *name;
        bool all_coins;
        bool in_place;
        rgb at_80, at_82; // outer and inner columns of node 1-1's left edge
    } cases[] = {
        {"all coins", true, true, {255, 255, 153}, {255, 255, 153}},
        {"some coins", false, true, {0, 0, 155}, {255, 255, 255}},
        {"rising", true, false, {0, 0, 155}, {0, 0, 155}},
    };
    // The all-coins case needs a stage with at least one coin, or it would match the one-coin
    // case.
    ASSERT_GT(level_coin_total(0, 0), 0);
    for (const outline &c : cases) {
        state_free(s);
        s = map_new();
        s->fps = 60.0;
        // Either every coin of stage 1-1 is set, or just one.
        const int coins = c.all_coins ? level_coin_total(0, 0) : 1;
        for (int k = 0; k < coins; k++)
            s->profile.coins[0][0][k] = 1;
        setup();
        place_player(300.0f); // off every node, so they stay at half size
        if (c.in_place)
            settle_nodes();
        else
            map_nodes_update(s);
        draw();
        // Only all coins with a settled node gives the yellow outline. One coin gives blue outside
        // and white inside, and a node still rising stays blue in both columns.
        EXPECT_EQ(pixel(render, 80, 168), c.at_80) << c.name;
        EXPECT_EQ(pixel(render, 82, 168), c.at_82) << c.name;
    }
}

TEST_F(MapDrawTest, ThePurchaseMessageSlidesInAtACastleAndOutAgain) {
    setup();
    place_player(280.0f);
    map_nodes_update(s);
    for (int f = 1; f <= 11; f++)
        draw();
    // At the castle the message slides to 90 within 11 draws and stays there.
    EXPECT_EQ(map_s.map_message_y, 90.0f);
    draw();
    EXPECT_EQ(map_s.map_message_y, 90.0f);
    place_player(130.0f);
    map_nodes_update(s);
    for (int f = 1; f <= 11; f++)
        draw();
    // Away from the castle it slides back to -20 within 11 draws.
    EXPECT_EQ(map_s.map_message_y, -20.0f);
}

TEST_F(MapDrawTest, TheCounterTakesOneCoinOffEveryThirteenFrames) {
    give_coins(20);
    setup();
    EXPECT_EQ(map_s.map_shown_coins, 20);
    place_player(280.0f);
    map_nodes_update(s);
    in.hold(ACTION_JUMP);
    map_input(s);
    // Jump at the castle buys something. The countdown of 15 frames drives the counter, while the
    // shown count stays at 20 until drawing begins.
    ASSERT_EQ(map_s.map_purchase_countdown, 15);
    EXPECT_EQ(map_s.map_shown_coins, 20) << "a purchase shows only through the count-down";
    // Sounds are cleared every frame so that `sounds_of` counts only the coin sounds queued by
    // each draw.
    s->sounds.count = 0;
    int coin_sounds = 0;
    for (int f = 1; f <= 200; f++) {
        if (f == 183) {
            // The shown count drops on frames 1, 14, 27 and so on, every 13 frames. It is 19 after
            // frame 1 and 6 before frame 183, which takes it to 5, fifteen coins and fifteen
            // sounds in all.
            EXPECT_EQ(map_s.map_shown_coins, 6);
        }
        draw();
        coin_sounds += sounds_of(SND_COIN);
        s->sounds.count = 0;
        if (f == 1) {
            EXPECT_EQ(map_s.map_shown_coins, 19);
        }
        if (f == 183) {
            EXPECT_EQ(map_s.map_shown_coins, 5) << "shown from frame 184 on";
        }
    }
    EXPECT_EQ(coin_sounds, 15);
    EXPECT_EQ(map_s.map_shown_coins, 5);
    EXPECT_EQ(map_s.map_purchase_countdown, 0);
}

TEST_F(MapDrawTest, PastWorldEightTheBackdropDarkens) {
    for (int f = PFLAG_WORLD_OPEN; f < PFLAG_WORLD_OPEN + 7; f++)
        s->profile.flags[f] = 1;
    setup();
    place_player(2600.0f);
    s->camera.offset_x[0] = -2400.0f;
    draw();
    // With seven more worlds open and the camera offset at -2400, the backdrop at the top-left is
    // the dark blue (0, 0, 55).
    EXPECT_EQ(pixel(render, 5, 5), (rgb{0, 0, 55}));
    place_player(2400.0f);
    draw();
    // Standing at 2400 instead, the backdrop draws the lighter (0, 0, 155).
    EXPECT_EQ(pixel(render, 5, 5), (rgb{0, 0, 155}));
}
