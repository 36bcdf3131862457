/*
 * Runs three kinds of platform. Lifts drift right at 1 px a frame; lifts_follow_level gives every
 * lift the same y from the liquid surface, and lifts_carry_player moves a player standing on a
 * lift's top strip by the lift's speeds and then backs them out of any wall. Swing platforms move
 * around a pivot, turning back at angle 0 and just past 3 rad, and are drawn hanging from two rope
 * splines. Tightropes sag under a rider and give ground contact; a rider on a fragile rope, a
 * thrown object or a smasher cuts one, and its two halves then draw back from the cut toward their
 * ends.
 */
#include "actors/lifts.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include <cmath>

#include "core/assets.h"
#include "core/audio.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/zones.h"

namespace {
constexpr float LIFT_W = 40.0f, LIFT_H = 14.0f;
constexpr float LIFT_DRIFT = 1.0f;        // pixels a frame, rightward
// Stored per lift by lift_spawn; nothing else in this file reads the swing rate or limit.
constexpr float LIFT_SWING_RATE = -0.01f; // radians a frame
constexpr float LIFT_SWING_LIMIT = 0.2f;  // radians either way
constexpr float LIFT_FLOAT = 8.0f;        // pixels above the liquid's level
constexpr int LIFT_BOB_POINT = 1;         // the surface point whose bob the lifts follow
constexpr float LIFT_STRIP_H = 2.0f;      // the top strip a rider stands in
constexpr float WALL_PROBE = 1.0f;        // pixels

constexpr float SWING_W = 46.0f, SWING_H = 8.0f;
constexpr float SWING_TURN = 3.0f;     // radians; it turns back just past this
constexpr float ROPE_ANCHOR_DX = 6.0f; // either side of the pivot
constexpr float ROPE_ANCHOR_Y = -8.0f; // above the level's top edge
constexpr float ROPE_BEND = 16.0f;     // the second control point above the platform

constexpr float TIGHTROPE_H = 30.0f;
constexpr float SAG_REACH = 6.0f;      // pixels either side of the line
constexpr float SAG_REBOUND = 10.0f;   // above the rope box's bottom: 5 below the line
constexpr float SAG_SPEED = 1.5f;      // pixels a frame
constexpr float CUT_STRIP_H = 3.0f;    // centred on the line
constexpr float RETRACT_SPEED = 10.0f; // pixels a frame
constexpr float ROPE_OVERHANG = 8.0f;  // the drawn rope runs past its box at both ends
constexpr float NO_CUTTER = -1.0f;

// Ropes are a black stroke with a thin white core.
void rope_spline(float points[8]) {
    // The white core is drawn second so it lies over the black stroke.
    al_draw_spline(points, al_map_rgb_f(0, 0, 0), 3.0f);
    al_draw_spline(points, al_map_rgb_f(1, 1, 1), 1.0f);
}
void rope_line(float x1, float y1, float x2, float y2) {
    al_draw_line(x1, y1, x2, y2, al_map_rgb_f(0, 0, 0), 3.0f);
    al_draw_line(x1, y1, x2, y2, al_map_rgb_f(1, 1, 1), 1.0f);
}

// Records two segments on the centre line, from the left end to the cut and from the cut to the
// right end, and queues the rope sound at the cut's x.
void tightrope_cut(game_state *s, int i, float at) {
    tightrope_pool &p = s->tightropes;
    const box &b = p.box[i];
    tightrope_cut_record &c = p.cut[i];
    c.cut = 1;
    c.x1 = b.x;
    c.y1 = b.cy;
    c.x2 = at;
    c.y2 = b.cy;
    c.x3 = at;
    c.y3 = b.cy;
    c.x4 = b.x2;
    c.y4 = b.cy;
    sound_queue_push(&s->sounds, SND_ROPE, at);
}

void tightrope_retract(tightrope_cut_record &c) {
    // Each inner end moves 10 px a frame while it is still inside its outer end, so it can
    // overshoot: x1 100 and x2 135 go 125, 115, 105, 95 and stop.
    if (c.x1 < c.x2) c.x2 -= RETRACT_SPEED;
    if (c.x3 < c.x4) c.x3 += RETRACT_SPEED;
}

// The sag point runs down under a rider, rebounds just below the line, runs
// up and rests once it passes above the line; a rider sets it off again.
void tightrope_sag(game_state *s, int i) {
    tightrope_pool &p = s->tightropes;
    const box &b = p.box[i];
    player &pl = s->player;
    // The sag point moves first, then is clamped and flipped.
    p.sag_y[i] += p.sag_speed[i];
    // Past 6 px below the line it flips and snaps to y2 - 10; with the 30 px box, cy is y + 15, so
    // that is 5 px below the line.
    if (p.sag_y[i] > b.cy + SAG_REACH) {
        p.sag_speed[i] = -p.sag_speed[i];
        p.sag_y[i] = b.y2 - SAG_REBOUND;
    } else if (p.sag_y[i] < b.cy - SAG_REACH) {
        p.sag_speed[i] = 0.0f;
    }
    // Cleared every frame and set again only when the rider check below passes.
    p.player_on[i] = 0;
    // With no overlapping living player, the rope goes straight back to flat and still.
    if (!box_overlaps(&pl.box, &b) || pl.dying) {
        p.sag_speed[i] = 0.0f;
        p.sag_y[i] = b.cy;
        return;
    }
    // The player rides only while their feet are below the sag point and above the rope box's
    // bottom.
    if (!(p.sag_y[i] < pl.box.y2 && pl.box.y2 < b.y2)) return;
    p.player_on[i] = 1;
    pl.contact.ground = 1;
    // A rope at rest is set going down at 1.5 px a frame.
    if (p.sag_speed[i] == 0.0f) p.sag_speed[i] = SAG_SPEED;
    // Only a falling player is stopped and stood with their feet on the sag point.
    if (pl.motion_y.speed > 0.0f) {
        pl.motion_y.speed = 0.0f;
        pl.box.y = p.sag_y[i] - pl.box.h;
        box_refresh(&pl.box);
    }
}
} // namespace

void lift_spawn(game_state *s, float x, float y) {
    lift_pool &p = s->lifts;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, LIFT_W, LIFT_H);
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 0, frame_lift, false);
    motion_set(&p.mx[i], LIFT_DRIFT, 0.0f, LIFT_DRIFT, 0.0f);
    // The vertical motion is zero because lifts_follow_level sets y directly.
    motion_set(&p.my[i], 0.0f, 0.0f, 0.0f, 0.0f);
    p.swing_rate[i] = LIFT_SWING_RATE;
    p.swing_limit[i] = LIFT_SWING_LIMIT;
}

void lift_remove(game_state *s, int i) {
    pool_swap_remove(s->lifts, i);
}

void lifts_follow_level(game_state *s) {
    lift_pool &p = s->lifts;
    const liquid_surface &l = s->liquid_surface;
    // Example: level 200 and a bob speed of 0.5 on surface point 1 give every lift a top y of
    // 192.5.
    const float y = l.level_y + l.point_my[LIFT_BOB_POINT].speed - LIFT_FLOAT;
    for_each_desc(p.count, [&](int i) {
        p.box[i].y = y;
        box_refresh(&p.box[i]);
    });
}

void lifts_carry_player(game_state *s) {
    lift_pool &p = s->lifts;
    box &pb = s->player.box;
    for_each_desc(p.count, [&](int i) {
        const box &b = p.box[i];
        box strip;
        // A 2 px strip starting 1 px above the lift's top.
        box_make(&strip, b.x, b.y - 1.0f, b.w, LIFT_STRIP_H);
        // The player's feet must also be above the lift's centre line.
        if (!box_overlaps(&pb, &strip) || !(pb.y2 < b.cy)) return;
        const float vx = p.mx[i].speed;
        pb.x += vx;
        pb.y += p.my[i].speed;
        box_refresh(&pb);
        // Without horizontal movement there is no wall to back out of.
        if (vx == 0.0f) return;
        // A pixel at a time until the wall lets go; walls are finite, so is this.
        const int side = vx > 0.0f ? PROBE_RIGHT : PROBE_LEFT;
        const float step = vx > 0.0f ? -1.0f : 1.0f;
        while (level_box_blocked(s, &pb, side, WALL_PROBE)) {
            pb.x += step;
            box_refresh(&pb);
        }
    });
}

void swing_platform_spawn(game_state *s, float pivot_x, float pivot_y, float angular_speed,
                          float radius) {
    swing_platform_pool &p = s->swing_platforms;
    const int i = pool_append(p);
    if (i < 0) return;
    // The box starts at the pivot until the first update puts it on its circle.
    box_make(&p.box[i], pivot_x, pivot_y, SWING_W, SWING_H);
    sprite_init_anim(&p.sprite[i], ANCHOR_TOP, BMP_MASTER, 0, frame_swing_platform, false);
    p.angle[i] = 0.0f;
    p.radius[i] = radius;
    p.angular_speed[i] = angular_speed;
    p.pivot_x[i] = pivot_x;
    p.pivot_y[i] = pivot_y;
}

void swing_platforms_update(game_state *s) {
    swing_platform_pool &p = s->swing_platforms;
    for_each_desc(p.count, [&](int i) {
        float &v = p.angular_speed[i];
        // The turn is checked before the step, so the angle goes one step beyond a bound: at speed
        // 0.1, 2.95 becomes 3.05, then turns back to 2.95.
        if ((v > 0.0f && p.angle[i] > SWING_TURN) || (v < 0.0f && p.angle[i] < 0.0f)) v = -v;
        p.angle[i] += v;
        // Position is pivot plus radius times (cos a, sin a); with y growing downward, angles
        // between 0 and just past 3 keep the platform on the pivot's lower side.
        const double a = p.angle[i], r = p.radius[i];
        box_make(&p.box[i], static_cast<float>(p.pivot_x[i] + r * std::cos(a)),
                 static_cast<float>(p.pivot_y[i] + r * std::sin(a)), SWING_W, SWING_H);
    });
}

void swing_platforms_draw(game_state *s, float ox, float oy, render_context *render) {
    swing_platform_pool &p = s->swing_platforms;
    // Sprites are drawn first, so the ropes lie over them.
    sprites_draw(p.sprite, p.box, p.count, ox, oy, render);
    for_each_desc(p.count, [&](int i) {
        const box &b = p.box[i];
        const float cy = b.cy + oy, bend = cy - ROPE_BEND;
        const float left = b.x + ox, right = b.x2 + ox, top = ROPE_ANCHOR_Y + oy;
        // Each rope starts 6 px to one side of the pivot at level y -8, bends through a point 16
        // px above the platform's centre line at its edge, and ends at that edge's centre; the end
        // point is repeated.
        float l[8] = {p.pivot_x[i] - ROPE_ANCHOR_DX + ox, top, left, bend, left, cy, left, cy};
        float r[8] = {p.pivot_x[i] + ROPE_ANCHOR_DX + ox, top, right, bend, right, cy, right, cy};
        rope_spline(l);
        rope_spline(r);
    });
}

int tightrope_spawn(game_state *s, float x, float y, float right_x) {
    tightrope_pool &p = s->tightropes;
    const int i = pool_append(p);
    if (i < 0) return -1;
    p.cut[i] = {};
    // The width runs from x to right_x; the line is the box's centre, 15 px below y.
    box_make(&p.box[i], x, y, right_x - x, TIGHTROPE_H);
    p.sag_y[i] = p.box[i].cy;
    p.sag_speed[i] = 0.0f;
    p.player_on[i] = 0;
    p.fragile[i] = 0;
    return i;
}

void tightrope_spawn_fragile(game_state *s, float x, float y, float right_x) {
    const int i = tightrope_spawn(s, x, y, right_x);
    if (i >= 0) s->tightropes.fragile[i] = 1;
}

void tightropes_update(game_state *s) {
    tightrope_pool &p = s->tightropes;
    for_each_desc(p.count, [&](int i) {
        if (p.cut[i].cut) {
            tightrope_retract(p.cut[i]);
            return;
        }
        // A fragile rope is cut at the player's centre on the frame after a rider sets its sag
        // going, because this check comes before tightrope_sag.
        if (p.fragile[i] && p.sag_speed[i] != 0.0f) tightrope_cut(s, i, s->player.box.cx);
        tightrope_sag(s, i);
        // Thrown objects are checked before smashers; if both hit on one frame, the smasher's cut
        // replaces the record.
        const float thrown =
            tightrope_find_cutter(&p.box[i], s->thrown_objects.box, s->thrown_objects.count);
        if (thrown != NO_CUTTER) tightrope_cut(s, i, thrown);
        const float smasher = tightrope_find_cutter(&p.box[i], s->smashers.box, s->smashers.count);
        if (smasher != NO_CUTTER) tightrope_cut(s, i, smasher);
    });
}

void tightropes_draw(game_state *s) {
    tightrope_pool &p = s->tightropes;
    // Uses the current view's offsets, not always view 0's.
    const int v = s->camera.current;
    const float ox = s->camera.offset_x[v], oy = s->camera.offset_y[v];
    const box &pb = s->player.box;
    for_each_desc(p.count, [&](int i) {
        const tightrope_cut_record &c = p.cut[i];
        if (c.cut) {
            rope_line(c.x1 + ox, c.y1 + oy, c.x2 + ox, c.y2 + oy);
            rope_line(c.x3 + ox, c.y3 + oy, c.x4 + ox, c.y4 + oy);
            return;
        }
        const box &b = p.box[i];
        // With a rider, the two middle control points are the player's left and right edges, so
        // the dip spans their feet; otherwise both sit at the rope's centre.
        const float m1 = p.player_on[i] ? pb.x : b.cx, m2 = p.player_on[i] ? pb.x2 : b.cx;
        const float line = b.cy + oy, sag = p.sag_y[i] + oy;
        // The drawn ends run 8 px past the box on each side, at the line's height.
        float pts[8] = {b.x - ROPE_OVERHANG + ox,  line, m1 + ox, sag, m2 + ox, sag,
                        b.x2 + ROPE_OVERHANG + ox, line};
        rope_spline(pts);
    });
}

float tightrope_find_cutter(const box *rope, const box *boxes, int count) {
    box strip;
    // A 3 px strip running from 1 px above the line to 2 px below it.
    box_make(&strip, rope->x, rope->cy - 1.0f, rope->w, CUT_STRIP_H);
    // Scans from the last box down and returns the centre x of the first box that overlaps.
    for (int i = count - 1; i >= 0; i--)
        if (box_overlaps(&boxes[i], &strip)) return boxes[i].cx;
    return NO_CUTTER;
}
