/*
 * Builds and animates the world map's stage nodes from the profile. map_place_worlds walks the
 * open worlds left to right in 64-pixel columns. For each world it adds one ordinary node per
 * stage, the secret node when its flag is set, and the castle: a normal node once opened,
 * otherwise a locked node with a coin cost. Adding an ordinary node also plants a flag for a
 * cleared stage and turns a new clear into a shown one, so the raise plays once. Each frame
 * map_nodes_update runs the entry, scale and flag tweens, and its callbacks write back into the
 * pools through the owner pointer.
 */
#include "screens/map_nodes.h"

#include "actors/effects.h"
#include "core/assets.h"
#include "core/easing.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"
#include "screens/map.h"
#include "screens/services.h"
#include "stages/castles/castle_1.h"
#include "stages/castles/castle_2.h"
#include "stages/castles/castle_3.h"
#include "stages/castles/castle_4.h"
#include "stages/castles/castle_5.h"
#include "stages/castles/castle_6.h"
#include "stages/castle_8/castle_8_room_a.h"
#include "stages/castles/castle_7.h"
#include "stages/world1/stage_1_2.h"
#include "stages/world1/stage_1_3.h"
#include "stages/world1/stage_1_4.h"
#include "stages/world2/stage_2_1.h"
#include "stages/world2/stage_2_2.h"
#include "stages/world2/stage_2_3.h"
#include "stages/world2/stage_2_4.h"
#include "stages/world3/stage_3_1.h"
#include "stages/world3/stage_3_2.h"
#include "stages/world3/stage_3_3.h"
#include "stages/world3/stage_3_4.h"
#include "stages/world4/stage_4_1.h"
#include "stages/world4/stage_4_2.h"
#include "stages/world4/stage_4_3.h"
#include "stages/world4/stage_4_4.h"
#include "stages/world5/stage_5_1.h"
#include "stages/world5/stage_5_2.h"
#include "stages/world5/stage_5_3.h"
#include "stages/world5/stage_5_4.h"
#include "stages/world6/stage_6_1.h"
#include "stages/world6/stage_6_2.h"
#include "stages/world6/stage_6_3.h"
#include "stages/world6/stage_6_4.h"
#include "stages/world7/stage_7_1.h"
#include "stages/world7/stage_7_2.h"
#include "stages/world7/stage_7_3.h"
#include "stages/world7/stage_7_4.h"
#include "stages/world8/stage_8_1.h"
#include "stages/world8/stage_8_2.h"
#include "stages/world8/stage_8_3.h"
#include "stages/world8/stage_8_4.h"
#include "stages/world9/stage_9_1.h"
#include "stages/world9/stage_9_2.h"
#include "stages/world9/stage_9_3.h"
#include "stages/world9/stage_9_4.h"
#include "stages/world9/stage_9_5.h"

namespace {
constexpr float NODE_Y = 160.0f;       // every node, ordinary or locked
constexpr float COLUMN_W = 64.0f;      // pixels per node column
constexpr float NODE_MIN_SCALE = 0.5f; // at rest
constexpr float POP_SCALE = 0.1f;      // a popping node starts tiny and springs to full size
constexpr float POP_DUST_SPEED = 0.01f;
constexpr float ENTRY_DEPTH = 3.0f; // radians turned, and hundreds of pixels below
constexpr float ENTRY_SPEED_MIN = 0.5f, ENTRY_SPEED_SPAN = 0.8f;
constexpr float SCROLL_FORWARD = 0.5f, SCROLL_BACK = 1.0f, SCROLL_END = 96.0f; // pixels a frame
constexpr int STAGE_CLEARED_NEW = 1;   // cleared since the last visit: the flag rises
constexpr int STAGE_CLEARED_SHOWN = 2; // the flag stands
constexpr int SECRET_FOUND = 1;        // found, not shown yet: the node pops in
constexpr int SECRET_SHOWN = 2;
constexpr int CASTLE_STAGE = 5;
constexpr int MAP_WORLD_9 = 9;

// Each placed node draws one of these curves for its rise, so nodes arrive out of step; the
// static_assert keeps ENTRY_CURVE_COUNT equal to the table's length.
constexpr ease_fn ENTRY_CURVES[] = {ease_quad_in, ease_cubic_in, ease_bounce_in, ease_circ_in,
                                    ease_expo_in};
constexpr int ENTRY_CURVE_COUNT = 5;
static_assert(sizeof ENTRY_CURVES / sizeof ENTRY_CURVES[0] == ENTRY_CURVE_COUNT);

struct map_stage_entry {
    int32_t stage; // 1 to 5: a node's own number, not its place in the row
    state_factory factory;
    int32_t icon;
};

// Worlds 1 to 8 in column order; the optional node is the one behind the
// world's secret flag, the last entry is the castle.
struct map_world_row {
    map_stage_entry nodes[5];
    // The entry here is placed only when the world's secret flag is set: stage 2 in worlds 3 and
    // 6, stage 3 in world 8, stage 4 elsewhere.
    int32_t optional; // index into nodes
    // Coins asked for the locked castle while the world's castle-open flag is clear.
    int32_t castle_cost;
};

constexpr map_world_row WORLD_ROWS[8] = {
    {{{1, stage_1_1_new, BMP_MAP_1_1_ICON},
      {2, stage_1_2_new, BMP_MAP_1_2_ICON},
      {3, stage_1_3_new, BMP_MAP_1_3_ICON},
      {4, stage_1_4_new, BMP_MAP_1_4_ICON},
      {5, castle_1_new, BMP_MAP_1_5_ICON}},
     3,
     15},
    {{{1, stage_2_1_new, BMP_MAP_2_1_ICON},
      {2, stage_2_2_new, BMP_MAP_2_2_ICON},
      {3, stage_2_3_new, BMP_MAP_2_3_ICON},
      {4, stage_2_4_new, BMP_MAP_2_4_ICON},
      {5, castle_2_new, BMP_MAP_2_C_ICON}},
     3,
     30},
    {{{1, stage_3_1_new, BMP_MAP_3_1_ICON},
      {2, stage_3_2_new, BMP_MAP_3_2_ICON},
      {3, stage_3_3_new, BMP_MAP_3_3_ICON},
      {4, stage_3_4_new, BMP_MAP_3_4_ICON},
      {5, castle_3_new, BMP_MAP_3_C_ICON}},
     1,
     33},
    {{{1, stage_4_1_new, BMP_MAP_4_1_ICON},
      {2, stage_4_2_new, BMP_MAP_4_2_ICON},
      {3, stage_4_3_new, BMP_MAP_4_3_ICON},
      {4, stage_4_4_new, BMP_MAP_4_4_ICON},
      {5, castle_4_new, BMP_MAP_4_C_ICON}},
     3,
     37},
    {{{1, stage_5_1_new, BMP_MAP_5_1_ICON},
      {2, stage_5_2_new, BMP_MAP_5_2_ICON},
      {3, stage_5_3_new, BMP_MAP_5_3_ICON},
      {4, stage_5_4_new, BMP_MAP_5_4_ICON},
      {5, castle_5_new, BMP_MAP_5_C_ICON}},
     3,
     41},
    {{{1, stage_6_1_new, BMP_MAP_6_1_ICON},
      {2, stage_6_2_new, BMP_MAP_6_5_ICON},
      {3, stage_6_3_new, BMP_MAP_6_2_ICON},
      {4, stage_6_4_new, BMP_MAP_6_3_ICON},
      {5, castle_6_new, BMP_MAP_6_C_ICON}},
     1,
     44},
    {{{1, stage_7_1_new, BMP_MAP_7_1_ICON},
      {2, stage_7_2_new, BMP_MAP_7_2_ICON},
      {3, stage_7_3_new, BMP_MAP_7_3_ICON},
      {4, stage_7_4_new, BMP_MAP_7_4_ICON},
      {5, castle_7_new, BMP_MAP_7_C_ICON}},
     3,
     48},
    {{{1, stage_8_1_new, BMP_MAP_8_1_ICON},
      {2, stage_8_2_new, BMP_MAP_8_2_ICON},
      {3, stage_8_3_new, BMP_MAP_8_S_ICON},
      {4, stage_8_4_new, BMP_MAP_8_3_ICON},
      {5, castle_8_room_a_new, BMP_MAP_8_C_ICON}},
     2,
     52},
};

// World 9 has no secret and no castle for sale; its fifth entry is placed as an ordinary node.
constexpr map_stage_entry WORLD_9[5] = {{1, stage_9_1_new, BMP_MAP_9_1_ICON},
                                        {2, stage_9_2_new, BMP_MAP_9_2_ICON},
                                        {3, stage_9_3_new, BMP_MAP_9_3_ICON},
                                        {4, stage_9_4_new, BMP_MAP_9_4_ICON},
                                        {5, stage_9_5_new, BMP_MAP_9_C_ICON}};

// Tween and timer callbacks get the game_state as an untyped owner, and this casts it back.
game_state *state_of(void *owner) {
    return static_cast<game_state *>(owner);
}

// When the flag pool is full the flag is dropped without notice. A new clear starts as a bare pole
// with the raise tween, whose done callback swaps in the standing flag. An older clear gets the
// standing flag at once and an empty tween.
void place_flag(game_state *s, float x, float y, int32_t cleared) {
    map_flag_pool &f = s->map_flags;
    if (f.count < 0 || f.count >= MAP_FLAG_MAX) return;
    const int j = f.count++;
    box_make(&f.box[j], x + 48.0f, y - 84.0f, 7.0f, 100.0f);
    sprite_init(&f.sprite[j], ANCHOR_BOTTOM, BMP_MASTER);
    f.tween[j] = {};
    if (cleared == STAGE_CLEARED_NEW) {
        f.tween[j] = {0.0f, 1.0f, ease_expo_out, 1.0f, map_flag_tween_apply, map_flag_done};
        anim_set(&f.sprite[j].anim, frame_map_flag_pole, false);
    } else {
        anim_set(&f.sprite[j].anim, frame_map_flag, false);
    }
}

// Returns the next free column. For world 1 starting at column 1 with no secret found, stages 1 to
// 3 take columns 1 to 3 and the castle takes column 4. The end x is then 320 and the result is 6.
int place_world(game_state *s, int w, int column) {
    const map_world_row &row = WORLD_ROWS[w - 1];
    const int32_t *flags = s->profile.flags;
    for (int k = 0; k < 5; k++) {
        const map_stage_entry &e = row.nodes[k];
        // Without its flag the optional entry takes no column, so the next stage moves into this
        // one.
        if (k == row.optional) {
            const int32_t secret = PFLAG_SECRET + w - 1;
            if (flags[secret])
                column = map_add_optional_node(s, secret, column, e.factory, e.icon, w, e.stage);
            continue;
        }
        const float x = COLUMN_W * static_cast<float>(column);
        if (e.stage != CASTLE_STAGE) {
            map_add_node(s, x, NODE_Y, e.factory, e.icon, w, e.stage);
            column++;
            continue;
        }
        // Castle and secret flags are one per world, with world 1 at offset 0.
        const int32_t castle_flag = PFLAG_CASTLE_OPEN + w - 1;
        if (flags[castle_flag])
            map_add_node(s, x, NODE_Y, e.factory, e.icon, w, e.stage);
        else
            map_add_locked_node(s, x, NODE_Y, e.factory, castle_flag, e.icon, row.castle_cost, w,
                                e.stage);
        // Right edge of the castle's column, 64 * (4 + 1) = 320 in the example above. The extra
        // column added below leaves a gap before the next world.
        map_s.map_world_end_x[w] = COLUMN_W * static_cast<float>(column + 1);
        column += 2;
    }
    return column;
}
} // namespace

// World and stage arrive counted from 1 and are stored counted from 0. The clear state is read
// only when both fall inside the profile table, so numbers out of range give a node without a
// flag.
int map_add_node(game_state *s, float x, float y, state_factory factory, int32_t icon,
                 int32_t world, int32_t stage) {
    map_node_pool &n = s->map_nodes;
    if (n.count < 0 || n.count >= MAP_NODE_MAX) return -1;
    const int i = n.count++;
    box_make(&n.box[i], x + 2.0f, y - 16.0f, 48.0f, 32.0f);
    n.entry_timer[i] = {};
    n.scale_x_tween[i] = {};
    n.scale_y_tween[i] = {};
    n.icon[i] = icon;
    n.scale_x[i] = n.scale_y[i] = NODE_MIN_SCALE;
    n.entry[i] = 0.0f;
    n.scroll[i] = 0.0f;
    n.world[i] = world - 1;
    n.stage[i] = stage - 1;
    n.anim_state[i] = MAP_NODE_AT_REST;
    n.near[i] = 0;
    n.active[i] = 1;
    n.factory[i] = factory;
    n.entry_tween[i] = {};
    // Speed and curve are random per node, while the duration is fixed at 1.
    n.entry_tween[i].speed = rand_float(ENTRY_SPEED_MIN, ENTRY_SPEED_SPAN);
    n.entry_tween[i].ease = ENTRY_CURVES[rand_range(0, ENTRY_CURVE_COUNT)];
    n.entry_tween[i].duration = 1.0f;
    n.entry_tween[i].on_update = map_node_entry_apply;
    n.entry_tween[i].on_done = map_node_entry_done;
    if (world >= 1 && world <= PROFILE_WORLDS && stage >= 1 && stage <= PROFILE_STAGES) {
        int32_t &cleared = s->profile.stage_clear[world - 1][stage - 1];
        if (cleared == STAGE_CLEARED_NEW || cleared == STAGE_CLEARED_SHOWN)
            place_flag(s, x, y, cleared);
        // Marking the clear as shown after planting the flag limits the raise to this visit; later
        // visits take the standing-flag branch.
        if (cleared == STAGE_CLEARED_NEW) cleared = STAGE_CLEARED_SHOWN;
    }
    return i;
}

// World and stage are kept counted from 1, because buying a castle passes them straight back to
// map_add_node.
int map_add_locked_node(game_state *s, float x, float y, state_factory factory, int32_t unlock_flag,
                        int32_t icon, int32_t cost, int32_t world, int32_t stage) {
    map_locked_node_pool &l = s->map_locked_nodes;
    if (l.count < 0 || l.count >= MAP_LOCKED_NODE_MAX) return -1;
    const int i = l.count++;
    box_make(&l.box[i], x + 16.0f, y, 32.0f, 32.0f);
    l.cost[i] = cost;
    l.unlock_flag[i] = unlock_flag;
    l.icon[i] = icon;
    l.world[i] = world;
    l.stage[i] = stage;
    l.factory[i] = factory;
    l.near[i] = 0;
    return i;
}

// Swap-removal: order is not kept, and the former last node now answers to index.
void map_remove_locked_node(game_state *s, int index) {
    map_locked_node_pool &l = s->map_locked_nodes;
    if (l.count <= 0 || l.count > MAP_LOCKED_NODE_MAX || index < 0 || index >= l.count) return;
    const int last = --l.count;
    l.box[index] = l.box[last];
    l.cost[index] = l.cost[last];
    l.icon[index] = l.icon[last];
    l.world[index] = l.world[last];
    l.stage[index] = l.stage[last];
    l.unlock_flag[index] = l.unlock_flag[last];
    l.near[index] = l.near[last];
    l.factory[index] = l.factory[last];
}

// The column is advanced even when nothing is placed, but place_world calls this only when the
// flag is set. A flag of 1 means found but not yet shown: the node pops in with dust and a sound
// at its centre, and the flag becomes 2 so later visits place it plainly.
int map_add_optional_node(game_state *s, int32_t flag, int32_t column, state_factory factory,
                          int32_t icon, int32_t world, int32_t stage) {
    if (flag < 0 || flag >= PROFILE_FLAGS || s->profile.flags[flag] == 0) return column + 1;
    const int i =
        map_add_node(s, COLUMN_W * static_cast<float>(column), NODE_Y, factory, icon, world, stage);
    if (i >= 0 && s->profile.flags[flag] == SECRET_FOUND) {
        map_node_pool &n = s->map_nodes;
        s->profile.flags[flag] = SECRET_SHOWN;
        // Zeroing entry and emptying its tween makes the popping node appear in place instead of
        // rising from below.
        n.entry[i] = 0.0f;
        n.entry_tween[i] = {};
        n.scale_x[i] = n.scale_y[i] = POP_SCALE;
        map_node_tween_pop(s, i);
        dust_burst(s, &n.box[i], POP_DUST_SPEED);
        sound_queue_push(&s->sounds, SND_POOF, n.box[i].cx);
    }
    return column + 1;
}

// Column counting starts at 1, and world 1 is always placed.
int map_place_worlds(game_state *s) {
    const int32_t *flags = s->profile.flags;
    int column = 1;
    for (int w = 1; w <= 8; w++)
        if (w == 1 || flags[PFLAG_WORLD_OPEN + w - 2]) column = place_world(s, w, column);
    for (int k = 0; k < 5; k++) {
        // World 9 opens stage by stage: each node needs the clear of the one before.
        const int32_t before =
            k == 0 ? s->profile.stage_clear[7][4] : s->profile.stage_clear[8][k - 1];
        if (!before) continue;
        const map_stage_entry &e = WORLD_9[k];
        map_add_node(s, COLUMN_W * static_cast<float>(column), NODE_Y, e.factory, e.icon,
                     MAP_WORLD_9, e.stage);
        // Each world 9 node takes two columns, and no world-end x is recorded for them.
        column += 2;
    }
    return column;
}

// Only the x tween has a done callback, so the switch to scrolling happens once per grow.
void map_node_tween_grow(game_state *s, int i) {
    if (i < 0 || i >= MAP_NODE_MAX) return;
    s->map_nodes.scale_x_tween[i] = {
        0.0f, 1.0f, ease_elastic_out, 1.0f, map_node_grow_x_apply, map_node_grow_done};
    s->map_nodes.scale_y_tween[i] = {0.0f,   1.0f, ease_expo_in_out, 1.0f, map_node_grow_y_apply,
                                     nullptr};
}

// map_node_scale_reset at the end of the x tween sets both axes to 0.5, so the y tween needs no
// done callback.
void map_node_tween_shrink(game_state *s, int i, float seconds) {
    if (i < 0 || i >= MAP_NODE_MAX) return;
    s->map_nodes.scale_x_tween[i] = {
        0.0f, 1.0f, ease_elastic_out, seconds, map_node_shrink_x_apply, map_node_scale_reset};
    s->map_nodes.scale_y_tween[i] = {
        0.0f, 1.0f, ease_elastic_in_out, seconds, map_node_shrink_y_apply, nullptr};
}

// Runs both when the player leaves a node and when a secret node first appears.
void map_node_tween_pop(game_state *s, int i) {
    map_node_tween_shrink(s, i, 2.0f);
}

void map_node_entry_apply(void *owner, int index, float v) {
    // As v goes from 0 to 1, entry falls from 3 to 0. At v = 0.5 it is 1.5: about 150 pixels below
    // and turned by 1.5 radians.
    state_of(owner)->map_nodes.entry[index] = ENTRY_DEPTH - ENTRY_DEPTH * v;
}

// Clears speed, curve and update callback and keeps t at the final v, so entry holds the value
// last written (0 when v ended at 1).
void map_node_entry_done(void *owner, int index, float v) {
    tween &t = state_of(owner)->map_nodes.entry_tween[index];
    t.speed = 0.0f;
    t.ease = nullptr;
    t.on_update = nullptr;
    t.t = v;
}

void map_node_grow_x_apply(void *owner, int index, float v) {
    // Maps v from 0 to 1 onto scale 0.5 to 1.0; v = 0.5 gives 0.75. An elastic curve can carry v
    // past 1 for a moment.
    state_of(owner)->map_nodes.scale_x[index] = 0.5f + 0.5f * v;
}

void map_node_grow_y_apply(void *owner, int index, float v) {
    state_of(owner)->map_nodes.scale_y[index] = 0.5f + 0.5f * v;
}

void map_node_shrink_x_apply(void *owner, int index, float v) {
    // The reverse of the grow: v = 0 gives 1.0 and v = 1 gives 0.5.
    state_of(owner)->map_nodes.scale_x[index] = 0.5f + 0.5f * (1.0f - v);
}

void map_node_shrink_y_apply(void *owner, int index, float v) {
    state_of(owner)->map_nodes.scale_y[index] = 0.5f + 0.5f * (1.0f - v);
}

void map_node_scale_reset(void *owner, int index, float) {
    map_node_pool &n = state_of(owner)->map_nodes;
    n.scale_x[index] = n.scale_y[index] = NODE_MIN_SCALE;
}

void map_node_grow_done(void *owner, int index, float) {
    // Starts the icon strip scrolling once the node has grown.
    state_of(owner)->map_nodes.anim_state[index] = MAP_NODE_SCROLLING;
}

void map_flag_tween_apply(void *owner, int index, float v) {
    sprite &sp = state_of(owner)->map_flags.sprite[index];
    // Over the raise the flag goes from double size to normal and its angle from 1 to 0.
    sp.scale_x = sp.scale_y = 2.0f - v;
    sp.angle = 1.0f - v;
}

void map_flag_done(void *owner, int index, float) {
    game_state *s = state_of(owner);
    // Swaps the pole animation for the standing flag and plays the flag sound.
    anim_set(&s->map_flags.sprite[index].anim, frame_map_flag, false);
    sound_queue_push(&s->sounds, SND_FLAG, 0.0f);
}

// Runs every tween over the used slots, then refreshes the flag boxes.
void map_nodes_update(game_state *s) {
    map_node_pool &n = s->map_nodes;
    map_flag_pool &f = s->map_flags;
    tweens_run(s, n.entry_tween, n.count);
    tweens_run(s, n.scale_x_tween, n.count);
    tweens_run(s, n.scale_y_tween, n.count);
    tweens_run(s, f.tween, f.count);
    boxes_refresh(f.box, f.count);
    const box *body = &s->player.box;
    for (int i = n.count - 1; i >= 0; i--) {
        if (!n.active[i]) continue;
        // A grown node slides its icon window 0.5 pixels a frame; after 193 frames scroll reaches
        // 96.5, passes SCROLL_END and stops.
        if (n.anim_state[i] == MAP_NODE_SCROLLING) {
            n.scroll[i] += SCROLL_FORWARD;
            if (n.scroll[i] > SCROLL_END) n.anim_state[i] = MAP_NODE_AT_REST;
        }
        const bool over = box_overlaps(body, &n.box[i]);
        // Only the change of overlap starts a tween: entering a node grows it and leaving pops it
        // back, so standing on it does not restart either one.
        if (over && !n.near[i]) {
            n.near[i] = 1;
            map_node_tween_grow(s, i);
        } else if (!over && n.near[i]) {
            n.near[i] = 0;
            map_node_tween_pop(s, i);
        }
        // Off the node the window slides back 1 pixel a frame, twice as fast as it advanced, and
        // scrolling stops.
        if (!over && n.scroll[i] > 0.0f) {
            n.scroll[i] -= SCROLL_BACK;
            n.anim_state[i] = MAP_NODE_AT_REST;
        }
    }
    map_locked_node_pool &l = s->map_locked_nodes;
    // Locked nodes only track overlap here; buying reads this flag.
    for (int i = l.count - 1; i >= 0; i--)
        l.near[i] = box_overlaps(body, &l.box[i]) ? 1 : 0;
}
