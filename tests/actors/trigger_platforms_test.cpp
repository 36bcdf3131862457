/*
 * Checks trigger platforms: how direction codes turn into start speeds, and how a platform waits
 * until the player passes its trigger line and then starts at a later poll. It also covers
 * carrying a player who stands in the top strip, dropping a platform once it moves past its fall
 * x, and removal by moving the last slot down. The level tests run whole frames to check that a
 * carried rider stops at a wall and when a platform starts. The drawing test compares girder
 * pictures at several positions.
 */
#include "actors/trigger_platforms.h"

#include <allegro5/allegro.h>
#include <vector>

#include "core/assets.h"
#include "frames/frames.h"
#include "level/zones.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"

namespace {
using TriggerPlatforms = ActorTest;
using TriggerPlatformsInLevel = ActorLevelTest;
} // namespace

TEST_F(TriggerPlatforms, DirectionCodesGiveTheStartSpeeds) {
    struct row {
        int32_t code;
        float vx, vy;                 // trigger_platform_spawn
        float falling_vx, falling_vy; // trigger_platform_spawn_falling
    };
    // Codes 4, 5, 99 and -1 fall back to moving right. The two diagonal codes get both components
    // from trigger_platform_spawn, but only a rightward speed from trigger_platform_spawn_falling.
    const row rows[] = {
        {PLATFORM_DIR_LEFT, -2, 0, -2, 0},
        {PLATFORM_DIR_UP, 0, -2, 0, -2},
        {PLATFORM_DIR_RIGHT, 2, 0, 2, 0},
        {PLATFORM_DIR_DOWN, 0, 2, 0, 2},
        {4, 2, 0, 2, 0},
        {5, 2, 0, 2, 0},
        {PLATFORM_DIR_LEFT_DOWN, -2, 2, 2, 0},
        {PLATFORM_DIR_RIGHT_DOWN, 2, 2, 2, 0},
        {99, 2, 0, 2, 0},
        {-1, 2, 0, 2, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.code);
        // Emptying the pool for each row makes the two spawns land in slots 0 and 1.
        s->trigger_platforms.count = 0;
        ASSERT_EQ(trigger_platform_spawn(s, 100, 50, 0, r.code, 2, nullptr), 0);
        trigger_platform_spawn_falling(s, 100, 50, 0, 300, r.code, 2, nullptr);
        const trigger_platform_pool &p = s->trigger_platforms;
        ASSERT_EQ(p.count, 2);
        EXPECT_FLOAT_EQ(p.start_vx[0], r.vx);
        EXPECT_FLOAT_EQ(p.start_vy[0], r.vy);
        EXPECT_FLOAT_EQ(p.start_vx[1], r.falling_vx);
        EXPECT_FLOAT_EQ(p.start_vy[1], r.falling_vy);
        // A platform spawned without a fall x gets 4000, while the falling spawn keeps the 300 it
        // was given.
        EXPECT_FLOAT_EQ(p.fall_x[0], 4000);
        EXPECT_FLOAT_EQ(p.fall_x[1], 300);
        for (int i = 0; i < 2; i++) {
            EXPECT_FLOAT_EQ(p.box[i].w, 30);
            EXPECT_FLOAT_EQ(p.box[i].h, 6);
            EXPECT_FLOAT_EQ(p.mx[i].max, 2);
            EXPECT_FLOAT_EQ(p.mx[i].speed, 0) << "waiting";
            EXPECT_LE(p.sound[i], 0) << "silent";
        }
    }
    // With the pool full, the plain spawn returns -1 and the falling spawn adds nothing.
    s->trigger_platforms.count = TRIGGER_PLATFORM_MAX;
    EXPECT_EQ(trigger_platform_spawn(s, 0, 0, 0, 0, 1, nullptr), -1);
    trigger_platform_spawn_falling(s, 0, 0, 0, 0, 0, 1, nullptr);
    EXPECT_EQ(s->trigger_platforms.count, TRIGGER_PLATFORM_MAX);
}

TEST_F(TriggerPlatforms, APlatformStartsAtThePollAfterThePlayerPassesItsLine) {
    struct row {
        float player_x2;
        int32_t sound;
        int start_tick; // 0: still waiting after 30 ticks
    };
    // The trigger line is at x 300. With the player's right edge at 400 the platform starts on the
    // fifth tick, and at 200 it is still waiting after 30 ticks.
    const row rows[] = {
        {400, SND_BUMP, 5}, // already past: the first poll, 0.1 s after the spawn
        {400, 0, 5},
        {200, SND_BUMP, 0},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.player_x2);
        s->trigger_platforms.count = 0;
        s->sounds.count = 0;
        // The player is 12 wide, so placing it at x2 - 12 puts its right edge on the row's value.
        place_player(r.player_x2 - 12, 100);
        trigger_platform_spawn(s, 100, 50, 300, PLATFORM_DIR_UP, 1.5f, nullptr);
        trigger_platform_pool &p = s->trigger_platforms;
        p.sound[0] = r.sound;
        int started = 0;
        for (int t = 1; t <= 30 && !started; t++) {
            // Only the pool's own timers are ticked here, so the test counts polls with no other
            // level code running.
            timers_tick(s, p.timer, p.count);
            if (p.my[0].speed != 0.0f) started = t;
        }
        EXPECT_EQ(started, r.start_tick);
        if (started) {
            EXPECT_FLOAT_EQ(p.my[0].speed, -1.5f);
            // A sound id of 0 starts the platform silently, and only a positive id queues a sound.
            EXPECT_EQ(s->sounds.count, r.sound > 0 ? 1 : 0);
            EXPECT_EQ(p.timer[0].frames, 1) << "not armed again";
        } else {
            EXPECT_EQ(p.timer[0].frames, 6) << "polling every 0.1 s";
        }
    }
}

TEST_F(TriggerPlatforms, ARiderStandsOnTopWithItsFeetAboveTheMiddle) {
    struct row {
        // The player is 16 high, so its feet are at player_y + 16. Feet from 100 up to just under
        // 103 ride, while feet at 103 or lower, or at 99, do not.
        float player_y; // the platform at y 100: top strip 99 to 101, middle 103
        bool rides;
    };
    const row rows[] = {{100 - 16, true},  {101 - 16, true},  {102.9f - 16, true},
                        {103 - 16, false}, {106 - 16, false}, {99 - 16, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.player_y);
        s->trigger_platforms.count = 0;
        trigger_platform_spawn(s, 100, 100, 0, PLATFORM_DIR_RIGHT, 1, nullptr);
        trigger_platform_pool &p = s->trigger_platforms;
        p.mx[0].speed = 1;
        p.my[0].speed = 0.5f;
        place_player(105, r.player_y);
        // A rider is moved by the platform's speeds, 1 in x and 0.5 in y, and the player's box is
        // refreshed.
        trigger_platforms_carry(s);
        EXPECT_FLOAT_EQ(s->player.box.x, r.rides ? 106 : 105);
        EXPECT_FLOAT_EQ(s->player.box.y, r.rides ? r.player_y + 0.5f : r.player_y);
        EXPECT_FLOAT_EQ(s->player.box.x2, s->player.box.x + 12) << "refreshed";
    }
}

TEST_F(TriggerPlatforms, PastItsFallXAPlatformDropsAtSix) {
    trigger_platform_spawn_falling(s, 100, 100, 0, 150, PLATFORM_DIR_RIGHT, 1, nullptr);
    trigger_platform_spawn(s, 3900, 100, 0, PLATFORM_DIR_RIGHT, 1, nullptr);
    trigger_platform_pool &p = s->trigger_platforms;
    boxes_refresh(p.box, p.count);
    trigger_platforms_carry(s);
    // The platform is 30 wide, so its right edge is at 130, short of its fall x of 150.
    EXPECT_EQ(p.my[0].speed, 0.0f) << "right edge 130";
    // Moving it to 121 puts its right edge at 151, past 150, so the next carry makes it fall at 6.
    p.box[0].x = 121;
    boxes_refresh(p.box, p.count);
    trigger_platforms_carry(s);
    EXPECT_FLOAT_EQ(p.start_vy[0], 6);
    EXPECT_FLOAT_EQ(p.my[0].speed, 6);
    EXPECT_FLOAT_EQ(p.my[0].max, 6);
    EXPECT_EQ(p.my[1].speed, 0.0f) << "fall x 4000: right edge 3930 never passes it";
}

TEST_F(TriggerPlatforms, RemovalMovesTheLastPlatformWithAllItsFields) {
    trigger_platform_spawn(s, 100, 100, 10, PLATFORM_DIR_UP, 1, nullptr);
    // Slot 1 has a different value in every field, so each field it ends up with in slot 0 shows
    // it was moved.
    trigger_platform_spawn_falling(s, 300, 120, 250, 700, PLATFORM_DIR_LEFT, 2, frame_bridge);
    trigger_platform_pool &p = s->trigger_platforms;
    p.sound[1] = SND_BUMP;
    trigger_platform_remove(s, 0);
    ASSERT_EQ(p.count, 1);
    EXPECT_FLOAT_EQ(p.box[0].x, 300);
    EXPECT_EQ(p.sound[0], SND_BUMP);
    EXPECT_FLOAT_EQ(p.trigger_x[0], 250);
    EXPECT_FLOAT_EQ(p.fall_x[0], 700);
    // PLATFORM_DIR_LEFT with a speed of 2 gives a start vx of -2.
    EXPECT_FLOAT_EQ(p.start_vx[0], -2);
    EXPECT_EQ(p.sprite[0].anim.getter, frame_bridge);
}

TEST_F(TriggerPlatformsInLevel, ARiderCarriedIntoAWallStaysAgainstIt) {
    // A wall in the floor's third zone, x 300 to 316, from y 150 down.
    zone_add_block(s, 2, 300, 150, 16, 90, 1, TOP_FLAT, 1, 1);
    zone_close(s, 2, 256, 0, 128, 272, 9, 0);
    trigger_platform_spawn(s, 240, 200, 0, PLATFORM_DIR_RIGHT, 1, nullptr);
    place_player(250, 200 - 16);
    float platform_x = 0;
    // At 1 px a frame the platform, starting at x 240, passes x 300 within the 80 frames, while
    // the wall holds the rider back.
    for (int f = 0; f < 80; f++) {
        frames(1);
        platform_x = s->trigger_platforms.box[0].x;
    }
    EXPECT_GT(platform_x, 300) << "it slides on beneath, through the wall";
    EXPECT_LE(s->player.box.x2, 300);
    EXPECT_GE(s->player.box.x2, 297) << "pressed against the wall";
    EXPECT_EQ(s->player.dying, 0);
}

TEST_F(TriggerPlatformsInLevel, APlatformWhoseLineIsBehindStartsFiveTicksIn) {
    // The trigger line at x 0 is already behind the player, so only the poll delay decides when
    // the platform starts.
    trigger_platform_spawn(s, 200, 150, 0, PLATFORM_DIR_DOWN, 1, nullptr);
    frames(4);
    EXPECT_EQ(s->trigger_platforms.my[0].speed, 0.0f);
    frames(1);
    // It starts on the fifth level frame, moving down at the given speed of 1.
    EXPECT_FLOAT_EQ(s->trigger_platforms.my[0].speed, 1);
}

TEST_F(LevelTest, AGirderKeepsItsShapeAlongOneAxisAndASpriteReplacesIt) {
    al_set_target_bitmap(render->screen);
    trigger_platform_pool &p = s->trigger_platforms;
    // The same platform drawn at two points of a rightward ride, 100 px apart.
    auto picture = [&](float x, float y, float vx) {
        p.count = 0;
        trigger_platform_spawn(s, x, y, 0, PLATFORM_DIR_RIGHT, 1, nullptr);
        p.mx[0].speed = vx;
        al_clear_to_color(al_map_rgb(0, 0, 0));
        trigger_platforms_draw(p.box, p.mx, p.sprite, p.count, 0, 0, render);
        std::vector<uint32_t> px;
        for (int yy = static_cast<int>(y) - 6; yy < static_cast<int>(y) + 12; yy++)
            for (int xx = static_cast<int>(x) - 6; xx < static_cast<int>(x) + 36; xx++) {
                unsigned char r, g, b;
                al_unmap_rgb(al_get_pixel(render->screen, xx, yy), &r, &g, &b);
                px.push_back(r | g << 8 | b << 16);
            }
        return px;
    };
    const std::vector<uint32_t> a = picture(100, 100, 1), b = picture(200, 100, 1);
    EXPECT_EQ(a, b) << "moving sideways the phase is its y";
    bool red = false;
    for (uint32_t c : a)
        red = red || c == 200;
    EXPECT_TRUE(red) << "the rails' red";
    // With vx at 0 the drawing takes the vertical-motion branch, so moving the platform 60 px down
    // must leave its picture unchanged.
    const std::vector<uint32_t> up = picture(100, 100, 0), down = picture(100, 160, 0);
    EXPECT_EQ(up, down) << "moving up or down the phase is its x";
    // A shift of 1 px in x changes the picture, so the comparison above is not trivially equal.
    EXPECT_NE(picture(100, 100, 0), picture(101, 100, 0)) << "the phase does change the shape";
    // With a frame function the sprite stands in; the fixture has no sheet.
    p.count = 0;
    // Passing frame_bridge makes the sprite replace the girder, so the red rails are not drawn at
    // (115, 100).
    trigger_platform_spawn(s, 100, 100, 0, PLATFORM_DIR_RIGHT, 1, frame_bridge);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    trigger_platforms_draw(p.box, p.mx, p.sprite, p.count, 0, 0, render);
    unsigned char r, g, bl;
    al_unmap_rgb(al_get_pixel(render->screen, 115, 100), &r, &g, &bl);
    EXPECT_EQ(r, 0) << "no girder";
}
