// What the engine needs of the front end, the world map and the screens:
// the factories it names as successors and the operations it calls. The
// title, file select and pause have their own headers; the rest are
// stand-ins here until their screens land.
#pragma once
#include "core/state.h"
#include "screens/filesel.h"
#include "screens/lives.h"
#include "screens/pause.h"
#include "screens/scene_intro.h"
#include "screens/stage_clear.h"
#include "screens/title.h"
#include "stages/world1/stage_1_1.h"

struct render_context;
struct audio_context;

game_state *map_new();
game_state *unlock_brimvi_new();
game_state *unlock_krobb_new();
game_state *unlock_skavvit_new();
game_state *unlock_grenzel_new();
// The controls screen: returns to the title.
game_state *controls_menu_new();

// The stage clock (minutes and seconds of play in a stage).
void level_clock_start();
void level_clock_stop();
bool level_clock_running();
int level_clock_minutes();
int level_clock_seconds();

// Creates "photographs" with "world_1" to "world_8" and "misc"; failures ignored.
void photo_make_folders();
// Saves the last presented frame as a photograph; failure only reported.
void photo_save(int world);
// Until the photographs screen exists: how often photo_save ran, and its world.
extern int photo_save_calls, photo_save_world;

// The per-user folder ("<documents>/vornhalt") joined with a relative path,
// written into out; false when it does not fit.
bool user_path(char *out, int size, const char *relative);
