// Stage 6-1's bird guide: a small figure standing on the ice who, the first
// time the player touches it, opens a typewriter dialogue about a bird at
// the top of the screen. While it talks the stage's tick runs the dialogue
// in place of the level update (the level stands still and the pause cannot
// open); jump moves to the next line, and a player who keeps pressing other
// buttons is told off and the talk starts over.
//
// Outlives a state: the guide's record, reset whole by each spawn.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/sprite.h"

struct game_state;
struct render_context;

constexpr int BIRD_GUIDE_LINES = 28;
extern const char *const BIRD_GUIDE_DIALOGUE[BIRD_GUIDE_LINES];

struct actor_bird_guide_statics {
    ::sprite sprite;
    ::box box;             // (2352, 96, 16, 16)
    uint8_t opened;        // the dialogue has opened in this run of the stage
    uint8_t talking;       // the dialogue is shown
    uint8_t line_complete; // every character of the line is shown
    int32_t tick;          // frames since the last typed character
    int32_t shown;         // characters of the line shown
    int32_t line;          // 0 to 27
    int32_t impatience;    // presses of other buttons counted
};

// The guide in place, its dialogue not yet opened.
void actor_bird_guide_spawn();
// Opens the dialogue the first time the player's box overlaps the guide.
void actor_bird_guide_check_touch(game_state *state);
bool actor_bird_guide_is_talking();
// One frame of the open dialogue: typing, impatience, the jump to the next line.
void actor_bird_guide_update_dialogue(game_state *state);
// The guide with view 0's offsets.
void actor_bird_guide_draw(game_state *state, render_context *render);
// The panel across the top of the screen with the line as far as it is typed.
void actor_bird_guide_draw_dialogue(render_context *render);
// The record itself, for tests.
actor_bird_guide_statics &actor_bird_guide_record();
