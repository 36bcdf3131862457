// The characters' pictures, deaths and specials, in both costumes.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/assets.h"
#include "core/platform/game_rand.h"
#include "core/rand_table.h"
#include "core/settings.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/characters.h"
#include "level/player_death.h"
#include "level/player_move.h"
#include "level/tongue.h"
#include "level/update.h"
#include "tests/level/player_harness.h"

namespace {
// Character names indexed by the `CHAR_` constants. `expected()` builds picture names from them,
// and failure messages print them, so their order must match the character numbering.
const char *const NAMES[CHAR_COUNT] = {"pimbor",  "dalvet", "brimvi", "krobb",
                                       "skavvit", "orlavi", "grenzel"};

// Looks the getter up in `FRAME_ANIMS` by a linear scan and returns its registered name. It gives
// "none" for a null getter and "unknown" for one missing from the table, so a failed check prints
// a readable name instead of a pointer.
std::string name_of(frame_fn fn) {
    if (!fn) return "none";
    for (const frame_anim &a : FRAME_ANIMS)
        if (a.fn == fn) return a.name;
    return "unknown";
}

// The situations `shown()` can set up. `LOOKS` is their count and the size of `STATE_NAMES` and of
// the suffix table; `DIE` is handled by the default branches of both `expected()` and `shown()`.
enum look_state { STAND, WALK, SKID, RISE, FALL, DOUBLE, CLIMB, TONGUE, SWALLOW, DIE, LOOKS };
const char *const STATE_NAMES[LOOKS] = {"stand",  "walk",  "skid",   "rise",    "fall",
                                        "double", "climb", "tongue", "swallow", "die"};

// The picture each state should show, as the table of pictures gives it.
std::string expected(int c, bool old, int state) {
    const std::string n = NAMES[c];
    // An empty result marks a look the character does not have: only Brimvi, Skavvit and Grenzel
    // double-jump, only Grenzel has the tongue and the swallow, and Grenzel does not climb. The
    // caller skips these.
    const bool doubles = c == CHAR_BRIMVI || c == CHAR_SKAVVIT || c == CHAR_GRENZEL;
    if (state == DOUBLE && !doubles) return "";
    if ((state == TONGUE || state == SWALLOW) && c != CHAR_GRENZEL) return "";
    if (state == CLIMB && c == CHAR_GRENZEL) return "";
    if (!old) {
        // In the normal costume, the rise maps to "jump" and the double jump to "double_jump", so
        // for example Krobb rising expects `frame_krobb_jump`.
        const char *suffix[LOOKS] = {"stand",       "walk",  "skid",   "jump",    "fall",
                                     "double_jump", "climb", "tongue", "swallow", "die"};
        return "frame_" + n + "_" + suffix[state];
    }
    const std::string o = "frame_" + n + "_old_";
    switch (state) {
    case STAND:
        return o + "stand";
    case WALK:
        return o + "walk";
    case SKID:
        // The old costume reuses pictures: Brimvi skids with its jump picture, while Skavvit,
        // Orlavi and Grenzel just stand.
        if (c == CHAR_BRIMVI) return o + "jump";
        if (c == CHAR_SKAVVIT || c == CHAR_ORLAVI || c == CHAR_GRENZEL) return o + "stand";
        return o + "skid";
    case RISE:
    case FALL:
        return o + "jump";
    // Old Brimvi also double-jumps and dies with its jump picture, and old Skavvit double-jumps
    // and dies with its walk picture.
    case DOUBLE:
        if (c == CHAR_BRIMVI) return o + "jump";
        if (c == CHAR_SKAVVIT) return o + "walk";
        return o + "double_jump";
    case CLIMB:
        return o + "climb";
    case TONGUE:
        return o + "tongue";
    // The old costume has no swallow picture, so the swallow shows the old stand.
    case SWALLOW:
        return o + "stand";
    default:
        if (c == CHAR_BRIMVI) return o + "jump";
        if (c == CHAR_SKAVVIT) return o + "walk";
        return o + "die";
    }
}

// A fresh player of character c put into a state and stepped once.
std::string shown(int c, int state) {
    // The player is zeroed apart from being visible and facing flag 1. Its box height is taken
    // from `CHAR_STATS`, and its jump is in `JUMP_READY` with no ground grace, so only the switch
    // below decides the look.
    player p{};
    p.character = c;
    p.visible = 1;
    p.sprite.flags = 1;
    p.box.h = CHAR_STATS[c].height;
    p.jump_phase = JUMP_READY;
    p.ground_grace = 0;
    // The tongue counters are set through free functions rather than on the player, so they are
    // cleared here to keep a swallow from one call out of the next.
    tongue_counters_clear();
    switch (state) {
    case STAND:
        p.contact.ground = 1;
        break;
    case WALK:
        p.contact.ground = 1;
        p.held_right = 1;
        p.motion_x.speed = 1;
        break;
    case SKID:
        p.contact.ground = 1;
        p.held_right = 1;
        // A skid is right held while still moving left.
        p.motion_x.speed = -1;
        break;
    case RISE:
        p.motion_y.speed = -2;
        break;
    case FALL:
        p.motion_y.speed = 2;
        break;
    case DOUBLE:
        p.double_jump = DOUBLE_JUMP_USED;
        break;
    case CLIMB:
        p.climbing = 1;
        p.held_up = 1;
        break;
    case TONGUE:
        p.tongue_state = TONGUE_OUT;
        break;
    case SWALLOW:
        // The swallow is driven only by the tongue's swallow counter; the player itself stays a
        // plain airborne one.
        tongue_swallow_frames_set(20);
        break;
    default:
        // Dying sets the picture directly in `char_die`, with no step after it.
        char_die(&p);
        return name_of(p.sprite.anim.getter);
    }
    // One `char_step` picks the picture from the state set above.
    char_step(&p);
    return name_of(p.sprite.anim.getter);
}

// Settings and the special latch are reset before and after every test because `wear()` and
// `char_specials_update` change them.
struct Costume : ::testing::Test {
    void SetUp() override {
        settings_reset();
        char_special_latch_reset();
    }
    void TearDown() override {
        settings_reset();
        char_special_latch_reset();
    }
    static void wear(bool old) {
        // Unlocks the old clothes first, then turns them on or off.
        settings_unlock_old_clothes();
        settings_set_old_clothes(old);
    }
};
} // namespace

TEST_F(Costume, EveryCharacterShowsTheTablesPicturesInBothCostumes) {
    for (bool old : {false, true}) {
        wear(old);
        for (int c = 0; c < CHAR_COUNT; c++)
            for (int st = 0; st < LOOKS; st++) {
                const std::string want = expected(c, old, st);
                // Looks the character lacks are skipped rather than compared.
                if (want.empty()) continue;
                EXPECT_EQ(shown(c, st), want)
                    << NAMES[c] << " " << STATE_NAMES[st] << (old ? " old" : "");
            }
    }
    // Any other character value looks like Pimbor.
    wear(false);
    // A character value outside the table, here 99, standing on the ground picks Pimbor's stand
    // picture.
    player p{};
    p.character = 99;
    p.contact.ground = 1;
    char_step(&p);
    EXPECT_EQ(p.sprite.anim.getter, frame_pimbor_stand);
}

TEST_F(Costume, LoopingPeriodFacingAndTheAirPicturesInBetween) {
    player p{};
    p.sprite.flags = 1;
    p.contact.ground = 1;
    p.held_right = 1;
    p.motion_x.speed = 1;
    // Walking with run held gives an animation period of 2, and without it 4; walking loops.
    p.run_held = 1;
    char_step(&p);
    EXPECT_EQ(p.sprite.anim.period, 2);
    EXPECT_EQ(p.sprite.anim.loop, 1) << "walking loops";
    p.run_held = 0;
    char_step(&p);
    EXPECT_EQ(p.sprite.anim.period, 4);
    // Stopping switches to the stand picture without looping and keeps facing flag 1; holding left
    // then turns the flag to 0.
    p.held_right = 0;
    p.motion_x.speed = 0;
    char_step(&p);
    EXPECT_EQ(p.sprite.anim.getter, frame_pimbor_stand);
    EXPECT_EQ(p.sprite.anim.loop, 0);
    EXPECT_EQ(p.sprite.flags, 1) << "standing keeps the facing";
    p.held_left = 1;
    char_step(&p);
    EXPECT_EQ(p.sprite.flags, 0);

    // In the air the period is left alone, and between -0.05 and 1.0 the
    // picture stays what it was.
    p = player{};
    // The period is preset to 7 to show that air steps leave it unchanged.
    p.sprite.anim.period = 7;
    struct row {
        float vy;
        frame_fn want;
    };
    // Rows run in order and rely on the picture left by the row before. −0.06 shows jump, −0.05
    // and 1.0 keep that jump, 1.01 switches to fall, 0.0 keeps the fall, and −1.0 goes back to
    // jump.
    for (const row &c : {row{-0.06f, frame_pimbor_jump}, row{-0.05f, frame_pimbor_jump},
                         row{1.0f, frame_pimbor_jump}, row{1.01f, frame_pimbor_fall},
                         row{0.0f, frame_pimbor_fall}, row{-1.0f, frame_pimbor_jump}}) {
        p.motion_y.speed = c.vy;
        // The jump phase and vertical acceleration are reset each row so every step starts from
        // the same jump state.
        p.jump_phase = JUMP_READY;
        p.motion_y.accel = 0;
        char_step(&p);
        EXPECT_EQ(p.sprite.anim.getter, c.want) << c.vy;
    }
    EXPECT_EQ(p.sprite.anim.period, 7);

    // Climbing still: the climb picture held at its last frame.
    p = player{};
    // Climbing with up held loops the climb picture; releasing up stops the loop.
    p.climbing = 1;
    p.held_up = 1;
    char_step(&p);
    EXPECT_EQ(p.sprite.anim.loop, 1);
    p.held_up = 0;
    char_step(&p);
    EXPECT_EQ(p.sprite.anim.loop, 0) << "no latch held: speed 0";
}

TEST_F(Costume, SkavvitCurlsTo16OnlyInTheNormalDoubleJump) {
    for (bool old : {false, true}) {
        wear(old);
        player p{};
        p.character = CHAR_SKAVVIT;
        p.box.h = SKAVVIT_HEIGHT;
        p.double_jump = DOUBLE_JUMP_USED;
        // In the air, the double-jump step adds 0.5 to the horizontal speed (1 → 1.5), below the
        // preset maximum of 10.
        p.motion_x.speed = 1;
        p.motion_x.max = 10;
        char_step(&p); // the picture switches this step, the height the next
        EXPECT_FLOAT_EQ(p.motion_x.speed, 1.5f) << "pushed on in the air";
        char_step(&p);
        // The height follows the picture one step later. In the normal costume the curl shrinks
        // the box from 20 to 16; in the old costume it stays 20.
        EXPECT_EQ(p.box.h, old ? 20.0f : 16.0f);
        p.double_jump = DOUBLE_JUMP_NONE;
        p.contact.ground = 1;
        // After landing, two steps are needed again, one for the picture and one for the height,
        // before the box returns to 20.
        char_step(&p);
        char_step(&p);
        EXPECT_EQ(p.box.h, 20.0f);
    }
}

TEST_F(Costume, DeathsShowTheirPictureHopAndFallSlowly) {
    for (bool old : {false, true}) {
        wear(old);
        for (int c = 0; c < CHAR_COUNT; c++) {
            player p{};
            p.character = c;
            p.sprite.flags = 1;
            // Nonzero speed and acceleration are preset so the test can see whether `char_die`
            // overwrites them.
            p.motion_y.speed = 0.5f;
            p.motion_y.accel = 3.5f;
            p.motion_y.max = CHAR_STATS[c].y_max;
            char_die(&p);
            EXPECT_EQ(p.sprite.anim.loop, 1);
            // Old-costume Grenzel keeps its speed and acceleration. Every other death hops up at
            // −8 with a gravity of 0.1, and old Brimvi and Skavvit also flip their sprite flags to
            // 2.
            const bool keeps = old && c == CHAR_GRENZEL;
            EXPECT_FLOAT_EQ(p.motion_y.speed, keeps ? 0.5f : -8.0f) << NAMES[c] << old;
            EXPECT_FLOAT_EQ(p.motion_y.accel, keeps ? 3.5f : 0.1f) << NAMES[c] << old;
            const bool flipped = old && (c == CHAR_BRIMVI || c == CHAR_SKAVVIT);
            EXPECT_EQ(p.sprite.flags, flipped ? 2 : 1) << NAMES[c] << old;
            if (keeps) continue;
            box_make(&p.box, 0, 100, 12, 16);
            // One 60 Hz motion step clamps the −8 hop to −y_max: −3.5 for most characters and −3.0
            // for Skavvit, whose `y_max` is 3.0.
            motion_apply(&p.box, &p.motion_x, &p.motion_y, 60.0);
            EXPECT_FLOAT_EQ(p.motion_y.speed, c == CHAR_SKAVVIT ? -3.0f : -3.5f)
                << "the first step limits the hop";
        }
    }
}

TEST_F(Costume, GroundTypesPickTheirConstantsAndAnyOtherMovesNothing) {
    struct row {
        int32_t ground;
        float friction;
    };
    const char_stats &st = CHAR_STATS[CHAR_PIMBOR];
    // Normal ground and ice take their friction from the character's stats. Ground type 2 and −1
    // leave the preset 0.75 friction and apply no deceleration, so the speed stays 1.
    for (const row &c : {row{GROUND_NORMAL, st.ground.friction}, row{GROUND_ICE, st.ice.friction},
                         row{2, 0.75f}, row{-1, 0.75f}}) {
        player p{};
        p.contact.ground = 1;
        p.ground_type = c.ground;
        p.motion_x.friction = 0.75f;
        p.motion_x.speed = 1.0f;
        char_step(&p);
        EXPECT_FLOAT_EQ(p.motion_x.friction, c.friction) << c.ground;
        const float decel = c.ground == GROUND_NORMAL ? st.ground.decel
                            : c.ground == GROUND_ICE  ? st.ice.decel
                                                      : 0.0f;
        EXPECT_FLOAT_EQ(p.motion_x.speed, 1.0f - decel) << c.ground;
    }
    // Pins the ice values themselves, so that swapping friction and deceleration would fail this
    // check.
    EXPECT_FLOAT_EQ(st.ice.friction, 0.001f) << "ice friction and deceleration not swapped";
    EXPECT_FLOAT_EQ(st.ice.decel, 0.002f);
}

TEST_F(Costume, KrobbsSpawnRefreshesTheBoxAtOnce) {
    // One heap state is reused for both characters and reset by assignment each pass.
    auto *s = new game_state{};
    for (int c : {CHAR_PIMBOR, CHAR_KROBB}) {
        *s = game_state{};
        s->profile.character = c;
        player_spawn(s, 40, 100);
        // Only Krobb's spawn recomputes the box edges straight away: x2 = 40 + 12 = 52. For
        // Pimbor, x2 is still 0 right after the spawn.
        EXPECT_FLOAT_EQ(s->player.box.x2, c == CHAR_KROBB ? 52.0f : 0.0f) << c;
        EXPECT_EQ(s->player.sprite.anim.getter,
                  c == CHAR_KROBB ? frame_krobb_stand : frame_pimbor_stand);
        EXPECT_EQ(s->player.sprite.anim.loop, 0);
    }
    delete s;
}

TEST_F(Costume, BrimvisCryAndSkavvitsPropFireOncePerDoubleJump) {
    auto *s = new game_state{};
    player &p = s->player;
    p.character = CHAR_BRIMVI;
    p.double_jump = DOUBLE_JUMP_USED;
    // Five updates with the double jump used play Brimvi's cry only once, because the first one
    // sets the latch to fired.
    for (int f = 0; f < 5; f++)
        char_specials_update(s);
    ASSERT_EQ(s->sounds.count, 1);
    EXPECT_EQ(s->sounds.ids[0], SND_BRIMVI_JUMP);
    EXPECT_EQ(s->sounds.xs[0], 0.0f);
    EXPECT_EQ(char_special_latch_get(), CHAR_LATCH_FIRED);
    p.double_jump = DOUBLE_JUMP_NONE;
    char_specials_update(s);
    // Clearing the double jump in the air leaves the latch fired; only a ground contact resets it
    // to 0.
    EXPECT_EQ(char_special_latch_get(), CHAR_LATCH_FIRED) << "re-armed only on the ground";
    p.contact.ground = 1;
    char_specials_update(s);
    EXPECT_EQ(char_special_latch_get(), 0);

    p.contact.ground = 0;
    p.character = CHAR_SKAVVIT;
    box_make(&p.box, 100, 80, 12, 20);
    for (uint32_t seed = 1; seed < 40; seed++) {
        s->sounds.count = 0;
        s->fx_sprites.count = 0;
        char_special_latch_reset();
        p.double_jump = DOUBLE_JUMP_USED;
        // The same seed is drawn from twice. The first pass computes the expected prop frame,
        // speeds, spin and voice in the order the draws are made; the reseed then makes
        // `char_specials_update` see the same values.
        game_srand(seed);
        const int k = rand_range(0, 16);
        const float vx = rand_float(-2, 4), ay = rand_float(0.1f, 0.3f),
                    spin = rand_float(0.01f, 0.1f);
        const int voice = SND_SKAVVIT_1 + rand_range(0, 5);
        game_srand(seed);
        char_specials_update(s);
        // Two updates in one double jump still make just one prop, placed at the body's centre x
        // and bottom y.
        char_specials_update(s);
        ASSERT_EQ(s->fx_sprites.count, 1);
        const fx_sprite_pool &fx = s->fx_sprites;
        EXPECT_EQ(name_of(fx.sprite[0].anim.getter), "frame_skavvit_prop_" + std::to_string(k));
        EXPECT_FLOAT_EQ(fx.box[0].x, p.box.cx);
        EXPECT_FLOAT_EQ(fx.box[0].y, p.box.y2);
        EXPECT_FLOAT_EQ(fx.mx[0].speed, vx);
        EXPECT_GE(vx, -2.0f);
        EXPECT_LE(vx, 2.0f);
        EXPECT_FLOAT_EQ(fx.my[0].accel, ay);
        EXPECT_FLOAT_EQ(fx.my[0].max, 3.5f);
        EXPECT_FLOAT_EQ(fx.spin_rate[0], spin);
        ASSERT_EQ(s->sounds.count, 1);
        EXPECT_EQ(s->sounds.ids[0], voice);
        EXPECT_EQ(s->sounds.xs[0], 0.0f);
    }
    // A full effect pool still gives the voice.
    s->fx_sprites.count = FX_SPRITE_MAX;
    s->sounds.count = 0;
    char_special_latch_reset();
    char_specials_update(s);
    EXPECT_EQ(s->sounds.count, 1);
    delete s;
}

TEST_F(Costume, KrobbStompsSmashersAndThrownObjectsBeforeAnything) {
    for (int c : {CHAR_PIMBOR, CHAR_KROBB}) {
        player_rig *r = rig_new(c, 100, 100);
        game_state *s = r->state;
        rig_place_view(r);
        const box &b = s->player.box;
        // The smasher and the thrown object are placed 4 px below the player's top and at the same
        // x, so both overlap it on the first player phase.
        s->smashers.count = 1;
        box_make(&s->smashers.box[0], b.x, b.y + 4, 12, b.h);
        s->thrown_objects.count = 1;
        box_make(&s->thrown_objects.box[0], b.x, b.y + 4, 12, b.h);
        s->smashers.sprite[0].anim.frame = 2;
        level_player_phase(s);
        const bool krobb = c == CHAR_KROBB;
        // Krobb removes both and leaves two defeated bodies, the smasher's first, which keeps its
        // frame 2 and falls from −3. Krobb also bounces into `JUMP_IMPULSE`; Pimbor leaves both in
        // place and dies.
        EXPECT_EQ(s->smashers.count, krobb ? 0 : 1) << c;
        EXPECT_EQ(s->thrown_objects.count, krobb ? 0 : 1) << c;
        ASSERT_EQ(s->defeated_bodies.count, krobb ? 2 : 0) << "the usual stomp leaves a body";
        if (krobb) {
            EXPECT_EQ(s->defeated_bodies.sprite[0].anim.frame, 2) << "the smasher's, first";
            EXPECT_FLOAT_EQ(s->defeated_bodies.my[0].speed, -3.0f);
        }
        EXPECT_EQ(s->player.dying, c == CHAR_KROBB ? 0 : 1) << "they hurt the others";
        if (c == CHAR_KROBB) {
            EXPECT_EQ(s->player.jump_phase, JUMP_IMPULSE) << "bounced";
        }
        rig_free(r);
    }
}

TEST_F(Costume, GrenzelSwallowsForTwentyStepsThenStandsAgain) {
    wear(false);
    player p{};
    p.character = CHAR_GRENZEL;
    p.contact.ground = 1;
    tongue_counters_clear();
    tongue_swallow_frames_set(TONGUE_SWALLOW_FRAMES);
    // The swallow counter is set to `TONGUE_SWALLOW_FRAMES`, and each step shows the swallow
    // picture and takes one off the counter. The step after it reaches 0 shows the stand picture.
    for (int step = 1; step <= TONGUE_SWALLOW_FRAMES; step++) {
        char_step(&p);
        ASSERT_EQ(p.sprite.anim.getter, frame_grenzel_swallow) << step;
        EXPECT_EQ(tongue_swallow_frames_get(), TONGUE_SWALLOW_FRAMES - step);
    }
    char_step(&p);
    EXPECT_EQ(p.sprite.anim.getter, frame_grenzel_stand);
    // Grenzel's init clears what a tongue left behind.
    tongue_swallow_frames_set(7);
    // `char_init` for Grenzel zeroes both tongue counters, which is why the swallow count of 7 set
    // before it reads 0 afterwards.
    char_init(&p);
    EXPECT_EQ(tongue_swallow_frames_get(), 0);
    EXPECT_EQ(tongue_extend_frames_get(), 0);
}
