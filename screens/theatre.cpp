/*
 * Builds and runs the puppet theatre shared by the cut-scenes, all held in the global theatre
 * record: two drapes moved by tweens, two rows of cloth blocks moved by motions and clamped to
 * their screen halves, an overlay, and a timed picture list. A scene's setup calls
 * theatre_scene_start, then scene_rows_init and scene_curtains_init, and may fill the picture
 * list. Its tick runs the rows, the drapes and the pictures, then theatre_script_step, which sets
 * the rows' speeds at fixed countdown values and finally switches to the map. The left drape's
 * closing tween chains into scene_curtains_reopen, which restarts both drapes with the opening
 * updates.
 */
#include "screens/theatre.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/easing.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "screens/map.h"
#include "screens/music.h"

namespace {
constexpr float DRAPE_SPEED = 1.0f, DRAPE_DURATION = 3.0f; // tween time units
// Every drape update uses the left drape's half height.
constexpr double DRAPE_HALF = 71.5;
// Where the drapes start: the left above the top edge, the right below. These match the y values
// that scene_curtains_init builds them at, which the close updates also give at v = 0, so the
// swing starts without a jump.
constexpr double DRAPE_TOP = -144.0, DRAPE_BOTTOM = 270.0;
constexpr double DRAPE_OUT = 200.0; // pixels an opening drape travels
// The left drape ends its opening turned 0.1 + 0.2 = 0.3 and the right one 0.2 - 0.1 = 0.1.
constexpr double CLOSE_TURN = 0.1, OPEN_TURN = 0.2;

constexpr float CLOTH_W = 32.0f, CLOTH_H = 25.0f;
constexpr float BLOCK_PITCH = 14.0f; // rows overlap
// Columns 0 to 7 and rows -1 to 16 give 8 × 18 = 144 blocks per half; 25-pixel blocks at a
// 14-pixel pitch overlap by 11 pixels.
constexpr int BLOCK_COLUMNS = 8, BLOCK_FIRST_ROW = -1, BLOCK_LAST_ROW = 16;
constexpr double BLOCK_TOP_SPEED = 3.0, BLOCK_SPEED_PER_ROW = 0.02; // upper rows are faster
// This serves both as the right row's x offset and as the width of each half's clamp box.
constexpr float HALF_W = 240.0f;
constexpr float HALF_TOP = -32.0f, HALF_H = 300.0f; // the halves the blocks are kept in

constexpr float MARBLE_Y = 240.0f, CLOTH_BOTTOM = 230.0f, MASKS_X = 215.0f;

// The script of every theatre scene, by the countdown after its decrement.
constexpr int32_t SCRIPT_OPEN = 350, SCRIPT_CLOSE = 101, SCRIPT_LEAVE = 1;

void drape(theatre_curtain &c, float x, float y, float w, float h, frame_fn look) {
    box_make(&c.box, x, y, w, h);
    sprite_init(&c.sprite, ANCHOR_BOTTOM, BMP_PROPS_SHEET);
    anim_set(&c.sprite.anim, look, false);
}

// Restarts the tween from t = 0, replacing whatever tween the drape was running.
void start_drape(theatre_curtain &c, tween_fn update, tween_fn done) {
    c.tween = {.t = 0.0f,
               .speed = DRAPE_SPEED,
               .ease = ease_expo_in_out,
               .duration = DRAPE_DURATION,
               .on_update = update,
               .on_done = done};
}

void place_drape(theatre_curtain &c, double y, double angle) {
    c.box.y = static_cast<float>(y);
    c.sprite.angle = static_cast<float>(angle);
}

// Gives every block its full x speed in the given direction: -1 is leftwards and +1 rightwards.
void set_speeds(block_row &row, float sign) {
    for (int i = 0; i < row.count; i++)
        row.x_motion[i].speed = sign * row.x_motion[i].max;
}

// The rest x is the build position, which scene_rows_tick snaps a closing block back to; max is
// the value that set_speeds later turns into the x speed.
void add_block(block_row &row, float x, float y, float max) {
    const int i = row.count++;
    box_make(&row.boxes[i], x, y, CLOTH_W, CLOTH_H);
    row.rest_x[i] = x;
    sprite_init(&row.sprites[i], ANCHOR_BOTTOM, BMP_PROPS_SHEET);
    motion_set(&row.x_motion[i], 0.0f, 0.0f, max, 0.0f);
    motion_set(&row.y_motion[i], 0.0f, 0.0f, max, 0.0f);
    anim_set(&row.sprites[i].anim, frame_props_block, false);
}

// A picture that render_bitmap cannot find is skipped.
void draw_at(render_context *render, int32_t id, float x, float y) {
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id)) al_draw_bitmap(b, x, y, 0);
}
} // namespace

theatre_record theatre = {};

void scene_curtains_init() {
    theatre_record &t = theatre;
    drape(t.left_curtain, 100.0f, -144.0f, 143.0f, 143.0f, frame_props_curtain_top);
    drape(t.right_curtain, 300.0f, 270.0f, 104.0f, 149.0f, frame_props_curtain_bottom);
    // Only the left closing tween has a done step. Both tweens share speed and duration and are
    // run together, so when the left one ends scene_curtains_reopen restarts both.
    start_drape(t.left_curtain, scene_curtain_left_close_apply, scene_curtains_reopen);
    start_drape(t.right_curtain, scene_curtain_right_close_apply, nullptr);
}

void scene_curtains_tick(game_state *s) {
    tweens_run(s, &theatre.left_curtain.tween, 1);
    tweens_run(s, &theatre.right_curtain.tween, 1);
    box_refresh(&theatre.left_curtain.box);
    box_refresh(&theatre.right_curtain.box);
}

void scene_curtains_draw(game_state *, render_context *render) {
    theatre_curtain &l = theatre.left_curtain, &r = theatre.right_curtain;
    sprites_draw(&l.sprite, &l.box, 1, 0.0f, 0.0f, render);
    sprites_draw(&r.sprite, &r.box, 1, 0.0f, 0.0f, render);
}

void scene_curtain_left_close_apply(void *, int, float v) {
    // When closed (v = 1) the left drape hangs at 71.5 - 144 = -72.5, turned 0.1; the right one
    // hangs at 270 - 71.5 = 198.5, turned -0.1.
    place_drape(theatre.left_curtain, v * DRAPE_HALF + DRAPE_TOP, CLOSE_TURN * v);
}
void scene_curtain_right_close_apply(void *, int, float v) {
    place_drape(theatre.right_curtain, DRAPE_BOTTOM - v * DRAPE_HALF, -CLOSE_TURN * v);
}
void scene_curtain_left_open_apply(void *, int, float v) {
    // At v = 0 this starts exactly where the close left off (-72.5, 0.1) and rises 200 pixels to
    // -272.5 at v = 1.
    place_drape(theatre.left_curtain, DRAPE_HALF + DRAPE_TOP - DRAPE_OUT * v,
                OPEN_TURN * v + CLOSE_TURN);
}
void scene_curtain_right_open_apply(void *, int, float v) {
    // Runs from (198.5, -0.1) at v = 0 down to 398.5, turned 0.1, at v = 1.
    place_drape(theatre.right_curtain, DRAPE_BOTTOM - DRAPE_HALF + DRAPE_OUT * v,
                OPEN_TURN * v - CLOSE_TURN);
}

// The new tweens have no done step, so the drapes stay open.
void scene_curtains_reopen(void *, int, float) {
    start_drape(theatre.left_curtain, scene_curtain_left_open_apply, nullptr);
    start_drape(theatre.right_curtain, scene_curtain_right_open_apply, nullptr);
}

void scene_rows_init() {
    block_row &l = theatre.left_row, &r = theatre.right_row;
    // The counts are reset so that a repeated init rebuilds the rows instead of appending to them.
    l.count = 0;
    r.count = 0;
    for (int c = 0; c < BLOCK_COLUMNS; c++)
        for (int i = BLOCK_FIRST_ROW; i <= BLOCK_LAST_ROW; i++) {
            // Row -1 gets 3.02 and row 16 gets 2.68.
            const float max = static_cast<float>(BLOCK_TOP_SPEED - BLOCK_SPEED_PER_ROW * i);
            const float x = CLOTH_W * static_cast<float>(c),
                        y = BLOCK_PITCH * static_cast<float>(i);
            add_block(l, x, y, max);
            add_block(r, x + HALF_W, y, max);
        }
}

// The left blocks move left and the right ones move right until the clamp holds them at the
// halves' outer edges.
void scene_rows_open() {
    set_speeds(theatre.left_row, -1.0f);
    set_speeds(theatre.right_row, 1.0f);
}

void scene_rows_close() {
    set_speeds(theatre.left_row, 1.0f);
    set_speeds(theatre.right_row, -1.0f);
}

void scene_rows_tick(game_state *s) {
    block_row &l = theatre.left_row, &r = theatre.right_row;
    box left_half, right_half;
    // The clamp areas are x 0 to 240 and x 240 to 480, each 300 tall from y -32.
    box_make(&left_half, 0.0f, HALF_TOP, HALF_W, HALF_H);
    box_make(&right_half, HALF_W, HALF_TOP, HALF_W, HALF_H);
    motion_apply_all(l.boxes, l.x_motion, l.y_motion, l.count, s->fps);
    motion_apply_all(r.boxes, r.x_motion, r.y_motion, r.count, s->fps);
    boxes_refresh(l.boxes, l.count);
    boxes_refresh(r.boxes, r.count);
    for (int i = 0; i < l.count; i++)
        box_clamp_inside(&l.boxes[i], &left_half);
    for (int i = 0; i < r.count; i++)
        box_clamp_inside(&r.boxes[i], &right_half);
    // A closing column stops where it was built; the one the clamp holds
    // short of that keeps pressing against it.
    for (int i = 0; i < l.count; i++)
        if (l.boxes[i].x > l.rest_x[i] && l.x_motion[i].speed > 0) {
            // For example, a left block built at x 32 that moves from 31 to 34 is put back at 32
            // and stopped.
            l.x_motion[i].speed = 0.0f;
            l.boxes[i].x = l.rest_x[i];
        }
    // The outermost right column's rest lies past the edge: refreshed here,
    // the clamp below puts it back in this same frame.
    for (int i = 0; i < r.count; i++)
        if (r.boxes[i].x < r.rest_x[i] && r.x_motion[i].speed < 0) {
            // For example, a right block built at 272 that drops to 270 is put back at 272 and
            // stopped.
            r.x_motion[i].speed = 0.0f;
            r.boxes[i].x = r.rest_x[i];
            box_refresh(&r.boxes[i]);
        }
    for (int i = 0; i < r.count; i++)
        box_clamp_inside(&r.boxes[i], &right_half);
}

void scene_theatre_draw(render_context *render) {
    const block_row &l = theatre.left_row, &r = theatre.right_row;
    draw_at(render, BMP_MARBLE, 0.0f, MARBLE_Y);
    // The cloth edges come from blocks that exist only after scene_rows_init.
    if (l.count > 0 && r.count > 0) {
        const ALLEGRO_COLOR cloth = al_map_rgb(100, 0, 0);
        // Dark red cloth runs from each screen edge to the right edge of the innermost column of
        // that half, so it follows the blocks as they slide.
        al_draw_filled_rectangle(0.0f, 0.0f, l.boxes[l.count - 1].x2, CLOTH_BOTTOM, cloth);
        al_draw_filled_rectangle(render->width, 0.0f, r.boxes[0].x2, CLOTH_BOTTOM, cloth);
    }
    // Holding lets Allegro batch the block sprites, which all come from the props sheet.
    al_hold_bitmap_drawing(true);
    sprites_draw(theatre.left_row.sprites, l.boxes, l.count, 0.0f, 0.0f, render);
    sprites_draw(theatre.right_row.sprites, r.boxes, r.count, 0.0f, 0.0f, render);
    al_hold_bitmap_drawing(false);
    draw_at(render, BMP_THEATER_FRAME, 0.0f, 0.0f);
    draw_at(render, BMP_MASKS, MASKS_X, 0.0f);
}

void scene_frames_clear() {
    theatre.frames.count = 0;
    theatre.frames.current = 0;
}

void scene_frames_add(int32_t bitmap, float seconds) {
    scene_frame_list &f = theatre.frames;
    // Nothing is added once 64 pictures are held or if the count is negative.
    if (f.count < 0 || f.count >= THEATRE_FRAME_MAX) return;
    f.bitmaps[f.count] = bitmap;
    // For example, 0.3 seconds gives 18 frames.
    f.frames_left[f.count] = static_cast<int32_t>(seconds * 60.0f);
    f.count++;
}

void scene_frames_tick() {
    scene_frame_list &f = theatre.frames;
    if (f.current < 0 || f.current >= f.count) return;
    // A picture given n frames stays n + 1 ticks: n decrements, then the tick that finds 0 moves
    // on. Once the last picture reaches 0 it stays for good.
    if (f.frames_left[f.current] != 0)
        f.frames_left[f.current]--;
    else if (f.current < f.count - 1)
        f.current++;
}

void scene_frames_draw(render_context *render) {
    const scene_frame_list &f = theatre.frames;
    if (f.current >= 0 && f.current < f.count) draw_at(render, f.bitmaps[f.current], 0.0f, 0.0f);
}

game_state *theatre_scene_new(state_setup_fn setup, state_tick_fn tick, state_draw_fn draw) {
    game_state *s = state_new_faded(setup, tick, draw);
    // A failed allocation gives the caller null.
    if (!s) return nullptr;
    music_desc_retro_castle(&s->music);
    s->draw[PHASE_SCRIPTED] = draw;
    return s;
}

void theatre_scene_start(audio_context *audio) {
    audio_stop_all(audio);
    music_desc m;
    music_desc_retro_castle(&m);
    audio_music_play(audio, m.file, m.loop_start, m.loop_end);
}

int32_t theatre_script_step(game_state *s, int32_t *countdown, int32_t sound_at, int32_t sound) {
    // A spent countdown stays at 0 and fires nothing, so each event below happens only once even
    // if the state keeps ticking after leaving.
    if (*countdown == 0) return 0;
    // The countdown is decremented first: from 400 the first step yields 399, so the rows open on
    // the 50th step and the map is entered on the 399th.
    const int32_t c = --*countdown;
    // The checks run in this order, so a sound set at 350 or 101 is queued after the opening and
    // before the closing in the same step.
    if (c == SCRIPT_OPEN) scene_rows_open();
    if (c == sound_at) sound_queue_push(&s->sounds, sound, 0.0f);
    if (c == SCRIPT_CLOSE) scene_rows_close();
    if (c == SCRIPT_LEAVE) state_goto(s, map_new);
    return c;
}
