#include "core/tween.h"

#include "core/sprite.h"

namespace {

// The time step per frame at speed 1: the original's 0.0166, a little short
// of 1/60, which is why a one-second tween ends on its 62nd frame.
constexpr double TWEEN_STEP = 0.0166;

} // namespace

void tweens_run(void *owner, tween *tweens, int count) {
    for (int i = count - 1; i >= 0; i--) {
        tween &tw = tweens[i];
        if (tw.speed == 0.0f) continue;
        if (tw.t > tw.duration) {
            if (tw.on_update) tw.on_update(owner, i, 1.0f);
            if (tw.on_done) {
                tween_fn done = tw.on_done;
                tw.on_done = nullptr;
                done(owner, i, 1.0f);
            }
        }
        if (tw.ease && tw.on_update) {
            float value = tw.ease(tw.t / tw.duration);
            tw.t += static_cast<float>(tw.speed * TWEEN_STEP);
            tw.on_update(owner, i, value);
        }
    }
}

color *color_lerp(color *out, const color *a, const color *b, float t) {
    float s = 1.0f - t;
    out->r = a->r * s + b->r * t;
    out->g = a->g * s + b->g * t;
    out->b = a->b * s + b->b * t;
    out->a = a->a * s + b->a * t;
    return out;
}

void color_fades_run(void *owner, int end_stage, int count, color_fade_end_fn on_end,
                     const color *colours, color_fade *fades, sprite *sprites) {
    // Last first, and nothing more for an element once on_end has run: the
    // element moved into its slot was stepped already this frame, or the
    // slot now lies past the live count.
    for (int i = count - 1; i >= 0; i--) {
        color_fade &fade = fades[i];
        fade.phase += fade.rate;
        if (fade.stage >= end_stage) {
            if (on_end) on_end(owner, i);
            continue;
        }
        if (fade.phase > 1.0f) {
            fade.stage++;
            fade.phase = 0.0f;
        }
        sprite &spr = sprites[i];
        spr.scale_x += fade.grow;
        spr.scale_y += fade.grow;
        spr.angle += fade.spin;
        // The stage may have just reached the end; its colour is then the
        // last of the list, with nothing beyond it to blend towards.
        int next = fade.stage < end_stage ? fade.stage + 1 : end_stage;
        color_lerp(&spr.tint, &colours[fade.stage], &colours[next], fade.phase);
    }
}
