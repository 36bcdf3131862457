/*
 * Runs the title state: a background that always animates, and one of four sub-screens chosen by
 * title.screen (the three-row main menu, file select, the slot menu and settings), with input,
 * tick and draw each dispatched on that value. The main menu moves its cursor in title_menu_input,
 * then wraps it and counts down the key repeat in title_menu_tick. It opens the other sub-screens
 * through the title_open_* functions, two of which rebuild their menu as they open. The selector
 * drawing is shared with file select.
 */
#include "screens/title.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/input.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/filesel.h"
#include "screens/settings_menu.h"
#include "screens/title_bg.h"

namespace {
// The number of frames a held direction waits before it may move the cursor again.
constexpr int REPEAT_FRAMES = 12;
constexpr int ROWS = 3;
constexpr float BOX_X1 = 120, BOX_Y1 = 158, BOX_X2 = 360, BOX_Y2 = 212, BOX_RADIUS = 3;
constexpr float TEXT_X = 143, TEXT_Y = 171, ROW_H = 10;
constexpr float CURSOR_X = 128, CURSOR_Y = 169;
constexpr const char *ROW_TEXT[ROWS] = {"Start game", "Settings", "Exit"};

bool held_either(const game_state *s, int a, int b) {
    return input_held(s, a) || input_held(s, b);
}
} // namespace

title_statics title;

game_state *title_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    music_desc_title(&s->music);
    // Only the setup and the PHASE_MAIN slots are filled.
    s->setup = title_setup;
    s->input[PHASE_MAIN] = title_input;
    s->tick[PHASE_MAIN] = title_tick;
    s->draw[PHASE_MAIN] = title_draw;
    return s;
}

void title_setup(game_state *state, render_context *render, audio_context *audio) {
    // The sub-screens are bound first; then the state starts on the main menu with the cursor at
    // row 0 and reads the save slots' summaries.
    filesel_bind(state, render);
    settings_menu_bind(state, render, audio);
    title_bg_init();
    title_menu_reset();
    title.screen = TITLE_SCREEN_MAIN;
    filesel_read_summaries();
}

void title_input(game_state *state) {
    // Quit is checked on every sub-screen, and the current sub-screen still handles input in this
    // frame.
    if (input_held(state, ACTION_QUIT)) state_quit(state);
    switch (title.screen) {
    case TITLE_SCREEN_MAIN:
        title_menu_input(state);
        break;
    case TITLE_SCREEN_FILE_SELECT:
        filesel_input(state);
        break;
    case TITLE_SCREEN_SLOT_MENU:
        filesel_slot_menu_input(state);
        break;
    case TITLE_SCREEN_SETTINGS:
        settings_menu_input(state);
        break;
    default:
        break;
    }
}

void title_tick(game_state *state) {
    // The background ticks under every sub-screen.
    title_bg_tick(state);
    switch (title.screen) {
    case TITLE_SCREEN_MAIN:
        title_menu_tick();
        break;
    case TITLE_SCREEN_FILE_SELECT:
        filesel_tick();
        break;
    case TITLE_SCREEN_SLOT_MENU:
        filesel_slot_menu_tick();
        break;
    case TITLE_SCREEN_SETTINGS:
        settings_menu_tick(state);
        break;
    default:
        break;
    }
}

void title_draw(game_state *, render_context *render) {
    title_bg_draw(render, 1);
    switch (title.screen) {
    case TITLE_SCREEN_MAIN:
        title_menu_draw(render);
        break;
    case TITLE_SCREEN_FILE_SELECT:
        filesel_draw(render);
        break;
    case TITLE_SCREEN_SLOT_MENU:
        filesel_slot_menu_draw(render);
        break;
    case TITLE_SCREEN_SETTINGS:
        settings_menu_draw(render);
        break;
    default:
        break;
    }
}

void title_open_main_menu() {
    title.screen = TITLE_SCREEN_MAIN;
}
void title_open_file_select() {
    title.screen = TITLE_SCREEN_FILE_SELECT;
}

void title_open_slot_menu() {
    title.screen = TITLE_SCREEN_SLOT_MENU;
    // The slot menu and the settings menu are rebuilt each time they open.
    filesel_slot_menu_build();
}

void title_open_settings() {
    title.screen = TITLE_SCREEN_SETTINGS;
    settings_menu_build();
}

void title_menu_reset() {
    // Only the cursor goes back to 0; a running repeat count is kept.
    title.cursor = 0;
}

void title_menu_input(game_state *state) {
    // While the repeat count is above 0, held directions are ignored. Each move sets it to 12, and
    // title_menu_tick decrements it.
    if (title.repeat == 0) {
        // Up wins when both directions are held.
        if (held_either(state, ACTION_UP, ACTION_MENU_UP)) {
            // This may leave the cursor at -1 or 3 until title_menu_tick wraps it: from row 0, up
            // gives -1, which wraps to 2 (Exit).
            title.cursor--;
            title.repeat = REPEAT_FRAMES;
        } else if (held_either(state, ACTION_DOWN, ACTION_MENU_DOWN)) {
            title.cursor++;
            title.repeat = REPEAT_FRAMES;
        }
    }
    // Confirm needs a fresh press, unlike the held directions; a cursor not yet wrapped matches no
    // case and does nothing.
    if (input_pressed(state, ACTION_JUMP) || input_pressed(state, ACTION_MENU_CONFIRM)) {
        switch (title.cursor) {
        case 0:
            title_open_file_select();
            break;
        case 1:
            title_open_settings();
            break;
        case 2:
            state_quit(state);
            break;
        default:
            break;
        }
    }
}

void title_menu_tick() {
    if (title.cursor < 0) title.cursor = ROWS - 1;
    if (title.cursor > ROWS - 1) title.cursor = 0;
    if (title.repeat > 0) title.repeat--;
}

void title_menu_draw(render_context *render) {
    al_draw_filled_rounded_rectangle(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, BOX_RADIUS, BOX_RADIUS,
                                     al_map_rgba_f(0.13f, 0.13f, 0.13f, 0.73f));
    // Without a font the labels are skipped, but the box and the selector are still drawn.
    if (render->font)
        for (int i = 0; i < ROWS; i++)
            al_draw_text(render->font, al_map_rgba_f(1, 1, 1, 1), TEXT_X,
                         TEXT_Y + ROW_H * static_cast<float>(i), ALLEGRO_ALIGN_LEFT, ROW_TEXT[i]);
    // The selector sits at y 169 + 10 × cursor; row 2 puts it at 189, two pixels above its text at
    // 191.
    filesel_cursor_draw(render, static_cast<float>(title.cursor));
}

// The selector is skipped if its bitmap is absent; the cursor is a float, so callers may pass
// positions between rows.
void filesel_cursor_draw(render_context *render, float cursor) {
    if (ALLEGRO_BITMAP *sel = render_bitmap(render, BMP_SELECTOR))
        al_draw_bitmap(sel, CURSOR_X, CURSOR_Y + ROW_H * cursor, 0);
}
