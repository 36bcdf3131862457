// Where the runner's events come from. The game uses a 60 Hz timer plus an
// event queue fed by the keyboard and joysticks; tests install a scripted
// source and drive the runner without a display.
#pragma once
#include <allegro5/allegro.h>

struct event_source;

struct event_source_ops {
    // Makes a source for one state; null on failure.
    event_source *(*open)();
    // Connects the keyboard and joysticks and starts the timer.
    void (*start)(event_source *src);
    void (*close)(event_source *src);
    // Blocks for the next event; false when the source has closed for good.
    bool (*wait)(event_source *src, ALLEGRO_EVENT *out);
    // Whether no further event is waiting right now.
    bool (*empty)(event_source *src);
};

// The source in use; never null.
const event_source_ops *events_get();
// Installs a source (tests); null restores the timer and queue.
void events_set(const event_source_ops *ops);
