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
    int32_t anim_step;     // 1 between render_begin and render_present
    double fps;            // frames per second as last measured; 0 before the first
    double last_present;   // seconds
    double last_fps_time;  // seconds
    int32_t frames;        // presented since the last measurement
    float width, height;   // logical size
    int32_t dest[4];       // x, y, w, h of the display the screen is stretched to
    int32_t bitmap_count;  // loads so far, failures included
};

// Starts the image, font, TrueType and primitives add-ons and makes the
// context; null on failure.
render_context *render_create(float width, float height);
void render_destroy(render_context *render);
// The bitmap of a BMP_* identifier; null where it failed to load.
ALLEGRO_BITMAP *render_bitmap(const render_context *render, int id);
void render_target_screen(render_context *render);
// Targets the screen buffer and lets animations step for this frame.
void render_begin(render_context *render);
// Shows the frame and stops animations stepping until the next begin.
void render_present(render_context *render);
void render_draw_lights(game_state *state, render_context *render);
// Appends one bitmap loaded from the archive to the table; false when it
// failed (the slot stays empty, the count still grows).
bool render_load_bitmap(render_context *render, const char *path);
// Fills the whole logical screen with a colour (premultiplied alpha blending).
void render_fill_screen(render_context *render, float r, float g, float b, float a);
