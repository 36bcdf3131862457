// What the engine needs of the front end, the world map and the screens:
// the factories it names as successors and the operations it calls.
#pragma once
#include "core/state.h"

struct render_context;
struct audio_context;

game_state *title_new();
game_state *map_new();
game_state *unlock_brimvi_new();
game_state *unlock_krobb_new();
game_state *unlock_skavvit_new();
game_state *unlock_grenzel_new();

// Creates "savegames" and "config" in the per-user folder; failures ignored.
void filesel_make_folders();
// Creates "photographs" with "world_1" to "world_8" and "misc"; failures ignored.
void photo_make_folders();
// "game_a.sav", "game_b.sav" or "game_c.sav" for the chosen slot.
const char *filesel_slot_file_name();
// The chosen save slot (0 to 2); any other value names the first slot.
void filesel_set_slot(int slot);
void pause_menu_build(render_context *render, audio_context *audio, game_state *state);
void pause_open(game_state *state);
// Saves the last presented frame as a photograph; failure only reported.
void photo_save(int world);
// Until the photographs screen exists: how often photo_save ran, and its world.
extern int photo_save_calls, photo_save_world;
// Ends the state towards the lives screen, which goes on to restart.
void lives_goto(game_state *state, state_factory restart);
// The lives and restart the lives screen was given.
int lives_left();
state_factory lives_restart();
void stage_clear_enter(game_state *state);

// The per-user folder ("<documents>/vornhalt") joined with a relative path,
// written into out; false when it does not fit.
bool user_path(char *out, int size, const char *relative);
