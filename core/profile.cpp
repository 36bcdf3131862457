/*
 * Small queries and updates on a profile: coin counts over the nested coin array, a clamped
 * spendable balance, and the slot file path.
 */
#include "core/profile.h"

#include <cstdint>
#include <new>
#include <type_traits>

#include "core/save.h"

static_assert(std::is_trivially_copyable_v<profile>);

profile *profile_new() {
    profile *p = new (std::nothrow) profile{};
    // The slot path is set only when the allocation succeeded, and its result is ignored.
    if (p) profile_set_slot_file(p, "game_a.sav");
    return p;
}

bool profile_set_slot_file(profile *p, const char *file_name) {
    return save_slot_path(p->save_path, sizeof p->save_path, file_name);
}

int profile_coins_collected(const profile *p) {
    int collected = 0;
    for (const auto &world : p->coins)
        for (const auto &stage : world)
            for (int32_t coin : stage)
                collected += coin != 0;
    return collected;
}

int profile_coins_available(const profile *p) {
    // Computed in 64 bits so a spent count read from a file cannot overflow: 10 collected with a
    // coins_spent of INT32_MIN gives INT32_MAX.
    int64_t available = int64_t{profile_coins_collected(p)} - p->coins_spent;
    return static_cast<int>(available < INT32_MIN   ? INT32_MIN
                            : available > INT32_MAX ? INT32_MAX
                                                    : available);
}

bool profile_all_coins(const profile *p) {
    return profile_coins_collected(p) == PROFILE_COIN_TOTAL;
}

void profile_unlock_all(profile *p) {
    for (int32_t &flag : p->flags)
        flag = 1;
}
