/*
 * Plays recorded routes through the real runner by standing in for its event source and stage
 * clock, and reads and writes the route text. ROUTE_KEYS ties each route bit to its letter, action
 * and default key. route_feed_run points the thread-local running at a feed for the length of one
 * state, so feed_wait and feed_seconds act on that feed. feed_wait asks the feed's driver for
 * keys, sends the key changes, then a timer tick. route_play supplies a cursor as that driver. The
 * events and clock only go to the feeds while a route_feed_guard lives.
 */
#include "tests/stages/routes.h"

#include <allegro5/allegro.h>

#include <cstdio>
#include <optional>
#include <sstream>

#include "core/events.h"
#include "core/input.h"
#include "core/render.h"
#include "core/runner.h"
#include "level/clock.h"
#include "level/death.h"
#include "tests/level/level_fixture.h"
#include "tests/support/game_assets.h"
#include "tests/support/still_clock.h"

namespace {
// Each key's action and that action's default key: a fresh user folder has
// no "controls.dat", so these are what the runner binds.
struct route_key_info {
    uint8_t bit;
    char letter;
    int action;
    int keycode;
};
constexpr route_key_info ROUTE_KEYS[ROUTE_KEY_COUNT] = {
    {ROUTE_RIGHT, 'R', ACTION_RIGHT, ALLEGRO_KEY_RIGHT},
    {ROUTE_LEFT, 'L', ACTION_LEFT, ALLEGRO_KEY_LEFT},
    {ROUTE_UP, 'U', ACTION_UP, ALLEGRO_KEY_UP},
    {ROUTE_DOWN, 'D', ACTION_DOWN, ALLEGRO_KEY_DOWN},
    {ROUTE_JUMP, 'J', ACTION_JUMP, ALLEGRO_KEY_X},
    {ROUTE_RUN, 'B', ACTION_RUN, ALLEGRO_KEY_Z},
};

// The feed of the state running on this thread; the event source and the
// stage clock have no other way to it. The route recorder runs one runner a
// thread.
thread_local route_feed *running = nullptr;
// Its address serves as the event source handle; the feed functions ignore the handle.
int token;

event_source *feed_open() {
    return reinterpret_cast<event_source *>(&token);
}
void feed_nothing(event_source *) {}
bool feed_empty(event_source *) {
    return true;
}

// The driver is asked once per frame, on the first call after a tick; false from it closes the
// source. Each later call hands out one change of held key, in table order, until held equals
// wanted, then the tick. Held R and wanted J gives R up, J down, then the timer.
bool feed_wait(event_source *, ALLEGRO_EVENT *out) {
    route_feed &f = *running;
    if (!f.asked) {
        if (!f.driver(&f, f.state)) return false;
        f.asked = true;
    }
    *out = {};
    for (const route_key_info &k : ROUTE_KEYS) {
        const uint8_t now = f.held & k.bit, want = f.wanted & k.bit;
        if (now == want) continue;
        out->type = want ? ALLEGRO_EVENT_KEY_DOWN : ALLEGRO_EVENT_KEY_UP;
        out->keyboard.keycode = k.keycode;
        // The bit differs from wanted here, so flipping it brings held into line for this key.
        f.held = static_cast<uint8_t>(f.held ^ k.bit);
        return true;
    }
    out->type = ALLEGRO_EVENT_TIMER;
    f.asked = false;
    f.frames++;
    return true;
}
const event_source_ops FEED_EVENTS = {feed_open, feed_nothing, feed_nothing, feed_wait, feed_empty};

int guard_depth = 0;
std::optional<still_clock_guard> still;

// Whole seconds at 60 frames a second: 150 ticks read as 2. With no feed running the clock reads
// 0.
int64_t feed_seconds() {
    return running ? running->frames / 60 : 0;
}

// The play of one route: its keys from the first main-phase frame on.
struct route_cursor {
    const route *r = nullptr;
    int limit = 0;
    bool started = false;
    int frame = 0; // main-phase frames run
    size_t step = 0;
    int into_step = 0;
    route_outcome out;
    void (*look)(const game_state *, void *) = nullptr;
    void *user = nullptr;
};

// The first look at the state once its phase has left the main phase.
void cursor_look(route_cursor &c, const game_state *s) {
    // Fires once, on the first look after the main phase began and then was left. goal_frame takes
    // the main-phase frames counted so far.
    if (!c.started || c.out.goal_frame >= 0 || s->phase == PHASE_MAIN) return;
    c.out.goal_frame = c.frame;
    if (c.look) c.look(s, c.user);
}

// Covers a state that ends in the frame it leaves the main phase, when no driver call follows.
void cursor_finished(route_feed *feed, const game_state *s) {
    cursor_look(*static_cast<route_cursor *>(feed->user), s);
}

bool cursor_drive(route_feed *feed, game_state *s) {
    route_cursor &c = *static_cast<route_cursor *>(feed->user);
    // limit counts every tick of the state, those before the main phase too; false ends the state.
    if (feed->frames >= c.limit) return false;
    // Latches: once the main phase has been seen, the route plays even if the phase changes.
    if (!c.started) c.started = s->phase == PHASE_MAIN;
    if (!c.started) {
        feed->wanted = 0;
        return true;
    }
    cursor_look(c, s);
    const route &r = *c.r;
    // A step of 0 frames is passed over at once, and an exhausted step gives way to the next.
    while (c.step < r.size() && c.into_step >= r[c.step].frames) {
        c.step++;
        c.into_step = 0;
    }
    // After the goal, or past the last step, nothing is held.
    const bool keys_on = c.out.goal_frame < 0 && c.step < r.size();
    feed->wanted = keys_on ? r[c.step].keys : 0;
    if (keys_on) c.into_step++;
    if (c.out.goal_frame < 0) c.frame++;
    return true;
}
} // namespace

int route_key_action(int k) {
    return ROUTE_KEYS[k].action;
}

// Runs of equal keys merge: 3 R, 2 R, 1 -, 4 LJ gives "5 R", "1 -", "4 LJ". Letters come in table
// order.
std::string route_format(const route &r) {
    std::string out;
    for (size_t k = 0; k < r.size();) {
        int frames = 0;
        size_t n = k;
        for (; n < r.size() && r[n].keys == r[k].keys; n++)
            frames += r[n].frames;
        std::string keys;
        for (const route_key_info &info : ROUTE_KEYS)
            if (r[k].keys & info.bit) keys += info.letter;
        out += std::to_string(frames) + " " + (keys.empty() ? "-" : keys) + "\n";
        k = n;
    }
    return out;
}

// out is cleared first; on failure it keeps the steps read before the bad line. Blank lines are
// skipped but still counted in n.
bool route_parse(const std::string &text, route *out, int *bad_line) {
    out->clear();
    std::istringstream in(text);
    std::string line;
    for (int n = 1; std::getline(in, line); n++) {
        if (line.empty()) continue;
        std::istringstream words(line);
        route_step st{};
        std::string keys, rest;
        bool ok =
            static_cast<bool>(words >> st.frames >> keys) && !(words >> rest) && st.frames > 0;
        if (ok && keys != "-")
            for (char ch : keys) {
                bool known = false;
                for (const route_key_info &info : ROUTE_KEYS)
                    if (ch == info.letter && !(st.keys & info.bit)) {
                        st.keys = static_cast<uint8_t>(st.keys | info.bit);
                        known = true;
                    }
                ok = ok && known;
            }
        if (!ok) {
            if (bad_line) *bad_line = n;
            return false;
        }
        out->push_back(st);
    }
    return true;
}

int route_frames(const route &r) {
    int n = 0;
    for (const route_step &st : r)
        n += st.frames;
    return n;
}

route route_read(const std::string &name) {
    route r;
    // A malformed file gives an empty route, not the steps before the bad line.
    if (!route_parse(fixture_text(("routes/" + name + ".txt").c_str()), &r, nullptr)) r.clear();
    return r;
}

bool route_write(const std::string &name, const route &r) {
    // Written into the source tree's fixtures, not the build directory.
    const std::string path =
        std::string(VORNHALT_SOURCE_DIR) + "/tests/fixtures/routes/" + name + ".txt";
    FILE *f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    const std::string text = route_format(r);
    const bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    // True only when every byte went out and the close succeeded.
    return std::fclose(f) == 0 && ok;
}

state_factory route_feed_run(route_feed *feed, state_factory factory, profile *prof,
                             render_context *render, audio_context *audio) {
    game_state *s = factory();
    if (!s) return nullptr;
    // The state starts out naming its own factory as successor; whatever next holds when the
    // runner returns is what is returned.
    s->next = factory;
    feed->state = s;
    feed->held = feed->wanted = 0;
    feed->asked = false;
    feed->frames = 0;
    // The enclosing feed is put back afterwards, so runs can nest on one thread.
    route_feed *outer = running;
    running = feed;
    app_run_state(s, render, audio, prof);
    // Called while the state still exists and this feed is still running.
    if (feed->finished) feed->finished(feed, s);
    running = outer;
    const state_factory next = s->next;
    state_free(s);
    feed->state = nullptr;
    return next;
}

route_feed_guard::route_feed_guard() {
    // Only the outermost guard installs the still clock, the feed events and the frame clock.
    if (guard_depth++ > 0) return;
    still.emplace();
    events_set(&FEED_EVENTS);
    level_clock_set_time_source(feed_seconds);
}

route_feed_guard::~route_feed_guard() {
    if (--guard_depth > 0) return;
    level_clock_set_time_source(nullptr);
    events_set(nullptr);
    still.reset();
}

route_outcome route_play(state_factory factory, profile *prof, const route &r,
                         render_context *render, audio_context *audio, int limit,
                         void (*look)(const game_state *, void *), void *user) {
    // The cursor lives on this stack frame; feed.user points at it only for the run.
    route_cursor c{};
    c.r = &r;
    c.limit = limit;
    c.look = look;
    c.user = user;
    route_feed feed;
    feed.driver = cursor_drive;
    feed.finished = cursor_finished;
    feed.user = &c;
    route_feed_guard guard;
    c.out.next = route_feed_run(&feed, factory, prof, render, audio);
    return c.out;
}

render_context *route_render_create(audio_context **audio) {
    // Set before the offscreen render and the assets are made, so every bitmap they make is a
    // memory bitmap.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render_context *render = render_create_offscreen(480, 270);
    if (!render) return nullptr;
    *audio = game_assets_load(render, std::string(VORNHALT_BINARY_DIR) + "/res.big");
    if (!*audio) {
        // A failed asset load also frees the render, so the caller gets null with nothing to
        // release.
        render_destroy(render);
        return nullptr;
    }
    route_render_shrink(render);
    return render;
}

void route_render_shrink(render_context *render) {
    // The screen and effect buffers are replaced with 1 x 1 bitmaps, so drawing still runs while
    // its pixels are clipped away.
    al_destroy_bitmap(render->screen);
    al_destroy_bitmap(render->effect);
    render->screen = al_create_bitmap(1, 1);
    render->effect = al_create_bitmap(1, 1);
    render->fps = 60.0;
    level_transition_bitmaps_create(render);
}

void route_render_destroy(render_context *render, audio_context *audio) {
    // The transition bitmaps go first, then the assets with the render.
    level_transition_bitmaps_destroy();
    game_assets_release(render, audio);
}
