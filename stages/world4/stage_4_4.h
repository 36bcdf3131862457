// Stage 4-4: world 4's optional stage, a desert at dusk that turns to night
// as the player moves right, 220 x 17 tiles. Its layout (terrain, tiles, pipe
// plants, launchers, walking bombs, a hovering winged patroller, coins and
// coin blocks) is stages/data/stage_4_4.stg; this file adds the winged
// patroller over the gap, the smasher that falls onto the plateau, the sand
// cliff picture over the hidden cavity and, outside the chained run, the door
// in that cavity to the warp room. Its draw shifts the sky, lets the stars
// come out in a fixed pattern, dims a row of glows along the horizon and
// darkens the desert's silhouettes.
//
// The stage keeps no statics; the star pattern is constant data.
#pragma once
#include <cstdint>

#include "core/color.h"

struct game_state;
struct render_context;
struct audio_context;

// The star points in screen pixels; the star count never passes 127, so the
// last entries are never read.
constexpr int STAGE_4_4_STAR_X_COUNT = 129, STAGE_4_4_STAR_Y_COUNT = 128;
constexpr int STAGE_4_4_STARS_MAX = 127;
extern const float stage_4_4_star_x[STAGE_4_4_STAR_X_COUNT];
extern const float stage_4_4_star_y[STAGE_4_4_STAR_Y_COUNT];

// The stage's factory: null when the state cannot be allocated.
game_state *stage_4_4_new();
void stage_4_4_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the level alone.
void stage_4_4_tick(game_state *state);
// Draw slot 0: the sky, the stars, the glow row and the desert by view 0,
// then the level.
void stage_4_4_draw(game_state *state, render_context *render);
// One pixel of grey (alpha grey too) at each of the first stars that
// view_x has brought out, onto the current target.
void stage_4_4_draw_stars(float view_x, float grey);
// How many stars view_x brings out: one for every 50 px, at most 127.
int stage_4_4_star_count(float view_x);

// What the backdrop looks like with view 0 at view_x, as computed: the glow's
// and the silhouettes' channels leave 0..1 towards the right end and are held
// to it only where they are drawn.
struct stage_4_4_looks {
    float dusk; // 0.5 at the start, below 0 past view x 1666
    color sky;
    int32_t stars; // 0 up to view x 100
    float star_grey;
    float glow_y;
    color glow;
    float silhouette; // every channel of the silhouettes' tint
};
stage_4_4_looks stage_4_4_looks_at(float view_x);
