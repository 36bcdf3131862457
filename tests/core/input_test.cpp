/*
 * Tests the action bindings and the input state they drive. At each state's start, input_clear and
 * input_load_bindings read config/controls.dat, which holds a key, button and axis byte per
 * action, with 0xff meaning none. Each state->binding entry is then pointed into the raw_input
 * array: keys at their key code, buttons from RAW_BUTTON_BASE and axes from RAW_AXIS_BASE. An axis
 * the machine has wins over a button, and a button over a key. input_save_bindings writes the
 * table back.
 */
#include "core/input.h"

#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "core/app.h"
#include "core/audio.h"
#include "core/events.h"
#include "core/render.h"
#include "core/state.h"
#include "tests/core/user_folder.h"

namespace {
// "controls.dat" of a first run: key, button and axis byte of each action.
const std::vector<uint8_t> DEFAULT_FILE = {
    0x52, 0xff, 0xff, 0x54, 0xff, 0xff, 0x53, 0xff, 0xff, 0x55, 0xff, 0xff, 0xff, 0xff,
    0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff,
    0xff, 0xff, 0x18, 0xff, 0xff, 0x1a, 0xff, 0xff, 0x03, 0xff, 0xff, 0x10, 0xff, 0xff,
    0x3b, 0xff, 0xff, 0x43, 0xff, 0xff, 0x11, 0xff, 0xff, 0x17, 0xff, 0xff, 0x43, 0xff,
    0xff, 0x52, 0xff, 0xff, 0x53, 0xff, 0xff, 0x54, 0xff, 0xff, 0x55, 0xff, 0xff,
};

std::string bytes(const std::vector<uint8_t> &v) {
    return std::string(v.begin(), v.end());
}

// Lets the unique_ptr free the state through state_free when the fixture ends.
struct state_deleter {
    void operator()(game_state *s) const { state_free(s); }
};

class InputTest : public UserFolderTest {
  protected:
    std::unique_ptr<game_state, state_deleter> state{state_alloc()};
    raw_input raw{};

    void SetUp() override {
        UserFolderTest::SetUp();
        ASSERT_TRUE(state);
        // Makes the user folders so that config/controls.dat can be written.
        filesel_make_folders();
    }
    std::string controls() const { return user("config/controls.dat"); }

    // What the runner does at a state's start.
    void start_state() {
        // Clearing comes before loading, in the order the runner uses.
        input_clear(state.get(), raw);
        input_load_bindings(raw, state.get());
    }
    // The binding is a pointer into raw, or null when unbound, so tests compare it with
    // &raw[entry].
    int32_t *bound(int action) const { return state->binding[action]; }
    // Writes the default file with one action's key changed; returns its bytes.
    std::vector<uint8_t> write_defaults_but(int action, uint8_t key) const {
        std::vector<uint8_t> file = DEFAULT_FILE;
        // Each action's record starts at byte 3 × action, with its key byte first.
        file[3 * action] = key;
        write_file(controls(), bytes(file));
        return file;
    }
};
} // namespace

TEST_F(InputTest, WithNoFileTheDefaultKeysAreBound) {
    start_state();
    struct row {
        int action, entry;
    };
    const row rows[] = {{ACTION_LEFT, ALLEGRO_KEY_LEFT},
                        {ACTION_RIGHT, ALLEGRO_KEY_RIGHT},
                        {ACTION_UP, ALLEGRO_KEY_UP},
                        {ACTION_DOWN, ALLEGRO_KEY_DOWN},
                        {ACTION_JUMP, ALLEGRO_KEY_X},
                        {ACTION_RUN, ALLEGRO_KEY_Z},
                        {ACTION_QUIT, ALLEGRO_KEY_ESCAPE},
                        {ACTION_PAUSE, ALLEGRO_KEY_ENTER},
                        {ACTION_MENU_CONFIRM, ALLEGRO_KEY_ENTER},
                        {ACTION_MENU_DOWN, ALLEGRO_KEY_DOWN}};
    for (const row &r : rows)
        EXPECT_EQ(bound(r.action), &raw[r.entry]) << r.action;
    // Actions 4 to 9 have no default and stay unbound.
    for (int a = 4; a <= 9; a++)
        EXPECT_EQ(bound(a), nullptr) << a;
    // Loading alone writes no file; the save then writes exactly the default table.
    EXPECT_FALSE(exists(controls()));
    input_save_bindings();
    EXPECT_EQ(read_file(controls()), bytes(DEFAULT_FILE));
}

TEST_F(InputTest, ReadmeTellsTheDefaultKeys) {
    std::ifstream in(VORNHALT_SOURCE_DIR "/README.md");
    const std::string readme{std::istreambuf_iterator<char>(in), {}};
    // The section runs from "## Playing" up to the next "## " heading, or to the end if there is
    // none.
    const size_t from = readme.find("## Playing");
    ASSERT_NE(from, std::string::npos);
    const std::string section = readme.substr(from, readme.find("\n## ", from + 1) - from);
    // The key names of the section's table, its first column.
    std::set<std::string> listed;
    std::istringstream lines(section);
    for (std::string line; std::getline(lines, line);) {
        // Only table rows count, and the header row starting "| Key " is skipped.
        if (line.rfind("| ", 0) != 0 || line.rfind("| Key ", 0) == 0) continue;
        // The first cell, between "| " and the next " |", may list several keys separated by
        // commas, each with its leading spaces dropped.
        std::istringstream keys(line.substr(2, line.find(" |", 2) - 2));
        for (std::string key; std::getline(keys >> std::ws, key, ',');)
            listed.insert(key);
    }
    struct row {
        int action;
        const char *name;
        int key;
    };
    const row rows[] = {
        {ACTION_LEFT, "Left", ALLEGRO_KEY_LEFT},
        {ACTION_RIGHT, "Right", ALLEGRO_KEY_RIGHT},
        {ACTION_UP, "Up", ALLEGRO_KEY_UP},
        {ACTION_DOWN, "Down", ALLEGRO_KEY_DOWN},
        {ACTION_JUMP, "X", ALLEGRO_KEY_X},
        {ACTION_RUN, "Z", ALLEGRO_KEY_Z},
        {ACTION_PAUSE, "Enter", ALLEGRO_KEY_ENTER},
        {ACTION_MENU_CONFIRM, "Enter", ALLEGRO_KEY_ENTER},
        {ACTION_QUIT, "Escape", ALLEGRO_KEY_ESCAPE},
        {ACTION_CHANGE_CLOTHES, "C", ALLEGRO_KEY_C},
        {ACTION_SCREENSHOT, "P", ALLEGRO_KEY_P},
    };
    start_state();
    std::set<std::string> expected;
    for (const row &r : rows) {
        EXPECT_EQ(bound(r.action), &raw[r.key]) << r.name;
        expected.insert(r.name);
    }
    // The sets match both ways: every key the README lists is bound, and every default key is
    // listed, Enter once for its two actions.
    EXPECT_EQ(listed, expected);
}

TEST_F(InputTest, FileBytesBindWhatTheMachineHasAxisOverButtonOverKey) {
    // A pad with 128 buttons and a two-axis stick: every byte in range is usable.
    const input_joystick_shape pad{128, 2};
    // The loader checks each button and axis byte against this shape instead of real joysticks.
    input_pretend_joysticks(&pad);
    std::vector<uint8_t> file = DEFAULT_FILE;
    struct row {
        uint8_t key, button, axis;
        int entry; // -1: unbound
    };
    // Actions 4 to 9 have no default key, so what they read is what they get.
    const row rows[] = {
        {ALLEGRO_KEY_A, 200, 9, ALLEGRO_KEY_A},
        {5, 130, 4, 5},
        {227, 128, 3, 358},
        {255, 127, 255, 354},
        {1, 2, 3, 358},
        {1, 2, 255, 229},
        {1, 255, 255, 1},
        {226, 255, 0, 355},
        {255, 255, 255, -1},
        {0, 255, 255, -1},
    };
    // Row i fills action i's record. The expected entries put buttons after a base of 227 (button
    // 2 is 229, button 127 is 354) and axes after 355 (axis 0 is 355, axis 3 is 358). A button of
    // 128 or more, axis 4 or 9, and key 0 or 0xff go unused, so each action takes the best part
    // still in range.
    for (size_t i = 0; i < std::size(rows); i++) {
        file[3 * i] = rows[i].key;
        file[3 * i + 1] = rows[i].button;
        file[3 * i + 2] = rows[i].axis;
    }
    write_file(controls(), bytes(file));
    start_state();
    for (size_t i = 0; i < std::size(rows); i++)
        EXPECT_EQ(bound(static_cast<int>(i)), rows[i].entry < 0 ? nullptr : &raw[rows[i].entry])
            << i;
    // Naming reads the same bytes and must not index with them either.
    for (int a = 0; a < ACTION_COUNT; a++)
        EXPECT_NE(input_binding_name(a), nullptr) << a;
    // A good file goes back as it came.
    input_save_bindings();
    EXPECT_EQ(read_file(controls()), bytes(file));
}

TEST_F(InputTest, JoystickBindingsFallBackToTheKeyWhereThePadLacksThem) {
    // Bound on a machine with a pad: the second axis, button 9, and a key.
    std::vector<uint8_t> file = DEFAULT_FILE;
    file[3 * ACTION_JUMP + 2] = 2;         // X and the stick up
    file[3 * ACTION_RUN + 1] = 9;          // Z and button 9
    file[3 * ACTION_QUIT] = 0xff;          // button 9 alone
    file[3 * ACTION_QUIT + 1] = 9;         //
    file[3 * ACTION_MENU_CONFIRM + 2] = 0; // Enter and the stick left
    struct machine {
        input_joystick_shape pad;
        int jump, run, quit, confirm;
    };
    // With no pad, every action keeps its key, and quit, which has only a button, falls back to
    // Escape. With 4 buttons and one axis, button 9 and axis 2 are out of range but axis 0 is not,
    // so only confirm moves to the stick. With 12 buttons and two axes, everything bound is
    // present.
    const machine machines[] = {
        {{0, 0}, ALLEGRO_KEY_X, ALLEGRO_KEY_Z, ALLEGRO_KEY_ESCAPE, ALLEGRO_KEY_ENTER},
        {{4, 1}, ALLEGRO_KEY_X, ALLEGRO_KEY_Z, ALLEGRO_KEY_ESCAPE, RAW_AXIS_BASE},
        {{12, 2}, RAW_AXIS_BASE + 2, RAW_BUTTON_BASE + 9, RAW_BUTTON_BASE + 9, RAW_AXIS_BASE},
    };
    for (const machine &m : machines) {
        input_pretend_joysticks(&m.pad);
        write_file(controls(), bytes(file));
        start_state();
        EXPECT_EQ(bound(ACTION_JUMP), &raw[m.jump]) << m.pad.buttons;
        EXPECT_EQ(bound(ACTION_RUN), &raw[m.run]) << m.pad.buttons;
        EXPECT_EQ(bound(ACTION_QUIT), &raw[m.quit]) << m.pad.buttons;
        EXPECT_EQ(bound(ACTION_MENU_CONFIRM), &raw[m.confirm]) << m.pad.buttons;
        // Only the quit action, with nothing this machine has, took its key;
        // its button stays for the machine with the pad.
        input_save_bindings();
        std::vector<uint8_t> saved = file;
        // Escape is written into quit's key byte only where quit fell back to it. The button byte
        // 9 is kept either way.
        if (m.quit == ALLEGRO_KEY_ESCAPE) saved[3 * ACTION_QUIT] = ALLEGRO_KEY_ESCAPE;
        EXPECT_EQ(read_file(controls()), bytes(saved)) << m.pad.buttons;
    }
}

TEST_F(InputTest, DamagedFilesLeaveEveryActionThatMattersOnAKey) {
    std::vector<uint8_t> noise(1000);
    uint32_t seed = 12345;
    for (uint8_t &b : noise) {
        // A fixed linear congruential sequence keeps the noise the same on every run; each byte is
        // bits 16 to 23 of the seed.
        seed = seed * 1103515245u + 12345u;
        b = static_cast<uint8_t>(seed >> 16);
    }
    std::vector<uint8_t> quit_unbound = DEFAULT_FILE;
    quit_unbound[3 * ACTION_QUIT] = 0xff;
    struct damage {
        const char *name;
        bool present;
        std::vector<uint8_t> file;
    };
    // Every byte of "abc" and of the noise is a usable key code: only the
    // length tells them from a table the game wrote.
    const damage cases[] = {
        {"missing", false, {}},
        {"empty", true, {}},
        {"abc", true, {'a', 'b', 'c'}},
        {"3 bytes", true, std::vector<uint8_t>(3, 0xff)},
        {"68 bytes", true, std::vector<uint8_t>(68, 0xff)},
        {"70 bytes", true, std::vector<uint8_t>(70, 0xff)},
        {"70 key codes", true, std::vector<uint8_t>(70, ALLEGRO_KEY_A)},
        {"1000 random bytes", true, noise},
        {"all 0xff", true, std::vector<uint8_t>(INPUT_FILE_BYTES, 0xff)},
        {"all 0x00", true, std::vector<uint8_t>(INPUT_FILE_BYTES, 0x00)},
        {"quit unbound", true, quit_unbound},
    };
    // What a player needs to get anywhere, on the keys the README names.
    const struct {
        int action, key;
    } needed[] = {
        {ACTION_QUIT, ALLEGRO_KEY_ESCAPE},        {ACTION_JUMP, ALLEGRO_KEY_X},
        {ACTION_MENU_CONFIRM, ALLEGRO_KEY_ENTER}, {ACTION_PAUSE, ALLEGRO_KEY_ENTER},
        {ACTION_LEFT, ALLEGRO_KEY_LEFT},          {ACTION_UP, ALLEGRO_KEY_UP},
        {ACTION_RIGHT, ALLEGRO_KEY_RIGHT},        {ACTION_DOWN, ALLEGRO_KEY_DOWN},
        {ACTION_MENU_LEFT, ALLEGRO_KEY_LEFT},     {ACTION_MENU_UP, ALLEGRO_KEY_UP},
        {ACTION_MENU_RIGHT, ALLEGRO_KEY_RIGHT},   {ACTION_MENU_DOWN, ALLEGRO_KEY_DOWN},
    };
    // Each case starts from a reset input state and a file that is either absent or holds exactly
    // the case's bytes.
    for (const damage &d : cases) {
        input_reset();
        std::filesystem::remove(controls());
        if (d.present) write_file(controls(), bytes(d.file));
        start_state();
        for (const auto &n : needed)
            EXPECT_EQ(bound(n.action), &raw[n.key]) << d.name << ", action " << n.action;
        // What came of the file is what the next state reads: the same keys;
        // a file that is not a table heals into the defaults.
        input_save_bindings();
        const std::string healed = read_file(controls());
        EXPECT_EQ(healed.size(), static_cast<size_t>(INPUT_FILE_BYTES)) << d.name;
        // Only a file of the wrong length must heal to exactly the defaults; a full-length table
        // may keep its own usable bytes.
        if (d.file.size() != static_cast<size_t>(INPUT_FILE_BYTES)) {
            EXPECT_EQ(healed, bytes(DEFAULT_FILE)) << d.name;
        }
        int32_t *first[ACTION_COUNT];
        // The binding pointers from this load are kept so that a second load can be compared with
        // them.
        std::copy(std::begin(state->binding), std::end(state->binding), first);
        start_state();
        for (int a = 0; a < ACTION_COUNT; a++)
            EXPECT_EQ(bound(a), first[a]) << d.name << ", action " << a;
        // A second save writes the same bytes, so a healed file stays as it is.
        EXPECT_EQ(read_file(controls()), healed) << d.name;
    }
    // With nothing usable in it a table heals into the defaults.
    write_file(controls(), bytes(std::vector<uint8_t>(INPUT_FILE_BYTES, 0xff)));
    start_state();
    input_save_bindings();
    EXPECT_EQ(read_file(controls()), bytes(DEFAULT_FILE));
    // One bad action among good ones: only it changes.
    std::vector<uint8_t> jump_moved_quit_unbound =
        write_defaults_but(ACTION_JUMP, ALLEGRO_KEY_SPACE);
    // Jump is moved to Space and quit's key is removed.
    jump_moved_quit_unbound[3 * ACTION_QUIT] = 0xff;
    write_file(controls(), bytes(jump_moved_quit_unbound));
    start_state();
    // The unbound quit gets Escape back, while jump keeps its own key.
    EXPECT_EQ(bound(ACTION_QUIT), &raw[ALLEGRO_KEY_ESCAPE]);
    EXPECT_EQ(bound(ACTION_JUMP), &raw[ALLEGRO_KEY_SPACE]);
}

TEST_F(InputTest, AFileThatIsNotOneTableLongIsIgnoredWhole) {
    // Left on Z, then one stray byte of the up action: nothing of it binds.
    write_file(controls(), bytes({ALLEGRO_KEY_Z, 0xff, 0xff, ALLEGRO_KEY_Q}));
    start_state();
    EXPECT_EQ(bound(ACTION_LEFT), &raw[ALLEGRO_KEY_LEFT]);
    EXPECT_EQ(bound(ACTION_UP), &raw[ALLEGRO_KEY_UP]);
    // Action 4 stays unbound, as in the default table.
    EXPECT_EQ(bound(4), nullptr);
    // A whole table with one more byte after it is not a table either.
    std::vector<uint8_t> longer = write_defaults_but(ACTION_LEFT, ALLEGRO_KEY_Z);
    // One byte past a whole table.
    longer.push_back(0);
    write_file(controls(), bytes(longer));
    start_state();
    EXPECT_EQ(bound(ACTION_LEFT), &raw[ALLEGRO_KEY_LEFT]);

    // The defaults stand in, not what an earlier state read.
    write_defaults_but(ACTION_QUIT, ALLEGRO_KEY_Q);
    start_state();
    // A whole table is read as written.
    EXPECT_EQ(bound(ACTION_QUIT), &raw[ALLEGRO_KEY_Q]);
    write_file(controls(), bytes({}));
    start_state();
    // The empty file gives Escape, not the Q that the state before had loaded.
    EXPECT_EQ(bound(ACTION_QUIT), &raw[ALLEGRO_KEY_ESCAPE]);
}

TEST_F(InputTest, ReadOnlyFileStillBinds) {
    write_defaults_but(ACTION_JUMP, ALLEGRO_KEY_SPACE);
    // Only the owner may read and nobody may write, yet loading needs only reading.
    std::filesystem::permissions(controls(), std::filesystem::perms::owner_read);
    start_state();
    EXPECT_EQ(bound(ACTION_JUMP), &raw[ALLEGRO_KEY_SPACE]);
}

TEST_F(InputTest, FailedWriteLeavesThePreviousFile) {
    std::vector<uint8_t> file = write_defaults_but(ACTION_QUIT, ALLEGRO_KEY_Q);
    start_state();
    raw[ALLEGRO_KEY_A] = 1;
    // Capture returns 0 when it bound something, here jump to A.
    ASSERT_EQ(input_capture_binding(state.get(), ACTION_JUMP), 0);
    {
        // The limit lasts for this block only, so the second save below runs without it.
        file_size_limit limit(16);
        input_save_bindings();
    }
    EXPECT_EQ(read_file(controls()), bytes(file));
    // The failed save leaves a single entry in config, the old file, and nothing beside it.
    EXPECT_EQ(entries(user("config")), 1);
    input_save_bindings();
    // Without the limit, the save writes jump's new key.
    file[3 * ACTION_JUMP] = ALLEGRO_KEY_A;
    EXPECT_EQ(read_file(controls()), bytes(file));
}

TEST_F(InputTest, UnwritableFolderIsSilentlySkipped) {
    // With no config folder the save has nowhere to write, so it prints nothing and makes no file.
    std::filesystem::remove_all(user("config"));
    start_state();
    testing::internal::CaptureStderr();
    input_save_bindings();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    EXPECT_FALSE(exists(controls()));
}

TEST_F(InputTest, HoldCountsDownToOnePressAfterRelease) {
    start_state();
    raw[ALLEGRO_KEY_X] = 1;
    for (int i = 0; i < 20; i++) {
        input_tick(state.get());
        // While the key is down, the hold counter stays at 8 and the action counts as held but
        // never as pressed.
        EXPECT_EQ(state->hold[ACTION_JUMP], 8);
        EXPECT_TRUE(input_held(state.get(), ACTION_JUMP));
        EXPECT_FALSE(input_pressed(state.get(), ACTION_JUMP));
    }
    raw[ALLEGRO_KEY_X] = 0;
    for (int tick = 1; tick <= 9; tick++) {
        input_tick(state.get());
        // After release the counter counts 7, 6 and on down to 0, then stays there. Pressed is
        // true only on tick 7, when the counter is 1.
        EXPECT_EQ(state->hold[ACTION_JUMP], tick <= 8 ? 8 - tick : 0) << tick;
        EXPECT_EQ(input_pressed(state.get(), ACTION_JUMP), tick == 7) << tick;
    }
    // Seen down on one tick only: still pressed on the seventh tick after it.
    raw[ALLEGRO_KEY_Z] = 1;
    // A single tick down also sets the counter to 8, and the release then counts it down as
    // before.
    input_tick(state.get());
    raw[ALLEGRO_KEY_Z] = 0;
    int presses = 0;
    for (int tick = 1; tick <= 10; tick++) {
        input_tick(state.get());
        EXPECT_FALSE(input_held(state.get(), ACTION_RUN));
        if (input_pressed(state.get(), ACTION_RUN)) {
            EXPECT_EQ(tick, 7);
            presses++;
        }
    }
    EXPECT_EQ(presses, 1);
    // Unbound and out-of-range actions are never held or pressed.
    EXPECT_FALSE(input_held(state.get(), 4));
    EXPECT_FALSE(input_pressed(state.get(), -1));
    EXPECT_FALSE(input_held(state.get(), ACTION_COUNT));
}

TEST_F(InputTest, CaptureTakesKeysThenButtonsThenAxes) {
    start_state();
    raw[ALLEGRO_KEY_ESCAPE] = 1;
    raw[RAW_BUTTON_BASE + 3] = 1;
    raw[RAW_AXIS_BASE + 2] = 1;
    // With a key, a button and an axis all down, the key is taken.
    EXPECT_EQ(input_capture_binding(state.get(), ACTION_JUMP), 0);
    EXPECT_EQ(bound(ACTION_JUMP), &raw[ALLEGRO_KEY_ESCAPE]);
    raw[ALLEGRO_KEY_ESCAPE] = 0;
    EXPECT_EQ(input_capture_binding(state.get(), ACTION_RUN), 0);
    EXPECT_EQ(bound(ACTION_RUN), &raw[RAW_BUTTON_BASE + 3]);
    raw[RAW_BUTTON_BASE + 3] = 0;
    EXPECT_EQ(input_capture_binding(state.get(), ACTION_UP), 0);
    EXPECT_EQ(bound(ACTION_UP), &raw[RAW_AXIS_BASE + 2]);
    raw[RAW_AXIS_BASE + 2] = 0;
    // With nothing down, capture returns 1 and the old binding stays.
    EXPECT_EQ(input_capture_binding(state.get(), ACTION_DOWN), 1);
    EXPECT_EQ(bound(ACTION_DOWN), &raw[ALLEGRO_KEY_DOWN]);
    // An action out of range is refused the same way.
    EXPECT_EQ(input_capture_binding(state.get(), ACTION_COUNT), 1);

    input_save_bindings();
    std::vector<uint8_t> file = DEFAULT_FILE;
    // A captured record holds one kind only, with the other two bytes set to 0xff.
    auto set = [&file](int action, uint8_t k, uint8_t b, uint8_t a) {
        file[3 * action] = k, file[3 * action + 1] = b, file[3 * action + 2] = a;
    };
    set(ACTION_JUMP, ALLEGRO_KEY_ESCAPE, 0xff, 0xff);
    set(ACTION_RUN, 0xff, 3, 0xff);
    set(ACTION_UP, 0xff, 0xff, 2);
    EXPECT_EQ(read_file(controls()), bytes(file));
}

TEST_F(InputTest, BindingNames) {
    // Initialises input before asking for key names.
    ASSERT_TRUE(input_init());
    start_state();
    // The library's own names: under X11 they are the key symbols' names
    // ("x", "Escape", "Return"), elsewhere Allegro's ("X", "ESCAPE", "ENTER").
    EXPECT_STRCASEEQ(input_binding_name(ACTION_JUMP), "X");
    EXPECT_STRCASEEQ(input_binding_name(ACTION_QUIT), "ESCAPE");
    EXPECT_STREQ(input_binding_name(ACTION_PAUSE), al_keycode_to_name(ALLEGRO_KEY_ENTER));
    EXPECT_STREQ(input_binding_name(ACTION_LEFT), al_keycode_to_name(ALLEGRO_KEY_LEFT));
    // Unbound actions and indexes outside the range are named "none".
    EXPECT_STREQ(input_binding_name(4), "none");
    EXPECT_STREQ(input_binding_name(-1), "none");
    EXPECT_STREQ(input_binding_name(ACTION_COUNT), "none");

    raw[RAW_AXIS_BASE + 2] = 1;
    ASSERT_EQ(input_capture_binding(state.get(), ACTION_JUMP), 0);
    EXPECT_STREQ(input_binding_name(ACTION_JUMP),
                 "none"); // named by action, and jump has no axis name
    raw[RAW_AXIS_BASE + 2] = 0;
    raw[RAW_BUTTON_BASE + 100] = 1;
    ASSERT_EQ(input_capture_binding(state.get(), ACTION_RUN), 0);
    // Without a real joystick a button has no name. With one attached the name may differ, so the
    // check is skipped.
    if (al_get_num_joysticks() == 0) {
        EXPECT_STREQ(input_binding_name(ACTION_RUN), "none");
        // Button 100 is still down, so up binds to it.
        ASSERT_EQ(input_capture_binding(state.get(), ACTION_UP), 0);
        EXPECT_STREQ(input_binding_name(ACTION_UP), "none");
    }
}

// Quit bound to button 9 alone, then one start without the pad: the record
// becomes (Escape, 9, unbound). The name follows what quit answers to.
TEST_F(InputTest, ABindingIsNamedByWhatItAnswersToOnThisMachine) {
    ASSERT_TRUE(input_init());
    std::vector<uint8_t> file = DEFAULT_FILE;
    file[3 * ACTION_QUIT] = 0xff;
    file[3 * ACTION_QUIT + 1] = 9;
    write_file(controls(), bytes(file));

    // Static: the pretended shapes outlive the test should an assertion end it.
    static const input_joystick_shape no_pad{0, 0}, pad{12, 1};
    input_pretend_joysticks(&no_pad);
    start_state();
    // With no pad the button cannot apply, so quit falls back to Escape.
    EXPECT_EQ(bound(ACTION_QUIT), &raw[ALLEGRO_KEY_ESCAPE]);
    EXPECT_STREQ(input_binding_name(ACTION_QUIT), al_keycode_to_name(ALLEGRO_KEY_ESCAPE));
    input_save_bindings();
    file[3 * ACTION_QUIT] = ALLEGRO_KEY_ESCAPE;
    ASSERT_EQ(read_file(controls()), bytes(file)) << "the key and the button both kept";

    input_pretend_joysticks(&pad);
    start_state();
    // On a pad with 12 buttons, button 9 exists and wins over the key.
    EXPECT_EQ(bound(ACTION_QUIT), &raw[RAW_BUTTON_BASE + 9]);
    EXPECT_STRNE(input_binding_name(ACTION_QUIT), al_keycode_to_name(ALLEGRO_KEY_ESCAPE))
        << "Escape no longer quits, so it is not named";
    // One kind per record, as a capture writes: named as the kind it holds.
    EXPECT_STREQ(input_binding_name(ACTION_JUMP), al_keycode_to_name(ALLEGRO_KEY_X));
    // Resets input before the next test.
    input_reset();
}

namespace {
// Holds the events to hand out in order and the index of the next one.
struct script {
    std::vector<ALLEGRO_EVENT> events;
    size_t next = 0;
};
script events_script;

// The handle is just the global script, so every call works on events_script.
event_source *script_open() {
    return reinterpret_cast<event_source *>(&events_script);
}
void script_start(event_source *) {}
void script_close(event_source *) {}
bool script_wait(event_source *, ALLEGRO_EVENT *out) {
    // Returns false once every event has been handed out.
    if (events_script.next >= events_script.events.size()) return false;
    *out = events_script.events[events_script.next++];
    return true;
}
bool script_empty(event_source *) {
    // Always reports empty.
    return true;
}
constexpr event_source_ops SCRIPT_SOURCE = {script_open, script_start, script_close, script_wait,
                                            script_empty};

ALLEGRO_EVENT key(unsigned type, int keycode) {
    // Only the type and key code are set; everything else is zero.
    ALLEGRO_EVENT ev{};
    ev.type = type;
    ev.keyboard.keycode = keycode;
    return ev;
}
ALLEGRO_EVENT timer_event() {
    ALLEGRO_EVENT ev{};
    ev.type = ALLEGRO_EVENT_TIMER;
    return ev;
}

class InputRunTest : public UserFolderTest {
  protected:
    std::unique_ptr<render_context> render{new render_context{}};
    std::unique_ptr<audio_context> audio{new audio_context{}};

    void SetUp() override {
        UserFolderTest::SetUp();
        // Each test starts with an empty script and the scripted source in place.
        events_script = {};
        events_set(&SCRIPT_SOURCE);
    }
    void TearDown() override {
        // Passing nullptr puts the real event source back.
        events_set(nullptr);
        UserFolderTest::TearDown();
    }
    // As main runs the state machine: game.dat around it.
    void run_default_state(std::vector<ALLEGRO_EVENT> events) {
        events_script.events = std::move(events);
        // game.dat is read before the run and written after it.
        settings_load();
        app_run(state_new_default, render.get(), audio.get());
        settings_save();
    }
};
} // namespace

TEST_F(InputRunTest, DefaultStateEndsOnEscapeAndLeavesTheDefaultFiles) {
    run_default_state({key(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_ESCAPE), timer_event(),
                       timer_event(), timer_event()});
    EXPECT_EQ(events_script.next, 2u); // the first frame after Escape went down quit
    EXPECT_EQ(read_file(user("config/controls.dat")), bytes(DEFAULT_FILE));
    // game.dat holds the settings saved after the run.
    EXPECT_EQ(read_file(user("config/game.dat")), "0");
}

TEST_F(InputRunTest, QuitFollowsTheBindingsFile) {
    filesel_make_folders();
    std::vector<uint8_t> file = DEFAULT_FILE;
    file[3 * ACTION_QUIT] = ALLEGRO_KEY_Q;
    write_file(user("config/controls.dat"), bytes(file));
    run_default_state({key(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_ESCAPE), timer_event(),
                       timer_event(), key(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_Q), timer_event(),
                       timer_event(), timer_event()});
    // Escape and its two timers pass without quitting. Q and one timer later, the run ends after
    // five events.
    EXPECT_EQ(events_script.next, 5u);
    // The save at the state's end wrote back the table it had read, unchanged.
    EXPECT_EQ(read_file(user("config/controls.dat")), bytes(file));
}

TEST_F(InputRunTest, DamagedFileStillQuitsOnEscapeAndHealsAtTheStateEnd) {
    filesel_make_folders();
    write_file(user("config/controls.dat"), bytes(std::vector<uint8_t>(INPUT_FILE_BYTES, 0xff)));
    run_default_state({key(ALLEGRO_EVENT_KEY_DOWN, ALLEGRO_KEY_ESCAPE), timer_event(),
                       timer_event(), timer_event()});
    // The all-0xff table still lets Escape quit on the first frame.
    EXPECT_EQ(events_script.next, 2u);
    EXPECT_EQ(read_file(user("config/controls.dat")), bytes(DEFAULT_FILE));
}
