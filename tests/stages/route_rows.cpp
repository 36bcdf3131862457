#include "tests/stages/route_rows.h"

#include "actors/boss_thrower.h"
#include "actors/cloud_bomber.h"
#include "actors/coins.h"
#include "core/statics.h"
#include "screens/credits.h"
#include "screens/map.h"
#include "screens/pause.h"
#include "screens/scene_letter.h"
#include "screens/theatre_scenes.h"
#include "screens/unlock_screens.h"
#include "stages/castle_8/castle_8_final.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castle_8/castle_8_room_b.h"
#include "stages/castle_8/castle_8_room_c.h"
#include "stages/castle_8/castle_8_room_d.h"
#include "stages/castles/castle_1.h"
#include "stages/castles/castle_2.h"
#include "stages/castles/castle_3.h"
#include "stages/castles/castle_4.h"
#include "stages/castles/castle_5.h"
#include "stages/castles/castle_6.h"
#include "stages/castles/castle_7.h"
#include "stages/warp_rooms.h"
#include "stages/world1/stage_1_1.h"
#include "stages/world1/stage_1_1_room.h"
#include "stages/world1/stage_1_2.h"
#include "stages/world1/stage_1_2_room.h"
#include "stages/world1/stage_1_3.h"
#include "stages/world1/stage_1_4.h"
#include "stages/world2/stage_2_1.h"
#include "stages/world2/stage_2_2.h"
#include "stages/world2/stage_2_2_room.h"
#include "stages/world2/stage_2_3.h"
#include "stages/world2/stage_2_4.h"
#include "stages/world3/stage_3_1.h"
#include "stages/world3/stage_3_1_room.h"
#include "stages/world3/stage_3_2.h"
#include "stages/world3/stage_3_3.h"
#include "stages/world3/stage_3_4.h"
#include "stages/world4/stage_4_1.h"
#include "stages/world4/stage_4_2.h"
#include "stages/world4/stage_4_3.h"
#include "stages/world4/stage_4_3_room.h"
#include "stages/world4/stage_4_4.h"
#include "stages/world5/stage_5_1.h"
#include "stages/world5/stage_5_2.h"
#include "stages/world5/stage_5_3.h"
#include "stages/world5/stage_5_3_room.h"
#include "stages/world5/stage_5_4.h"
#include "stages/world6/stage_6_1.h"
#include "stages/world6/stage_6_1_room.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_3.h"
#include "stages/world6/stage_6_4.h"
#include "stages/world6/stage_6_4_rooms.h"
#include "stages/world7/stage_7_1.h"
#include "stages/world7/stage_7_2.h"
#include "stages/world7/stage_7_3.h"
#include "stages/world7/stage_7_3_room.h"
#include "stages/world7/stage_7_4.h"
#include "stages/world8/stage_8_1.h"
#include "stages/world8/stage_8_2.h"
#include "stages/world8/stage_8_2_room.h"
#include "stages/world8/stage_8_3.h"
#include "stages/world8/stage_8_4.h"
#include "stages/world9/stage_9_1.h"
#include "stages/world9/stage_9_2.h"
#include "stages/world9/stage_9_3.h"
#include "stages/world9/stage_9_3_room.h"
#include "stages/world9/stage_9_4.h"
#include "stages/world9/stage_9_5.h"
#include "stages/world9/stage_9_5_tower.h"
#include "tests/stages/routes.h"

#include <algorithm>
#include <cmath>

namespace {
constexpr int CASTLE = 4;          // the fifth stage of a world
constexpr int32_t SHOWN = 2;       // a clear or a secret the map has shown already
constexpr int MAP_SETTLE = 60;     // frames on the map before the jump: its nodes have risen
constexpr int MAP_JUMP_FRAMES = 8; // the jump held on the node
constexpr int MAP_LIMIT = 900;     // frames: the map has entered the stage long before
// The node that only the world's secret shows, by world (1 to 8).
constexpr int OPTIONAL_NODE[8] = {3, 3, 1, 3, 3, 1, 3, 2};

bool thrower_defeated(const game_state *) {
    return boss_thrower_is_defeated();
}

// 7-3's way past the brick column before its goal is a bomb's blast: each
// brick broken counts, and so does the bomber still about to throw one (it
// comes back after a stomp only early in the stage).
constexpr float COLUMN_7_3_X = 3376.0f;
constexpr int32_t COLUMN_7_3_BRICKS = 12;
int32_t column_7_3_broken(const game_state *s) {
    int32_t standing = 0;
    for (int i = 0; i < s->bricks.count; i++)
        standing += s->bricks.box[i].x == COLUMN_7_3_X;
    return 2 * (COLUMN_7_3_BRICKS - standing) + (actor_cloud_bomber_record().active ? 1 : 0);
}

// 8-3's gate opens for its first ten coins.
int32_t coins_8_3_held(const game_state *s) {
    int32_t held = 0;
    for (int n = 0; n < 10; n++)
        held += coin_collected(s, n);
    return held;
}

// Where the nearest of some boxes is beside the player, in 32 px steps
// within reach, 0 when none is that near: a cell of its own for each, so
// that a stomp in mid-air or a jump on to a moving thing has arrivals kept
// for every place of it.
constexpr float NEAR_REACH = 128.0f, NEAR_STEP = 32.0f;
int32_t nearest_beside(const player &p, const box *boxes, int count) {
    int32_t best = 0;
    float best_d = NEAR_REACH;
    for (int i = 0; i < count; i++) {
        const float dx = boxes[i].cx - p.box.cx, dy = boxes[i].cy - p.box.cy;
        const float d = std::max(std::fabs(dx), std::fabs(dy));
        if (d >= best_d) continue;
        best_d = d;
        const auto col = static_cast<int32_t>(std::floor((dx + NEAR_REACH) / NEAR_STEP));
        const auto row = static_cast<int32_t>(std::floor((dy + NEAR_REACH) / NEAR_STEP));
        best = 1 + col * 16 + row;
    }
    return best;
}

// 8-4's goal ledge is reached off the springy chaser, which must be brought
// along to it.
constexpr float TOW_REACH = 160.0f;
int32_t springy_in_tow(const game_state *s) {
    const springy_chaser_pool &c = s->springy_chasers;
    for (int i = 0; i < c.count; i++)
        if (std::fabs(c.box[i].cx - s->player.box.cx) < TOW_REACH) return 1;
    return 0;
}
int32_t springy_beside(const game_state *s) {
    return nearest_beside(s->player, s->springy_chasers.box, s->springy_chasers.count);
}
// Castle 4-5's gaps are crossed off its bullets.
int32_t bullet_beside(const game_state *s) {
    return nearest_beside(s->player, s->bullets.box, s->bullets.count);
}
// 7-3's lit bombs.
int32_t lit_bomb_beside(const game_state *s) {
    return nearest_beside(s->player, s->lit_bombs.box, s->lit_bombs.count);
}
// 9-5's swings.
int32_t swing_beside(const game_state *s) {
    return nearest_beside(s->player, s->swing_platforms.box, s->swing_platforms.count);
}
int32_t thrower_fallen(const game_state *) {
    return boss_thrower_is_defeated() ? 1 : 0;
}

// The map, as a player stands on the node: a moment to let it settle, then
// the jump held and let go.
bool map_drive(route_feed *feed, game_state *s) {
    int &main_frames = *static_cast<int *>(feed->user);
    if (feed->frames >= MAP_LIMIT) return false;
    if (s->phase != PHASE_MAIN && main_frames == 0) {
        feed->wanted = 0;
        return true;
    }
    main_frames++;
    const bool jump = main_frames > MAP_SETTLE && main_frames <= MAP_SETTLE + MAP_JUMP_FRAMES;
    feed->wanted = jump ? ROUTE_JUMP : 0;
    return true;
}

// A state set up through the runner and left before its first frame.
bool leave_at_once(route_feed *, game_state *) {
    return false;
}
} // namespace

// The hints say where a search finds no way on by itself: the door or pipe a
// row ends at, and what a stage asks before its goal can be reached.
namespace {
const route_hints NONE = {};
// 6-4 has no goal of its own: its lower pipe leads into the end section.
const route_hints PIPE_6_4 = {.waypoints = {{2896.0f, 232.0f, 20.0f}}};
// 7-3's brick column before the goal falls only to a lit bomb's blast: a
// bomb the bomber throws, kicked along to the column.
const route_hints COLUMN_7_3 = {.waypoints = {{3340.0f, 184.0f, 40.0f}},
                                .progress = column_7_3_broken,
                                .detail = lit_bomb_beside};
// 8-3's gate wants all ten of its coins: coin 4 on its pillar, 0 and 1 in
// the two blocks over the floating ledge, each bumped, 8 and 9 in the pocket
// behind the rock picture, then the raft on the lava, ridden at its own slow
// pace under the pyramid to the gap in the chamber's floor: a jump up
// through it takes 5 to 7 and comes back down on to the raft, which carries
// the player on towards the last tower with 2 and 3 on its top; the jump
// must sweep the gap's width for all three. Run over the pyramid instead,
// the player leaves the raft behind, and it is gone.
const route_hints COINS_8_3 = {.waypoints = {{648.0f, 184.0f, 12.0f},
                                             {1000.0f, 96.0f, 8.0f},
                                             {1016.0f, 96.0f, 8.0f},
                                             {1560.0f, 232.0f, 12.0f},
                                             {1920.0f, 258.0f, 16.0f},
                                             {2150.0f, 258.0f, 16.0f},
                                             {2200.0f, 216.0f, 12.0f},
                                             {2250.0f, 258.0f, 16.0f, 8},
                                             {2616.0f, 136.0f, 16.0f, 10}},
                               .seconds = 1800.0,
                               .progress = coins_8_3_held};
// 8-4's goal ledge is reached off the springy chaser brought along to it.
const route_hints LEDGE_8_4 = {
    .waypoints = {{3430.0f, 60.0f, 40.0f}}, .progress = springy_in_tow, .detail = springy_beside};
// 9-3 has no goal: the pipe behind its decoy wall leads into the room.
const route_hints PIPE_9_3 = {.waypoints = {{1552.0f, 200.0f, 16.0f}}};
// Castle 4-5's gaps are crossed off its bullets, stomped in mid-air.
const route_hints BULLETS_C4 = {.waypoints = {}, .detail = bullet_beside};
// Castle 8-5's doors: A's and D's at their right ends, B's, and C's under its
// start.
const route_hints DOOR_C8_AD = {.waypoints = {{3440.0f, 168.0f, 16.0f}}};
const route_hints DOOR_C8_B = {.waypoints = {{3392.0f, 168.0f, 16.0f}}};
const route_hints DOOR_C8_C = {.waypoints = {{96.0f, 184.0f, 16.0f}}};
// 9-5's swings are met in time.
const route_hints SWINGS_9_5 = {.waypoints = {}, .detail = swing_beside, .time_slot = 60};
// The tower goes down: each bridge's switch drops it under the player and the
// boss, until the boss falls out and the gate brings the goal.
const route_hints TOWER = {.waypoints = {{40.0f, 152.0f, 20.0f},
                                         {440.0f, 472.0f, 20.0f},
                                         {440.0f, 792.0f, 20.0f},
                                         {40.0f, 1112.0f, 20.0f},
                                         {440.0f, 1544.0f, 20.0f}},
                           .progress = thrower_fallen};
} // namespace

// clang-format off
const std::vector<route_row> ROUTE_ROWS = {
    // name, factory, books (world, stage), entered after, end, exit, at goal, chained run, hints
    {"stage_1_1", stage_1_1_new, 0, 0, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_1_2", stage_1_2_new, 0, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_1_3", stage_1_3_new, 0, 2, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_1_4", stage_1_4_new, 0, 3, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_2_1", stage_2_1_new, 1, 0, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_2_2", stage_2_2_new, 1, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_2_3", stage_2_3_new, 1, 2, nullptr, END_TALLY, map_new, nullptr, stage_2_4_new, NONE},
    {"stage_2_4", stage_2_4_new, 1, 3, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_3_1", stage_3_1_new, 2, 0, nullptr, END_TALLY, map_new, nullptr, stage_3_2_new, NONE},
    {"stage_3_2", stage_3_2_new, 2, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_3_3", stage_3_3_new, 2, 2, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_3_4", stage_3_4_new, 2, 3, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_4_1", stage_4_1_new, 3, 0, nullptr, END_TALLY, map_new, nullptr, stage_4_2_new, NONE},
    {"stage_4_2", stage_4_2_new, 3, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_4_3", stage_4_3_new, 3, 2, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_4_4", stage_4_4_new, 3, 3, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_5_1", stage_5_1_new, 4, 0, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_5_2", stage_5_2_new, 4, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_5_3", stage_5_3_new, 4, 2, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    // The route takes 5-4's star on its way: Brimvi's screen comes before the map.
    {"stage_5_4", stage_5_4_new, 4, 3, nullptr, END_TALLY, unlock_brimvi_new, nullptr, nullptr, NONE},
    {"stage_6_1", stage_6_1_new, 5, 0, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_6_2", stage_6_2_new, 5, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_6_3", stage_6_3_new, 5, 2, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_6_4", stage_6_4_new, 5, 3, nullptr, END_DOOR, stage_6_4_room_goal_new, nullptr, nullptr, PIPE_6_4},
    {"stage_7_1", stage_7_1_new, 6, 0, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_7_2", stage_7_2_new, 6, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_7_3", stage_7_3_new, 6, 2, nullptr, END_TALLY, map_new, nullptr, nullptr, COLUMN_7_3},
    {"stage_7_4", stage_7_4_new, 6, 3, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_8_1", stage_8_1_new, 7, 0, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_8_2", stage_8_2_new, 7, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_8_3", stage_8_3_new, 7, 2, nullptr, END_TALLY, map_new, nullptr, nullptr, COINS_8_3},
    {"stage_8_4", stage_8_4_new, 7, 3, nullptr, END_TALLY, map_new, nullptr, nullptr, LEDGE_8_4},
    {"stage_9_1", stage_9_1_new, 8, 0, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_9_2", stage_9_2_new, 8, 1, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},
    {"stage_9_3", stage_9_3_new, 8, 2, nullptr, END_DOOR, stage_9_3_room_new, nullptr, nullptr, PIPE_9_3},
    {"stage_9_4", stage_9_4_new, 8, 3, nullptr, END_TALLY, map_new, nullptr, nullptr, NONE},

    {"room_1_1", stage_1_1_room_new, 0, 0, "stage_1_1", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_1_2", stage_1_2_room_new, 0, 1, "stage_1_2", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_2_2", stage_2_2_room_new, 1, 1, "stage_2_2", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_3_1", stage_3_1_room_new, 2, 0, "stage_3_1", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_4_3", stage_4_3_room_new, 3, 2, "stage_4_3", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_5_3", stage_5_3_room_new, 4, 2, "stage_5_3", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_6_1", stage_6_1_room_new, 5, 0, "stage_6_1", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"end_6_4", stage_6_4_room_goal_new, 5, 3, "stage_6_4", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_7_3", stage_7_3_room_new, 6, 2, "stage_7_3", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_8_2", stage_8_2_room_new, 7, 1, "stage_8_2", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"room_9_3", stage_9_3_room_new, 8, 2, "stage_9_3", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"warp_room_4", warp_room_4_new, 0, 3, "stage_1_4", END_TALLY, map_new, nullptr, nullptr, NONE},
    {"warp_room_8", warp_room_8_new, 3, 3, "stage_4_4", END_TALLY, map_new, nullptr, nullptr, NONE},

    {"castle_1", castle_1_new, 0, CASTLE, nullptr, END_TALLY, scene_a_new, nullptr, nullptr, NONE},
    {"castle_2", castle_2_new, 1, CASTLE, nullptr, END_TALLY, unlock_dalvet_new, nullptr, nullptr, NONE},
    {"castle_3", castle_3_new, 2, CASTLE, nullptr, END_TALLY, scene_letter_3_new, nullptr, nullptr, NONE},
    {"castle_4", castle_4_new, 3, CASTLE, nullptr, END_TALLY, scene_c_new, nullptr, nullptr, BULLETS_C4},
    {"castle_5", castle_5_new, 4, CASTLE, nullptr, END_TALLY, scene_letter_4_new, nullptr, nullptr, NONE},
    {"castle_6", castle_6_new, 5, CASTLE, nullptr, END_TALLY, scene_b_new, nullptr, nullptr, NONE},
    {"castle_7", castle_7_new, 6, CASTLE, nullptr, END_TALLY, scene_letter_6_new, nullptr, nullptr, NONE},
    {"castle_8_a", castle_8_room_a_new, 7, CASTLE, nullptr, END_DOOR, castle_8_room_b_new, nullptr, nullptr, DOOR_C8_AD},
    {"castle_8_b", castle_8_room_b_new, 7, CASTLE, "castle_8_a", END_DOOR, castle_8_room_c_new, nullptr, nullptr, DOOR_C8_B},
    {"castle_8_c", castle_8_room_c_new, 7, CASTLE, "castle_8_b", END_DOOR, castle_8_room_d_new, nullptr, nullptr, DOOR_C8_C},
    {"castle_8_d", castle_8_room_d_new, 7, CASTLE, "castle_8_c", END_DOOR, castle_8_final_new, nullptr, nullptr, DOOR_C8_AD},
    {"castle_8_final", castle_8_final_new, 7, CASTLE, "castle_8_d", END_TALLY, unlock_orlavi_new, nullptr, nullptr, NONE},
    {"stage_9_5", stage_9_5_new, 8, CASTLE, nullptr, END_DOOR, stage_9_5_tower_new, nullptr, nullptr, SWINGS_9_5},
    {"tower_9_5", stage_9_5_tower_new, 8, CASTLE, "stage_9_5", END_TALLY, credits_new, thrower_defeated, nullptr, TOWER},
};
// clang-format on

const route_row *route_row_named(const std::string &name) {
    for (const route_row &row : ROUTE_ROWS)
        if (name == row.name) return &row;
    return nullptr;
}

profile route_profile(int32_t world, int32_t stage) {
    profile p{};
    profile_set_slot_file(&p, "game_a.sav");
    p.flags[PFLAG_MODE] = PLAY_MODE_NORMAL;
    p.world = world;
    p.stage = stage;
    for (int w = 0; w <= world && w < 8; w++) {
        if (w > 0) p.flags[PFLAG_WORLD_OPEN + w - 1] = 1;
        const bool secret = w < world || stage >= OPTIONAL_NODE[w];
        if (secret) p.flags[PFLAG_SECRET + w] = SHOWN;
        if (w < world || stage == CASTLE) p.flags[PFLAG_CASTLE_OPEN + w] = 1;
        for (int k = 0; k < PROFILE_STAGES; k++) {
            const bool before = w < world || k < stage;
            if (before && (k != OPTIONAL_NODE[w] || secret)) p.stage_clear[w][k] = SHOWN;
        }
    }
    for (int k = 0; world == 8 && k < stage; k++)
        p.stage_clear[8][k] = SHOWN;
    return p;
}

bool route_start(const route_row &row, profile *prof, render_context *render, audio_context *audio,
                 std::string *why) {
    route_feed_guard guard;
    if (row.after) {
        const route_row *before = route_row_named(row.after);
        if (!before) {
            *why = std::string("no row named ") + row.after;
            return false;
        }
        if (!route_start(*before, prof, render, audio, why)) return false;
        route_feed leave;
        leave.driver = leave_at_once;
        route_feed_run(&leave, before->factory, prof, render, audio);
        return true;
    }
    statics_restore_start();
    map_statics_reset();
    pause_reset();
    *prof = route_profile(row.world, row.stage);
    int main_frames = 0;
    route_feed map;
    map.driver = map_drive;
    map.user = &main_frames;
    if (route_feed_run(&map, map_new, prof, render, audio) != row.factory) {
        *why = std::string("the map does not enter ") + row.name;
        return false;
    }
    return true;
}

void route_start_chained(const route_row &row, profile *prof) {
    statics_restore_start();
    pause_reset();
    *prof = route_profile(row.world, row.stage);
    prof->flags[PFLAG_MODE] = PLAY_MODE_RUN;
}

bool route_goal(const route_row &row, const game_state *s) {
    if (s->player.dying || s->player.died != 0) return false;
    const bool reached = row.end == END_TALLY ? s->phase == PHASE_SCRIPTED
                                              : s->phase == PHASE_FADE_OUT && s->next == row.exit;
    return reached && (!row.at_goal || row.at_goal(s));
}

void PrintTo(const route_row &row, std::ostream *out) {
    *out << row.name;
}
