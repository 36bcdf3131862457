/*
 * Creates, kicks and moves pooled shells, and lets moving shells defeat other kinds and strike
 * blocks. A shell counts as moving only while its x speed is not 0. Player contact, hits on kinds
 * and hits on blocks all test that, while shell_bump reacts to wall contact. The grace timer has
 * no callback; shells_touch_player ignores the shell while its frames are nonzero. The two hit
 * functions take another pool's arrays and callback and scan them from the end, so removals made
 * during the scan do not skip elements.
 */
#include "actors/shells.h"

#include "actors/defeated_bodies.h"
#include "actors/effects.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/player_death.h"
#include "level/player_move.h"

namespace {
// Shorter than a walker's 24 px box; the shell keeps the walker's top-left corner.
constexpr float SHELL_W = 12.0f, SHELL_H = 14.0f;
constexpr float SLIDE_SPEED = 3.0f; // pixels a frame, also the limit
constexpr float GRAVITY = 0.3f, FALL_MAX = 3.0f;
constexpr float GRACE_SECONDS = 0.6f;
constexpr float SIDE_BOUNCE = 0.6f;  // the player's hop off a shell kicked from above
constexpr float STAND_GAP = 1.0f;    // px between the kicker's feet and the shell
constexpr float SHELL_REACH = 6.0f;  // radius about a shell's centre against a block
constexpr float BLOCK_REACH = 10.0f; // radius about a block's centre
constexpr float PUFF_SPEED_MIN = 0.5f, PUFF_SPEED_SPAN = 1.0f;
constexpr float PUFF_RISE_MIN = -1.0f, PUFF_RISE_SPAN = 2.0f;

// The plain shell by the profile's world index: worlds 2, 4, 5, 6 and 7 have
// their own.
constexpr frame_fn PLAIN_BY_WORLD[] = {frame_shell,        frame_shell_world2, frame_shell,
                                       frame_shell_world4, frame_shell_world5, frame_shell_world6,
                                       frame_shell_world7};

// As with walkers, an out-of-range world falls back to the default plain shell.
frame_fn plain_frame(int32_t world) {
    const int n = static_cast<int>(sizeof PLAIN_BY_WORLD / sizeof PLAIN_BY_WORLD[0]);
    return world >= 0 && world < n ? PLAIN_BY_WORLD[world] : frame_shell;
}

bool moving(const shell_pool &p, int i) {
    return p.mx[i].speed != 0.0f;
}

// One wall puff out of the side at x, pushed outward by the sign.
void wall_puff(game_state *s, float x, float y, float sign) {
    // The sign sets the side: -1 pushes left, +1 pushes right.
    const float vx = sign * rand_float(PUFF_SPEED_MIN, PUFF_SPEED_SPAN);
    const float vy = rand_float(PUFF_RISE_MIN, PUFF_RISE_SPAN);
    puff_spawn(s, x, y, vx, vy);
}
} // namespace

void shell_spawn(game_state *s, bool winged, float x, float y) {
    shell_pool &p = s->shells;
    const int i = pool_append(p);
    if (i < 0) return;
    box_make(&p.box[i], x, y, SHELL_W, SHELL_H);
    // Speed 0 means the shell starts at rest. The 3 px limit matches the kick speed.
    motion_set(&p.mx[i], 0.0f, 0.0f, SLIDE_SPEED, 0.0f);
    motion_set(&p.my[i], 0.0f, GRAVITY, FALL_MAX, 0.0f);
    // Not looping: a resting shell plays its frames once and lies still.
    sprite_init_anim(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER, 1,
                     winged ? frame_shell_winged : plain_frame(s->profile.world), false);
    p.contact[i] = contact_flags_zero();
    // With no callback the timer only counts down. Its nonzero frames block player contact after
    // spawning.
    timer_set(&p.grace_timer[i], GRACE_SECONDS, nullptr);
}

void shell_spawn_from_walker(game_state *s, float x, float y) {
    shell_spawn(s, false, x, y);
}

void shell_spawn_from_winged(game_state *s, float x, float y) {
    shell_spawn(s, true, x, y);
}

void shell_kick(game_state *s, int i) {
    shell_pool &p = s->shells;
    // An index out of range is ignored.
    if (i < 0 || i >= p.count) return;
    // Fresh grace stops the player, just moved onto the shell, from touching it again at once.
    timer_set(&p.grace_timer[i], GRACE_SECONDS, nullptr);
    ::anim &a = p.sprite[i].anim;
    if (!moving(p, i)) {
        // It slides away from the player. For example, a player centre at 100 against a shell
        // centre at 110 gives +3, to the right; a player centre at 120 gives -3.
        p.mx[i].speed = s->player.box.cx <= p.box[i].cx ? SLIDE_SPEED : -SLIDE_SPEED;
        // The picture loops while sliding and plays once when stopped, keeping its current getter.
        anim_set(&a, a.getter, true);
    } else {
        p.mx[i].speed = 0.0f;
        anim_set(&a, a.getter, false);
    }
    sound_queue_push(&s->sounds, SND_KICK, p.box[i].cx);
    ::box &pb = s->player.box;
    // The player's bottom ends 1 px above the shell's top. For example, a shell at y 200 and a
    // player 16 tall puts the player at 183.
    pb.y = p.box[i].y - (pb.h + STAND_GAP);
    // This refreshes the player box after the y change.
    box_refresh(&pb);
}

void shells_touch_player(game_state *s) {
    shell_pool &p = s->shells;
    player *pl = &s->player;
    // The scan runs descending, so the removal that death or a kick might cause does not skip an
    // element.
    for_each_desc(p.count, [&](int i) {
        // No overlap, or grace still running, means no effect.
        if (!box_overlaps(&pl->box, &p.box[i]) || p.grace_timer[i].frames != 0) return;
        // A death needs both a moving shell and the player's bottom below the shell's centre line.
        // A player higher up, or a resting shell, leads to a kick instead.
        if (pl->box.y2 > p.box[i].cy && moving(p, i)) {
            player_die(pl, DEATH_NORMAL);
            return;
        }
        // The bounce comes first; the kick then sets the player's y onto the shell.
        player_bounce(pl, SIDE_BOUNCE);
        shell_kick(s, i);
    });
}

void shells_hit_kind(game_state *s, void (*remove)(game_state *, int), ::box *boxes,
                     ::sprite *sprites, int32_t *count) {
    const shell_pool &p = s->shells;
    for (int e = *count - 1; e >= 0; e--) {
        // This skips indices that the remove callback has pushed past the current count.
        if (e >= *count) continue;
        for (int k = p.count - 1; k >= 0; k--) {
            if (!moving(p, k) || !box_overlaps(&p.box[k], &boxes[e])) continue;
            defeated_body_from(s, boxes[e], sprites[e], remove, e);
            // The break means each element is defeated at most once, however many shells overlap
            // it. The shell keeps sliding.
            break;
        }
    }
}

void shells_hit_blocks(game_state *s, void (*hit)(game_state *, int), ::box *boxes,
                       int32_t *count) {
    shell_pool &p = s->shells;
    for (int b = *count - 1; b >= 0; b--) {
        // As in shells_hit_kind, this skips indices pushed past the count by the callback.
        if (b >= *count) continue;
        const ::box &block = boxes[b];
        for (int k = p.count - 1; k >= 0; k--) {
            const ::box &shell = p.box[k];
            if (!moving(p, k) ||
                !circles_overlap(shell.cx, shell.cy, SHELL_REACH, block.cx, block.cy, BLOCK_REACH))
                continue;
            // The shell's centre must lie strictly between the block's top and bottom, or the
            // block is left alone.
            if (!(shell.cy > block.y && shell.cy < block.y2)) continue;
            hit(s, b);
            // Reversing keeps the same speed and points the shell back the way it came.
            p.mx[k].speed = -p.mx[k].speed;
            break;
        }
    }
}

void shell_bump(game_state *s, int i) {
    shell_pool &p = s->shells;
    const ::box &b = p.box[i];
    // Each side reacts on its own, so touching both walls in one call gives two puffs and two
    // sounds.
    if (p.contact[i].left != 0) {
        wall_puff(s, b.x, b.cy, -1.0f);
        sound_queue_push(&s->sounds, SND_BUMP, b.cx);
    }
    if (p.contact[i].right != 0) {
        wall_puff(s, b.x2, b.cy, 1.0f);
        sound_queue_push(&s->sounds, SND_BUMP, b.cx);
    }
}

void shell_remove(game_state *s, int i) {
    pool_swap_remove(s->shells, i);
}
