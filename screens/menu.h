// The menu widget: the one vertical menu of the program, a column of up to
// 16 picture items moved with up/down (12-frame repeat, wrap-around) and
// confirmed with jump or menu-confirm. The slot menu, the settings menu, the
// pause menus and the controls screen keep one by value in their statics.
#pragma once
#include <cstdint>

struct ALLEGRO_BITMAP;
struct game_state;
struct render_context;
struct menu;

constexpr int MENU_ITEM_MAX = 16;
constexpr int MENU_REPEAT_FRAMES = 12;

// The state passed to callbacks stands for its input block (bindings and hold
// counters): callbacks test held actions and input_pressed with it.
using menu_confirm_fn = void (*)(menu *m, game_state *bindings);
using menu_frame_fn = void (*)(game_state *bindings);
using menu_draw_fn = void (*)(float x, float y, int selected);

struct menu_item {
    ALLEGRO_BITMAP *picture; // borrowed from the render context; null is not drawn
    char text[512];          // the controls screen draws it; menu_draw does not
    menu_confirm_fn on_confirm;
    menu_frame_fn on_frame; // every update while selected, before the movement
    menu_draw_fn on_draw;   // just before the picture, with its x, row top + 1 and selection
};

struct menu {
    menu_item items[MENU_ITEM_MAX];
    int32_t repeat; // frames; moves happen only at 0
    int32_t selected;
    int32_t count;
};

// Empty menu: no items, first selected, no repeat pending.
void menu_init(menu *m);
// Copies the item in; a 17th and later item is ignored.
void menu_add_item(menu *m, menu_item item);
// One frame of input: on_frame, up, down, then the held confirm.
void menu_update(menu *m, game_state *bindings);
void menu_repeat_tick(menu *m);
// Pictures centred on the screen, stacked from y; unselected ones dimmed at 0.8.
void menu_draw(menu *m, float y, render_context *render);
void menu_select_prev(menu *m);
void menu_select_next(menu *m);
