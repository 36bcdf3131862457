/*
 * Shows the photographs of folder 0, four at a time. Setup scans every photo folder into the
 * shared record's name table and loads the page starting at name first. Input moves the selection
 * between the two slot columns and, past a column's edge, moves first by two names and reloads the
 * page. Draw scales the loaded pictures into their slots over the paper background and frames the
 * selection. The record outlives the state, so setup resets it and end destroys the page's
 * bitmaps.
 */
#include "screens/photo_gallery.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/input.h"
#include "core/state.h"
#include "screens/scene_letter.h"
#include "screens/title.h"

namespace {
// Matters only while a direction is still held as the gallery opens: releasing every direction
// clears the delay, so a fresh press acts at once.
constexpr int32_t START_DELAY = 30;  // frames before the first direction counts
// A held direction waits 12 frames and acts on the 13th; the start delay likewise acts on the
// 31st.
constexpr int32_t REPEAT_DELAY = 12; // frames between the steps of a held direction
constexpr float SLOT_W = 200.0f, SLOT_H = 100.0f;
// Slots run column by column, with 0 and 1 on the left and 2 and 3 on the right, matching names
// first to first + 3.
constexpr float SLOT_X[PHOTO_GALLERY_SLOTS] = {8.0f, 8.0f, 216.0f, 216.0f};
constexpr float SLOT_Y[PHOTO_GALLERY_SLOTS] = {8.0f, 116.0f, 8.0f, 116.0f};
constexpr float FRAME_THICKNESS = 1.5f;

photo_gallery_record &gallery() {
    return photo_gallery_statics;
}

void free_page() {
    for (ALLEGRO_BITMAP *&b : gallery().page_bitmaps) {
        if (b) al_destroy_bitmap(b);
        b = nullptr;
    }
}

// One folder's names, as many as fit in the record.
void scan_folder(int folder) {
    photo_gallery_record &g = gallery();
    // The count is cleared first, so a folder that cannot be opened reads as empty.
    g.file_counts[folder] = 0;
    char path[PHOTO_PATH_MAX];
    if (!photo_folder_path(path, sizeof path, folder)) return;
    ALLEGRO_FS_ENTRY *dir = al_create_fs_entry(path);
    if (!dir) return;
    if (al_open_directory(dir)) {
        while (g.file_counts[folder] < PHOTO_GALLERY_NAMES) {
            ALLEGRO_FS_ENTRY *entry = al_read_directory(dir);
            if (!entry) break;
            // A cut name would name another file, or none: such a name is left
            // out, and so is a picture still being written or left half done.
            const char *name = al_get_fs_entry_name(entry);
            if (strlen(name) < PHOTO_GALLERY_NAME_CHARS && !photo_is_temporary(name))
                memcpy(g.file_names[folder][g.file_counts[folder]++], name, strlen(name) + 1);
            al_destroy_fs_entry(entry);
        }
        al_close_directory(dir);
    }
    al_destroy_fs_entry(dir);
}

int32_t shown_count() {
    const photo_gallery_record &g = gallery();
    return g.file_counts[g.folder];
}
} // namespace

photo_gallery_record photo_gallery_statics = {};

void photo_scan_folders() {
    ALLEGRO_STATE saved;
    // Scanning goes to the real file system rather than the game's archive interface, and the
    // saved interface is restored afterwards.
    photo_use_real_files(&saved);
    for (int folder = 0; folder < PHOTO_FOLDER_COUNT; folder++)
        scan_folder(folder);
    al_restore_state(&saved);
}

game_state *photo_gallery_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    s->setup = photo_gallery_setup;
    s->input[PHASE_MAIN] = photo_gallery_input;
    s->draw[PHASE_MAIN] = photo_gallery_draw;
    s->end = photo_gallery_end;
    return s;
}

void photo_gallery_setup(game_state *, render_context *, audio_context *) {
    photo_gallery_record &g = gallery();
    g.quitting = 0;
    g.input_delay = START_DELAY;
    for (int32_t &n : g.file_counts)
        n = 0;
    // The last gallery's end destroyed its pictures.
    for (ALLEGRO_BITMAP *&b : g.page_bitmaps)
        b = nullptr;
    g.first = 0;
    g.folder = 0;
    g.selection = 0;
    photo_scan_folders();
    photo_gallery_load_page();
}

void photo_gallery_load_page() {
    photo_gallery_record &g = gallery();
    free_page();
    const int32_t count = shown_count();
    ALLEGRO_STATE saved;
    photo_use_real_files(&saved);
    for (int slot = 0; slot < PHOTO_GALLERY_SLOTS; slot++) {
        const int32_t i = g.first + slot;
        // Slots past the last name stay null.
        if (i < 0 || i >= count) break;
        const char *name = g.file_names[g.folder][i];
        g.page_bitmaps[slot] = al_load_bitmap(name);
        // A failed load leaves the slot null, which draw skips, and reports the file name on the
        // console.
        if (!g.page_bitmaps[slot]) {
            perror("could not load bitmap --- ");
            puts(name);
        }
    }
    al_restore_state(&saved);
}

void photo_gallery_input(game_state *s) {
    photo_gallery_record &g = gallery();
    const bool left = input_held(s, ACTION_LEFT), right = input_held(s, ACTION_RIGHT);
    const bool vertical = input_held(s, ACTION_UP) || input_held(s, ACTION_DOWN);
    // With no direction held, the delay is cleared. While a held direction waits, the frame ends
    // here and quit is not read.
    if (!left && !right && !vertical) {
        g.input_delay = 0;
    } else if (g.input_delay > 0) {
        g.input_delay--;
        if (g.quitting) state_goto(s, title_new);
        return;
    }
    if (left) {
        if (g.selection == 2 || g.selection == 3) {
            g.selection -= 2;
        } else if (g.selection == 0 || g.selection == 1) {
            // Example: first 4 goes to 2, while first 1 and first 0 both go to 0; the page reloads
            // either way.
            g.first = std::max(g.first - 2, 0);
            photo_gallery_load_page();
        }
        g.input_delay = REPEAT_DELAY;
    }
    if (right) {
        if (g.selection == 0 || g.selection == 1) {
            g.selection += 2;
        } else if (g.selection == 2 || g.selection == 3) {
            // An empty folder has no last name to stop at.
            g.first = std::max(std::min(g.first + 2, shown_count() - 1), 0);
            // Example: with 3 names and first 0, first becomes min(2, 2) = 2, so name 2 shows
            // alone in slot 0.
            photo_gallery_load_page();
        }
        g.input_delay = REPEAT_DELAY;
    }
    if (vertical) {
        static constexpr int32_t SWAPPED[PHOTO_GALLERY_SLOTS] = {1, 0, 3, 2};
        // Top and bottom swap within a column; a selection outside 0..3 becomes 1.
        g.selection =
            g.selection >= 0 && g.selection < PHOTO_GALLERY_SLOTS ? SWAPPED[g.selection] : 1;
        g.input_delay = REPEAT_DELAY;
    }
    if (input_pressed(s, ACTION_QUIT)) g.quitting = 1;
    if (g.quitting) state_goto(s, title_new);
}

void photo_gallery_draw(game_state *, render_context *render) {
    const photo_gallery_record &g = gallery();
    scene_paper_bg_draw(render);
    // Example: 3 names with first 2 give n 1. At n 0 or below nothing is drawn, not even the
    // selection frame.
    const int32_t n = std::min(shown_count() - g.first, PHOTO_GALLERY_SLOTS);
    if (n <= 0) return;
    for (int slot = 0; slot < n; slot++)
        if (ALLEGRO_BITMAP *b = g.page_bitmaps[slot])
            al_draw_scaled_bitmap(b, 0, 0, static_cast<float>(al_get_bitmap_width(b)),
                                  static_cast<float>(al_get_bitmap_height(b)), SLOT_X[slot],
                                  SLOT_Y[slot], SLOT_W, SLOT_H, 0);
    const int sel = g.selection >= 0 && g.selection < PHOTO_GALLERY_SLOTS ? g.selection : 0;
    al_draw_rectangle(SLOT_X[sel], SLOT_Y[sel], SLOT_X[sel] + SLOT_W, SLOT_Y[sel] + SLOT_H,
                      al_map_rgb(0, 168, 107), FRAME_THICKNESS);
}

void photo_gallery_end(game_state *, render_context *, audio_context *) {
    free_page();
}
