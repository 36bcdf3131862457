/*
 * Holds the steps the castle files share, called in a fixed order. castle_frame_new turns a
 * castle_desc into a stage frame with the castle music and style. A castle's setup then calls
 * castle_frame_begin, places its coins and fire bars from tables, and calls
 * castle_frame_exit_by_mode. That call comes after begin because begin writes the normal exit that
 * it may replace. castle_frame_shows_figure gives true in exactly the cases where exit_by_mode and
 * place_figure spawn the figure. The only state kept across calls is each castle's castle_fade,
 * which begin restarts and castle_frame_fade thins.
 */
#include "stages/castles/castle_frame.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "actors/actor_npc.h"
#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "actors/spinners.h"
#include "core/assets.h"
#include "core/profile.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/player.h"
#include "screens/map.h"
#include "screens/music.h"

namespace {
// Starting from 1.0 at -0.01 per draw, the veil needs about a hundred draws to clear.
constexpr float FADE_FROM = 1.0f, FADE_STEP = -0.01f; // alpha, per draw call
constexpr float VEIL_W = 500.0f, VEIL_H = 300.0f;     // past the screen's edges
constexpr int FLICKER_FROM = 30, FLICKER_SPAN = 30;   // red and green, 30 to 59

constexpr float HALL_RIPPLE_Y = 200.0f, HALL_PARALLAX = 0.01f;
constexpr double CURTAIN_X = 1000.0, CURTAIN_PARALLAX = 0.3; // taken in double
constexpr double PILLAR_PARALLAX = 0.2;
// Five pillars 600 px apart move at 0.2 of the scroll: at offset_x[0] = -500 the first is drawn at
// 220, and the curtain at 1000 - 150 = 850.
constexpr double PILLARS[] = {320.0, 920.0, 1520.0, 2120.0, 2720.0};
constexpr float GLOW_Y = 240.0f; // screen rows from 240 down
} // namespace

game_state *castle_frame_new(const castle_desc *desc) {
    const stage_frame_desc d = {.setup = desc->setup,
                                .draw = desc->draw,
                                .tick = desc->tick,
                                .lights = desc->lights,
                                .music = music_desc_castle,
                                .darkness = desc->darkness,
                                .level_style = STYLE_CASTLE};
    return stage_frame_new(&d);
}

void castle_frame_begin(game_state *state, render_context *render, audio_context *audio,
                        const castle_desc *desc, castle_fade *fade) {
    level_init_common(state, render, audio);
    level_set_restart_factory(desc->own);
    // The normal exit is written here so that castle_frame_exit_by_mode, called later in the
    // setup, can override it by mode.
    state->exit_next = desc->normal_exit;
    castle_frame_fade_start(fade);
}

void castle_frame_place_coins(game_state *state, const castle_coin *coins, int count) {
    for (int i = 0; i < count; i++) {
        const castle_coin &c = coins[i];
        if (c.block)
            item_block_spawn_content(state, c.x, c.y, ITEM_CONTENT_COIN);
        else
            coin_spawn(state, c.x, c.y);
    }
}

void castle_frame_place_fire_bars(game_state *state, const castle_fire_bar *bars, int count) {
    for (int i = 0; i < count; i++)
        fire_bar_spawn(state, bars[i].cx, bars[i].cy, bars[i].segments, bars[i].turn);
}

bool castle_frame_exit_by_mode(game_state *state, const castle_desc *desc) {
    // Run mode gets run_exit and returns false, and New Game Plus gets map_new and returns true.
    // Any other mode keeps the normal exit from castle_frame_begin and returns true.
    const int32_t mode = state->profile.flags[PFLAG_MODE];
    if (mode == PLAY_MODE_RUN) {
        state->exit_next = desc->run_exit;
        return false;
    }
    if (mode == PLAY_MODE_NEW_GAME_PLUS) state->exit_next = map_new;
    return true;
}

void castle_frame_place_figure(game_state *state, const castle_desc *desc) {
    const castle_figure &f = desc->figure;
    const int32_t who = state->player.character;
    // Only a castle that sets none_for_dalvet leaves Dalvet without a figure. Otherwise Dalvet,
    // like every character other than CHAR_PIMBOR, gets the others' frame and text.
    if (who == CHAR_DALVET && f.none_for_dalvet) return;
    if (who == CHAR_PIMBOR)
        actor_npc_spawn(f.x, f.y, f.pimbor_frame, f.pimbor_text);
    else
        actor_npc_spawn(f.x, f.y, f.others_frame, f.others_text);
}

bool castle_frame_shows_figure(const game_state *state, const castle_desc *desc) {
    if (state->profile.flags[PFLAG_MODE] == PLAY_MODE_RUN) return false;
    return !(desc->figure.none_for_dalvet && state->player.character == CHAR_DALVET);
}

void castle_frame_clear_flickering() {
    // g is drawn before r, so the order of the two rand_range calls fixes which value each channel
    // gets.
    const int g = rand_range(FLICKER_FROM, FLICKER_SPAN);
    const int r = rand_range(FLICKER_FROM, FLICKER_SPAN);
    al_clear_to_color(al_map_rgb(static_cast<unsigned char>(r), static_cast<unsigned char>(g), 0));
}

void castle_frame_draw_hall(game_state *state, render_context *render) {
    const float ox = state->camera.offset_x[0];
    al_clear_to_color(al_map_rgb(0, 0, 0));
    render_rippled_background(state, BMP_BG_CASTLE, HALL_RIPPLE_Y, HALL_PARALLAX, render);
    draw_at(render, BMP_CURTAIN, static_cast<float>(CURTAIN_X + CURTAIN_PARALLAX * ox), 0.0f);
    for (double k : PILLARS)
        draw_at(render, BMP_PILLARS, static_cast<float>(k + PILLAR_PARALLAX * ox), 0.0f);
}

void castle_frame_fade_start(castle_fade *fade) {
    fade->alpha = FADE_FROM;
    fade->step = FADE_STEP;
}

void castle_frame_fade(game_state *state, render_context *render, castle_fade *fade) {
    castle_frame_fade_pair(state, render, &fade->alpha, fade->step);
}

void castle_frame_fade_pair(game_state *state, render_context *render, float *alpha, float step) {
    // Once alpha is zero or less the call does nothing, so the veil and the extra player draw both
    // stop.
    if (!(*alpha > 0.0f)) return;
    *alpha += step;
    // The last step leaves the alpha just below 0: drawn clamped, it shows nothing.
    al_draw_filled_rectangle(0.0f, 0.0f, VEIL_W, VEIL_H,
                             al_map_rgba_f(0.0f, 0.0f, 0.0f, color_clamp01(*alpha)));
    render->anim_step = 0;
    player &p = state->player;
    // The veil also covers the player already drawn with the level, which is why the player's
    // sprite is drawn once more here, at the camera's offset.
    sprites_draw(&p.sprite, &p.box, 1, state->camera.offset_x[0], 0.0f, render);
}

void castle_frame_lava_lights(game_state *state, render_context *render) {
    draw_lava_glow_lights(state, render, GLOW_Y);
}
