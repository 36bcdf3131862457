// The two rooms behind stage 6-4's pipes, both over water and both
// restarting 6-4 on a death. The trap room: one long ice block melting
// between two walls that reach the top, with no way out but the fall. The
// end section: six melting blocks rising as a staircase to the goal, which
// clears 6-4; its layout's coin index continues 6-4's numbers. Their
// layouts are stages/data/stage_6_4_room_trap.stg and
// stage_6_4_room_goal.stg.
//
// The rooms keep no statics.
#pragma once

struct game_state;
struct render_context;
struct audio_context;

// The rooms' factories: null when the state cannot be allocated.
game_state *stage_6_4_room_trap_new();
game_state *stage_6_4_room_goal_new();
void stage_6_4_room_trap_setup(game_state *state, render_context *render, audio_context *audio);
void stage_6_4_room_goal_setup(game_state *state, render_context *render, audio_context *audio);
