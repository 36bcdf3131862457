#include "level/death.h"

#include "level/standins.h"

void level_mark_died() {
    level_died_last_run = 1;
}
void level_clear_died() {
    level_died_last_run = 0;
}
bool level_last_run_died() {
    return level_died_last_run != 0;
}
void level_transition_bitmaps_create(render_context *) {}
void level_transition_bitmaps_destroy() {}
