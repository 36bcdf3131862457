/*
 * Builds and runs the controls screen. controls_menu_new wires the setup, input, tick and draw
 * into a new state. Setup refills controls_menu_statics and adds one menu item per ROWS entry,
 * whose text comes from the action's current binding name. Tick slides the list up and counts down
 * the input delay. Input arms and polls captures, then drives the menu. Draw paints the paper, the
 * rows, and a banner while any capture is armed. A finished capture restarts the screen through
 * controls_menu_new, so every label is formatted again.
 */
#include "screens/controls_menu.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstdio>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "screens/music.h"
#include "screens/title.h"

namespace {
constexpr int32_t START_DELAY = 12;   // frames before the rows take input
constexpr int32_t CAPTURE_DELAY = 30; // frames between a confirm and its capture
constexpr float PANEL_START = 270.0f, PANEL_STEP = 10.0f;
// The list falls from 270 by 10 a tick and passes 10, which is still above 5, to stop at 0 after
// 27 ticks.
constexpr float PANEL_REST_ABOVE = 5.0f; // the list stops sliding at or below this
// 270 - 10 * 20 = 70, so input opens on the 20th tick. That is later than START_DELAY, so on entry
// the slide is what holds input back.
constexpr float INPUT_BELOW = 80.0f;     // the rows take input once the list is above this
constexpr float ROW_PITCH = 28.0f, ROW_TOP = 2.0f, ROW_HEIGHT = 12.0f;
constexpr float ROW_LEFT = 40.0f, ROW_RIGHT = 440.0f, ROW_RADIUS = 4.0f;
constexpr float INNER_LEFT = 47.0f, INNER_RIGHT = 433.0f; // the selected row's white inside
constexpr float TEXT_X = 240.0f;
constexpr float BANNER_TOP = 100.0f, BANNER_BOTTOM = 170.0f, BANNER_TEXT_Y = 135.0f;
constexpr float PAPER_PITCH = 144.0f;
constexpr int PAPER_COPIES = 3;
constexpr int NO_ACTION = -1;

struct controls_row {
    const char *format;
    int action; // NO_ACTION for "return to title"
};
// Menu items are added in this order, so a menu index is also an index into ROWS.
constexpr controls_row ROWS[CONTROLS_ROWS] = {
    {"move left = %s", ACTION_LEFT},
    {"move right = %s", ACTION_RIGHT},
    {"move up = %s", ACTION_UP},
    {"move down = %s", ACTION_DOWN},
    {"jump button = %s", ACTION_JUMP},
    {"run button = %s", ACTION_RUN},
    {"change clothes button = %s", ACTION_CHANGE_CLOTHES},
    {"screenshot button = %s", ACTION_SCREENSHOT},
    {"pause button = %s", ACTION_PAUSE},
    {"return to title", NO_ACTION},
};

controls_menu_record &cm() {
    return controls_menu_statics;
}

// The row confirmed is the selected one: its action waits for an input.
void controls_menu_item_capture(menu *m, game_state *) {
    // A selection outside the rows arms nothing.
    if (m->selected < 0 || m->selected >= CONTROLS_ROWS) return;
    const int action = ROWS[m->selected].action;
    if (action == NO_ACTION) return;
    cm().capture_armed[action] = 1;
    // For these 30 frames, controls_menu_input returns before it polls either the captures or the
    // menu.
    cm().input_delay = CAPTURE_DELAY;
}

void controls_menu_item_return(menu *, game_state *) {
    // The state is null until the first setup stores it.
    if (cm().state) state_goto(cm().state, title_new);
}

void draw_row(int i, float top, bool selected) {
    const float bottom = top + ROW_HEIGHT;
    if (selected) {
        // A selected row is a green pill with a white inside, inset 7 px at the sides, 2 at the
        // top and 3 at the bottom.
        al_draw_filled_rounded_rectangle(ROW_LEFT, top, ROW_RIGHT, bottom, ROW_RADIUS, ROW_RADIUS,
                                         al_map_rgba_f(0.3f, 1.0f, 0.3f, 1.0f));
        al_draw_filled_rounded_rectangle(INNER_LEFT, top + 2.0f, INNER_RIGHT, bottom - 3.0f,
                                         ROW_RADIUS, ROW_RADIUS, al_map_rgb(255, 255, 255));
    } else {
        al_draw_filled_rounded_rectangle(ROW_LEFT, top, ROW_RIGHT, bottom, ROW_RADIUS, ROW_RADIUS,
                                         al_map_rgba_f(0.3f, 0.3f, 0.3f, 0.9f));
    }
    if (cm().font)
        al_draw_text(cm().font, al_map_rgb(0, 0, 0), TEXT_X, top + 2.0f, ALLEGRO_ALIGN_CENTRE,
                     cm().menu.items[i].text);
}
} // namespace

controls_menu_record controls_menu_statics = {};

int controls_menu_format(char *buffer, int size, const char *format, ...) {
    va_list args;
    va_start(args, format);
    // vsnprintf returns the length the full text would have. Output longer than size - 1 is cut,
    // and the buffer stays terminated.
    const int n = vsnprintf(buffer, static_cast<size_t>(size), format, args);
    va_end(args);
    return n;
}

game_state *controls_menu_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    music_desc_title(&s->music);
    s->setup = controls_menu_setup;
    s->input[PHASE_MAIN] = controls_menu_input;
    s->tick[PHASE_MAIN] = controls_menu_tick;
    s->draw[PHASE_MAIN] = controls_menu_draw;
    return s;
}

void controls_menu_setup(game_state *s, render_context *render, audio_context *) {
    controls_menu_record &c = cm();
    c.input_delay = START_DELAY;
    c.state = s;
    c.font = render->font;
    menu_init(&c.menu);
    c.panel_y = PANEL_START;
    // The flags are cleared on every setup because the record outlives each state.
    for (uint8_t &armed : c.capture_armed)
        armed = 0;
    for (const controls_row &row : ROWS) {
        menu_item item{};
        if (row.action == NO_ACTION) {
            // The row text is passed as an argument to "%s" so that it is never read as a format.
            controls_menu_format(item.text, sizeof item.text, "%s", row.format);
            item.on_confirm = controls_menu_item_return;
        } else {
            // Each action's format has a single %s, which takes the action's binding name.
            controls_menu_format(item.text, sizeof item.text, row.format,
                                 input_binding_name(row.action));
            item.on_confirm = controls_menu_item_capture;
        }
        menu_add_item(&c.menu, item);
    }
}

// A capture names this screen again after a quit request of the same frame,
// so the quit key can be bound without ending the program.
void controls_menu_input(game_state *s) {
    controls_menu_record &c = cm();
    // Quit is checked before the slide and delay gates, so it works at any time.
    if (input_held(s, ACTION_QUIT)) state_quit(s);
    if (c.panel_y >= INPUT_BELOW || c.input_delay != 0) return;
    // Each armed action keeps the result of input_capture_binding. A result of 0 disarms it and
    // names a fresh controls screen. menu_update still runs in that frame.
    for (int action = ACTION_COUNT - 1; action >= 0; action--) {
        if (!c.capture_armed[action]) continue;
        c.capture_armed[action] = static_cast<uint8_t>(input_capture_binding(s, action));
        if (c.capture_armed[action] == 0) state_goto(s, controls_menu_new);
    }
    menu_update(&c.menu, s);
}

void controls_menu_tick(game_state *) {
    controls_menu_record &c = cm();
    // The slide uses ticks, not input frames, so it continues while input is gated.
    if (c.panel_y > PANEL_REST_ABOVE) c.panel_y -= PANEL_STEP;
    menu_repeat_tick(&c.menu);
    if (c.input_delay != 0) c.input_delay--;
}

void controls_menu_draw(game_state *, render_context *render) {
    const controls_menu_record &c = cm();
    if (ALLEGRO_BITMAP *paper = render_bitmap(render, BMP_BG_SETTINGS))
        for (int i = 0; i < PAPER_COPIES; i++)
            al_draw_bitmap(paper, 0.0f, PAPER_PITCH * static_cast<float>(i), 0);
    // The count is capped at MENU_ITEM_MAX so a larger count cannot index past the items.
    for (int i = 0; i < c.menu.count && i < MENU_ITEM_MAX; i++)
        draw_row(i, c.panel_y + ROW_TOP + ROW_PITCH * static_cast<float>(i), i == c.menu.selected);
    // The banner is drawn once per armed flag. The copies overlap, so several armed flags look the
    // same as one.
    for (uint8_t armed : c.capture_armed) {
        if (!armed) continue;
        al_draw_filled_rectangle(0.0f, BANNER_TOP, render->width, BANNER_BOTTOM,
                                 al_map_rgb(0, 0, 0));
        if (c.font)
            al_draw_text(c.font, al_map_rgb(255, 255, 255), TEXT_X, BANNER_TEXT_Y,
                         ALLEGRO_ALIGN_CENTRE, "Push keyboard or joystick input now....");
    }
}
