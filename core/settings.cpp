/*
 * Keeps three unlocks and a costume switch in module statics, and stores the unlocks as one digit
 * in the config file. settings_load reads a number and looks it up in DIGITS to set the three
 * flags. settings_save searches DIGITS for the current combination and writes its index through
 * save_replace_file, which leaves a file that already holds that byte untouched. The costume
 * switch is never written and can only be turned on once old clothes are unlocked.
 */
#include "core/settings.h"

#include <allegro5/allegro.h>
#include <cstdint>
#include <cstdio>

#include "core/save.h"
#include "screens/services.h"

namespace {
constexpr int PATH_CHARS = 1024;
constexpr int OLD_GAME_PLUS_ALONE = 2;
constexpr int OLD_GAME_PLUS_LEGACY = 8; // also Old Game Plus alone; written back as 2

struct unlocks {
    bool old_clothes, old_game_plus, new_game_plus;
};

// By digit; each digit is one combination of the three unlocks.
constexpr unlocks DIGITS[] = {
    {false, false, false}, {true, false, false}, {false, true, false}, {false, false, true},
    {true, true, false},   {true, false, true},  {false, true, true},  {true, true, true},
};
constexpr int DIGIT_COUNT = sizeof DIGITS / sizeof DIGITS[0];
static_assert(DIGIT_COUNT == 8);

bool unlocked_old_clothes = false;
bool unlocked_old_game_plus = false;
bool unlocked_new_game_plus = false;
bool old_clothes_on = false;

bool settings_path(char *out, int size) {
    char relative[32];
    snprintf(relative, sizeof relative, "config%cgame.dat", ALLEGRO_NATIVE_PATH_SEP);
    return user_path(out, size, relative);
}

// DIGITS holds all eight combinations of three booleans, each once, so the search always returns a
// match. For example, old clothes plus New Game Plus is {true, false, true} at index 5, written as
// '5'.
int digit_of_unlocks() {
    for (int d = 0; d < DIGIT_COUNT; d++)
        if (DIGITS[d].old_clothes == unlocked_old_clothes &&
            DIGITS[d].old_game_plus == unlocked_old_game_plus &&
            DIGITS[d].new_game_plus == unlocked_new_game_plus)
            return d;
    return 0;
}
} // namespace

bool settings_old_clothes_unlocked() {
    return unlocked_old_clothes;
}
bool settings_old_game_plus_unlocked() {
    return unlocked_old_game_plus;
}
bool settings_new_game_plus_unlocked() {
    return unlocked_new_game_plus;
}
void settings_unlock_old_clothes() {
    unlocked_old_clothes = true;
}
void settings_unlock_old_game_plus() {
    unlocked_old_game_plus = true;
}
void settings_unlock_new_game_plus() {
    unlocked_new_game_plus = true;
}

void settings_save() {
    char path[PATH_CHARS];
    if (!settings_path(path, sizeof path)) return;
    // One byte from '0' to '7', with no newline; all three unlocked gives index 7.
    char digit = static_cast<char>('0' + digit_of_unlocks());
    save_replace_file(path, &digit, 1);
}

void settings_load() {
    char path[PATH_CHARS];
    if (!settings_path(path, sizeof path)) return;
    FILE *f = fopen(path, "r");
    if (!f) return;
    int32_t value = 0;
    // An empty or non-numeric file reads as 0, which clears every unlock.
    if (!save_scan_int(f, &value)) value = 0;
    fclose(f);
    // The legacy 8 is mapped before the range check, which would otherwise clear it. Any other
    // value outside 0 to 7, such as 9, -1 or a saturated huge number, becomes 0.
    if (value == OLD_GAME_PLUS_LEGACY) value = OLD_GAME_PLUS_ALONE;
    if (value < 0 || value >= DIGIT_COUNT) value = 0;
    unlocked_old_clothes = DIGITS[value].old_clothes;
    unlocked_old_game_plus = DIGITS[value].old_game_plus;
    unlocked_new_game_plus = DIGITS[value].new_game_plus;
}

bool settings_old_clothes_on() {
    return old_clothes_on;
}

void settings_set_old_clothes(bool on) {
    // Requests made before the unlock are ignored, so the costume stays off until
    // settings_unlock_old_clothes or a loaded digit unlocks it.
    if (unlocked_old_clothes) old_clothes_on = on;
}

void settings_reset() {
    unlocked_old_clothes = false;
    unlocked_old_game_plus = false;
    unlocked_new_game_plus = false;
    old_clothes_on = false;
}
