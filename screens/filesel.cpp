/*
 * Runs the title's file select and save-slot menu from the shared filesel record.
 * filesel_read_summaries fills the three summaries that filesel_draw and filesel_summary_text
 * format, and filesel_input moves the cursor and hands control to the title's main menu or slot
 * menu, while filesel_tick wraps the cursor and counts the key repeat down.
 * filesel_slot_menu_build must run before the slot menu's input, tick and draw, because it chooses
 * the items from whether the slot file opens and resets the panel, closing and delete-confirmation
 * fields. The start items rebuild the profile of the state given to filesel_bind. All of them
 * except continue swap the fade-out draw for filesel_fade_out_draw, which ends the phase when
 * fade_countdown runs out.
 */
#include "screens/filesel.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstdio>
#include <cstdlib>

#include "core/assets.h"
#include "core/input.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/settings.h"
#include "core/state.h"
#include "screens/services.h"
#include "screens/title.h"
#include "screens/title_bg.h"

namespace {
// Indexed by selected_slot; filesel_slot_file_name falls back to index 0 for any value outside 0
// to 2.
constexpr const char *SLOT_FILES[FILESEL_SLOTS] = {"game_a.sav", "game_b.sav", "game_c.sav"};
// Each name is created under user_path by filesel_make_folders, in this order.
constexpr const char *FOLDERS[] = {"savegames", "config"};
constexpr const char *SLOT_LETTERS[FILESEL_SLOTS] = {"a", "b", "c"};
// The row after the three slots. filesel_tick wraps the cursor between 0 and this row.
constexpr int CANCEL_ROW = 3;
constexpr int32_t CHARACTER_DALVET = 1; // Old Game Plus plays as him
// After a move, input waits until filesel_tick has counted this down to 0, so a held direction
// moves one row about every 12 ticks.
constexpr int REPEAT_FRAMES = 12;
constexpr float BOX_X1 = 120, BOX_Y1 = 158, BOX_X2 = 360, BOX_Y2 = 222, BOX_RADIUS = 3;
constexpr float TEXT_X = 143, TEXT_Y = 171, ROW_H = 10;
// The panel is built at y 270 and climbs 10 a tick to 90. Input needs y below 100, so it is live
// only once the panel sits at 90: 270, 260, ..., 100 are all refused. Closing slides it back down
// past 270.
constexpr float PANEL_HIDDEN = 270, PANEL_SHOWN = 90, PANEL_STEP = 10, PANEL_LIVE = 100;
// Set at build, but it counts down only while the confirmation is shown, so jump is refused for
// the first 30 ticks of each confirmation.
constexpr int CONFIRM_TICKS = 30;
// 90 fits the int8_t fade_countdown. The fade formula peaks at 150, which also stays within the
// alpha range.
constexpr int8_t FADE_FRAMES = 90;
constexpr float ZOOM_PER_FRAME = 5;
constexpr float ANSWER_DX = 100, ANSWER_DY = 20; // pixels from the centre

bool held_either(const game_state *s, int a, int b) {
    return input_held(s, a) || input_held(s, b);
}

// Appends one item to slot_menu, so the order of calls in filesel_slot_menu_build sets the order
// of the items.
void add_item(int bitmap, menu_confirm_fn confirm) {
    menu_item it{};
    it.picture = render_bitmap(filesel.render, bitmap);
    it.on_confirm = confirm;
    menu_add_item(&filesel.slot_menu, it);
}

// What every start item but continue does once its profile is in place.
void start_with_fade(game_state *s, state_factory next) {
    // The PHASE_FADE_OUT draw is replaced before state_goto, so the state leaves through the
    // zooming fade rather than the default fade.
    sound_queue_push(&s->sounds, SND_YVX_TRQ_ORLAVI_5, 0);
    s->draw[PHASE_FADE_OUT] = filesel_fade_out_draw;
    state_goto(s, next);
}
} // namespace

filesel_statics filesel;

// Saves the current file and filesystem interfaces, switches to the standard ones for directory
// creation, and restores both afterwards. The caller's interfaces are therefore unchanged. A path
// that does not fit skips that folder, and al_make_directory's result is not checked.
void filesel_make_folders() {
    const ALLEGRO_FILE_INTERFACE *files = al_get_new_file_interface();
    const ALLEGRO_FS_INTERFACE *fs = al_get_fs_interface();
    al_set_standard_file_interface();
    al_set_standard_fs_interface();
    char path[1024];
    for (const char *sub : FOLDERS)
        if (user_path(path, sizeof path, sub)) al_make_directory(path);
    al_set_new_file_interface(files);
    al_set_fs_interface(fs);
}

const char *filesel_slot_file_name() {
    const int s = filesel.selected_slot;
    return s >= 0 && s < FILESEL_SLOTS ? SLOT_FILES[s] : SLOT_FILES[0];
}

void filesel_set_slot(int slot) {
    filesel.selected_slot = slot;
}

void filesel_bind(game_state *state, render_context *render) {
    filesel.state = state;
    filesel.render = render;
}

void filesel_read_summaries() {
    char path[1024];
    for (int i = 0; i < FILESEL_SLOTS; i++) {
        // A path that does not fit names no file, and the slot reads as empty.
        if (!save_slot_path(path, sizeof path, SLOT_FILES[i])) path[0] = '\0';
        save_peek_summary(&filesel.summaries[i], path);
    }
}

// Movement only happens while repeat is 0, and up wins when both directions are held. The cursor
// may reach -1 or 4 here until filesel_tick wraps it.
void filesel_input(game_state *state) {
    if (filesel.repeat == 0) {
        if (held_either(state, ACTION_UP, ACTION_MENU_UP)) {
            filesel.cursor--;
            filesel.repeat = REPEAT_FRAMES;
        } else if (held_either(state, ACTION_DOWN, ACTION_MENU_DOWN)) {
            filesel.cursor++;
            filesel.repeat = REPEAT_FRAMES;
        }
    }
    if (input_pressed(state, ACTION_JUMP) || input_pressed(state, ACTION_MENU_CONFIRM)) {
        // Cancel also puts the cursor back on slot a. Any other row becomes selected_slot before
        // the slot menu opens, so the menu's items are built for that file.
        if (filesel.cursor == CANCEL_ROW) {
            filesel.cursor = 0;
            title_open_main_menu();
        } else {
            filesel.selected_slot = filesel.cursor;
            title_open_slot_menu();
        }
    }
}

void filesel_tick() {
    // Wraps in both directions: -1 becomes 3 (Cancel) and 4 becomes 0 (slot a).
    if (filesel.cursor < 0) filesel.cursor = CANCEL_ROW;
    if (filesel.cursor > CANCEL_ROW) filesel.cursor = 0;
    if (filesel.repeat > 0) filesel.repeat--;
}

void filesel_draw(render_context *render) {
    al_draw_filled_rounded_rectangle(BOX_X1, BOX_Y1, BOX_X2, BOX_Y2, BOX_RADIUS, BOX_RADIUS,
                                     al_map_rgba_f(0.13f, 0.13f, 0.13f, 0.73f));
    if (render->font) {
        const ALLEGRO_COLOR white = al_map_rgba_f(1, 1, 1, 1);
        for (int i = 0; i < FILESEL_SLOTS; i++) {
            const save_summary &s = filesel.summaries[i];
            // Rows are 10 pixels apart from y 171, so slot b sits at 181 and Cancel at 201. World
            // and stage are stored from 0 and printed from 1.
            const float y = TEXT_Y + ROW_H * static_cast<float>(i);
            if (s.empty)
                al_draw_textf(render->font, white, TEXT_X, y, ALLEGRO_ALIGN_LEFT, "File %s ... new",
                              SLOT_LETTERS[i]);
            else
                al_draw_textf(render->font, white, TEXT_X, y, ALLEGRO_ALIGN_LEFT,
                              "File %s ... world %d-%d (%d%%)", SLOT_LETTERS[i], s.world + 1,
                              s.stage + 1, s.percent);
        }
        al_draw_text(render->font, white, TEXT_X, TEXT_Y + ROW_H * CANCEL_ROW, ALLEGRO_ALIGN_LEFT,
                     "Cancel");
    }
    // The cursor is drawn even when no font is loaded.
    filesel_cursor_draw(render, static_cast<float>(filesel.cursor));
}

void filesel_summary_text(char *out, int size, int slot) {
    // An out-of-range slot formats slot a. snprintf cuts the text to size.
    if (slot < 0 || slot >= FILESEL_SLOTS) slot = 0;
    const save_summary &s = filesel.summaries[slot];
    if (s.empty)
        snprintf(out, static_cast<size_t>(size), "File %s ... new", SLOT_LETTERS[slot]);
    else
        snprintf(out, static_cast<size_t>(size), "File %s ... world %d-%d (%d%%)",
                 SLOT_LETTERS[slot], s.world + 1, s.stage + 1, s.percent);
}

// Only opens the file for reading and closes it again. A path that does not fit counts as missing
// too.
bool filesel_slot_missing(const char *file_name) {
    char path[1024];
    if (!save_slot_path(path, sizeof path, file_name)) return true;
    FILE *f = std::fopen(path, "rb");
    if (!f) return true;
    std::fclose(f);
    return false;
}

void filesel_slot_menu_build() {
    const char *name = filesel_slot_file_name();
    filesel.closing = 0;
    filesel.panel_y = PANEL_HIDDEN;
    menu_init(&filesel.slot_menu);
    // A missing file offers New Game and, when unlocked, New Game Plus and Old Game Plus. An
    // existing file offers Continue and Delete. Return is always the last item.
    if (filesel_slot_missing(name)) {
        add_item(BMP_M_NEW_GAME, filesel_item_new_game);
        if (settings_new_game_plus_unlocked())
            add_item(BMP_M_NEW_GAME_PLUS, filesel_item_new_game_plus);
        if (settings_old_game_plus_unlocked())
            add_item(BMP_M_OLD_GAME_PLUS, filesel_item_old_game_plus);
    } else {
        add_item(BMP_M_CONTINUE, filesel_item_continue);
        add_item(BMP_M_DELETE_GAME, filesel_item_delete);
    }
    add_item(BMP_M_RETURN, filesel_item_return);
    filesel.delete_confirm = 0;
    filesel.yes_selected = 0;
    filesel.confirm_delay = CONFIRM_TICKS;
}

void filesel_slot_menu_input(game_state *b) {
    // Also blocks input as soon as a closing panel has slid to 100 or lower.
    if (!(filesel.panel_y < PANEL_LIVE)) return;
    if (!filesel.delete_confirm) {
        menu_update(&filesel.slot_menu, b);
        return;
    }
    // Left picks Yes and right picks No. The choice can change during the delay, but only jump
    // after the delay acts on it.
    if (input_pressed(b, ACTION_LEFT)) filesel.yes_selected = 1;
    if (input_pressed(b, ACTION_RIGHT)) filesel.yes_selected = 0;
    if (filesel.confirm_delay != 0) return;
    if (!input_pressed(b, ACTION_JUMP)) return;
    // Yes deletes the file and rereads every summary, so the list shows the slot as new, then
    // returns to the file select. No goes back to the slot menu.
    if (filesel.yes_selected) {
        save_delete(filesel_slot_file_name());
        filesel_read_summaries();
        title_open_file_select();
    } else {
        title_open_slot_menu();
    }
}

void filesel_slot_menu_tick() {
    if (filesel.closing) {
        filesel.panel_y += PANEL_STEP;
        // Exits at 280, the first position past 270, after 19 ticks from 90.
        if (filesel.panel_y > PANEL_HIDDEN) title_open_main_menu();
    } else {
        if (filesel.panel_y > PANEL_SHOWN) filesel.panel_y -= PANEL_STEP;
        menu_repeat_tick(&filesel.slot_menu);
    }
    if (filesel.delete_confirm && filesel.confirm_delay != 0) filesel.confirm_delay--;
}

// The confirmation replaces the menu with a faint overlay, the question centred, and Yes and No
// 100 pixels either side with the chosen one lit.
void filesel_slot_menu_draw(render_context *render) {
    if (!filesel.delete_confirm) {
        menu_draw(&filesel.slot_menu, filesel.panel_y, render);
        return;
    }
    const float w = render->width, h = render->height;
    al_draw_filled_rectangle(0, 0, w, h, al_map_rgba_f(0.3f, 0.3f, 0.3f, 0.1f));
    if (!render->font) return;
    const ALLEGRO_COLOR lit = al_map_rgb_f(1, 1, 1), dim = al_map_rgb_f(0.3f, 0.3f, 0.3f);
    al_draw_text(render->font, lit, w / 2, h / 2, ALLEGRO_ALIGN_CENTRE,
                 "Are you sure you want to delete this game?");
    al_draw_text(render->font, filesel.yes_selected ? lit : dim, w / 2 - ANSWER_DX,
                 h / 2 + ANSWER_DY, ALLEGRO_ALIGN_CENTRE, "Yes");
    al_draw_text(render->font, filesel.yes_selected ? dim : lit, w / 2 + ANSWER_DX,
                 h / 2 + ANSWER_DY, ALLEGRO_ALIGN_CENTRE, "No");
}

void filesel_profile_reset(game_state *state) {
    // The whole profile is value-initialised first, so nothing from an earlier game survives. Only
    // the slot's file name is set again.
    state->profile = profile{};
    profile_set_slot_file(&state->profile, filesel_slot_file_name());
}

void filesel_item_return(menu *, game_state *) {
    // Only raises the flag; filesel_slot_menu_tick slides the panel out and opens the main menu.
    filesel.closing = 1;
}
void filesel_item_delete(menu *, game_state *) {
    // Only shows the confirmation; filesel_slot_menu_input performs the deletion.
    filesel.delete_confirm = 1;
}

void filesel_item_new_game(menu *, game_state *) {
    // Uses the state bound by filesel_bind, not the argument, and does nothing when none is bound.
    game_state *s = filesel.state;
    if (!s) return;
    filesel_profile_reset(s);
    filesel.fade_countdown = FADE_FRAMES;
    start_with_fade(s, scene_intro_new);
}

void filesel_item_new_game_plus(menu *, game_state *) {
    game_state *s = filesel.state;
    if (!s) return;
    filesel_profile_reset(s);
    filesel.fade_countdown = FADE_FRAMES;
    // Every flag from PFLAG_UNLOCKED_DALVET through PFLAG_MODE is set to 1, and then the mode flag
    // is overwritten.
    for (int f = PFLAG_UNLOCKED_DALVET; f <= PFLAG_MODE; f++)
        s->profile.flags[f] = 1;
    s->profile.flags[PFLAG_MODE] = PLAY_MODE_NEW_GAME_PLUS;
    start_with_fade(s, map_new);
}

void filesel_item_old_game_plus(menu *, game_state *) {
    game_state *s = filesel.state;
    if (!s) return;
    filesel_profile_reset(s);
    filesel.fade_countdown = FADE_FRAMES;
    // Stops before PFLAG_MODE, which then receives the run mode. The figure is character 1, and
    // play starts at stage 1-1 rather than the map.
    for (int f = PFLAG_UNLOCKED_DALVET; f < PFLAG_MODE; f++)
        s->profile.flags[f] = 1;
    s->profile.flags[PFLAG_MODE] = PLAY_MODE_RUN;
    s->profile.character = CHARACTER_DALVET;
    start_with_fade(s, stage_1_1_new);
}

void filesel_item_continue(menu *, game_state *) {
    game_state *s = filesel.state;
    if (!s) return;
    // Resetting first sets the slot file that save_read loads into the profile. Continue plays no
    // sound and keeps the default fade.
    filesel_profile_reset(s);
    save_read(&s->profile);
    state_goto(s, map_new);
}

void filesel_fade_out_draw(game_state *state, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    title_bg_zoom(ZOOM_PER_FRAME);
    title_bg_draw(render, 0);
    // The alpha is |2 × countdown − 150|. At 90 it is 30, at 75 it is 0 (fully clear), and at 1 it
    // is 148. The overlay therefore clears and then darkens to nearly black.
    const int alpha = std::abs(2 * filesel.fade_countdown - 150);
    al_draw_filled_rectangle(0, 0, 480, 270,
                             al_map_rgba(0, 0, 0, static_cast<unsigned char>(alpha)));
    filesel.fade_countdown--;
    // Counts once per draw call, so the phase ends after 90 drawn frames.
    if (filesel.fade_countdown <= 0) state->phase = PHASE_DONE;
}
