// What every stage, room and castle shares, whatever its world: the shape of
// its factory and the slots each one fills the same way, the coin-index
// preset of the secret rooms, the exit that depends on the play mode, and
// the draws that skip a picture that failed to load. A stage file gives only
// its own setup, draw, tick and lights; a world's frame only its own settings.
// Also the ceiling that keeps a jumping player from leaving the top of a
// stage for good.
#pragma once
#include <allegro5/allegro.h>
#include <cstdint>

#include "core/color.h"
#include "screens/music.h"

struct game_state;
struct render_context;
struct audio_context;

using state_factory = game_state *(*)();

// A stage's own slots and looks; a null lights slot leaves it empty.
struct stage_frame_desc {
    void (*setup)(game_state *, render_context *, audio_context *);
    void (*draw)(game_state *, render_context *);
    void (*tick)(game_state *);
    void (*lights)(game_state *, render_context *);
    music_desc_fn music;
    color darkness;             // all 0 for none
    int32_t level_style;        // STYLE_BY_WORLD, STYLE_CAVE or STYLE_CASTLE
    bool no_pause_tick = false; // tick slot 1 left empty: the stage's tick fills it itself
    // The number the pause text and the tally show, counted from 1, where the
    // chained run reaches the stage out of its map order; 0 shows the
    // profile's place.
    int32_t label_world = 0, label_stage = 0;
};

// A zeroed state with the stage's slots, the shared ones (level input, the
// pause slots, the standard fade-in draw, the capture end), its music, its
// darkness and its style; null when it cannot be allocated.
game_state *stage_frame_new(const stage_frame_desc *desc);
// A secret room continues the numbering of its stage's coins.
void stage_frame_preset_coin_index(game_state *state, int32_t first);
// The last step of a stage that leads on. In the chained run, names next as
// the stage after the tally and answers false: the doors and pipes to rooms
// do not exist there. In the other modes leaves the exit to the world map
// and answers true, so the stage places its door or pipe.
bool stage_frame_exit_by_mode(game_state *state, state_factory run_next);

// Where every stage draw below meets Allegro. Tests swap in their own to
// record the calls; nothing else changes it.
struct stage_draw_calls {
    void (*bitmap)(ALLEGRO_BITMAP *, float x, float y, int flags);
    void (*tinted)(ALLEGRO_BITMAP *, ALLEGRO_COLOR, float x, float y, int flags);
    void (*tinted_scaled)(ALLEGRO_BITMAP *, ALLEGRO_COLOR, float sx, float sy, float sw, float sh,
                          float dx, float dy, float dw, float dh, int flags);
    void (*line)(float x1, float y1, float x2, float y2, ALLEGRO_COLOR, float thickness);
};
extern stage_draw_calls stage_draws;
// Allegro's own calls, as the game starts with them.
void stage_draws_reset();

// When the top of the player's box is above top, puts it at top. Only the
// box's y: its derived edges follow at the level's next refresh.
void player_clamp_top(game_state *state, float top);

// A picture at (x, y), untinted; nothing when it failed to load.
void draw_at(render_context *render, int32_t id, float x, float y);
// The same with Allegro's drawing flags (ALLEGRO_FLIP_HORIZONTAL ...).
void draw_flagged(render_context *render, int32_t id, float x, float y, int flags);
// The same picture mirrored left to right; nothing when it failed to load.
void draw_flipped(render_context *render, int32_t id, float x, float y);
// A picture at (x, y) under a tint, each channel held to 0..1
// (color_clamp01); nothing when it failed to load.
void draw_tinted(render_context *render, int32_t id, float x, float y, color tint);
// The same with Allegro's drawing flags.
void draw_tinted_flagged(render_context *render, int32_t id, float x, float y, color tint,
                         int flags);
// The source rectangle (sx, sy, sw, sh) of a picture stretched onto the
// destination (dx, dy, dw, dh) under a tint held to 0..1; nothing when the
// picture failed to load.
void draw_tinted_scaled(render_context *render, int32_t id, const float src[4], const float dst[4],
                        color tint);
// A line of the given thickness.
void draw_line(float x1, float y1, float x2, float y2, ALLEGRO_COLOR c, float thickness);
// The sky of the high worlds: one line a screen row, row y in
// (y / rg_div, y / rg_div, y / b_div) on 8-bit channels, covering the screen
// whole, so nothing need be cleared first.
void draw_sky_rows(int rg_div, int b_div);
// The open-air backdrop of the grasslands: the pale sky, the clouds that
// stay put, the hills and the bushes drifting at a two-hundredth and a
// hundredth of the view's scroll.
void draw_grassland(game_state *state, render_context *render);
// The grey a cave backdrop is tinted with as the view goes on: per_px times
// view 0's x, the product taken in double. It passes 1 far enough in; the
// draw clamps it, the value stays as computed.
float cave_brightening(const game_state *state, double per_px);
// A secret room in a cave: black, the cave backdrop at the screen's corner
// brightened as above, then the level.
void draw_cave_room(game_state *state, render_context *render, double per_px);
// The lights over lava: the level's own, then the glow from screen row y
// down, which takes green and blue out of what is under it and leaves its red.
void draw_lava_glow_lights(game_state *state, render_context *render, float y);
