/*
 * Checks one frame of the level at a time on a player rig standing on a flat floor. update_frame
 * turns held and pressed action masks into input and runs level_input then level_update, while
 * other tests call single passes (level_player_phase, level_despawn, level_fire_triggers,
 * level_apply_motion, level_common_update) directly on the rig's state. These tests cover the
 * photograph countdown that freezes the level, despawning behind the view, the two trigger lists,
 * dying, falling out, hazards against pickups, and the tongue. count_fire and the shared fired
 * counter stand in for trigger callbacks, so each test that reads the counter sets it to 0 first.
 */
#include "level/update.h"

#include <gtest/gtest.h>

#include <allegro5/allegro_image.h>

#include "actors/effects.h"
#include "core/camera.h"
#include "core/input.h"
#include "core/state.h"
#include "level/common_update.h"
#include "level/photo.h"
#include "level/player.h"
#include "level/tongue.h"
#include "screens/services.h"
#include "tests/core/user_folder.h"
#include "tests/level/level_fixture.h"
#include "tests/level/player_harness.h"

namespace {
// A rig on the flat floor with the camera over the level and the view as a
// frame leaves it.
player_rig *update_rig(int character = CHAR_PIMBOR) {
    player_rig *r = rig_new(character, 100.0f, RIG_FLOOR_Y - 40.0f);
    rig_place_view(r);
    return r;
}

// Bit a of held_mask becomes the raw input of action a, and bit a of pressed_mask becomes the
// state's hold entry. One input pass and one update pass then run, so a call is one whole frame.
// With the default pressed_mask of 0, every hold entry is cleared.
void update_frame(player_rig *r, uint32_t held_mask, uint32_t pressed_mask = 0) {
    for (int a = 0; a < ACTION_COUNT; a++) {
        r->raw[a] = (held_mask >> a) & 1u;
        r->state->hold[a] = (pressed_mask >> a) & 1u ? 1 : 0;
    }
    level_input(r->state);
    level_update(r->state);
}

// Counts count_fire calls across a test and is never reset here, so each test that reads it sets
// it to 0 before adding triggers.
int fired = 0;
void count_fire(void *, float, float) {
    fired++;
}
} // namespace

// The photograph's file, in the scratch home's folder of world index 4.
class LevelUpdatePhoto : public UserFolderTest {};

// A first press sets the countdown to 59. The nine frames that follow hold right and run, yet the
// box must not move, and the extra press on frame 5 restarts nothing, leaving the countdown at 50.
// The copy is requested only once the countdown is down to 1. The next frame brings it to 0 and
// writes one file, and only the frame after that moves the level again.
TEST_F(LevelUpdatePhoto, PhotographFreezesTheLevelAndSavesOnce) {
    ASSERT_TRUE(al_init_image_addon()); // the PNG writer
    photo_make_folders();
    const std::string folder = user("photographs/world_5");
    render_context *render = fixture_render_create();
    render->dest[2] = 480; // the copy is taken at the size the screen is shown at
    render->dest[3] = 270;
    player_rig *r = update_rig();
    game_state *s = r->state;
    for (int i = 0; i < 30; i++)
        update_frame(r, 0); // settle on the floor
    s->photo_keys_enabled = 1;
    s->profile.world = 4;
    photo_copy_reset();
    update_frame(r, held(ACTION_SCREENSHOT), held(ACTION_SCREENSHOT));
    EXPECT_EQ(s->photo_countdown, 59);
    EXPECT_EQ(s->photo_flash, -185);
    const box before = s->player.box;
    for (int f = 1; f < 10; f++)
        update_frame(r, held(ACTION_RIGHT) | held(ACTION_RUN) | held(ACTION_SCREENSHOT),
                     f == 5 ? held(ACTION_SCREENSHOT) : 0);
    EXPECT_EQ(s->photo_flash, 40);
    EXPECT_EQ(s->photo_countdown, 50) << "a second press restarts nothing";
    while (s->photo_countdown > 1) {
        EXPECT_FALSE(photo_copy_requested());
        update_frame(r, held(ACTION_RIGHT) | held(ACTION_JUMP));
    }
    EXPECT_TRUE(photo_copy_requested()) << "the present before the save keeps its picture";
    ASSERT_TRUE(photo_copy_take(render)); // as the frame's present does
    EXPECT_EQ(entries(folder), 0);
    update_frame(r, held(ACTION_RIGHT));
    EXPECT_EQ(s->photo_countdown, 0);
    EXPECT_EQ(entries(folder), 1) << "world index 4 saves into world_5";
    EXPECT_EQ(s->player.box.x, before.x);
    EXPECT_EQ(s->player.box.y, before.y);
    update_frame(r, held(ACTION_RIGHT));
    EXPECT_EQ(entries(folder), 1);
    EXPECT_GT(s->player.box.x, before.x) << "the level moves again";
    photo_copy_reset();
    rig_free(r);
    fixture_render_destroy(render);
}

// With the view at x 600, sprites 0 and 2 (x 100 and 102) lie behind it and sprite 1 (x 700) lies
// inside. Each level_despawn call removes at most one sprite, the highest index behind the view,
// so the first call takes index 2, the second index 0, and the third finds nothing.
TEST(LevelUpdate, DespawnRemovesOneBehindTheOldViewAFrame) {
    player_rig *r = update_rig();
    game_state *s = r->state;
    s->camera.view[0].x = 600;
    boxes_refresh(s->camera.view, 1);
    for (int i = 0; i < 3; i++) {
        const int k = fx_sprite_spawn(s, nullptr, i == 1 ? 700.0f : 100.0f + i, 100.0f);
        ASSERT_EQ(k, i);
        s->fx_sprites.mx[k] = {};
        s->fx_sprites.my[k] = {};
    }
    // Far ahead of the view: right edge RL, so never removed for that.
    const int a = ambient_sprite_spawn(s, nullptr, 1900.0f, 100.0f);
    s->ambient_sprites.mx[a] = {};
    s->ambient_sprites.my[a] = {};
    boxes_refresh(s->fx_sprites.box, s->fx_sprites.count);
    boxes_refresh(s->ambient_sprites.box, s->ambient_sprites.count);
    s->player.box.x = 650;
    box_refresh(&s->player.box);
    level_despawn(s);
    ASSERT_EQ(s->fx_sprites.count, 2);
    EXPECT_EQ(s->fx_sprites.box[0].x, 100.0f);
    EXPECT_EQ(s->fx_sprites.box[1].x, 700.0f) << "the highest index outside went first";
    level_despawn(s);
    ASSERT_EQ(s->fx_sprites.count, 1);
    EXPECT_EQ(s->fx_sprites.box[0].x, 700.0f);
    level_despawn(s);
    EXPECT_EQ(s->fx_sprites.count, 1);
    EXPECT_EQ(s->ambient_sprites.count, 1);
    rig_free(r);
}

// Two view triggers at 479 and 480 are tested against a view whose x2 is 480. Only the 479 entry
// fires, and fired entries leave the list, so the count drops to 1. The player-list entry is
// skipped while dying is set and fires once it is cleared.
TEST(LevelUpdate, TriggerListsFireStrictlyAndThePlayerListOnlyWhileAlive) {
    player_rig *r = update_rig();
    game_state *s = r->state;
    fired = 0;
    trigger_add(&s->view_triggers, count_fire, 0, 0, 479.0f);
    trigger_add(&s->view_triggers, count_fire, 0, 0, 480.0f);
    level_fire_triggers(s);
    EXPECT_EQ(fired, 1) << "view.x2 is 480: only entries below it fire";
    EXPECT_EQ(s->view_triggers.count, 1);
    trigger_add(&s->player_triggers, count_fire, 0, 0, 0.0f);
    s->player.dying = 1;
    level_fire_triggers(s);
    EXPECT_EQ(fired, 1);
    s->player.dying = 0;
    level_fire_triggers(s);
    EXPECT_EQ(fired, 2);
    rig_free(r);
}

TEST(LevelUpdate, DyingPlayerFallsTwiceAFrameThroughEverything) {
    player_rig *r = update_rig();
    game_state *s = r->state;
    for (int i = 0; i < 30; i++)
        update_frame(r, 0);
    player &p = s->player;
    p.dying = 1;
    p.motion_y.speed = 2.0f;
    p.motion_y.accel = 0.0f;
    p.motion_y.max = 5.0f;
    p.sound = 9;
    fired = 0;
    trigger_add(&s->player_triggers, count_fire, 0, 0, 0.0f);
    const int ft = fx_sprite_spawn(s, nullptr, p.box.x, p.box.y); // no hazard kind, only a probe
    (void)ft;
    s->sounds.count = 0;
    const float y0 = p.box.y;
    level_update(s);
    EXPECT_EQ(s->music_pause_request, 1);
    EXPECT_FLOAT_EQ(p.box.y, y0 + 4.0f) << "moved in the dying step and in the motion step";
    EXPECT_EQ(fired, 0);
    ASSERT_EQ(s->sounds.count, 1);
    EXPECT_EQ(s->sounds.ids[0], 9);
    EXPECT_EQ(s->sounds.xs[0], p.box.cx);
    EXPECT_EQ(p.sound, -1);
    for (int i = 0; i < 20; i++)
        level_update(s);
    EXPECT_GT(p.box.y, RIG_FLOOR_Y) << "no collision holds a dying body";
    rig_free(r);
}

// Rows 286.0 and 286.5 bracket the threshold, and only 286.5 sets dying, so the comparison is
// strictly greater. An x of 3000 keeps the box off the floor so nothing lands it. Once dying, a
// second phase call just lowers death_timer by one.
TEST(LevelUpdate, FallingOutDiesOnceBelowTheViewPlusSixteen) {
    player_rig *r = update_rig();
    game_state *s = r->state;
    player &p = s->player;
    struct row {
        float y;
        int deaths;
    };
    for (const row &c : {row{286.0f, 0}, row{286.5f, 1}}) {
        p.dying = 0;
        p.box.x = 3000; // off the floor
        p.box.y = c.y;
        box_refresh(&p.box);
        level_player_phase(s);
        EXPECT_EQ(p.dying, c.deaths) << c.y;
        if (c.deaths) {
            const int armed = p.death_timer.frames;
            EXPECT_GT(armed, 0);
            level_player_phase(s);
            EXPECT_EQ(p.death_timer.frames, armed - 1) << "a dying player is not tested again";
        }
    }
    rig_free(r);
}

// A chaser box copied from the player's box kills Pimbor but not Krobb. A 12 by 12 knife hopper at
// the box's corner kills either character.
TEST(LevelUpdate, KrobbWalksThroughTheSmallFryButNotKnives) {
    struct row {
        int character;
        bool chaser_kills;
    };
    for (const row &c : {row{CHAR_PIMBOR, true}, row{CHAR_KROBB, false}}) {
        player_rig *r = update_rig(c.character);
        game_state *s = r->state;
        const box &b = s->player.box;
        s->chasers.count = 1;
        box_make(&s->chasers.box[0], b.x, b.y, b.w, b.h);
        level_player_phase(s);
        EXPECT_EQ(s->player.dying, c.chaser_kills ? 1 : 0) << c.character;
        s->chasers.count = 0;
        s->player.dying = 0;
        s->knife_hoppers.count = 1;
        box_make(&s->knife_hoppers.box[0], s->player.box.x, s->player.box.y, 12, 12);
        level_player_phase(s);
        EXPECT_EQ(s->player.dying, 1) << c.character;
        rig_free(r);
    }
}

// After thirty settling frames ground is positive, and level_common_update resets any value, here
// 5, to 0. The goal, placed 11.5 right of the box's x and 16 above the floor line, is reached in
// the next update and switches the phase to PHASE_SCRIPTED.
TEST(LevelUpdate, CommonUpdateClearsTheGroundAndTheGoalIsTestedLast) {
    player_rig *r = update_rig();
    game_state *s = r->state;
    for (int i = 0; i < 30; i++)
        update_frame(r, 0);
    EXPECT_GT(s->player.contact.ground, 0) << "the collision pass landed the body";
    s->player.contact.ground = 5;
    level_common_update(s);
    EXPECT_EQ(s->player.contact.ground, 0);
    // The goal sees the box where this frame's collision left it.
    s->goal = {s->player.box.x + 11.5f, RIG_FLOOR_Y - 16.0f, 1};
    level_update(s);
    EXPECT_EQ(s->phase, PHASE_SCRIPTED);
    rig_free(r);
}

// In one player phase, a knife hopper and a world-1 unlock pickup on the player both act: dying is
// set, the pickup is gone and PFLAG_SECRET becomes 1. A world-2 pickup spawned while the player is
// already dying is left in place on the next call.
TEST(LevelUpdate, PickupsAreTakenAfterTheHazardsAndStacksMoveAfterEverythingElse) {
    player_rig *r = update_rig();
    game_state *s = r->state;
    update_frame(r, 0); // the player lands
    const box &p = s->player.box;
    // A knife hopper and a pickup on the player: the death comes first, and a
    // dying player's pickup is still taken in the same hazard step.
    unlock_pickup_spawn_world1(s, p.x, p.y);
    knife_hopper_spawn(s, p.x, p.y);
    level_player_phase(s);
    EXPECT_EQ(s->player.dying, 1);
    EXPECT_EQ(s->unlock_pickups.count, 0);
    EXPECT_EQ(s->profile.flags[PFLAG_SECRET], 1);
    unlock_pickup_spawn_world2(s, p.x, p.y);
    level_player_phase(s);
    EXPECT_EQ(s->unlock_pickups.count, 1) << "from the next frame on it takes nothing";

    segment_stack_spawn(s, 600, RIG_FLOOR_Y - 14, 1.0f, 2, 0, 2000);
    level_apply_motion(s);
    EXPECT_FLOAT_EQ(s->segment_stacks.pieces[0].box[2].x, 600.6f) << "slid with its acceleration";
    rig_free(r);
}

// Grenzel's tongue is out, and a flame jumper box covers both the tongue tip and the body's right
// edge. The phase lets the tongue take it first, leaving the list empty, tongue_holding at 1 and
// the player alive.
TEST(LevelUpdate, TheTongueEatsAFlameJumperBeforeItCanBurn) {
    player_rig *r = update_rig(CHAR_GRENZEL);
    game_state *s = r->state;
    update_frame(r, 0);
    player &p = s->player;
    p.tongue_state = TONGUE_OUT;
    box_make(&p.tongue_box, p.box.x2 + 10, p.box.y + 4, 6, 4);
    flame_jumper_spawn(s, p.box.x2 + 6, 100);
    box_make(&s->flame_jumpers.box[0], p.box.x2 - 2, p.box.y, 14, 14); // on the tip and the body
    level_player_phase(s);
    EXPECT_EQ(s->flame_jumpers.count, 0);
    EXPECT_EQ(p.tongue_holding, 1);
    EXPECT_EQ(p.dying, 0);
    // Clears the tongue counters this test may have changed before the rig is freed.
    tongue_counters_clear();
    rig_free(r);
}
