/*
 * Runs two screens whose records outlive their states. Credits counts 600 ticks down from setup.
 * It starts the credits music when the count reaches 300, draws the outro picture from 299 on, and
 * then names the completion screen. Completion setup records unlocks and saves. Its tick waits out
 * the curtain delay, then scrolls the cast picture with a falling and rising sign, then the bosses
 * picture, then leaves the closing texts. Jump, confirm or pause skips to the texts, and a second
 * press goes to the title.
 */
#include "screens/credits.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include "core/assets.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/save.h"
#include "core/settings.h"
#include "core/state.h"
#include "screens/music.h"
#include "screens/theatre.h"
#include "screens/title.h"

namespace {
constexpr int32_t CREDITS_FRAMES = 600;
constexpr int32_t CREDITS_MUSIC_AT = 300;   // countdown at which the music starts
constexpr int32_t CREDITS_PICTURE_AT = 299; // and from which the words show
constexpr float OUTRO_Y = 100.0f;

constexpr int32_t CURTAIN_DELAY = 60;
constexpr float PICTURE_START_X = 480.0f, SCROLL_STEP = 0.5f;
// At 0.5 px a tick from 480, the cast picture passes -1675 on tick 4311 and the bosses picture
// passes -2048 on tick 5057.
constexpr float CAST_END_X = -1675.0f, BOSSES_END_X = -2048.0f;
constexpr float CAST_Y = 100.0f, SIGN_X = 210.0f;
constexpr float SIGN_START_Y = -100.0f, SIGN_DOWN_Y = 10.0f, SIGN_GONE_Y = -32.0f;
constexpr float SIGN_FALL = 2.0f, SIGN_RISE = 4.0f; // pixels a tick
// The sign falls 2 px a tick from -100 and reaches 10 after 55 ticks. After 130 ticks it rises 4
// px a tick: 10, 6, ..., -30, -34, which takes 11 ticks. Draw hides it once it is at or above -32.
constexpr int32_t SIGN_WAIT = 130;
// The countdown runs from 12 to 0, and the draw that finds 0 flips the picture, so one picture
// lasts 13 draws.
constexpr int32_t TOGGLE_FRAMES = 12; // the pictures of a pair swap every 13 draws

constexpr float TEXT_X = 240.0f, TEXT_WIDTH = 400.0f;
struct closing_text {
    float y, line_height;
    const char *text;
};
constexpr closing_text CLOSING_FIRST = {32.0f, 1.0f, "You have defeated Dreknar and completed"};
constexpr closing_text CLOSING_NAME = {42.0f, 1.0f, "Vornhalt"};
constexpr closing_text CLOSING_OLD_CLOTHES = {
    64.0f, 10.0f,
    "All coins were recovered: old clothes mode unlocked\nPress %s while playing a stage"};
constexpr closing_text CLOSING_NEW_GAME_PLUS = {132.0f, 10.0f, "New Game Plus mode unlocked"};
constexpr closing_text CLOSING_OLD_GAME_PLUS = {164.0f, 10.0f, "Old Game Plus mode unlocked"};

ending_completion_record &ec() {
    return ending_completion_statics;
}

void credits_setup(game_state *, render_context *, audio_context *audio) {
    audio_music_stop(audio);
    credits_statics.audio = audio;
    credits_statics.countdown = CREDITS_FRAMES;
}

void credits_tick(game_state *s) {
    credits_record &c = credits_statics;
    if (c.countdown == 0) {
        state_goto(s, ending_completion_new);
        return;
    }
    // The decrement comes first: setup leaves 600, the first tick makes 599, and music starts on
    // the 300th tick. The screen changes on tick 601, the first one that finds 0.
    if (--c.countdown == CREDITS_MUSIC_AT) {
        music_desc m;
        music_desc_credits(&m);
        audio_music_play(c.audio, m.file, m.loop_start, m.loop_end);
    }
}

void credits_draw(game_state *, render_context *render) {
    al_clear_to_color(al_map_rgb(0, 0, 0));
    // The picture shows from the tick after the music starts.
    if (credits_statics.countdown <= CREDITS_PICTURE_AT)
        if (ALLEGRO_BITMAP *b = render_bitmap(render, BMP_OUTRO_TEXT_ONE))
            al_draw_bitmap(b, 0.0f, OUTRO_Y, 0);
}

bool finished_in_new_game_plus(const game_state *s) {
    return s->profile.flags[PFLAG_MODE] == PLAY_MODE_NEW_GAME_PLUS;
}

void ending_completion_setup(game_state *s, render_context *, audio_context *) {
    ending_completion_record &e = ec();
    e.delay = CURTAIN_DELAY;
    scene_rows_init();
    e.picture_x = PICTURE_START_X;
    e.cast_sign_timer = SIGN_WAIT;
    e.cast_sign_y = SIGN_START_Y;
    e.scroll_phase = SCROLL_CAST;
    // Whether every coin was found is read once, at setup, and the texts use that snapshot.
    e.all_coins = profile_all_coins(&s->profile) ? 1 : 0;
    if (e.all_coins && !settings_old_clothes_unlocked()) settings_unlock_old_clothes();
    // New Game Plus unlocks on every completion, Old Game Plus only when the run was in New Game
    // Plus mode.
    settings_unlock_new_game_plus();
    if (finished_in_new_game_plus(s)) settings_unlock_old_game_plus();
    // The profile is saved once per completion setup, after the unlocks.
    save_write(&s->profile);
}

void sign_step(ending_completion_record &e) {
    if (e.cast_sign_timer != 0) {
        e.cast_sign_timer--;
        if (e.cast_sign_y < SIGN_DOWN_Y) e.cast_sign_y += SIGN_FALL;
    } else if (e.cast_sign_y > SIGN_GONE_Y) {
        e.cast_sign_y -= SIGN_RISE;
    }
}

void ending_completion_tick(game_state *s) {
    ending_completion_record &e = ec();
    // The theatre rows tick even while the curtain waits.
    scene_rows_tick(s);
    // delay starts at 60. Ticks 1 to 59 bring it to 59 to 1 and return. Tick 60 brings it to 0 and
    // scrolls, and from tick 61 on, each tick calls scene_rows_open and scrolls.
    if (e.delay == 0) {
        scene_rows_open();
    } else if (--e.delay > 0) {
        return;
    }
    e.picture_x -= SCROLL_STEP;
    sign_step(e);
    if (e.scroll_phase == SCROLL_CAST && e.picture_x < CAST_END_X) {
        e.scroll_phase = SCROLL_BOSSES;
        // The bosses picture starts again from 480 and is drawn at y 0.
        e.picture_x = PICTURE_START_X;
    } else if (e.scroll_phase == SCROLL_BOSSES && e.picture_x < BOSSES_END_X) {
        e.scroll_phase = SCROLL_TEXT;
    }
}

// The quit action does nothing here: the screen has an input slot.
void ending_completion_input(game_state *s) {
    // These keys are read from the first frame, including during the curtain delay.
    const bool leads_on = input_pressed(s, ACTION_JUMP) || input_pressed(s, ACTION_MENU_CONFIRM) ||
                          input_pressed(s, ACTION_PAUSE);
    if (!leads_on) return;
    // The first press jumps to the texts and the second leaves, so a player can leave with two
    // presses at any time.
    if (ec().scroll_phase == SCROLL_TEXT)
        state_goto(s, title_new);
    else
        ec().scroll_phase = SCROLL_TEXT;
}

void draw_text(render_context *render, const closing_text &t) {
    al_draw_multiline_text(render->font, al_map_rgb(255, 255, 255), TEXT_X, t.y, TEXT_WIDTH,
                           t.line_height, ALLEGRO_ALIGN_CENTRE, t.text);
}

void closing_texts_draw(game_state *s, render_context *render) {
    if (!render->font) return;
    draw_text(render, CLOSING_FIRST);
    draw_text(render, CLOSING_NAME);
    // The old clothes line is formatted with the current binding name for changing clothes.
    if (ec().all_coins)
        al_draw_multiline_textf(render->font, al_map_rgb(255, 255, 255), TEXT_X,
                                CLOSING_OLD_CLOTHES.y, TEXT_WIDTH, CLOSING_OLD_CLOTHES.line_height,
                                ALLEGRO_ALIGN_CENTRE, CLOSING_OLD_CLOTHES.text,
                                input_binding_name(ACTION_CHANGE_CLOTHES));
    draw_text(render, CLOSING_NEW_GAME_PLUS);
    if (finished_in_new_game_plus(s)) draw_text(render, CLOSING_OLD_GAME_PLUS);
}

void draw_at(render_context *render, int32_t id, float x, float y) {
    if (ALLEGRO_BITMAP *b = render_bitmap(render, id)) al_draw_bitmap(b, x, y, 0);
}

void ending_completion_draw(game_state *s, render_context *render) {
    ending_completion_record &e = ec();
    // The toggle advances per draw, not per tick, so its pace follows the draw rate.
    if (e.toggle_countdown == 0) {
        e.picture_toggle = e.picture_toggle ? 0 : 1;
        e.toggle_countdown = TOGGLE_FRAMES;
    } else {
        e.toggle_countdown--;
    }
    al_clear_to_color(al_map_rgb(8, 8, 8));
    if (e.scroll_phase == SCROLL_CAST) {
        draw_at(render, e.picture_toggle ? BMP_CREDITS_TWO : BMP_CREDITS_ONE, e.picture_x, CAST_Y);
        if (e.cast_sign_y > SIGN_GONE_Y) draw_at(render, BMP_CAST_SIGN, SIGN_X, e.cast_sign_y);
    } else if (e.scroll_phase == SCROLL_BOSSES) {
        draw_at(render, e.picture_toggle ? BMP_CREDITS_BOSSES_TWO : BMP_CREDITS_BOSSES_ONE,
                e.picture_x, 0.0f);
    } else {
        closing_texts_draw(s, render);
    }
    // The theatre is drawn last, over the pictures and texts.
    scene_theatre_draw(render);
}
} // namespace

credits_record credits_statics = {};
ending_completion_record ending_completion_statics = {};

game_state *credits_new() {
    game_state *s = state_alloc();
    if (!s) return nullptr;
    s->setup = credits_setup;
    s->tick[PHASE_MAIN] = credits_tick;
    s->draw[PHASE_MAIN] = credits_draw;
    return s;
}

game_state *ending_completion_new() {
    game_state *s =
        state_new_faded(ending_completion_setup, ending_completion_tick, ending_completion_draw);
    if (!s) return nullptr;
    music_desc_credits(&s->music);
    s->input[PHASE_MAIN] = ending_completion_input;
    // The same draw is also installed for the scripted phase.
    s->draw[PHASE_SCRIPTED] = ending_completion_draw;
    return s;
}
