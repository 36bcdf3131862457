#include "stages/world1/stage_1_2.h"

#include <allegro5/allegro.h>

#include "actors/effects.h"
#include "actors/smashers.h"
#include "actors/spinners.h"
#include "actors/warp_pipes.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/player_death.h"
#include "level/stage_loader.h"
#include "actors/smashers.h"
#include "level/update.h"
#include "stages/stage_frame.h"
#include "stages/world1/stage_1_2_room.h"
#include "stages/world1/stage_1_3.h"

namespace {
constexpr const char *LAYOUT = "stage_1_2";

// The bolt stands over the one-block step at column 211, between the door
// pipe and the goal.
constexpr float BOLT_X = 3376.0f, BOLT_Y = 24.0f, BOLT_W = 21.0f, BOLT_H = 200.0f;
constexpr uint8_t BOLT_PERIOD = 3;
// Only a strip down the bolt's middle burns.
constexpr float STRIP_DX = 2.0f, STRIP_W = 2.0f;
constexpr int32_t FLASH_DRAWS = 6;
constexpr int PUFFS = 64; // more than the pool holds; the rest are dropped
constexpr float PUFF_BASE = -1.0f, PUFF_SPAN = 2.0f; // pixels a frame, each axis

using smasher_queue_fn = void (*)(game_state *, float, float, float);
struct smasher_entry {
    smasher_queue_fn queue;
    float x, y, trigger_x;
};
// The fifth flies up from under the level through the brick bridge over the
// pit at columns 150 and 151.
const smasher_entry SMASHERS[] = {
    {smasher_queue_spawn_at_player_down, 400.0f, -32.0f, 392.0f},
    {smasher_queue_spawn_at_player_left, 1088.0f, 128.0f, 880.0f},
    {smasher_queue_spawn_at_player_left, 1584.0f, 80.0f, 1248.0f},
    {smasher_queue_spawn_at_player_right, 1024.0f, 48.0f, 1216.0f},
    {smasher_queue_spawn_at_player_up, 2402.0f, 288.0f, 2384.0f},
    {smasher_queue_spawn_at_player_left, 3056.0f, 208.0f, 2720.0f},
};

// The brick-wall picture hides the alcove under the last hill's overhang.
constexpr float DECOY_X = 3184.0f, DECOY_Y = 176.0f, DECOY_SIZE = 64.0f;
constexpr float DOOR_X = 3200.0f, DOOR_Y = 224.0f;

const stage_frame_desc STAGE = {
    .setup = stage_1_2_setup,
    .draw = stage_1_2_draw,
    .tick = stage_1_2_tick,
    .lights = nullptr,
    .music = music_desc_athletic,
    .darkness = {0.0f, 0.0f, 0.0f, 0.0f},
    .level_style = STYLE_BY_WORLD,
};

void place_bolt() {
    stage_1_2_lightning_record &k = stage_1_2_lightning;
    k.box = {};
    k.box.x = BOLT_X;
    k.box.y = BOLT_Y;
    k.box.w = BOLT_W;
    k.box.h = BOLT_H;
    sprite_init_anim(&k.sprite, ANCHOR_TOP_LEFT, BMP_MASTER, BOLT_PERIOD, frame_lightning, true);
}
} // namespace

stage_1_2_lightning_record stage_1_2_lightning = {};
namespace {
[[maybe_unused]] const bool stage_1_2_lightning_kept =
    statics_register("stage 1-2 lightning", &stage_1_2_lightning, sizeof stage_1_2_lightning);
} // namespace

void stage_1_2_lightning_reset() {
    stage_1_2_lightning = {};
}

game_state *stage_1_2_new() {
    return stage_frame_new(&STAGE);
}

void stage_1_2_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(stage_1_2_new);
    place_bolt();
    for (const smasher_entry &e : SMASHERS)
        e.queue(s, e.x, e.y, e.trigger_x);
    decoy_wall_add(s, DECOY_X, DECOY_Y, DECOY_SIZE, DECOY_SIZE, BMP_DECOY_BRICK_WALL);
    if (stage_frame_exit_by_mode(s, stage_1_3_new))
        warp_pipe_spawn_door_to_state(s, DOOR_X, DOOR_Y, frame_warp_entry_b, stage_1_2_room_new);
}

void stage_1_2_tick(game_state *s) {
    level_update(s);
    stage_1_2_lightning_record &k = stage_1_2_lightning;
    box strip;
    box_make(&strip, k.box.x + STRIP_DX, k.box.y, STRIP_W, k.box.h);
    player &pl = s->player;
    if (pl.dying || !box_overlaps(&strip, &pl.box)) return;
    sound_queue_push(&s->sounds, SND_THUNDER2, strip.cx);
    k.flash = FLASH_DRAWS;
    for (int i = 0; i < PUFFS; i++) {
        const float vy = rand_float(PUFF_BASE, PUFF_SPAN);
        const float vx = rand_float(PUFF_BASE, PUFF_SPAN);
        puff_spawn(s, pl.box.cx, pl.box.cy, vx, vy);
    }
    // Refused while the player is invisible: the touch then repeats next frame.
    player_die(&pl, DEATH_BURN);
}

void stage_1_2_draw(game_state *s, render_context *render) {
    stage_1_2_lightning_record &k = stage_1_2_lightning;
    const float ox = s->camera.offset_x[0];
    draw_grassland(s, render);
    sprites_draw(&k.sprite, &k.box, 1, ox, 0.0f, render);
    // Every caller of this draw counts the flash down, the pause and the fades too.
    if (k.flash != 0) {
        draw_at(render, BMP_LIGHTNING, BOLT_X + ox, 0.0f);
        k.flash--;
    }
    level_draw(s, render);
}
