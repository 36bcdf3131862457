/*
 * Plays a scripted_events script as the event source: the guard points one file-wide pointer at
 * the script and installs the operations, which all read or count through it, so only one script
 * is active at a time. wait hands out events in order and empty reports whether the next one was
 * queued as waiting.
 */
#include "tests/support/scripted_events.h"

namespace {
scripted_events *active = nullptr;

int token; // the source needs no state of its own; any distinct address will do

::event_source *open() {
    if (active->fail_open) return nullptr;
    active->opened++;
    // Every open returns the same token address.
    return reinterpret_cast<::event_source *>(&token);
}
void start(::event_source *) {
    active->started++;
}
void close(::event_source *) {
    active->closed++;
}
bool wait(::event_source *, ALLEGRO_EVENT *out) {
    if (active->next >= active->events.size()) return false;
    *out = active->events[active->next++];
    return true;
}
bool empty(::event_source *) {
    // True at the end of the script or when the next event was not pushed as waiting; only waiting
    // events read as already queued.
    return active->next >= active->events.size() || !active->waiting[active->next];
}

constexpr event_source_ops SCRIPTED = {open, start, close, wait, empty};

ALLEGRO_EVENT make(ALLEGRO_EVENT_TYPE type) {
    // Zeroing leaves every field but the type at zero, timestamp and source included.
    ALLEGRO_EVENT ev{};
    ev.type = type;
    return ev;
}
} // namespace

void scripted_events::push(const ALLEGRO_EVENT &ev, bool w) {
    events.push_back(ev);
    waiting.push_back(w);
}

void scripted_events::timer(int frames, bool w) {
    for (int i = 0; i < frames; i++)
        push(make(ALLEGRO_EVENT_TIMER), w);
}

void scripted_events::key(int keycode, bool down, bool w) {
    ALLEGRO_EVENT ev = make(down ? ALLEGRO_EVENT_KEY_DOWN : ALLEGRO_EVENT_KEY_UP);
    ev.keyboard.keycode = keycode;
    push(ev, w);
}

void scripted_events::button(int b, bool down, bool w) {
    ALLEGRO_EVENT ev =
        make(down ? ALLEGRO_EVENT_JOYSTICK_BUTTON_DOWN : ALLEGRO_EVENT_JOYSTICK_BUTTON_UP);
    ev.joystick.button = b;
    push(ev, w);
}

void scripted_events::axis(int a, float pos, bool w) {
    ALLEGRO_EVENT ev = make(ALLEGRO_EVENT_JOYSTICK_AXIS);
    ev.joystick.axis = a;
    ev.joystick.pos = pos;
    push(ev, w);
}

scripted_events_guard::scripted_events_guard(scripted_events *s) {
    active = s;
    events_set(&SCRIPTED);
}

scripted_events_guard::~scripted_events_guard() {
    events_set(nullptr);
    active = nullptr;
}
