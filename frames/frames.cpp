/*
 * Generates one frame function per animation listed in frame_anims.inc, each calling frame_step on
 * its slice of FRAME_TABLE, and builds the FRAME_ANIMS index from the same list. Hold factors are
 * looked up by animation name at compile time, and static_asserts reject a hold entry that names
 * no animation or that has another frame count than its animation. frame_step moves the anim's
 * frame and tick by the render's anim_step and copies the shown rectangle into the out box.
 */
#include "frames/frames.h"

#include <string_view>

#include "core/box.h"
#include "core/render.h"
#include "frames/frame_table.h"

namespace {

// Every frame is held one period, except the flapper's wing beat: a long
// glide on the spread frame, a shorter one on the beat.
constexpr uint8_t FLAPPER_FLAP_HOLD[] = {10, 5};

// Per-frame hold factors for one animation, count of them, matched against the animation by name.
struct frame_hold_entry {
    std::string_view name;
    int count;
    const uint8_t *hold;
};

constexpr frame_hold_entry FRAME_HOLDS[] = {
    {"frame_flapper_flap", 2, FLAPPER_FLAP_HOLD},
};

// The names of every animation, kept only so the compile-time check can look a hold entry's name
// up.
constexpr std::string_view FRAME_ANIM_NAMES[] = {
#define FRAME_ANIM(NAME, FIRST, COUNT) #NAME,
#include "frame_anims.inc"
#undef FRAME_ANIM
};

// A linear search, usable in constant expressions; null when no entry has the name.
constexpr const frame_hold_entry *frame_hold_entry_of(std::string_view name) {
    for (const frame_hold_entry &e : FRAME_HOLDS)
        if (e.name == name) return &e;
    return nullptr;
}

constexpr const uint8_t *frame_hold_of(std::string_view name) {
    const frame_hold_entry *e = frame_hold_entry_of(name);
    return e ? e->hold : nullptr;
}

// True when every hold entry's name is among the table's animations.
constexpr bool frame_holds_name_animations() {
    for (const frame_hold_entry &e : FRAME_HOLDS) {
        bool found = false;
        for (std::string_view n : FRAME_ANIM_NAMES)
            found = found || n == e.name;
        if (!found) return false;
    }
    return true;
}
static_assert(frame_holds_name_animations(), "a hold factor names no animation of the table");

} // namespace

void frame_step(const frame_rect *frames, int count, const uint8_t *hold, box *out, anim *a,
                const render_context *render) {
    // With one frame (count <= 1) frame 0 is shown and the anim is not touched.
    int shown = 0;
    if (count > 1) {
        int f = a->frame;
        int last = count - 1;
        // The tick is left as it was; the frame restarts at 0 on the next call.
        if (f < 0 || f > last) {
            a->frame = 0;
            shown = last;
        } else if (f == last && !a->loop) {
            shown = last;
        } else {
            // Compared as a whole number: a hold of 255 or more is never
            // exceeded by the 8-bit tick, and the frame stays for good.
            int t = a->tick;
            // With the flapper's hold 10 and a period of 4, frame 0 needs a tick above 40;
            // starting from tick 0 at anim_step 1 it passes on the 42nd call, which still shows
            // frame 0.
            int threshold = (hold ? hold[f] : 1) * a->period;
            if (t > threshold) {
                a->frame = f == last ? 0 : f + 1;
                t = 0;
            }
            a->tick = static_cast<uint8_t>(t + render->anim_step);
            // The frame current on entry is shown even when the anim just moved on; the new frame
            // appears on the next call.
            shown = f;
        }
    }
    const frame_rect &r = frames[shown];
    out->x = r.x;
    out->y = r.y;
    out->w = r.w;
    out->h = r.h;
    // Only the source rectangle comes from the table; the derived fields are reset.
    out->x2 = 0.0f;
    out->y2 = 0.0f;
    out->cx = 0.0f;
    out->cy = 0.0f;
}

// For each animation: a check that its hold factors, if any, match its frame count, and a function
// whose HOLD is fixed at compile time, null when no entry names it.
#define FRAME_ANIM(NAME, FIRST, COUNT)                                                             \
    static_assert(!frame_hold_entry_of(#NAME) || frame_hold_entry_of(#NAME)->count == (COUNT),     \
                  #NAME " has hold factors for another frame count");                              \
    void NAME(box *out, anim *a, const render_context *render) {                                   \
        static constexpr const uint8_t *HOLD = frame_hold_of(#NAME);                               \
        frame_step(&FRAME_TABLE[FIRST], COUNT, HOLD, out, a, render);                              \
    }
#include "frame_anims.inc"
#undef FRAME_ANIM

// One row per animation, in the order of frame_anims.inc, carrying the same hold pointer its
// function uses.
const frame_anim FRAME_ANIMS[FRAME_ANIM_COUNT] = {
#define FRAME_ANIM(NAME, FIRST, COUNT) {#NAME, NAME, FIRST, COUNT, frame_hold_of(#NAME)},
#include "frame_anims.inc"
#undef FRAME_ANIM
};
