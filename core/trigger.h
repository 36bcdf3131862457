// Trigger lists: deferred calls that fire once a moving x (the player's or
// the view's right edge) passes their x. Entries are kept in no order.
#pragma once

constexpr int TRIGGER_MAX = 1024;

using trigger_fn = void (*)(void *owner, float a, float b);

struct trigger_list {
    float x[TRIGGER_MAX];
    float a[TRIGGER_MAX];
    float b[TRIGGER_MAX];
    trigger_fn fn[TRIGGER_MAX];
    int count;
};

// Appends one entry; an add beyond TRIGGER_MAX is ignored.
void trigger_add(trigger_list *list, trigger_fn fn, float a, float b, float x);
// Fires and removes every entry whose x the edge has passed (strictly).
void triggers_fire(void *owner, trigger_list *list, float edge_x);
