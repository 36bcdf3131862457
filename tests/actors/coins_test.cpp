/*
 * Exercises the coin pools. Every coin_spawn call takes the next coin_index number, and the coin
 * is placed unless that number is already collected outside the run mode. coin_collect sets the
 * number's profile flag and raises a pop that fades out. Flag reads go through coin_flag, which
 * yields nullptr outside the profile's worlds, its stages and a stage's 32 numbers. World coins
 * set a per-world profile flag, sparkles and falling coins have their own lifetimes and
 * capacities, and coins_update drives pickups, pops and leaps.
 */
#include "actors/coins.h"

#include "core/assets.h"
#include "core/profile.h"
#include "tests/actors/actor_fixture.h"

namespace {
class Coins : public ActorTest {
  protected:
    void SetUp() override {
        ActorTest::SetUp();
        s->profile.world = 2;
        s->profile.stage = 1;
    }
    // Flag n of world 2, stage 1, the stage SetUp selects; it is a reference, so tests can both
    // set and read it.
    int32_t &flag(int n) { return s->profile.coins[2][1][n]; }
};
} // namespace

TEST_F(Coins, CollectedCoinsKeepTheirNumbersButAreNotPlaced) {
    struct row {
        int mode;
        int placed;
        int numbers[4];
    };
    const row rows[] = {{PLAY_MODE_NORMAL, 3, {0, 1, 3, -1}},
                        {PLAY_MODE_NEW_GAME_PLUS, 3, {0, 1, 3, -1}},
                        {PLAY_MODE_RUN, 4, {0, 1, 2, 3}}};
    for (const row &r : rows) {
        // Each row starts from an empty pool at number 0, while flag 2 stays set across rows.
        s->coins.count = 0;
        s->coin_index = 0;
        s->profile.flags[PFLAG_MODE] = r.mode;
        flag(2) = 1;
        for (int i = 0; i < 4; i++)
            coin_spawn(s, 20.0f * i, 50);
        // The skipped coin still used up number 2, so all four calls advance the index.
        EXPECT_EQ(s->coin_index, 4);
        ASSERT_EQ(s->coins.count, r.placed) << "mode " << r.mode;
        for (int i = 0; i < r.placed; i++)
            EXPECT_EQ(s->coins.coin_number[i], r.numbers[i]);
        EXPECT_EQ(s->coins.light_bitmap[0], BMP_INVERTED_BIGLIGHT);
        EXPECT_GE(s->coins.sprite[0].anim.period, 1);
        EXPECT_LE(s->coins.sprite[0].anim.period, 4);
    }
}

TEST_F(Coins, AFullPoolPlacesNothingAndUsesNoNumber) {
    // Thirty-three calls meet a pool of STAGE_COIN_MAX: the refused call leaves coin_index at 32,
    // and only placed coins add a sparkle.
    for (int i = 0; i < 33; i++)
        coin_spawn(s, 10.0f * i, 50);
    EXPECT_EQ(s->coins.count, STAGE_COIN_MAX);
    EXPECT_EQ(s->coin_index, 32);
    EXPECT_EQ(s->sparkles.count, 32) << "each coin glints once at its spawn";
}

TEST_F(Coins, CoinFlagsOutsideTheProfileReadAsNotCollectedAndAreNeverWritten) {
    s->coin_index = 40; // past the 32 numbers of a stage: coins[2][2][8] lies there
    s->profile.coins[2][2][8] = 1;
    coin_spawn(s, 0, 0);
    EXPECT_EQ(s->coins.count, 1) << "an out-of-range number reads as not collected";
    // Because each stage holds 32 flags, numbers 40 and -1 would land on coins[2][2][8] and
    // coins[2][0][31] if indexed unchecked; both flags stay as they were.
    coin_collect(s, 0, 0, 40);
    coin_collect(s, 0, 0, -1);
    EXPECT_EQ(s->profile.coins[2][2][8], 1);
    EXPECT_EQ(s->profile.coins[2][0][31], 0);
    EXPECT_EQ(s->coin_pops.count, 2) << "the pop still rises";
    // Worlds -1 and 9 both lie outside the profile, so every reader falls back to not collected.
    for (int world : {-1, 9}) {
        s->profile.world = world;
        EXPECT_EQ(coin_flag(s, 0), nullptr);
        EXPECT_FALSE(coin_collected(s, 0));
        EXPECT_EQ(stage_coins_collected(s), 0);
    }
    s->profile.world = 2;
    s->profile.stage = 5;
    EXPECT_EQ(coin_flag(s, 0), nullptr);
    s->profile.stage = 1;
    // 31 is the last number inside a stage, and it maps straight onto its flag.
    EXPECT_EQ(coin_flag(s, 31), &flag(31));
}

TEST_F(Coins, CollectMarksTheFlagAndThePopRisesAndFades) {
    coin_collect(s, 100, 60, 5);
    EXPECT_EQ(flag(5), 1);
    EXPECT_EQ(stage_coins_collected(s), 1);
    ASSERT_EQ(s->sounds.count, 1);
    EXPECT_EQ(s->sounds.ids[0], SND_COIN);
    // The sound is placed at 107, 7 px right of the x given, the same offset that puts a coin
    // spawned at 200 at centre 207.
    EXPECT_FLOAT_EQ(s->sounds.xs[0], 107);
    int frames = 0;
    float last_alpha = 1.0f;
    // The 100-frame bound only ends the loop should the pop never expire.
    while (s->coin_pops.count > 0 && frames < 100) {
        coins_update(s);
        frames++;
        if (s->coin_pops.count) {
            // Each update lowers the alpha by 0.03, and the pop stays above its starting y of 60.
            EXPECT_NEAR(last_alpha - s->coin_pops.sprite[0].tint.a, 0.03f, 1e-5f);
            last_alpha = s->coin_pops.sprite[0].tint.a;
            EXPECT_LT(s->coin_pops.box[0].y, 60);
        }
    }
    // After 31 updates the alpha is 1 - 31 * 0.03 = 0.07, and the 32nd update removes the pop.
    EXPECT_EQ(frames, 32);
    EXPECT_LT(last_alpha, 0.08f);
}

TEST_F(Coins, StageCoinsCollectedCountsAllThirtyTwoFlags) {
    flag(0) = 1;
    flag(17) = 1;
    flag(31) = 1;
    s->profile.coins[2][2][0] = 1; // another stage
    // Only the three flags of world 2, stage 1 count; the flag set for stage 2 is ignored.
    EXPECT_EQ(stage_coins_collected(s), 3);
}

TEST_F(Coins, PlayerShellOrTongueCollectAStageCoin) {
    struct row {
        const char *what;
        bool player, shell, tongue, tongue_out;
        bool taken;
    };
    const row rows[] = {
        {"player", true, false, false, false, true},
        {"shell", false, true, false, false, true},
        {"tongue out", false, false, true, true, true},
        {"tongue idle", false, false, true, false, false},
        {"nothing near", false, false, false, false, false},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.what);
        s->coins.count = 0;
        s->coin_pops.count = 0;
        s->coin_index = 0;
        flag(0) = 0;
        coin_spawn(s, 200, 100); // centre (207, 108)
        // At 190 the player overlaps the coin; at -100 it is far away.
        place_player(r.player ? 190 : -100, 100);
        // The shell box is always made, and a count of 0 is what leaves it out of the check.
        s->shells.count = r.shell ? 1 : 0;
        box_make(&s->shells.box[0], 212, 100, 16, 16);
        // The tongue box at 212 overlaps the coin, yet only TONGUE_OUT lets the tongue take it.
        box_make(&s->player.tongue_box, r.tongue ? 212 : -50, 106, 6, 4);
        s->player.tongue_state = r.tongue_out ? TONGUE_OUT : TONGUE_IDLE;
        coins_update(s);
        EXPECT_EQ(s->coins.count, r.taken ? 0 : 1);
        EXPECT_EQ(flag(0), r.taken ? 1 : 0);
        EXPECT_EQ(s->coin_pops.count, r.taken ? 1 : 0);
    }
}

TEST_F(Coins, WorldCoinFlagsAndCapacity) {
    struct row {
        int world, flag_index;
    };
    // Worlds 0, 1 and 8 map to flags 33, 34 and 41, while worlds 9 and -3 fall back to world 0's
    // flag 33.
    for (const row &r : {row{0, 33}, row{1, 34}, row{8, 41}, row{9, 33}, row{-3, 33}}) {
        s->world_coins.count = 0;
        s->sparkles.count = 0;
        s->sounds.count = 0;
        for (int &f : s->profile.flags)
            f = 0;
        s->profile.world = r.world;
        world_coin_spawn(s, 300, 100);
        ASSERT_EQ(s->world_coins.count, 1);
        // Spawning adds one sparkle and the pickup adds ten more, for 11.
        EXPECT_EQ(s->sparkles.count, 1);
        place_player(310, 120);
        coins_update(s);
        EXPECT_EQ(s->world_coins.count, 0);
        EXPECT_EQ(s->sparkles.count, 11);
        EXPECT_EQ(s->profile.flags[r.flag_index], 1) << "world " << r.world;
        ASSERT_EQ(s->sounds.count, 1);
        EXPECT_EQ(s->sounds.ids[0], SND_DRAGON_COIN);
        // The world coin sound plays at x 0, unlike the stage coin's sound, which follows the
        // coin.
        EXPECT_EQ(s->sounds.xs[0], 0.0f);
    }
    s->profile.world = 4;
    s->profile.flags[PFLAG_DRAGON_COIN + 4] = 1;
    s->profile.flags[PFLAG_MODE] = PLAY_MODE_NORMAL;
    world_coin_spawn(s, 0, 0);
    EXPECT_EQ(s->world_coins.count, 1) << "found coins come back outside the chained run";
    world_coin_spawn(s, 0, 0);
    world_coin_spawn(s, 0, 0);
    EXPECT_EQ(s->world_coins.count, WORLD_COIN_MAX) << "a third is refused in every mode";
    s->world_coins.count = 0;
    s->profile.flags[PFLAG_MODE] = PLAY_MODE_RUN;
    world_coin_spawn(s, 0, 0);
    // In the run mode, a world coin already found is not spawned at all.
    EXPECT_EQ(s->world_coins.count, 0);
    s->profile.flags[PFLAG_DRAGON_COIN + 4] = 0;
    world_coin_spawn(s, 0, 0);
    EXPECT_EQ(s->world_coins.count, 1);
    // Index 5 lies past the single live coin, so the call is ignored.
    world_coin_collect(s, 5);
    EXPECT_EQ(s->world_coins.count, 1) << "an index outside the live coins does nothing";
}

TEST_F(Coins, SparklesLiveSixtyFramesAndKeepTheirOwnFade) {
    sparkle_spawn(s, 10, 10, 0.01f, 0.5f);
    EXPECT_EQ(s->sparkles.sprite[0].tint.a, 0.0f) << "transparent until the first strip step";
    int frames = 0;
    while (s->sparkles.count > 0 && frames < 100) {
        sparkles_update(s);
        frames++;
    }
    // With the arguments 0.01 and 0.5 the sparkle lasts about 60 updates.
    EXPECT_NEAR(frames, 60, 1);
    for (int i = 0; i < SPARKLE_MAX + 1; i++)
        sparkle_spawn(s, 0, 0, 0, 0);
    EXPECT_EQ(s->sparkles.count, SPARKLE_MAX);
    // sparkle_remove moves the last sparkle into the freed slot, so the phase set on the last one
    // turns up at slot 0.
    s->sparkles.fade[SPARKLE_MAX - 1].phase = 0.5f;
    sparkle_remove(s, 0);
    EXPECT_EQ(s->sparkles.fade[0].phase, 0.5f);
}

TEST_F(Coins, FallingCoinsLeapOnlyWhenThePlayerComesNear) {
    falling_coin_spawn(s, 200, 100);
    const falling_coin_pool &p = s->falling_coins;
    EXPECT_GE(p.mx[0].max, 6);
    EXPECT_LE(p.mx[0].max, 8);
    EXPECT_GE(p.my[0].max, 1);
    EXPECT_LE(p.my[0].max, 3);
    place_player(180, 100); // right edge 192 = x - 8
    coins_update(s);
    EXPECT_EQ(p.mx[0].speed, 0.0f);
    EXPECT_EQ(p.my[0].speed, 0.0f);
    // At 181 the right edge is 193, within 8 px of the coin, so it leaps right and up at its own
    // maximum speeds, with a gravity of 0.3.
    place_player(181, 100);
    coins_update(s);
    EXPECT_EQ(p.mx[0].speed, p.mx[0].max);
    EXPECT_EQ(p.my[0].speed, -p.my[0].max);
    EXPECT_FLOAT_EQ(p.my[0].accel, 0.3f);
    // Spawning FALLING_COIN_MAX more stops at the capacity, counting the coin already there.
    for (int i = 0; i < FALLING_COIN_MAX; i++)
        falling_coin_spawn(s, 0, 0);
    EXPECT_EQ(s->falling_coins.count, FALLING_COIN_MAX);
}
