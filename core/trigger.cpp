/*
 * Holds triggers as parallel arrays and fires each one once an edge passes its x, removing it by
 * moving the last entry into its slot.
 */
#include "core/trigger.h"

void trigger_add(trigger_list *list, trigger_fn fn, float a, float b, float x) {
    if (list->count >= TRIGGER_MAX) return;
    int i = list->count++;
    list->x[i] = x;
    list->a[i] = a;
    list->b[i] = b;
    list->fn[i] = fn;
}

void triggers_fire(void *owner, trigger_list *list, float edge_x) {
    for (int i = list->count - 1; i >= 0; i--) {
        // Written as a negated test, so a NaN edge or x never fires.
        if (!(edge_x > list->x[i])) continue;
        list->fn[i](owner, list->a[i], list->b[i]);
        // The entry moved down from the top was examined already, since the walk runs downward.
        int last = --list->count;
        list->x[i] = list->x[last];
        list->a[i] = list->a[last];
        list->b[i] = list->b[last];
        list->fn[i] = list->fn[last];
    }
}
