/*
 * Drives one exit door whose leaf is drawn with a horizontal scale equal to the door value. The
 * value falls from 1 toward -1 while the player's centre is past trigger_x. Draw paints the open
 * doorway first and the shut leaf over it.
 */
#include "actors/actor_exit_door.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"

namespace {
constexpr float DOOR_W = 26.0f, DOOR_H = 33.0f;
constexpr float HINGE = 4.0f; // the leaf stands this far right of the doorway
constexpr float CLOSED = 1.0f, OPEN = -1.0f;
// From 1 to -1 is a fall of 2, and 2 / 0.05 gives 40 frames.
constexpr float OPEN_STEP = 0.05f; // a frame, so fully open in 40 frames
constexpr float LEAF_SHIFT = 0.1f; // of the door value, pixels

actor_exit_door_statics door = {};
[[maybe_unused]] const bool door_kept = statics_register("exit door", &door, sizeof door);
} // namespace

void actor_exit_door_spawn(float x, float y, float trigger_x) {
    door = {};
    box_make(&door.doorway, x, y, DOOR_W, DOOR_H);
    box_make(&door.leaf, x + HINGE, y, DOOR_W, DOOR_H);
    door.door_value = CLOSED;
    door.trigger_x = trigger_x;
}

void actor_exit_door_update(game_state *s) {
    if (s->player.box.cx > door.trigger_x) door.door_value -= OPEN_STEP;
    // Clamped after the step, so a value of -0.97 goes to -1.02 and is then set to -1.
    if (door.door_value < OPEN) door.door_value = OPEN;
}

void actor_exit_door_draw(game_state *s, render_context *render) {
    // Only the x offset is taken, so the door ignores vertical scrolling.
    const float ox = s->camera.offset_x[0], v = door.door_value;
    if (ALLEGRO_BITMAP *open = render_bitmap(render, BMP_DOOR_OPEN))
        al_draw_bitmap(open, ox + door.doorway.x, door.doorway.y, 0);
    // The leaf's drawn width is 26 times the value: full at 1, 13 px at 0.5, nothing at 0, and
    // mirrored when negative. Its x moves by 0.1 times the value.
    if (ALLEGRO_BITMAP *leaf = render_bitmap(render, BMP_DOOR_SHUT))
        al_draw_scaled_bitmap(leaf, 0, 0, door.leaf.w, door.leaf.h,
                              ox + door.leaf.x + LEAF_SHIFT * v, door.leaf.y, door.leaf.w * v,
                              door.leaf.h, 0);
}

const actor_exit_door_statics &actor_exit_door_peek() {
    return door;
}
