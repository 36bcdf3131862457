// The photo gallery: the saved photographs of one folder read back four to a
// page over the scrolling paper, paged with the directions and left for the
// title with the quit action. Complete, but nothing names it as a successor:
// players find their photographs as PNG files in the photographs folder.
//
// Outlives a state: photo_gallery_statics (the folder scan and the page),
// set again by the setup except for the names the scan does not reach.
#pragma once
#include <cstdint>

#include "screens/photographs.h"

struct ALLEGRO_BITMAP;
struct game_state;
struct render_context;
struct audio_context;

constexpr int PHOTO_GALLERY_NAMES = 256;      // per folder
constexpr int PHOTO_GALLERY_NAME_CHARS = 512; // terminator included
constexpr int PHOTO_GALLERY_SLOTS = 4;

struct photo_gallery_record {
    char file_names[PHOTO_FOLDER_COUNT][PHOTO_GALLERY_NAMES][PHOTO_GALLERY_NAME_CHARS];
    ALLEGRO_BITMAP *page_bitmaps[PHOTO_GALLERY_SLOTS]; // owned; null where empty
    int32_t file_counts[PHOTO_FOLDER_COUNT];           // 0..256
    uint8_t quitting;
    int32_t folder;      // shown folder index; 0, nothing changes it
    int32_t first;       // name index of slot 0; never below 0
    int32_t selection;   // 0 top left, 1 bottom left, 2 top right, 3 bottom right
    int32_t input_delay; // frames before a held direction acts again
};
extern photo_gallery_record photo_gallery_statics;

// Fills file_names and file_counts from the nine folders, in the order the
// platform lists them; a name longer than a slot holds is skipped.
void photo_scan_folders();

game_state *photo_gallery_new();
void photo_gallery_setup(game_state *state, render_context *render, audio_context *audio);
void photo_gallery_input(game_state *state);
void photo_gallery_draw(game_state *state, render_context *render);
void photo_gallery_end(game_state *state, render_context *render, audio_context *audio);
// Loads the pictures of names first to first + 3 that exist; the others stay empty.
void photo_gallery_load_page();
