/*
 * Runs one monster with up to eight floor triggers and one ceiling trigger. Each update fires the
 * triggers the player has passed and then resolves touch. A touch kills while plunging or climbing
 * and otherwise starts a grab. The monster then moves 16 px a frame by state, and a held player is
 * dragged down the same amount. Draw paints a red rounded column linking the monster to the bottom
 * or the top of the screen, plus its picture.
 */
#include "actors/actor_lava_monster.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/player.h"
#include "level/player_death.h"

namespace {
constexpr float SIZE = 16.0f;
constexpr float HIDDEN_X = -32.0f, BELOW_Y = 270.0f, ABOVE_Y = -32.0f;
constexpr float TRIGGER_LEAD = 32.0f; // px before a trigger the player's left edge fires it
constexpr float STEP = 16.0f;         // px a frame, every way it moves
constexpr float GONE_BELOW = 300.0f;
constexpr float PLUNGE_FLOOR = 240.0f;
constexpr float TURN_ABOVE_PLAYER = 32.0f; // px above the player's top a rise turns back
constexpr float COLUMN_PAD = 3.0f, COLUMN_RADIUS = 12.0f, COLUMN_BOTTOM = 278.0f;
constexpr float PICTURE_LEFT_RISING = 10.0f, PICTURE_LEFT_PLUNGING = 8.0f; // px left of centre

actor_lava_monster_statics monster = {};
[[maybe_unused]] const bool monster_kept =
    statics_register("lava monster", &monster, sizeof monster);

void fire_triggers(const player &pl) {
    actor_lava_monster_statics &m = monster;
    // Removal copies the last trigger into slot i, so walking downward never skips an unvisited
    // trigger.
    for (int i = m.trigger_count - 1; i >= 0; i--) {
        // A trigger at 500 fires once the player's left edge exceeds 468.
        if (pl.box.x <= m.triggers[i] - TRIGGER_LEAD) continue;
        // Walking down, the earliest trigger passed in a frame places it last.
        box_make(&m.box, m.triggers[i], BELOW_Y, SIZE, SIZE);
        m.state = LAVA_MONSTER_RISING;
        m.triggers[i] = m.triggers[--m.trigger_count];
        // The vacated slot is zeroed so the array past the count holds no stale x.
        m.triggers[m.trigger_count] = 0.0f;
    }
    // A value of 0 means none, so a ceiling trigger at exactly x 0 never fires. Clearing it makes
    // the plunge happen once, and because it runs last it overrides a rise fired in the same
    // frame.
    if (m.ceiling_trigger != 0.0f && pl.box.x > m.ceiling_trigger) {
        m.state = LAVA_MONSTER_PLUNGING;
        box_make(&m.box, m.ceiling_trigger, ABOVE_Y, SIZE, SIZE);
        m.ceiling_trigger = 0.0f;
    }
}

void move(const player &pl) {
    actor_lava_monster_statics &m = monster;
    box &b = m.box;
    switch (m.state) {
    case LAVA_MONSTER_RISING:
        b.y -= STEP;
        // With the player's top at 150, it turns once its y is below 118. The turn undoes that
        // frame's step.
        if (pl.box.y - TURN_ABOVE_PLAYER > b.y) {
            m.state = LAVA_MONSTER_SINKING;
            b.y += STEP;
            if (b.y > GONE_BELOW) m.state = LAVA_MONSTER_HIDDEN;
        }
        break;
    case LAVA_MONSTER_SINKING:
        b.y += STEP;
        if (b.y > GONE_BELOW) m.state = LAVA_MONSTER_HIDDEN;
        break;
    case LAVA_MONSTER_PLUNGING:
        // From -32 it falls in 16 px steps to exactly 240 after 17 frames, since 240 itself does
        // not exceed the floor. The next frame starts the climb.
        if (b.y + STEP > PLUNGE_FLOOR)
            m.state = LAVA_MONSTER_CLIMBING;
        else
            b.y += STEP;
        break;
    case LAVA_MONSTER_CLIMBING:
        b.y -= STEP;
        // Once above -32 it goes back to the hidden position below the screen.
        if (b.y < ABOVE_Y) {
            m.state = LAVA_MONSTER_HIDDEN;
            box_make(&b, HIDDEN_X, BELOW_Y, SIZE, SIZE);
        }
        break;
    default:
        break;
    }
}
} // namespace

void actor_lava_monster_reset() {
    monster = {};
    box_make(&monster.box, HIDDEN_X, BELOW_Y, SIZE, SIZE);
}

void actor_lava_monster_add_trigger(float x) {
    if (monster.trigger_count >= LAVA_MONSTER_TRIGGER_MAX) return;
    monster.triggers[monster.trigger_count++] = x;
}

void actor_lava_monster_set_ceiling_trigger(float x) {
    monster.ceiling_trigger = x;
}

void actor_lava_monster_update(game_state *s) {
    actor_lava_monster_statics &m = monster;
    player &pl = s->player;
    fire_triggers(pl);
    // Touch is tested before moving, so it uses the positions from the end of the previous frame.
    if (box_overlaps(&pl.box, &m.box)) {
        if (m.state == LAVA_MONSTER_PLUNGING || m.state == LAVA_MONSTER_CLIMBING)
            player_die(&pl, DEATH_VANISH);
        else
            m.grab = 1;
    }
    move(pl);
    if (m.grab) {
        // A grab turns a rise into a sink, so the monster and the held player both go down 16 px a
        // frame.
        if (m.state == LAVA_MONSTER_RISING) m.state = LAVA_MONSTER_SINKING;
        pl.box.y += STEP;
        box_refresh(&pl.box);
        // The hold ends once the player is dying; the monster sinks on until it passes 300 and
        // hides.
        if (pl.dying) m.grab = 0;
    }
    box_refresh(&m.box);
}

void actor_lava_monster_draw(render_context *render, float view_x) {
    const actor_lava_monster_statics &m = monster;
    if (m.state == LAVA_MONSTER_HIDDEN) return;
    const box &b = m.box;
    const bool from_below = m.state == LAVA_MONSTER_RISING || m.state == LAVA_MONSTER_SINKING;
    const float left = view_x + b.x - COLUMN_PAD, right = view_x + b.x2 + COLUMN_PAD;
    // From below, the column runs from 3 px above the box down to y 278. From above, it runs from
    // y -32 to 3 px below the box.
    const float top = from_below ? b.y - COLUMN_PAD : ABOVE_Y;
    const float bottom = from_below ? COLUMN_BOTTOM : b.y2 + COLUMN_PAD;
    al_draw_filled_rounded_rectangle(left, top, right, bottom, COLUMN_RADIUS, COLUMN_RADIUS,
                                     al_map_rgb(255, 0, 0));
    ALLEGRO_BITMAP *picture = render_bitmap(render, BMP_MAGMOR);
    if (!picture) return;
    // The picture sits 10 px (from below) or 8 px (from above) left of the centre, and is flipped
    // vertically when it comes from above.
    const float x = view_x + b.cx - (from_below ? PICTURE_LEFT_RISING : PICTURE_LEFT_PLUNGING);
    al_draw_bitmap(picture, x, b.y, from_below ? 0 : ALLEGRO_FLIP_VERTICAL);
}

const actor_lava_monster_statics &actor_lava_monster_peek() {
    return monster;
}
