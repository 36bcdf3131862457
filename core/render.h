// The render context: the display, the 480x270 screen and effect buffers,
// every loaded bitmap, the font, the sprite batch and the frame timing. One
// for the whole run, made by main.
#pragma once
#include <cstdint>

struct ALLEGRO_BITMAP;
struct ALLEGRO_DISPLAY;
struct ALLEGRO_FONT;
struct fast_draw_cache;
struct game_state;

constexpr int RENDER_BITMAP_MAX = 1024;

struct render_context {
    ALLEGRO_BITMAP *bitmaps[RENDER_BITMAP_MAX]; // by BMP_*; null where a load failed
    ALLEGRO_DISPLAY *display;
    ALLEGRO_BITMAP *screen; // the logical screen, target of all drawing
    ALLEGRO_BITMAP *effect; // the lights pass's buffer
    ALLEGRO_FONT *font;     // "font.ttf" at size 8
    fast_draw_cache *fast_draw;
    int32_t anim_step;    // 1 between render_begin and render_present
    double fps;           // frames per second as last measured; 0 before the first
    double last_present;  // seconds
    double last_fps_time; // seconds
    int32_t frames;       // presented since the last measurement
    float width, height;  // logical size
    int32_t dest[4];      // x, y, w, h of the display the screen is stretched to
    int32_t bitmap_count; // loads so far, failures included
    int32_t lights_drawn; // lights drawn into the effect buffer since the lights pass cleared it
};

// Opens the full-screen OpenGL window, makes the buffers and the batch and
// starts the image, font, TrueType and primitives add-ons; null on failure
// (reported in "render_context.log" and "error.log").
render_context *render_create(float width, float height);
// A context without a display for tests: memory-bitmap buffers, dest the
// logical size, the same add-ons started; null when a buffer cannot be made.
render_context *render_create_offscreen(float width, float height);
void render_destroy(render_context *render);
// The bitmap of a BMP_* identifier; null where it failed to load.
ALLEGRO_BITMAP *render_bitmap(const render_context *render, int id);
void render_target_screen(render_context *render);
// Targets the screen buffer and lets animations step for this frame.
void render_begin(render_context *render);
// Shows the frame, measures the frame rate about once a second (clock_seconds)
// and stops animations stepping until the next begin. Without a display only
// the timing runs.
void render_present(render_context *render);
// Draws the screen buffer stretched to dest on the current target; the first
// half of a present. On the display's back buffer, where dest covers it whole,
// the picture is copied with blending off and nothing is cleared first, which
// shows the same colours for less work; elsewhere the target is cleared to
// opaque black and the screen drawn over it with the current blender.
void render_stretch(const render_context *render);
// Clears the effect buffer to the state's darkness, lets its lights slot draw
// into it and subtracts it from the screen (alpha too); restores the default
// blender. Under a clear darkness with no light drawn the subtraction would
// change nothing, so it is skipped.
void render_draw_lights(game_state *state, render_context *render);
// A lights slot that draws a light itself rather than through
// render_bitmaps_centered calls this, or a clear darkness loses it.
void render_note_light(render_context *render);
// Appends one bitmap loaded from the archive to the table; false when it
// failed (the slot stays empty, the count still grows) or the table is full.
// A display bitmap made from the archive has no preserved copy (it can be
// read again); the caller's new-bitmap flags are the same afterwards.
bool render_load_bitmap(render_context *render, const char *path);
// The same as render_load_bitmap for each path in turn, stopping at the first
// failure, but the pictures are decoded on other threads too, which needs no
// display. Each becomes a bitmap of the caller's new-bitmap flags as soon as
// it is decoded (a display bitmap while a display is current, and then with
// only a few decoded ahead of it, so the decoded copies never pile up), and
// those flags are the same afterwards. True when every path loaded.
bool render_load_bitmaps(render_context *render, const char *const *paths, int count);
// Fills the whole logical screen with a colour (premultiplied alpha blending).
void render_fill_screen(render_context *render, float r, float g, float b, float a);
