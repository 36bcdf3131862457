// The controls screen, from Settings: nine rows that name an action and its
// binding, and "return to title". Confirming a row waits for the next key,
// button or axis direction and binds it to that action; the screen then makes
// itself afresh so the rows read the new names. The quit action ends the
// program. No fades: it shows at once and ends with the frame that names
// its successor.
//
// Outlives a state: controls_menu_statics, set again by every setup.
#pragma once
#include <cstdarg>
#include <cstdint>

#include "core/input.h"
#include "screens/menu.h"

struct ALLEGRO_FONT;
struct game_state;
struct render_context;
struct audio_context;

constexpr int CONTROLS_ROWS = 10;

struct controls_menu_record {
    game_state *state;  // the running screen, for "return to title"
    ALLEGRO_FONT *font; // the render context's, for the draw
    ::menu menu;
    float panel_y;                       // top of the list, pixels: 270 at setup, sliding up to 0
    int32_t input_delay;                 // frames in which neither a capture nor the menu is polled
    uint8_t capture_armed[ACTION_COUNT]; // 1 while waiting for an input for that action
};
extern controls_menu_record controls_menu_statics;

game_state *controls_menu_new();
void controls_menu_setup(game_state *state, render_context *render, audio_context *audio);
void controls_menu_input(game_state *state);
void controls_menu_tick(game_state *state);
void controls_menu_draw(game_state *state, render_context *render);
// snprintf into buffer with the size given; the formatter's count.
int controls_menu_format(char *buffer, int size, const char *format, ...)
    __attribute__((format(printf, 3, 4)));
