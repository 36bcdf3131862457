// The six character unlock screens: a title such as "Dalvet Unlocked!", the
// binding that picks characters on the map, and the character's picture
// spinning and shrinking into place. Each records its unlock in the profile,
// saves the slot and after 400 frames fades to the world map. No input slot
// (the quit action ends the program), no music.
//
// Outlives a state: unlock_screen_statics, one record per screen, set again
// by its setup.
#pragma once
#include <cstdint>

struct game_state;

// The screens in the order of their unlock flags, PFLAG_UNLOCKED_DALVET on.
constexpr int UNLOCK_SCREEN_COUNT = 6;

struct unlock_screen_record {
    float angle_base;  // radians of the picture at rest
    float scale_base;  // scale of the picture at rest
    float zoom;        // 1 at setup, falls by 0.05 a tick while above 0
    int32_t countdown; // frames until the hand-over to the map; 400 at setup
};
extern unlock_screen_record unlock_screen_statics[UNLOCK_SCREEN_COUNT];

game_state *unlock_dalvet_new();
game_state *unlock_orlavi_new();
game_state *unlock_brimvi_new();
game_state *unlock_krobb_new();
game_state *unlock_skavvit_new();
game_state *unlock_grenzel_new();

// The title a screen shows, by its place in the order above.
const char *unlock_screen_title(int screen);
