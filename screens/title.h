// The title screen: the program's first state and where the game returns to.
// One state whose slots serve four sub-screens in turn (main menu, file
// select, slot menu, settings) over the animated background. title_statics
// lives for the run; title_setup resets the cursor and the sub-screen.
#pragma once
#include <cstdint>

struct game_state;
struct render_context;
struct audio_context;

enum : int32_t {
    TITLE_SCREEN_MAIN = 0,
    TITLE_SCREEN_FILE_SELECT = 1,
    TITLE_SCREEN_SLOT_MENU = 2,
    TITLE_SCREEN_SETTINGS = 3,
};

struct title_statics {
    int32_t repeat; // key-repeat countdown of the main menu, frames
    int32_t cursor; // 0 "Start game", 1 "Settings", 2 "Exit"; -1 or 3 until the tick wraps it
    int32_t screen; // TITLE_SCREEN_*
};

extern title_statics title;

game_state *title_new();
void title_setup(game_state *state, render_context *render, audio_context *audio);
void title_input(game_state *state);
void title_tick(game_state *state);
void title_draw(game_state *state, render_context *render);

void title_open_main_menu();
void title_open_file_select();
void title_open_slot_menu();
void title_open_settings();
void title_menu_reset();

void title_menu_input(game_state *state);
void title_menu_tick();
void title_menu_draw(render_context *render);
// The selector picture at (128, 169 + 10 * cursor).
void filesel_cursor_draw(render_context *render, float cursor);
