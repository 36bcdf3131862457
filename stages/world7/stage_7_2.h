// Stage 7-2: 220 x 17 tiles of one-way platforms over open gaps. From x 592
// on, chasers rain in from above the view every 61 frames until a drop finds
// the player past x 1632; near the end a teleport pipe sets the player down
// from above the goal, and in normal play an eggplant hides behind a cloud
// that fades while the player stands in it. Its layout (the terrain, shell
// walkers, launchers, hovering patrollers and the goal) is
// stages/data/stage_7_2.stg; this file adds the player start, the coins, the
// pipe, the cloud, the eggplant and the chase.
//
// Outlives a state: the chase's countdown and slot. A later run of the stage
// goes on from them (its first drop waits out what is left and the offsets go
// on in turn); the setup restarts only the phase. The eggplant's record is its
// actor's.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// 0 waiting for the player, 1 dropping chasers, 2 over.
extern int stage_7_2_chase_phase;
// Frames left before the next drop.
extern int stage_7_2_chase_countdown;
// Which of STAGE_7_2_DROP_OFFSETS the next drop takes.
extern int stage_7_2_chase_slot;
// How far right of view 0's left edge each drop enters, in turn.
constexpr float STAGE_7_2_DROP_OFFSETS[] = {100.0f, 300.0f, 200.0f, 150.0f, 250.0f, 400.0f};

// The stage's factory: null when the state cannot be allocated.
game_state *stage_7_2_new();
void stage_7_2_setup(game_state *state, render_context *render, audio_context *audio);
// Tick slot 0: the chase (on the player as the last frame left it), the
// level, the eggplant.
void stage_7_2_tick(game_state *state);
// Draw slot 0: the sky, the skyline, the eggplant, then the level with the
// cloud over it.
void stage_7_2_draw(game_state *state, render_context *render);
// One step of the chase alone.
void stage_7_2_chase_step(game_state *state);
// All three chase statics back to 0, as in a fresh program; for tests.
void stage_7_2_statics_reset();
