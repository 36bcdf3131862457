// The player's whole progress. The state machine owns one profile for the
// run; every state works on its own copy in game_state.profile.
#pragma once
#include <cstdint>

constexpr int PROFILE_WORLDS = 9;
constexpr int PROFILE_STAGES = 5;
constexpr int PROFILE_COINS = 32;
constexpr int PROFILE_FLAGS = 45;
constexpr int PROFILE_PATH_MAX = 512;
constexpr int PROFILE_COIN_TOTAL = 400; // coins that exist in the game

enum profile_flag {
    PFLAG_UNLOCKED_DALVET = 0,
    PFLAG_UNLOCKED_ORLAVI = 1,
    PFLAG_UNLOCKED_BRIMVI = 2,
    PFLAG_UNLOCKED_KROBB = 3,
    PFLAG_UNLOCKED_SKAVVIT = 4,
    PFLAG_UNLOCKED_GRENZEL = 5,
    PFLAG_MODE = 6,
    PFLAG_WORLD_OPEN = 7,   // 7 + w opens world w + 2
    PFLAG_SECRET = 15,      // 15 + w: secret of world w + 1
    PFLAG_CASTLE_OPEN = 24, // 24 + w: castle of world w + 1 bought
    PFLAG_DRAGON_COIN = 33, // 33 + w: dragon coin of world w + 1 found
    PFLAG_STAR = 42,
    PFLAG_GARLIC = 43,
    PFLAG_EGGPLANT = 44,
};

enum play_mode {
    PLAY_MODE_NORMAL = 0,
    PLAY_MODE_NEW_GAME_PLUS = 1,
    PLAY_MODE_RUN = 2, // stages in a row without the map; nothing is saved
};

struct profile {
    int32_t coins[PROFILE_WORLDS][PROFILE_STAGES][PROFILE_COINS];
    int32_t stage_clear[PROFILE_WORLDS][PROFILE_STAGES];
    char save_path[PROFILE_PATH_MAX]; // the slot file, by value so copies never share it
    int32_t discard_changes;          // low byte: the pause menu's exits set it in a copy
    int32_t coins_spent;
    int32_t world; // 0..8
    int32_t stage; // 0..4
    int32_t deaths_total;
    int32_t character;
    int32_t deaths[PROFILE_WORLDS][PROFILE_STAGES];
    int32_t last_time[PROFILE_WORLDS][PROFILE_STAGES][2];
    int32_t best_time[PROFILE_WORLDS][PROFILE_STAGES][2];
    int32_t total_time[PROFILE_WORLDS][PROFILE_STAGES][2];
    int32_t flags[PROFILE_FLAGS];
};

// A zeroed profile whose slot file is "game_a.sav"; freed with delete; null
// when memory runs out.
profile *profile_new();
// Points the profile at "<user>/savegames/<file_name>"; false (and an empty
// path, which no write can reach) when the path does not fit.
bool profile_set_slot_file(profile *p, const char *file_name);
// Entries of profile.coins that are set.
int profile_coins_collected(const profile *p);
// Collected coins not yet spent on castles (held within int by a spent count
// that came from a file).
int profile_coins_available(const profile *p);
// True when every one of the game's coins was collected.
bool profile_all_coins(const profile *p);
// Sets every flag to 1: all characters, worlds, secrets, castles, dragon
// coins and items, and the mode becomes New Game Plus.
void profile_unlock_all(profile *p);
