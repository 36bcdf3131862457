#include "screens/services.h"

#include <allegro5/allegro.h>
#include <cstdio>

#include "core/runner.h"

namespace {
constexpr const char *SLOT_FILES[] = {"game_a.sav", "game_b.sav", "game_c.sav"};
constexpr int LIVES_START = 255;
constexpr const char *PHOTO_FOLDERS[] = {"photographs",         "photographs/world_1",
                                         "photographs/world_2", "photographs/world_3",
                                         "photographs/world_4", "photographs/world_5",
                                         "photographs/world_6", "photographs/world_7",
                                         "photographs/world_8", "photographs/misc"};

int chosen_slot = 0;
int lives = 0;
state_factory lives_next = nullptr;

// Folder creation must reach the real file system, not the archive.
void make_folders(const char *const *relative, int count) {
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

game_state *stub_state() { return state_new_default(); }
} // namespace

game_state *title_new() { return state_new_default(); }
game_state *map_new() { return stub_state(); }
game_state *unlock_brimvi_new() { return stub_state(); }
game_state *unlock_krobb_new() { return stub_state(); }
game_state *unlock_skavvit_new() { return stub_state(); }
game_state *unlock_grenzel_new() { return stub_state(); }

bool user_path(char *out, int size, const char *relative) {
    ALLEGRO_PATH *docs = al_get_standard_path(ALLEGRO_USER_DOCUMENTS_PATH);
    if (!docs) return false;
    al_append_path_component(docs, "vornhalt");
    const char *base = al_path_cstr(docs, ALLEGRO_NATIVE_PATH_SEP);
    int n = snprintf(out, size, "%s%s", base, relative);
    al_destroy_path(docs);
    return n >= 0 && n < size;
}

void filesel_make_folders() {
    const char *folders[] = {"savegames", "config"};
    make_folders(folders, 2);
}

void photo_make_folders() { make_folders(PHOTO_FOLDERS, 10); }

const char *filesel_slot_file_name() {
    return chosen_slot >= 0 && chosen_slot < 3 ? SLOT_FILES[chosen_slot] : SLOT_FILES[0];
}

void filesel_set_slot(int slot) { chosen_slot = slot; }

void pause_menu_build(render_context *, audio_context *, game_state *) {}

void pause_open(game_state *state) {
    state->phase = PHASE_PAUSED;
    state->music_pause_request = 1;
}

int photo_save_calls = 0, photo_save_world = -1;

void photo_save(int world) {
    photo_save_calls++;
    photo_save_world = world;
}

void lives_goto(game_state *state, state_factory restart) {
    lives_next = restart;
    lives = LIVES_START - state->profile.deaths_total;
    state_goto(state, restart);
}

int lives_left() { return lives; }
state_factory lives_restart() { return lives_next; }

void stage_clear_enter(game_state *state) { state_goto(state, state->exit_next ? state->exit_next : map_new); }
