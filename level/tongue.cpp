/*
 * Runs the player's tongue, which shoots out from the body, comes back to the mouth and can carry
 * one caught sprite at its tip. tongue_start places the tip and sets the extend count. tongue_step
 * then moves the tip each frame, outward along the facing while frames remain, then back toward a
 * mouth box until the two touch. tongue_catch turns it back early when the tip overlaps an entry
 * of the caller's list. The counters and the caught sprite live here rather than in the player,
 * each passed to statics_register under a name.
 */
#include "level/tongue.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>

#include "core/assets.h"
#include "core/audio.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/player.h"

namespace {
constexpr float TIP_W = 6.0f, TIP_H = 4.0f;
constexpr float TIP_BACK = 3.0f, TIP_RAISE = 6.0f; // the tip starts at (cx - 3, cy - 6)
constexpr float MOUTH_BACK = 2.0f, MOUTH_RAISE = 8.0f, MOUTH_SIDE = 8.0f;
constexpr float ROOT_RAISE = 2.0f, ROOT_REACH = 6.0f; // where the tongue leaves the body
constexpr float OUTLINE_THICKNESS = 3.0f, TONGUE_THICKNESS = 1.0f;
constexpr float OUTLINE_RX = 5.0f, OUTLINE_RY = 3.0f;
constexpr float TIP_RX = 4.0f, TIP_RY = 2.0f;
constexpr float SHINE_RX = 2.0f, SHINE_RY = 1.0f, SHINE_SHIFT = 1.0f;

// Frames of outward travel left, set by tongue_start and counted down by tongue_step.
int32_t extend_frames = 0;
[[maybe_unused]] const bool extend_frames_kept =
    statics_register("tongue extend", &extend_frames, sizeof extend_frames);
// Set when a held catch reaches the mouth; nothing in this file counts it down.
int32_t swallow_frames = 0;
[[maybe_unused]] const bool swallow_frames_kept =
    statics_register("tongue swallow", &swallow_frames, sizeof swallow_frames);
::sprite caught = {};
[[maybe_unused]] const bool caught_kept = statics_register("tongue caught", &caught, sizeof caught);

// The axis rule of the way back: toward the mouth from below, then back from
// beyond it, both judged by where the tip stood at the start of the step.
float toward(float tip, float tip_end, float mouth, float mouth_end) {
    // Example: a tip spanning 10 to 16 with the mouth at 20 to 28 moves up by one step; a tip
    // spanning 10 to 40 passes both tests and stays put.
    float v = tip;
    if (mouth > tip) v += TONGUE_RETURN_STEP;
    if (tip_end > mouth_end) v -= TONGUE_RETURN_STEP;
    return v;
}
} // namespace

void tongue_start(player *p) {
    // A tongue already out or coming back, or a dying player, does not restart it.
    if (p->tongue_state != TONGUE_IDLE || p->dying) return;
    p->tongue_state = TONGUE_OUT;
    extend_frames = TONGUE_EXTEND_FRAMES;
    box_make(&p->tongue_box, p->box.cx - TIP_BACK, p->box.cy - TIP_RAISE, TIP_W, TIP_H);
    p->sound = SND_GRENZEL_TONGUE;
}

void tongue_step(player *p) {
    ::box &tip = p->tongue_box;
    if (p->tongue_state == TONGUE_OUT) {
        // With no frames left the state flips to the return and the tip holds still this frame.
        if (extend_frames == 0) {
            p->tongue_state = TONGUE_BACK;
            return;
        }
        extend_frames--;
        // Sprite flags 1 sends the tip toward +x, anything else toward -x; y follows the body.
        tip.x += p->sprite.flags == 1 ? TONGUE_STEP : -TONGUE_STEP;
        tip.y = p->box.cy - TIP_RAISE;
        box_refresh(&tip);
    } else if (p->tongue_state == TONGUE_BACK) {
        ::box mouth;
        // The mouth box starts 2 left of and 8 above the body centre and is rebuilt each step,
        // since the body moves.
        box_make(&mouth, p->box.cx - MOUTH_BACK, p->box.cy - MOUTH_RAISE, MOUTH_SIDE, MOUTH_SIDE);
        tip.x = toward(tip.x, tip.x2, mouth.x, mouth.x2);
        tip.y = toward(tip.y, tip.y2, mouth.y, mouth.y2);
        box_refresh(&tip);
        // A held catch starts the swallow count only once the tip touches the mouth.
        if (!box_overlaps(&tip, &mouth)) return;
        p->tongue_state = TONGUE_IDLE;
        if (p->tongue_holding) {
            swallow_frames = TONGUE_SWALLOW_FRAMES;
            p->tongue_holding = 0;
        }
    }
}

void tongue_catch(game_state *s, const ::box *boxes, const ::sprite *sprites,
                  void (*remove)(game_state *, int), int32_t *count) {
    player *p = &s->player;
    if (p->tongue_state == TONGUE_IDLE || p->tongue_holding) return;
    // Walks down from the last entry and rechecks i against *count, since remove may shrink the
    // count during the walk.
    for (int i = *count - 1; i >= 0; i--) {
        if (i >= *count || !box_overlaps(&boxes[i], &p->tongue_box)) continue;
        p->tongue_holding = 1;
        caught = sprites[i];
        sound_queue_push(&s->sounds, SND_GRENZEL_EATS, 0.0f);
        p->tongue_state = TONGUE_BACK;
        remove(s, i);
    }
}

void tongue_set_caught_sprite(const ::sprite &c) {
    caught = c;
}

void tongue_draw(game_state *s, render_context *render, float ox, float oy) {
    const player &p = s->player;
    const ::box &t = p.tongue_box, &b = p.box;
    // A small wobble as the body moves.
    const float c = std::cos(b.cx);
    const float root_x = p.sprite.flags == 1 ? b.cx + ROOT_REACH : b.cx - ROOT_REACH;
    // Control points run from the tip, down by the wobble, across at root height and out to the
    // root on the facing side.
    float points[8] = {ox + t.cx,   oy + t.cy,
                       ox + t.cx,   oy + t.cy + c,
                       ox + t.cx,   oy + b.cy - ROOT_RAISE + c,
                       ox + root_x, oy + b.cy - ROOT_RAISE};
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0);
    const ALLEGRO_COLOR red = al_map_rgb(249, 64, 39);
    const float x = ox + t.cx, y = oy + t.cy;
    // The thick black pass goes first, so the thinner red pass on top leaves a black outline.
    al_draw_spline(points, black, OUTLINE_THICKNESS);
    al_draw_filled_ellipse(x, y, OUTLINE_RX, OUTLINE_RY, black);
    al_draw_spline(points, red, TONGUE_THICKNESS);
    al_draw_filled_ellipse(x, y, TIP_RX, TIP_RY, red);
    al_draw_filled_ellipse(x - SHINE_SHIFT, y - SHINE_SHIFT, SHINE_RX, SHINE_RY,
                           al_map_rgb(255, 239, 239));
    // The caught sprite is drawn into the tip box, so it travels with the tongue.
    if (p.tongue_holding) sprites_draw(&caught, &t, 1, ox, oy, render);
}

// Clears only the counters; the caught sprite and the player's tongue state keep their values.
void tongue_counters_clear() {
    extend_frames = 0;
    swallow_frames = 0;
}

int32_t tongue_extend_frames_get() {
    return extend_frames;
}

int32_t tongue_swallow_frames_get() {
    return swallow_frames;
}

void tongue_swallow_frames_set(int32_t frames) {
    swallow_frames = frames;
}
