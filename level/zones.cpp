/*
 * Keeps the level's collision zones: each zone has a rectangle, fixed block and platform lists
 * filled while loading and closed by zone_close, and dynamic solid and platform lists that the
 * level update clears and refills each frame. Every list holds at most ZONE_LIST_CAPACITY boxes;
 * adds to a full list are dropped and counts are clamped when read. level_box_blocked probes a
 * thin strip beside a box against all four lists of each zone whose rectangle the strip touches,
 * and contact_flags_tick counts down per-element contact counters and reports the step to 1.
 */
#include "level/zones.h"

#include "core/state.h"

namespace {
bool zone_index_ok(int32_t zone) {
    return zone >= 0 && zone < ZONE_CAPACITY;
}

// Clamps a list count to 0..ZONE_LIST_CAPACITY: -3 gives 0 and capacity + 5 gives capacity.
int32_t hold_list_count(int32_t n) {
    return n < 0 ? 0 : (n > ZONE_LIST_CAPACITY ? ZONE_LIST_CAPACITY : n);
}

// zone_set_count caps only the top, so a negative zone_count reads here as no zones.
int zones_in_use(const game_state *state) {
    int n = state->zone_count;
    return n < 0 ? 0 : (n > ZONE_CAPACITY ? ZONE_CAPACITY : n);
}

// A box is copied into every zone whose rectangle it overlaps, so one spanning two zones sits in
// both lists; a zone whose list is full skips it without notice.
void add_dynamic(game_state *state, const box *boxes, int count, bool platforms) {
    for (int i = count - 1; i >= 0; i--) {
        for (int z = zones_in_use(state) - 1; z >= 0; z--) {
            zone &zn = state->zones[z];
            if (!box_overlaps(&boxes[i], &zn.rect)) continue;
            box *list = platforms ? zn.dyn_platform : zn.dyn_solid;
            int32_t &n = platforms ? zn.dyn_platform_count : zn.dyn_solid_count;
            if (n < 0 || n >= ZONE_LIST_CAPACITY) continue;
            list[n++] = boxes[i];
        }
    }
}

bool any_overlaps(const box *list, int32_t count, const box *strip) {
    for (int i = hold_list_count(count) - 1; i >= 0; i--)
        if (box_overlaps(&list[i], strip)) return true;
    return false;
}
} // namespace

void zone_set_count(game_state *state, int32_t n) {
    state->zone_count = n > ZONE_CAPACITY ? ZONE_CAPACITY : n;
}

void zone_add_block(game_state *state, int32_t zone, int32_t x, int32_t y, int32_t w, int32_t h,
                    int32_t left_face, int32_t top_type, int32_t right_face, int32_t bottom_face) {
    if (!zone_index_ok(zone)) return;
    ::zone &z = state->zones[zone];
    if (z.block_count < 0 || z.block_count >= ZONE_LIST_CAPACITY) return;
    int i = z.block_count++;
    box_make(&z.block[i], static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
             static_cast<float>(h));
    // The edge record keeps top, bottom, left, right, an order different from the parameters.
    z.edge[i] = {top_type, bottom_face, left_face, right_face};
}

void zone_add_platform(game_state *state, int32_t zone, int32_t x, int32_t y, int32_t w,
                       int32_t h) {
    if (!zone_index_ok(zone)) return;
    ::zone &z = state->zones[zone];
    if (z.platform_count < 0 || z.platform_count >= ZONE_LIST_CAPACITY) return;
    box_make(&z.platform[z.platform_count++], static_cast<float>(x), static_cast<float>(y),
             static_cast<float>(w), static_cast<float>(h));
}

// Sets the zone's rectangle and replaces both fixed counts with the clamped arguments, whatever
// counts the add calls had reached.
void zone_close(game_state *state, int32_t zone, float x, float y, float w, float h,
                int32_t n_blocks, int32_t n_platforms) {
    if (!zone_index_ok(zone)) return;
    ::zone &z = state->zones[zone];
    box_make(&z.rect, x, y, w, h);
    z.block_count = hold_list_count(n_blocks);
    z.platform_count = hold_list_count(n_platforms);
}

void zone_clear_dynamic(game_state *state) {
    for (int z = zones_in_use(state) - 1; z >= 0; z--) {
        state->zones[z].dyn_solid_count = 0;
        state->zones[z].dyn_platform_count = 0;
    }
}

void zone_add_dynamic_solids(game_state *state, const box *boxes, int count) {
    add_dynamic(state, boxes, count, false);
}

void zone_add_dynamic_platforms(game_state *state, const box *boxes, int count) {
    add_dynamic(state, boxes, count, true);
}

contact_flags contact_flags_zero() {
    return {0, 0, 0, 0};
}

// A null count_ptr means a single element. Each non-zero counter of ceiling, left, right and
// ground drops by one per call, and fn fires on the step that leaves it at 1: 3 goes to 2
// silently, 2 to 1 with a call, then 1 to 0 silently.
void contact_flags_tick(void *owner, contact_flags *flags, const int *count_ptr, contact_fn fn) {
    for (int i = 0; i < (count_ptr ? *count_ptr : 1); i++) {
        int32_t *counters[4] = {&flags[i].ceiling, &flags[i].left, &flags[i].right,
                                &flags[i].ground};
        for (int32_t *c : counters) {
            // A callback may have removed this element: never tick or report
            // a slot past the live count.
            if (i >= (count_ptr ? *count_ptr : 1)) break;
            if (*c == 0) continue;
            (*c)--;
            if (*c == 1 && fn) fn(owner, i);
        }
    }
}

// Probes a strip distance long and 1 thick: left and right at the box's centre height just outside
// its sides, down from its bottom centre, and the two foot probes along its bottom edge past each
// side. E.g. x 10, cy 20, distance 4 to the left gives a 4 x 1 strip at x 6, y 20. Only the down
// and foot probes count platforms; an unknown side returns false.
bool level_box_blocked(const game_state *state, const box *b, int side, float distance) {
    const float d = distance;
    box strip;
    bool platforms = false;
    switch (side) {
    case PROBE_LEFT:
        box_make(&strip, b->x - d, b->cy, d, 1);
        break;
    case PROBE_RIGHT:
        box_make(&strip, b->x2, b->cy, d, 1);
        break;
    case PROBE_DOWN:
        box_make(&strip, b->cx, b->y2, 1, d);
        platforms = true;
        break;
    case PROBE_LEFT_FOOT:
        box_make(&strip, b->x - d, b->y2, d, 1);
        platforms = true;
        break;
    case PROBE_RIGHT_FOOT:
        box_make(&strip, b->x2, b->y2, d, 1);
        platforms = true;
        break;
    default:
        return false;
    }
    // Zones whose rectangle misses the strip are skipped; the first hit in any list returns true.
    for (int z = zones_in_use(state) - 1; z >= 0; z--) {
        const zone &zn = state->zones[z];
        if (!box_overlaps(&zn.rect, &strip)) continue;
        if (any_overlaps(zn.block, zn.block_count, &strip)) return true;
        if (any_overlaps(zn.dyn_solid, zn.dyn_solid_count, &strip)) return true;
        if (!platforms) continue;
        if (any_overlaps(zn.platform, zn.platform_count, &strip)) return true;
        if (any_overlaps(zn.dyn_platform, zn.dyn_platform_count, &strip)) return true;
    }
    return false;
}
