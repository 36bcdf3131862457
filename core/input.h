// Input: game code asks about 23 actions, never about keys. Each action is
// bound to a key, a joystick button or an axis direction of the runner's raw
// input array; the binding table is "<user>/config/controls.dat", read at the
// start of every state and written at its end. Per-action hold counters turn
// a release into one "pressed" tick. The binding table and the remembered
// raw array are module statics that outlive every state; input_reset clears
// them.
#pragma once
#include <cstdint>

struct game_state;

enum action {
    ACTION_LEFT = 0,
    ACTION_UP = 1,
    ACTION_RIGHT = 2,
    ACTION_DOWN = 3,
    // 4 to 9 have no use and are unbound by default.
    ACTION_JUMP = 10,
    ACTION_RUN = 11,
    ACTION_CHANGE_CLOTHES = 12,
    ACTION_SCREENSHOT = 13,
    ACTION_QUIT = 14,
    ACTION_PAUSE = 15,
    ACTION_SPARE_16 = 16,
    ACTION_SPARE_17 = 17,
    ACTION_MENU_CONFIRM = 18,
    ACTION_MENU_LEFT = 19,
    ACTION_MENU_RIGHT = 20,
    ACTION_MENU_UP = 21,
    ACTION_MENU_DOWN = 22,
    ACTION_COUNT = 23
};

// Raw input entries, 1 while down: keys by key code, then joystick buttons,
// then the axis directions left, right, up, down (any stick, any joystick).
constexpr int RAW_KEY_COUNT = 227;
constexpr int RAW_BUTTON_BASE = 227;
constexpr int RAW_BUTTON_COUNT = 128;
constexpr int RAW_AXIS_BASE = 355;
constexpr int RAW_AXIS_COUNT = 4;
constexpr int RAW_INPUT_COUNT = 359;

using raw_input = int32_t[RAW_INPUT_COUNT];

// One action's binding; a byte of INPUT_UNBOUND (or out of its range) means
// the binding is not of that kind. Of what this machine has, axis beats
// button, which beats key.
struct input_binding {
    uint8_t key;    // key code 0..226
    uint8_t button; // joystick button 0..127
    uint8_t axis;   // 0 left, 1 right, 2 up, 3 down
};
constexpr uint8_t INPUT_UNBOUND = 255;

// What the plugged-in joysticks offer: the most buttons of any and the most
// axes of any stick. A binding to more than that cannot be reached here.
struct input_joystick_shape {
    int buttons;
    int axes;
};
constexpr int INPUT_FILE_BYTES = 69; // "controls.dat": the table as it stands

// Installs the keyboard and joystick drivers; false (and a report in
// "error.log") on failure.
bool input_init();
// Unbinds every action, zeroes the hold counters and the raw array.
void input_clear(game_state *state, int32_t *raw);
// Reads "controls.dat" over the default table (a file that is not exactly
// one table long is ignored whole), gives every action that nothing on this
// machine can reach its default key back, and points each action at its raw
// entry; remembers raw for the capture.
void input_load_bindings(int32_t *raw, game_state *state);
// Writes the binding table to "controls.dat"; silently nothing on failure,
// and the previous file is then untouched.
void input_save_bindings();
// Advances the hold counters by one: 8 while held, then down to 0.
void input_tick(game_state *state);
// True on the single tick, the seventh after a release, whose counter is 1.
bool input_pressed(const game_state *state, int action);
// Whether the action's bound raw entry is nonzero; unbound reads as released.
bool input_held(const game_state *state, int action);
// Binds the action to what is down now, keys before buttons before axes:
// 0 when it bound something, 1 when nothing is down.
int input_capture_binding(game_state *state, int action);
// The controls screen's text for what the action answers to on this
// machine, by the precedence that binds it; "none" when unbound or when it
// needs a joystick that is not there.
const char *input_binding_name(int action);
// The binding table as at program start, all zero, no raw array and the
// real joysticks (tests).
void input_reset();
// Tests: loading takes these joysticks for the machine's until input_reset;
// the shape must outlive its use.
void input_pretend_joysticks(const input_joystick_shape *shape);
