#include "core/input.h"

#include <allegro5/allegro.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "core/save.h"
#include "core/state.h"
#include "screens/services.h"

namespace {
constexpr int HOLD_FRAMES = 8;
constexpr int PATH_CHARS = 1024;
constexpr int KEY_MAX = RAW_KEY_COUNT - 1;
constexpr int BUTTON_MAX = RAW_BUTTON_COUNT - 1;
constexpr int AXIS_MAX = RAW_AXIS_COUNT - 1;
constexpr const char *NONE = "none";

static_assert(sizeof(input_binding) * ACTION_COUNT == INPUT_FILE_BYTES);
static_assert(RAW_BUTTON_BASE + RAW_BUTTON_COUNT == RAW_AXIS_BASE);
static_assert(RAW_AXIS_BASE + RAW_AXIS_COUNT == RAW_INPUT_COUNT);
static_assert(ALLEGRO_KEY_MAX == RAW_KEY_COUNT);

struct default_key {
    int action;
    uint8_t key;
};

// The keys of a first run; every other byte of the table is unbound.
constexpr default_key DEFAULT_KEYS[] = {
    {ACTION_LEFT, ALLEGRO_KEY_LEFT},
    {ACTION_UP, ALLEGRO_KEY_UP},
    {ACTION_RIGHT, ALLEGRO_KEY_RIGHT},
    {ACTION_DOWN, ALLEGRO_KEY_DOWN},
    {ACTION_JUMP, ALLEGRO_KEY_X},
    {ACTION_RUN, ALLEGRO_KEY_Z},
    {ACTION_CHANGE_CLOTHES, ALLEGRO_KEY_C},
    {ACTION_SCREENSHOT, ALLEGRO_KEY_P},
    {ACTION_QUIT, ALLEGRO_KEY_ESCAPE},
    {ACTION_PAUSE, ALLEGRO_KEY_ENTER},
    {ACTION_SPARE_16, ALLEGRO_KEY_Q},
    {ACTION_SPARE_17, ALLEGRO_KEY_W},
    {ACTION_MENU_CONFIRM, ALLEGRO_KEY_ENTER},
    {ACTION_MENU_LEFT, ALLEGRO_KEY_LEFT},
    {ACTION_MENU_RIGHT, ALLEGRO_KEY_RIGHT},
    {ACTION_MENU_UP, ALLEGRO_KEY_UP},
    {ACTION_MENU_DOWN, ALLEGRO_KEY_DOWN},
};
static_assert(sizeof DEFAULT_KEYS / sizeof DEFAULT_KEYS[0] == 17);

// An axis binding is named by the action it belongs to, not by its direction.
constexpr const char *AXIS_NAMES[RAW_AXIS_COUNT] = {"joy axis left", "joy axis up",
                                                    "joy axis right", "joy axis down"};

input_binding input_bindings[ACTION_COUNT];
int32_t *input_raw = nullptr;
const input_joystick_shape *pretended = nullptr; // tests only

bool valid_action(int action) {
    return action >= 0 && action < ACTION_COUNT;
}

// The bytes come from a file: anything beyond a kind's range is unbound.
int binding_key(const input_binding &b) {
    return b.key <= KEY_MAX ? b.key : -1;
}
int binding_button(const input_binding &b) {
    return b.button <= BUTTON_MAX ? b.button : -1;
}
int binding_axis(const input_binding &b) {
    return b.axis <= AXIS_MAX ? b.axis : -1;
}

bool bindings_path(char *out, int size) {
    char relative[32];
    snprintf(relative, sizeof relative, "config%ccontrols.dat", ALLEGRO_NATIVE_PATH_SEP);
    return user_path(out, size, relative);
}

// Key code 0 is no key; every other code up to the last is one Allegro
// hands out, the unnamed ones to a keyboard's extra keys.
bool key_usable(int key) {
    return key > 0;
}

// Buttons and axes count on any joystick, as the runner fills them.
input_joystick_shape machine_joysticks() {
    input_joystick_shape shape{};
    if (!al_is_joystick_installed()) return shape;
    for (int j = 0; j < al_get_num_joysticks(); j++) {
        ALLEGRO_JOYSTICK *joy = al_get_joystick(j);
        shape.buttons = std::max(shape.buttons, al_get_joystick_num_buttons(joy));
        for (int stick = 0; stick < al_get_joystick_num_sticks(joy); stick++)
            shape.axes = std::max(shape.axes, al_get_joystick_num_axes(joy, stick));
    }
    return shape;
}

// The raw entry an action answers to on this machine, or -1: axis over
// button over key among what the machine has, so that a binding made for a
// joystick that is not plugged in falls back to the action's key. Axis
// directions 0 and 1 are a stick's first axis, 2 and 3 its second.
int usable_entry(const input_binding &b, const input_joystick_shape &joys) {
    if (int axis = binding_axis(b); axis >= 0 && axis / 2 < joys.axes) return RAW_AXIS_BASE + axis;
    if (int button = binding_button(b); button >= 0 && button < joys.buttons)
        return RAW_BUTTON_BASE + button;
    if (int key = binding_key(b); key_usable(key)) return key;
    return -1;
}

// The joysticks loading and naming go by: the machine's, or the tests'.
input_joystick_shape current_joysticks() {
    return pretended ? *pretended : machine_joysticks();
}

enum class binding_kind { none, key, button, axis };

// What the controls screen names: what the action answers to on this
// machine, by the same rule that binds it. A binding nothing here reaches is
// named by the first kind it holds, as the table has it.
binding_kind named_kind(const input_binding &b) {
    const int entry = usable_entry(b, current_joysticks());
    if (entry >= RAW_AXIS_BASE) return binding_kind::axis;
    if (entry >= RAW_BUTTON_BASE) return binding_kind::button;
    if (entry >= 0) return binding_kind::key;
    if (binding_key(b) >= 0) return binding_kind::key;
    if (binding_button(b) >= 0) return binding_kind::button;
    if (binding_axis(b) >= 0) return binding_kind::axis;
    return binding_kind::none;
}

void set_defaults() {
    for (input_binding &b : input_bindings)
        b = {INPUT_UNBOUND, INPUT_UNBOUND, INPUT_UNBOUND};
    for (const default_key &d : DEFAULT_KEYS)
        input_bindings[d.action].key = d.key;
}

// The game only ever writes the whole table, atomically: a file of any other
// length is not one it wrote, and its bytes, every one of them a usable key
// code, would bind the actions to stray keys. It is ignored whole, and the
// next state end writes the table over it.
void read_file_over_defaults(FILE *f) {
    uint8_t bytes[INPUT_FILE_BYTES + 1];
    if (fread(bytes, 1, sizeof bytes, f) == INPUT_FILE_BYTES)
        memcpy(input_bindings, bytes, INPUT_FILE_BYTES);
}

// An action nothing on this machine can reach gets its default key back, so
// no damaged file can leave the game without a way to play or to quit. Its
// button and axis stay, for the machine that has that joystick.
void repair_unreachable(const input_joystick_shape &joys) {
    for (const default_key &d : DEFAULT_KEYS)
        if (usable_entry(input_bindings[d.action], joys) < 0) input_bindings[d.action].key = d.key;
}

void bind_from_table(int32_t *raw, game_state *state, const input_joystick_shape &joys) {
    for (int i = 0; i < ACTION_COUNT; i++)
        if (int entry = usable_entry(input_bindings[i], joys); entry >= 0)
            state->binding[i] = &raw[entry];
}

ALLEGRO_JOYSTICK *first_joystick() {
    if (!al_is_joystick_installed() || al_get_num_joysticks() < 1) return nullptr;
    return al_get_joystick(0);
}

// The library keeps names for only the buttons a joystick has.
const char *button_name(ALLEGRO_JOYSTICK *joy, int button) {
    if (button >= al_get_joystick_num_buttons(joy)) return NONE;
    const char *name = al_get_joystick_button_name(joy, button);
    return name ? name : NONE;
}
} // namespace

bool input_init() {
    if (al_install_keyboard() && al_install_joystick()) return true;
    log_error(errno, "Hardware control input failed to initailize. Game failed to load.");
    return false;
}

void input_clear(game_state *state, int32_t *raw) {
    for (int i = 0; i < ACTION_COUNT; i++) {
        state->binding[i] = nullptr;
        state->hold[i] = 0;
    }
    for (int i = 0; i < RAW_INPUT_COUNT; i++)
        raw[i] = 0;
}

void input_load_bindings(int32_t *raw, game_state *state) {
    input_raw = raw;
    set_defaults();
    char path[PATH_CHARS];
    // Read only: a file the player made read-only still holds their keys.
    if (FILE *f = bindings_path(path, sizeof path) ? fopen(path, "rb") : nullptr) {
        read_file_over_defaults(f);
        fclose(f);
    }
    const input_joystick_shape joys = current_joysticks();
    repair_unreachable(joys);
    bind_from_table(raw, state, joys);
}

void input_save_bindings() {
    char path[PATH_CHARS];
    if (bindings_path(path, sizeof path)) save_replace_file(path, input_bindings, INPUT_FILE_BYTES);
}

void input_tick(game_state *state) {
    for (int i = 0; i < ACTION_COUNT; i++) {
        if (state->hold[i] > 0) state->hold[i]--;
        if (input_held(state, i)) state->hold[i] = HOLD_FRAMES;
    }
}

bool input_pressed(const game_state *state, int action) {
    return valid_action(action) && state->hold[action] == 1;
}

bool input_held(const game_state *state, int action) {
    return valid_action(action) && state->binding[action] && *state->binding[action] != 0;
}

int input_capture_binding(game_state *state, int action) {
    if (!valid_action(action) || !input_raw) return 1;
    input_binding &b = input_bindings[action];
    for (int key = 0; key < RAW_KEY_COUNT; key++)
        if (input_raw[key]) {
            b = {static_cast<uint8_t>(key), INPUT_UNBOUND, INPUT_UNBOUND};
            state->binding[action] = &input_raw[key];
            return 0;
        }
    for (int button = 0; button < RAW_BUTTON_COUNT; button++)
        if (input_raw[RAW_BUTTON_BASE + button]) {
            b = {INPUT_UNBOUND, static_cast<uint8_t>(button), INPUT_UNBOUND};
            state->binding[action] = &input_raw[RAW_BUTTON_BASE + button];
            return 0;
        }
    for (int axis = 0; axis < RAW_AXIS_COUNT; axis++)
        if (input_raw[RAW_AXIS_BASE + axis]) {
            b = {INPUT_UNBOUND, INPUT_UNBOUND, static_cast<uint8_t>(axis)};
            state->binding[action] = &input_raw[RAW_AXIS_BASE + axis];
            return 0;
        }
    return 1;
}

const char *input_binding_name(int action) {
    if (!valid_action(action)) return NONE;
    const input_binding &b = input_bindings[action];
    ALLEGRO_JOYSTICK *joy = first_joystick();
    switch (named_kind(b)) {
    case binding_kind::key:
        return al_is_keyboard_installed() ? al_keycode_to_name(binding_key(b)) : NONE;
    case binding_kind::button:
        return joy ? button_name(joy, binding_button(b)) : NONE;
    case binding_kind::axis:
        return joy && action < RAW_AXIS_COUNT ? AXIS_NAMES[action] : NONE;
    case binding_kind::none:
        break;
    }
    return NONE;
}

void input_reset() {
    for (input_binding &b : input_bindings)
        b = {};
    input_raw = nullptr;
    pretended = nullptr;
}

void input_pretend_joysticks(const input_joystick_shape *shape) {
    pretended = shape;
}
