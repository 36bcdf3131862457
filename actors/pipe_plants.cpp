/*
 * Drives the plants that come out of pipes to bite and spit at the player, and draws their beaded
 * stems. Each plant waits inside until the player comes near, then picks a movement pattern and
 * steps through it. The steps are timer callbacks chained through the per-plant pattern timer, and
 * each one sets the speeds of stem points 0 and 1. The per-frame update only moves those points by
 * their current speeds, places the head, spits, shrinks or bites. A pattern ends in retract, then
 * rest, which marks the plant inactive so it can be triggered again; the shooter pattern instead
 * keeps swaying.
 */
#include "actors/pipe_plants.h"

#include <allegro5/allegro_primitives.h>
#include <cmath>
#include <initializer_list>

#include "actors/water_drops.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/goal.h"
#include "level/player_death.h"

namespace {
constexpr float HEAD_W = 22.0f, HEAD_H = 20.0f; // centred on point 0
// Used both as the step of every pattern and as the sign-only magnitude for the stored speeds set
// in pipe_plant_emerge.
constexpr float SPEED = 2.0f;                   // px a frame, every point on every axis
constexpr uint8_t HEAD_PERIOD = 4;
constexpr float HEAD_ANGLE_LEFT = -1.5f, HEAD_ANGLE_RIGHT = 1.5f; // radians
constexpr float HEAD_ANGLE_DOWN = 3.14f;
constexpr float TRIGGER_REACH = 128.0f; // px left of the base the player sets it off
constexpr float SIDE_REACH = 32.0f;     // px left of the base pattern b still answers
constexpr float BITE_HALF = 6.0f;       // half-size of the deadly square about the head
constexpr int SPIT_ONE_IN = 5;
constexpr int32_t SPIT_FRAME = 3; // the head's open-mouth frame
constexpr float SPIT_RISE = -1.0f, SPIT_DRIFT_MIN = -1.0f, SPIT_DRIFT_SPAN = 2.0f;
constexpr float SHRINK_FROM = 0.9f, SHRINK_TO = 0.3f, SHRINK_STEP = 0.03f;

// Timer delays: trigger to emergence, emergence to the first pattern step, stem reset to arming
// the spit, and the retracted rest per pipe direction.
constexpr float TRIGGER_SECONDS = 0.1f;
constexpr float EMERGE_SECONDS = 0.7f;
constexpr float ARM_SECONDS = 1.0f;
constexpr float REST_UP_SECONDS = 0.4f, REST_DOWN_SECONDS = 0.6f, REST_SIDE_SECONDS = 0.3f;

constexpr float STEM_THICKNESS = 4.0f, STEM_CORE_THICKNESS = 1.0f;
constexpr int STEM_SEGMENTS = 6; // 12 outline vertices
constexpr float BEAD_OUTER = 3.0f, BEAD_INNER = 2.0f, BEAD_LOWER = 2.0f;
constexpr float DOT_RADIUS = 4.0f;
constexpr color OUTLINE = {0.0f, 0.0f, 0.0f, 1.0f};
constexpr color BEAD = {1.0f, 1.0f, 1.0f, 1.0f};
constexpr color STEM = {124 / 255.0f, 252 / 255.0f, 0.0f, 1.0f};

using step_fn = void (*)(game_state *, int);

bool upright(int32_t direction) {
    return direction == PIPE_PLANT_UP || direction == PIPE_PLANT_DOWN;
}

// Every pattern step of plant i goes through its one pattern timer, so a plant runs a single chain
// of steps at a time.
void next(game_state *s, int i, float seconds, void (*fn)(void *, int)) {
    timer_set(&s->pipe_plants.pattern_timer[i], seconds, fn);
}

// In cave levels the one cave frame function stands in for both the emerging and the retracting
// animation.
frame_fn head_frame(const game_state *s, frame_fn outside_caves) {
    return s->level_style == STYLE_CAVE ? frame_pipe_plant_cave : outside_caves;
}

// The head box is centred on stem point 0, so it must be placed again whenever that point moves.
void place_head(pipe_plant_pool &p, int i) {
    box_make(&p.box[i], p.points[i].x[0] - HEAD_W / 2, p.points[i].y[0] - HEAD_H / 2, HEAD_W,
             HEAD_H);
}

// Shared start of every pattern: emerge now, then run First after the emergence delay.
template <step_fn First> void start(game_state *s, int i) {
    pipe_plant_emerge(s, i);
    next(s, i, EMERGE_SECONDS, index_thunk<First>);
}

// The moving plant: stem, spit, shrink or bite, and the upright head's turn.
void step_out(game_state *s, pipe_plant_pool &p, int i) {
    // Only points 0 and 1 move; points 2 and 3 stay at the base, anchoring the stem spline.
    pipe_plant_stem &pt = p.points[i];
    pt.x[0] += p.m0x[i].speed;
    pt.y[0] += p.m0y[i].speed;
    pt.x[1] += p.m1x[i].speed;
    pt.y[1] += p.m1y[i].speed;
    place_head(p, i);
    ::box &head = p.box[i];
    ::sprite &spr = p.sprite[i];
    const ::box &view = s->camera.view[0];
    // Spitting needs the one-second arming to have passed, the head's right edge past the view's
    // left edge and the open-mouth frame, and then only wins a random roll of 0.
    if (p.may_shoot[i] && head.x2 > view.x && spr.anim.frame == SPIT_FRAME &&
        rand_range(0, SPIT_ONE_IN) == 0) {
        const float drift = rand_float(SPIT_DRIFT_MIN, SPIT_DRIFT_SPAN);
        water_drop_spawn(s, head.cx, head.cy, SPIT_RISE, drift);
        sound_queue_push(&s->sounds, SND_PLANT, head.cx);
    }
    // After retract sets the scale to 0.9, the head shrinks 0.03 a frame until it is no longer
    // above 0.3, about 20 frames; no bite is checked while it shrinks, but a full-size or fully
    // shrunk head bites.
    if (spr.scale_x > SHRINK_TO && spr.scale_x < 1.0f) {
        spr.scale_x -= SHRINK_STEP;
        spr.scale_y -= SHRINK_STEP;
    } else if (box_touches_square(head.cx, head.cy, BITE_HALF, &s->player.box)) {
        player_die(&s->player, DEATH_NORMAL);
    }
    // Sideways heads keep the angle set at spawn; upright heads turn only while point 0 moves
    // sideways.
    if (!upright(p.direction[i])) return;
    const double dx = pt.x[0] - pt.x[2], dy = pt.y[0] - pt.y[2];
    // Moving left, the head faces along the stem from point 2 to point 0; moving right, it faces
    // the opposite way; with no x speed the last angle stays.
    if (p.m0x[i].speed < 0.0f)
        spr.angle = static_cast<float>(std::atan2(dy, dx));
    else if (p.m0x[i].speed > 0.0f)
        spr.angle = static_cast<float>(std::atan2(-dy, -dx));
}

// A waiting plant comes out once the player is less than 128 px to its left.
void step_inside(game_state *s, pipe_plant_pool &p, int i) {
    const ::box &pb = s->player.box;
    // The plant triggers once the player's centre x exceeds base_x - 128; a player right of the
    // pipe always qualifies.
    if (!(pb.cx > p.base_x[i] - TRIGGER_REACH)) return;
    // Active is set at once so this check stops, though the points stay at the base until the
    // starter emerges the plant.
    p.active[i] = 1;
    anim_set(&p.sprite[i].anim, head_frame(s, frame_pipe_plant), true);
    void (*starter)(void *, int);
    // Order matters: a shooter always bobs, a sideways pipe always rises, and only upright
    // non-shooters choose by the player's place: side a when at or below the base, side b within
    // 32 px left of it, side c farther left.
    if (p.shooter[i])
        starter = index_thunk<pipe_plant_start_bob>;
    else if (!upright(p.direction[i]))
        starter = index_thunk<pipe_plant_start_rise>;
    else if (pb.cy >= p.base_y[i])
        starter = index_thunk<pipe_plant_start_side_a>;
    else if (pb.cx >= p.base_x[i] - SIDE_REACH)
        starter = index_thunk<pipe_plant_start_side_b>;
    else
        starter = index_thunk<pipe_plant_start_side_c>;
    next(s, i, TRIGGER_SECONDS, starter);
}

// How one step of a pattern sets a speed.
enum speed_rule : uint8_t {
    KEEP,      // untouched
    STOP,      // 0
    STORED,    // the speed of that axis stored at the emergence
    BACK,      // minus the stored speed
    TURN,      // negated
    OUTWARD,   // 2 px a frame out of a sideways pipe: left from a left pipe, else right
    AT_PLAYER, // 2 px a frame from the base toward the player
    UP_AGAIN,  // minus the stored y speed for an upward plant, the stored one otherwise
};

// One step: point 0's x and y speeds, point 1's y speed (its x speed stays 0),
// then the step that follows and its delay.
struct pattern_step {
    // Each rule is applied by ruled, with point 1's y using the same stored y speed as point 0.
    speed_rule x0, y0, y1;
    float seconds;
    timer_fn next;
};

// clang-format off
constexpr pattern_step RISE_1   = {OUTWARD,   STOP,     STOP, 0.5f, index_thunk<pipe_plant_rise_step2>};
// Example, a left pipe: RISE_1 sends point 0 left at 2 px a frame with the points' y stopped;
// RISE_2 negates that to bring it back before retracting.
constexpr pattern_step RISE_2   = {TURN,      KEEP,     KEEP, 0.5f, index_thunk<pipe_plant_timer_retract>};
// For an upward plant, emerged with both y speeds at -2: point 1 stops while point 0 goes
// diagonally up toward the player, then drops back, climbs diagonally again, and returns sideways
// before retracting.
constexpr pattern_step SIDE_A_1 = {STORED,    KEEP,     STOP, 0.2f, index_thunk<pipe_plant_side_a_step2>};
constexpr pattern_step SIDE_A_2 = {STOP,      BACK,     KEEP, 1.0f, index_thunk<pipe_plant_side_a_step3>};
constexpr pattern_step SIDE_A_3 = {STORED,    STORED,   KEEP, 0.5f, index_thunk<pipe_plant_side_a_step4>};
constexpr pattern_step SIDE_A_4 = {BACK,      STOP,     KEEP, 0.7f, index_thunk<pipe_plant_timer_retract>};
// Side b stops all y motion and swings point 0 sideways toward the player and back twice, then
// lowers it along the reversed stored y speed.
constexpr pattern_step SIDE_B_1 = {STORED,    STOP,     STOP, 0.5f, index_thunk<pipe_plant_side_b_step2>};
constexpr pattern_step SIDE_B_2 = {BACK,      KEEP,     STOP, 1.0f, index_thunk<pipe_plant_side_b_step3>};
constexpr pattern_step SIDE_B_3 = {STORED,    KEEP,     STOP, 1.0f, index_thunk<pipe_plant_side_b_step4>};
constexpr pattern_step SIDE_B_4 = {BACK,      KEEP,     STOP, 0.5f, index_thunk<pipe_plant_side_b_step5>};
constexpr pattern_step SIDE_B_5 = {STOP,      BACK,     KEEP, 0.3f, index_thunk<pipe_plant_timer_retract>};
// Side c aims point 0 at the player from the base, adds y motion through UP_AGAIN, then reverses
// both axes and finally only y before retracting.
constexpr pattern_step SIDE_C_1 = {AT_PLAYER, STOP,     STOP, 0.5f, index_thunk<pipe_plant_side_c_step2>};
constexpr pattern_step SIDE_C_2 = {KEEP,      UP_AGAIN, KEEP, 0.5f, index_thunk<pipe_plant_side_c_step3>};
constexpr pattern_step SIDE_C_3 = {TURN,      TURN,     KEEP, 1.0f, index_thunk<pipe_plant_side_c_step4>};
constexpr pattern_step SIDE_C_4 = {STOP,      TURN,     KEEP, 0.7f, index_thunk<pipe_plant_timer_retract>};
// clang-format on

float ruled(speed_rule rule, float now, float stored, const game_state *s, int i) {
    const pipe_plant_pool &p = s->pipe_plants;
    switch (rule) {
    case STOP:
        return 0.0f;
    case STORED:
        return stored;
    case BACK:
        return -stored;
    case TURN:
        return -now;
    case OUTWARD:
        return p.direction[i] == PIPE_PLANT_LEFT ? -SPEED : SPEED;
    case AT_PLAYER:
        return p.base_x[i] > s->player.box.cx ? -SPEED : SPEED;
    case UP_AGAIN:
        return p.direction[i] == PIPE_PLANT_UP ? -stored : stored;
    // KEEP falls through here and returns the current speed unchanged.
    default:
        return now;
    }
}

void take_step(game_state *s, int i, const pattern_step &step) {
    pipe_plant_pool &p = s->pipe_plants;
    p.m0x[i].speed = ruled(step.x0, p.m0x[i].speed, p.stored_vx[i], s, i);
    p.m0y[i].speed = ruled(step.y0, p.m0y[i].speed, p.stored_vy[i], s, i);
    p.m1y[i].speed = ruled(step.y1, p.m1y[i].speed, p.stored_vy[i], s, i);
    // Scheduling the follow-up last means every step, including the final one, hands control to
    // the next timer callback.
    next(s, i, step.seconds, step.next);
}

ALLEGRO_COLOR al_color(const color &c) {
    return al_map_rgba_f(c.r, c.g, c.b, c.a);
}

void draw_stem(const pipe_plant_pool &p, int i, float ox, float oy) {
    float pts[8];
    for (int k = 0; k < 4; k++) {
        pts[2 * k] = p.points[i].x[k] + ox;
        pts[2 * k + 1] = p.points[i].y[k] + oy;
    }
    const ALLEGRO_COLOR outline = al_color(p.stem_colors[0]);
    const ALLEGRO_COLOR bead = al_color(p.stem_colors[1]);
    const ALLEGRO_COLOR stem = al_color(p.stem_colors[2]);
    float v[2 * STEM_SEGMENTS * 2];
    // With a positive thickness Allegro fills 2 * STEM_SEGMENTS outline vertices, 12 here, which v
    // is sized for.
    al_calculate_spline(v, 2 * sizeof(float), pts, STEM_THICKNESS, STEM_SEGMENTS);
    // Beads on the odd outline vertices, then on the even ones a little lower.
    for (int first : {1, 2})
        for (int k = first; k < 2 * STEM_SEGMENTS; k += 2) {
            const float bx = v[2 * k], by = v[2 * k + 1] + (first == 2 ? BEAD_LOWER : 0.0f);
            al_draw_filled_circle(bx, by, BEAD_OUTER, outline);
            al_draw_filled_circle(bx, by, BEAD_INNER, bead);
        }
    // The black 4 px spline drawn first, then the 1 px stem-coloured spline over it, gives an
    // outlined stem on top of the beads.
    al_draw_spline(pts, outline, STEM_THICKNESS);
    al_draw_spline(pts, stem, STEM_CORE_THICKNESS);
}
} // namespace

// The unnamed fourth argument is ignored; -1 when the pool is full.
int pipe_plant_spawn(game_state *s, float x, float y, int32_t, int32_t shooter, int32_t direction) {
    pipe_plant_pool &p = s->pipe_plants;
    const int i = pool_append(p);
    if (i < 0) return -1;
    p.direction[i] = direction;
    // A sideways plant never sets its stored speeds; a reused slot must not
    // lend it another plant's.
    p.stored_vx[i] = p.stored_vy[i] = 0.0f;
    // The base, where every stem point starts, is offset from (x, y) differently for each pipe
    // direction.
    if (direction == PIPE_PLANT_LEFT) {
        p.base_x[i] = x + 16.0f;
        p.base_y[i] = y + 20.0f;
    } else if (direction == PIPE_PLANT_RIGHT) {
        p.base_x[i] = x;
        p.base_y[i] = y + 17.0f;
    } else {
        p.base_x[i] = x + 16.0f;
        p.base_y[i] = y + 16.0f;
    }
    // A reused slot may still run the steps of the plant that held it.
    p.pattern_timer[i] = {};
    // Besides putting every point at the base, this arms the spit timer, so spawn also starts that
    // one-second timer.
    pipe_plant_reset_stem(s, i);
    p.shooter[i] = shooter;
    p.active[i] = 0;
    place_head(p, i);
    p.stem_colors[0] = OUTLINE;
    p.stem_colors[1] = BEAD;
    p.stem_colors[2] = STEM;
    // No frame function yet: nothing shows until the plant first comes out.
    sprite_init(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER);
    p.sprite[i].anim.period = HEAD_PERIOD;
    p.sprite[i].angle = direction == PIPE_PLANT_LEFT    ? HEAD_ANGLE_LEFT
                        : direction == PIPE_PLANT_RIGHT ? HEAD_ANGLE_RIGHT
                                                        : 0.0f;
    // All four speeds start at 0, which pipe_plant_timer_bob takes as its first call.
    for (motion *m : {&p.m0x[i], &p.m0y[i], &p.m1x[i], &p.m1y[i]})
        motion_set(m, 0.0f, 0.0f, SPEED, 0.0f);
    return i;
}

void pipe_plants_update(game_state *s) {
    pipe_plant_pool &p = s->pipe_plants;
    // Walks the plants from last to first, each either moving or waiting for the player.
    for_each_desc(p.count, [&](int i) {
        if (p.active[i])
            step_out(s, p, i);
        else
            step_inside(s, p, i);
    });
}

void pipe_plants_draw_stems(game_state *s, render_context *render) {
    pipe_plant_pool &p = s->pipe_plants;
    // Stems, dot and head are drawn with the current camera's offset, so points stay in world
    // coordinates.
    const float ox = s->camera.offset_x[s->camera.current];
    const float oy = s->camera.offset_y[s->camera.current];
    for (int i = p.count - 1; i >= 0; i--) {
        if (!p.active[i]) continue;
        draw_stem(p, i, ox, oy);
        // The dark dot over point 0 shows only at full scale, so it disappears once a retracting
        // head starts shrinking.
        if (p.sprite[i].scale_x == 1.0f)
            al_draw_filled_circle(p.points[i].x[0] + ox, p.points[i].y[0] + oy, DOT_RADIUS,
                                  al_map_rgb(100, 0, 0));
        sprites_draw(&p.sprite[i], &p.box[i], 1, ox, oy, render);
    }
}

void pipe_plant_remove(game_state *s, int i) {
    pool_swap_remove(s->pipe_plants, i);
}

void pipe_plant_start_bob(game_state *s, int i) {
    start<pipe_plant_timer_bob>(s, i);
}
void pipe_plant_start_rise(game_state *s, int i) {
    start<pipe_plant_rise_step1>(s, i);
}
void pipe_plant_start_side_a(game_state *s, int i) {
    start<pipe_plant_side_a_step1>(s, i);
}
void pipe_plant_start_side_b(game_state *s, int i) {
    start<pipe_plant_side_b_step1>(s, i);
}
void pipe_plant_start_side_c(game_state *s, int i) {
    start<pipe_plant_side_c_step1>(s, i);
}

// The shooter swings one way for 0.5 s, then sways both ways a second at a time.
void pipe_plant_timer_bob(game_state *s, int i) {
    pipe_plant_pool &p = s->pipe_plants;
    // A zero x speed marks the first call: it swings left at 2 px a frame for 0.5 s, after which
    // every call reverses it for 1 s; y stays still, so the head never leaves the height it
    // reached by emerging.
    const bool first = p.m0x[i].speed == 0.0f;
    p.m0x[i].speed = first ? -SPEED : -p.m0x[i].speed;
    p.m0y[i].speed = 0.0f;
    p.m1y[i].speed = 0.0f;
    next(s, i, first ? 0.5f : 1.0f, index_thunk<pipe_plant_timer_bob>);
}

void pipe_plant_rise_step1(game_state *s, int i) {
    take_step(s, i, RISE_1);
}
void pipe_plant_rise_step2(game_state *s, int i) {
    take_step(s, i, RISE_2);
}
void pipe_plant_side_a_step1(game_state *s, int i) {
    take_step(s, i, SIDE_A_1);
}
void pipe_plant_side_a_step2(game_state *s, int i) {
    take_step(s, i, SIDE_A_2);
}
void pipe_plant_side_a_step3(game_state *s, int i) {
    take_step(s, i, SIDE_A_3);
}
void pipe_plant_side_a_step4(game_state *s, int i) {
    take_step(s, i, SIDE_A_4);
}
void pipe_plant_side_b_step1(game_state *s, int i) {
    take_step(s, i, SIDE_B_1);
}
void pipe_plant_side_b_step2(game_state *s, int i) {
    take_step(s, i, SIDE_B_2);
}
void pipe_plant_side_b_step3(game_state *s, int i) {
    take_step(s, i, SIDE_B_3);
}
void pipe_plant_side_b_step4(game_state *s, int i) {
    take_step(s, i, SIDE_B_4);
}
void pipe_plant_side_b_step5(game_state *s, int i) {
    take_step(s, i, SIDE_B_5);
}
void pipe_plant_side_c_step1(game_state *s, int i) {
    take_step(s, i, SIDE_C_1);
}
void pipe_plant_side_c_step2(game_state *s, int i) {
    take_step(s, i, SIDE_C_2);
}
void pipe_plant_side_c_step3(game_state *s, int i) {
    take_step(s, i, SIDE_C_3);
}
void pipe_plant_side_c_step4(game_state *s, int i) {
    take_step(s, i, SIDE_C_4);
}

void pipe_plant_timer_retract(game_state *s, int i) {
    pipe_plant_pool &p = s->pipe_plants;
    p.m0x[i].speed = 0.0f;
    // For a sideways plant stored_vy is 0, so retract stops every point and only the shrink shows.
    p.m0y[i].speed = -p.stored_vy[i];
    p.m1y[i].speed = -p.stored_vy[i];
    anim_set(&p.sprite[i].anim, head_frame(s, frame_pipe_plant_retract), false);
    // The rest that makes the plant inactive is scheduled only while its base lies right of the
    // current view's left edge; otherwise no rest follows.
    if (p.base_x[i] > s->camera.view[s->camera.current].x) {
        const int32_t d = p.direction[i];
        const float rest = d == PIPE_PLANT_UP     ? REST_UP_SECONDS
                           : d == PIPE_PLANT_DOWN ? REST_DOWN_SECONDS
                                                  : REST_SIDE_SECONDS;
        next(s, i, rest, index_thunk<pipe_plant_timer_rest>);
    }
    // Setting the scale below 1 here is what starts the shrinking in step_out.
    p.sprite[i].scale_x = p.sprite[i].scale_y = SHRINK_FROM;
}

void pipe_plant_timer_rest(game_state *s, int i) {
    pipe_plant_pool &p = s->pipe_plants;
    // Inactive with its stem back at the base, the plant waits to be triggered again by
    // step_inside.
    p.active[i] = 0;
    for (motion *m : {&p.m0x[i], &p.m0y[i], &p.m1x[i], &p.m1y[i]})
        m->speed = 0.0f;
    pipe_plant_reset_stem(s, i);
}

void pipe_plant_timer_arm_shot(game_state *s, int i) {
    s->pipe_plants.may_shoot[i] = 1;
}

void pipe_plant_emerge(game_state *s, int i) {
    pipe_plant_pool &p = s->pipe_plants;
    const int32_t d = p.direction[i];
    // Only upright pipes set stored_vy; a sideways plant keeps the 0 from spawn, so its y speeds
    // start at 0.
    if (d == PIPE_PLANT_UP) p.stored_vy[i] = -SPEED;
    if (d == PIPE_PLANT_DOWN) p.stored_vy[i] = SPEED;
    p.m0y[i].speed = p.m1y[i].speed = p.stored_vy[i];
    p.active[i] = 1;
    box_make(&p.box[i], p.base_x[i] - HEAD_W / 2, p.base_y[i] - HEAD_H / 2, HEAD_W, HEAD_H);
    anim_set(&p.sprite[i].anim, head_frame(s, frame_pipe_plant), true);
    // Resetting the stem here also restarts the arming, so a plant can spit only a second after it
    // emerges.
    pipe_plant_reset_stem(s, i);
    if (upright(d)) {
        // The head box was just centred on the base, so an upright plant's stored x speed points
        // from the base toward the player.
        p.stored_vx[i] = p.box[i].cx > s->player.box.cx ? -SPEED : SPEED;
        p.sprite[i].angle = d == PIPE_PLANT_DOWN ? HEAD_ANGLE_DOWN : 0.0f;
    } else if (d == PIPE_PLANT_LEFT) {
        p.stored_vx[i] = -SPEED;
    } else if (d == PIPE_PLANT_RIGHT) {
        p.stored_vx[i] = SPEED;
    }
}

void pipe_plant_reset_stem(game_state *s, int i) {
    pipe_plant_pool &p = s->pipe_plants;
    for (int k = 0; k < 4; k++) {
        p.points[i].x[k] = p.base_x[i];
        p.points[i].y[k] = p.base_y[i];
    }
    p.sprite[i].scale_x = p.sprite[i].scale_y = 1.0f;
    p.may_shoot[i] = 0;
    // When the timer fires, may_shoot becomes 1, unless a later reset cleared it and started the
    // timer again.
    timer_set(&p.arm_timer[i], ARM_SECONDS, index_thunk<pipe_plant_timer_arm_shot>);
}
