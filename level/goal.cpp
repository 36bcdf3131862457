/*
 * Runs the goal sequence. level_check_goal tests the goal line on each update and, once the line
 * is crossed, stops the clock, picks the exit through unlock_exit, writes the stage's times and
 * points the scripted tick slot at level_walk_to_exit. That tick walks the player right and then
 * enters the stage-clear screen, whose text comes from level_clear_message. Profile flags are the
 * shared state: unlock_exit reads the found items and the unlock marks, and record_times writes
 * the last, total and best times.
 */
#include "level/goal.h"

#include "core/assets.h"
#include "core/audio.h"
#include "core/motion.h"
#include "core/state.h"
#include "level/clock.h"
#include "level/collide.h"
#include "level/player_move.h"
#include "screens/services.h"

namespace {
// Dragon coin flags run from PFLAG_DRAGON_COIN to PFLAG_DRAGON_COIN + 8; FOUND_ITEMS and the world
// 4, stage 2 case of level_clear_message name each of them once.
constexpr int DRAGON_COINS = 9;

// The item of a stage and what the clear screen says once it is found; world
// and stage 0-based. 5-3 holds two items and is handled on its own.
struct found_item {
    int world, stage;
    int flag;
    const char *text;
};
constexpr found_item FOUND_ITEMS[] = {
    {0, 1, PFLAG_SECRET + 0, "Secret unlocked!"},
    {0, 3, PFLAG_DRAGON_COIN + 0, "Dragon coin found!"},
    {1, 1, PFLAG_SECRET + 1, "Secret unlocked!"},
    {1, 3, PFLAG_DRAGON_COIN + 1, "Dragon coin found!"},
    {2, 0, PFLAG_SECRET + 2, "Secret unlocked!"},
    {2, 2, PFLAG_DRAGON_COIN + 2, "Dragon coin found!"},
    {3, 1, PFLAG_DRAGON_COIN + 3, "Dragon coin found!"},
    {3, 2, PFLAG_SECRET + 3, "Secret unlocked!"},
    {4, 3, PFLAG_STAR, "Star found!"},
    {5, 0, PFLAG_SECRET + 5, "Secret unlocked!"},
    {5, 2, PFLAG_GARLIC, "Garlic found!"},
    {5, 3, PFLAG_DRAGON_COIN + 5, "Dragon coin found!"},
    {6, 1, PFLAG_EGGPLANT, "Eggplant found!"},
    {6, 2, PFLAG_SECRET + 6, "Secret unlocked!"},
    {6, 3, PFLAG_DRAGON_COIN + 6, "Dragon coin found!"},
    {7, 1, PFLAG_SECRET + 7, "Secret unlocked!"},
    {7, 3, PFLAG_DRAGON_COIN + 7, "Dragon coin found!"},
    {8, 3, PFLAG_DRAGON_COIN + 8, "Dragon coin found!"},
};

// True only when both indices fit the profile's time arrays, which record_times indexes without a
// check of its own.
bool time_records_reachable(int w, int s) {
    return w >= 0 && w < PROFILE_WORLDS && s >= 0 && s < PROFILE_STAGES;
}

bool all_dragon_coins(const profile &p) {
    for (int i = 0; i < DRAGON_COINS; i++)
        if (!p.flags[PFLAG_DRAGON_COIN + i]) return false;
    return true;
}

// Later lines win: an item found in this stage shows its own screen first,
// and the others wait for later clears.
state_factory unlock_exit(const profile &p, state_factory exit) {
    // Grenzel needs all nine coins and normal mode; each of the other three needs one item flag.
    // An exit already marked as unlocked leaves exit as it was passed in.
    const int32_t *f = p.flags;
    if (!f[PFLAG_UNLOCKED_GRENZEL] && all_dragon_coins(p) && f[PFLAG_MODE] == PLAY_MODE_NORMAL)
        exit = unlock_grenzel_new;
    if (!f[PFLAG_UNLOCKED_BRIMVI] && f[PFLAG_STAR]) exit = unlock_brimvi_new;
    if (!f[PFLAG_UNLOCKED_KROBB] && f[PFLAG_GARLIC]) exit = unlock_krobb_new;
    if (!f[PFLAG_UNLOCKED_SKAVVIT] && f[PFLAG_EGGPLANT]) exit = unlock_skavvit_new;
    return exit;
}

// A stored best of 0:00 counts as no record, so the first clear always sets it. Later clears
// replace it only when strictly faster: a best of 1:05 (65 s) loses to 1:04 but not to 1:05.
void record_times(profile &p, int w, int s, int32_t minutes, int32_t seconds) {
    int32_t *best = p.best_time[w][s];
    int32_t *total = p.total_time[w][s];
    const int32_t old_best = best[0] * 60 + best[1];
    p.last_time[w][s][0] = minutes;
    p.last_time[w][s][1] = seconds;
    total[0] += minutes;
    total[1] += seconds;
    // One carry is enough for a seconds sum up to 119, and two values of 0 to 59 stay below that.
    if (total[1] > 59) {
        total[0] += 1;
        total[1] -= 60;
    }
    if (old_best == 0 || old_best > minutes * 60 + seconds) {
        best[0] = minutes;
        best[1] = seconds;
    }
}
} // namespace

void level_check_goal(game_state *state) {
    const level_goal &g = state->goal;
    player *p = &state->player;
    // The goal fires once, because the phase test fails after the switch to PHASE_SCRIPTED below.
    // The floor test keeps a body lower than goal.y + 18 from clearing.
    if (!g.enabled || p->dying || !(p->box.x2 > g.x) || !(p->box.y2 < g.y + GOAL_FLOOR_MARGIN) ||
        state->phase != PHASE_MAIN)
        return;

    const int w = state->profile.world, s = state->profile.stage;
    state->phase = PHASE_SCRIPTED;
    // The draw slot copies the main one, so the level keeps being drawn during the walk out.
    state->tick[PHASE_SCRIPTED] = level_walk_to_exit;
    state->draw[PHASE_SCRIPTED] = state->draw[PHASE_MAIN];
    const int32_t minutes = static_cast<int32_t>(level_clock_minutes());
    const int32_t seconds = static_cast<int32_t>(level_clock_seconds());
    state->music_pause_request = 1;
    p->died = 0;
    level_clock_stop();
    state->exit_next = unlock_exit(state->profile, state->exit_next);
    // World and stage came from a save file; the time records are only
    // written through indices that lie inside them.
    if (time_records_reachable(w, s)) record_times(state->profile, w, s, minutes, seconds);
    sound_queue_push(&state->sounds, SND_VICTORY, p->box.cx);
}

void level_walk_to_exit(game_state *state) {
    const level_goal &g = state->goal;
    player *p = &state->player;
    // Past the exit point the player is stopped and hidden before the stage-clear screen takes
    // over, and the rest of this tick does not run.
    if (p->box.x2 > g.x + GOAL_LEAVE) {
        p->motion_x.speed = 0;
        p->motion_y.speed = 0;
        p->visible = 0;
        stage_clear_enter(state);
        return;
    }
    if (p->contact.ground != 0) {
        p->motion_x.speed = GOAL_WALK_SPEED;
        // Puts the body's bottom on the goal ground: with goal.y 200 and a 24 px body, y becomes
        // 192 and the bottom 216.
        p->box.y = g.y + GOAL_GROUND - p->box.h;
    } else {
        p->motion_x.speed = 0;
        p->motion_y.speed = GOAL_DROP_SPEED;
    }
    player_step(p, static_cast<int32_t>(state->camera.view[0].x));
    motion_apply(&p->box, &p->motion_x, &p->motion_y, state->fps);
    box_refresh(&p->box);
    level_collide_bodies(state, &p->box, &p->motion_x, &p->motion_y, &p->contact, 1);
}

const char *level_clear_message(const profile *p) {
    const int w = p->world, s = p->stage;
    const int32_t *f = p->flags;
    // World 4, stage 2 holds both a dragon coin and a secret, so it gets the combined text and has
    // no FOUND_ITEMS entry.
    if (w == 4 && s == 2) {
        const bool coin = f[PFLAG_DRAGON_COIN + 4], secret = f[PFLAG_SECRET + 4];
        if (coin && secret) return "Dragon coin found\nSecret unlocked!";
        if (coin) return "Dragon coin found!";
        if (secret) return "Secret unlocked!";
        return "";
    }
    for (const found_item &item : FOUND_ITEMS)
        if (item.world == w && item.stage == s) return f[item.flag] ? item.text : "";
    return "";
}
