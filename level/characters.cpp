#include "level/characters.h"

#include <cmath>

#include "level/player_move.h"

const char_jump_params CHAR_JUMP_PARAMS[CHAR_COUNT] = {
    // CHAR_PIMBOR
    {.apex_factor = 0.6f,
     .fall_frames = 20,
     .impulse_frames = 4,
     .held_frames = 12,
     .apex_start = 1.0f,
     .impulse_speed = 2.5f,
     .held_speed = 3.5f},
    // CHAR_DALVET
    {.apex_factor = 0.8f,
     .fall_frames = 20,
     .impulse_frames = 5,
     .held_frames = 15,
     .apex_start = 1.0f,
     .impulse_speed = 2.0f,
     .held_speed = 3.5f},
    // CHAR_BRIMVI
    {.apex_factor = 0.6f,
     .fall_frames = 20,
     .impulse_frames = 10,
     .held_frames = 20,
     .apex_start = 1.0f,
     .impulse_speed = 2.5f,
     .held_speed = 1.5f},
    // CHAR_KROBB
    {.apex_factor = 9.5f,
     .fall_frames = 20,
     .impulse_frames = 8,
     .held_frames = 25,
     .apex_start = 1.0f,
     .impulse_speed = 2.9f,
     .held_speed = 1.9f},
    // CHAR_SKAVVIT
    {.apex_factor = 10.0f,
     .fall_frames = 20,
     .impulse_frames = 5,
     .held_frames = 13,
     .apex_start = 1.0f,
     .impulse_speed = 3.0f,
     .held_speed = 3.5f},
    // CHAR_ORLAVI
    {.apex_factor = 60.0f,
     .fall_frames = 20,
     .impulse_frames = 3,
     .held_frames = 10,
     .apex_start = 8.0f,
     .impulse_speed = 2.5f,
     .held_speed = 3.5f},
    // CHAR_GRENZEL
    {.apex_factor = 0.8f,
     .fall_frames = 20,
     .impulse_frames = 5,
     .held_frames = 25,
     .apex_start = 1.0f,
     .impulse_speed = 3.5f,
     .held_speed = 2.5f},
};
static_assert(sizeof CHAR_JUMP_PARAMS / sizeof CHAR_JUMP_PARAMS[0] == CHAR_COUNT);

const char_stats CHAR_STATS[CHAR_COUNT] = {
    // CHAR_PIMBOR
    {.height = 16,
     .spawn_raise = 0,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.4f,
     .run_max = 3.6f,
     .ground = {0.01f, 0.0875f, 0.02f},
     .ice = {0.001f, 0.04375f, 0.002f},
     .air_accel = 0.0875f,
     .climb_speed = 1.4f,
     .can_climb = 1,
     .double_jump = 0},
    // CHAR_DALVET
    {.height = 20,
     .spawn_raise = 8,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.6f,
     .run_max = 3.8f,
     .ground = {0.1f, 0.0875f, 0.01f},
     .ice = {0.01f, 0.04375f, 0.0001f},
     .air_accel = 0.0875f,
     .climb_speed = 1.6f,
     .can_climb = 1,
     .double_jump = 0},
    // CHAR_BRIMVI
    {.height = 18,
     .spawn_raise = 6,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 15,
     .walk_max = 1.2f,
     .run_max = 3.4f,
     .ground = {0.2f, 0.0875f, 0.02f},
     .ice = {0.02f, 0.04375f, 0.0002f},
     .air_accel = 0.0875f,
     .climb_speed = 1.2f,
     .can_climb = 1,
     .double_jump = 1},
    // CHAR_KROBB
    {.height = 24,
     .spawn_raise = 8,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.0f,
     .run_max = 2.0f,
     .ground = {0.1f, 0.0575f, 0.01f},
     .ice = {0.01f, 0.02875f, 0.0001f},
     .air_accel = 0.0575f,
     .climb_speed = 1.0f,
     .can_climb = 1,
     .double_jump = 0},
    // CHAR_SKAVVIT
    {.height = 20,
     .spawn_raise = 8,
     .y_max = 3.0f,
     .gravity = 3.0f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.8f,
     .run_max = 3.4f,
     .ground = {0.05f, 0.09f, 0.005f},
     .ice = {0.005f, 0.045f, 0.00005f},
     .air_accel = 0.09f,
     .climb_speed = 1.8f,
     .can_climb = 1,
     .double_jump = 1},
    // CHAR_ORLAVI
    {.height = 30,
     .spawn_raise = 14,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 10,
     .walk_max = 1.2f,
     .run_max = 2.5f,
     .ground = {0.15f, 0.0675f, 0.02f},
     .ice = {0.015f, 0.03375f, 0.0002f},
     .air_accel = 0.0675f,
     .climb_speed = 1.2f,
     .can_climb = 1,
     .double_jump = 0},
    // CHAR_GRENZEL
    {.height = 18,
     .spawn_raise = 6,
     .y_max = 3.5f,
     .gravity = 3.5f,
     .wall_kick_cooldown = 15,
     .walk_max = 3.4f,
     .run_max = 3.4f,
     .ground = {0.2f, 0.0875f, 0.02f},
     .ice = {0.02f, 0.04375f, 0.0002f},
     .air_accel = 0.0875f,
     .climb_speed = 0,
     .can_climb = 0,
     .double_jump = 1},
};
static_assert(sizeof CHAR_STATS / sizeof CHAR_STATS[0] == CHAR_COUNT);

namespace {
// The x speed is multiplied by this each air frame of Skavvit's double jump;
// the speed limit caps it.
constexpr float SKAVVIT_DOUBLE_JUMP_PUSH = 1.5f;
} // namespace

int char_index(int32_t character) {
    return character >= 0 && character < CHAR_COUNT ? character : CHAR_PIMBOR;
}

const char_stats *char_stats_of(int32_t character) {
    return &CHAR_STATS[char_index(character)];
}

void char_jump_params_get(int32_t character, char_jump_params *out) {
    *out = CHAR_JUMP_PARAMS[char_index(character)];
}

void char_init(player *p) {
    const int c = char_index(p->character);
    const char_stats *st = &CHAR_STATS[c];
    p->box.w = CHAR_BODY_WIDTH;
    p->box.h = st->height;
    p->box.y -= st->spawn_raise;
    p->motion_x.max = st->walk_max;
    p->motion_y.max = st->y_max;
    p->jump_phase = JUMP_READY;
    p->wall_kick_cooldown = st->wall_kick_cooldown;
    p->wall_kick_bounce = CHAR_WALL_KICK_BOUNCE;
    if (c == CHAR_KROBB) box_refresh(&p->box);
    if (c == CHAR_GRENZEL) {
        p->can_climb = 0;
        p->tongue_state = TONGUE_IDLE;
    }
}

void char_step(player *p) {
    const int c = char_index(p->character);
    const char_stats *st = &CHAR_STATS[c];
    const bool on_ground = p->contact.ground != 0;

    if (p->climbing) {
        player_move_free(p, st->climb_speed);
    } else if (on_ground) {
        if (st->double_jump) p->double_jump = DOUBLE_JUMP_ARMED;
        const char_ground_consts *g = p->ground_type == GROUND_ICE ? &st->ice : &st->ground;
        player_move_ground(p, st->walk_max, st->run_max, g->friction, g->accel, g->decel);
    } else {
        player_move_air(p, st->walk_max, st->run_max, st->air_accel);
    }

    if (c == CHAR_SKAVVIT && !on_ground && p->double_jump == DOUBLE_JUMP_USED)
        p->motion_x.speed *= SKAVVIT_DOUBLE_JUMP_PUSH;

    player_jump_physics(p, st->gravity);

    // Krobb's landing squash must not carry into a rise or a hover.
    if (c == CHAR_KROBB && (p->jump_phase == JUMP_IMPULSE || p->jump_phase == JUMP_APEX)) {
        if (p->sprite.scale_x != 1.0f) p->sprite.scale_x = 1.0f;
        if (p->sprite.scale_y != 1.0f) p->sprite.scale_y = 1.0f;
    }

    // Facing follows the x speed; the wall kick probes the side faced.
    if (p->motion_x.speed < 0 && p->sprite.flags == 1)
        p->sprite.flags = 0;
    else if (p->motion_x.speed > 0 && p->sprite.flags == 0)
        p->sprite.flags = 1;
}
