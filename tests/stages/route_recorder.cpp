#include "tests/stages/route_recorder.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <random>
#include <thread>
#include <unordered_map>
#include <unordered_set>

#include "core/state.h"
#include "core/statics.h"
#include "tests/stages/route_branch.h"

namespace {
// What a run of keys is made of: the keys held, weighted towards going on,
// and how long each is held, short ones most (a choice every frame or two
// lands a hop on a 16 px block and jumps again within the ground grace).
struct weighted_keys {
    uint8_t keys;
    int weight;
};
constexpr weighted_keys CHOICES[] = {
    {ROUTE_RIGHT, 8},
    {ROUTE_RIGHT | ROUTE_RUN, 10},
    {ROUTE_RIGHT | ROUTE_JUMP, 8},
    {ROUTE_RIGHT | ROUTE_JUMP | ROUTE_RUN, 10},
    {0, 4},
    {ROUTE_JUMP, 3},
    {ROUTE_LEFT, 3},
    {ROUTE_LEFT | ROUTE_RUN, 3},
    {ROUTE_LEFT | ROUTE_JUMP, 3},
    {ROUTE_LEFT | ROUTE_JUMP | ROUTE_RUN, 3},
    {ROUTE_DOWN, 4},
    {ROUTE_UP, 2},
    {ROUTE_RIGHT | ROUTE_UP, 1},
    {ROUTE_LEFT | ROUTE_UP, 1},
};
constexpr int HOLDS[] = {1, 1, 2, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 30, 45, 60};
constexpr float REPEAT_CHANCE = 0.3f;      // the next step keeps the keys (a longer hold)
constexpr int RUN_MIN = 10, RUN_SPAN = 70; // frames of one run from a cell
constexpr float FRONT_CHANCE = 0.6f;       // a run starts from the cells furthest on
constexpr float FRONT_SHARE = 0.03f;       // ... the best this share of them
constexpr double REPORT_SECONDS = 15.0;

using clock_type = std::chrono::steady_clock;

// One runner on a thread of its own, held between frames in its driver.
struct lane {
    const route_row *row = nullptr;
    profile start{}; // what the runner hands the state
    render_context *render = nullptr;
    audio_context *audio = nullptr;
    std::thread worker;
    std::mutex m;
    std::condition_variable cv;
    bool quiet = false; // the worker waits in its driver: the state may be read and written
    bool go = false, stop = false, ended = false;
    bool started = false; // the main phase has begun
    uint8_t keys = 0;
    route_feed feed;
    profile prof{};
    branch_root root;
    bool stale = false;         // the state left its main phase: a new runner is needed
    bool ended_at_goal = false; // the runner ended the state in the frame it reached the goal
    ~lane();                    // ends the runner: a search may give up with it running
};

bool lane_drive(route_feed *feed, game_state *s) {
    lane &l = *static_cast<lane *>(feed->user);
    if (!l.started) {
        l.started = s->phase == PHASE_MAIN;
        if (!l.started) {
            feed->wanted = 0;
            return true;
        }
    }
    std::unique_lock<std::mutex> lock(l.m);
    l.quiet = true;
    l.cv.notify_all();
    l.cv.wait(lock, [&] { return l.go || l.stop; });
    l.quiet = false;
    if (l.stop) return false;
    l.go = false;
    feed->wanted = l.keys;
    return true;
}

void lane_finished(route_feed *feed, const game_state *s) {
    lane &l = *static_cast<lane *>(feed->user);
    l.ended_at_goal = l.started && route_goal(*l.row, s);
}

void lane_wait_quiet(lane &l) {
    std::unique_lock<std::mutex> lock(l.m);
    l.cv.wait(lock, [&] { return (l.quiet && !l.go) || l.ended; });
}

// A fresh runner on the row's state, waiting at its first main-phase frame.
bool lane_open(lane &l) {
    l.prof = l.start;
    l.started = l.quiet = l.go = l.stop = l.ended = false;
    l.stale = l.ended_at_goal = false;
    l.feed = {};
    l.feed.driver = lane_drive;
    l.feed.finished = lane_finished;
    l.feed.user = &l;
    l.worker = std::thread([&l] {
        route_feed_run(&l.feed, l.row->factory, &l.prof, l.render, l.audio);
        std::lock_guard<std::mutex> g(l.m);
        l.ended = true;
        l.cv.notify_all();
    });
    lane_wait_quiet(l);
    return !l.ended;
}

void lane_close(lane &l) {
    {
        std::lock_guard<std::mutex> g(l.m);
        l.stop = true;
        l.cv.notify_all();
    }
    if (l.worker.joinable()) l.worker.join();
}

lane::~lane() {
    lane_close(*this);
}

// One frame with keys held; false once the runner has ended.
bool lane_frame(lane &l, uint8_t keys) {
    {
        std::lock_guard<std::mutex> g(l.m);
        if (l.ended) return false;
        l.keys = keys;
        l.go = true;
        l.cv.notify_all();
    }
    lane_wait_quiet(l);
    return !l.ended;
}

game_state *lane_state(lane &l) {
    return l.feed.state;
}

// The row's start in a lane (its chained twin's where chained), its runner
// open at the first main-phase frame and the root every branch is kept
// against taken; false, with why, when it cannot be.
bool lane_begin(lane &l, const route_row &row, bool chained, render_context *render,
                audio_context *audio, std::string *why) {
    l.row = &row;
    l.render = render;
    l.audio = audio;
    if (chained)
        route_start_chained(row, &l.start);
    else if (!route_start(row, &l.start, render, audio, why))
        return false;
    if (!lane_open(l)) {
        *why = "the state ended before its main phase";
        return false;
    }
    branch_root_take(&l.root, lane_state(l));
    return true;
}

bool lane_load(lane &l, const branch &b) {
    if (l.stale || l.ended) {
        lane_close(l);
        if (!lane_open(l)) return false;
    }
    if (!branch_load(l.root, b, lane_state(l), l.render)) return false;
    l.feed.held = b.held;
    l.feed.frames = b.frames;
    return true;
}

void lane_save(lane &l, branch *out) {
    branch_save(l.root, lane_state(l), l.render, l.feed.held, l.feed.frames, out);
}

enum frame_result { FRAME_ON, FRAME_DEAD, FRAME_GOAL };

frame_result lane_step(lane &l, uint8_t keys) {
    if (!lane_frame(l, keys)) return l.ended_at_goal ? FRAME_GOAL : FRAME_DEAD;
    const game_state *s = lane_state(l);
    if (route_goal(*l.row, s)) return FRAME_GOAL;
    if (s->player.dying || s->player.died != 0) return FRAME_DEAD;
    if (s->phase != PHASE_MAIN) {
        l.stale = s->phase == PHASE_FADE_OUT || s->phase == PHASE_DONE;
        return FRAME_DEAD;
    }
    return FRAME_ON;
}

// A place in the archive and the earliest branch of play that got there.
struct cell {
    std::vector<branch> lanes;
    route path;
    int frames = 0;
    int waypoint = 0; // hints reached, in order
    float score = 0.0f;
    int chosen = 0;
    int fruitless = 0;        // runs from it in a row that found no cell
    float x = 0.0f, y = 0.0f; // the player's centre, for the reports
};

// How much a cell is worth another run: less the more it has had, and far
// less once its runs keep finding nothing (a ledge with no way on, a fall
// that cannot be saved).
float cell_weight(const cell &c) {
    return 1.0f / (std::sqrt(1.0f + static_cast<float>(c.chosen)) *
                   (1.0f + static_cast<float>(c.fruitless)));
}

struct place {
    uint64_t key;
    float score;
    int waypoint;
    float x, y;
};

uint64_t mix(uint64_t h, int64_t v) {
    h ^= static_cast<uint64_t>(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h;
}

// Where the player is, as the archive tells cells apart, and how far on:
// the hints reached, then the distance to the next, and past the last the
// way right to a goal, or staying on the last where it is a door.
place place_of(const route_row &row, const game_state *s, int waypoint, int frames) {
    const route_hints &h = row.hints;
    const player &p = s->player;
    const std::vector<route_waypoint> &wp = h.waypoints;
    const int32_t extra = h.progress ? h.progress(s) : 0;
    if (waypoint < static_cast<int>(wp.size()) && extra >= wp[waypoint].min) {
        const float dx = p.box.cx - wp[waypoint].x, dy = p.box.cy - wp[waypoint].y;
        if (dx * dx + dy * dy <= wp[waypoint].radius * wp[waypoint].radius) waypoint++;
    }
    float score = static_cast<float>(waypoint) * 1e6f + static_cast<float>(extra) * 1e5f;
    const bool stay = row.end == END_DOOR && !wp.empty();
    if (waypoint < static_cast<int>(wp.size()) || stay) {
        const route_waypoint &to = wp[std::min(waypoint, static_cast<int>(wp.size()) - 1)];
        const float dx = p.box.cx - to.x, dy = p.box.cy - to.y;
        score -= std::sqrt(dx * dx + dy * dy);
    } else {
        score += p.box.cx;
    }
    uint64_t key = 0;
    key = mix(key, static_cast<int64_t>(std::floor(p.box.cx / h.cell)));
    key = mix(key, static_cast<int64_t>(std::floor(p.box.y2 / h.cell)));
    key = mix(key, waypoint);
    key = mix(key, extra);
    key = mix(key, h.detail ? h.detail(s) : 0);
    key = mix(key, h.time_slot > 0 ? frames / h.time_slot : 0);
    key = mix(key, p.motion_x.speed > 2.0f ? 2 : p.motion_x.speed < -2.0f ? 0 : 1);
    key = mix(key, p.contact.ground != 0);
    key = mix(key, p.climbing != 0);
    key = mix(key, p.visible != 0); // hidden in a pipe, waiting to go through
    return {key, score, waypoint, p.box.cx, p.box.cy};
}

void append(route *r, uint8_t keys, int frames) {
    if (!r->empty() && r->back().keys == keys)
        r->back().frames += frames;
    else
        r->push_back({frames, keys});
}

struct search {
    const route_row *row;
    std::vector<lane *> lanes;
    std::vector<cell> cells;
    std::unordered_map<uint64_t, size_t> index;
    std::vector<size_t> order; // cells by score, best first
    std::mt19937 dice;
    long runs = 0;
    size_t bytes = 0;

    size_t pick() {
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const bool front = unit(dice) < FRONT_CHANCE;
        const size_t span =
            front ? std::max<size_t>(5, static_cast<size_t>(FRONT_SHARE * order.size()))
                  : order.size();
        const size_t n = std::min(span, order.size());
        float total = 0.0f;
        for (size_t i = 0; i < n; i++)
            total += cell_weight(cells[order[i]]);
        float at = unit(dice) * total;
        for (size_t i = 0; i < n; i++) {
            at -= cell_weight(cells[order[i]]);
            if (at <= 0.0f) return order[i];
        }
        return order[n - 1];
    }

    route run_keys() {
        int weights = 0;
        for (const weighted_keys &c : CHOICES)
            weights += c.weight;
        std::uniform_int_distribution<int> choice(0, weights - 1);
        std::uniform_int_distribution<int> hold(0, static_cast<int>(std::size(HOLDS)) - 1);
        std::uniform_real_distribution<float> unit(0.0f, 1.0f);
        const int length = RUN_MIN + static_cast<int>(dice() % RUN_SPAN);
        route keys;
        uint8_t last = 0;
        for (int f = 0; f < length;) {
            uint8_t k = last;
            if (keys.empty() || unit(dice) >= REPEAT_CHANCE) {
                int at = choice(dice);
                for (const weighted_keys &c : CHOICES)
                    if ((at -= c.weight) < 0) {
                        k = c.keys;
                        break;
                    }
            }
            const int frames = std::min(HOLDS[hold(dice)], length - f);
            append(&keys, k, frames);
            last = k;
            f += frames;
        }
        return keys;
    }

    void sort_cells() {
        order.resize(cells.size());
        for (size_t i = 0; i < cells.size(); i++)
            order[i] = i;
        std::sort(order.begin(), order.end(),
                  [&](size_t a, size_t b) { return cells[a].score > cells[b].score; });
    }

    // A candidate of a run: a new or earlier arrival at a place.
    struct found {
        int frame; // frames into the run
        place at;
        std::vector<branch> lanes;
    };

    // The first lane plays the run from cell c; the places it reaches first
    // (or earlier than the archive has them) become candidates. The frame of
    // its goal, or -1.
    int play_first(size_t c, const route &keys, std::vector<found> *news) {
        lane &l = *lanes[0];
        if (!lane_load(l, cells[c].lanes[0])) return -1;
        const int base = cells[c].frames;
        int f = 0, waypoint = cells[c].waypoint;
        std::unordered_set<uint64_t> seen_now;
        for (const route_step &st : keys)
            for (int k = 0; k < st.frames; k++) {
                const frame_result r = lane_step(l, st.keys);
                f++;
                if (r == FRAME_GOAL) return f;
                if (r != FRAME_ON || base + f > row->hints.max_frames) return -1;
                const game_state *now = lane_state(l);
                const place at = place_of(*row, now, waypoint, base + f);
                waypoint = at.waypoint;
                // Below the view the player is falling out of the level.
                if (now->player.box.y > now->camera.view[0].y2) continue;
                if (!seen_now.insert(at.key).second) continue;
                const auto it = index.find(at.key);
                if (it != index.end() && cells[it->second].frames <= base + f) continue;
                found n{f, at, {}};
                n.lanes.resize(lanes.size());
                lane_save(l, &n.lanes[0]);
                news->push_back(std::move(n));
            }
        return -1;
    }

    // Lane k (a twin) plays the same run: candidates past its death are
    // dropped, the rest get its branch. The goal stands only if the twin
    // reaches it in the same frame.
    int play_twin(size_t k, size_t c, const route &keys, int goal_at, std::vector<found> *news) {
        const int needed = goal_at > 0 ? goal_at : (news->empty() ? 0 : news->back().frame);
        if (needed == 0) return goal_at;
        lane &l = *lanes[k];
        if (!lane_load(l, cells[c].lanes[k])) {
            news->clear();
            return -1;
        }
        int f = 0, dead_at = -1;
        size_t next = 0;
        bool goal_here = false;
        for (const route_step &st : keys)
            for (int j = 0; j < st.frames && f < needed && dead_at < 0; j++) {
                const frame_result r = lane_step(l, st.keys);
                f++;
                goal_here = r == FRAME_GOAL && f == goal_at;
                if (r != FRAME_ON && !goal_here) dead_at = f;
                while (dead_at < 0 && next < news->size() && (*news)[next].frame == f)
                    lane_save(l, &(*news)[next++].lanes[k]);
            }
        if (dead_at >= 0)
            news->erase(std::remove_if(news->begin(), news->end(),
                                       [&](const found &n) { return n.frame >= dead_at; }),
                        news->end());
        return goal_here ? goal_at : -1;
    }

    // The cell's path, then the run's first frames.
    route path_to(size_t c, const route &keys, int frames) const {
        route out = cells[c].path;
        for (const route_step &st : keys) {
            const int n = std::min(st.frames, frames);
            append(&out, st.keys, n);
            if ((frames -= n) == 0) break;
        }
        return out;
    }

    void keep(size_t c, const route &keys, found &n) {
        cell fresh;
        fresh.lanes = std::move(n.lanes);
        fresh.path = path_to(c, keys, n.frame);
        fresh.frames = cells[c].frames + n.frame;
        fresh.waypoint = n.at.waypoint;
        fresh.score = n.at.score;
        fresh.x = n.at.x;
        fresh.y = n.at.y;
        for (const branch &b : fresh.lanes)
            bytes += branch_size(b);
        const auto it = index.find(n.at.key);
        if (it == index.end()) {
            index[n.at.key] = cells.size();
            cells.push_back(std::move(fresh));
            return;
        }
        cell &old = cells[it->second];
        for (const branch &b : old.lanes)
            bytes -= branch_size(b);
        fresh.chosen = old.chosen;
        old = std::move(fresh);
    }

    // Grows the archive from cell c by one run; true, with the route in
    // *done, when the run reached the goal in every lane.
    bool grow(size_t c, route *done) {
        cells[c].chosen++;
        runs++;
        const route keys = run_keys();
        std::vector<found> news;
        int goal_at = play_first(c, keys, &news);
        for (size_t k = 1; k < lanes.size(); k++)
            goal_at = play_twin(k, c, keys, goal_at, &news);
        cells[c].fruitless = news.empty() ? cells[c].fruitless + 1 : 0;
        if (goal_at > 0) {
            *done = path_to(c, keys, goal_at);
            return true;
        }
        for (found &n : news)
            keep(c, keys, n);
        return false;
    }
};
} // namespace

bool record_route(const route_row &row, render_context *render, audio_context *audio, route *found,
                  std::string *why) {
    const route_hints &h = row.hints;
    route_feed_guard guard; // outlives the lanes, whose runners read it to the end
    std::vector<lane> lanes(row.chained_next ? 2 : 1);
    std::vector<branch> first(lanes.size()); // each lane's start, taken with its own statics
    for (size_t k = 0; k < lanes.size(); k++) {
        if (!lane_begin(lanes[k], row, k > 0, render, audio, why)) return false;
        lane_save(lanes[k], &first[k]);
    }
    search s;
    s.row = &row;
    for (lane &l : lanes)
        s.lanes.push_back(&l);
    s.dice.seed(static_cast<unsigned>(std::hash<std::string>{}(row.name)));
    cell root;
    root.lanes = std::move(first);
    if (!lane_load(lanes[0], root.lanes[0])) {
        *why = "the first lane's runner ended";
        return false;
    }
    const place start = place_of(row, lane_state(lanes[0]), 0, 0);
    root.score = start.score;
    s.index[start.key] = 0;
    s.cells.push_back(std::move(root));
    s.sort_cells();

    // The furthest play so far, for a look at where the way on is lost; kept
    // up to date while the search runs.
    const std::string partial = std::string(row.name) + ".partial.txt";
    auto write_partial = [&](const cell &best) {
        if (FILE *f = std::fopen(partial.c_str(), "w")) {
            std::fputs(route_format(best.path).c_str(), f);
            std::fclose(f);
        }
    };
    const auto began = clock_type::now();
    auto reported = began;
    bool done = false;
    while (!done) {
        const double spent = std::chrono::duration<double>(clock_type::now() - began).count();
        if (spent > h.seconds) break;
        done = s.grow(s.pick(), found);
        if (s.runs % 64 == 0) s.sort_cells();
        if (std::chrono::duration<double>(clock_type::now() - reported).count() > REPORT_SECONDS) {
            reported = clock_type::now();
            const cell &best = s.cells[s.order[0]];
            write_partial(best);
            std::printf("%s: %.0f s, %ld runs, %zu cells (%zu MB), best at %.0f, %.0f (score %.0f) "
                        "after %d frames\n",
                        row.name, spent, s.runs, s.cells.size(), s.bytes >> 20, best.x, best.y,
                        best.score, best.frames);
            std::fflush(stdout);
        }
    }
    if (done) {
        std::printf("%s: found a route of %d frames after %ld runs\n", row.name,
                    route_frames(*found), s.runs);
        return true;
    }
    s.sort_cells();
    const cell &best = s.cells[s.order[0]];
    write_partial(best);
    char text[260];
    std::snprintf(text, sizeof text,
                  "no route within %.0f s: the best cell is at %.0f, %.0f (score %.0f), %d frames "
                  "in, %d hints reached; its keys are in %s",
                  h.seconds, best.x, best.y, best.score, best.frames, best.waypoint,
                  partial.c_str());
    *why = text;
    return false;
}

bool route_branch_holds(const route_row &row, const route &r, int at, render_context *render,
                        audio_context *audio, std::string *why) {
    route_feed_guard guard;
    lane l;
    if (!lane_begin(l, row, false, render, audio, why)) return false;
    // The route's frames as keys, one a frame, up to the frame before its goal.
    std::vector<uint8_t> keys;
    for (const route_step &st : r)
        keys.insert(keys.end(), static_cast<size_t>(st.frames), st.keys);
    keys.pop_back();
    const size_t from = std::min(static_cast<size_t>(std::max(at, 0)), keys.size());
    bool ok = true;
    auto play = [&](size_t a, size_t b) {
        for (size_t f = a; f < b && ok; f++)
            ok = lane_step(l, keys[f]) == FRAME_ON;
    };
    play(0, from);
    branch middle;
    lane_save(l, &middle);
    play(from, keys.size());
    branch_root once, again;
    branch_root_take(&once, lane_state(l));
    ok = ok && lane_load(l, middle);
    play(from, keys.size());
    branch_root_take(&again, lane_state(l));
    lane_close(l);
    if (!ok) {
        *why = "the route did not play on to its last frame";
        return false;
    }
    const auto differ = std::mismatch(once.image.begin(), once.image.end(), again.image.begin());
    if (differ.first == once.image.end()) return true;
    size_t offset = static_cast<size_t>(differ.first - once.image.begin());
    if (offset < sizeof(game_state)) {
        *why = "the state differs at byte " + std::to_string(offset);
        return false;
    }
    offset -= sizeof(game_state);
    for (int i = 0; i < statics_count(); i++) {
        if (offset < statics_at(i).size) {
            *why = std::string("the record \"") + statics_at(i).name + "\" differs";
            return false;
        }
        offset -= statics_at(i).size;
    }
    *why = "the images differ";
    return false;
}
