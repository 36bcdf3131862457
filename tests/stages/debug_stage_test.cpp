/*
 * Drives the debug stage frame by frame under the level fixture and checks what it places and
 * does. The tests cover the sign and camera as the player walks off, bosses and stage actors
 * waking as the player is carried along, the count of each kind placed by setup and by the trigger
 * lists, the guide's talk freezing the level, Grenzel's tongue taking the shell, and the world
 * pickup. Most tests hold keys by pointing a binding at a local int32_t, and each frees its state
 * at the end.
 */
#include "stages/debug_stage.h"

#include <gtest/gtest.h>

#include <allegro5/allegro.h>

#include "actors/actor_devourer.h"
#include "actors/actor_far_giant.h"
#include "actors/actor_lava_monster.h"
#include "actors/actor_lava_sea.h"
#include "actors/actor_leaping_giant.h"
#include "actors/actor_poof_trap.h"
#include "actors/boss_lobber.h"
#include "actors/boss_pouncer.h"
#include "actors/boss_thrower.h"
#include "actors/boss_wall_smasher.h"
#include "actors/bird_guide.h"
#include "actors/cloud_bomber.h"
#include "actors/cloud_rider.h"
#include "actors/cloud_stalker.h"
#include "actors/giant_squid.h"
#include "actors/secret_star.h"
#include "actors/storm_clouds.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/tongue.h"
#include "tests/level/level_fixture.h"

namespace {
// The debug stage set up as the runner sets it up, playing as character.
game_state *debug_stage_started(render_context *render, audio_context *audio,
                                int32_t character = CHAR_PIMBOR) {
    // Returns null when the stage cannot be made; every caller asserts against that before going
    // on.
    game_state *d = debug_stage_new();
    if (!d) return nullptr;
    // The character goes into the profile before setup runs, so setup sees it; the Grenzel test
    // depends on this.
    d->profile.character = character;
    d->setup(d, render, audio);
    // The fps and the main phase are set after setup, so they replace whatever setup left in those
    // fields.
    d->fps = 60.0;
    d->phase = PHASE_MAIN;
    // Frames that draw then paint onto the render's screen bitmap rather than any target setup
    // left behind.
    al_set_target_bitmap(render->screen);
    return d;
}
} // namespace

// Sixty idle frames leave the player inside the sign, so its alpha reaches at least 0.95; 240 more
// frames with right held carry the player off it, the alpha falls to zero and the view moves right
// of 0.
TEST_F(LevelTest, DebugStagePlaysItsLayoutWithTheSignAndTheCamera) {
    game_state *d = debug_stage_started(render, audio);
    ASSERT_NE(d, nullptr);
    EXPECT_GT(d->zone_count, 0);
    EXPECT_EQ(d->signs.count, 1);
    // A positive darkness alpha means the stage starts with a shade laid over it.
    EXPECT_GT(d->darkness.a, 0.0f);
    for (int f = 0; f < 60; f++)
        frame(d, render, true);
    EXPECT_GE(d->signs.alpha[0], 0.95f) << "the player stands in the sign at the start";
    // The binding points at this local, so right counts as down while held is 1; state_free runs
    // before held goes out of scope.
    int32_t held = 1;
    d->binding[ACTION_RIGHT] = &held;
    for (int f = 0; f < 240; f++)
        frame(d, render, true);
    EXPECT_GT(d->camera.view[0].x, 0.0f) << "the camera follows the player right";
    EXPECT_LE(d->signs.alpha[0], 0.0f + 1e-6f);
    state_free(d);
}

// The walk to the right meets the bosses and stage actors after the small
// kinds: carried along the debug stage, the player wakes each in turn.
TEST_F(LevelTest, DebugStageWakesItsBossesAlongTheWalk) {
    game_state *d = debug_stage_started(render, audio);
    ASSERT_NE(d, nullptr);
    // After thirty frames the thrower is awake and the lava sea has bubbles or blobs, while the
    // devourer and the far giant have not started.
    for (int f = 0; f < 30; f++)
        frame(d, render, true);
    EXPECT_EQ(boss_thrower_peek().active, 1);
    EXPECT_EQ(actor_devourer_peek().active, 0) << "the devourer waits past the small kinds";
    EXPECT_EQ(actor_far_giant_peek().count, 0);
    EXPECT_GT(actor_lava_sea_record().bubbles.count + actor_lava_sea_record().blobs.count, 0);
    // Each stop pairs an x to carry the player to with a check that the actor there has woken;
    // three stops share x 2500, and each gets its own three frames.
    struct stop {
        float x;
        bool (*woken)();
    };
    const stop stops[] = {
        {300, [] { return actor_far_giant_peek().count > 0; }},
        {1700, [] { return actor_poof_trap_peek().armed == 0; }},
        {2310, [] { return actor_devourer_peek().active == 1; }},
        {2320, [] { return actor_lava_monster_peek().state != LAVA_MONSTER_HIDDEN; }},
        {2500, [] { return actor_leaping_giant_peek().active == 1; }},
        {2500, [] { return boss_pouncer_peek().active == 1; }},
        {2500, [] { return boss_lobber_peek().active == 1; }},
        {2900, [] { return boss_wall_smasher_peek().active == 1; }},
    };
    for (const stop &st : stops) {
        // Tags any failing expectation with the stop's x.
        SCOPED_TRACE(testing::Message() << "at x " << st.x);
        // Clearing dying and restoring visibility keeps a death or hiding at one stop from
        // carrying into the frames of the next.
        d->player.dying = 0;
        d->player.visible = 1;
        // The box keeps its own width and height and moves to the stop's x at y 100; three frames
        // then give the actor there time to react.
        box_make(&d->player.box, st.x, 100, d->player.box.w, d->player.box.h);
        for (int f = 0; f < 3; f++)
            frame(d, render, true);
        EXPECT_TRUE(st.woken());
    }
    state_free(d);
}

// The set pieces stand in the showcase and play; while the bird guide talks
// the level stands still; the eraser button stays out of reach.
TEST_F(LevelTest, DebugStageShowsTheSetPiecesAndFreezesWhileTheGuideTalks) {
    game_state *d = debug_stage_started(render, audio);
    ASSERT_NE(d, nullptr);
    // Setup alone places the set pieces: the bomber respawning at x 400, four storm clouds led by
    // index 3, two tentacles, one eraser button and an active trick pipe.
    EXPECT_EQ(actor_cloud_bomber_record().active, 1);
    EXPECT_FLOAT_EQ(actor_cloud_bomber_record().respawn_x, 400);
    EXPECT_EQ(actor_cloud_rider_record().active, 1);
    EXPECT_EQ(actor_storm_clouds_record().count, 4);
    EXPECT_EQ(actor_storm_clouds_record().leader, 3);
    EXPECT_EQ(actor_tentacles_record().count, 2);
    EXPECT_EQ(actor_cloud_stalker_record().active, 1);
    EXPECT_EQ(actor_star_record().shown, 1);
    EXPECT_EQ(d->trick_pipe.active, 1);
    EXPECT_EQ(d->eraser_buttons.count, 1);
    EXPECT_FALSE(actor_bird_guide_is_talking());
    int32_t held = 1;
    d->binding[ACTION_RIGHT] = &held;
    for (int f = 0; f < 120; f++)
        frame(d, render, true);
    EXPECT_GT(actor_cloud_bomber_record().puffs.count, 0);
    EXPECT_GT(actor_cloud_rider_record().puffs.count, 0);
    EXPECT_LT(actor_cloud_stalker_record().cloud_level, 1.0f);
    // A 12 by 16 box at x 2354 sets the bird guide talking within one frame; the bomber box,
    // player box and cloud level taken next are compared after 60 more frames.
    box_make(&d->player.box, 2354, 100, 12, 16);
    frame(d, render, true);
    ASSERT_TRUE(actor_bird_guide_is_talking());
    const box bomber = actor_cloud_bomber_record().box, walker = d->player.box;
    const float clouds = actor_cloud_stalker_record().cloud_level;
    for (int f = 0; f < 60; f++)
        frame(d, render, true);
    // Right is still held, so an unchanged player x shows the talk stops the player as well as the
    // actors.
    EXPECT_FLOAT_EQ(actor_cloud_bomber_record().box.x, bomber.x) << "the level stands still";
    EXPECT_FLOAT_EQ(d->player.box.x, walker.x);
    EXPECT_FLOAT_EQ(actor_cloud_stalker_record().cloud_level, clouds);
    EXPECT_GT(actor_bird_guide_record().shown, 5) << "while the guide talks";
    // The eraser button stays unpressed through the walk and the talk.
    EXPECT_EQ(d->eraser_buttons.pressed[0], 0);
    state_free(d);
}

// Runs setup only, without the phase, fps or screen target that debug_stage_started sets, because
// no frame is played here.
TEST_F(LevelTest, DebugStageHoldsOneOfEachLaterKind) {
    game_state *d = debug_stage_new();
    ASSERT_NE(d, nullptr);
    d->setup(d, render, audio);
    const struct {
        const char *kind;
        int32_t count, want;
    } placed[] = {
        {"thrown objects", d->thrown_objects.count, 1},
        {"pipe plants", d->pipe_plants.count, 5},
        {"poppers", d->poppers.count, 1},
        {"small hoppers", d->small_hoppers.count, 1},
        {"drifters", d->drifters.count, 1},
        {"lurkers", d->lurkers.count, 1},
        {"ragers", d->ragers.count, 1},
        {"two-hit walkers", d->two_hit_walkers.count, 1},
        {"breaking windows", d->breaking_windows.count, 1},
        {"balloons", d->balloons.count, 5},
        {"springboards", d->springboards.count, 1},
        {"bridge row 0", d->bridge_rows[0].count, 30},
        {"bridge switches", d->bridge_switches.count, 1},
        {"the boss gate", d->trick_pipe.active, 1},
        {"sway columns", d->sway_columns.count, 1},
        {"climb cells", d->climb_cells.count, 4},
        {"trigger platforms", d->trigger_platforms.count, 2},
    };
    // Each row carries its kind's name, so a failing count says which kind it was.
    for (const auto &p : placed)
        EXPECT_EQ(p.count, p.want) << p.kind;
    // Queued: the smasher and the blade on the player's list, the runner, the
    // thrower and the swooper on the view's; the item block holds the seeker.
    EXPECT_EQ(d->volley_throwers.count + d->trap_blades.count, 0);
    // Firing both trigger lists with 4000 brings in the queued kinds; before this the volley
    // throwers and trap blades are both empty.
    triggers_fire(d, &d->player_triggers, 4000);
    triggers_fire(d, &d->view_triggers, 4000);
    EXPECT_EQ(d->smashers.count, 1);
    EXPECT_EQ(d->trap_blades.count, 1);
    EXPECT_EQ(d->fast_runners.count, 1);
    EXPECT_EQ(d->volley_throwers.count, 1);
    EXPECT_EQ(d->rear_swoopers.count, 1);
    state_free(d);
}

// Grenzel walks right with run held: the tongue keeps shooting out, takes
// the resting shell it meets first and brings it back to be swallowed.
TEST_F(LevelTest, DebugStageGrenzelCatchesAndSwallows) {
    game_state *d = debug_stage_started(render, audio, CHAR_GRENZEL);
    ASSERT_NE(d, nullptr);
    // The single shell's count dropping to zero later is how the test sees that the tongue took
    // it.
    ASSERT_EQ(d->shells.count, 1);
    EXPECT_GT(d->liquid_surface.level_y, 0) << "the stage's tide";
    frame(d, render); // as the runner ticks once before the fade-in
    int32_t held = 1;
    d->binding[ACTION_RIGHT] = &held;
    d->binding[ACTION_RUN] = &held;
    // caught and swallowed hold frame indices, -1 until seen; the loop stops at 600 frames, at the
    // swallow, or when the player starts dying.
    int caught = -1, swallowed = -1;
    for (int f = 0; f < 600 && swallowed < 0 && !d->player.dying; f++) {
        // The third argument is true on every tenth frame and on each frame once the catch is
        // seen.
        frame(d, render, f % 10 == 0 || caught >= 0);
        if (caught < 0 && d->player.tongue_holding) caught = f;
        // The swallow is detected by the sprite's animation getter being frame_grenzel_swallow,
        // checked only after a catch.
        if (caught >= 0 && d->player.sprite.anim.getter == frame_grenzel_swallow) swallowed = f;
    }
    ASSERT_GE(caught, 0) << "the tongue took something";
    EXPECT_EQ(d->shells.count, 0) << "the shell";
    EXPECT_GT(swallowed, caught) << "and the swallowing picture followed";
    state_free(d);
    // The tongue counters are cleared after the state is freed, so the next test starts with them
    // empty.
    tongue_counters_clear();
}

TEST_F(LevelTest, DebugStagePlayerTakesTheWorldPickupAndSeesItsBanner) {
    game_state *d = debug_stage_started(render, audio);
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->unlock_pickups.count, 1) << "world 1's secret is not found yet";
    ASSERT_EQ(d->profile.flags[PFLAG_SECRET], 0);
    // The pickup's starting centre x is the target the loop steers toward.
    const float pickup_x = d->unlock_pickups.box[0].cx;
    int32_t right = 0, left = 0;
    d->binding[ACTION_RIGHT] = &right;
    d->binding[ACTION_LEFT] = &left;
    int sounds = 0, f = 0;
    // Walk under the hopping pickup and wait there for it to come down.
    for (; f < 600 && d->unlock_pickups.count > 0; f++) {
        // Right is held while the player's centre is more than 3 px left of the target, left while
        // more than 3 px right, and neither in between. With the target at 500 and the player at
        // 490, right is 1 and left is 0.
        right = d->player.box.cx < pickup_x - 3;
        left = d->player.box.cx > pickup_x + 3;
        // frame's return is summed, so any positive total means some sound played during the walk.
        sounds += frame(d, render, true);
    }
    ASSERT_EQ(d->unlock_pickups.count, 0) << "taken within " << f << " frames";
    EXPECT_EQ(d->profile.flags[PFLAG_SECRET], 1) << "flag 15 in the profile copy";
    EXPECT_EQ(d->banner_bitmap, BMP_WORLD1_UNLOCKED_MSG);
    EXPECT_GT(d->banner_timer, 195) << "the banner has just started";
    EXPECT_GT(sounds, 0);
    state_free(d);
}
