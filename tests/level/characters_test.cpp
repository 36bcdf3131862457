/*
 * Checks the per-character jump and spawn tables through the real movement code. `jump_start`
 * builds a fresh player, triggers one of eight jump starts and reads back the impulse and held
 * frame counts it set. One test compares those counts against a table for every character. The
 * others check that out-of-range character values fall back to Pimbor, and that `player_spawn`
 * fills size, stats and sprite fields from the character while leaving unrelated player fields
 * alone.
 */
#include "level/characters.h"

#include <gtest/gtest.h>

#include "core/state.h"
#include "level/player_move.h"

namespace {
// Frame counts read back from the player after a jump start: the impulse phase and the held-button
// phase.
struct frames {
    int impulse, held;
};

// Impulse and held frames of the eight kinds of jump start: jump, running
// jump, stomp, held stomp, high bounce, held high bounce, double jump and
// running double jump.
frames jump_start(int character, int column) {
    // A zeroed player in `JUMP_READY` is used for every column, so only the character and the
    // chosen start affect the counts.
    player p{};
    p.character = character;
    p.jump_phase = JUMP_READY;
    switch (column) {
    case 0:
        player_start_jump(&p, true, 1.0f);
        break;
    case 1:
        player_start_jump(&p, true, PLAYER_RUN_JUMP_STRENGTH);
        break;
    case 2:
        player_bounce(&p, PLAYER_STOMP_BOUNCE);
        break;
    case 3:
        // Columns 3 and 5 repeat the bounce of columns 2 and 4 with jump held, which yields longer
        // frame counts in the table.
        p.jump_held = 1;
        player_bounce(&p, PLAYER_STOMP_BOUNCE);
        break;
    case 4:
        player_bounce(&p, PLAYER_HIGH_BOUNCE);
        break;
    case 5:
        p.jump_held = 1;
        player_bounce(&p, PLAYER_HIGH_BOUNCE);
        break;
    default:
        // The double jump, through the jump physics as a player in the air
        // pressing jump again.
        p.jump_held = 1;
        // `DOUBLE_JUMP_READY` with a press one frame old makes `player_jump_physics` take the
        // double jump; column 7 adds a horizontal speed of 2 to stand for the running variant.
        p.double_jump = DOUBLE_JUMP_READY;
        p.jump_press_frames = 1;
        p.motion_x.speed = column == 7 ? 2.0f : 0.0f;
        // The 3.5 passed here is the same value as the `y_max` most characters spawn with.
        player_jump_physics(&p, 3.5f);
        EXPECT_EQ(p.double_jump, DOUBLE_JUMP_USED);
        // the impulse branch of that frame has already used one frame
        return {p.impulse_frames + 1, p.held_frames};
    }
    return {p.impulse_frames, p.held_frames};
}
} // namespace

TEST(Characters, JumpFrameTableMatchesTheFloatDoubleMix) {
    // Rows follow the character order 0 to 6, and columns follow `jump_start`'s column numbers.
    // For example, Pimbor's plain jump is 4 impulse frames and 12 held frames, and Krobb's held
    // high bounce is 42 and 87.
    const frames want[CHAR_COUNT][8] = {
        {{4, 12}, {5, 15}, {6, 14}, {7, 15}, {18, 38}, {21, 42}, {6, 13}, {7, 17}},
        {{5, 15}, {6, 19}, {9, 18}, {9, 19}, {24, 48}, {25, 52}, {7, 16}, {10, 21}},
        {{10, 20}, {12, 25}, {18, 24}, {19, 26}, {48, 64}, {52, 70}, {16, 22}, {21, 28}},
        {{8, 25}, {10, 32}, {13, 30}, {15, 33}, {37, 80}, {42, 87}, {12, 27}, {16, 35}},
        {{5, 13}, {6, 16}, {9, 15}, {9, 17}, {24, 41}, {25, 45}, {7, 14}, {10, 18}},
        {{3, 10}, {3, 12}, {4, 12}, {4, 13}, {13, 32}, {15, 35}, {4, 11}, {6, 14}},
        {{5, 25}, {6, 32}, {9, 30}, {9, 33}, {24, 80}, {25, 87}, {7, 27}, {10, 35}},
    };
    for (int c = 0; c < CHAR_COUNT; c++)
        for (int col = 0; col < 8; col++) {
            const frames got = jump_start(c, col);
            EXPECT_EQ(got.impulse, want[c][col].impulse) << "char " << c << " column " << col;
            EXPECT_EQ(got.held, want[c][col].held) << "char " << c << " column " << col;
        }
}

TEST(Characters, TheFiguresFloatProductsWouldMissComeOutOfTheDoubleOnes) {
    // Taken in float, 10 x 1.3, 20 x 1.3 and 25 x 3.2 x 1.1 would give 13, 26
    // and 88: these three rows are where a float product would show.
    EXPECT_EQ(jump_start(CHAR_BRIMVI, 1).impulse, 12);
    EXPECT_EQ(jump_start(CHAR_BRIMVI, 1).held, 25);
    // Column 5 is the held high bounce: Krobb's 25 × 3.2 × 1.1 must give 87.
    EXPECT_EQ(jump_start(CHAR_KROBB, 5).held, 87);
}

TEST(Characters, OutOfRangeValuesPlayAsPimbor) {
    // 7 is one past the last character, and the two extremes check that large magnitudes fold to
    // Pimbor too. The expected 12 held frames and 4 impulse frames are Pimbor's row 0, column 0.
    for (int32_t c : {-1, 7, 99, INT32_MIN, INT32_MAX}) {
        EXPECT_EQ(char_index(c), CHAR_PIMBOR);
        EXPECT_EQ(char_stats_of(c), &CHAR_STATS[CHAR_PIMBOR]);
        char_jump_params jp;
        char_jump_params_get(c, &jp);
        EXPECT_EQ(jp.held_frames, 12);
        frames f = jump_start(c, 0);
        EXPECT_EQ(f.impulse, 4);
    }
    // Inside the range, `char_index` is the identity, which is what lets the tables be indexed by
    // the raw character value.
    for (int c = 0; c < CHAR_COUNT; c++)
        EXPECT_EQ(char_index(c), c);
}

TEST(Characters, SpawnSizesAndStats) {
    struct row {
        // `bottom_offset` is how far below the spawn y the box's bottom edge lands. For example,
        // Pimbor (height 16, offset 16) spawned at y 224 ends with its bottom at 240 and its top
        // at 224.
        float h, bottom_offset, walk, y_max;
        int cooldown;
        uint8_t can_climb;
    };
    const row want[CHAR_COUNT] = {
        {16, 16, 1.4f, 3.5f, 10, 1}, {20, 12, 1.6f, 3.5f, 10, 1}, {18, 12, 1.2f, 3.5f, 15, 1},
        {24, 16, 1.0f, 3.5f, 10, 1}, {20, 12, 1.8f, 3.0f, 10, 1}, {30, 16, 1.2f, 3.5f, 10, 1},
        {18, 12, 3.4f, 3.5f, 15, 0},
    };
    auto *s = new game_state{};
    // The extra pass with `c == CHAR_COUNT` spawns character 42. It expects Pimbor's row for every
    // stat, while `p.character` still holds 42.
    for (int c = 0; c < CHAR_COUNT + 1; c++) {
        *s = game_state{};
        s->profile.character = c == CHAR_COUNT ? 42 : c;
        const row &w = want[c == CHAR_COUNT ? 0 : c];
        player_spawn(s, 32, 224);
        const player &p = s->player;
        EXPECT_EQ(p.character, s->profile.character);
        EXPECT_EQ(p.box.x, 32);
        EXPECT_EQ(p.box.w, 12);
        EXPECT_EQ(p.box.h, w.h) << c;
        // Krobb: height 24 and offset 16 put the bottom at 240 and the top at 216.
        EXPECT_EQ(p.box.y + p.box.h, 224 + w.bottom_offset) << c;
        EXPECT_EQ(p.motion_x.max, w.walk);
        EXPECT_EQ(p.motion_y.max, w.y_max);
        EXPECT_EQ(p.wall_kick_cooldown, w.cooldown);
        EXPECT_EQ(p.wall_kick_bounce, 1.2f);
        EXPECT_EQ(p.can_climb, w.can_climb);
        EXPECT_EQ(p.jump_phase, JUMP_READY);
        EXPECT_EQ(p.sound, -1);
        EXPECT_EQ(p.visible, 1);
        EXPECT_EQ(p.sprite.flags, 1);
        EXPECT_EQ(p.sprite.bitmap, 171);
        EXPECT_EQ(p.sprite.anchor, 3);
        EXPECT_EQ(p.sprite.scale_x, 1.0f);
        EXPECT_EQ(p.motion_x.speed, 0);
        EXPECT_EQ(p.motion_y.speed, 0);
    }
    delete s;
}

// Spawn zeroes the death timer and the speeds, but `ground_type` and `died` keep what was there
// before.
TEST(Characters, SpawnClearsTheDeathTimerAndKeepsTheRest) {
    auto *s = new game_state{};
    s->player.death_timer = {5, nullptr};
    s->player.motion_x.speed = 3;
    s->player.ground_type = GROUND_ICE;
    s->player.died = 1;
    player_spawn(s, 10, 20);
    EXPECT_EQ(s->player.death_timer.frames, 0);
    EXPECT_EQ(s->player.motion_x.speed, 0);
    EXPECT_EQ(s->player.ground_type, GROUND_ICE);
    EXPECT_EQ(s->player.died, 1);
    delete s;
}
