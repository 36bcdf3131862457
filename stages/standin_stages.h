// Stand-ins for the stages and castles the world map leads to before they
// exist: one generic stage (a short flat floor between two walls, the player
// at the left, a goal about 300 pixels to the right) behind a thin factory
// under each real name. A stage that lands deletes its line here.
#pragma once
#include "screens/music.h"

struct game_state;

// The generic stand-in stage with the music of the stage it stands for, shown
// as stage (world + 1)-(stage + 1) of the profile copy; null when it cannot be
// allocated.
game_state *standin_stage_new(music_desc_fn music);

game_state *stage_8_1_new();
game_state *stage_8_2_new();
game_state *stage_8_3_new();
game_state *stage_8_4_new();
game_state *stage_9_1_new();
game_state *stage_9_2_new();
game_state *stage_9_3_new();
game_state *stage_9_4_new();
game_state *stage_9_5_new();
game_state *warp_room_4_new();
game_state *warp_room_8_new();
