// What the four castles that end worlds 1 to 4 share: one factory shape (the
// castle track, the castle style, each castle's darkness), the common tail
// of their setups (restart factory, the exit by play mode, the fade from
// black, the message figure chosen by the character) and the fade that ends
// every castle draw. Each castle file gives its own objects, tick, draw and
// lights, and its row of settings here.
#pragma once
#include <cstdint>

#include "core/color.h"
#include "core/sprite.h"
#include "stages/stage_frame.h"

struct game_state;
struct render_context;
struct audio_context;

// The figure near the exit: one picture and text for Pimbor, another for
// everyone else; Dalvet finds none where the castle is his own rescue.
struct castle_figure {
    float x, y;
    frame_fn pimbor_frame;
    const char *pimbor_text; // a literal: the figure keeps the pointer
    frame_fn others_frame;
    const char *others_text;
    bool none_for_dalvet;
};

// A castle's own slots and settings; the music, the style and the shared
// slots are the frame's.
struct castle_desc {
    void (*setup)(game_state *, render_context *, audio_context *);
    void (*draw)(game_state *, render_context *);
    void (*tick)(game_state *);
    void (*lights)(game_state *, render_context *);
    color darkness;
    state_factory own; // the restart factory
    state_factory normal_exit, run_exit;
    castle_figure figure;
};

// A stage coin, loose or in a coin block; a castle's coins are numbered in
// the order of its table.
struct castle_coin {
    float x, y;
    bool block;
};

// A fire bar: segments 10 px apart turning about its pivot, the first
// spawned farthest out.
struct castle_fire_bar {
    float cx, cy;
    int segments;
    float turn; // radians a frame, positive clockwise on screen
};

// How far above the level's top a jump may carry the player, in the castles
// that hold it there.
constexpr float CASTLE_CEILING_Y = -8.0f;

// The start-up fade of one castle; it outlives the state, and only that
// castle's setup restarts it.
struct castle_fade {
    float alpha, step;
};

// A zeroed state with the castle's slots, the castle track, STYLE_CASTLE and
// the castle's darkness; null when it cannot be allocated.
game_state *castle_frame_new(const castle_desc *desc);
// The tail of a setup after the layout, up to the castle's own objects:
// level_init_common, the restart factory, the normal exit and the fade from
// black.
void castle_frame_begin(game_state *state, render_context *render, audio_context *audio,
                        const castle_desc *desc, castle_fade *fade);
// The castle's stage coins and coin blocks, in table order.
void castle_frame_place_coins(game_state *state, const castle_coin *coins, int count);
// The castle's fire bars, in table order.
void castle_frame_place_fire_bars(game_state *state, const castle_fire_bar *bars, int count);
// The exit by play mode: the run's next stage (false: the setup ends there),
// the map in New Game Plus, else the normal exit stays; true otherwise.
bool castle_frame_exit_by_mode(game_state *state, const castle_desc *desc);
// The figure for the player's character, if it has one.
void castle_frame_place_figure(game_state *state, const castle_desc *desc);
// Whether the tick and draw run the figure: never in the run, never for
// Dalvet where he has none.
bool castle_frame_shows_figure(const game_state *state, const castle_desc *desc);
// The castle hall behind the level: black, the castle picture whose lower
// rows sway, the curtain and the row of pillars, each at its own share of
// the view's scroll.
void castle_frame_draw_hall(game_state *state, render_context *render);
// The veil at its darkest again, to thin over the next 101 draws.
void castle_frame_fade_start(castle_fade *fade);
// A clear to a new dark red and green on every call, green drawn first,
// which makes the hall flicker.
void castle_frame_clear_flickering();
// The end of every castle draw while the fade lasts: the veil one step
// thinner, then the player again above it at full strength, its animation
// held for the rest of the frame.
void castle_frame_fade(game_state *state, render_context *render, castle_fade *fade);
// The same fade kept in a room's own pair of floats.
void castle_frame_fade_pair(game_state *state, render_context *render, float *alpha, float step);
// The lights of a castle over lava: the level's lights, then a glow along the
// bottom of the screen that takes green and blue out of it and leaves its red.
void castle_frame_lava_lights(game_state *state, render_context *render);
