/*
 * Sets up sprites and their animations, places pictures on boxes by anchor, and draws sprite
 * arrays, centred bitmaps and a water-rippled backdrop with Allegro. sprites_draw calls each
 * sprite's frame function to get the source rectangle, which also steps the animation. It then
 * anchors the scaled rectangle on the parallel box and draws it tinted, scaled and rotated. Every
 * draw looks up its bitmap through loaded, so an identifier out of range or a sheet that failed to
 * load is skipped instead of drawn.
 */
#include "core/sprite.h"

#include <allegro5/allegro.h>
#include <cmath>

#include "core/render.h"
#include "core/state.h"

namespace {
constexpr double RIPPLE_SPEED = 10.0; // phase per second of the wobble
constexpr float RIPPLE_DROP = 10.0f;  // pixels the rippled rows are read and drawn lower

// Identifiers come from the load order, but a failed load leaves a hole.
ALLEGRO_BITMAP *loaded(const render_context *render, int32_t id) {
    // Guards the index into the bitmaps array. A null entry inside the range is passed back as it
    // is, and callers skip it.
    if (id < 0 || id >= RENDER_BITMAP_MAX) return nullptr;
    return render->bitmaps[id];
}
} // namespace

sprite *sprite_init(sprite *s, int32_t anchor, int32_t bitmap) {
    *s = {};
    s->tint = {1, 1, 1, 1};
    s->bitmap = bitmap;
    s->scale_x = 1.0f;
    s->scale_y = 1.0f;
    s->anchor = anchor;
    return s;
}

sprite *sprite_init_anim(sprite *s, int32_t anchor, int32_t bitmap, uint8_t period, frame_fn frame,
                         bool loop) {
    sprite_init(s, anchor, bitmap);
    s->anim.period = period;
    anim_set(&s->anim, frame, loop);
    return s;
}

void anim_set(::anim *a, frame_fn getter, bool loop) {
    // Callers can set the same animation every tick without restarting it. For example, asking for
    // the walk loop while it already plays leaves frame and tick where they are.
    if (a->getter == getter && (a->loop != 0) == loop) return;
    a->frame = 0;
    a->tick = 0;
    a->getter = getter;
    a->loop = loop ? 1 : 0;
}

void anchor_place(const box *b, int32_t anchor, float w, float h, float *x, float *y) {
    // ANCHOR_CENTRE and the unlisted 5 fall to the default case. Example: ANCHOR_BOTTOM with a
    // 16x20 picture on a box with cx 50 and y2 100 gives the corner (42, 80).
    switch (anchor) {
    case ANCHOR_LEFT:
        *x = b->x;
        *y = b->cy - h / 2;
        break;
    case ANCHOR_TOP:
        *x = b->cx - w / 2;
        *y = b->y;
        break;
    case ANCHOR_RIGHT:
        *x = b->x2 - w;
        *y = b->cy - h / 2;
        break;
    case ANCHOR_BOTTOM:
        *x = b->cx - w / 2;
        *y = b->y2 - h;
        break;
    case ANCHOR_BOTTOM_LEFT:
        *x = b->x;
        *y = b->y2 - h;
        break;
    case ANCHOR_BOTTOM_RIGHT:
        *x = b->x2 - w;
        *y = b->y2 - h;
        break;
    case ANCHOR_TOP_LEFT:
        *x = b->x;
        *y = b->y;
        break;
    case ANCHOR_TOP_RIGHT:
        *x = b->x2 - w;
        *y = b->y;
        break;
    default:
        *x = b->cx - w / 2;
        *y = b->cy - h / 2;
        break;
    }
}

void sprites_draw(sprite *sprites, const box *boxes, int count, float offset_x, float offset_y,
                  render_context *render) {
    for (int i = count - 1; i >= 0; i--) {
        sprite &s = sprites[i];
        // The frame function runs before the bitmap check, so the animation keeps stepping while
        // its sheet is missing.
        if (!s.anim.getter) continue;
        box region{};
        s.anim.getter(&region, &s.anim, render);
        ALLEGRO_BITMAP *bmp = loaded(render, s.bitmap);
        if (!bmp) continue;
        const box &b = boxes[i];
        float x, y;
        // Anchoring uses the scaled size. A sprite scaled by 2 on ANCHOR_BOTTOM therefore grows
        // upward from the box's bottom edge.
        anchor_place(&b, s.anchor, s.scale_x * region.w, s.scale_y * region.h, &x, &y);
        x += offset_x;
        y += offset_y;
        float cx = 0, cy = 0;
        // A rotated sprite pivots at half the box's size. The destination moves by the same
        // amount, so the pivot lands where it would unrotated. Unrotated sprites keep pivot 0, and
        // ceil snaps the destination to whole pixels.
        if (s.angle != 0) {
            cx = b.w / 2;
            cy = b.h / 2;
        }
        al_draw_tinted_scaled_rotated_bitmap_region(
            bmp, region.x, region.y, region.w, region.h,
            al_map_rgba_f(s.tint.r, s.tint.g, s.tint.b, s.tint.a), cx, cy, std::ceil(x + cx),
            std::ceil(y + cy), s.scale_x, s.scale_y, s.angle, s.flags);
    }
}

void render_bitmaps_centered(const box *boxes, const int32_t *ids, int count, float offset_x,
                             float offset_y, render_context *render) {
    for (int i = count - 1; i >= 0; i--) {
        // Identifier 0 marks an empty entry here, even though loaded would accept it.
        if (ids[i] == 0) continue;
        ALLEGRO_BITMAP *bmp = loaded(render, ids[i]);
        if (!bmp) continue;
        float w = static_cast<float>(al_get_bitmap_width(bmp));
        float h = static_cast<float>(al_get_bitmap_height(bmp));
        al_draw_bitmap(bmp, boxes[i].cx - w / 2 + offset_x, boxes[i].cy - h / 2 + offset_y, 0);
        // Counted once per bitmap actually drawn, so skipped entries add no light.
        render_note_light(render);
    }
}

void render_rippled_background(const game_state *state, int32_t bitmap, float ripple_top,
                               float parallax, render_context *render) {
    ALLEGRO_BITMAP *bmp = loaded(render, bitmap);
    if (!bmp) return;
    float p = parallax * state->camera.offset_x[0];
    al_draw_bitmap(bmp, p, 0, 0);
    // Each row's phase carries on from the row below it, so the wave runs up
    // the water rather than every row swaying alike.
    double t = (render->last_present - render->last_fps_time) * RIPPLE_SPEED;
    float r = 0;
    // Up to 270 one-row copies of one picture: held, they reach the target
    // in one batch instead of a draw call each.
    const bool held = al_is_bitmap_drawing_held();
    al_hold_bitmap_drawing(true);
    for (int y = static_cast<int>(render->height); y > ripple_top; y--) {
        // r is the row's destination y: the row plus a sine of at most one pixel, seeded by the
        // previous row's r. For example, row 200 with a sine of 0.5 reads source row 210 and draws
        // it at 210.5.
        r = static_cast<float>(std::sin(t + r) + y);
        al_draw_bitmap_region(bmp, -p, static_cast<float>(y) + RIPPLE_DROP, render->width, 1, 0,
                              r + RIPPLE_DROP, 0);
    }
    // Restores the caller's hold state instead of switching holding off, so an outer batch keeps
    // batching.
    al_hold_bitmap_drawing(held);
}
