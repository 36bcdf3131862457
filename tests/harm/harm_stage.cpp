/*
 * Builds and plays the stage every harm row runs on. harm_stage_use stores the plan in a
 * file-level variable, and harm_setup reads it each time the stage is made, including when the
 * runner restarts it through harm_stage_new after a death. harm_play runs the stage through
 * route_feed_run with drive as its driver. drive records the first frame's phase and fade-in draw,
 * counts main-phase frames, asks the look after each, and holds the keys only in main-phase
 * frames. The remaining functions are helpers the rows' places use to set the player, the view and
 * extra blocks.
 */
#include "tests/harm/harm_stage.h"

#include <allegro5/allegro.h>

#include "core/render.h"
#include "level/death.h"
#include "level/draw.h"
#include "level/level.h"
#include "level/player.h"
#include "level/update.h"
#include "level/zones.h"
#include "stages/stage_frame.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr uint32_t COLS = 512, ROWS = 17, CELL = 16; // 8192 x 272: room for the castles' bosses
constexpr int ZONE_W = 128;
// 8192 / 128 gives 64 zones, each 8 cells wide.
constexpr int ZONES = static_cast<int>(COLS * CELL) / ZONE_W;
constexpr float PIT_W = 64.0f;
constexpr float START_X = 40.0f;

harm_stage_plan plan;
render_context *setup_render = nullptr; // the render of the setup that is running

void build_floor(game_state *s, float pit_x) {
    zone_set_count(s, ZONES);
    for (int z = 0; z < ZONES; z++) {
        int blocks = 0;
        for (int c = 0; c < ZONE_W / static_cast<int>(CELL); c++) {
            const int x = z * ZONE_W + c * static_cast<int>(CELL);
            // A cell is skipped if any of it lies in [pit_x, pit_x + 64); with pit_x 200 the cells
            // from x 192 to 256 are left out. A pit_x of 0 means no pit.
            if (pit_x > 0 && x + static_cast<int>(CELL) > pit_x && x < pit_x + PIT_W) continue;
            zone_add_block(s, z, x, static_cast<int32_t>(HARM_FLOOR_Y), static_cast<int>(CELL),
                           static_cast<int>(CELL), 1, TOP_FLAT, 1, 1);
            blocks++;
        }
        // Each zone is closed with the count of blocks added to it, so a zone that lies wholly in
        // the pit closes with 0.
        zone_close(s, z, static_cast<float>(z * ZONE_W), 0, ZONE_W, ROWS * CELL, blocks, 0);
    }
}

// The character is set before the spawn, and the row's place runs last, so it can move the player
// and add actors to a floor and a player that already exist.
void harm_setup(game_state *s, render_context *render, audio_context *audio) {
    level_set_grid(s, render, COLS, ROWS, CELL, CELL);
    build_floor(s, plan.pit_x);
    s->profile.character = plan.character;
    player_spawn(s, START_X, 0);
    // The spawn puts the player at y 0; this puts the box's bottom on the floor.
    harm_stand_player(s, START_X);
    level_init_common(s, render, audio);
    // The restart factory is this stage's own, so a death remakes it from the same plan.
    level_set_restart_factory(harm_stage_new);
    // The render is visible through harm_render only while the place runs.
    setup_render = render;
    if (plan.place) plan.place(s);
    setup_render = nullptr;
}

void harm_tick(game_state *s) {
    level_update(s);
    if (plan.tick) plan.tick(s);
}

void harm_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    level_draw(s, render);
    if (plan.draw) plan.draw(s, render);
}

const stage_frame_desc HARM_STAGE = {.setup = harm_setup,
                                     .draw = harm_draw,
                                     .tick = harm_tick,
                                     .lights = nullptr,
                                     .music = nullptr,
                                     .darkness = {},
                                     .level_style = 0};

struct play {
    uint8_t keys;
    int limit;
    harm_look look;
    void *user;
    harm_outcome out;
    bool last_was_main = false; // the frame that just ran was a main-phase frame
    bool stopped = false;
};

bool drive(route_feed *feed, game_state *s) {
    play &p = *static_cast<play *>(feed->user);
    // The limit counts frames of every phase, not only main-phase ones.
    if (p.stopped || feed->frames >= p.limit) return false;
    if (feed->frames == 0) {
        p.out.first_phase = s->phase;
        p.out.death_intro = s->draw[PHASE_FADE_IN] == level_draw_death_intro;
    }
    // The count rises in the call after a main-phase frame ran, so the look sees the state that
    // frame left; main_frames is 1 after the first.
    if (p.last_was_main) {
        p.out.main_frames++;
        if (p.look && !p.look(s, p.out.main_frames, p.user)) {
            p.stopped = true;
            return false;
        }
    }
    p.last_was_main = s->phase == PHASE_MAIN;
    // During the fade-in no keys are held.
    feed->wanted = p.last_was_main ? p.keys : 0;
    return true;
}
} // namespace

void harm_stage_use(const harm_stage_plan &p) {
    plan = p;
}

game_state *harm_stage_new() {
    return stage_frame_new(&HARM_STAGE);
}

harm_outcome harm_play(uint8_t keys, int limit, harm_look look, void *user, profile *prof,
                       render_context *render, audio_context *audio) {
    play p{keys, limit, look, user, {}};
    route_feed feed;
    feed.driver = drive;
    feed.user = &p;
    route_feed_guard guard;
    p.out.next = route_feed_run(&feed, harm_stage_new, prof, render, audio);
    return p.out;
}

render_context *harm_render_create() {
    // The flag is set before the render is made, so its bitmaps are memory bitmaps.
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render_context *render = render_create_offscreen(480, 270);
    if (render) route_render_shrink(render);
    return render;
}

void harm_render_destroy(render_context *render) {
    // The transition bitmaps are destroyed along with the render.
    level_transition_bitmaps_destroy();
    render_destroy(render);
}

void harm_put_player(game_state *s, float x, float y, bool face_right) {
    player &p = s->player;
    // The box keeps its size; only its top-left corner moves.
    box_make(&p.box, x, y, p.box.w, p.box.h);
    p.motion_x.speed = p.motion_y.speed = 0.0f;
    p.sprite.flags = face_right ? 1 : 0;
}

void harm_stand_player(game_state *s, float x, bool face_right) {
    // With a box 32 high, the player is put at y 208.
    harm_put_player(s, x, HARM_FLOOR_Y - s->player.box.h, face_right);
}

void harm_view_at(game_state *s, float x, float y) {
    box &v = s->camera.view[0];
    box_make(&v, x, y, v.w, v.h);
}

void harm_add_block(game_state *s, float x, float y, float w, float h) {
    // A block is added to every zone it overlaps; one at x 120, 16 wide, goes into zones 0 and 1.
    for (int z = 0; z < ZONES; z++) {
        const float zx = static_cast<float>(z * ZONE_W);
        if (x + w <= zx || x >= zx + ZONE_W) continue;
        zone_add_block(s, z, static_cast<int32_t>(x), static_cast<int32_t>(y),
                       static_cast<int32_t>(w), static_cast<int32_t>(h), 1, TOP_FLAT, 1, 1);
    }
}

render_context *harm_render() {
    return setup_render;
}

bool harm_overlaps(const game_state *s, const box *boxes, int count) {
    // With count 0 the loop does not run, so the result is false.
    for (int i = 0; i < count; i++)
        if (box_overlaps(&s->player.box, &boxes[i])) return true;
    return false;
}
