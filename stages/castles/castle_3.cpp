/*
 * Builds castle 3-5 on the shared castle frame from a castle_desc naming this file's callbacks,
 * exits and figure. The setup loads the layout, starts the frame with the file-level fade, spawns
 * the door and the lobbing boss, sets up five pillars as trigger platforms with boss art and a
 * falling sound, and places the coins. When castle_frame_exit_by_mode returns false, it queues
 * four flame jumpers and returns before the figure. Each tick updates the level, door, figure and
 * boss, then scatters embers along the bottom of view 0, and the draw puts the fade over
 * everything.
 */
#include "stages/castles/castle_3.h"

#include <allegro5/allegro.h>

#include "actors/actor_exit_door.h"
#include "actors/actor_npc.h"
#include "actors/boss_lobber.h"
#include "actors/embers.h"
#include "actors/flame_jumpers.h"
#include "actors/trigger_platforms.h"
#include "core/assets.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/scene_letter.h"
#include "stages/castles/castle_frame.h"
#include "stages/world4/stage_4_1.h"

namespace {
constexpr const char *LAYOUT = "castle_3";

constexpr float DOOR_X = 3504.0f, DOOR_Y = 208.0f, DOOR_TRIGGER_X = 3392.0f;

struct pillar_entry {
    float x, y, trigger_x;
    int32_t direction;
};
// Each pillar triggers 16 px before its x; the third moves right and down, and the last moves left
// and down.
constexpr pillar_entry PILLARS[] = {
    {496.0f, 176.0f, 480.0f, PLATFORM_DIR_DOWN},
    {608.0f, 192.0f, 592.0f, PLATFORM_DIR_DOWN},
    {1968.0f, 176.0f, 1952.0f, PLATFORM_DIR_RIGHT_DOWN},
    {2432.0f, 224.0f, 2416.0f, PLATFORM_DIR_DOWN},
    {3312.0f, 224.0f, 3296.0f, PLATFORM_DIR_LEFT_DOWN},
};
constexpr float PILLAR_SPEED = 3.0f; // px a frame on each axis

// Stage coins 0 to 9 in this order.
constexpr castle_coin COINS[] = {
    {240.0f, 96.0f, true},   {336.0f, 144.0f, true},  {432.0f, 64.0f, false},
    {576.0f, 192.0f, false}, {1136.0f, 144.0f, true}, {1168.0f, 144.0f, true},
    {1520.0f, 160.0f, true}, {2112.0f, 80.0f, false}, {2544.0f, 208.0f, false},
    {3328.0f, 144.0f, true},
};
static_assert(sizeof COINS / sizeof COINS[0] == 10);

// The chained run's jumpers, each leaping once the view's right edge passes its x.
constexpr float RUN_JUMPERS[] = {416.0f, 1712.0f, 2240.0f, 3360.0f};
// The shared peak y for the run jumpers; setup reuses each jumper's own x as its trigger x.
constexpr float RUN_JUMPER_PEAK_Y = 16.0f;

// Eight tries a tick; when the pool is full, the spawn returns -1 and that try adds nothing.
constexpr int EMBERS_PER_FRAME = 8;
constexpr float EMBER_STRIP_Y = 265.0f, EMBER_STRIP_H = 20.0f; // along the screen's bottom
constexpr float EMBER_WIND_MIN = -0.1f, EMBER_WIND_SPAN = 0.2f;

constexpr float BACKDROP_RIPPLE_Y = 200.0f, BACKDROP_PARALLAX = 0.01f;

const castle_desc CASTLE = {
    .setup = castle_3_setup,
    .draw = castle_3_draw,
    .tick = castle_3_tick,
    .lights = level_draw_lights,
    .darkness = {0.1f, 0.2f, 0.2f, 0.1f},
    .own = castle_3_new,
    .normal_exit = scene_letter_3_new,
    .run_exit = stage_4_1_new,
    .figure = {.x = 3392.0f,
               .y = 224.0f,
               .pimbor_frame = frame_npc_castle_3,
               .pimbor_text =
                   "Something happens if you jump on Brawnok in\nthe exact middle of his head.",
               .others_frame = frame_npc_castle_3,
               .others_text = "Something happens if you jump on Brawnok in\nthe exact middle of "
                              "his head. Can you guess    \nwhat it is? I'll tell you. You will "
                              "die!       \nI am the mustard of your doom!!",
               .none_for_dalvet = false},
};
} // namespace

castle_fade castle_3_fade = {};
namespace {
[[maybe_unused]] const bool castle_3_fade_kept =
    statics_register("castle 3 fade", &castle_3_fade, sizeof castle_3_fade);
} // namespace

game_state *castle_3_new() {
    return castle_frame_new(&CASTLE);
}

void castle_3_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    castle_frame_begin(s, render, audio, &CASTLE, &castle_3_fade);
    actor_exit_door_spawn(DOOR_X, DOOR_Y, DOOR_TRIGGER_X);
    boss_lobber_spawn();
    trigger_platform_pool &tp = s->trigger_platforms;
    for (const pillar_entry &p : PILLARS) {
        const int i = trigger_platform_spawn(s, p.x, p.y, p.trigger_x, p.direction, PILLAR_SPEED,
                                             frame_castle_3_pillar);
        // A pillar that found no free slot gets no art or sound.
        if (i == -1) continue;
        // The pillar hangs from its walking surface, and crashes as it goes.
        tp.sprite[i].bitmap = BMP_BOSSES;
        tp.sprite[i].anchor = ANCHOR_TOP;
        tp.sound[i] = SND_TREE_FALL;
    }
    castle_frame_place_coins(s, COINS, sizeof COINS / sizeof COINS[0]);
    // This branch queues the jumpers and returns, so the figure is placed only in the other mode.
    if (!castle_frame_exit_by_mode(s, &CASTLE)) {
        for (float x : RUN_JUMPERS)
            flame_jumper_queue_spawn(s, x, RUN_JUMPER_PEAK_Y, x);
        return;
    }
    castle_frame_place_figure(s, &CASTLE);
}

void castle_3_tick(game_state *s) {
    level_update(s);
    actor_exit_door_update(s);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_update(s);
    boss_lobber_update(s);
    for (int k = 0; k < EMBERS_PER_FRAME; k++) {
        // The strip is rebuilt on each pass from view 0: 20 px tall from y 265, and as wide as the
        // view.
        const box &view = s->camera.view[0];
        box strip;
        box_make(&strip, view.x, EMBER_STRIP_Y, view.w, EMBER_STRIP_H);
        const int i = ember_spawn_in_box(s, strip, rand_float(EMBER_WIND_MIN, EMBER_WIND_SPAN));
        // Only embers that actually spawned get the glow frame.
        if (i != -1) anim_set(&s->embers.sprite[i].anim, frame_glow, false);
    }
}

void castle_3_draw(game_state *s, render_context *render) {
    castle_frame_clear_flickering();
    render_rippled_background(s, BMP_BG_FOREST_CASTLE, BACKDROP_RIPPLE_Y, BACKDROP_PARALLAX,
                              render);
    actor_exit_door_draw(s, render);
    level_draw(s, render);
    if (castle_frame_shows_figure(s, &CASTLE)) actor_npc_draw(s, render);
    // The boss is drawn after the level and the figure, and only the fade comes after it.
    boss_lobber_draw(s, render);
    castle_frame_fade(s, render, &castle_3_fade);
}
