/*
 * Handles a single push button. eraser_button_spawn places it. eraser_button_update tests a thin
 * strip above its top against the player's box, and a hit makes press lower and shorten the box
 * and switch to the pressed frames. press then queues a pop, deletes the current file-select
 * slot's save file and moves the state to title_new.
 */
#include "actors/eraser_button.h"

#include "core/assets.h"
#include "core/audio.h"
#include "core/save.h"
#include "core/state.h"
#include "frames/frames.h"
#include "screens/filesel.h"
#include "screens/title.h"

namespace {
constexpr float BUTTON_LEFT = 2.0f, BUTTON_UP = 5.0f; // the box from (x, y)
constexpr float BUTTON_W = 20.0f, BUTTON_H = 21.0f;
// Pressed, the box's top drops 8 px and its height becomes 14.
constexpr float PRESSED_SINK = 8.0f, PRESSED_H = 14.0f;
// Only a strip just above the top, 1 px in from each side, presses it, so a
// touch from the side does not.
constexpr float STRIP_INSET = 1.0f, STRIP_H = 2.0f;

void press(game_state *s, int i) {
    eraser_button_pool &p = s->eraser_buttons;
    p.pressed[i] = 1;
    box_make(&p.box[i], p.box[i].x, p.box[i].y + PRESSED_SINK, BUTTON_W, PRESSED_H);
    anim_set(&p.sprite[i].anim, frame_eraser_button_pressed, false);
    sound_queue_push(&s->sounds, SND_POP, 0.0f);
    // The file is deleted before the state changes.
    save_delete(filesel_slot_file_name());
    state_goto(s, title_new);
}
} // namespace

void eraser_button_spawn(game_state *s, float x, float y) {
    eraser_button_pool &p = s->eraser_buttons;
    // A second spawn does nothing while a button exists.
    if (p.count > 0) return;
    const int i = pool_append(p);
    if (i < 0) return;
    // The box spans (x - 2, y - 5) to (x + 18, y + 16).
    box_make(&p.box[i], x - BUTTON_LEFT, y - BUTTON_UP, BUTTON_W, BUTTON_H);
    sprite_init(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER);
    p.pressed[i] = 0;
    anim_set(&p.sprite[i].anim, frame_eraser_button, true);
}

void eraser_button_update(game_state *s) {
    eraser_button_pool &p = s->eraser_buttons;
    if (s->player.dying) return;
    for (int i = p.count - 1; i >= 0; i--) {
        // A pressed button is skipped, so each button presses only once.
        if (p.pressed[i]) continue;
        const box &b = p.box[i];
        box strip;
        // A box at (98, 95), 20 by 21, gives a strip at (99, 93), 18 by 2.
        box_make(&strip, b.x + STRIP_INSET, b.y - STRIP_H, b.w - 2.0f * STRIP_INSET, STRIP_H);
        if (box_overlaps(&strip, &s->player.box)) press(s, i);
    }
}
