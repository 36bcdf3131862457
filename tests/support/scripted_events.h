// A scripted event source for driving the runner without a display: tests
// queue key, joystick and timer events, install the source, and run.
#pragma once
#include <allegro5/allegro.h>
#include <vector>

#include "core/events.h"

// Each event arrives on its own unless queued with `waiting`, which means it
// was already in the queue when the event before it was taken (so a timer
// before it makes no frame). The source closes when the script runs out.
struct scripted_events {
    std::vector<ALLEGRO_EVENT> events;
    std::vector<bool> waiting;
    size_t next = 0;
    int opened = 0, started = 0, closed = 0;
    bool fail_open = false;

    void timer(int frames = 1, bool waiting = false);
    void key(int keycode, bool down, bool waiting = false);
    void button(int button, bool down, bool waiting = false);
    void axis(int axis, float pos, bool waiting = false);
    void push(const ALLEGRO_EVENT &ev, bool waiting);
};

// Installs s as the event source until the guard goes out of scope.
struct scripted_events_guard {
    explicit scripted_events_guard(scripted_events *s);
    ~scripted_events_guard();
};
