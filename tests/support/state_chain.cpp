/*
 * Drives a state_chain through app_run_state over one file-wide chain_run: run installs the source
 * and a clock on the chain's total ticks, then makes, runs and frees each state. wait sends due
 * keys, calls due hooks, then ticks, and closes once the current state reaches max_frames.
 */
#include "tests/support/state_chain.h"

#include "core/events.h"
#include "core/platform/clock.h"
#include "core/runner.h"
#include "level/death.h"
#include "tests/support/frame_clock.h"

namespace {
struct chain_run {
    state_chain *chain = nullptr;
    state_factory current = nullptr;
    game_state *state = nullptr;
    render_context *render = nullptr;
    int frame = 0;  // of the current state
    long total = 0; // of the whole chain, for the clock
    std::vector<bool> sent;
    std::vector<bool> hooked;
};
chain_run run_of;
int source_token;

// A key or hook counts the frames of its state, or of the whole chain.
template <class entry> bool due(const entry &e, const chain_run &r) {
    // Frames compare with <=, so an entry whose frame has passed still goes on the next wait; one
    // at frame 0 goes before the first tick.
    return e.state ? e.state == r.current && e.frame <= r.frame : e.frame <= r.total;
}
// A state's own keys and hooks go again in each state its factory makes;
// those of the whole chain go once.
template <class entry> void rearm(std::vector<bool> &done, const std::vector<entry> &list) {
    done.resize(list.size(), false);
    for (size_t i = 0; i < list.size(); i++)
        if (list[i].state) done[i] = false;
}

event_source *chain_open() {
    return reinterpret_cast<event_source *>(&source_token);
}
void chain_nothing(event_source *) {}

bool chain_wait(event_source *, ALLEGRO_EVENT *out) {
    chain_run &r = run_of;
    if (r.frame >= r.chain->max_frames) return false;
    *out = {};
    const std::vector<chain_key> &keys = r.chain->keys;
    // One key per wait, each returned without a tick, so several keys due at one frame all go
    // before that frame's tick.
    for (size_t i = 0; i < keys.size(); i++)
        if (!r.sent[i] && due(keys[i], r)) {
            r.sent[i] = true;
            out->type = keys[i].down ? ALLEGRO_EVENT_KEY_DOWN : ALLEGRO_EVENT_KEY_UP;
            out->keyboard.keycode = keys[i].keycode;
            return true;
        }
    const std::vector<chain_hook> &hooks = r.chain->hooks;
    for (size_t i = 0; i < hooks.size(); i++)
        if (!r.hooked[i] && due(hooks[i], r)) {
            r.hooked[i] = true;
            // All due hooks run within this one wait, before the tick they precede, and send no
            // event themselves.
            hooks[i].call(r.state, r.render);
        }
    out->type = ALLEGRO_EVENT_TIMER;
    r.frame++;
    r.total++;
    return true;
}
bool chain_empty(event_source *) {
    // Empty every time: no event counts as already queued.
    return true;
}
const event_source_ops CHAIN_EVENTS = {chain_open, chain_nothing, chain_nothing, chain_wait,
                                       chain_empty};

} // namespace

void state_chain::run(state_factory first, state_factory stop, profile *prof,
                      render_context *render, audio_context *audio) {
    run_of = {};
    run_of.chain = this;
    run_of.render = render;
    events_set(&CHAIN_EVENTS);
    frame_clock_set(&run_of.total);
    level_transition_bitmaps_create(render);
    state_factory next = first;
    while (next && next != stop && ran.size() < max_states) {
        game_state *s = next();
        // stopped_at then names this factory, which made no state.
        if (!s) break;
        // The runner's state carries next; a state that changes it picks the chain's next factory,
        // and left alone the same factory runs again, which max_states bounds.
        s->next = next;
        run_of.current = next;
        run_of.frame = 0;
        run_of.state = s;
        rearm(run_of.sent, keys);
        rearm(run_of.hooked, hooks);
        app_run_state(s, render, audio, prof);
        ran.push_back(next);
        frames.push_back(run_of.frame);
        next = s->next;
        state_free(s);
    }
    stopped_at = next;
    level_transition_bitmaps_destroy();
    clock_set(nullptr);
    events_set(nullptr);
}
