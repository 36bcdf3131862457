/*
 * Drives the player as the level update does, for player tests. rig_new builds an owned state with
 * a flat floor of 16 zones; rig_attach wraps a state that already holds a level and a player
 * without owning it. Both point every action binding into the rig's raw array, so masks written
 * there are what level_input reads. rig_frame writes the masks, then runs level_input and
 * rig_player_update. rig_free deletes the state only when the rig owns it.
 */
#include "tests/level/player_harness.h"

#include "core/audio.h"
#include "core/camera.h"
#include "level/collide.h"
#include "level/player.h"
#include "level/player_move.h"
#include "level/zones.h"

namespace {
// 16 zones of 128 px cover x 0 to 2048, the width rig_place_view gives the level bounds.
constexpr int FLOOR_ZONES = 16; // 128 px each
constexpr int CELL = 16;

void bind_all(player_rig *rig) {
    for (int a = 0; a < ACTION_COUNT; a++)
        rig->state->binding[a] = &rig->raw[a];
}

void build_floor(game_state *s) {
    zone_set_count(s, FLOOR_ZONES);
    for (int z = 0; z < FLOOR_ZONES; z++) {
        // Each zone gets eight flat-topped 16 x 16 cells with their top at RIG_FLOOR_Y, then is
        // closed over its own 128 x 272 strip at x z times 128.
        for (int c = 0; c < 128 / CELL; c++)
            zone_add_block(s, z, z * 128 + c * CELL, static_cast<int32_t>(RIG_FLOOR_Y), CELL, CELL,
                           0, TOP_FLAT, 0, 0);
        zone_close(s, z, static_cast<float>(z * 128), 0, 128, 272, 128 / CELL, 0);
    }
}
} // namespace

player_rig *rig_new(int character, float x, float y) {
    auto *rig = new player_rig{};
    rig->state = new game_state{};
    rig->owned = true;
    rig->collide = true;
    rig->state->fps = 60.0;
    rig->state->profile.character = character;
    build_floor(rig->state);
    bind_all(rig);
    player_spawn(rig->state, x, y);
    box_refresh(&rig->state->player.box);
    return rig;
}

void rig_place_view(player_rig *rig) {
    game_state *s = rig->state;
    box_make(&s->level_bounds, 0, 0, 2048, 272);
    box_make(&s->camera.view[0], 0, 0, 480, 270);
    s->camera.limit[0] = s->level_bounds;
    s->camera.count = 1;
    s->camera.mode[0] = CAMERA_SCROLL_RIGHT;
    boxes_refresh(s->camera.view, s->camera.count);
}

player_rig *rig_attach(game_state *state) {
    auto *rig = new player_rig{};
    rig->state = state;
    rig->collide = true;
    bind_all(rig);
    box_refresh(&state->player.box);
    return rig;
}

void rig_free(player_rig *rig) {
    if (rig->owned) delete rig->state;
    delete rig;
}

// Bit a of held_mask goes to raw[a] and bit a of pressed_mask to hold[a]; for example,
// held(ACTION_JUMP) sets only the ACTION_JUMP bit.
void rig_frame(player_rig *rig, uint32_t held_mask, uint32_t pressed_mask) {
    for (int a = 0; a < ACTION_COUNT; a++) {
        rig->raw[a] = (held_mask >> a) & 1u;
        rig->state->hold[a] = (pressed_mask >> a) & 1u ? 1 : 0;
    }
    level_input(rig->state);
    rig_player_update(rig);
}

// While dying, only the death timer and motion run, with no collision. While alive, the step and
// wall stop run, and a wall kick is tried only when wall_kick_timer is 0.
void rig_player_update(player_rig *rig) {
    game_state *s = rig->state;
    player *p = &s->player;
    if (p->dying) {
        timers_tick(s, &p->death_timer, 1);
        motion_apply(&p->box, &p->motion_x, &p->motion_y, s->fps);
        box_refresh(&p->box);
    } else {
        player_step(p, static_cast<int32_t>(s->camera.view[0].x));
        player_stop_at_walls(p);
        if (p->wall_kick_timer == 0) player_wall_kick(s, p);
    }
    if (p->sound >= 0) {
        sound_queue_push(&s->sounds, p->sound, p->box.cx);
        // Only the first 64 sounds are recorded; later ones are still pushed to the queue.
        if (rig->sound_count < 64) rig->sounds[rig->sound_count++] = p->sound;
        p->sound = -1;
    }
    p->contact.ground = 0;
    contact_flags_tick(s, &p->contact, nullptr, nullptr);
    motion_apply(&p->box, &p->motion_x, &p->motion_y, s->fps);
    box_refresh(&p->box);
    // With collide false, the frame has no collision pass at all.
    if (!p->dying && rig->collide)
        level_collide_bodies(s, &p->box, &p->motion_x, &p->motion_y, &p->contact, 1);
}
