// What the engine needs of the front end, the world map and the screens:
// the factories it names as successors and the operations it calls. The
// title, file select and pause have their own headers; the rest are
// stand-ins here until their screens land.
#pragma once
#include "core/state.h"
#include "level/clock.h" // the stage clock, which the map, the intro and the pause use
#include "screens/filesel.h"
#include "screens/lives.h"
#include "screens/map.h"
#include "screens/pause.h"
#include "screens/scene_intro.h"
#include "screens/stage_clear.h"
#include "screens/title.h"
#include "stages/world1/stage_1_1.h"

struct render_context;
struct audio_context;

game_state *unlock_brimvi_new();
game_state *unlock_krobb_new();
game_state *unlock_skavvit_new();
game_state *unlock_grenzel_new();
// The controls screen: returns to the title.
game_state *controls_menu_new();

// Creates "photographs" with "world_1" to "world_8" and "misc"; failures ignored.
void photo_make_folders();
// Saves the last presented frame as a photograph; failure only reported.
void photo_save(int world);
// Until the photographs screen exists: how often photo_save ran, and its world.
extern int photo_save_calls, photo_save_world;

// The per-user folder ("<documents>/vornhalt") joined with a relative path,
// written into out; false when it does not fit.
bool user_path(char *out, int size, const char *relative);
