/*
 * Builds one generic stage entirely in code, with no layout file: a 60 x 17 grid of 16-pixel tiles
 * whose row 13 is floor, with walls in the first and last columns above it, cut into 128-pixel
 * collision zones. standin_stage_new allocates a state, lets the given music function fill its
 * music description and fills the input, tick and draw slots of each phase. Its setup slot,
 * standin_setup, lays out the grid, spawns the player, places the goal 300 pixels to the right and
 * runs the common level init. Each named factory differs only in the music it passes.
 */
#include "stages/standin_stages.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstdio>

#include "core/render.h"
#include "core/runner.h"
#include "core/state.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "level/player.h"
#include "level/tiles.h"
#include "level/update.h"
#include "level/zones.h"
#include "screens/music.h"
#include "screens/pause.h"
#include "screens/services.h"

namespace {
constexpr int COLS = 60, ROWS = 17, TILE = 16;
constexpr int FLOOR_ROW = 13; // its top at y 208
constexpr int ZONE_SIZE = 128;
// Rounded up so a partial zone still counts: 960 pixels across gives (960 + 127) / 128 = 8
// columns, and 272 down gives 3 rows, 24 zones in all.
constexpr int ZONE_COLS = (COLS * TILE + ZONE_SIZE - 1) / ZONE_SIZE;
constexpr int ZONE_ROWS = (ROWS * TILE + ZONE_SIZE - 1) / ZONE_SIZE;
constexpr int GROUND_SRC_X = 103, GROUND_SRC_Y = 18; // tile sheet pixels
constexpr int WALL_SRC_X = 69, WALL_SRC_Y = 35;
constexpr float START_X = 48.0f, START_Y = 176.0f;
constexpr float GOAL_X = START_X + 300.0f;
// 13 * 16 = 208 is the floor's top, and subtracting GOAL_GROUND places the goal that far above it.
constexpr float GOAL_Y = FLOOR_ROW * TILE - GOAL_GROUND; // the walk out keeps to the floor

bool is_wall(int col, int row) {
    return (col == 0 || col == COLS - 1) && row < FLOOR_ROW;
}

bool is_floor(int row) {
    return row == FLOOR_ROW;
}

void lay_out(game_state *s, render_context *render) {
    level_set_grid(s, render, COLS, ROWS, TILE, TILE);
    for (int row = 0; row < ROWS; row++)
        for (int col = 0; col < COLS; col++) {
            if (is_floor(row)) tile_add(s, 1, col, row, GROUND_SRC_X, GROUND_SRC_Y);
            // Rows 14 to 16 under the floor get wall tiles across every column but no block in the
            // zone pass below, since neither is_floor nor is_wall holds there.
            if (is_wall(col, row) || row > FLOOR_ROW)
                tile_add(s, 1, col, row, WALL_SRC_X, WALL_SRC_Y);
        }
    zone_set_count(s, ZONE_COLS * ZONE_ROWS);
    for (int zr = 0; zr < ZONE_ROWS; zr++)
        for (int zc = 0; zc < ZONE_COLS; zc++) {
            const int zone = zr * ZONE_COLS + zc;
            int blocks = 0;
            // Each zone spans 128 / 16 = 8 tiles a side, clipped to the grid: zone row 2 covers
            // row 16 alone, and zone column 7 covers columns 56 to 59.
            for (int row = zr * ZONE_SIZE / TILE; row < (zr + 1) * ZONE_SIZE / TILE && row < ROWS;
                 row++)
                for (int col = zc * ZONE_SIZE / TILE;
                     col < (zc + 1) * ZONE_SIZE / TILE && col < COLS; col++) {
                    if (is_floor(row))
                        zone_add_block(s, zone, col * TILE, row * TILE, TILE, TILE, 0, TOP_FLAT, 0,
                                       1);
                    else if (is_wall(col, row))
                        zone_add_block(s, zone, col * TILE, row * TILE, TILE, TILE, 1, TOP_NONE, 1,
                                       0);
                    else
                        continue;
                    // Only tiles that produced a block reach this count, because the others leave
                    // through continue; zone_close is given the total.
                    blocks++;
                }
            zone_close(s, zone, static_cast<float>(zc * ZONE_SIZE),
                       static_cast<float>(zr * ZONE_SIZE), ZONE_SIZE, ZONE_SIZE, blocks, 0);
        }
}

void standin_setup(game_state *s, render_context *render, audio_context *audio) {
    lay_out(s, render);
    player_spawn(s, START_X, START_Y);
    box_refresh(&s->player.box);
    level_set_goal(s, GOAL_X, GOAL_Y);
    level_init_common(s, render, audio);
    // The runner leaves the creating factory in next, so a restart makes the
    // same stand-in again under its own name.
    level_set_restart_factory(s->next);
}

void standin_draw(game_state *s, render_context *render) {
    al_clear_to_color(al_map_rgb(92, 148, 252));
    level_draw(s, render);
    // The goal is kept in level coordinates, so adding the camera's first offset puts it on
    // screen; from there a 4 x 96 white pole rises and a 20 x 12 green flag hangs at its top.
    const float gx = s->goal.x + s->camera.offset_x[0], gy = s->goal.y + s->camera.offset_y[0];
    al_draw_filled_rectangle(gx, gy - 96.0f, gx + 4.0f, gy, al_map_rgb(250, 250, 250));
    al_draw_filled_rectangle(gx + 4.0f, gy - 96.0f, gx + 24.0f, gy - 84.0f,
                             al_map_rgb(40, 200, 60));
    // Without a loaded font only the label is skipped. snprintf bounds the text to the 48-byte
    // buffer, so an oversized number truncates the label.
    if (!render->font) return;
    char text[48];
    snprintf(text, sizeof text, "Stage %d-%d (stand-in)", s->profile.world + 1,
             s->profile.stage + 1);
    al_draw_text(render->font, al_map_rgb(255, 255, 255), 240.0f, 20.0f, ALLEGRO_ALIGN_CENTRE,
                 text);
}
} // namespace

// Returns null when state_alloc fails and skips the music call when music is null. The scripted
// phase walks the player to the exit but keeps the main phase's drawing, and the paused phase
// hands input, tick and draw to the pause screen.
game_state *standin_stage_new(music_desc_fn music) {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    if (music) music(&s->music);
    s->setup = standin_setup;
    s->input[PHASE_MAIN] = level_input;
    s->tick[PHASE_MAIN] = level_update;
    s->tick[PHASE_SCRIPTED] = level_walk_to_exit;
    s->draw[PHASE_MAIN] = standin_draw;
    s->input[PHASE_PAUSED] = pause_input;
    s->tick[PHASE_PAUSED] = pause_tick;
    s->draw[PHASE_PAUSED] = pause_draw;
    s->draw[PHASE_SCRIPTED] = standin_draw;
    s->draw[PHASE_FADE_IN] = state_draw_fade_in;
    s->draw[PHASE_FADE_OUT] = state_draw_fade_out;
    return s;
}

// These factories differ only in the music description they pass; every one builds the same
// layout.
game_state *stage_8_1_new() {
    return standin_stage_new(music_desc_darkness);
}
game_state *stage_8_2_new() {
    return standin_stage_new(music_desc_darkness);
}
game_state *stage_8_3_new() {
    return standin_stage_new(music_desc_airship);
}
game_state *stage_8_4_new() {
    return standin_stage_new(music_desc_darkness);
}
game_state *stage_9_1_new() {
    return standin_stage_new(music_desc_athletic);
}
game_state *stage_9_2_new() {
    return standin_stage_new(music_desc_athletic);
}
game_state *stage_9_3_new() {
    return standin_stage_new(music_desc_athletic);
}
game_state *stage_9_4_new() {
    return standin_stage_new(music_desc_athletic);
}
game_state *stage_9_5_new() {
    return standin_stage_new(music_desc_airship);
}
game_state *warp_room_4_new() {
    return standin_stage_new(music_desc_secret);
}
game_state *warp_room_8_new() {
    return standin_stage_new(music_desc_secret);
}
