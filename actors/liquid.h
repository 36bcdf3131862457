// The liquid surface of the water and lava stages: a band across the screen
// whose wavy top is drawn with splines, rising and sinking between two
// heights like a tide, splashing where the player or a leaper meets it and
// letting bubbles rise from a submerged player. It does not hurt: a player
// who sinks below the view falls out of it. Its record, liquid_surface, and
// its particles live in actors/water_drops.h.
//
// Outlives a state: the drawing's scroll phase (liquid_draw_reset for tests).
#pragma once
#include <allegro5/allegro.h>

#include "actors/water_drops.h"

struct game_state;
struct render_context;

// The surface at level_y, its lower bound, rising to upper_y and back at
// speed px a frame (0 keeps the level); the four spline points bob about it.
void liquid_spawn(game_state *state, float level_y, float upper_y, float speed,
                  render_context *render);
// Once a frame from the stage's tick: the bobbing, the tide, the splashes of
// the player and the leapers, and the player's bubbles.
void liquid_update(game_state *state);
// The surface line and the body below it, in screen pixels (no view offset),
// scrolling right a pixel a frame.
void liquid_draw(game_state *state, ALLEGRO_COLOR colour);
void liquid_draw_reset();
