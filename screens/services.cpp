#include "screens/services.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstdio>

#include "core/input.h"
#include "core/render.h"
#include "core/runner.h"

namespace {
constexpr int LIVES_START = 255;
constexpr const char *PHOTO_FOLDERS[] = {
    "photographs",         "photographs/world_1", "photographs/world_2", "photographs/world_3",
    "photographs/world_4", "photographs/world_5", "photographs/world_6", "photographs/world_7",
    "photographs/world_8", "photographs/misc"};
constexpr float GROUND_Y = 220; // top of the placeholder stage's floor, pixels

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

game_state *stub_state() {
    return state_new_default();
}

void stage_stand_in_setup(game_state *s, render_context *render, audio_context *audio) {
    pause_menu_build(render, audio, s);
}

void stage_stand_in_input(game_state *s) {
    if (input_held(s, ACTION_QUIT)) state_quit(s);
    if (input_pressed(s, ACTION_PAUSE) && s->tick[PHASE_PAUSED]) pause_open(s);
}

void stage_stand_in_tick(game_state *) {}

void stage_stand_in_draw(game_state *, render_context *render) {
    al_clear_to_color(al_map_rgb(90, 150, 220));
    al_draw_filled_rectangle(0, GROUND_Y, render->width, render->height, al_map_rgb(60, 140, 50));
}

void intro_stand_in_setup(game_state *s, render_context *, audio_context *) {
    level_clock_start();
    state_goto(s, stage_1_1_new);
}

void controls_stand_in_input(game_state *s) {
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

game_state *scene_intro_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    music_desc_airship(&s->music);
    s->setup = intro_stand_in_setup;
    return s;
}

game_state *stage_1_1_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    music_desc_airship(&s->music);
    s->setup = stage_stand_in_setup;
    s->input[PHASE_MAIN] = stage_stand_in_input;
    s->tick[PHASE_MAIN] = stage_stand_in_tick;
    s->draw[PHASE_MAIN] = stage_stand_in_draw;
    s->input[PHASE_PAUSED] = pause_input;
    s->tick[PHASE_PAUSED] = pause_tick;
    s->draw[PHASE_PAUSED] = pause_draw;
    return s;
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

void lives_goto(game_state *state, state_factory restart) {
    lives_next = restart;
    lives = LIVES_START - state->profile.deaths_total;
    state_goto(state, restart);
}

int lives_left() {
    return lives;
}
state_factory lives_restart() {
    return lives_next;
}

void stage_clear_enter(game_state *state) {
    state_goto(state, state->exit_next ? state->exit_next : map_new);
}
