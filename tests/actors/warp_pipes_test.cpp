/*
 * Checks warp pipes. Entering needs the player to overlap a 2-px band at the pipe's top, and to
 * hold down unless the pipe is a door. Entering hides the player, stops them, plays SND_PIPE at
 * the pipe's centre and arms a 60-frame timer. When level_tick_timers runs that wait out, a pipe
 * with a target state fades out to it, while a teleport or cannon puts the player back at the
 * destination. Further tests cover the pool limit, the sinking picture for each character and
 * costume, and a full app_run_state run that checks coins reach the profile.
 */
#include "actors/warp_pipes.h"

#include <allegro5/allegro.h>

#include "actors/coins.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/runner.h"
#include "core/settings.h"
#include "frames/frames.h"
#include "level/update.h"
#include "tests/actors/actor_fixture.h"
#include "tests/level/level_fixture.h"
#include "tests/support/scripted_events.h"
#include "tests/support/still_clock.h"

namespace {
// The pipes are given this factory as their target, and the tests compare s->next against this
// same pointer.
game_state *room_factory() {
    return state_new_default();
}

class WarpPipes : public ActorTest {
  protected:
    // The player standing on the pipe at (100, 100).
    void stand_on_pipe() {
        // The player is 16 high, so y 84 puts its feet at 100, the pipe's top.
        place_player(110, 84);
        s->player.down_now = 0;
    }
    void enter_check() { warp_pipes_enter_check(s, s->warp_pipes.box, s->warp_pipes.count); }
    // Level frames of the timer step until the pipe's wait ends.
    void wait_frames(int n) {
        for (int f = 0; f < n; f++)
            level_tick_timers(s);
    }
};
} // namespace

TEST_F(WarpPipes, EnteringNeedsTheTopBandAndDownUnlessItIsADoor) {
    struct row {
        const char *what;
        bool door;
        float player_y;
        bool down, dying;
        bool entered;
    };
    // The band is (100, 99, 32, 2); the player is 16 high.
    const row rows[] = {
        {"walking onto a pipe", false, 84, false, false, false},
        {"holding down on it", false, 84, true, false, true},
        {"a door, just standing", true, 84, false, false, true},
        {"a door, landing on it", true, 85.5f, false, false, true},
        {"a door, just above the band", true, 83, false, false, false},
        {"holding down while dying", false, 84, true, true, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->warp_pipes.count = 0;
        s->sounds.count = 0;
        if (r.door)
            warp_pipe_spawn_door_to_state(s, 100, 100, frame_warp_entry_a, room_factory);
        else
            warp_pipe_spawn_to_state(s, 100, 100, frame_warp_entry_a, room_factory);
        place_player(110, r.player_y);
        player &p = s->player;
        p.down_now = r.down;
        p.dying = r.dying;
        p.visible = 1;
        // The speeds and tongue are set up front, so that entering can be seen clearing them.
        p.motion_x.speed = 2;
        p.motion_y.speed = 1;
        p.tongue_state = TONGUE_OUT;
        enter_check();
        EXPECT_EQ(s->warp_pipes.entered[0], r.entered);
        EXPECT_EQ(p.visible, r.entered ? 0 : 1);
        EXPECT_EQ(sounds_of(SND_PIPE), r.entered ? 1 : 0);
        if (r.entered) {
            // The sound comes from the pipe's centre, 100 + 32 / 2 = 116.
            EXPECT_FLOAT_EQ(s->sounds.xs[0], 116);
            EXPECT_EQ(p.motion_x.speed, 0.0f);
            EXPECT_EQ(p.motion_y.speed, 0.0f);
            EXPECT_EQ(p.tongue_state, TONGUE_IDLE);
            EXPECT_EQ(s->warp_pipes.timer[0].frames, 60);
        }
    }
    s->player.dying = 0;
}

TEST_F(WarpPipes, APipeWithATargetHandsOverAfterItsWait) {
    warp_pipe_spawn_to_state(s, 100, 100, frame_warp_entry_b, room_factory);
    stand_on_pipe();
    s->player.down_now = 1;
    enter_check();
    // Clearing next first means the later check proves that the pipe set it.
    s->next = nullptr;
    // After the entering check, the handover comes on the 59th level frame, not the 58th.
    wait_frames(58);
    EXPECT_NE(s->phase, PHASE_FADE_OUT);
    wait_frames(1);
    EXPECT_EQ(s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(s->next, room_factory);
    EXPECT_EQ(s->player.visible, 0) << "nothing else happens";
    // Once a pipe is marked entered, a second check plays no sound.
    enter_check();
    EXPECT_EQ(sounds_of(SND_PIPE), 1) << "a pipe is entered once";
}

TEST_F(WarpPipes, TeleportsAndCannonsPutThePlayerOutAtTheDestination) {
    struct row {
        const char *what;
        float vx, vy;
        int sound;
        float speed_x;
        bool bounced;
    };
    // A cannon with zero velocity behaves like a teleport: it plays SND_PIPE, leaves no dust and
    // gives no speed. A shot with negative vy starts a jump, so its vertical speed is not
    // compared.
    const row rows[] = {
        {"teleport", 0, 0, SND_PIPE, 0, false},
        {"cannon at rest is a teleport", 0, 0, SND_PIPE, 0, false},
        {"cannon shooting up", 4, -5, SND_CANNON, 4, true},
        {"cannon shooting down", -3, 2, SND_CANNON, -3, false},
        {"cannon shooting flat", 6, 0, SND_CANNON, 6, false},
    };
    for (int k = 0; k < 5; k++) {
        const row &r = rows[k];
        SCOPED_TRACE(r.what);
        s->warp_pipes.count = 0;
        if (k == 0)
            warp_pipe_spawn_teleport(s, 100, 100, frame_warp_entry_c, 927, 192);
        else
            warp_pipe_spawn_cannon(s, 100, 100, frame_warp_entry_c, 927, 192, r.vx, r.vy);
        stand_on_pipe();
        s->player.down_now = 1;
        s->player.dust_frames = 0;
        s->player.jump_phase = JUMP_READY;
        enter_check();
        // Clearing the sounds after entering leaves only the sound played on exit to be checked.
        s->sounds.count = 0;
        wait_frames(59);
        player &p = s->player;
        EXPECT_FLOAT_EQ(p.box.x, 927);
        EXPECT_FLOAT_EQ(p.box.y, 192);
        // The player is 12 wide, so its centre is at 927 + 6 = 933.
        EXPECT_FLOAT_EQ(p.box.cx, 933) << "refreshed";
        EXPECT_EQ(p.visible, 1);
        ASSERT_EQ(s->sounds.count, 1);
        EXPECT_EQ(s->sounds.ids[0], r.sound);
        EXPECT_FLOAT_EQ(s->sounds.xs[0], 933);
        EXPECT_FLOAT_EQ(p.motion_x.speed, r.speed_x);
        EXPECT_EQ(p.dust_frames, r.sound == SND_CANNON ? 55 : 0);
        if (r.sound == SND_CANNON && !r.bounced) {
            EXPECT_FLOAT_EQ(p.motion_y.speed, r.vy);
        }
        EXPECT_EQ(p.jump_phase != JUMP_READY, r.bounced) << "only an upward shot starts a jump";
        EXPECT_EQ(s->phase, PHASE_MAIN);
    }
}

TEST_F(WarpPipes, TheSeventeenthPipeIsNotCreated) {
    // One spawn more than WARP_PIPE_MAX is attempted, and the count stays at the maximum.
    for (int i = 0; i < WARP_PIPE_MAX + 1; i++)
        warp_pipe_spawn_teleport(s, 40.0f * i, 100, frame_warp_entry_d, 0, 0);
    EXPECT_EQ(s->warp_pipes.count, WARP_PIPE_MAX);
    // The picture box starts 32 px above the pipe's top at 100, with its sprite anchored at the
    // bottom.
    EXPECT_FLOAT_EQ(s->warp_pipes.picture_box[3].y, 68);
    EXPECT_EQ(s->warp_pipes.sprite[3].anchor, ANCHOR_BOTTOM);
    EXPECT_EQ(s->warp_pipes.sprite[3].anim.getter, frame_warp_entry_d);
}

TEST_F(WarpPipes, SinkingPicturesByCharacterAndCostume) {
    const int32_t normal[7] = {BMP_PIMBOR_DOWN_PIPE, BMP_DALVET_DOWN_PIPE,  BMP_BRIMVI_DOWN_PIPE,
                               BMP_KROBB_DOWN_PIPE,  BMP_SKAVVIT_DOWN_PIPE, BMP_PRINCESS_DOWN_PIPE,
                               BMP_GRENZEL_DOWN_PIPE};
    const int32_t old[7] = {BMP_OLD_PIMBOR_PIPE, BMP_OLD_DALVET_PIPE,  BMP_OLD_BRIMVI_PIPE,
                            BMP_OLD_KROBB_PIPE,  BMP_OLD_SKAVVIT_PIPE, BMP_OLD_ORLAVI_PIPE,
                            BMP_OLD_GRENZEL_PIPE};
    for (int c = 0; c < 7; c++) {
        EXPECT_EQ(warp_pipe_picture(c, false), normal[c]);
        EXPECT_EQ(warp_pipe_picture(c, true), old[c]);
    }
    // Out-of-range characters, down to the most negative int32, fall back to the first character's
    // picture in both costumes.
    for (int32_t bad : {-1, 7, 1000, -2147483647 - 1}) {
        EXPECT_EQ(warp_pipe_picture(bad, false), BMP_PIMBOR_DOWN_PIPE) << bad;
        EXPECT_EQ(warp_pipe_picture(bad, true), BMP_OLD_PIMBOR_PIPE) << bad;
    }
}

TEST_F(WarpPipes, ThePictureSinksIntoThePipeAndOnBelowIt) {
    settings_reset();
    render_context *render = fixture_render_create();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP *pic = al_create_bitmap(8, 8);
    al_set_target_bitmap(pic);
    al_clear_to_color(al_map_rgb(255, 0, 0));
    render->bitmaps[BMP_PIMBOR_DOWN_PIPE] = pic;
    warp_pipe_spawn_teleport(s, 100, 100, frame_warp_entry_a, 300, 50);
    warp_pipe_spawn_teleport(s, 200, 100, frame_warp_entry_a, 300, 50);
    stand_on_pipe();
    s->player.down_now = 1;
    s->player.character = 99; // an unchecked save: shown as the first character
    enter_check();
    const box &b = s->warp_pipes.picture_box[0];
    // Sixty draws with timer ticks sink the entered pipe's picture from 68 to 98, which is 0.5 px
    // a frame.
    for (int f = 0; f < 60; f++) {
        al_set_target_bitmap(render->screen);
        al_clear_to_color(al_map_rgba(0, 0, 0, 0));
        warp_pipes_draw_sinking(s, s->warp_pipes.box, s->warp_pipes.count, -10, 0, render);
        level_tick_timers(s);
    }
    EXPECT_FLOAT_EQ(b.y, 98) << "30 px in the wait";
    EXPECT_FLOAT_EQ(s->warp_pipes.picture_box[1].y, 68) << "a pipe not entered stays";
    // Bottom-centred on (116, 130), shifted 10 px left: (102, 122)-(110, 130).
    const ALLEGRO_COLOR in = al_get_pixel(render->screen, 105, 126);
    const ALLEGRO_COLOR out = al_get_pixel(render->screen, 113, 126);
    EXPECT_GT(in.r, 0.9f);
    EXPECT_LT(out.a, 0.1f);
    EXPECT_EQ(s->player.visible, 1) << "out at the destination";
    // These extra draws are made without ticking the timers, yet the picture sinks 5 px more, so
    // the sinking advances with each draw call.
    for (int f = 0; f < 10; f++)
        warp_pipes_draw_sinking(s, s->warp_pipes.box, s->warp_pipes.count, 0, 0, render);
    EXPECT_FLOAT_EQ(b.y, 103) << "a spent teleport's picture keeps sinking";
    render->bitmaps[BMP_PIMBOR_DOWN_PIPE] = nullptr;
    al_set_target_bitmap(render->screen);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    // With the bitmap slot empty nothing is drawn, but the picture box still moves another 0.5 px.
    warp_pipes_draw_sinking(s, s->warp_pipes.box, s->warp_pipes.count, 0, 0, render);
    EXPECT_LT(al_get_pixel(render->screen, 116, 130).a, 0.1f) << "a missing picture draws nothing";
    EXPECT_FLOAT_EQ(b.y, 103.5f);
    al_destroy_bitmap(pic);
    fixture_render_destroy(render);
}

// Runs a state through app_run_state, with a real profile and audio, to check that coins collected
// before a pipe handover are kept in the profile that the run returns.
TEST(WarpPipeHandOver, CoinsCollectedBeforeThePipeReachTheProfile) {
    render_context *render = new render_context{};
    render->width = 480;
    render->height = 270;
    audio_context *audio = audio_create();
    profile *prof = profile_new();
    prof->world = 1;
    prof->stage = 2;
    game_state *st = state_alloc();
    // The input and draw hooks do nothing, so only the tick hook acts.
    st->input[0] = [](game_state *) {};
    st->draw[0] = [](game_state *, render_context *) {};
    st->tick[0] = [](game_state *t) {
        // The pipe count is zero only on the first tick, so the pipe, the coin and the entering
        // check happen once.
        if (t->warp_pipes.count == 0) {
            warp_pipe_spawn_to_state(t, 100, 100, frame_warp_entry_a, room_factory);
            box_make(&t->player.box, 110, 84, 12, 16);
            t->player.down_now = 1;
            // Coin 3 is collected before entering, and the final check finds it in the profile
            // under world 1, stage 2.
            coin_collect(t, 0, 0, 3);
            warp_pipes_enter_check(t, t->warp_pipes.box, t->warp_pipes.count);
        }
        level_tick_timers(t);
    };
    scripted_events script;
    // Both guards stay alive until the end of the test, so they cover the whole app_run_state
    // call.
    scripted_events_guard guard(&script);
    still_clock_guard still;
    script.timer(70);
    app_run_state(st, render, audio, prof);
    EXPECT_EQ(st->phase, PHASE_FADE_OUT);
    EXPECT_EQ(st->next, room_factory);
    // The coin collected in the state's copy of the profile shows up in prof after the run.
    EXPECT_EQ(prof->coins[1][2][3], 1) << "the copy comes back whole";
    // Everything the test created is freed here: the state, the profile, the audio context and the
    // render context.
    state_free(st);
    delete prof;
    audio_destroy(audio);
    delete render;
}
