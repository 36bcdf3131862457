/*
 * Runs four pools around one set of chaser helpers. Chasers and springy chasers share a spawn
 * routine and two timers each: a look timer that picks the picture from CHASER_LOOK_FRAMES and a
 * turn timer that steers toward the player. The look, turn, watch and hop callbacks rearm
 * themselves on every call, so they run until the slot is removed. A stomped chaser becomes a
 * squash corpse, which squash_corpses_update flattens and fades each frame until its own 2 s timer
 * removes it.
 */
#include "actors/chasers.h"

#include "core/assets.h"
#include "core/audio.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/goal.h"

namespace {
constexpr float CHASER_W = 12.0f, CHASER_H = 14.0f;
constexpr float HOPPER_W = 12.0f, HOPPER_H = 28.0f;
constexpr float HOPPER_HALF = 14.0f; // the hopper spans y - 14 to y + 14
constexpr float HEAD_DROP = 8.0f, HEAD_H = 14.0f;
constexpr float TOP_SPEED = 3.0f;  // pixels a frame, sideways and falling
constexpr float GRAVITY = 0.3f;    // pixels a frame per frame
constexpr float TURN_ACCEL = 0.1f; // pixels a frame per frame, toward the player
constexpr float TURN_SECONDS = 0.3f;
constexpr float LOOK_SECONDS = 0.2f;
constexpr float WATCH_SECONDS = 0.1f;
constexpr float HOP_SECONDS = 1.0f;
constexpr float HOP_SPEED = -3.0f;
constexpr float DART_SPEED = 3.0f;
constexpr float LEVEL_BAND = 16.0f; // above or below the player beyond this
constexpr uint8_t WALK_PERIOD = 2;
constexpr float CORPSE_DROP = 14.0f;
constexpr float CORPSE_SECONDS = 2.0f;
constexpr float FLAT_SCALE_Y = 0.1f;
constexpr float FLATTEN_Y = 0.1f, WIDEN_X = 0.2f, CORPSE_SHIFT = 0.1f;
constexpr float CORPSE_GONE_ALPHA = 0.01f, CORPSE_FADE = 0.05f;
constexpr float SPRINGY_LANDING_GAP = 4.0f; // px between the player's feet and its top
constexpr float SPRINGY_SQUASH = -0.2f;

// Adapts a game_state function to the timer callback shape by casting the owner pointer back.
template <void (*Fn)(game_state *, int)> void thunk(void *owner, int index) {
    Fn(static_cast<game_state *>(owner), index);
}

// An airborne actor gets column 0. On the ground, side is 0 when its centre is more than 16 px
// above the player's top, 1 when more than 16 px below the player's bottom, and 2 otherwise; a
// wall on either side adds 1, the open floor 4. Example: grounded in the open, centre y 100,
// player spanning y 130 to 150: 100 < 114, so side 0 and column 4, the open-floor-above picture.
int look_column(const game_state *s, const ::box &b, const contact_flags &c) {
    if (c.ground == 0) return 0;
    const ::box &pb = s->player.box;
    const int side = b.cy < pb.y - LEVEL_BAND ? 0 : b.cy > pb.y2 + LEVEL_BAND ? 1 : 2;
    return (c.left != 0 || c.right != 0 ? 1 : 4) + side;
}

// The look and turn steps are the same for chasers and springy chasers.
template <class P> void look(game_state *s, P &p, int i, timer_fn again) {
    // A level_style outside 0 to 2 falls back to row 0.
    const int row = s->level_style >= 0 && s->level_style < CHASER_LOOK_ROWS ? s->level_style : 0;
    anim_set(&p.sprite[i].anim, CHASER_LOOK_FRAMES[row][look_column(s, p.box[i], p.contact[i])],
             true);
    timer_set(&p.look_timer[i], LOOK_SECONDS, again);
}

template <class P> void turn(game_state *s, P &p, int i, timer_fn again) {
    motion &m = p.mx[i];
    // Accelerates toward the player at 0.1 px a frame per frame and zeroes any speed pointing
    // away, so a turn starts from rest instead of braking first. A tie in x counts as the player
    // being to the left.
    if (s->player.box.cx > p.box[i].cx) {
        m.accel = TURN_ACCEL;
        p.sprite[i].flags = 1;
        if (m.speed < 0.0f) m.speed = 0.0f;
    } else {
        m.accel = -TURN_ACCEL;
        p.sprite[i].flags = 0;
        if (m.speed > 0.0f) m.speed = 0.0f;
    }
    timer_set(&p.turn_timer[i], TURN_SECONDS, again);
}

// The contact flags start cleared, so the look made at once by the spawns picks column 0, the
// airborne picture.
template <class P> int chaser_like_spawn(P &p, float x, float y) {
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, CHASER_W, CHASER_H);
    motion_set(&p.mx[i], 0.0f, 0.0f, TOP_SPEED, 0.0f);
    motion_set(&p.my[i], 0.0f, GRAVITY, TOP_SPEED, 0.0f);
    sprite_init(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER);
    p.sprite[i].anim.period = WALK_PERIOD;
    anim_set(&p.sprite[i].anim, frame_chaser_level, true);
    p.contact[i] = {};
    return i;
}
} // namespace

static_assert(STYLE_BY_WORLD == 0 && STYLE_CAVE == 1 && STYLE_CASTLE == 2,
              "the look rows follow level_style");
const frame_fn CHASER_LOOK_FRAMES[CHASER_LOOK_ROWS][CHASER_LOOK_COLUMNS] = {
    {frame_chaser_air, frame_chaser_wall_above, frame_chaser_wall_below, frame_chaser_wall_level,
     frame_chaser_above, frame_chaser_below, frame_chaser_level},
    {frame_chaser_cave_air, frame_chaser_cave_wall_above, frame_chaser_cave_wall_below,
     frame_chaser_cave_wall_level, frame_chaser_cave_above, frame_chaser_cave_below,
     frame_chaser_cave_level},
    {frame_chaser_castle_air, frame_chaser_castle_wall_above, frame_chaser_castle_wall_below,
     frame_chaser_castle_wall_level, frame_chaser_castle_above, frame_chaser_castle_below,
     frame_chaser_castle_level},
};

void chaser_spawn(game_state *s, float x, float y) {
    const int i = chaser_like_spawn(s->chasers, x, y);
    if (i < 0) return;
    // Calling both callbacks directly sets the first picture and heading at once and arms both
    // timers.
    chaser_timer_look(s, i);
    chaser_timer_turn(s, i);
}

void chaser_queue_spawn(game_state *s, float x, float y) {
    pool_queue_spawn<chaser_spawn>(s, x, y);
}

void chaser_timer_turn(game_state *s, int i) {
    turn(s, s->chasers, i, thunk<chaser_timer_turn>);
}

void chaser_timer_look(game_state *s, int i) {
    look(s, s->chasers, i, thunk<chaser_timer_look>);
}

void chaser_stomp(game_state *s, int i) {
    chaser_pool &c = s->chasers;
    if (i < 0 || i >= c.count) return;
    squash_corpse_pool &p = s->squash_corpses;
    const int k = pool_append(p);
    if (k >= 0) {
        // A 1 px strip as wide as the chaser at its bottom edge (y + 14 for the 14 px chaser); a
        // bad index returns earlier with no sound.
        box_make(&p.box[k], c.box[i].x, c.box[i].y + CORPSE_DROP, c.box[i].w, 1.0f);
        sprite_init(&p.sprite[k], ANCHOR_BOTTOM, BMP_MASTER);
        p.sprite[k].anim.period = 1;
        timer_set(&p.remove_timer[k], CORPSE_SECONDS, thunk<squash_corpse_remove>);
        // The corpse keeps whichever picture the chaser showed when stomped.
        anim_set(&p.sprite[k].anim, c.sprite[i].anim.getter, true);
        sound_queue_push(&s->sounds, SND_STOMP, p.box[k].cx);
    }
    chaser_remove(s, i);
}

void chaser_remove(game_state *s, int i) {
    pool_swap_remove(s->chasers, i);
}

void squash_corpse_remove(game_state *s, int i) {
    pool_swap_remove(s->squash_corpses, i);
}

void squash_corpses_update(game_state *s) {
    squash_corpse_pool &p = s->squash_corpses;
    for_each_desc(p.count, [&](int i) {
        ::sprite &spr = p.sprite[i];
        // Each frame scale_y drops 0.1, scale_x gains 0.2 and the box slides 0.1 px left. Once
        // scale_y is at 0.1 or below, alpha falls 0.05 a frame until it is 0.01 or less; setting
        // all four channels to it dims the picture with it.
        if (spr.scale_y > FLAT_SCALE_Y) {
            spr.scale_y -= FLATTEN_Y;
            spr.scale_x += WIDEN_X;
            p.box[i].x -= CORPSE_SHIFT;
            box_refresh(&p.box[i]);
        } else if (spr.tint.a > CORPSE_GONE_ALPHA) {
            const float a = spr.tint.a - CORPSE_FADE;
            spr.tint = {a, a, a, a};
        }
    });
}

void springy_chaser_spawn(game_state *s, float x, float y) {
    springy_chaser_pool &p = s->springy_chasers;
    const int i = chaser_like_spawn(p, x, y);
    if (i < 0) return;
    p.squash_rate[i] = 0.0f;
    springy_chaser_timer_look(s, i);
    springy_chaser_timer_turn(s, i);
}

void springy_chaser_queue_spawn(game_state *s, float x, float y) {
    pool_queue_spawn<springy_chaser_spawn>(s, x, y);
}

void springy_chaser_timer_turn(game_state *s, int i) {
    turn(s, s->springy_chasers, i, thunk<springy_chaser_timer_turn>);
}

void springy_chaser_timer_look(game_state *s, int i) {
    look(s, s->springy_chasers, i, thunk<springy_chaser_timer_look>);
}

void springy_chaser_stomp(game_state *s, int i) {
    springy_chaser_pool &p = s->springy_chasers;
    if (i < 0 || i >= p.count) return;
    ::box &pb = s->player.box;
    // Puts the player's bottom 4 px above its top. For example, a 20 px tall player over a springy
    // at y 100 goes to y 76.
    pb.y = p.box[i].y - pb.h - SPRINGY_LANDING_GAP;
    box_refresh(&pb);
    p.squash_rate[i] = SPRINGY_SQUASH;
    sound_queue_push(&s->sounds, SND_BOING, p.box[i].cx);
}

void springy_chaser_remove(game_state *s, int i) {
    pool_swap_remove(s->springy_chasers, i);
}

void knife_hopper_spawn(game_state *s, float x, float y) {
    knife_hopper_pool &p = s->knife_hoppers;
    const int i = pool_append(p);
    if (i < 0) return;
    // y - 14 with height 28 centres the box on y, so its feet rest at y + 14.
    box_make(&p.box[i], x, y - HOPPER_HALF, HOPPER_W, HOPPER_H);
    motion_set(&p.mx[i], 0.0f, 0.0f, TOP_SPEED, 0.0f);
    motion_set(&p.my[i], 0.0f, GRAVITY, TOP_SPEED, 0.0f);
    sprite_init(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER);
    p.sprite[i].anim.period = WALK_PERIOD;
    anim_set(&p.sprite[i].anim, frame_knife_hopper, true);
    p.contact[i] = {};
    p.alerted[i] = 0;
    timer_set(&p.watch_timer[i], WATCH_SECONDS, thunk<knife_hopper_timer_watch>);
    timer_set(&p.hop_timer[i], HOP_SECONDS, thunk<knife_hopper_timer_hop>);
}

void knife_hopper_queue_spawn(game_state *s, float x, float y) {
    pool_queue_spawn<knife_hopper_spawn>(s, x, y);
}

void knife_hopper_timer_watch(game_state *s, int i) {
    knife_hopper_pool &p = s->knife_hoppers;
    ::box head;
    // The head zone is 12 x 14, from 8 px above its top to 6 px below it. Touching it alerts the
    // hopper once; nothing in this file clears the latch after spawn.
    box_make(&head, p.box[i].x, p.box[i].y - HEAD_DROP, HOPPER_W, HEAD_H);
    if (box_overlaps(&s->player.box, &head) && !p.alerted[i]) {
        p.alerted[i] = 1;
        sound_queue_push(&s->sounds, SND_KNIFE, 0.0f);
    }
    // The dart speed is set only while it is zero, so the direction is fixed at take-off and the
    // speed is zeroed on landing. A tie in x sends it right.
    const bool floor = p.contact[i].ground != 0;
    frame_fn pic = p.alerted[i] ? (floor ? frame_knife_hopper_alert : frame_knife_hopper_alert_jump)
                                : (floor ? frame_knife_hopper : frame_knife_hopper_jump);
    anim_set(&p.sprite[i].anim, pic, floor);
    motion &m = p.mx[i];
    if (floor) {
        if (m.speed != 0.0f) m.speed = 0.0f;
    } else if (m.speed == 0.0f) {
        m.speed = p.box[i].cx > s->player.box.cx ? -DART_SPEED : DART_SPEED;
    }
    timer_set(&p.watch_timer[i], WATCH_SECONDS, thunk<knife_hopper_timer_watch>);
}

void knife_hopper_timer_hop(game_state *s, int i) {
    knife_hopper_pool &p = s->knife_hoppers;
    // Rearms whether or not it is grounded, so a hopper in the air at the tick waits a full second
    // more.
    if (p.contact[i].ground != 0) p.my[i].speed = HOP_SPEED;
    timer_set(&p.hop_timer[i], HOP_SECONDS, thunk<knife_hopper_timer_hop>);
}

void knife_hopper_remove(game_state *s, int i) {
    pool_swap_remove(s->knife_hoppers, i);
}
