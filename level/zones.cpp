#include "level/zones.h"

void zone_clear_dynamic(game_state *) {}
