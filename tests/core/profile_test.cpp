/*
 * Checks the profile helpers: coins collected against coins spent, the all-coins test at exactly
 * 400 collected, unlocking every flag, and that a copied profile's save path is its own.
 */
#include "core/profile.h"

#include <climits>
#include <memory>

#include <gtest/gtest.h>

namespace {
// Marks the first count coins as collected, walking the three nested levels of coins in order. A
// count larger than the array leaves the extra unused.
void collect(profile *p, int count) {
    for (auto &w : p->coins)
        for (auto &s : w)
            for (auto &c : s)
                if (count > 0) c = 1, count--;
}
} // namespace

TEST(Profile, CoinsAvailableAndAllCoins) {
    struct row {
        int collected, spent, available;
        bool all;
    };
    // Row 400/50 shows that the all-coins test counts collected coins, not available ones. Rows
    // 399 and 401 show it needs exactly 400.
    const row rows[] = {{0, 0, 0, false},    {10, 4, 6, false},    {399, 0, 399, false},
                        {400, 0, 400, true}, {400, 50, 350, true}, {401, 0, 401, false}};
    for (const row &r : rows) {
        SCOPED_TRACE(r.collected);
        std::unique_ptr<profile> p(new profile{});
        collect(p.get(), r.collected);
        p->coins_spent = r.spent;
        EXPECT_EQ(profile_coins_available(p.get()), r.available);
        EXPECT_EQ(profile_all_coins(p.get()), r.all);
    }
}

TEST(Profile, CoinsAvailableHoldsASpentCountFromAFile) {
    std::unique_ptr<profile> p(new profile{});
    collect(p.get(), 5);
    // Spent counts read from a file can be extreme: 5 minus INT_MIN overflows, and the expected
    // result is held at INT_MAX. The INT_MAX case below fits without clamping.
    p->coins_spent = INT_MIN;
    EXPECT_EQ(profile_coins_available(p.get()), INT_MAX);
    p->coins_spent = INT_MAX;
    EXPECT_EQ(profile_coins_available(p.get()), 5 - INT_MAX);
}

TEST(Profile, UnlockAllSetsEveryFlagAndNewGamePlus) {
    std::unique_ptr<profile> p(new profile{});
    p->flags[PFLAG_MODE] = PLAY_MODE_RUN;
    // Starting from the run mode, unlocking sets the mode flag to new game plus.
    profile_unlock_all(p.get());
    for (int32_t f : p->flags)
        EXPECT_EQ(f, 1);
    EXPECT_EQ(p->flags[PFLAG_MODE], PLAY_MODE_NEW_GAME_PLUS);
}

TEST(Profile, CopiesNeverShareTheSlotPath) {
    std::unique_ptr<profile> a(new profile{});
    snprintf(a->save_path, sizeof a->save_path, "%s", "one");
    std::unique_ptr<profile> b(new profile(*a));
    // Writing the copy's path must leave the original's as it was.
    snprintf(b->save_path, sizeof b->save_path, "%s", "two");
    EXPECT_STREQ(a->save_path, "one");
}
