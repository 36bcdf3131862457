/*
 * Builds and runs castle 8-5's final room on stage_frame: the factory gives a desc without music,
 * setup loads the layout and picks where the exit leads, tick runs the level and then the exit
 * panel, and draw paints the backdrop and the panel under the level. The panel width is the one
 * piece of room state kept outside the game_state; it is registered with statics_register, and
 * setup zeroes it.
 */
#include "stages/castle_8/castle_8_final.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/profile.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/player.h"
#include "level/signs.h"
#include "level/stage_loader.h"
#include "level/update.h"
#include "screens/map.h"
#include "screens/unlock_screens.h"
#include "stages/stage_frame.h"
#include "stages/world9/stage_9_1.h"

namespace {
constexpr const char *LAYOUT = "castle_8_final";

constexpr color DARKNESS = {0.1f, 0.1f, 0.1f, 0.1f};
// No coin here: the pause row and the tally count on from room C's last.
constexpr int32_t COIN_PRESET = 11;

constexpr float BRIDGE_SIGN_X = 576.0f, BRIDGE_SIGN_Y = 144.0f, BRIDGE_SIGN_SIZE = 16.0f;
constexpr float PRINCESS_X = 3200.0f, PRINCESS_Y = 224.0f;
constexpr float DIALOGUE_W = 16.0f, DIALOGUE_H = 28.0f;
// The right edge of her dialogue's box.
constexpr float WARP_LINE_X = 3216.0f;

constexpr float CURTAIN_X = 2240.0f, CURTAIN_Y = 32.0f;
constexpr float CAGE_X = 2240.0f, CAGE_Y = 0.0f;

constexpr float PANEL_X = 3328.0f, PANEL_Y = 224.0f, PANEL_BOTTOM = 264.0f;
constexpr float PANEL_OPEN = 1.0f, PANEL_GROW = 0.5f, PANEL_FULL = 16.0f; // px, px a frame
constexpr float PANEL_RADIUS = 6.0f;
} // namespace

float castle_8_final_exit_panel_width = 0.0f;
namespace {
[[maybe_unused]] const bool castle_8_final_exit_panel_width_kept =
    statics_register("castle 8 exit panel", &castle_8_final_exit_panel_width,
                     sizeof castle_8_final_exit_panel_width);
} // namespace

game_state *castle_8_final_new() {
    // No music: the track that brought the player here plays on.
    const stage_frame_desc d = {.setup = castle_8_final_setup,
                                .draw = castle_8_final_draw,
                                .tick = castle_8_final_tick,
                                .lights = castle_8_final_lights,
                                .music = nullptr,
                                .darkness = DARKNESS,
                                .level_style = STYLE_CASTLE};
    return stage_frame_new(&d);
}

void castle_8_final_setup(game_state *s, render_context *render, audio_context *audio) {
    stage_load(s, render, LAYOUT);
    level_init_common(s, render, audio);
    level_set_restart_factory(castle_8_final_new);
    // The unlock screen is the default exit; the run and New Game Plus replace it below.
    s->exit_next = unlock_orlavi_new;
    s->coin_index = COIN_PRESET;
    castle_8_final_exit_panel_width = 0.0f;
    level_sign_add(&s->signs, BRIDGE_SIGN_X, BRIDGE_SIGN_Y, BRIDGE_SIGN_SIZE, BRIDGE_SIGN_SIZE,
                   BMP_BRIDGE_SIGN);
    const int32_t mode = s->profile.flags[PFLAG_MODE];
    // Returning here leaves out the princess's dialogue sign in the run, whatever the character.
    if (mode == PLAY_MODE_RUN) {
        s->exit_next = stage_9_1_new;
        return;
    }
    // Only Pimbor gets the dialogue sign over the princess.
    if (s->player.character == CHAR_PIMBOR)
        level_sign_add(&s->signs, PRINCESS_X, PRINCESS_Y, DIALOGUE_W, DIALOGUE_H,
                       BMP_PRINCESS_DIALOGUE);
    if (mode == PLAY_MODE_NEW_GAME_PLUS) s->exit_next = map_new;
}

void castle_8_final_tick(game_state *s) {
    level_update(s);
    float &w = castle_8_final_exit_panel_width;
    // The w == 0 test lets the panel open and the warp sound play once: from this frame on, w is
    // at least 1.
    if (s->player.box.x2 > WARP_LINE_X && w == 0.0f) {
        w = PANEL_OPEN;
        sound_queue_push(&s->sounds, SND_GRENZEL_WARP, 0.0f);
    }
    // Going up from 1 in steps of 0.5, the width reaches exactly 16 on the 30th growth, and the
    // test then stops it.
    if (w > 0.0f && w < PANEL_FULL) w += PANEL_GROW;
}

void castle_8_final_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // Everything in this draw follows view 0's offsets, in both axes.
    const float ox = s->camera.offset_x[0], oy = s->camera.offset_y[0];
    draw_at(render, BMP_CURTAIN_PILLARS, CURTAIN_X + ox, CURTAIN_Y + oy);
    draw_at(render, BMP_CAGE, CAGE_X + ox, CAGE_Y + oy);
    draw_flagged(render, BMP_PRINCESS_DOWN_PIPE, PRINCESS_X + ox, PRINCESS_Y + oy,
                 ALLEGRO_FLIP_HORIZONTAL);
    const float w = castle_8_final_exit_panel_width;
    // A closed panel is not drawn; an open one is drawn before level_draw, so the level covers it.
    if (w != 0.0f)
        al_draw_filled_rounded_rectangle(PANEL_X + ox, PANEL_Y + oy, PANEL_X + w + ox,
                                         PANEL_BOTTOM + oy, PANEL_RADIUS, PANEL_RADIUS,
                                         al_map_rgb(255, 239, 188));
    level_draw(s, render);
}

void castle_8_final_lights(game_state *s, render_context *render) {
    level_draw_lights(s, render);
}
