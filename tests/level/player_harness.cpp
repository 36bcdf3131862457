#include "tests/level/player_harness.h"

#include <cmath>

#include "core/audio.h"
#include "level/player.h"
#include "level/player_move.h"

player_rig *rig_new(int character, float x, float y, float floor_y) {
    auto *rig = new player_rig{};
    rig->state = new game_state{};
    rig->state->fps = 60.0;
    rig->state->profile.character = character;
    rig->floor_y = floor_y;
    for (int a = 0; a < ACTION_COUNT; a++)
        rig->state->binding[a] = &rig->raw[a];
    player_spawn(rig->state, x, y);
    box_refresh(&rig->state->player.box);
    return rig;
}

void rig_free(player_rig *rig) {
    delete rig->state;
    delete rig;
}

void rig_frame(player_rig *rig, uint32_t held_mask, uint32_t pressed_mask) {
    for (int a = 0; a < ACTION_COUNT; a++) {
        rig->raw[a] = (held_mask >> a) & 1u;
        rig->state->hold[a] = (pressed_mask >> a) & 1u ? 1 : 0;
    }
    level_input(rig->state);
    rig_player_update(rig);
}

namespace {
void floor_collide(player_rig *rig) {
    player *p = &rig->state->player;
    if (p->motion_y.speed > 0 && p->box.y2 > rig->floor_y) {
        p->box.y = std::ceil(rig->floor_y - p->box.h);
        box_refresh(&p->box);
        p->contact.ground = 2;
    }
}
} // namespace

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
        if (rig->sound_count < 64) rig->sounds[rig->sound_count++] = p->sound;
        p->sound = -1;
    }
    p->contact.ground = 0;
    if (p->contact.ceiling) p->contact.ceiling--;
    if (p->contact.left) p->contact.left--;
    if (p->contact.right) p->contact.right--;
    motion_apply(&p->box, &p->motion_x, &p->motion_y, s->fps);
    box_refresh(&p->box);
    if (!p->dying) floor_collide(rig);
}
