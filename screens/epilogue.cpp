/*
 * Runs the epilogue screen. Setup starts the ending music, spawns the cast as effect sprites,
 * resets the typing counters and fills a random glitch grid. Every fourth tick is a step. A step
 * reveals one more character of the current line, or holds the finished line, or moves on to the
 * next line. Past the last entry the screen stays on that empty line and asks for the glitch track
 * at every cycle. Draw paints the background, the level, a black band with the typed prefix, and
 * the glitch tiles while the last line is current. Input only handles quit.
 */
#include "screens/epilogue.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstring>

#include "actors/effects.h"
#include "core/assets.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/state.h"
#include "frames/frames.h"
#include "level/draw.h"
#include "screens/music.h"

// The last entry is empty: while it is current, nothing is typed and the glitch grid is drawn.
const char *const epilogue_lines[EPILOGUE_LINES] = {
    "Hollibar: Also great!! You have accomplished!!",
    "Princess: You did great!",
    "Hollibar: Magnificent!",
    "Pimbor: I have overcome the Dreknar. Now I can speak of the ability!",
    "Dalvet: Now I can be together with my friends.",
    "Krobb: Wahahaha!",
    "Skavvit: Waaaaaaah!",
    "Brimvi: You have me!",
    "Hollbar: This is great. Young people having fun.",
    "Princess: Time for cake and relaxation. Ha ha!",
    "Hollibar: This story is at an end.",
    "Hollibar: Now, I will reveal the greatest secret.",
    "Hollibar: To unlock final mode, you must",
    "",
};

namespace {
constexpr int32_t FRAMES_PER_STEP = 3; // a typing step every fourth frame
// A line of n characters takes n typing steps, 30 pause steps and one step to advance: (n + 31) *
// 4 frames. The empty last line takes 31 * 4 = 124 frames.
constexpr int32_t PAUSE_STEPS = 30;    // steps a finished line stays after the first
constexpr int32_t LAST_LINE = EPILOGUE_LINES - 1;
constexpr int TILE = 16;
constexpr int TILE_CHOICES = 16; // columns and rows of the glitch sheet
constexpr int EMPTY_ODDS = 3;    // one cell in three holds a tile

struct cast_member {
    frame_fn look;
    float x, y;
    bool flipped, loops;
};
// The steward faces the others, who all face him; Brimvi's two frames play once.
constexpr cast_member CAST[] = {
    {frame_hollibar, 336.0f, 145.0f, false, true},
    {frame_pimbor_stand, 181.0f, 179.0f, true, true},
    {frame_orlavi_stand, 198.0f, 173.0f, true, true},
    {frame_dalvet_stand, 215.0f, 177.0f, true, true},
    {frame_brimvi_stand, 232.0f, 177.0f, true, false},
    {frame_krobb_stand, 249.0f, 173.0f, true, true},
    {frame_skavvit_stand, 266.0f, 175.0f, true, true},
    {frame_grenzel_stand, 158.0f, 175.0f, true, true},
};

constexpr float BAND_X = 2.0f, BAND_Y = 209.0f, BAND_BOTTOM = 269.0f, BAND_RADIUS = 4.0f;
constexpr float TEXT_X = 5.0f, TEXT_Y = 212.0f, TEXT_MARGIN = 17.0f;

ending_epilogue_record &ep() {
    return ending_epilogue_statics;
}

void glitch_fill() {
    for (auto &column : ep().glitch_grid)
        for (glitch_cell &cell : column) {
            cell = {};
            if (rand_range(0, EMPTY_ODDS) != 0) continue;
            // Draw treats a tile_col of 0 as an empty cell.
            cell.tile_col = rand_range(0, TILE_CHOICES);
            cell.tile_row = rand_range(0, TILE_CHOICES);
        }
}

void cast_spawn(game_state *s) {
    for (const cast_member &c : CAST) {
        // A negative index means no sprite was spawned, so that member is skipped.
        const int k = fx_sprite_spawn(s, c.look, c.x, c.y);
        if (k < 0) continue;
        if (c.flipped) s->fx_sprites.sprite[k].flags = ALLEGRO_FLIP_HORIZONTAL;
        if (!c.loops) s->fx_sprites.sprite[k].anim.loop = 0;
    }
}

void ending_epilogue_setup(game_state *s, render_context *, audio_context *audio) {
    // The track comes from the descriptor that ending_epilogue_new set and starts from 0.
    audio_music_play(audio, s->music.file, 0.0, s->music.loop_end);
    cast_spawn(s);
    ending_epilogue_record &e = ep();
    e.step_frames = 0;
    e.shown_chars = 0;
    e.line_index = 0;
    e.pause_steps = 0;
    glitch_fill();
    // The audio context is kept so the tick can start the glitch track.
    e.audio = audio;
}

void ending_epilogue_tick(game_state *) {
    ending_epilogue_record &e = ep();
    if (e.step_frames < FRAMES_PER_STEP) {
        e.step_frames++;
        return;
    }
    e.step_frames = 0;
    // Out-of-range indexes are clamped to the last line before strlen reads the line.
    if (e.line_index < 0 || e.line_index > LAST_LINE) e.line_index = LAST_LINE;
    if (e.shown_chars < static_cast<int32_t>(strlen(epilogue_lines[e.line_index]))) {
        e.shown_chars++;
    } else if (e.pause_steps < PAUSE_STEPS) {
        e.pause_steps++;
    } else {
        e.shown_chars = 0;
        e.pause_steps = 0;
        // Past the last line, the index stays on the empty entry, so this branch runs again every
        // full cycle.
        if (++e.line_index > LAST_LINE) {
            e.line_index = LAST_LINE;
            // Asked again every 124 frames; the track already playing goes on.
            music_desc glitch;
            music_desc_glitch(&glitch);
            audio_music_play(e.audio, glitch.file, 0.0, MUSIC_GLITCH_EPILOGUE_LOOP_END);
        }
    }
}

// Held, not pressed: the program ends in the frame the key goes down.
void ending_epilogue_input(game_state *s) {
    if (input_held(s, ACTION_QUIT)) state_quit(s);
}

void glitch_draw(render_context *render) {
    ALLEGRO_BITMAP *sheet = render_bitmap(render, BMP_GLITCHES);
    if (!sheet) return;
    // Holding drawing lets Allegro batch the many regions taken from the one sheet.
    al_hold_bitmap_drawing(true);
    for (int gx = 0; gx < EPILOGUE_GRID; gx++)
        for (int gy = 0; gy < EPILOGUE_GRID; gy++) {
            const glitch_cell &c = ep().glitch_grid[gx][gy];
            if (c.tile_col == 0) continue;
            // Source and target are 16 px cells. For example, tile (3, 5) at cell (2, 1) copies
            // from (48, 80) to (32, 16).
            al_draw_bitmap_region(sheet, static_cast<float>(TILE * c.tile_col),
                                  static_cast<float>(TILE * c.tile_row), TILE, TILE,
                                  static_cast<float>(TILE * gx), static_cast<float>(TILE * gy), 0);
        }
    al_hold_bitmap_drawing(false);
}

void ending_epilogue_draw(game_state *s, render_context *render) {
    const ending_epilogue_record &e = ep();
    al_clear_to_color(al_map_rgb(93, 148, 251));
    if (ALLEGRO_BITMAP *b = render_bitmap(render, BMP_WIN_SCREEN)) al_draw_bitmap(b, 0, 0, 0);
    level_draw(s, render);
    al_draw_filled_rounded_rectangle(BAND_X, BAND_Y, render->width - BAND_X, BAND_BOTTOM,
                                     BAND_RADIUS, BAND_RADIUS, al_map_rgb(0, 0, 0));
    // The same clamp as the tick, so the draw never indexes past the array.
    const int32_t line = e.line_index >= 0 && e.line_index <= LAST_LINE ? e.line_index : LAST_LINE;
    if (render->font)
        al_draw_multiline_textf(render->font, al_map_rgb(255, 255, 255), TEXT_X, TEXT_Y,
                                render->width - TEXT_MARGIN,
                                static_cast<float>(al_get_font_line_height(render->font)), 0,
                                "%.*s", static_cast<int>(e.shown_chars), epilogue_lines[line]);
    if (line == LAST_LINE) glitch_draw(render);
}
} // namespace

ending_epilogue_record ending_epilogue_statics = {};

game_state *ending_epilogue_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    // Setup reads this descriptor to start the music.
    music_desc_ending(&s->music);
    s->setup = ending_epilogue_setup;
    s->input[PHASE_MAIN] = ending_epilogue_input;
    s->tick[PHASE_MAIN] = ending_epilogue_tick;
    s->draw[PHASE_MAIN] = ending_epilogue_draw;
    return s;
}
