// The world map from frame to frame: the hidden sequence, entering a node,
// the character switch, the pause, buying castles, the walk target and the
// limits of the walk.
#include "screens/map.h"

#include <cmath>

#include "actors/effects.h"
#include "core/assets.h"
#include "core/input.h"
#include "core/motion.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "level/player.h"
#include "level/player_move.h"
#include "level/update.h"
#include "screens/pause.h"
#include "screens/services.h"

namespace {
constexpr float ENTRY_SECONDS = 1.5f;
constexpr float ENTRY_BOUNCE = 3.0f;       // the jump off the node
constexpr float ENTRY_FLOAT_ACCEL = 0.01f; // gravity turned upside down, nearly
constexpr float ENTRY_SHRINK_SECONDS = 1.0f;
constexpr float PLAYER_SHRINK_STEP = 0.02f; // sprite scale a frame
constexpr float COURSE_SOUND_SCALE = 0.06f;
constexpr float ENTRY_RISE_END_Y = 200.0f;
constexpr float WALK_SPEED = 2.0f;        // pixels a frame
constexpr float WALK_STOP_OFFSET = 16.0f; // the walk ends this far left of the node's box
constexpr float FALL_STOP_Y = 240.0f;
constexpr float LIMIT_BOUNCE_SPEED = -2.0f;
constexpr int BURST_FIRST = -5, BURST_LAST = 4; // dust burst speeds
constexpr int PARTICLES = 20;                   // sparkles, then puffs

// Character n's unlock flag; Pimbor needs none.
constexpr int32_t CHARACTER_FLAG[CHAR_COUNT] = {-1,
                                                PFLAG_UNLOCKED_DALVET,
                                                PFLAG_UNLOCKED_BRIMVI,
                                                PFLAG_UNLOCKED_KROBB,
                                                PFLAG_UNLOCKED_SKAVVIT,
                                                PFLAG_UNLOCKED_ORLAVI,
                                                PFLAG_UNLOCKED_GRENZEL};

// The binding is checked directly: an entered node needs the key down, not a
// fresh press, and an unbound jump is never down.
bool jump_down(const game_state *s) {
    return input_held(s, ACTION_JUMP);
}

void burst_around(game_state *s, const box *b) {
    for (int speed = BURST_FIRST; speed <= BURST_LAST; speed++)
        dust_burst(s, b, static_cast<float>(speed));
    for (int k = 0; k < PARTICLES; k++)
        sparkle_spawn(s, rand_float(b->x, b->w), rand_float(b->y, b->h), rand_float(-1.0f, 2.0f),
                      rand_float(-1.0f, 2.0f));
    for (int k = 0; k < PARTICLES; k++)
        puff_spawn(s, rand_float(b->x, b->w), rand_float(b->y, b->h), rand_float(-1.0f, 2.0f),
                   rand_float(-1.0f, 2.0f));
}

// True when the sequence completed and the map is on its way out.
bool sequence_step(game_state *s) {
    int32_t &step = map_s.map_sequence_step;
    if (step > MAP_SEQUENCE_STEPS - 1 || step < 0) step = 0;
    if (step < MAP_SEQUENCE_STEPS - 1) {
        if (input_pressed(s, MAP_SEQUENCE[step])) step++;
        return false;
    }
    if (!input_held(s, MAP_SEQUENCE[step])) return false;
    step = 0;
    profile_unlock_all(&s->profile);
    state_goto(s, map_new);
    return true;
}

bool enter_node(game_state *s) {
    map_node_pool &n = s->map_nodes;
    if (!jump_down(s)) return false;
    for (int i = n.count - 1; i >= 0; i--) {
        if (!n.active[i] || !n.near[i]) continue;
        player &p = s->player;
        timer_set(&n.entry_timer[i], ENTRY_SECONDS, map_enter_finish);
        s->phase = PHASE_SCRIPTED;
        s->tick[PHASE_SCRIPTED] = map_enter_tick;
        s->profile.world = n.world[i];
        s->profile.stage = n.stage[i];
        sound_queue_push(&s->sounds, SND_JUMP, p.box.cx);
        player_bounce(&p, ENTRY_BOUNCE);
        p.motion_y.accel = ENTRY_FLOAT_ACCEL;
        map_node_tween_shrink(s, i, ENTRY_SHRINK_SECONDS);
        return true;
    }
    return false;
}

void switch_character(game_state *s) {
    const int32_t *flags = s->profile.flags;
    bool any = false;
    for (int c = 1; c < CHAR_COUNT; c++)
        any = any || flags[CHARACTER_FLAG[c]];
    if (!any) return;
    int32_t next = CHAR_PIMBOR;
    // A character out of range from a file starts the search from Pimbor's end.
    const int32_t from = s->profile.character >= 0 ? s->profile.character + 1 : 1;
    for (int32_t c = from; c < CHAR_COUNT; c++)
        if (flags[CHARACTER_FLAG[c]]) {
            next = c;
            break;
        }
    s->profile.character = next;
    player &p = s->player;
    player_spawn(s, p.box.x, p.box.y);
    box_refresh(&p.box);
    p.tongue_state = TONGUE_IDLE;
    burst_around(s, &p.box);
    sound_queue_push(&s->sounds, SND_POOF, 0.0f);
}

void buy_castle(game_state *s) {
    map_locked_node_pool &l = s->map_locked_nodes;
    if (!jump_down(s)) return;
    for (int i = l.count - 1; i >= 0; i--) {
        if (!l.near[i]) continue;
        // The held key counts as released, so this press cannot enter the new node.
        *s->binding[ACTION_JUMP] = 0;
        if (profile_coins_available(&s->profile) < l.cost[i]) {
            sound_queue_push(&s->sounds, SND_BOING, 0.0f);
            return;
        }
        burst_around(s, &l.box[i]);
        map_add_node(s, l.box[i].x - 8.0f, l.box[i].y, l.factory[i], l.icon[i], l.world[i],
                     l.stage[i]);
        const int32_t flag = l.unlock_flag[i], cost = l.cost[i];
        if (flag >= 0 && flag < PROFILE_FLAGS) s->profile.flags[flag] = 1;
        s->profile.coins_spent += cost;
        map_s.map_purchase_countdown = cost;
        map_remove_locked_node(s, i);
        sound_queue_push(&s->sounds, SND_POOF, 0.0f);
        return;
    }
}
} // namespace

void map_input(game_state *s) {
    if (sequence_step(s)) return;
    if (enter_node(s)) return;
    if (input_pressed(s, ACTION_CHANGE_CLOTHES)) switch_character(s);
    if (s->tick[PHASE_PAUSED] && input_pressed(s, ACTION_PAUSE)) pause_map_open();
    buy_castle(s);
    level_input(s);
}

void map_tick(game_state *s) {
    map_nodes_update(s);
    level_update(s);
    player &p = s->player;
    const map_node_pool &n = s->map_nodes;
    if (map_s.map_walk_world || map_s.map_walk_stage)
        for (int i = n.count - 1; i >= 0; i--)
            if (n.world[i] == map_s.map_walk_world && n.stage[i] == map_s.map_walk_stage) {
                map_s.map_walk_x = n.box[i].x - WALK_STOP_OFFSET;
                map_s.map_walk_world = map_s.map_walk_stage = 0;
                break;
            }
    if (map_s.map_walk_x != 0.0f) {
        if (map_s.map_walk_x > p.box.x)
            p.motion_x.speed = WALK_SPEED;
        else
            map_s.map_walk_x = 0.0f;
    }
    if (p.box.y > FALL_STOP_Y) p.motion_y.speed = p.motion_y.accel = 0.0f;
    if (p.box.x > map_s.map_right_limit) {
        p.motion_x.speed = LIMIT_BOUNCE_SPEED;
        p.box.x = map_s.map_right_limit;
        box_refresh(&p.box);
    }
}

void map_enter_tick(game_state *s) {
    map_node_pool &n = s->map_nodes;
    // Every slot, used or not: only a node the player stood on is near.
    float target = 0.0f;
    for (int i = 0; i < MAP_NODE_MAX; i++)
        if (n.near[i]) target = n.box[i].cx;
    timers_tick(s, n.entry_timer, n.count);
    tweens_run(s, n.scale_x_tween, n.count);
    tweens_run(s, n.scale_y_tween, n.count);
    player &p = s->player;
    if (p.sprite.scale_x > 0.0f) {
        p.motion_x.speed = 0.0f;
        p.sprite.scale_x -= PLAYER_SHRINK_STEP;
        if (p.sprite.scale_y > 0.0f) p.sprite.scale_y -= PLAYER_SHRINK_STEP;
        if (p.box.cx > target)
            p.box.x -= 1.0f;
        else if (p.box.cx < target)
            p.box.x += 1.0f;
        box_refresh(&p.box);
        const float scale = p.sprite.scale_x;
        if (std::fabs(scale - COURSE_SOUND_SCALE) <= 0.01f * std::fabs(scale))
            sound_queue_push(&s->sounds, SND_COURSE, p.box.cx);
    }
    if (p.box.y < ENTRY_RISE_END_Y) {
        player_step(&p, 0);
        motion_apply(&p.box, &p.motion_x, &p.motion_y, s->fps);
        box_refresh(&p.box);
    }
}

void map_enter_finish(void *owner, int index) {
    game_state *s = static_cast<game_state *>(owner);
    if (index < 0 || index >= s->map_nodes.count) return;
    state_goto(s, s->map_nodes.factory[index]);
    s->player.died = 0;
    level_clock_start();
}
