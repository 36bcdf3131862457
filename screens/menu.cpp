/*
 * Keeps a list of picture items with one selected index. menu_update runs the selected item's
 * per-frame hook, moves the selection while up or down is held, and calls the confirm hook while
 * jump or confirm is held. menu_repeat_tick must count the repeat delay down each frame, or a held
 * direction moves only once. menu_draw stacks the pictures centred, the selected one full size and
 * the rest dimmed and shrunk.
 */
#include "screens/menu.h"

#include <allegro5/allegro.h>

#include "core/input.h"
#include "core/render.h"
#include "core/state.h"

namespace {
constexpr float DIM = 0.3f;    // tint of the unselected pictures, every channel
constexpr float SHRINK = 0.8f; // size of the unselected pictures

bool held_either(const game_state *s, int a, int b) {
    return input_held(s, a) || input_held(s, b);
}
} // namespace

void menu_init(menu *m) {
    m->count = 0;
    m->selected = 0;
    m->repeat = 0;
    for (menu_item &it : m->items) {
        it.picture = nullptr;
        it.on_confirm = nullptr;
        it.on_frame = nullptr;
        it.on_draw = nullptr;
    }
}

void menu_add_item(menu *m, menu_item item) {
    if (m->count < 0 || m->count >= MENU_ITEM_MAX) return;
    m->items[m->count++] = item;
}

// A move happens only when the repeat delay has run out, so a held key steps once every
// MENU_REPEAT_FRAMES. Going up from item 0 in a 3-item menu wraps to 2.
void menu_select_prev(menu *m) {
    if (m->repeat == 0) {
        m->repeat = MENU_REPEAT_FRAMES;
        m->selected--;
    }
    if (m->selected < 0) m->selected = m->count - 1;
}

void menu_select_next(menu *m) {
    if (m->repeat == 0) {
        m->repeat = MENU_REPEAT_FRAMES;
        m->selected++;
    }
    if (m->selected >= m->count) m->selected = 0;
}

void menu_update(menu *m, game_state *bindings) {
    if (m->count <= 0) return;
    if (m->selected < 0 || m->selected >= m->count) m->selected = 0;
    // The confirm check tests held, not pressed, so the hook runs on every frame the key stays
    // down.
    if (menu_frame_fn f = m->items[m->selected].on_frame) f(bindings);
    if (held_either(bindings, ACTION_UP, ACTION_MENU_UP)) menu_select_prev(m);
    if (held_either(bindings, ACTION_DOWN, ACTION_MENU_DOWN)) menu_select_next(m);
    if (held_either(bindings, ACTION_JUMP, ACTION_MENU_CONFIRM))
        if (menu_confirm_fn f = m->items[m->selected].on_confirm) f(m, bindings);
}

void menu_repeat_tick(menu *m) {
    if (m->repeat != 0) m->repeat--;
}

void menu_draw(menu *m, float y, render_context *render) {
    for (int i = 0; i < m->count && i < MENU_ITEM_MAX; i++) {
        const menu_item &it = m->items[i];
        if (!it.picture) continue;
        const float w = static_cast<float>(al_get_bitmap_width(it.picture));
        const float h = static_cast<float>(al_get_bitmap_height(it.picture));
        const float x = render->width * 0.5f - w * 0.5f;
        // Row i sits i picture-heights below y, measured with this item's own height.
        const float ry = y + static_cast<float>(i) * h;
        const int selected = i == m->selected ? 1 : 0;
        if (it.on_draw) it.on_draw(x, ry + 1, selected);
        // The selected item is drawn one pixel lower. Unselected items start at 0.1 w and span 0.8
        // w, which leaves 0.1 w on each side and keeps them centred.
        if (selected)
            al_draw_bitmap(it.picture, x, ry + 1, 0);
        else
            al_draw_tinted_scaled_bitmap(it.picture, al_map_rgba_f(DIM, DIM, DIM, DIM), 0, 0, w, h,
                                         x + 0.1f * w, ry, SHRINK * w, SHRINK * h, 0);
    }
}
