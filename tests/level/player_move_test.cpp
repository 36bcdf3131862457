/*
 * Tests the player's movement, jump and bounce code per character, either by driving a rig frame
 * by frame with held-action bit masks or by calling player_jump_physics,
 * player_move_ground/air/free, player_bounce_*, player_wall_kick and player_stop_at_walls on a
 * bare, value-initialised player or game_state. `standing` builds a rig for one character and
 * settles it until it has ground contact. `jump` follows one jump from that state to its landing
 * and measures it. Every rig is made after clearing the tongue counters, and each test frees its
 * rig or deletes its state before it ends.
 */
#include "level/player_move.h"

#include <gtest/gtest.h>

#include <cmath>

#include "level/characters.h"
#include "level/tongue.h"
#include "level/zones.h"
#include "tests/level/player_harness.h"

namespace {
// Held-action masks, combined with | into one rig_frame input; an input of 0 holds nothing.
constexpr uint32_t JUMP = held(ACTION_JUMP);
constexpr uint32_t RIGHT = held(ACTION_RIGHT);
constexpr uint32_t LEFT = held(ACTION_LEFT);
constexpr uint32_t RUN = held(ACTION_RUN);

// Spawns the character at (32, 224) and runs three idle frames so it settles on the floor. A rig
// that did not land only fails the expectation and is still returned.
player_rig *standing(int character) {
    tongue_counters_clear();
    player_rig *rig = rig_new(character, 32, 224);
    for (int i = 0; i < 3; i++)
        rig_frame(rig, 0);
    EXPECT_NE(rig->state->player.contact.ground, 0);
    return rig;
}

// Measurements of one jump; screen y grows downward, so the highest point is the smallest box.y.
struct jump_result {
    // Pixels from the start y up to the highest y reached.
    float rise;
    int top_frame;    // frame of the highest point, the jump frame being 1
    int hover;        // frames the apex counter grew
    float timed_fall; // pixels of the timed fall's frames
    int landing;      // frames after the jump frame until the ground contact
};

// Jumps from standing (or from the speed the rig already has) holding jump for
// hold_frames and `extra` throughout, and follows the jump until it lands.
jump_result jump(player_rig *rig, int hold_frames, uint32_t extra = 0) {
    player *p = &rig->state->player;
    const float start = p->box.y;
    float top = start;
    jump_result r{};
    // Holds the counter from before each frame, so a hover frame is one whose step raised the
    // counter while in JUMP_APEX.
    float apex_counter = 0;
    // Bounded at 599 frames; a jump that never lands leaves landing at 0 and the rise measured
    // over all of them.
    for (int f = 1; f < 600; f++) {
        // Taken before the frame, so the pixels added below are the ones this frame's timed-fall
        // step moves.
        const bool timed = p->jump_phase == JUMP_FALL && p->fall_frames > 0;
        const float before = p->box.y;
        apex_counter = p->apex_counter;
        rig_frame(rig, (f <= hold_frames ? JUMP : 0) | extra);
        if (timed) r.timed_fall += p->box.y - before;
        if (p->jump_phase == JUMP_APEX && p->apex_counter > apex_counter) r.hover++;
        if (p->box.y < top) {
            top = p->box.y;
            r.top_frame = f;
        }
        // Frame 1 is skipped because it can still carry the contact from standing.
        if (f > 1 && p->contact.ground != 0) {
            r.landing = f - 1;
            break;
        }
    }
    // Positive when the body went up, since start and top are y values with top the smaller.
    r.rise = start - top;
    return r;
}
} // namespace

// For each character, in order: a tapped jump, a held jump with its timing, and a held jump from
// run speed.
TEST(PlayerJump, RiseHoverAndLandingPerCharacter) {
    struct row {
        float tap, held_rise;
        int top, hover;
        float timed_fall;
        int landing;
        float run_rise;
        int run_landing;
    };
    // Rows indexed by character, with columns in the order of `row`.
    const row want[CHAR_COUNT] = {
        {21.25f, 74.75f, 29, 0, 50, 59, 87.75f, 66},
        {17.00f, 85.25f, 33, 0, 40, 69, 101.25f, 78},
        {36.25f, 58.75f, 35, 0, 50, 61, 71.25f, 70},
        {38.60f, 77.00f, 40, 9, 58, 77, 96.10f, 90},
        {31.50f, 70.50f, 29, 9, 60, 64, 82.50f, 72},
        {18.75f, 65.25f, 26, 52, 50, 105, 72.25f, 108},
        {40.25f, 91.25f, 39, 0, 70, 68, 112.25f, 82},
    };
    for (int c = 0; c < CHAR_COUNT; c++) {
        const row &w = want[c];
        player_rig *rig = standing(c);
        // hold_frames of 1 presses jump on the first frame only.
        const jump_result tap = jump(rig, 1);
        EXPECT_NEAR(tap.rise, w.tap, 1e-3) << "char " << c;
        rig_free(rig);

        rig = standing(c);
        const jump_result hj = jump(rig, 1000);
        EXPECT_NEAR(hj.rise, w.held_rise, 1e-3) << "char " << c;
        EXPECT_EQ(hj.top_frame, w.top) << "char " << c;
        EXPECT_EQ(hj.hover, w.hover) << "char " << c;
        EXPECT_NEAR(hj.timed_fall, w.timed_fall, 1e-3) << "char " << c;
        // Landing frames may be off by one either way.
        EXPECT_NEAR(hj.landing, w.landing, 1) << "char " << c;
        // The held jump's first sound: 107 for Grenzel and 35 for every other character.
        EXPECT_EQ(rig->sounds[0], c == CHAR_GRENZEL ? 107 : 35);
        rig_free(rig);

        // At run max the jump is the 1.3 one and free fall takes a fifth of gravity.
        rig = standing(c);
        // Two hundred frames of right plus run bring each character to run_max, which the next
        // line checks.
        for (int i = 0; i < 200; i++)
            rig_frame(rig, RIGHT | RUN);
        EXPECT_FLOAT_EQ(rig->state->player.motion_x.speed, CHAR_STATS[c].run_max);
        const jump_result rj = jump(rig, 1000, RIGHT | RUN);
        EXPECT_NEAR(rj.rise, w.run_rise, 1e-3) << "char " << c;
        EXPECT_NEAR(rj.landing, w.run_landing, 1) << "char " << c;
        rig_free(rig);
    }
}

// After landing with jump still held, no new jump starts; a one-frame release followed by a press
// starts one.
TEST(PlayerJump, HoldingThroughALandingDoesNotJumpAgain) {
    player_rig *rig = standing(CHAR_PIMBOR);
    jump(rig, 1000);
    player *p = &rig->state->player;
    for (int i = 0; i < 60; i++)
        rig_frame(rig, JUMP);
    EXPECT_EQ(p->jump_phase, JUMP_READY);
    EXPECT_NE(p->contact.ground, 0);
    EXPECT_EQ(p->jump_press_frames, 16); // counts on the ground, capped
    // The release that lets the next press count.
    rig_frame(rig, 0);
    rig_frame(rig, JUMP);
    EXPECT_EQ(p->jump_phase, JUMP_IMPULSE);
    rig_free(rig);
}

// Frame 1 still carries the last ground contact and refills the grace of 4;
// the three frames after it count it down to 1, the fifth finds it at 0.
TEST(PlayerJump, GroundGraceAllowsFourFramesAfterLeavingTheGround) {
    // `late` is the frame of the press after the floor disappears; presses on frames 1 to 4 start
    // a jump, and presses on 5 and 6 do not.
    for (int late = 1; late <= 6; late++) {
        player_rig *rig = standing(CHAR_PIMBOR);
        player *p = &rig->state->player;
        rig->collide = false; // the floor is gone: the player walks off a ledge
        // Hanging in the air keeps the floor's blocks out of the wall probe.
        rig->state->fps = 0;
        // No vertical speed, so together with fps 0 the body stays where it stood.
        p->motion_y.speed = 0;
        // late - 1 idle frames before the press.
        for (int i = 1; i < late; i++)
            rig_frame(rig, 0);
        rig_frame(rig, JUMP);
        EXPECT_EQ(p->jump_phase == JUMP_IMPULSE, late <= 4) << "frame " << late;
        rig_free(rig);
    }
}

// Orlavi, while standing, is put into a timed fall with 10 frames left to run.
TEST(PlayerJump, LandingDuringTheTimedFallKeepsItsPhase) {
    player_rig *rig = standing(CHAR_ORLAVI);
    player *p = &rig->state->player;
    p->jump_phase = JUMP_FALL;
    p->fall_frames = 10;
    p->impulse_speed = 2.5f;
    p->motion_y.accel = 0; // as the hover leaves it
    for (int i = 0; i < 10; i++) {
        rig_frame(rig, 0);
        EXPECT_EQ(p->jump_phase, JUMP_FALL) << i;
        EXPECT_NE(p->contact.ground, 0);
        // Exactly the impulse speed on every frame, even with ground contact.
        EXPECT_EQ(p->motion_y.speed, 2.5f); // pressed down at the impulse speed
    }
    rig_frame(rig, JUMP); // fall frames used up: the phase only now returns
    EXPECT_EQ(p->jump_phase, JUMP_READY);
    rig_frame(rig, 0);
    rig_frame(rig, JUMP);
    EXPECT_EQ(p->jump_phase, JUMP_IMPULSE);
    rig_free(rig);
}

// Worked numbers: at x speed 1.6 the accel is a fifth of 3.5 (0.7), and at -1.5 it is the full
// 3.5. In the timed fall the accel stays 0 at rest but is a tenth of 3.5 (0.35) at speed 2.0. The
// y speed stays 2.5, and fall_frames drops by one per call, 5 to 3 over the two calls.
TEST(PlayerJump, RunningGravityShares) {
    player p{};
    p.jump_phase = JUMP_READY;
    p.motion_x.speed = 1.6f;
    player_jump_physics(&p, 3.5f);
    EXPECT_FLOAT_EQ(p.motion_y.accel, 0.7f);
    p.motion_x.speed = -1.5f;
    player_jump_physics(&p, 3.5f);
    EXPECT_FLOAT_EQ(p.motion_y.accel, 3.5f);
    p.jump_phase = JUMP_FALL;
    p.fall_frames = 5;
    p.impulse_speed = 2.5f;
    p.motion_y.accel = 0;
    player_jump_physics(&p, 3.5f);
    EXPECT_EQ(p.motion_y.accel, 0.0f); // the slow timed fall keeps no gravity
    p.motion_x.speed = 2.0f;
    player_jump_physics(&p, 3.5f);
    EXPECT_FLOAT_EQ(p.motion_y.accel, 0.35f);
    EXPECT_EQ(p.motion_y.speed, 2.5f);
    EXPECT_EQ(p.fall_frames, 3);
    player_start_jump(&p, true, 1.0f);
    EXPECT_EQ(p.jump_phase, JUMP_FALL); // a jump starts only from JUMP_READY
}

// With ceiling contact the y speed and impulse frames are zeroed and y is rounded up (100.4 to
// 101). Below 0.1 of sideways speed the jump moves on to JUMP_APEX with no held frames; at 0.1 and
// above it stays JUMP_IMPULSE with 12 held frames.
TEST(PlayerJump, CeilingKeepsTheRiseOnlyWhileMovingSideways) {
    for (float vx : {0.0f, 0.09f, -0.05f, 0.1f, 1.0f, -2.0f}) {
        player p{};
        p.jump_phase = JUMP_READY;
        player_start_jump(&p, true, 1.0f);
        p.jump_held = 1;
        p.motion_x.speed = vx;
        p.contact.ceiling = 2;
        p.box.y = 100.4f;
        player_jump_physics(&p, 3.5f);
        EXPECT_EQ(p.motion_y.speed, 0);
        EXPECT_EQ(p.impulse_frames, 0);
        EXPECT_EQ(p.box.y, 101.0f);
        // 0.1 itself counts as moving.
        const bool still = std::fabs(vx) < 0.1f;
        EXPECT_EQ(p.jump_phase, still ? JUMP_APEX : JUMP_IMPULSE) << vx;
        EXPECT_EQ(p.held_frames, still ? 0 : 12) << vx;
    }
}

// Brimvi starts ARMED on the ground, becomes READY only after jump is released in the air, and the
// next press uses it.
TEST(PlayerJump, DoubleJumpArmsOnTheGroundAndFiresAfterARelease) {
    player_rig *rig = standing(CHAR_BRIMVI);
    player *p = &rig->state->player;
    EXPECT_EQ(p->double_jump, DOUBLE_JUMP_ARMED);
    rig_frame(rig, JUMP);
    rig_frame(rig, JUMP);
    EXPECT_EQ(p->double_jump, DOUBLE_JUMP_ARMED); // held: nothing yet
    rig_frame(rig, 0);
    EXPECT_EQ(p->double_jump, DOUBLE_JUMP_READY);
    rig_frame(rig, JUMP);
    EXPECT_EQ(p->double_jump, DOUBLE_JUMP_USED);
    EXPECT_EQ(p->jump_phase, JUMP_IMPULSE);
    // Sixteen impulse frames, one of them already spent in the frame of the press.
    EXPECT_EQ(p->impulse_frames, 16 - 1);
    EXPECT_EQ(p->held_frames, 22);
    rig_free(rig);

    // Characters without it never arm.
    rig = standing(CHAR_PIMBOR);
    rig_frame(rig, JUMP);
    rig_frame(rig, 0);
    EXPECT_EQ(rig->state->player.double_jump, DOUBLE_JUMP_NONE);
    rig_free(rig);

    // Grenzel's double jump plays its second-jump sound.
    rig = standing(CHAR_GRENZEL);
    rig_frame(rig, JUMP);
    rig_frame(rig, 0);
    rig_frame(rig, JUMP);
    // Grenzel's first jump plays 107 and its double jump plays 108.
    ASSERT_EQ(rig->sound_count, 2);
    EXPECT_EQ(rig->sounds[0], 107);
    EXPECT_EQ(rig->sounds[1], 108);
    rig_free(rig);
}

// A stomp gives 6/14 impulse/held frames, or 7/15 with jump held; a high bounce with jump held
// gives 21/42.
TEST(PlayerBounce, StompAndHighBounces) {
    // Value-initialised on the heap, so every field not set below is zero; it is deleted at the
    // end.
    auto *s = new game_state{};
    s->player.jump_phase = JUMP_IMPULSE;
    player_bounce_stomp(s);
    EXPECT_EQ(s->player.jump_phase, JUMP_IMPULSE); // a bounce starts over from any phase
    EXPECT_EQ(s->player.impulse_frames, 6);
    EXPECT_EQ(s->player.held_frames, 14);
    EXPECT_EQ(s->player.sound, 0); // no sound for the others
    s->player.jump_held = 1;
    player_bounce_stomp(s);
    EXPECT_EQ(s->player.impulse_frames, 7);
    EXPECT_EQ(s->player.held_frames, 15);
    player_bounce_high(s);
    EXPECT_EQ(s->player.impulse_frames, 21);
    EXPECT_EQ(s->player.held_frames, 42);
    delete s;
}

// For each character: the frames needed to reach walk_max on normal ground and on ice, the speed
// lost in one frame after letting go, and the frames needed to reach run_max.
TEST(PlayerMove, HorizontalRunUpAndSlowDown) {
    struct row {
        int walk_frames, run_frames;
        float slow;
        int ice_frames;
        float ice_slow;
    };
    const row want[CHAR_COUNT] = {
        {17, 42, 0.03f, 32, 0.003f},  {19, 44, 0.11f, 37, 0.0101f},   {14, 39, 0.22f, 28, 0.0202f},
        {18, 35, 0.11f, 35, 0.0101f}, {20, 38, 0.055f, 41, 0.00505f}, {18, 38, 0.17f, 36, 0.0152f},
        {39, 39, 0.22f, 78, 0.0202f},
    };
    // Returns the first frame on which the speed reaches max, or -1 if 399 frames do not reach it.
    auto frames_to = [](player_rig *rig, uint32_t keys, float max) {
        for (int f = 1; f < 400; f++) {
            rig_frame(rig, keys);
            if (rig->state->player.motion_x.speed >= max) return f;
        }
        return -1;
    };
    for (int c = 0; c < CHAR_COUNT; c++) {
        const char_stats &st = CHAR_STATS[c];
        for (int ice = 0; ice < 2; ice++) {
            player_rig *rig = standing(c);
            player *p = &rig->state->player;
            // Set after the rig has settled, before the run-up starts.
            p->ground_type = ice ? GROUND_ICE : GROUND_NORMAL;
            EXPECT_EQ(frames_to(rig, RIGHT, st.walk_max),
                      ice ? want[c].ice_frames : want[c].walk_frames)
                << "char " << c << " ice " << ice;
            // Exactly walk_max, so the run-up ends clamped and does not overshoot.
            EXPECT_EQ(p->motion_x.speed, st.walk_max);
            const float before = p->motion_x.speed;
            // One frame with nothing held, whose speed loss is compared with `slow` or `ice_slow`.
            rig_frame(rig, 0);
            EXPECT_NEAR(before - p->motion_x.speed, ice ? want[c].ice_slow : want[c].slow, 1e-6)
                << "char " << c;
            rig_free(rig);
        }
        player_rig *rig = standing(c);
        EXPECT_EQ(frames_to(rig, RIGHT | RUN, st.run_max), want[c].run_frames) << "char " << c;
        // Letting go of run clamps to the walk limit at once.
        rig_frame(rig, RIGHT);
        EXPECT_EQ(rig->state->player.motion_x.speed, st.walk_max);
        rig_free(rig);
    }
}

// In the air a max already raised to the run limit (3.6) is kept, friction is zeroed, and with
// nothing held the speed does not change.
TEST(PlayerMove, AirKeepsTheGroundLimitAndSpeed) {
    player p{};
    p.motion_x = {3.0f, 0, 3.6f, 0.01f};
    player_move_air(&p, 1.4f, 3.6f, 0.0875f);
    EXPECT_EQ(p.motion_x.max, 3.6f);
    EXPECT_EQ(p.motion_x.friction, 0);
    EXPECT_EQ(p.motion_x.speed, 3.0f);
    // A max at the walk limit stays at the walk limit.
    p.motion_x.max = 1.4f;
    player_move_air(&p, 1.4f, 3.6f, 0.0875f);
    EXPECT_EQ(p.motion_x.max, 1.4f);
}

TEST(PlayerMove, LeftAndRightTogether) {
    player p{};
    p.held_left = p.held_right = 1;
    player_move_ground(&p, 1.4f, 3.6f, 0.01f, 0.0875f, 0.02f);
    EXPECT_EQ(p.motion_x.speed, -0.0875f);
    p.motion_x.speed = 0;
    player_move_air(&p, 1.4f, 3.6f, 0.0875f);
    EXPECT_EQ(p.motion_x.speed, -0.0875f);
    player_move_free(&p, 1.4f);
    EXPECT_EQ(p.motion_x.speed, 1.4f);
    p.held_up = p.held_down = 1;
    player_move_free(&p, 1.4f);
    EXPECT_EQ(p.motion_y.speed, -1.4f);
}

// The view's left edge at 40.7 limits the body to x 40.
TEST(PlayerMove, LeftLimitClampsToTheView) {
    player_rig *rig = standing(CHAR_PIMBOR);
    player *p = &rig->state->player;
    rig->state->camera.view[0].x = 40.7f;
    p->motion_x.speed = -1.0f;
    rig_frame(rig, LEFT);
    // clamped to 40 and zeroed before the step; the step then adds one push left
    EXPECT_FLOAT_EQ(p->box.x, 40.0f - 0.0875f);
    EXPECT_FLOAT_EQ(p->motion_x.speed, -0.0875f);
    rig_frame(rig, 0);
    // On the next frame, with nothing held, the body is back at the limit.
    EXPECT_EQ(p->box.x, 40.0f);
    rig_free(rig);
}

// Up on a climb cell starts climbing, sets a climb speed of 1.4 and refills the ground grace to 4;
// a jump then ends the climb.
TEST(PlayerMove, ClimbStartsWithUpOrDownAndEndsWithJump) {
    player_rig *rig = standing(CHAR_PIMBOR);
    player *p = &rig->state->player;
    p->on_climb_cell = 1;
    p->motion_x.speed = 1.0f;
    rig_frame(rig, held(ACTION_UP) | RIGHT | LEFT);
    EXPECT_EQ(p->climbing, 1);
    // left and right together climb right (the ground friction still applies)
    EXPECT_FLOAT_EQ(p->motion_x.speed, 1.4f - 0.01f);
    EXPECT_EQ(p->motion_y.speed, -1.4f);
    EXPECT_EQ(p->ground_grace, 4);
    // An idle frame while climbing leaves neither vertical speed nor gravity.
    rig_frame(rig, 0);
    EXPECT_EQ(p->motion_y.speed, 0);
    EXPECT_EQ(p->motion_y.accel, 0);
    rig_frame(rig, JUMP);
    EXPECT_EQ(p->climbing, 0);
    EXPECT_EQ(p->jump_phase, JUMP_IMPULSE); // the grace of the climb lets it jump at once
    rig_free(rig);

    // Grenzel does not start climbing from the same input.
    rig = standing(CHAR_GRENZEL);
    rig->state->player.on_climb_cell = 1;
    rig_frame(rig, held(ACTION_UP));
    EXPECT_EQ(rig->state->player.climbing, 0);
    rig_free(rig);
}

namespace {
// One zone holding one wall block.
void wall_state(game_state *s, float x, float w) {
    // One block x wide w, from y 0 to 240, in a zone closed over a 512 by 272 area.
    zone_set_count(s, 1);
    zone_add_block(s, 0, static_cast<int32_t>(x), 0, static_cast<int32_t>(w), 240, 1, TOP_FLAT, 1,
                   1);
    zone_close(s, 0, 0, 0, 512, 272, 1, 0);
}
} // namespace

// A kick needs the wall on the faced side within reach, jump held with at most one press frame,
// and a phase other than JUMP_IMPULSE. A wall within reach re-arms a used double jump even when no
// kick follows.
TEST(PlayerWallKick, NeedsTheFacedWallJumpAndNoImpulse) {
    struct row {
        float wall_x; // the wall's left edge; the body's right edge is at 112
        int jump_held, press, phase;
        bool blocked, kicks;
    };
    const row cases[] = {
        {114, 1, 1, JUMP_READY, true, true},    {114, 1, 0, JUMP_FALL, true, true},
        {114, 1, 1, JUMP_APEX, true, true},     {115, 1, 1, JUMP_READY, false, false},
        {114, 0, 0, JUMP_READY, true, false},   {114, 1, 2, JUMP_READY, true, false},
        {114, 1, 1, JUMP_IMPULSE, true, false},
    };
    for (const row &r : cases) {
        auto *s = new game_state{};
        s->profile.character = CHAR_BRIMVI;
        wall_state(s, r.wall_x, 16);
        // Spawned at (100, 100); wall_x 114 leaves a two-pixel gap to the body's right edge and
        // counts, while 115 leaves three and does not.
        player_spawn(s, 100, 100);
        player *p = &s->player;
        box_refresh(&p->box);
        p->jump_held = r.jump_held;
        p->jump_press_frames = r.press;
        p->jump_phase = r.phase;
        // Starting USED makes the re-arm on a reached wall visible.
        p->double_jump = DOUBLE_JUMP_USED;
        p->motion_x.speed = 1.0f;
        p->motion_y.speed = 2.0f;
        player_wall_kick(s, p);
        EXPECT_EQ(p->double_jump, r.blocked ? DOUBLE_JUMP_ARMED : DOUBLE_JUMP_USED) << r.wall_x;
        if (r.kicks) {
            EXPECT_EQ(p->sound, 36);
            EXPECT_EQ(p->wall_kick_timer, 15);
            EXPECT_EQ(p->motion_y.speed, 0);
            // The kick reverses the x speed to -2 and moves the body two pixels away from the wall
            // (98 to 110).
            EXPECT_EQ(p->motion_x.speed, -2.0f);
            EXPECT_EQ(p->box.x, 98.0f);
            EXPECT_EQ(p->box.x2, 110.0f);
            EXPECT_EQ(p->jump_phase, JUMP_IMPULSE);
            EXPECT_EQ(p->impulse_frames, 19); // always a held stomp bounce
            EXPECT_EQ(p->held_frames, 26);
        } else {
            // No kick: the sound stays -1 and the x speed is unchanged.
            EXPECT_EQ(p->sound, -1);
            EXPECT_EQ(p->wall_kick_timer, 0);
            EXPECT_EQ(p->motion_x.speed, 1.0f);
        }
        delete s;
    }
    // Facing left, only the wall on the left counts.
    for (int facing = 0; facing < 2; facing++) {
        auto *s = new game_state{};
        wall_state(s, 85, 14); // right edge 99, one pixel left of the body
        player_spawn(s, 100, 100);
        box_refresh(&s->player.box);
        s->player.sprite.flags = facing;
        s->player.jump_held = 1;
        player_wall_kick(s, &s->player);
        EXPECT_EQ(s->player.sound, facing ? -1 : 36);
        delete s;
    }
}

// Pimbor hangs next to a block at x 46. Once its ground grace runs out, a jump press kicks off the
// block, and the 10-frame timer holds off any further try until its last frame.
TEST(PlayerWallKick, CooldownBlocksTheNextTry) {
    tongue_counters_clear();
    player_rig *rig = rig_new(CHAR_PIMBOR, 32, 224);
    player *p = &rig->state->player;
    zone_add_block(rig->state, 0, 46, 0, 16, 240, 1, TOP_FLAT, 1, 1);
    rig->collide = false;
    rig->state->fps = 0; // the body hangs in the air: no gravity, no floor
    p->motion_y.speed = 0;
    for (int i = 0; i < 5; i++)
        rig_frame(rig, 0); // the ground grace runs out
    rig_frame(rig, JUMP);
    ASSERT_EQ(rig->sound_count, 1);
    EXPECT_EQ(rig->sounds[0], 36);
    // Already 10 after the frame that kicked, against 15 from a direct call.
    EXPECT_EQ(p->wall_kick_timer, 10);
    // A try would lower a used double jump; none happens during the cooldown.
    for (int i = 0; i < 9; i++) {
        p->double_jump = DOUBLE_JUMP_USED;
        rig_frame(rig, 0);
        EXPECT_EQ(p->double_jump, DOUBLE_JUMP_USED) << i;
    }
    p->double_jump = DOUBLE_JUMP_USED;
    rig_frame(rig, 0); // the timer reaches 0 in this frame's step
    EXPECT_EQ(p->double_jump, DOUBLE_JUMP_ARMED);
    rig_free(rig);
}

// Krobb's jump resets a squashed sprite to a scale of 1 on both axes, while standing keeps the
// squash.
TEST(PlayerJump, KrobbRisesUnsquashed) {
    player_rig *rig = standing(CHAR_KROBB);
    player *p = &rig->state->player;
    p->sprite.scale_x = 1.3f;
    p->sprite.scale_y = 0.7f;
    rig_frame(rig, 0);
    EXPECT_EQ(p->sprite.scale_x, 1.3f); // standing keeps the squash
    rig_frame(rig, JUMP);
    EXPECT_EQ(p->sprite.scale_x, 1.0f);
    EXPECT_EQ(p->sprite.scale_y, 1.0f);
    rig_free(rig);
}

// Contact on the right does not stop leftward speed; contact on the left does, and with both
// contacts rightward speed is zeroed too.
TEST(PlayerMove, StopAtWalls) {
    player p{};
    p.motion_x.speed = -1;
    p.contact.right = 1;
    player_stop_at_walls(&p);
    EXPECT_EQ(p.motion_x.speed, -1);
    p.contact.left = 1;
    player_stop_at_walls(&p);
    EXPECT_EQ(p.motion_x.speed, 0);
    p.motion_x.speed = 1;
    player_stop_at_walls(&p);
    EXPECT_EQ(p.motion_x.speed, 0);
}

// With fps 0, thirty frames leave the body at its spawn y with no ground contact, so a jump press
// leaves the phase at JUMP_READY.
TEST(PlayerMove, BeforeTheFrameRateIsMeasuredNothingFalls) {
    tongue_counters_clear();
    player_rig *rig = rig_new(CHAR_PIMBOR, 32, 224);
    rig->state->fps = 0;
    for (int i = 0; i < 30; i++)
        rig_frame(rig, 0);
    EXPECT_EQ(rig->state->player.box.y, 224.0f);
    EXPECT_EQ(rig->state->player.contact.ground, 0); // so no jump can start either
    rig_frame(rig, JUMP);
    EXPECT_EQ(rig->state->player.jump_phase, JUMP_READY);
    rig_free(rig);
}
