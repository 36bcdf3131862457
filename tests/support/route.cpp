/*
 * Routes as held-key steps, read from a fixture, played one frame call at a time, or searched for:
 * the search runs each of the eight choices for SEGMENT frames from every beam state in one
 * scratch state, keeps the BEAM best distinct children, and writes out the choices of the first
 * child that scores above DONE.
 */
#include "tests/support/route.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "tests/level/level_fixture.h"

namespace {
constexpr int SEGMENT = 6; // frames per choice
constexpr int BEAM = 40;
constexpr int SEGMENTS_MAX = 700;
constexpr float DEAD = -1e8f, DONE = 1e8f;
// Right is tried alone, with jump, with run and with both; run is never held without right, and
// left only alone or with jump.
const route_step CHOICES[] = {
    {SEGMENT, true, false, false, false},  {SEGMENT, true, false, true, false},
    {SEGMENT, true, false, false, true},   {SEGMENT, true, false, true, true},
    {SEGMENT, false, false, false, false}, {SEGMENT, false, false, true, false},
    {SEGMENT, false, true, false, false},  {SEGMENT, false, true, true, false},
};
constexpr int CHOICE_COUNT = sizeof CHOICES / sizeof CHOICES[0];

struct node {
    game_state *state = nullptr;
    std::vector<int> choices;
    float score = 0.0f;
};

// Merges runs of one choice into one line: choices 0, 0, 0, 5 give "18 R" and "6 J".
std::string route_text(const std::vector<int> &choices) {
    std::string out;
    for (size_t k = 0; k < choices.size();) {
        size_t n = k;
        while (n < choices.size() && choices[n] == choices[k])
            n++;
        const route_step &c = CHOICES[choices[k]];
        std::string keys;
        if (c.right) keys += 'R';
        if (c.left) keys += 'L';
        if (c.jump) keys += 'J';
        if (c.run) keys += 'B';
        out += std::to_string(static_cast<int>(n - k) * SEGMENT) + " " +
               (keys.empty() ? "-" : keys) + "\n";
        k = n;
    }
    return out;
}

// One state per place and fall speed, so the beam keeps its spread.
bool already_there(const std::vector<node> &grown, const game_state *g) {
    // Children are checked in the order they were grown, so the first one within 3 px both ways
    // and 0.5 fall speed is kept, whatever its score.
    for (const node &n : grown)
        if (std::abs(n.state->player.box.x - g->player.box.x) < 3.0f &&
            std::abs(n.state->player.box.y - g->player.box.y) < 3.0f &&
            std::abs(n.state->player.motion_y.speed - g->player.motion_y.speed) < 0.5f)
            return true;
    return false;
}
} // namespace

std::vector<route_step> read_route(const char *name) {
    std::vector<route_step> steps;
    std::stringstream in(fixture_text(name));
    route_step st{};
    std::string keys;
    // Reads pairs until an extraction fails, which ends the route; a keys word with none of R, L,
    // J or B, such as "-", holds nothing.
    while (in >> st.frames >> keys) {
        st.right = keys.find('R') != std::string::npos;
        st.left = keys.find('L') != std::string::npos;
        st.jump = keys.find('J') != std::string::npos;
        st.run = keys.find('B') != std::string::npos;
        steps.push_back(st);
    }
    return steps;
}

void hold_route_step(screen_input &in, const route_step &st) {
    in.hold(ACTION_RIGHT, st.right);
    in.hold(ACTION_LEFT, st.left);
    in.hold(ACTION_JUMP, st.jump);
    in.hold(ACTION_RUN, st.run);
}

int play_route(game_state *st, render_context *render, screen_input &in,
               const std::vector<route_step> &route) {
    int f = 0;
    for (const route_step &step : route) {
        hold_route_step(in, step);
        for (int k = 0; k < step.frames; k++) {
            frame(st, render);
            f++;
            // The frame that left the main phase is counted, so a route that ends on its first
            // frame returns 1.
            if (st->phase != PHASE_MAIN) return f;
        }
    }
    return -1;
}

bool route_search(const game_state *start, render_context *render, screen_input &in,
                  route_score_fn score, const char *name) {
    game_state *st = state_alloc();
    in.bind(st);
    std::vector<node> beam(1);
    beam[0].state = state_alloc();
    *beam[0].state = *start;
    std::vector<int> done;
    // Stops at SEGMENTS_MAX segments, at the first finished route, or when every child died and
    // the beam is empty.
    for (int seg = 0; seg < SEGMENTS_MAX && done.empty() && !beam.empty(); seg++) {
        std::vector<node> grown;
        for (const node &n : beam)
            for (int c = 0; c < CHOICE_COUNT && done.empty(); c++) {
                *st = *n.state;
                in.bind(st);
                hold_route_step(in, CHOICES[c]);
                for (int f = 0; f < SEGMENT && st->phase == PHASE_MAIN; f++)
                    frame(st, render);
                const float sc = score(st);
                if (sc < DEAD) continue;
                node child{nullptr, n.choices, sc};
                child.choices.push_back(c);
                // The choices already include c, so the written route ends with the segment that
                // reached the goal; no state is kept for it.
                if (sc > DONE) {
                    done = child.choices;
                    break;
                }
                if (already_there(grown, st)) continue;
                child.state = state_alloc();
                *child.state = *st;
                grown.push_back(std::move(child));
            }
        std::sort(grown.begin(), grown.end(),
                  [](const node &a, const node &b) { return a.score > b.score; });
        // States past the first BEAM are freed before resize drops their nodes; the parents are
        // freed only after all trials have copied from them.
        for (size_t k = BEAM; k < grown.size(); k++)
            state_free(grown[k].state);
        if (grown.size() > BEAM) grown.resize(BEAM);
        for (node &n : beam)
            state_free(n.state);
        beam = std::move(grown);
        if (seg % 20 == 0 && !beam.empty())
            std::printf("segment %d: x %.0f\n", seg, beam[0].state->player.box.x);
    }
    for (node &n : beam)
        state_free(n.state);
    state_free(st);
    if (done.empty()) return false;
    // Written into the source tree's fixtures, replacing any file of that name; a failed open
    // answers false even though a route was found.
    const std::string path = std::string(VORNHALT_SOURCE_DIR) + "/tests/fixtures/" + name;
    FILE *f = std::fopen(path.c_str(), "w");
    if (!f) return false;
    std::fputs(route_text(done).c_str(), f);
    std::fclose(f);
    std::printf("wrote %s\n", path.c_str());
    return true;
}
