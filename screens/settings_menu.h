// The settings menu: the title's fourth sub-screen, a column of controls,
// music volume, sound volume and return sliding up over the background. The
// volumes change while left/right is held and last for the run. One record
// for the run; settings_menu_build resets all but test_sound_delay.
#pragma once
#include <cstdint>

#include "screens/menu.h"

struct audio_context;
struct game_state;
struct render_context;

struct settings_menu_statics {
    audio_context *audio;
    render_context *render;
    game_state *state; // the title's
    menu settings_menu;
    uint8_t closing;
    float panel_y;            // top of the first item; 270 built, 90 in place
    int32_t test_sound_delay; // ticks until the sound-volume test sample; 0 idle
};

extern settings_menu_statics settings_menu_s;

void settings_menu_bind(game_state *state, render_context *render, audio_context *audio);
void settings_menu_build();
void settings_menu_input(game_state *bindings);
void settings_menu_tick(game_state *state);
void settings_menu_draw(render_context *render);

void settings_menu_item_controls(menu *m, game_state *bindings);
void settings_menu_item_return(menu *m, game_state *bindings);
void settings_menu_item_music_frame(game_state *bindings);
void settings_menu_item_sound_frame(game_state *bindings);
void settings_menu_item_music_draw(float x, float y, int selected);
void settings_menu_item_sound_draw(float x, float y, int selected);

// The volume bar the settings and pause menus draw beneath a volume row:
// nothing at 0.01 or below.
void volume_bar_draw(float volume, float x, float y, int selected);
// One frame of a held volume row: -0.01 for left, then +0.01 for right, each
// handed to set (which ignores values outside 0..1). with_menu_keys adds the
// menu's left/right actions. True when a step was made.
bool volume_step(game_state *bindings, audio_context *audio, float (*get)(const audio_context *),
                 void (*set)(audio_context *, float), bool with_menu_keys);
