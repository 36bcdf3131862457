// The goal line of a level and what crossing it does: the goal test at the
// end of every level update, the walk out of the view in the scripted phase
// that follows, and the found-item message of the stage-clear screen. The
// level's look lives here too, beside the goal the build interface sets.
#pragma once
#include <cstdint>

struct game_state;
struct profile;

enum level_style_kind { STYLE_BY_WORLD = 0, STYLE_CAVE = 1, STYLE_CASTLE = 2 };

struct level_goal {
    float x, y;      // level pixels; the goal's ground lies at y + 16
    uint8_t enabled; // 0 until level_set_goal
};

constexpr float GOAL_FLOOR_MARGIN = 18.0f; // a body this far below goal.y is under the floor
constexpr float GOAL_GROUND = 16.0f;       // goal.y to the ground the player walks out on
constexpr float GOAL_LEAVE = 54.0f;        // px past the goal line the player is gone
constexpr float GOAL_WALK_SPEED = 0.5f;    // px a frame on the ground
constexpr float GOAL_DROP_SPEED = 3.0f;    // px a frame straight down in the air

// The level update's last step: once the alive player's box crosses the goal
// line above the goal's floor in PHASE_MAIN, stops the clock, records the
// clear times of the profile copy's stage, may turn the exit into an unlock
// screen, queues the victory sound and switches to the walk out (PHASE_SCRIPTED).
void level_check_goal(game_state *state);
// Tick slot 2 after the goal: walks the player right; once it is past the
// goal by GOAL_LEAVE, hides it and hands over to the stage-clear screen.
void level_walk_to_exit(game_state *state);
// What the player has found of the profile's current stage, ever; "" when
// the stage has nothing to find or it is not found. Any world or stage.
const char *level_clear_message(const profile *p);
