/*
 * Supplies the runner's events through a swappable table whose default opens a 60 Hz timer and a
 * queue per source, registers input devices and starts the timer only when started, and frees both
 * on close.
 */
#include "core/events.h"

#include <new>

struct event_source {
    ALLEGRO_TIMER *timer;
    ALLEGRO_EVENT_QUEUE *queue;
};

namespace {
constexpr double FRAME_SECONDS = 1.0 / 60.0;

void queue_close(event_source *src) {
    if (src->queue) al_destroy_event_queue(src->queue);
    if (src->timer) al_destroy_timer(src->timer);
    delete src;
}

event_source *queue_open() {
    event_source *src = new (std::nothrow) event_source{};
    if (!src) return nullptr;
    src->timer = al_create_timer(FRAME_SECONDS);
    // The queue is made only after the timer, so a null queue covers both failures and one close
    // path frees whatever was made.
    if (src->timer) src->queue = al_create_event_queue();
    if (!src->queue) {
        queue_close(src);
        return nullptr;
    }
    return src;
}

void queue_start(event_source *src) {
    al_register_event_source(src->queue, al_get_timer_event_source(src->timer));
    if (al_is_keyboard_installed())
        al_register_event_source(src->queue, al_get_keyboard_event_source());
    if (al_is_joystick_installed())
        al_register_event_source(src->queue, al_get_joystick_event_source());
    al_start_timer(src->timer);
}

bool queue_wait(event_source *src, ALLEGRO_EVENT *out) {
    al_wait_for_event(src->queue, out);
    // The queue never closes, so this returns true every time; a run ends here only when another
    // source is installed.
    return true;
}

bool queue_empty(event_source *src) {
    return al_is_event_queue_empty(src->queue);
}

constexpr event_source_ops QUEUE_SOURCE = {queue_open, queue_start, queue_close, queue_wait,
                                           queue_empty};
const event_source_ops *current = &QUEUE_SOURCE;
} // namespace

const event_source_ops *events_get() {
    return current;
}
void events_set(const event_source_ops *ops) {
    current = ops ? ops : &QUEUE_SOURCE;
}
