/*
 * Tests the player's death: the refusals in player_die, its effects by death kind, the rule that
 * one frame starts only one death, the 180-frame death timer, burn crumbling, falling out below
 * the view, the character effect sprites, and a whole death and restart through app_run_state. The
 * PlayerDeath fixture spawns the player at (100, 100), sets the restart factory to restart_here
 * and enters PHASE_MAIN, so the timer's fade-out can be checked against that factory. Random draws
 * are checked by seeding game_srand, computing the expected draw, seeding again with the same
 * value and then calling the code under test. The last test swaps in pit_tick and counting_draw
 * and drives the runner with scripted timer events.
 */
#include "level/player_death.h"

#include <gtest/gtest.h>

#include <set>

#include "actors/effects.h"
#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "core/runner.h"
#include "frames/frames.h"
#include "level/collide.h"
#include "level/death.h"
#include "level/level.h"
#include "level/player.h"
#include "level/player_move.h"
#include "tests/level/level_fixture.h"
#include "tests/support/scratch_dir.h"
#include "tests/support/still_clock.h"
#include "tests/support/scripted_events.h"

namespace {

// Only the address matters: it is what s->next is compared with once the death timer ends the
// stage.
game_state *restart_here() {
    return nullptr;
}

class PlayerDeath : public LevelTest {
  protected:
    void SetUp() override {
        LevelTest::SetUp();
        player_spawn(s, 100, 100);
        box_refresh(&s->player.box);
        level_set_restart_factory(restart_here);
        s->phase = PHASE_MAIN;
    }
    player &p() { return s->player; }
};

// Already dying, invisible, or Skavvit with a used double jump while on screen: no death.
// Skavvit's exemption ends once the box bottom passes 270 (y 260 plus height 16 gives 276). It
// does not cover a ready double jump, or another character with a used one. A death that happens
// arms the timer with 180 frames.
TEST_F(PlayerDeath, NoDeathWhileDyingInvisibleOrInSkavvitsDoubleJumpAboveTheScreen) {
    struct row {
        int32_t character, double_jump;
        float y;
        uint8_t dying, visible;
        bool dies;
    } rows[] = {
        {CHAR_PIMBOR, DOUBLE_JUMP_NONE, 100, 1, 1, false},
        {CHAR_PIMBOR, DOUBLE_JUMP_NONE, 100, 0, 0, false},
        {CHAR_SKAVVIT, DOUBLE_JUMP_USED, 100, 0, 1, false},
        {CHAR_SKAVVIT, DOUBLE_JUMP_USED, 260, 0, 1, true}, // bottom 276: below y 270
        {CHAR_SKAVVIT, DOUBLE_JUMP_READY, 100, 0, 1, true},
        {CHAR_BRIMVI, DOUBLE_JUMP_USED, 100, 0, 1, true},
    };
    for (const row &r : rows) {
        player_spawn(s, 100, r.y);
        p().character = r.character;
        box_make(&p().box, 100, r.y, 12, 16);
        p().double_jump = r.double_jump;
        p().dying = r.dying;
        p().visible = r.visible;
        p().died = 0;
        player_die(&p(), DEATH_NORMAL);
        EXPECT_EQ(p().died, r.dies ? 1 : 0) << r.character << " at " << r.y;
        EXPECT_EQ(p().death_timer.frames, r.dies ? 180 : 0);
    }
}

// For each kind and each of 59 seeds, the sound must equal SND_DEATH1 plus rand_range(0, 8) drawn
// from the same seed, and across all runs the sounds seen span ids 14 to 21. Only the vanish kind
// hides the body, and only the burn kind sets 29 dust frames. Every kind puts the tongue back to
// idle, hops up at speed -8 with accel 0.1, and loops the die animation.
TEST_F(PlayerDeath, ADeathSetsTheTimerTheSoundAndTheHopByKind) {
    std::set<int> sounds;
    for (int32_t kind : {DEATH_NORMAL, DEATH_VANISH, DEATH_BURN}) {
        for (uint32_t seed = 1; seed < 60; seed++) {
            player_spawn(s, 100, 100);
            p().dying = 0;
            p().tongue_state = TONGUE_OUT;
            game_srand(seed);
            const int expected = SND_DEATH1 + rand_range(0, 8);
            game_srand(seed);
            player_die(&p(), kind);
            EXPECT_EQ(p().sound, expected);
            sounds.insert(p().sound);
            EXPECT_EQ(p().dying, 1);
            EXPECT_EQ(p().died, 1);
            EXPECT_EQ(p().tongue_state, TONGUE_IDLE);
            EXPECT_EQ(p().visible, kind == DEATH_VANISH ? 0 : 1);
            EXPECT_EQ(p().dust_frames, kind == DEATH_BURN ? 29 : 0);
            EXPECT_EQ(p().death_timer.fn, level_death_restart);
            EXPECT_FLOAT_EQ(p().motion_y.speed, -8.0f);
            EXPECT_FLOAT_EQ(p().motion_y.accel, 0.1f);
            EXPECT_EQ(p().sprite.anim.getter, frame_pimbor_die);
            EXPECT_EQ(p().sprite.anim.loop, 1);
        }
    }
    EXPECT_EQ(*sounds.begin(), 14);
    EXPECT_EQ(*sounds.rbegin(), 21);
    EXPECT_EQ(SND_QJZ_V7153_DIE, 21);
}

// Hazards 0 and 2 overlap the body at (100, 100) in the same call. The game_rand drawn after the
// call matches the draw that follows a single rand_range, so only one death sound was drawn.
// Hazard 1 at x 400, on its own, leaves the player alive.
TEST_F(PlayerDeath, TwoHazardsInOneFrameStartOneDeath) {
    box hazards[3];
    box_make(&hazards[0], 104, 104, 8, 8);
    box_make(&hazards[1], 400, 100, 8, 8); // far away
    box_make(&hazards[2], 98, 110, 8, 8);
    game_srand(5);
    const int expected = SND_DEATH1 + rand_range(0, 8);
    const int32_t next_draw = game_rand();
    game_srand(5);
    player_touch_hazards(&p(), DEATH_BURN, hazards, 3);
    EXPECT_EQ(p().dying, 1);
    EXPECT_EQ(p().sound, expected);
    EXPECT_EQ(game_rand(), next_draw) << "one sound drawn";
    player_spawn(s, 100, 100);
    p().dying = 0;
    player_touch_hazards(&p(), DEATH_NORMAL, &hazards[1], 1);
    EXPECT_EQ(p().dying, 0);
}

// player_die sets the timer to 180 frames; after 178 steps the phase is still main with a music
// pause requested, and the 179th step fades out toward restart_here. A second player_die is then
// refused, because the player is dying and has vanished.
TEST_F(PlayerDeath, TheDeathTimerRestartsTheStageOn179thTick) {
    player_die(&p(), DEATH_VANISH); // a vanished player still restarts
    for (int k = 0; k < 178; k++)
        player_dying_step(s);
    EXPECT_EQ(s->phase, PHASE_MAIN);
    EXPECT_EQ(s->music_pause_request, 1);
    player_dying_step(s);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, restart_here);
    p().sound = -1;
    player_die(&p(), DEATH_NORMAL); // invisible and dying: nothing
    EXPECT_EQ(p().sound, -1);
}

// A tenth of the 12 x 16 body's 192 pixels, rounded, gives 19 particles a burst. Each of the first
// 29 steps adds one burst, matching the 29 dust frames set by a burn death, and the steps after
// that add none.
TEST_F(PlayerDeath, ABurningBodyCrumblesOneBurstAFrameFor29Frames) {
    player_die(&p(), DEATH_BURN);
    const float y0 = p().box.y;
    int per_burst = 0;
    for (int k = 0; k < 40; k++) {
        const int before = s->dust_particles.count;
        player_dying_step(s);
        if (k == 0) per_burst = s->dust_particles.count - before;
        EXPECT_EQ(s->dust_particles.count - before, k < 29 ? per_burst : 0) << k;
    }
    EXPECT_EQ(per_burst, 19); // 12 by 16 px
    EXPECT_LT(p().box.y, y0); // the death hop
}

// With the view ending at y 270, a 16-high body at y 286 has its top at 270 plus 16 and survives,
// while 286.5 dies. Only a y strictly above 286 kills.
TEST_F(PlayerDeath, FallingOutKillsOncePast16PixelsBelowTheView) {
    box_make(&s->camera.view[0], 0, 0, 480, 270);
    for (float y : {285.0f, 286.0f, 286.5f}) {
        player_spawn(s, 100, y);
        p().dying = 0;
        box_refresh(&p().box);
        player_fall_out_step(s);
        EXPECT_EQ(p().dying, y > 286.0f ? 1 : 0) << y;
    }
    // While dust frames remain, the fall-out step counts one off and emits dust moving against the
    // player's horizontal speed, so 1.5 becomes -1.5.
    player_spawn(s, 100, 100);
    p().dying = 0;
    p().dust_frames = 2;
    p().motion_x.speed = 1.5f;
    player_fall_out_step(s);
    EXPECT_EQ(p().dust_frames, 1);
    ASSERT_GT(s->dust_particles.count, 0);
    EXPECT_FLOAT_EQ(s->dust_particles.mx[0].speed, -1.5f);
}

// Characters 0 to 6 each get their own effect picture, and the out-of-range 99 falls back to the
// Pimbor picture. The pool starts empty here, so call k returns slot k. Once count reaches
// FX_SPRITE_MAX, the call returns -1.
TEST_F(PlayerDeath, CharacterEffectsFlyWithTheirOwnPicture) {
    const frame_fn pictures[] = {frame_pimbor_effect,  frame_dalvet_effect,  frame_brimvi_effect,
                                 frame_krobb_effect,   frame_skavvit_effect, frame_orlavi_effect,
                                 frame_grenzel_effect, frame_pimbor_effect};
    const int32_t characters[] = {0, 1, 2, 3, 4, 5, 6, 99};
    for (int k = 0; k < 8; k++) {
        p().character = characters[k];
        const int i = player_spawn_char_effect(s, 50, 60, 1.5f, -2.0f);
        ASSERT_EQ(i, k);
        const fx_sprite_pool &fx = s->fx_sprites;
        EXPECT_EQ(fx.sprite[i].anim.getter, pictures[k]) << characters[k];
        EXPECT_FLOAT_EQ(fx.mx[i].speed, 1.5f);
        EXPECT_FLOAT_EQ(fx.my[i].speed, -2.0f);
        EXPECT_FLOAT_EQ(fx.my[i].accel, 0.3f);
        EXPECT_FLOAT_EQ(fx.spin_rate[i], -0.01f);
    }
    s->fx_sprites.count = FX_SPRITE_MAX;
    EXPECT_EQ(player_spawn_char_effect(s, 0, 0, 1, 1), -1);
}

// The whole road of a death through the runner: a fall into the test level's
// pit, the end three seconds later, the count, and the restarted stage's
// intro, driven by scripted timer events with no clock.
void pit_tick(game_state *s) {
    // Follows rig_player_update in player_harness.cpp, but uses player_dying_step and
    // player_fall_out_step, so falling into the pit kills and the death timer ends the run.
    player *pl = &s->player;
    if (pl->dying) {
        player_dying_step(s);
        s->profile.coins[0][1][0] = 1; // taken during the dead run: lost with it
    } else {
        player_step(pl, static_cast<int32_t>(s->camera.view[0].x));
        player_stop_at_walls(pl);
        player_fall_out_step(s);
    }
    if (pl->sound >= 0) {
        sound_queue_push(&s->sounds, pl->sound, pl->box.cx);
        pl->sound = -1;
    }
    // Ground contact is cleared before the flags tick, so only this frame's collision pass can set
    // it again.
    pl->contact.ground = 0;
    contact_flags_tick(s, &pl->contact, nullptr, nullptr);
    motion_apply(&pl->box, &pl->motion_x, &pl->motion_y, s->fps);
    box_refresh(&pl->box);
    // Collision is skipped while dying, so the body drops freely through the death hop.
    if (!pl->dying)
        level_collide_bodies(s, &pl->box, &pl->motion_x, &pl->motion_y, &pl->contact, 1);
}

// A global, because counting_draw is passed as a plain function pointer and cannot capture. It
// counts the frames drawn in fade-in against all other phases.
struct draw_log {
    int fade_in = 0, main = 0;
} drawn;
void counting_draw(game_state *s, render_context *) {
    (s->phase == PHASE_FADE_IN ? drawn.fade_in : drawn.main)++;
}

// The first run's setup loads the test level, then respawns the player over the pit at (568, 150).
// The 600 timer events outlast the fall and the 180-frame timer, so the run ends by fade-out
// toward test_level_new. The profile then holds one death, in the total, under world 0 stage 1,
// and in deaths_since_map. The coin written while dying is back at 0. The second run's 160 events
// draw 152 frames in fade-in through the death intro and 8 in main, and that run clears the died
// flag.
TEST_F(PlayerDeath, APitDeathEndsTheStageAndItRestartsWithTheIntro) {
    scratch_dir dir;
    still_clock_guard still;
    render->fps = 60;
    // Memory-bitmap flags are set first, so the transition bitmaps are created without needing a
    // display.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    level_transition_bitmaps_create(render);
    profile *prof = profile_new();
    prof->world = 0;
    prof->stage = 1;
    // Zeroed so the expected 1 counts only this test's death.
    deaths_since_map = 0;

    game_state *first = test_level_new();
    first->tick[PHASE_MAIN] = pit_tick;
    first->end = level_end_capture;
    // A lambda with no captures converts to the setup function pointer. The loaded state is built
    // only to borrow its setup, and is freed right after.
    first->setup = [](game_state *st, render_context *r, audio_context *a) {
        game_state *loaded = test_level_new();
        loaded->setup(st, r, a); // the test level, its common tail and factory
        state_free(loaded);
        player_spawn(st, 568, 150); // over the pit
        box_refresh(&st->player.box);
    };
    {
        scripted_events script;
        scripted_events_guard guard(&script);
        script.timer(600);
        app_run_state(first, render, audio, prof);
    }
    EXPECT_EQ(first->phase, PHASE_FADE_OUT) << "ended by the death timer";
    EXPECT_EQ(first->next, test_level_new);
    EXPECT_EQ(prof->deaths_total, 1);
    EXPECT_EQ(prof->deaths[0][1], 1);
    EXPECT_EQ(deaths_since_map, 1);
    EXPECT_EQ(prof->coins[0][1][0], 0);
    EXPECT_TRUE(level_last_run_died());
    state_free(first);

    game_state *again = test_level_new();
    again->draw[PHASE_MAIN] = counting_draw;
    drawn = {};
    {
        scripted_events script;
        scripted_events_guard guard(&script);
        script.timer(160);
        app_run_state(again, render, audio, prof);
    }
    EXPECT_EQ(again->draw[PHASE_FADE_IN], level_draw_death_intro);
    EXPECT_EQ(drawn.fade_in, 152);
    EXPECT_EQ(drawn.main, 160 - 152);
    EXPECT_FALSE(level_last_run_died()) << "it ended without a death";
    state_free(again);
    delete prof;
    level_transition_bitmaps_destroy();
}

} // namespace
