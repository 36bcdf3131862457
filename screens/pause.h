// The pause screens of the stages and of the world map: the running screen
// switches to PHASE_PAUSED, the music pauses, the frozen screen dims and a
// menu panel rises (resume, music and sound volume, one exit). The stage
// pause adds a row of coin icons and the music's credits; the map pause the
// total deaths. One record shared by both: the builds reset the menu, the
// opens reset the panel and the coin row. The record keeps the last build's
// state and audio context for the whole run: pause_reset forgets them (tests).
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"
#include "core/tween.h"
#include "screens/menu.h"

struct audio_context;
struct game_state;
struct render_context;

constexpr int PAUSE_COIN_MAX = 32; // as many as a stage has coin flags

struct pause_screen {
    box coin_boxes[PAUSE_COIN_MAX];
    sprite coin_sprites[PAUSE_COIN_MAX];
    tween coin_tweens[PAUSE_COIN_MAX];
    uint8_t coin_row_built;
    int32_t coin_count; // 0..32
    uint8_t closing;
    float text_alpha;
    float panel_y; // top of the first item; 270 at the open, 70 in place
    int32_t saved_phase;
    menu pause_menu;
    game_state *state; // the screen that last built a pause menu
    audio_context *audio;
};

extern pause_screen pause_s;

// The record as at program start.
void pause_reset();

// The stage menu; its exit leads to the title in the run mode, else to the map.
void pause_menu_build(render_context *render, audio_context *audio, game_state *state);
void pause_map_menu_build(render_context *render, audio_context *audio, game_state *state);
// Opens the stage pause on state (the built one when null).
void pause_open(game_state *state);
void pause_map_open();

void pause_input(game_state *state);
void pause_tick(game_state *state);
void pause_draw(game_state *state, render_context *render);
void pause_map_input(game_state *state);
void pause_map_tick(game_state *state);
void pause_map_draw(game_state *state, render_context *render);

void pause_item_resume(menu *m, game_state *bindings);
void pause_item_music_volume_frame(game_state *bindings);
void pause_item_sound_volume_frame(game_state *bindings);
void pause_item_music_volume_draw(float x, float y, int selected);
void pause_item_sound_volume_draw(float x, float y, int selected);
void pause_item_exit_to_map(menu *m, game_state *bindings);
void pause_item_exit_to_title(menu *m, game_state *bindings);
// Icon i: scale 2 - v, angle 1 - v radians, box top 30 v.
void pause_coin_tween_apply(void *owner, int index, float value);
