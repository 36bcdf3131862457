/*
 * Starts and runs the player's death. player_die is the single entry point, and its dying and
 * visible guards mean several hits in one frame start only one death. It arms the death timer that
 * calls level_death_restart, and player_dying_step ticks that timer and moves the body each frame.
 * player_fall_out_step kills a live body that drops below the view.
 */
#include "level/player_death.h"

#include "actors/effects.h"
#include "core/assets.h"
#include "core/motion.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/timer.h"
#include "level/characters.h"
#include "level/death.h"
#include "level/player.h"

namespace {
constexpr float SKAVVIT_SAFE_ABOVE = 270.0f; // absolute level y, even in a tall level
constexpr int DEATH_SOUNDS = 8;              // SND_DEATH1 to SND_DEATH7, then the last cry
} // namespace

void player_die(player *p, int32_t kind) {
    if (p->dying || !p->visible) return;
    if (p->character == CHAR_SKAVVIT && p->double_jump == DOUBLE_JUMP_USED &&
        p->box.y2 < SKAVVIT_SAFE_ABOVE)
        return;
    // dying is set first, so later overlaps in player_touch_hazards stop at the first guard.
    p->dying = 1;
    p->tongue_state = TONGUE_IDLE;
    p->died = 1;
    if (kind == DEATH_VANISH) p->visible = 0;
    if (kind == DEATH_BURN) p->dust_frames = PLAYER_BURN_DUST_FRAMES;
    timer_set(&p->death_timer, DEATH_RESTART_SECONDS, level_death_restart);
    p->sound = SND_DEATH1 + rand_range(0, DEATH_SOUNDS);
    char_die(p);
}

void player_touch_hazards(player *p, int32_t kind, const box *boxes, int count) {
    for (int i = count - 1; i >= 0; i--)
        if (box_overlaps(&p->box, &boxes[i])) player_die(p, kind);
}

int player_spawn_char_effect(game_state *state, float x, float y, float vx, float vy) {
    return char_spawn_effect(state, state->player.character, x, y, vx, vy);
}

void player_dying_step(game_state *state) {
    player *p = &state->player;
    if (!state->music_pause_request) state->music_pause_request = 1;
    timers_tick(state, &p->death_timer, 1);
    // Motion is applied without the collision pass, so the body falls through the level.
    motion_apply(&p->box, &p->motion_x, &p->motion_y, state->fps);
    box_refresh(&p->box);
    if (p->dust_frames > 0) {
        dust_burst(state, &p->box, 0.0f);
        p->dust_frames--;
    }
}

void player_fall_out_step(game_state *state) {
    player *p = &state->player;
    const box &view = state->camera.view[state->camera.current];
    // Tests the body's top: with the view's y2 at 240, the player dies once box.y passes 256.
    if (p->box.y > view.y2 + PLAYER_FALL_OUT_MARGIN) player_die(p, DEATH_NORMAL);
    if (p->dust_frames > 0) {
        // The dust is thrown against the horizontal motion.
        dust_burst(state, &p->box, -p->motion_x.speed);
        p->dust_frames--;
    }
}
