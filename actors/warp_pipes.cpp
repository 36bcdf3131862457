/*
 * Places warp pipes, doors, teleports and cannons in one pool of parallel columns, lets the player
 * in, and finishes the warp when a pipe's timer fires. Each spawner calls pipe_place for the box,
 * sprite and picture box, then pipe_aim for where the pipe leads. A non-null target means a state
 * change; a null one means a move to the destination, and nonzero launch speeds make that a
 * cannon. warp_pipes_enter_check marks a pipe entered, hides and stops the player and starts a
 * one-second timer whose thunk calls warp_pipe_timer_warp, while warp_pipes_draw_sinking lowers a
 * picture of the character into every entered pipe.
 */
#include "actors/warp_pipes.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/render.h"
#include "core/settings.h"
#include "core/state.h"
#include "level/player.h"
#include "level/player_move.h"

namespace {
constexpr float PIPE_SIZE = 32.0f;
constexpr float BAND_ABOVE = 1.0f, BAND_H = 2.0f; // the entry band across the top edge
constexpr float WAIT_SECONDS = 1.0f;
constexpr float SINK_STEP = 0.5f; // pixels a frame
constexpr int32_t LAUNCH_DUST_FRAMES = 55;
constexpr float LAUNCH_BOUNCE = 3.0f;

// Rows by character, columns normal costume and old clothes.
constexpr int32_t SINKING_PICTURES[CHAR_COUNT][2] = {
    {BMP_PIMBOR_DOWN_PIPE, BMP_OLD_PIMBOR_PIPE},   {BMP_DALVET_DOWN_PIPE, BMP_OLD_DALVET_PIPE},
    {BMP_BRIMVI_DOWN_PIPE, BMP_OLD_BRIMVI_PIPE},   {BMP_KROBB_DOWN_PIPE, BMP_OLD_KROBB_PIPE},
    {BMP_SKAVVIT_DOWN_PIPE, BMP_OLD_SKAVVIT_PIPE}, {BMP_PRINCESS_DOWN_PIPE, BMP_OLD_ORLAVI_PIPE},
    {BMP_GRENZEL_DOWN_PIPE, BMP_OLD_GRENZEL_PIPE},
};
// The table is indexed by the character number itself, so the first and last character enumerators
// must match rows 0 and CHAR_COUNT - 1.
static_assert(CHAR_PIMBOR == 0 && CHAR_GRENZEL == CHAR_COUNT - 1);

// The timer calls back with a void owner, which must be the game_state for this cast to hold.
void warp_thunk(void *owner, int index) {
    warp_pipe_timer_warp(static_cast<game_state *>(owner), index);
}

// The common part of the four spawners; -1 when 16 pipes exist.
int pipe_place(game_state *s, float x, float y, frame_fn frame) {
    warp_pipe_pool &p = s->warp_pipes;
    const int i = pool_append(p);
    if (i < 0) return -1;
    box_make(&p.box[i], x, y, PIPE_SIZE, PIPE_SIZE);
    sprite_init(&p.sprite[i], ANCHOR_BOTTOM, BMP_MASTER);
    p.sprite[i].anim.period = 1;
    anim_set(&p.sprite[i].anim, frame, false);
    // The picture box sits one pipe height above the pipe, bottom on the pipe's top; at 0.5 px a
    // draw it moves down a full 32 px after 64 draws.
    box_make(&p.picture_box[i], x, y - PIPE_SIZE, PIPE_SIZE, PIPE_SIZE);
    // Cleared so a reused slot does not start out already entered.
    p.entered[i] = 0;
    return i;
}

void pipe_aim(warp_pipe_pool &p, int i, state_factory target, uint8_t auto_enter, float dx,
              float dy) {
    p.target[i] = target;
    p.auto_enter[i] = auto_enter;
    p.dest_x[i] = dx;
    p.dest_y[i] = dy;
}
} // namespace

void warp_pipe_spawn_to_state(game_state *s, float x, float y, frame_fn frame,
                              state_factory target) {
    const int i = pipe_place(s, x, y, frame);
    if (i < 0) return;
    // auto_enter 0: the player has to hold down to get in.
    pipe_aim(s->warp_pipes, i, target, 0, 0.0f, 0.0f);
}

void warp_pipe_spawn_door_to_state(game_state *s, float x, float y, frame_fn frame,
                                   state_factory target) {
    const int i = pipe_place(s, x, y, frame);
    if (i < 0) return;
    // auto_enter 1 makes the door take the player on touch alone.
    pipe_aim(s->warp_pipes, i, target, 1, 0.0f, 0.0f);
    s->warp_pipes.launch_vx[i] = s->warp_pipes.launch_vy[i] = 0.0f;
}

void warp_pipe_spawn_teleport(game_state *s, float x, float y, frame_fn frame, float dest_x,
                              float dest_y) {
    // A teleport is a cannon with both launch speeds 0, and that exact pair makes
    // warp_pipe_timer_warp play the pipe sound and leave the player at rest.
    warp_pipe_spawn_cannon(s, x, y, frame, dest_x, dest_y, 0.0f, 0.0f);
}

void warp_pipe_spawn_cannon(game_state *s, float x, float y, frame_fn frame, float dest_x,
                            float dest_y, float launch_vx, float launch_vy) {
    const int i = pipe_place(s, x, y, frame);
    if (i < 0) return;
    pipe_aim(s->warp_pipes, i, nullptr, 0, dest_x, dest_y);
    s->warp_pipes.launch_vx[i] = launch_vx;
    s->warp_pipes.launch_vy[i] = launch_vy;
}

void warp_pipes_enter_check(game_state *s, const ::box *boxes, int count) {
    warp_pipe_pool &p = s->warp_pipes;
    player &pl = s->player;
    // The entered flag is never cleared outside pipe_place, so each pipe lets the player in only
    // once.
    for (int i = count - 1; i >= 0; i--) {
        if (p.entered[i]) continue;
        ::box band;
        // The band runs from 1 px above the pipe's top to 1 px below it, so the player's box must
        // reach that edge, as when standing on the pipe.
        box_make(&band, boxes[i].x, boxes[i].y - BAND_ABOVE, boxes[i].w, BAND_H);
        if (!box_overlaps(&pl.box, &band) || pl.dying) continue;
        // Holding down is only needed where auto_enter is 0.
        if (!pl.down_now && !p.auto_enter[i]) continue;
        pl.tongue_state = TONGUE_IDLE;
        p.entered[i] = 1;
        sound_queue_push(&s->sounds, SND_PIPE, boxes[i].cx);
        // The pipe is recorded as entered before the wait starts, so later frames skip it while
        // the timer runs.
        timer_set(&p.timer[i], WAIT_SECONDS, warp_thunk);
        pl.motion_x.speed = 0.0f;
        pl.motion_y.speed = 0.0f;
        pl.visible = 0;
    }
}

void warp_pipe_timer_warp(game_state *s, int i) {
    warp_pipe_pool &p = s->warp_pipes;
    // A state change leaves the player hidden; only the destination path below makes it visible
    // again.
    if (p.target[i]) {
        state_goto(s, p.target[i]);
        return;
    }
    player &pl = s->player;
    pl.box.x = p.dest_x[i];
    pl.box.y = p.dest_y[i];
    // Refreshed right after moving, so the cx used for the sound position below matches the new
    // place.
    box_refresh(&pl.box);
    pl.visible = 1;
    const float vx = p.launch_vx[i], vy = p.launch_vy[i];
    // An exact zero pair is a teleport: pipe sound, no launch.
    if (vx == 0.0f && vy == 0.0f) {
        sound_queue_push(&s->sounds, SND_PIPE, pl.box.cx);
        return;
    }
    sound_queue_push(&s->sounds, SND_CANNON, pl.box.cx);
    pl.motion_x.speed = vx;
    pl.motion_y.speed = vy;
    pl.dust_frames = LAUNCH_DUST_FRAMES;
    // y grows downward, so only an upward launch, vy below 0, bounces the player with strength 3.
    if (vy < 0.0f) player_bounce(&pl, LAUNCH_BOUNCE);
}

int32_t warp_pipe_picture(int32_t character, bool old_clothes) {
    // A character number from an unchecked save plays as the first character.
    if (character < 0 || character >= CHAR_COUNT) character = CHAR_PIMBOR;
    return SINKING_PICTURES[character][old_clothes ? 1 : 0];
}

void warp_pipes_draw_sinking(game_state *s, const ::box *boxes, int count, float ox, float oy,
                             render_context *render) {
    (void)boxes; // the picture boxes ride with the pool
    warp_pipe_pool &p = s->warp_pipes;
    for (int i = count - 1; i >= 0; i--) {
        if (!p.entered[i]) continue;
        // The picture is chosen again on every draw from the current character and costume
        // setting.
        const int32_t id = warp_pipe_picture(s->player.character, settings_old_clothes_on());
        ::box &pic = p.picture_box[i];
        // The sink happens in the draw, 0.5 px a call for each entered pipe.
        pic.y += SINK_STEP;
        box_refresh(&pic);
        ALLEGRO_BITMAP *bmp = render_bitmap(render, id);
        // The box has already moved, so a missing bitmap only skips the drawing.
        if (!bmp) continue;
        const float w = static_cast<float>(al_get_bitmap_width(bmp));
        const float h = static_cast<float>(al_get_bitmap_height(bmp));
        // Centred across the box, with the bitmap's bottom on the box's bottom edge.
        al_draw_bitmap(bmp, pic.cx - w / 2.0f + ox, pic.y2 - h + oy, 0);
    }
}
