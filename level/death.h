// Death, restart and the death intro: the mark that the last state ended in a
// death, and the two scratch bitmaps that capture the last frame. These
// outlive a state.
#pragma once

struct render_context;

void level_mark_died();
void level_clear_died();
bool level_last_run_died();
// The two logical-screen-sized scratch bitmaps, kept for the whole run.
void level_transition_bitmaps_create(render_context *render);
void level_transition_bitmaps_destroy();
