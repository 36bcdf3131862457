/*
 * Sets up and runs the three theatre cut-scenes, each built by theatre_scene_new from its own
 * setup, tick and draw. Each setup starts the theatre music, resets the shared theatre, sets a
 * world-open flag in the profile and writes the save. A and B fill the picture list and share
 * picture_scene_tick and picture_scene_draw. C places a prop, a walker carrying a brick, a winged
 * patroller and two chasers in the state's pools. Every tick steps its scene's countdown in
 * theatre_scenes through theatre_script_step, and in C that countdown also times the walker and
 * the brick.
 */
#include "screens/theatre_scenes.h"

#include <allegro5/allegro.h>

#include "actors/chasers.h"
#include "actors/shell_walkers.h"
#include "core/assets.h"
#include "core/easing.h"
#include "core/motion.h"
#include "core/render.h"
#include "core/save.h"
#include "core/state.h"
#include "core/timer.h"
#include "frames/frames.h"
#include "screens/theatre.h"

namespace {
constexpr float PICTURE_A_SECONDS = 0.3f;
constexpr int PICTURE_A_PAIRS = 8;
constexpr float PICTURE_B_FIRST_SECONDS = 3.0f, PICTURE_B_SECOND_SECONDS = 2.0f;
// A and C sound one step before the close at 101; B sounds 50 steps earlier.
constexpr int32_t SOUND_A_AT = 102, SOUND_B_AT = 152, SOUND_C_AT = 102;

// Scene C's play, by the countdown: the walker springs between 301 and 102,
// carries the brick until 102 and floats up from 101.
constexpr int32_t WALKER_SPRING_FROM = 301, WALKER_RISE_FROM = 101, BRICK_DROP_AT = 102;
// Over the 101 steps from countdown 101 down to 1 the walker rises 50.5 pixels.
constexpr float WALKER_RISE = 0.5f; // pixels a frame
constexpr float WALKER_REACH_X = 200.0f, WALKER_REACH_Y = 100.0f;
constexpr float WALKER_SPEED = 1.0f, WALKER_DURATION = 4.0f;
constexpr float BRICK_HAND_DX = -8.0f, BRICK_HAND_DY = 8.0f;
constexpr float BRICK_REST_X = 184.0f, BRICK_REST_Y = 116.0f;
constexpr float CHASER_Y = 226.0f;
// The chasers start at x 400 and x 600 and are pulled leftwards, the second twice as hard as the
// first.
constexpr float CHASER_X[2] = {400.0f, 600.0f}, CHASER_ACCEL[2] = {-0.4f, -0.8f};
constexpr float RIPPLE_FROM = 200.0f, RIPPLE_PARALLAX = 0.04f;

theatre_scenes_record &sc() {
    return theatre_scenes;
}

// The script step comes last, so speeds it sets take effect on the next tick's row movement.
void picture_scene_tick(game_state *s, int32_t *countdown, int32_t sound_at, int32_t sound) {
    scene_rows_tick(s);
    scene_curtains_tick(s);
    scene_frames_tick();
    theatre_script_step(s, countdown, sound_at, sound);
}

// The pictures lie under the overlay and cloth and show only where the rows have opened; the
// drapes are drawn last.
void picture_scene_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    scene_frames_draw(render);
    scene_theatre_draw(render);
    scene_curtains_draw(s, render);
}

// Shared reset for A and B: a full countdown, an empty picture list, closed rows and drapes
// swinging in.
void stage_set(int32_t *countdown) {
    *countdown = THEATRE_SCRIPT_FRAMES;
    scene_frames_clear();
    scene_rows_init();
    scene_curtains_init();
}

void scene_a_setup(game_state *s, render_context *, audio_context *audio) {
    theatre_scene_start(audio);
    s->profile.flags[PFLAG_WORLD_OPEN + 0] = 1;
    stage_set(&sc().scene_a_countdown);
    // These are 16 alternating pictures of 18 frames, each shown for 19 ticks. The closing picture
    // takes over after 304 ticks, at countdown 96, five steps after the close at 101.
    for (int i = 0; i < PICTURE_A_PAIRS; i++) {
        scene_frames_add(BMP_SCENE_A_FRAME_A, PICTURE_A_SECONDS);
        scene_frames_add(BMP_SCENE_A_FRAME_B, PICTURE_A_SECONDS);
    }
    scene_frames_add(BMP_SCENE_A_FRAME_C, PICTURE_A_SECONDS);
    // The flag is set before the write, so the opened world is stored at setup.
    save_write(&s->profile);
}

void scene_a_tick(game_state *s) {
    picture_scene_tick(s, &sc().scene_a_countdown, SOUND_A_AT, SND_OLVQ_ORLAVI_PIMBOR);
}

void scene_b_setup(game_state *s, render_context *, audio_context *audio) {
    theatre_scene_start(audio);
    stage_set(&sc().scene_b_countdown);
    // 180 frames and then 120: the second picture takes over after 181 ticks, at countdown 219,
    // and stays.
    scene_frames_add(BMP_SCENE_B_FRAME_A, PICTURE_B_FIRST_SECONDS);
    scene_frames_add(BMP_SCENE_B_FRAME_B, PICTURE_B_SECOND_SECONDS);
    s->profile.flags[PFLAG_WORLD_OPEN + 5] = 1;
    save_write(&s->profile);
}

void scene_b_tick(game_state *s) {
    picture_scene_tick(s, &sc().scene_b_countdown, SOUND_B_AT, SND_PRINCESS_SNORE);
}

// The setup finds both pools empty, the state being new: the chasers are
// elements 0 and 1.
void scene_c_cast(game_state *s) {
    winged_patroller_spawn(s, 100.0f, 100.0f, -100.0f, -100.0f, 100.0f, 250.0f);
    for (int k = 0; k < 2; k++) {
        chaser_spawn(s, CHASER_X[k], CHASER_Y);
        // The count check confirms that the spawn added element k; if it did not, that chaser's
        // motion and look are left as they were.
        if (s->chasers.count != k + 1) continue;
        s->chasers.mx[k].accel = CHASER_ACCEL[k];
        s->chasers.my[k].accel = 0.0f;
        anim_set(&s->chasers.sprite[k].anim, frame_chaser_castle_level, true);
    }
}

void scene_c_setup(game_state *s, render_context *, audio_context *audio) {
    theatre_scene_start(audio);
    theatre_scenes_record &c = sc();
    // Unlike stage_set, this leaves the picture list alone, and scene C never ticks or draws it.
    c.scene_c_countdown = THEATRE_SCRIPT_FRAMES;
    scene_rows_init();
    scene_curtains_init();
    scene_c_cast(s);
    box_make(&c.scene_c_object_box, 300.0f, 176.0f, 64.0f, 64.0f);
    sprite_init(&c.scene_c_object_sprite, ANCHOR_BOTTOM, BMP_PROPS_SHEET);
    anim_set(&c.scene_c_object_sprite.anim, frame_props_scene_c_object, true);
    // The walker sits at (0, 0) until the countdown reaches 301, when its tween begins to run.
    box_make(&c.scene_c_walker_box, 0.0f, 0.0f, 26.0f, 30.0f);
    sprite_init(&c.scene_c_walker_sprite, ANCHOR_BOTTOM, BMP_MASTER);
    anim_set(&c.scene_c_walker_sprite.anim, frame_scene_c_walker, true);
    // Elastic out overshoots before it settles, so the walker springs past (200, 100) and back.
    c.scene_c_walker_tween = {.t = 0.0f,
                              .speed = WALKER_SPEED,
                              .ease = ease_elastic_out,
                              .duration = WALKER_DURATION,
                              .on_update = scene_c_prop_apply,
                              .on_done = nullptr};
    s->profile.flags[PFLAG_WORLD_OPEN + 3] = 1;
    save_write(&s->profile);
}

// The actors move by their motions alone: the patroller steers on its
// timer, the chasers' own timers are not run, so they never turn.
void scene_c_actors(game_state *s) {
    winged_patroller_pool &w = s->winged_patrollers;
    timers_tick(s, w.steer_timer, w.count);
    motion_apply_all(w.box, w.mx, w.my, w.count, s->fps);
    boxes_refresh(w.box, w.count);
    chaser_pool &ch = s->chasers;
    motion_apply_all(ch.box, ch.mx, ch.my, ch.count, s->fps);
    boxes_refresh(ch.box, ch.count);
}

void scene_c_tick(game_state *s) {
    theatre_scenes_record &c = sc();
    scene_rows_tick(s);
    scene_curtains_tick(s);
    // left holds the countdown after this step.
    const int32_t left = theatre_script_step(s, &c.scene_c_countdown, SOUND_C_AT, SND_ROAR);
    // From 101 down the tween is no longer run, so the walker rises from wherever the spring left
    // it, and it keeps rising once the countdown rests at 0.
    if (left <= WALKER_RISE_FROM) {
        c.scene_c_walker_box.y -= WALKER_RISE;
        box_refresh(&c.scene_c_walker_box);
    } else if (left <= WALKER_SPRING_FROM) {
        tweens_run(s, &c.scene_c_walker_tween, 1);
    }
    // The actors move on every tick, whatever the countdown.
    scene_c_actors(s);
}

void scene_c_draw(game_state *s, render_context *render) {
    theatre_scenes_record &c = sc();
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // The green is negative: the flipped copy shows without it.
    if (ALLEGRO_BITMAP *b = render_bitmap(render, BMP_BG_EIGHT3))
        al_draw_tinted_bitmap(b, al_map_rgba_f(0.7f, -0.7f, 0.7f, 0.7f), 0.0f, 0.0f,
                              ALLEGRO_FLIP_HORIZONTAL | ALLEGRO_FLIP_VERTICAL);
    // The rippled background is drawn over the tinted, flipped copy.
    render_rippled_background(s, BMP_BG_EIGHT3, RIPPLE_FROM, RIPPLE_PARALLAX, render);
    sprites_draw(&c.scene_c_object_sprite, &c.scene_c_object_box, 1, 0.0f, 0.0f, render);
    sprites_draw(&c.scene_c_walker_sprite, &c.scene_c_walker_box, 1, 0.0f, 0.0f, render);
    if (ALLEGRO_BITMAP *brick = render_bitmap(render, BMP_BRICK_ONE)) {
        // The brick leaves the walker at countdown 102, the same step that queues the roar.
        const bool carried = c.scene_c_countdown > BRICK_DROP_AT;
        // While carried, the brick is drawn 8 pixels left of and 8 pixels below the walker's
        // centre.
        al_draw_bitmap(brick, carried ? c.scene_c_walker_box.cx + BRICK_HAND_DX : BRICK_REST_X,
                       carried ? c.scene_c_walker_box.cy + BRICK_HAND_DY : BRICK_REST_Y, 0);
    }
    sprites_draw(s->winged_patrollers.sprite, s->winged_patrollers.box, s->winged_patrollers.count,
                 0.0f, 0.0f, render);
    sprites_draw(s->chasers.sprite, s->chasers.box, s->chasers.count, 0.0f, 0.0f, render);
    // The overlay and cloth cover the play until the rows open; the drapes are drawn last.
    scene_theatre_draw(render);
    scene_curtains_draw(s, render);
}
} // namespace

theatre_scenes_record theatre_scenes = {};

game_state *scene_a_new() {
    return theatre_scene_new(scene_a_setup, scene_a_tick, picture_scene_draw);
}
game_state *scene_b_new() {
    return theatre_scene_new(scene_b_setup, scene_b_tick, picture_scene_draw);
}
game_state *scene_c_new() {
    return theatre_scene_new(scene_c_setup, scene_c_tick, scene_c_draw);
}

// For example, v = 0.5 puts the box's corner at (100, 50) before the refresh.
void scene_c_prop_apply(void *, int, float v) {
    box &b = theatre_scenes.scene_c_walker_box;
    b.x = WALKER_REACH_X * v;
    b.y = WALKER_REACH_Y * v;
    box_refresh(&b);
}
