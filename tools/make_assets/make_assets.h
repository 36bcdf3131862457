// Shared pieces of the placeholder asset generator: the archive entry list
// and the encoders. Everything here is build-time tooling, not game code.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct ALLEGRO_BITMAP;
struct ALLEGRO_FONT;
struct ALLEGRO_COLOR;

struct archive_entry {
    std::string name;
    std::vector<uint8_t> data;
};

constexpr int AUDIO_RATE = 44100; // Hz, mono everywhere

// Fills out[0..count) with the next mono samples in -1..1; called in order.
using pcm_source = void (*)(void *ctx, float *out, int count);

// Encodes `frames` samples from `source` as mono Ogg Vorbis at AUDIO_RATE.
// The stream serial is derived from `serial` so the output is reproducible.
std::vector<uint8_t> vorbis_encode(pcm_source source, void *ctx, int64_t frames, float quality,
                                   int serial);
// 16-bit mono PCM RIFF WAV.
std::vector<uint8_t> wav_encode(const std::vector<float> &pcm);

// Runs fn(ctx, i) for every i in 0..count on up to `threads` threads.
void parallel_for(int count, int threads, void (*fn)(void *ctx, int i), void *ctx);

// A stable hash of a name, so each placeholder differs and every run agrees.
uint32_t name_hash(const char *name);

// The short synthesised cue of one sample file.
std::vector<float> sound_synthesise(const char *file);
// Every sample file, encoded; runs its work on `threads` threads.
void sounds_write(std::vector<archive_entry> &out, int threads);
// Every music track, encoded; runs its work on `threads` threads.
void music_write(std::vector<archive_entry> &out, int threads);

// A clear bitmap of that size, made the drawing target; null on failure.
ALLEGRO_BITMAP *canvas_new(int w, int h);
// A PNG of a memory bitmap.
std::vector<uint8_t> png_encode(ALLEGRO_BITMAP *bmp);
// Paints and encodes every picture of the bitmap list.
bool images_write(std::vector<archive_entry> &out, ALLEGRO_FONT *font);
// The sprite sheets, painted at the frame table's rectangles; null for a
// file that is not a sheet.
ALLEGRO_BITMAP *sheet_paint(const char *file);
// The letters, the theatre's floor and frame, the ending's scrolling cast and
// bosses and the glitch tiles; null for any other file.
ALLEGRO_BITMAP *theatre_picture_paint(const char *file, ALLEGRO_FONT *font);
// World 5's castle silhouette, far clouds, far hills and pipe section; null
// for any other file.
ALLEGRO_BITMAP *world5_picture_paint(const char *file);
// World 9's ruins, pillars and foliage; null for any other file.
ALLEGRO_BITMAP *world9_picture_paint(const char *file);
// Castle 8-5's pillars, windows, curtains, cage and princess; null for any
// other file.
ALLEGRO_BITMAP *castle_8_picture_paint(const char *file);
// Draws text into the picture being painted and notes that picture: every
// word the generator paints goes through here.
void text_draw(ALLEGRO_FONT *font, ALLEGRO_COLOR c, float x, float y, int flags, const char *text);
// The pictures the last images_write painted words into, in painting order.
const std::vector<std::string> &images_worded();
// "m_exitToMap.png" -> "exit to map": the words a picture's name carries.
std::string words_of_picture(const char *file);
// A menu item: a frame round a plate with its words, clear elsewhere.
ALLEGRO_BITMAP *menu_item_paint(const char *file, ALLEGRO_FONT *font);
// The game's name in block letters on transparency, 244 x 48.
ALLEGRO_BITMAP *logo_paint();
// The ruled paper behind the controls screen, repeating every 144 rows.
ALLEGRO_BITMAP *paper_paint();
// The props painted as what they are (stars, chandeliers, drapes, prize
// icons, masks...) at w x h; null for a file that is none of them.
ALLEGRO_BITMAP *prop_picture_paint(const char *file, int w, int h);
// A square of brick courses, s px, at (x, y).
void brick_cell_paint(float x, float y, float s, ALLEGRO_COLOR c);
// A block holding a prize (a diamond mark) or spent (a dark hollow).
void prize_block_paint(float x, float y, float s, bool spent);
// The tile sheet, every cell painted as what the stages build with it.
ALLEGRO_BITMAP *tileset_paint();
// One cell (col, row) of the tile sheet, painted at (x, y) of the target.
void tile_cell_paint(float x, float y, int col, int row);
// The hue of the character a file name names, -1 when it names none.
float character_hue(const char *file);
