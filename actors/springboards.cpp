/*
 * Spawns springboards, drives the bounce on them and settles them back. springboard_spawn fills a
 * pool slot and records the resting height. springboard_stomp squashes the board, sets it sinking
 * and lifts the player just above it. The 0.2 s timer it starts then calls springboard_timer_rest,
 * which stops the sink and puts both boxes back at that recorded height.
 */
#include "actors/springboards.h"

#include "core/assets.h"
#include "core/audio.h"
#include "core/rand_table.h"
#include "core/state.h"
#include "frames/frames.h"

namespace {
constexpr float BOARD_W = 14.0f, BOARD_H = 16.0f;
constexpr float TOP_DROP = 8.0f, TOP_H = 8.0f; // the solid lower half
constexpr uint8_t BOARD_PERIOD = 6;
constexpr int FIRST_FRAMES = 2; // it starts on frame 0 or 1
constexpr float STOMP_SQUASH = -0.15f;
constexpr float DIP_SPEED = 0.5f;   // px a frame downward during a dip
constexpr float LANDING_GAP = 4.0f; // px between the player's feet and the board
constexpr float DIP_SECONDS = 0.2f;
} // namespace

int springboard_spawn(game_state *s, float x, float y) {
    springboard_pool &p = s->springboards;
    const int i = pool_append(p);
    if (i < 0) return -1;
    p.box[i] = box_unrefreshed(x, y, BOARD_W, BOARD_H);
    // The top box starts 8 px below the board's y and is 8 px tall: for a board at y 100 it spans
    // 108 to 116, the lower half of the 16 px board.
    p.top[i] = box_unrefreshed(x, y + TOP_DROP, BOARD_W, TOP_H);
    // Both axes start still, with a limit of 1 px a frame, so the 0.5 px dip fits within it.
    motion_set(&p.mx[i], 0.0f, 0.0f, 1.0f, 0.0f);
    motion_set(&p.my[i], 0.0f, 0.0f, 1.0f, 0.0f);
    sprite_init_anim(&p.sprite[i], ANCHOR_CENTRE, BMP_MASTER, BOARD_PERIOD, frame_springboard,
                     true);
    // A random first frame, 0 or 1, so boards spawned together need not animate in step.
    p.sprite[i].anim.frame = rand_range(0, FIRST_FRAMES);
    p.timer[i] = {};
    p.squash_rate[i] = 0.0f;
    p.rest_y[i] = y;
    return i;
}

void springboard_stomp(game_state *s, int i) {
    springboard_pool &p = s->springboards;
    if (i < 0 || i >= p.count) return;
    p.squash_rate[i] = STOMP_SQUASH;
    p.my[i].speed = DIP_SPEED;
    ::box &pb = s->player.box;
    // Feet 4 px above the board's top: with the board at y 200 and a 24 px tall player, the
    // player's y becomes 172.
    pb.y = p.box[i].y - pb.h - LANDING_GAP;
    box_refresh(&pb);
    sound_queue_push(&s->sounds, SND_BOING, p.box[i].cx);
    timer_set(&p.timer[i], DIP_SECONDS, index_thunk<springboard_timer_rest>);
}

void springboard_timer_rest(game_state *s, int i) {
    springboard_pool &p = s->springboards;
    p.my[i].speed = 0.0f;
    p.box[i].y = p.rest_y[i];
    p.top[i].y = p.rest_y[i] + TOP_DROP;
}
