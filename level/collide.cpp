#include "level/collide.h"

#include <cmath>

#include "core/state.h"

namespace {
constexpr float WALL_BAND_SHARE = 0.25f; // of the body's height, down from its centre
constexpr float WALL_GAP = 1.0f;         // pixels left between a stopped body and a wall
constexpr float CEILING_PUSH = 2.0f;     // pixels below a ceiling a bumped body ends
constexpr float SUNK_DEPTH = 2.0f;       // pixels a body rests inside a sunk top
constexpr float SLOPE_DEPTH = 3.0f; // pixels the feet sink into a slope, keeping contact downhill
constexpr float PLATFORM_CATCH = 6.0f; // feet less than this far into a platform still land
constexpr float PLATFORM_DEPTH = 1.0f; // pixels the feet rest inside a platform

int list_len(int32_t n) {
    return n < 0 ? 0 : (n > ZONE_LIST_CAPACITY ? ZONE_LIST_CAPACITY : n);
}

// The surface y of a sloped top under the body's centre.
float slope_surface(int32_t top, const box *body, const box *solid) {
    const float dx = body->cx - solid->cx;
    switch (top) {
    case TOP_SLOPE_UP_LOW:
        return solid->cy - 0.5f * dx;
    case TOP_SLOPE_UP_HIGH:
        return solid->y - 0.5f * dx;
    case TOP_SLOPE_DOWN_HIGH:
        return solid->y + 0.5f * dx;
    case TOP_SLOPE_DOWN_LOW:
        return solid->cy + 0.5f * dx;
    case TOP_SLOPE_UP:
        return solid->cy - dx;
    default:
        return solid->cy + dx;
    }
}

bool is_slope(int32_t top) {
    return top >= TOP_SLOPE_UP_LOW && top <= TOP_SLOPE_DOWN;
}

struct body_ref {
    box *b;
    const motion *mx, *my;
    contact_flags *f;
};

void solve_one(body_ref &p, const box *solid, int32_t left_face, int32_t right_face,
               int32_t top_type, int32_t bottom_face) {
    int r = collide_box_x(p.b, p.mx, &p.f->left, &p.f->right, solid, left_face, right_face);
    if (r != 0) p.b->x = static_cast<float>(r);
    box_refresh(p.b);
    r = collide_box_y(p.b, p.my, &p.f->ceiling, &p.f->ground, solid, top_type, bottom_face);
    if (r != 0) p.b->y = static_cast<float>(r);
    box_refresh(p.b);
}

void solve_dynamic(body_ref &p, const zone &z) {
    for (int i = list_len(z.dyn_solid_count) - 1; i >= 0; i--)
        solve_one(p, &z.dyn_solid[i], 1, 1, TOP_FLAT, 1);
}

void solve_platforms(body_ref &p, const box *list, int32_t count) {
    for (int i = list_len(count) - 1; i >= 0; i--) {
        const box &plat = list[i];
        if (box_overlaps(p.b, &plat) && plat.y + PLATFORM_CATCH > p.b->y2 && p.my->speed > 0) {
            p.f->ground = 2;
            int r = static_cast<int>(std::floor(plat.y - p.b->h + PLATFORM_DEPTH));
            if (r != 0) p.b->y = static_cast<float>(r);
        }
        box_refresh(p.b);
    }
}

void solve_blocks(body_ref &p, const zone &z) {
    box_refresh(p.b);
    for (int i = list_len(z.block_count) - 1; i >= 0; i--) {
        const zone_block_edge &e = z.edge[i];
        solve_one(p, &z.block[i], e.left_face, e.right_face, e.top_type, e.bottom_face);
    }
}
} // namespace

void level_collide_bodies(game_state *state, box *boxes, const motion *x_motions,
                          const motion *y_motions, contact_flags *flags, int count) {
    const int zones = state->zone_count > ZONE_CAPACITY ? ZONE_CAPACITY : state->zone_count;
    for (int z = 0; z < zones; z++) {
        const zone &zn = state->zones[z];
        for (int i = count - 1; i >= 0; i--) {
            if (!box_overlaps(&boxes[i], &zn.rect)) continue;
            body_ref p = {&boxes[i], &x_motions[i], &y_motions[i], &flags[i]};
            solve_dynamic(p, zn);
            solve_platforms(p, zn.platform, zn.platform_count);
            solve_platforms(p, zn.dyn_platform, zn.dyn_platform_count);
            solve_blocks(p, zn);
        }
    }
}

int collide_box_x(const box *body, const motion *x_motion, int32_t *left_hit, int32_t *right_hit,
                  const box *solid, int32_t left_face, int32_t right_face) {
    // Walls count only in the lower middle of a body, so a floor or ceiling
    // under or over its edge is never taken for a wall.
    box probe;
    box_make(&probe, body->x, body->cy, body->w, body->h * WALL_BAND_SHARE);
    if (!box_overlaps(&probe, solid)) return 0;
    int a = 0;
    if (left_face && solid->x2 > body->x && x_motion->speed > 0) {
        *right_hit = 2;
        a = static_cast<int>(std::floor(solid->x - body->w - WALL_GAP));
    }
    if (right_face && body->x2 > solid->x && x_motion->speed < 0) {
        *left_hit = 2;
        return static_cast<int>(std::floor(solid->x2 + WALL_GAP));
    }
    return a;
}

int collide_box_y(const box *body, const motion *y_motion, int32_t *ceiling_hit,
                  int32_t *ground_hit, const box *solid, int32_t top_type, int32_t bottom_face) {
    if (!box_overlaps(body, solid)) return 0;
    if (solid->y2 > body->cy && top_type != TOP_NONE && y_motion->speed > 0) {
        float y;
        if (top_type == TOP_FLAT_SUNK) {
            y = solid->y - body->h + SUNK_DEPTH;
        } else if (is_slope(top_type)) {
            float s = slope_surface(top_type, body, solid);
            if (body->y2 <= s) return 0;
            if (solid->y > s) s = solid->y;
            y = s - body->h + SLOPE_DEPTH;
        } else {
            y = solid->y - body->h;
        }
        if (y != 0) *ground_hit = 2;
        // Landing rounds up and everything else down, so a landed body
        // always stands on a whole pixel.
        return static_cast<int>(std::ceil(y));
    }
    if (body->y2 > solid->y2 && bottom_face && y_motion->speed < 0) {
        *ceiling_hit = 2;
        return static_cast<int>(std::floor(solid->y2 + CEILING_PUSH));
    }
    return 0;
}
