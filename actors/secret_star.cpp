/*
 * Keeps the one secret star in a file-scope record that each spawn resets whole and fills from a
 * position and the profile's star flag. Update and draw both return at once while the star is
 * hidden; otherwise update hides it and sets that flag on a touch within 10 px of its centre, and
 * each frame it swings the star and spawns one sparkle. Draw reads only the record and the offsets
 * it is given.
 */
#include "actors/secret_star.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cmath>

#include "actors/coins.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"

namespace {
constexpr float INSET = 8.0f, SIZE = 16.0f;
// The swing is reversed only once the angle is past ±4 and before that frame's add, so the angle
// peaks at most 0.2 beyond either limit.
constexpr float SWING_SPEED = 0.2f, SWING_LIMIT = 4.0f; // radians a frame, radians
constexpr float REACH = 10.0f; // half-size of the square the player takes it in
constexpr float SPARKLE_V = -1.0f, SPARKLE_V_SPAN = 2.0f;
constexpr float OUTLINE = 2.5f, EYE = 1.0f;

actor_star_statics star = {};
[[maybe_unused]] const bool star_kept = statics_register("secret star", &star, sizeof star);

struct point {
    float x, y;
};
struct triangle {
    point a, b, c;
};
constexpr int STAR_POINTS = 5;
} // namespace

void actor_star_spawn(game_state *s, float x, float y) {
    star = {};
    box_make(&star.box, x + INSET, y + INSET, SIZE, SIZE);
    star.swing_angle = 0.0f;
    star.swing_speed = SWING_SPEED;
    // Already found: the star stays hidden for this spawn, and neither update nor draw does
    // anything.
    star.shown = s->profile.flags[PFLAG_STAR] == 0;
}

void actor_star_update(game_state *s) {
    actor_star_statics &st = star;
    if (!st.shown) return;
    // The frame it is taken still swings and sparkles once; from the next frame on, update returns
    // at once.
    if (box_touches_square(st.box.cx, st.box.cy, REACH, &s->player.box)) {
        st.shown = 0;
        s->profile.flags[PFLAG_STAR] = 1;
    }
    if (st.swing_angle > SWING_LIMIT && st.swing_speed > 0.0f) st.swing_speed = -st.swing_speed;
    if (st.swing_angle < -SWING_LIMIT && st.swing_speed < 0.0f) st.swing_speed = -st.swing_speed;
    st.swing_angle += st.swing_speed;
    const float vy = rand_float(SPARKLE_V, SPARKLE_V_SPAN);
    const float vx = rand_float(SPARKLE_V, SPARKLE_V_SPAN);
    const float y = rand_float(st.box.y, st.box.h);
    const float x = rand_float(st.box.x, st.box.w);
    sparkle_spawn(s, x, y, vx, vy);
}

void actor_star_draw(render_context *, float ox, float oy) {
    const actor_star_statics &st = star;
    if (!st.shown) return;
    const box &b = st.box;
    const float c = std::cos(st.swing_angle), sn = std::sin(st.swing_angle);
    const float x = b.x + ox, y = b.y + oy, r = b.x2 + ox, bottom = b.y2 + oy;
    const float cx = b.cx + ox, cy = b.cy + oy;
    // Top, left, right, lower left, lower right.
    const triangle points[STAR_POINTS] = {
        {{cx, y - 2 + c}, {cx - 3, y + 5}, {cx + 3, y + 5}},
        {{x - 2, y + 5 + sn}, {cx - 2, y + 5}, {cx - 2, cy + 2}},
        {{r + 2, y + 5 + c}, {cx + 2, y + 5}, {cx + 2, cy + 2}},
        {{x + sn, bottom}, {cx - 4, cy}, {cx, bottom - 4}},
        {{r - c, bottom}, {cx + 4, cy}, {cx, bottom - 4}},
    };
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0), yellow = al_map_rgb(255, 255, 0);
    // Outlines go first, then the disc (radius 16 / 4 = 4) and the fills over them, so each
    // outline shows only where no fill covers it.
    for (int i = STAR_POINTS - 1; i >= 0; i--) {
        const triangle &t = points[i];
        al_draw_triangle(t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y, black, OUTLINE);
    }
    al_draw_filled_circle(cx, cy, b.w / 4.0f, yellow);
    for (int i = STAR_POINTS - 1; i >= 0; i--) {
        const triangle &t = points[i];
        al_draw_filled_triangle(t.a.x, t.a.y, t.b.x, t.b.y, t.c.x, t.c.y, yellow);
    }
    al_draw_line(cx - 2, cy - 2, cx - 2, cy + 1, black, EYE);
    al_draw_line(cx + 2, cy - 2, cx + 2, cy + 1, black, EYE);
}

actor_star_statics &actor_star_record() {
    return star;
}
