/*
 * Joins paths under the per-user folder and creates the photograph folders on the real file
 * system. It also holds the factories of the unlock screens, which return a default state, and of
 * the controls screen, which leaves on its first input frame.
 */
#include "screens/services.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstdio>

#include "core/input.h"
#include "core/render.h"
#include "core/runner.h"

namespace {
// The parent comes first, so each later folder is made after it.
constexpr const char *PHOTO_FOLDERS[] = {
    "photographs",         "photographs/world_1", "photographs/world_2", "photographs/world_3",
    "photographs/world_4", "photographs/world_5", "photographs/world_6", "photographs/world_7",
    "photographs/world_8", "photographs/misc"};

// Folder creation must reach the real file system, not the archive.
void make_folders(const char *const *relative, int count) {
    // The current interfaces are saved first and put back after the loop, so callers reading from
    // the archive go on doing so.
    const ALLEGRO_FILE_INTERFACE *files = al_get_new_file_interface();
    const ALLEGRO_FS_INTERFACE *fs = al_get_fs_interface();
    al_set_standard_file_interface();
    al_set_standard_fs_interface();
    char path[1024];
    for (int i = 0; i < count; i++)
        if (user_path(path, sizeof path, relative[i])) al_make_directory(path);
    al_set_new_file_interface(files);
    al_set_fs_interface(fs);
}

game_state *stub_state() {
    return state_new_default();
}

void controls_stand_in_input(game_state *s) {
    // Quit held ends the program; anything else goes straight back to the title.
    if (input_held(s, ACTION_QUIT))
        state_quit(s);
    else
        state_goto(s, title_new);
}
} // namespace

game_state *unlock_brimvi_new() {
    return stub_state();
}
game_state *unlock_krobb_new() {
    return stub_state();
}
game_state *unlock_skavvit_new() {
    return stub_state();
}
game_state *unlock_grenzel_new() {
    return stub_state();
}

game_state *controls_menu_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    music_desc_title(&s->music);
    s->input[PHASE_MAIN] = controls_stand_in_input;
    return s;
}

bool user_path(char *out, int size, const char *relative) {
    ALLEGRO_PATH *docs = al_get_standard_path(ALLEGRO_USER_DOCUMENTS_PATH);
    if (!docs) return false;
    al_append_path_component(docs, "vornhalt");
    // base belongs to docs, so snprintf copies it before docs is destroyed. snprintf returns the
    // full length, so a result of size or more means out was cut short.
    const char *base = al_path_cstr(docs, ALLEGRO_NATIVE_PATH_SEP);
    int n = snprintf(out, size, "%s%s", base, relative);
    al_destroy_path(docs);
    return n >= 0 && n < size;
}

void photo_make_folders() {
    make_folders(PHOTO_FOLDERS, 10);
}

int photo_save_calls = 0, photo_save_world = -1;

void photo_save(int world) {
    photo_save_calls++;
    photo_save_world = world;
}
