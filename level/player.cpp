/*
 * Spawns the player and turns each frame's input into its latches. player_spawn resets the sprite,
 * speeds, jump and death state and lets char_init apply the character. level_input sets the
 * direction, run, jump and double-jump fields that the movement step reads and clears. The
 * photograph and costume keys act only while photo_keys_enabled is set, and the costume key
 * toggles the old clothes setting with a burst of particles and a sound.
 */
#include "level/player.h"

#include "actors/coins.h"
#include "actors/effects.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/rand_table.h"
#include "core/settings.h"
#include "core/state.h"
#include "core/assets.h"
#include "core/sprite.h"
#include "level/characters.h"
#include "level/photo.h"
#include "level/tongue.h"
#include "screens/services.h"

namespace {
constexpr int COSTUME_DUST_FIRST = -5; // x speeds of the ten dust bursts: -5 to 4
constexpr int COSTUME_DUST_COUNT = 10;
constexpr int COSTUME_SPARKLES = 20;
constexpr int COSTUME_PUFFS = 20;
constexpr int32_t FACING_RIGHT = 1;

// A random point of the body and a random speed in [-1, 1] on both axes.
void costume_particle(game_state *state, const box *b,
                      void (*spawn)(game_state *, float, float, float, float)) {
    const float x = b->x + b->w * rand_float(0.0f, 1.0f);
    const float y = b->y + b->h * rand_float(0.0f, 1.0f);
    const float vx = rand_float(-1.0f, 2.0f);
    const float vy = rand_float(-1.0f, 2.0f);
    spawn(state, x, y, vx, vy);
}

void costume_change(game_state *state, player *p) {
    // The puff shows even when the old clothes are locked and nothing changes.
    settings_set_old_clothes(!settings_old_clothes_on());
    for (int k = COSTUME_DUST_FIRST; k < COSTUME_DUST_FIRST + COSTUME_DUST_COUNT; k++)
        dust_burst(state, &p->box, static_cast<float>(k));
    for (int i = 0; i < COSTUME_SPARKLES; i++)
        costume_particle(state, &p->box, sparkle_spawn);
    for (int i = 0; i < COSTUME_PUFFS; i++)
        costume_particle(state, &p->box, puff_spawn);
    sound_queue_push(&state->sounds, SND_POOF, 0);
}
} // namespace

void player_spawn(game_state *state, float x, float y) {
    player *p = &state->player;
    p->box.x = x;
    p->box.y = y;
    p->character = state->profile.character;
    // The sprite is zeroed first so nothing from a previous spawn survives; the lines after set
    // the drawn defaults.
    p->sprite = {};
    p->sprite.tint = {1.0f, 1.0f, 1.0f, 1.0f};
    p->sprite.bitmap = BMP_MASTER;
    p->sprite.scale_x = p->sprite.scale_y = 1.0f;
    p->sprite.anchor = ANCHOR_BOTTOM;
    p->sprite.flags = FACING_RIGHT;
    p->motion_x.speed = 0;
    p->motion_y.speed = 0;
    p->jump_phase = JUMP_READY;
    p->sound = -1;
    p->death_timer = {};
    p->visible = 1;
    p->can_climb = 1;
    // Called last, since it sets size and stats from the character copied above.
    char_init(p);
}

void level_input(game_state *state) {
    player *p = &state->player;
    // An invisible player, hidden by a vanish death or by the walk out, takes no movement,
    // photograph or costume input.
    if (p->visible) {
        if (state->photo_keys_enabled) {
            if (input_pressed(state, ACTION_SCREENSHOT)) {
                level_photo_start(state);
                sound_queue_push(&state->sounds, SND_CAMERA, 0);
            }
            if (input_pressed(state, ACTION_CHANGE_CLOTHES)) costume_change(state, p);
        }
        // The direction latches are only set here; player_step clears them after the character
        // step has read them.
        if (input_held(state, ACTION_UP)) p->held_up = 1;
        if (input_held(state, ACTION_DOWN)) p->held_down = 1;
        if (input_held(state, ACTION_LEFT)) p->held_left = 1;
        if (input_held(state, ACTION_RIGHT)) p->held_right = 1;
        const bool run = input_held(state, ACTION_RUN);
        // Grenzel's run key starts the tongue instead, so input never sets its run_held.
        if (char_index(p->character) == CHAR_GRENZEL) {
            if (run) tongue_start(p);
        } else {
            p->run_held = run;
        }
        // Unlike held_down, down_now is written both ways on every frame.
        p->down_now = input_held(state, ACTION_DOWN);
        if (input_held(state, ACTION_JUMP)) {
            p->jump_held = 1;
        } else {
            p->jump_held = 0;
            // Releasing jump in the air while the double jump is armed makes it ready, so the next
            // press double-jumps. On the ground it stays armed.
            if (p->double_jump == DOUBLE_JUMP_ARMED && p->contact.ground == 0)
                p->double_jump = DOUBLE_JUMP_READY;
        }
    }
    // Quit and pause are read even while the player is invisible; pause also needs a paused tick
    // slot in the state.
    if (input_held(state, ACTION_QUIT)) state_quit(state);
    if (input_pressed(state, ACTION_PAUSE) && state->tick[PHASE_PAUSED]) pause_open(state);
}
