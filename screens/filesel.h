// The file select and the save-slot menu: two sub-screens of the title. The
// file select lists slots a, b, c with their summaries and "Cancel"; the slot
// menu starts, continues or deletes the chosen slot's game. Also the start-up
// folder creation and the current slot's file name, which other modules call.
// filesel_statics lives for the run: cursor and selected_slot carry over,
// filesel_slot_menu_build resets the rest.
#pragma once
#include <cstdint>

#include "core/save.h"
#include "screens/menu.h"

struct game_state;
struct render_context;

constexpr int FILESEL_SLOTS = 3;

struct filesel_statics {
    save_summary summaries[FILESEL_SLOTS];
    int32_t repeat;        // key-repeat countdown, frames
    int32_t selected_slot; // 0 a, 1 b, 2 c; any other value names slot a
    int32_t cursor;        // 0..2 the slots, 3 "Cancel"; -1 or 4 until the tick wraps it
    int8_t fade_countdown; // frames left of the start fade-out
    render_context *render;
    game_state *state; // the title's
    menu slot_menu;
    int32_t confirm_delay; // ticks the delete confirmation ignores jump
    uint8_t yes_selected;
    uint8_t delete_confirm;
    uint8_t closing;
    float panel_y; // top of the slot menu; 270 built, 90 in place
};

extern filesel_statics filesel;

// Creates "savegames" and "config" in "<documents>/vornhalt"; failures ignored.
void filesel_make_folders();
// "game_a.sav", "game_b.sav" or "game_c.sav" for selected_slot; slot a's for any other value.
const char *filesel_slot_file_name();
// Sets selected_slot (tests and the eraser button's callers).
void filesel_set_slot(int slot);

void filesel_bind(game_state *state, render_context *render);
void filesel_read_summaries();
void filesel_input(game_state *state);
void filesel_tick();
void filesel_draw(render_context *render);
void filesel_slot_menu_build();
void filesel_slot_menu_input(game_state *bindings);
void filesel_slot_menu_tick();
void filesel_slot_menu_draw(render_context *render);

// The file select's line for a slot: "File b ... world 2-3 (14%)" or "File a ... new".
void filesel_summary_text(char *out, int size, int slot);
// True when "<documents>/vornhalt/savegames/<file_name>" cannot be opened.
bool filesel_slot_missing(const char *file_name);
// The all-zero profile with the current slot's path, over the state's copy.
void filesel_profile_reset(game_state *state);

void filesel_item_new_game(menu *m, game_state *bindings);
void filesel_item_new_game_plus(menu *m, game_state *bindings);
void filesel_item_old_game_plus(menu *m, game_state *bindings);
void filesel_item_continue(menu *m, game_state *bindings);
void filesel_item_delete(menu *m, game_state *bindings);
void filesel_item_return(menu *m, game_state *bindings);
// The start items' fade-out: the picture zooms in under a black overlay for 90 frames.
void filesel_fade_out_draw(game_state *state, render_context *render);
