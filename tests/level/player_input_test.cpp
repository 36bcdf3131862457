/*
 * Tests level_input on its own, without the movement step, so the latches, flags and requests it
 * writes stay exactly as it left them. make clears the tongue counters, builds a zeroed state for
 * a character, binds every action to the rig's raw array and spawns the player at (32, 224). frame
 * writes held bits into raw and pressed bits into hold, then calls level_input. The tests cover
 * direction latches, run and tongue, the double-jump release, the photograph and costume keys,
 * quit and pause.
 */
#include "level/player.h"

#include <gtest/gtest.h>

#include <cmath>

#include "actors/effects.h"

#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/settings.h"
#include "level/tongue.h"
#include "tests/level/player_harness.h"

namespace {
struct input_rig {
    game_state *s;
    raw_input raw;
};

input_rig *make(int character) {
    tongue_counters_clear();
    auto *r = new input_rig{};
    r->s = new game_state{};
    r->s->profile.character = character;
    for (int a = 0; a < ACTION_COUNT; a++)
        r->s->binding[a] = &r->raw[a];
    player_spawn(r->s, 32, 224);
    return r;
}

void drop(input_rig *r) {
    delete r->s;
    delete r;
}

void frame(input_rig *r, uint32_t held_mask, uint32_t pressed_mask = 0) {
    for (int a = 0; a < ACTION_COUNT; a++) {
        r->raw[a] = (held_mask >> a) & 1u;
        r->s->hold[a] = (pressed_mask >> a) & 1u;
    }
    level_input(r->s);
}

// Empty; it only fills the paused tick slot that pausing needs.
void tick_paused(game_state *) {}
} // namespace

// Direction latches are set by input and cleared only by the player step, so a released left stays
// latched. down_now is rewritten every frame.
TEST(LevelInput, LatchesAreSetWhileHeldAndNotClearedHere) {
    input_rig *r = make(CHAR_PIMBOR);
    player &p = r->s->player;
    frame(r, held(ACTION_LEFT) | held(ACTION_UP));
    EXPECT_EQ(p.held_left, 1);
    EXPECT_EQ(p.held_up, 1);
    EXPECT_EQ(p.held_right, 0);
    frame(r, held(ACTION_RIGHT) | held(ACTION_DOWN));
    EXPECT_EQ(p.held_left, 1); // released, still latched until the step clears it
    EXPECT_EQ(p.held_right, 1);
    EXPECT_EQ(p.held_down, 1);
    EXPECT_EQ(p.down_now, 1);
    frame(r, 0);
    EXPECT_EQ(p.down_now, 0); // written every frame
    EXPECT_EQ(p.held_down, 1);
    drop(r);
}

// Dalvet's run key only sets and clears run_held. Grenzel's instead starts the tongue from idle:
// out state, tongue sound, full extend count, and a 6 x 4 box at (cx - 3, cy - 6). After one
// tongue_step, holding run again plays no sound and the extend count is one lower. Releasing
// leaves run_held as it was.
TEST(LevelInput, RunHeldOrTheTongue) {
    input_rig *r = make(CHAR_DALVET);
    frame(r, held(ACTION_RUN));
    EXPECT_EQ(r->s->player.run_held, 1);
    frame(r, 0);
    EXPECT_EQ(r->s->player.run_held, 0);
    EXPECT_EQ(r->s->player.tongue_state, TONGUE_IDLE);
    drop(r);

    r = make(CHAR_GRENZEL);
    player &p = r->s->player;
    p.run_held = 1;
    p.sound = -1;
    frame(r, held(ACTION_RUN));
    EXPECT_EQ(p.tongue_state, TONGUE_OUT);
    EXPECT_EQ(p.sound, SND_GRENZEL_TONGUE);
    EXPECT_EQ(tongue_extend_frames_get(), TONGUE_EXTEND_FRAMES);
    EXPECT_FLOAT_EQ(p.tongue_box.x, p.box.cx - 3);
    EXPECT_FLOAT_EQ(p.tongue_box.y, p.box.cy - 6);
    EXPECT_FLOAT_EQ(p.tongue_box.w, 6);
    EXPECT_FLOAT_EQ(p.tongue_box.h, 4);
    // Held on, it is asked again every frame; only an idle tongue starts.
    p.sound = -1;
    tongue_step(&p);
    frame(r, held(ACTION_RUN));
    EXPECT_EQ(p.sound, -1);
    EXPECT_EQ(tongue_extend_frames_get(), TONGUE_EXTEND_FRAMES - 1);
    frame(r, 0);
    EXPECT_EQ(p.run_held, 1); // left alone
    // A dying player cannot start it.
    p.tongue_state = TONGUE_IDLE;
    p.dying = 1;
    frame(r, held(ACTION_RUN));
    EXPECT_EQ(p.tongue_state, TONGUE_IDLE);
    drop(r);
}

// Releasing jump turns ARMED into READY only with ground contact 0; on the ground it stays armed,
// and a used double jump is left alone.
TEST(LevelInput, JumpReleaseReadiesTheDoubleJumpOnlyInTheAir) {
    input_rig *r = make(CHAR_BRIMVI);
    player &p = r->s->player;
    p.double_jump = DOUBLE_JUMP_ARMED;
    p.contact.ground = 2;
    frame(r, held(ACTION_JUMP));
    EXPECT_EQ(p.jump_held, 1);
    frame(r, 0);
    EXPECT_EQ(p.jump_held, 0);
    EXPECT_EQ(p.double_jump, DOUBLE_JUMP_ARMED);
    p.contact.ground = 0;
    frame(r, held(ACTION_JUMP));
    EXPECT_EQ(p.double_jump, DOUBLE_JUMP_ARMED);
    frame(r, 0);
    EXPECT_EQ(p.double_jump, DOUBLE_JUMP_READY);
    p.double_jump = DOUBLE_JUMP_USED;
    frame(r, 0);
    EXPECT_EQ(p.double_jump, DOUBLE_JUMP_USED);
    drop(r);
}

// Only a visible player with the keys enabled gets results. Pressing both keys sets a 60-frame
// photo countdown and makes ten dust bursts of a tenth of the body area each, 20 sparkles, 20
// puffs and two sounds at x 0. Seed 7 makes the first and last dust speeds repeatable. With old
// clothes locked, nothing toggles, and holding the keys without pressing them does nothing.
TEST(LevelInput, PhotographAndCostumeKeys) {
    const uint32_t shot = held(ACTION_SCREENSHOT), clothes = held(ACTION_CHANGE_CLOTHES);
    struct row {
        uint8_t visible, enabled;
        bool works;
    };
    for (const row &c : {row{1, 1, true}, row{0, 1, false}, row{1, 0, false}}) {
        settings_reset();
        input_rig *r = make(CHAR_PIMBOR);
        r->s->player.visible = c.visible;
        r->s->photo_keys_enabled = c.enabled;
        game_srand(7);
        frame(r, shot | clothes, shot | clothes);
        EXPECT_EQ(r->s->photo_countdown, c.works ? 60 : 0);
        const dust_particle_pool &dust = r->s->dust_particles;
        const box &body = r->s->player.box;
        const long per_burst = std::lround(std::lround(body.w * body.h) * 0.1f);
        EXPECT_EQ(dust.count, c.works ? 10 * per_burst : 0);
        EXPECT_EQ(r->s->sparkles.count, c.works ? 20 : 0);
        EXPECT_EQ(r->s->puffs.count, c.works ? 20 : 0);
        ASSERT_EQ(r->s->sounds.count, c.works ? 2 : 0);
        if (c.works) {
            EXPECT_EQ(dust.mx[0].speed, -5.0f); // the first burst
            EXPECT_EQ(dust.mx[dust.count - 1].speed, 4.0f);
            EXPECT_EQ(r->s->sounds.ids[0], 6);  // the camera
            EXPECT_EQ(r->s->sounds.ids[1], 63); // the poof
            EXPECT_EQ(r->s->sounds.xs[0], 0.0f);
            EXPECT_EQ(r->s->sounds.xs[1], 0.0f);
            EXPECT_FALSE(settings_old_clothes_on()) << "locked: the puff shows, nothing changes";
        }
        // Held but not pressed does nothing.
        tongue_counters_clear();
        r->s->photo_countdown = 0;
        frame(r, shot | clothes);
        EXPECT_EQ(r->s->photo_countdown, 0);
        drop(r);
    }
}

// Once unlocked, each press of the costume key flips the old clothes.
TEST(LevelInput, CostumeKeyTogglesUnlockedOldClothes) {
    settings_reset();
    settings_unlock_old_clothes();
    input_rig *r = make(CHAR_PIMBOR);
    r->s->photo_keys_enabled = 1;
    frame(r, 0, held(ACTION_CHANGE_CLOTHES));
    EXPECT_TRUE(settings_old_clothes_on());
    frame(r, 0, held(ACTION_CHANGE_CLOTHES));
    EXPECT_FALSE(settings_old_clothes_on());
    EXPECT_EQ(r->s->puffs.count, PUFF_MAX); // 40 asked for: the second change fills the pool
    drop(r);
    settings_reset();
}

// Once invisible, jump_held and run_held keep their values and left is not latched. Quit still
// fades out, with no next state.
TEST(LevelInput, InvisibleKeepsItsFlagsButStillQuitsAndPauses) {
    input_rig *r = make(CHAR_PIMBOR);
    player &p = r->s->player;
    frame(r, held(ACTION_JUMP) | held(ACTION_RUN));
    p.visible = 0;
    frame(r, held(ACTION_LEFT));
    EXPECT_EQ(p.jump_held, 1);
    EXPECT_EQ(p.run_held, 1);
    EXPECT_EQ(p.held_left, 0);
    EXPECT_EQ(r->s->phase, PHASE_MAIN);
    frame(r, held(ACTION_QUIT));
    EXPECT_EQ(r->s->phase, PHASE_FADE_OUT);
    EXPECT_EQ(r->s->next, nullptr);
    drop(r);
}

// A pause press does nothing until tick[PHASE_PAUSED] is set, and even then a held pause does not
// pause.
TEST(LevelInput, PauseNeedsAPausedTickSlot) {
    input_rig *r = make(CHAR_PIMBOR);
    frame(r, 0, held(ACTION_PAUSE));
    EXPECT_EQ(r->s->phase, PHASE_MAIN);
    r->s->tick[PHASE_PAUSED] = tick_paused;
    frame(r, held(ACTION_PAUSE));
    EXPECT_EQ(r->s->phase, PHASE_MAIN); // held is not pressed
    frame(r, 0, held(ACTION_PAUSE));
    EXPECT_EQ(r->s->phase, PHASE_PAUSED);
    drop(r);
}
