// What the engine needs of the front end, the world map and the screens:
// the factories it names as successors and the operations it calls.
#pragma once
#include "core/state.h"
#include "level/clock.h" // the stage clock, which the map, the intro and the pause use
#include "screens/controls_menu.h"
#include "screens/filesel.h"
#include "screens/lives.h"
#include "screens/map.h"
#include "screens/pause.h"
#include "screens/photographs.h"
#include "screens/scene_intro.h"
#include "screens/stage_clear.h"
#include "screens/title.h"
#include "screens/unlock_screens.h"
#include "stages/world1/stage_1_1.h"
