// The end of the game outside the chained run: the credits screen (ten
// seconds of black, the credits music from half-way and the closing words),
// then the completion screen on the theatre: the cast and the bosses scroll
// past, then the closing texts name the modes that finishing has unlocked.
// Jump, confirm or pause skips to the texts and then leaves for the title.
//
// Outlives a state: credits_statics and ending_completion_statics, set again
// by their setups (the picture toggle carries on).
#pragma once
#include <cstdint>

struct game_state;
struct audio_context;

struct credits_record {
    audio_context *audio; // the setup's, for the tick's music start
    int32_t countdown;    // 600 at setup
};
extern credits_record credits_statics;

enum : int32_t { SCROLL_CAST = 0, SCROLL_BOSSES = 1, SCROLL_TEXT = 2 };

struct ending_completion_record {
    int32_t delay;            // ticks before the curtain opens and the scroll starts; 60
    float picture_x;          // x of the scrolling picture; 480 at setup and at the bosses
    float cast_sign_y;        // -100 at setup
    int32_t cast_sign_timer;  // scroll ticks the sign stays down; 130 at setup
    int32_t scroll_phase;     // SCROLL_*
    uint8_t all_coins;        // every coin was collected when the screen was set up
    uint8_t picture_toggle;   // which picture of a pair is drawn
    int32_t toggle_countdown; // draws left until the toggle flips
};
extern ending_completion_record ending_completion_statics;

game_state *credits_new();
// The completion screen; its setup unlocks the replay modes and saves.
game_state *ending_completion_new();
