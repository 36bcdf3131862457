/*
 * Keeps one message figure in a file-level record. Spawn rebuilds it and sets up a tween that
 * eases popup with ease_expo_out. Update runs the tween and, on each change between overlapping
 * and not overlapping, swaps the show and hide callbacks. Draw renders the sprite and, after the
 * first touch, a panel that opens from the figure's centre y toward the top as popup goes from 0
 * to 1.
 */
#include "actors/actor_npc.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/easing.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"

namespace {
constexpr float NPC_SIZE = 16.0f;
constexpr uint8_t NPC_PERIOD = 3;
constexpr float TWEEN_SPEED = 1.0f, TWEEN_DURATION = 1.0f;
constexpr float PANEL_MARGIN = 20.0f; // the panel's left, top and right inset at full size
constexpr float PANEL_BOTTOM = 100.0f;
constexpr float PANEL_PAD = 4.0f; // also the corner radius
constexpr float TEXT_WIDTH = 400.0f, TEXT_LINE = 10.0f;

actor_npc_statics npc = {};
[[maybe_unused]] const bool npc_kept = statics_register("npc", &npc, sizeof npc);

void tween_restart(tween_fn fn) {
    npc.tween.t = 0.0f;
    npc.tween.on_update = fn;
}
} // namespace

void actor_npc_spawn(float x, float y, frame_fn frame, const char *text) {
    npc = {};
    box_make(&npc.box, x, y, NPC_SIZE, NPC_SIZE);
    sprite_init(&npc.sprite, ANCHOR_BOTTOM, BMP_MASTER);
    npc.sprite.anim.period = NPC_PERIOD;
    anim_set(&npc.sprite.anim, frame, true);
    npc.tween.speed = TWEEN_SPEED;
    npc.tween.duration = TWEEN_DURATION;
    npc.tween.ease = ease_expo_out;
    npc.popup = 0.0f;
    npc.stopped = 0;
    npc.text = text;
}

void actor_npc_update(game_state *s) {
    player &pl = s->player;
    // Flags become 1 when the player's centre is at or right of the figure's centre.
    npc.sprite.flags = npc.box.cx <= pl.box.cx ? 1 : 0;
    tweens_run(s, &npc.tween, 1);
    if (box_overlaps(&pl.box, &npc.box)) {
        // The tween restarts only on a change of callback; restarting every overlapping frame
        // would hold t at 0.
        if (npc.tween.on_update != actor_npc_tween_show) tween_restart(actor_npc_tween_show);
        if (!npc.stopped) {
            npc.stopped = 1;
            pl.motion_x.speed = 0.0f;
        }
    } else if (npc.tween.on_update != actor_npc_tween_hide) {
        tween_restart(actor_npc_tween_hide);
    }
}

void actor_npc_draw(game_state *s, render_context *render) {
    sprites_draw(&npc.sprite, &npc.box, 1, s->camera.offset_x[0], 0.0f, render);
    if (!npc.stopped) return;
    const float v = npc.popup, c = npc.box.cy;
    const float w = static_cast<float>(render->width);
    // Edges blend between the figure's centre y (v 0) and the full panel (v 1). Example: v 0.5 and
    // c 200 give top 110 and bottom 150.
    const float top = PANEL_MARGIN * v + (1.0f - v) * c;
    al_draw_filled_rounded_rectangle(PANEL_MARGIN * v - PANEL_PAD, top - PANEL_PAD,
                                     (w - PANEL_MARGIN) * v, PANEL_BOTTOM * v + (1.0f - v) * c,
                                     PANEL_PAD, PANEL_PAD, al_map_rgba_f(v, v, v, v));
    if (render->font && npc.text)
        al_draw_multiline_text(render->font, al_map_rgba_f(0, 0, 0, v), PANEL_MARGIN * v, top,
                               TEXT_WIDTH, TEXT_LINE, ALLEGRO_ALIGN_LEFT, npc.text);
}

void actor_npc_tween_show(void *, int, float value) {
    npc.popup = value;
}

void actor_npc_tween_hide(void *, int, float value) {
    npc.popup = 1.0f - value;
}

const actor_npc_statics &actor_npc_peek() {
    return npc;
}
