// Castle 8-5's final room, behind the doors of room D and the spare room: no
// lava and no music of its own (the castle's plays on), a hall of curtains
// and a cage around the princess, a cream exit panel that opens with a warp
// as the player passes her, and the goal that ends the castle. After the
// tally: her unlock screen, the map in New Game Plus, stage 9-1 in the run.
//
// Outlives a state: castle_8_final_exit_panel_width, set to 0 by every setup.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

extern float castle_8_final_exit_panel_width; // px; 0 while closed

game_state *castle_8_final_new();
void castle_8_final_setup(game_state *state, render_context *render, audio_context *audio);
// The level, then the panel: it opens the first frame the player's right
// edge is past the princess and widens 0.5 px a frame up to 16.
void castle_8_final_tick(game_state *state);
void castle_8_final_draw(game_state *state, render_context *render);
void castle_8_final_lights(game_state *state, render_context *render);
