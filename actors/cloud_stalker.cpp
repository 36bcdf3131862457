#include "actors/cloud_stalker.h"

#include <allegro5/allegro.h>

#include "actors/effects.h"
#include "core/assets.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/player_death.h"

namespace {
constexpr float START_XY = -32.0f; // above and left of the level
constexpr float SIZE = 16.0f;
constexpr float MAX_ACROSS = 1.0f, MAX_UPDOWN = 3.0f; // px a frame
constexpr float HOMING = 0.0875f;                     // px a frame per frame
constexpr uint8_t PERIOD = 6;
constexpr float HIDDEN_LEVEL = 0.02f; // clouds at least this thick hide it
constexpr float THINNING = 0.001f;    // cloud level lost per frame
// Left behind near the end, it is put ahead of the player above the wall.
constexpr float AHEAD_FROM_X = 3104.0f, AHEAD_X = 3376.0f, AHEAD_Y = -32.0f;
constexpr float SAFE_BOTTOM = 8.0f; // with its bottom this high it cannot snatch
constexpr float REACH = 8.0f;       // half-size of the square around its top centre
constexpr float DUST_SIZE = 16.0f, DUST_SPEED = -0.5f;
constexpr float SNATCH_VY = -2.0f;

actor_cloud_stalker_statics stalker = {};
[[maybe_unused]] const bool stalker_kept =
    statics_register("cloud stalker", &stalker, sizeof stalker);

void wait_above(actor_cloud_stalker_statics &c, const player &pl) {
    if (c.box.y2 > 0.0f) {
        c.my.accel = -HOMING;
    } else {
        c.my.speed = 0.0f;
        c.my.accel = 0.0f;
        c.box.x = pl.box.cx;
    }
    c.mx.speed = 0.0f;
    c.mx.accel = 0.0f;
}

void hunt(actor_cloud_stalker_statics &c, const game_state *s) {
    const box &pb = s->player.box;
    c.my.accel = c.box.cy <= pb.cy ? HOMING : -HOMING;
    c.mx.accel = c.box.cx > pb.cx ? -HOMING : HOMING;
    if (pb.cx > AHEAD_FROM_X && c.box.x2 < s->camera.view[0].x) {
        c.box.x = AHEAD_X;
        c.box.y = AHEAD_Y;
    }
}

void snatch(game_state *s) {
    player &pl = s->player;
    box dust;
    box_make(&dust, pl.box.x, pl.box.y, DUST_SIZE, DUST_SIZE);
    dust_burst(s, &dust, DUST_SPEED);
    player_spawn_char_effect(s, pl.box.cx, pl.box.y, 0.0f, SNATCH_VY);
    player_die(&pl, DEATH_VANISH);
}
} // namespace

void actor_cloud_stalker_spawn() {
    actor_cloud_stalker_statics &c = stalker;
    c = {};
    c.box.x = START_XY;
    c.box.y = START_XY;
    c.box.w = SIZE;
    c.box.h = SIZE;
    motion_set(&c.mx, 0.0f, 0.0f, MAX_ACROSS, 0.0f);
    motion_set(&c.my, 0.0f, 0.0f, MAX_UPDOWN, 0.0f);
    sprite_init(&c.sprite, ANCHOR_CENTRE, BMP_MASTER);
    c.sprite.anim.period = PERIOD;
    anim_set(&c.sprite.anim, frame_cloud_stalker, false);
    c.active = 1;
    c.cloud_level = 1.0f;
    c.clearing = 1;
}

void actor_cloud_stalker_update(game_state *s) {
    actor_cloud_stalker_statics &c = stalker;
    if (!c.active) return;
    if (c.cloud_level >= HIDDEN_LEVEL)
        wait_above(c, s->player);
    else
        hunt(c, s);
    motion_apply(&c.box, &c.mx, &c.my, s->fps);
    box_refresh(&c.box);
    if (c.box.y2 > SAFE_BOTTOM && !s->player.dying &&
        box_touches_square(c.box.cx, c.box.y, REACH, &s->player.box))
        snatch(s);
    // Float steps of 0.001 never land on 0 exactly, so the fall stops there.
    if (c.clearing && c.cloud_level > 0.0f) {
        c.cloud_level -= THINNING;
        if (c.cloud_level < 0.0f) c.cloud_level = 0.0f;
    }
}

void actor_cloud_stalker_draw(game_state *s, render_context *render) {
    actor_cloud_stalker_statics &c = stalker;
    if (c.active)
        sprites_draw(&c.sprite, &c.box, 1, s->camera.offset_x[0], s->camera.offset_y[0], render);
    const float l = c.cloud_level;
    if (!(l > 0.0f)) return;
    if (ALLEGRO_BITMAP *sky = render_bitmap(render, BMP_BG_CLOUDS))
        al_draw_tinted_bitmap(sky, al_map_rgba_f(l, l, l, l), 0.0f, 0.0f, 0);
}

actor_cloud_stalker_statics &actor_cloud_stalker_record() {
    return stalker;
}
