// The level draw: one frame of a level painted back to front (the tile
// layers, every drawn kind, the player, the rising coins, the signs and the
// photograph overlay), and the standard lights pass of a level. The order is
// the game's depth model; nothing else sorts sprites.
//
// Draw lines still waiting for their kinds' own draw functions, where they
// go: crumble blocks after the perch blocks, before the melt blocks.
#pragma once

struct game_state;
struct render_context;

// Draws the level onto the logical screen and advances the stage clock; the
// stage's own overlays come after it.
void level_draw(game_state *state, render_context *render);
// The lights slot of the stages with darkness: each light bitmap centred on
// its element, flame jumpers (four times over), fire bars, stage coins,
// effect sprites, ambient sprites; identifier 0 gives no light.
void level_draw_lights(game_state *state, render_context *render);
