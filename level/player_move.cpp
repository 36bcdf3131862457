/*
 * Moves the player a frame at a time. player_step settles climbing and the ground grace, clamps
 * the body at the left limit, counts down the wall kick, and runs char_step before clearing the
 * direction latches. player_jump_physics drives jump_phase through impulse, apex hover, timed fall
 * and free fall. It starts jumps through player_start_jump, which loads the character's constants,
 * and player_bounce restarts a jump from any phase with a longer impulse.
 */
#include "level/player_move.h"

#include <cmath>

#include "core/state.h"
#include "core/assets.h"
#include "core/sprite.h"
#include "level/characters.h"

namespace {
constexpr float RISE_SLOW_DOWN = 0.25f;       // pixels per frame per frame after the held rise
constexpr float CEILING_STILL_SPEED = 0.1f;   // below this |x speed| a ceiling ends the rise
constexpr float FREE_FALL_RUN_GRAVITY = 0.2f; // share of gravity while running in free fall
constexpr float TIMED_FALL_RUN_GRAVITY = 0.1f;
constexpr int32_t PRESS_COUNT_MAX = 16; // frames of jump held that still count
// The held bounce multiplies in double and then rounds to float: with a float
// 1.1 the held high bounce of Krobb and Grenzel gets 88 held frames, not 87.
constexpr double HELD_BOUNCE = 1.1;
constexpr double BOUNCE_IMPULSE = 1.5;

// Above PLAYER_RUN_JUMP_SPEED in either direction, the jump uses PLAYER_RUN_JUMP_STRENGTH;
// otherwise the strength is 1.
float jump_strength(const player *p) {
    return std::fabs(p->motion_x.speed) > PLAYER_RUN_JUMP_SPEED ? PLAYER_RUN_JUMP_STRENGTH : 1.0f;
}

// Frame counts scale in double from the float strength: 10 x 1.3f is 12.99...
// and so 12 frames; a float product would round up to 13.
int32_t scaled_frames(int32_t frames, float strength) {
    return static_cast<int32_t>(static_cast<double>(frames) * static_cast<double>(strength));
}

void start_climb(player *p) {
    p->climbing = 1;
    if (p->double_jump > DOUBLE_JUMP_ARMED) p->double_jump = DOUBLE_JUMP_ARMED;
    p->motion_x.speed = 0;
}

bool wants_climb(const player *p) {
    return p->jump_held == 0 && (p->held_up || p->held_down);
}
} // namespace

void player_step(player *p, int32_t left_limit) {
    // When grounded or climbing, the grace is refilled. Climbing ends off a climb cell or, on a
    // climb cell, when jump is held. A character that cannot climb can still leave a climb with
    // jump but never start one.
    if (p->contact.ground != 0 || p->climbing) {
        if (!p->on_climb_cell) {
            p->climbing = 0;
        } else if (p->can_climb) {
            if (p->climbing && p->jump_held)
                p->climbing = 0;
            else if (!p->climbing && wants_climb(p))
                start_climb(p);
        } else if (p->climbing && p->jump_held) {
            p->climbing = 0;
        }
        p->ground_grace = PLAYER_GROUND_GRACE;
    } else {
        if (p->on_climb_cell && p->can_climb && wants_climb(p)) start_climb(p);
        if (p->ground_grace != 0) p->ground_grace--;
    }

    // Clamps the body at the left limit, which is the view's left edge in level_walk_to_exit, and
    // stops it there.
    if (static_cast<float>(left_limit) > p->box.x) {
        p->motion_x.speed = 0;
        p->box.x = static_cast<float>(left_limit);
    }

    if (p->wall_kick_timer != 0) p->wall_kick_timer--;

    char_step(p);

    // Cleared after char_step so that it sees this frame's latches; level_input has to set them
    // again each frame.
    p->held_left = p->held_right = p->held_up = p->held_down = 0;
}

void player_stop_at_walls(player *p) {
    if (p->contact.left != 0 && p->motion_x.speed < 0) p->motion_x.speed = 0;
    if (p->contact.right != 0 && p->motion_x.speed > 0) p->motion_x.speed = 0;
}

void player_wall_kick(game_state *state, player *p) {
    const int side = p->sprite.flags != 0 ? PROBE_RIGHT : PROBE_LEFT;
    if (!level_box_blocked(state, &p->box, side, PLAYER_WALL_KICK_REACH)) return;
    // A kick needs jump held with at most one counted press frame, and no impulse rise under way.
    if (p->jump_held && p->jump_press_frames <= 1 && p->jump_phase != JUMP_IMPULSE) {
        p->sound = SND_KICK;
        p->wall_kick_timer = p->wall_kick_cooldown;
        if (p->double_jump > 0) p->double_jump = DOUBLE_JUMP_ARMED;
        p->motion_y.speed = 0;
        const float v = p->motion_x.speed;
        // Reverses and doubles the x speed and moves the body by the same amount at once: from a
        // speed of 1.5, the body moves 3 px back and leaves at -3.
        p->motion_x.speed = -2 * v;
        p->box.x -= 2 * v;
        box_refresh(&p->box);
        player_bounce(p, p->wall_kick_bounce);
    }
    // Touching the wall faced gives the double jump back.
    if (p->double_jump > DOUBLE_JUMP_ARMED) p->double_jump = DOUBLE_JUMP_ARMED;
}

void player_move_ground(player *p, float walk_max, float run_max, float friction, float accel,
                        float decel) {
    // The cap follows the run key only while the grace lasts, so a jump keeps the cap it had when
    // it left the ground.
    if (p->ground_grace != 0) p->motion_x.max = p->run_held ? run_max : walk_max;
    p->motion_x.friction = friction;
    if (p->held_left) {
        p->motion_x.speed -= accel;
        p->motion_x.friction = 0;
    } else if (p->held_right) {
        p->motion_x.speed += accel;
        p->motion_x.friction = 0;
    } else {
        // With no direction held, decel pulls the speed toward 0 on top of the friction set above.
        if (p->motion_x.speed > 0) p->motion_x.speed -= decel;
        if (p->motion_x.speed < 0) p->motion_x.speed += decel;
    }
}

void player_move_air(player *p, float limit, float air_max, float accel) {
    if (std::fabs(p->motion_x.max) > limit) p->motion_x.max = air_max;
    p->motion_x.friction = 0;
    if (p->held_left)
        p->motion_x.speed -= accel;
    else if (p->held_right)
        p->motion_x.speed += accel;
}

void player_move_free(player *p, float speed) {
    p->motion_y.accel = 0;
    p->motion_x.speed = p->held_right ? speed : p->held_left ? -speed : 0;
    p->motion_y.speed = p->held_up ? -speed : p->held_down ? speed : 0;
}

void player_jump_physics(player *p, float gravity) {
    if (p->jump_held) {
        // Presses count only during the ground grace and up to 16; the first counted frame starts
        // the jump with its sound.
        if (p->ground_grace != 0 && p->jump_press_frames < PRESS_COUNT_MAX) {
            p->jump_press_frames++;
            if (p->jump_press_frames == 1) player_start_jump(p, true, jump_strength(p));
        }
        // A press after releasing in the air turns the ready double jump into a bounce, from any
        // phase.
        if (p->double_jump == DOUBLE_JUMP_READY) {
            p->jump_phase = JUMP_READY;
            player_bounce(p, jump_strength(p));
            p->double_jump = DOUBLE_JUMP_USED;
        }
    } else {
        p->jump_press_frames = 0;
    }

    // While climbing, the press counter above still runs, but no phase moves the body.
    if (p->climbing) return;

    switch (p->jump_phase) {
    case JUMP_IMPULSE:
        p->motion_y.accel = 0;
        if (!p->jump_held) {
            p->held_frames = 0;
            p->fall_frames = 0;
        }
        // The rise is the impulse frames at impulse_speed, then the held frames while jump stays
        // down, then a slowdown of 0.25 per frame until the speed reaches 0, which starts the
        // hover.
        if (p->impulse_frames != 0) {
            p->impulse_frames--;
            p->motion_y.speed = -p->impulse_speed;
        } else if (p->jump_held && p->held_frames != 0) {
            p->held_frames--;
            p->motion_y.speed = -p->held_speed;
        } else if (p->motion_y.speed < 0) {
            p->motion_y.speed += RISE_SLOW_DOWN;
        } else {
            p->jump_phase = JUMP_APEX;
        }
        if (p->contact.ceiling != 0) {
            p->motion_y.speed = 0;
            p->impulse_frames = 0;
            p->box.y = std::ceil(p->box.y);
            box_refresh(&p->box);
            // Moving sideways the player keeps pressing along the ceiling.
            if (std::fabs(p->motion_x.speed) < CEILING_STILL_SPEED) {
                p->held_frames = 0;
                p->jump_phase = JUMP_APEX;
            }
        }
        break;
    case JUMP_APEX:
        p->ground_grace = 0;
        p->motion_y.speed = 0;
        p->motion_y.accel = 0;
        // The hover lasts while press frames times apex_factor exceed the counter, which grows by
        // one per frame. For example, 4 press frames at 1.5 with a start of 2 hover for 4 frames,
        // the counter going from 2 to 6, and then the fall starts.
        if (static_cast<float>(p->jump_press_frames) * p->apex_factor > p->apex_counter)
            p->apex_counter += 1.0f;
        else
            p->jump_phase = JUMP_FALL;
        break;
    case JUMP_FALL:
        p->ground_grace = 0;
        // Running sets gravity to a tenth; otherwise accel stays at the 0 the hover left it at.
        if (std::fabs(p->motion_x.speed) > PLAYER_RUN_JUMP_SPEED)
            p->motion_y.accel = TIMED_FALL_RUN_GRAVITY * gravity;
        if (p->fall_frames != 0) {
            p->fall_frames--;
            p->motion_y.speed = p->impulse_speed;
        } else {
            p->jump_phase = JUMP_READY;
        }
        break;
    case JUMP_READY:
    default:
        p->motion_y.accel = std::fabs(p->motion_x.speed) > PLAYER_RUN_JUMP_SPEED
                                ? FREE_FALL_RUN_GRAVITY * gravity
                                : gravity;
        break;
    }
}

void player_start_jump(player *p, bool play_sound, float strength) {
    // Only a ready player starts a jump; player_bounce sets READY first to force one.
    if (p->jump_phase != JUMP_READY) return;
    char_jump_params params;
    char_jump_params_get(p->character, &params);
    p->jump_phase = JUMP_IMPULSE;
    p->ground_grace = 0;
    p->apex_factor = params.apex_factor;
    p->fall_frames = params.fall_frames;
    p->apex_counter = params.apex_start;
    p->impulse_speed = params.impulse_speed;
    p->held_speed = params.held_speed;
    p->impulse_frames = scaled_frames(params.impulse_frames, strength);
    p->held_frames = scaled_frames(params.held_frames, strength);
    const bool grenzel = char_index(p->character) == CHAR_GRENZEL;
    // A counted press plays the jump sound. A bounce is silent except for Grenzel's second-jump
    // sound.
    if (play_sound)
        p->sound = grenzel ? SND_GRENZEL_JUMP : SND_JUMP;
    else if (grenzel)
        p->sound = SND_GRENZEL_SECOND_JUMP;
}

void player_bounce(player *p, float strength) {
    p->jump_phase = JUMP_READY;
    // Holding jump raises the strength by 1.1, rounded to float. From 1.0 and 10 impulse frames,
    // scaled_frames gives 11, and the line after makes that 16 (11 x 1.5, truncated).
    if (p->jump_held) strength = static_cast<float>(strength * HELD_BOUNCE);
    player_start_jump(p, false, strength);
    p->impulse_frames = static_cast<int32_t>(p->impulse_frames * BOUNCE_IMPULSE);
}

void player_bounce_stomp(game_state *state) {
    player_bounce(&state->player, PLAYER_STOMP_BOUNCE);
}

void player_bounce_high(game_state *state) {
    player_bounce(&state->player, PLAYER_HIGH_BOUNCE);
}
