// The stage-clear tally: after the goal walk-out the running stage turns into
// the tally in its scripted phase. The frozen stage darkens, confetti glows
// on a grid, a green box grows with a wobble and fills with the coins, the
// deaths since the map (counted up), the time, the swag and a ranking; ten
// seconds later the stage counts as cleared, the slot is saved and the state
// ends towards exit_next or the world map. In the chained run the same
// timeline runs behind a plain text screen, nothing is saved and the profile
// moves on to the next stage.
//
// Outlives a state: stage_clear_screen (reset, but for the box size, the
// confetti pictures and alphas, by stage_clear_enter; stage_clear_reset puts
// all of it back to program start for tests).
#pragma once
#include <cstdint>

#include "core/timer.h"
#include "core/tween.h"

struct game_state;
struct render_context;

constexpr int CONFETTI_COLUMNS = 32, CONFETTI_ROWS = 13;
constexpr int CONFETTI_CELLS = CONFETTI_COLUMNS * CONFETTI_ROWS; // cell (c, r) is c * 13 + r
constexpr float CONFETTI_PITCH = 20.0f;                          // pixels

struct stage_clear_record {
    int32_t confetti_picture[CONFETTI_CELLS]; // BMP_* of each cell
    int32_t confetti_state[CONFETTI_CELLS];   // 0 free, 1 rising, 2 fading
    float confetti_alpha[CONFETTI_CELLS];     // 0 to just above 1
    tween box_tween;                          // grows the box
    float half_width, half_height;            // pixels; always equal
    float fade;                               // the black overlay's alpha; drives the timeline
    int32_t shown_deaths;                     // the count-up so far
    ::timer step_timer;                       // labels, values, count-up
    uint8_t title_shown, labels_shown, values_shown;
    float rank_angle; // radians
    float rank_scale;
};
extern stage_clear_record stage_clear_screen;
void stage_clear_reset();

// Called once by the goal walk-out; the state stays in PHASE_SCRIPTED. Opens
// the next world after a fifth stage, re-slots the state for the tally and
// resets the timeline.
void stage_clear_enter(game_state *state);
// Tick slot of PHASE_SCRIPTED during the tally.
void stage_clear_tick(game_state *state);
// Draw slot of PHASE_SCRIPTED outside the chained run, and inside it.
void stage_clear_draw(game_state *state, render_context *render);
void stage_clear_draw_run(game_state *state, render_context *render);
// The "Swag" percentage: 0 with nothing collected, 100 when the stage hands
// out no coin numbers or has no coin total, else collected * 100 / total.
int32_t stage_clear_swag_percent(const game_state *state);
// The ranking picture (BMP_*) for a percentage.
int32_t stage_clear_rank_bitmap(int32_t percent);

// The timeline's steps, installed as tween and timer callbacks.
void stage_clear_box_apply(void *owner, int index, float value);
void stage_clear_show_title(void *owner, int index, float value);
void stage_clear_show_labels(void *owner, int index);
void stage_clear_show_values(void *owner, int index);
void stage_clear_count_step(void *owner, int index);
void stage_clear_finish(void *owner, int index);
