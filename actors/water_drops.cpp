/*
 * Spawns and draws the liquid's four particle kinds, each kind in its own pool of box, x and y
 * motion and radius columns. The spawners draw random speeds and radii with rand_float(min, span),
 * which yields min to min + span, and pass them to one shared particle helper. Foam is the
 * exception: its box side equals its radius, and foam_dots_shrink shrinks each dot every frame and
 * removes the spent ones. The remove functions are plain swap removals. The draw functions take
 * column arrays and a view offset rather than the state, and walk from the last particle down.
 */
#include "actors/water_drops.h"

#include <allegro5/allegro_primitives.h>

#include "core/rand_table.h"
#include "core/state.h"

namespace {
constexpr float PARTICLE_SIDE = 3.0f; // every particle's box but the foam dots'

constexpr float DROP_X_LIMIT = 3.0f;
constexpr float DROP_GRAVITY = 0.1f, DROP_FALL_MAX = 9.0f;
// Radii from 0.5 to 2.5.
constexpr float DROP_RADIUS_MIN = 0.5f, DROP_RADIUS_SPAN = 2.0f;

// Sideways drift from -0.5 to 0.5, eased by friction 0.01 and capped at 1.
constexpr float BUBBLE_DRIFT_MIN = -0.5f, BUBBLE_DRIFT_SPAN = 1.0f;
constexpr float BUBBLE_LIMIT = 1.0f, BUBBLE_FRICTION = 0.01f;
constexpr float BUBBLE_RISE = -1.0f;

// Splash x speed from -5 to 5.
constexpr float SPLASH_X_MIN = -5.0f, SPLASH_X_SPAN = 10.0f;
// Upward speed from 2 to 8, negated at the spawn because y grows downward.
constexpr float SPLASH_UP_MIN = 2.0f, SPLASH_UP_SPAN = 6.0f;
constexpr float SPLASH_GRAVITY = 0.5f, SPLASH_LIMIT = 9.0f;
constexpr float SPLASH_RADIUS_MIN = 0.2f, SPLASH_RADIUS_SPAN = 0.5f;

constexpr float FOAM_RADIUS_MIN = 0.1f, FOAM_RADIUS_SPAN = 2.0f;
constexpr float FOAM_LIMIT = 1000.0f;
// Starting from radius 2.1, a dot needs about 42 calls to reach 0.
constexpr float FOAM_SHRINK = 0.05f; // radius a frame

// Drops and dots sit half a pixel up on their centres.
constexpr float DOT_RAISE = 0.5f;
// The tail tip is the centre minus twice the speed: a drop falling at 3 px a frame trails its tail
// 6 px above it.
constexpr float TAIL_REACH = 2.0f; // frames of motion the tail trails behind
constexpr float TAIL_LIFT = 2.0f;  // the outline's tail reaches this much further
constexpr float OUTLINE = 1.0f;    // px of black about every drop and dot

ALLEGRO_COLOR water() {
    return al_map_rgb(176, 224, 230);
}
ALLEGRO_COLOR froth() {
    return al_map_rgb(240, 240, 255);
}

// Particles that start at (x, y) in a 3 x 3 box with these motions.
template <class P> int particle(P &p, float x, float y, motion mx, motion my, float radius) {
    // A full pool returns -1 and leaves the columns untouched.
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, PARTICLE_SIDE, PARTICLE_SIDE);
    p.mx[i] = mx;
    p.my[i] = my;
    p.radius[i] = radius;
    return i;
}

// A black circle one pixel wider, then the colour: splash drops and foam.
void outlined_dots(const ::box *boxes, const float *radii, float ox, float oy, int count,
                   ALLEGRO_COLOR colour, bool outline, bool fill) {
    for (int i = count - 1; i >= 0; i--) {
        const float x = boxes[i].cx + ox, y = boxes[i].cy - DOT_RAISE + oy;
        // The black disc is 1 px wider than the radius, so the colour drawn over it leaves a 1 px
        // rim.
        if (outline) al_draw_filled_circle(x, y, radii[i] + OUTLINE, al_map_rgb(0, 0, 0));
        // A dot at radius 0 or below gets only its outline, as a shrunk foam dot can before it is
        // removed.
        if (fill && radii[i] > 0.0f) al_draw_filled_circle(x, y, radii[i], colour);
    }
}
} // namespace

void water_drop_spawn(game_state *s, float x, float y, float y_speed, float x_speed) {
    // Tested before rand_float, so a full pool returns before any random value is drawn.
    if (s->water_drops.count >= WATER_DROP_MAX) return;
    const float radius = rand_float(DROP_RADIUS_MIN, DROP_RADIUS_SPAN);
    (void)particle(s->water_drops, x, y, {x_speed, 0.0f, DROP_X_LIMIT, 0.0f},
                   {y_speed, DROP_GRAVITY, DROP_FALL_MAX, 0.0f}, radius);
}

int bubble_spawn(game_state *s, float x, float y, float radius) {
    // Checked before the drift is drawn, as for water drops.
    if (s->bubbles.count >= BUBBLE_MAX) return -1;
    const float drift = rand_float(BUBBLE_DRIFT_MIN, BUBBLE_DRIFT_SPAN);
    // Only the sideways speed has friction; the rise stays at 1 px a frame with no acceleration.
    return particle(s->bubbles, x, y, {drift, 0.0f, BUBBLE_LIMIT, BUBBLE_FRICTION},
                    {BUBBLE_RISE, 0.0f, BUBBLE_LIMIT, 0.0f}, radius);
}

int splash_drop_spawn(game_state *s, float x, float y) {
    if (s->splash_drops.count >= SPLASH_DROP_MAX) return -1;
    const float vx = rand_float(SPLASH_X_MIN, SPLASH_X_SPAN);
    const float vy = -rand_float(SPLASH_UP_MIN, SPLASH_UP_SPAN);
    const float radius = rand_float(SPLASH_RADIUS_MIN, SPLASH_RADIUS_SPAN);
    return particle(s->splash_drops, x, y, {vx, 0.0f, SPLASH_LIMIT, 0.0f},
                    {vy, SPLASH_GRAVITY, SPLASH_LIMIT, 0.0f}, radius);
}

// No count check here: pool_append alone turns a full pool into -1, after which no random value is
// drawn.
int foam_dot_spawn(game_state *s, ::box b, float x_speed, float y_speed) {
    foam_dot_pool &p = s->foam_dots;
    const int i = pool_append(p);
    if (i < 0) return -1;
    const float r = rand_float(FOAM_RADIUS_MIN, FOAM_RADIUS_SPAN);
    // x falls between b.x and b.x + b.w, and y between b.y and b.y + b.h.
    const float x = rand_float(b.x, b.w);
    const float y = rand_float(b.y, b.h);
    // The box side is the radius r, not the 3 px used by the other kinds.
    box_make(&p.box[i], x, y, r, r);
    motion_set(&p.mx[i], x_speed, 0.0f, FOAM_LIMIT, 0.0f);
    motion_set(&p.my[i], y_speed, 0.0f, FOAM_LIMIT, 0.0f);
    p.radius[i] = r;
    return i;
}

void foam_dots_shrink(game_state *s) {
    foam_dot_pool &p = s->foam_dots;
    // A dot is removed on the call after its radius reaches 0 or below, so for one frame it is
    // drawn as an outline only; the last-first walk keeps the swap removal from skipping a dot.
    for_each_desc(p.count, [&](int i) {
        if (p.radius[i] > 0.0f)
            p.radius[i] -= FOAM_SHRINK;
        else
            foam_dots_remove(s, i);
    });
}

void water_drops_remove(game_state *s, int i) {
    pool_swap_remove(s->water_drops, i);
}

void bubbles_remove(game_state *s, int i) {
    pool_swap_remove(s->bubbles, i);
}

void splash_drops_remove(game_state *s, int i) {
    pool_swap_remove(s->splash_drops, i);
}

void foam_dots_remove(game_state *s, int i) {
    pool_swap_remove(s->foam_dots, i);
}

void water_drops_draw(const ::box *boxes, const float *radii, const motion *x_motions,
                      const motion *y_motions, float ox, float oy, int count) {
    const ALLEGRO_COLOR black = al_map_rgb(0, 0, 0), white = al_map_rgb(255, 255, 255);
    for (int i = count - 1; i >= 0; i--) {
        const float x = boxes[i].cx + ox, y = boxes[i].cy + oy, r = radii[i];
        const float tail_x = x - TAIL_REACH * x_motions[i].speed;
        const float tail_y = y - TAIL_REACH * y_motions[i].speed;
        const float half = r / 2.0f;
        // Drawing order matters: the black triangle and circle go first and the water shapes over
        // them. The black triangle is 2 px wider on each side and its tip 2 px higher, so a rim
        // shows along the tail too.
        al_draw_filled_triangle(tail_x, tail_y - TAIL_LIFT, x - half - 2 * OUTLINE, y,
                                x + half + 2 * OUTLINE, y, black);
        al_draw_filled_circle(x, y, r + OUTLINE, black);
        al_draw_filled_triangle(tail_x, tail_y, x - half - OUTLINE, y, x + half + OUTLINE, y,
                                water());
        al_draw_filled_circle(x, y, r, water());
        // The highlight, radius r - 1 set up and left by 1 px, appears only above radius 1, where
        // it stays inside the drop.
        if (r > 1.0f) al_draw_filled_circle(x - 1.0f, y - 1.0f, r - 1.0f, white);
    }
}

void splash_drops_draw(const ::box *boxes, const float *radii, float ox, float oy, int count) {
    // Each splash drop gets its outline and fill together, so a later drop's outline can cover an
    // earlier one's fill.
    outlined_dots(boxes, radii, ox, oy, count, froth(), true, true);
}

void foam_dots_draw(const ::box *boxes, const float *radii, float ox, float oy, int count) {
    // Every outline first, so the dots of a cloud run together.
    outlined_dots(boxes, radii, ox, oy, count, froth(), true, false);
    // The fills come in a second pass.
    outlined_dots(boxes, radii, ox, oy, count, froth(), false, true);
}

void bubbles_draw(const ::box *boxes, const float *radii, float ox, float oy, int count) {
    // Bubbles are 1 px white rings, with no fill and no outline.
    for (int i = count - 1; i >= 0; i--)
        al_draw_circle(boxes[i].cx + ox, boxes[i].cy + oy, radii[i], al_map_rgb(255, 255, 255),
                       1.0f);
}
