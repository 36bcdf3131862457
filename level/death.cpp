#include "level/death.h"

namespace {
bool last_run_died = false;
}

void level_mark_died() { last_run_died = true; }
void level_clear_died() { last_run_died = false; }
bool level_last_run_died() { return last_run_died; }
void level_transition_bitmaps_create(render_context *) {}
void level_transition_bitmaps_destroy() {}
