// Input: the 23 bindable actions, each bound to a key, a joystick button or
// an axis direction of the runner's raw input array, and per-action hold
// counters that turn a release into one "pressed" tick.
#pragma once
#include <cstdint>

struct game_state;

enum action {
    ACTION_LEFT,
    ACTION_UP,
    ACTION_RIGHT,
    ACTION_DOWN,
    ACTION_4,
    ACTION_5,
    ACTION_6,
    ACTION_7,
    ACTION_8,
    ACTION_9,
    ACTION_JUMP,
    ACTION_RUN,
    ACTION_CHANGE_CLOTHES,
    ACTION_SCREENSHOT,
    ACTION_QUIT,
    ACTION_PAUSE,
    ACTION_16,
    ACTION_17,
    ACTION_MENU_CONFIRM,
    ACTION_MENU_LEFT,
    ACTION_MENU_RIGHT,
    ACTION_MENU_UP,
    ACTION_MENU_DOWN,
    ACTION_COUNT
};

// Raw input entries: keys by key code, then joystick buttons, then the two
// axes' directions.
constexpr int RAW_KEY_COUNT = 227;
constexpr int RAW_BUTTON_BASE = 227;
constexpr int RAW_BUTTON_COUNT = 128;
constexpr int RAW_AXIS_BASE = 355;
constexpr int RAW_INPUT_COUNT = 359;

using raw_input = int32_t[RAW_INPUT_COUNT];

// Installs the keyboard and joystick drivers; false (and a report) on failure.
bool input_init();
// Unbinds every action, zeroes the hold counters and the raw array.
void input_clear(game_state *state, int32_t *raw);
// Points each action at its raw entry.
void input_load_bindings(int32_t *raw, game_state *state);
// Writes the bindings for the next state.
void input_save_bindings();
// Advances the hold counters by one.
void input_tick(game_state *state);
// True on the single tick after a release that counts as a press.
bool input_pressed(const game_state *state, int action);
// Whether the action's bound raw entry is nonzero; unbound reads as released.
bool input_held(const game_state *state, int action);
