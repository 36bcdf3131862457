/*
 * Runs the tally shown over a cleared stage in the scripted phase. stage_clear_enter resets the
 * shared record, opens the next world after a castle, and installs the tick and one of two draws
 * chosen by play mode. Each tick raises the overlay fade, spawns and fades confetti, and past a
 * fade of 0.7 runs the box tween. The tween's end starts a chain of step-timer callbacks: title,
 * labels, values, a death count, then a 10-second wait on the state's own timer. After that wait,
 * stage_clear_finish records the clear and leaves.
 */
#include "screens/stage_clear.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstdio>

#include "core/assets.h"
#include "core/color.h"
#include "core/easing.h"
#include "core/profile.h"
#include "core/rand_table.h"
#include "core/render.h"
#include "core/runner.h"
#include "core/save.h"
#include "core/state.h"
#include "core/statics.h"
#include "level/draw.h"
#include "level/goal.h"
#include "level/level.h"
#include "screens/services.h"
#include "actors/coins.h"

namespace {
// The timeline's sums and tests run in double and are stored as floats, the
// way the original build computed them; the worked tick numbers depend on it.
constexpr double FADE_STEP = 0.01;    // overlay alpha per frame
// From 0 in steps of 0.01, fade passes 0.5 after about 51 ticks and 0.7 after about 71; the exact
// tick follows the float rounding.
constexpr double CONFETTI_FROM = 0.5; // fade past which confetti starts
constexpr double BOX_FROM = 0.7;      // fade past which the box grows
constexpr float RANK_SCALE_START = 5.0f, RANK_ANGLE_START = -3.0f;
// Once the title shows, scale goes from 5 to 2 in 75 steps and angle from -3 to -0.5 in about 84,
// each stopping at the first value past its end.
constexpr double RANK_SCALE_END = 2.0, RANK_SCALE_STEP = 0.04;
constexpr double RANK_ANGLE_END = -0.5, RANK_ANGLE_STEP = 0.03;
constexpr int CONFETTI_CHANCE = 5; // one in five frames may start a cell
constexpr double CONFETTI_ALPHA_STEP = 0.01;
constexpr int32_t CONFETTI[] = {BMP_SCORE_STAR,     BMP_SCORE_TARVEL,  BMP_SCORE_PIMBOR,
                                BMP_SCORE_ORLAVI,   BMP_SCORE_DREKNAR, BMP_SCORE_FLOWER,
                                BMP_SCORE_MUSHROOM, BMP_SCORE_PLODD};
constexpr int CONFETTI_KINDS = sizeof CONFETTI / sizeof CONFETTI[0];
static_assert(CONFETTI_KINDS == 8);

constexpr float BOX_TWEEN_SECONDS = 2.0f; // tween time
constexpr float BOX_HALF = 100.0f;        // pixels at full size
constexpr float STEP_SECONDS = 0.5f, FIRST_COUNT_SECONDS = 0.1f, COUNT_SECONDS = 0.2f;
constexpr float WAIT_SECONDS = 10.0f;
constexpr int32_t LAST_STAGE = 4;         // the fifth stage of a world
constexpr int32_t LAST_OPENING_WORLD = 7; // world index whose castle opens the next

// Layout from the screen's centre, pixels.
constexpr float TITLE_DY = -94.0f, UNDERLINE_DY = -80.0f, UNDERLINE_SPAN = 0.9f;
constexpr float TEXT_INSET = 4.0f;
constexpr float COINS_DY = -70.0f, DEATHS_DY = -60.0f, TIME_DY = -50.0f, SWAG_DY = -30.0f;
constexpr float RANKING_DY = 72.0f, MESSAGE_DY = 30.0f;
constexpr float MESSAGE_WIDTH = 200.0f, LINE_HEIGHT = 10.0f;
constexpr float RANK_DX = 54.0f, RANK_DY = 64.0f;
constexpr float BOX_RADIUS = 4.0f, LINE_THICKNESS = 2.0f;
constexpr float RUN_SUBTITLE_DY = 11.0f;
constexpr int32_t PARTY_WORLD = 8, PARTY_STAGE = 4;

game_state *as_state(void *owner) {
    return static_cast<game_state *>(owner);
}

// Each cell is 0 (hidden, alpha held at 0), 1 (rising by 0.01) or 2 (falling by 0.01). A rising
// cell that passes 1 takes one step back and turns to falling. A falling cell that drops below 0
// turns hidden, and the next pass zeroes its alpha, so one cell lasts about 200 ticks.
void step_confetti(stage_clear_record &t) {
    for (int i = 0; i < CONFETTI_CELLS; i++) {
        float &a = t.confetti_alpha[i];
        switch (t.confetti_state[i]) {
        case 0:
            a = 0.0f;
            break;
        case 1:
            a = static_cast<float>(a + CONFETTI_ALPHA_STEP);
            if (a > 1.0f) {
                t.confetti_state[i] = 2;
                a = static_cast<float>(a - CONFETTI_ALPHA_STEP);
            }
            break;
        case 2:
            a = static_cast<float>(a - CONFETTI_ALPHA_STEP);
            if (a < 0.0f) t.confetti_state[i] = 0;
            break;
        default:
            break;
        }
    }
}

void text(render_context *r, float x, float y, int align, const char *s) {
    if (r->font) al_draw_text(r->font, al_map_rgb(255, 255, 255), x, y, align, s);
}

void draw_confetti(render_context *render) {
    const stage_clear_record &t = stage_clear_screen;
    for (int c = CONFETTI_COLUMNS - 1; c >= 0; c--)
        for (int r = CONFETTI_ROWS - 1; r >= 0; r--) {
            // Column-major, the same index the tick spawns into.
            int i = c * CONFETTI_ROWS + r;
            if (t.confetti_state[i] == 0) continue;
            ALLEGRO_BITMAP *b = render_bitmap(render, t.confetti_picture[i]);
            if (!b) continue;
            float a = color_clamp01(t.confetti_alpha[i]);
            // Blue trails the other channels by 0.1, floored at 0, which warms the tint; alpha is
            // clamped because the steps can stray just past 0 or 1.
            float blue = a - 0.1f < 0.0f ? 0.0f : a - 0.1f;
            al_draw_tinted_bitmap(b, al_map_rgba_f(a, a, blue, a), CONFETTI_PITCH * c,
                                  CONFETTI_PITCH * r, 0);
        }
}

void draw_overlay(render_context *render, float fade) {
    // Clamped because fade can end a hair above 1 after its last step.
    al_draw_filled_rectangle(0.0f, 0.0f, render->width, render->height,
                             al_map_rgba_f(0.0f, 0.0f, 0.0f, color_clamp01(fade)));
}

// Guards the stage_clear array before it is indexed.
bool in_profile(int32_t world, int32_t stage) {
    return world >= 0 && world < PROFILE_WORLDS && stage >= 0 && stage < PROFILE_STAGES;
}
} // namespace

stage_clear_record stage_clear_screen = {};
namespace {
// Runs at static initialization; the bool itself is never read.
[[maybe_unused]] const bool stage_clear_screen_kept =
    statics_register("stage clear tally", &stage_clear_screen, sizeof stage_clear_screen);
} // namespace

void stage_clear_reset() {
    stage_clear_screen = {};
}

void stage_clear_enter(game_state *s) {
    stage_clear_record &t = stage_clear_screen;
    t.values_shown = 0;
    t.title_shown = 0;
    t.labels_shown = 0;
    t.fade = 0.0f;
    t.rank_scale = RANK_SCALE_START;
    t.rank_angle = RANK_ANGLE_START;
    profile &p = s->profile;
    // Only on a world's fifth stage: world index 2, stage 4 sets PFLAG_WORLD_OPEN + 2.
    if (p.stage == LAST_STAGE && p.world >= 0 && p.world <= LAST_OPENING_WORLD)
        p.flags[PFLAG_WORLD_OPEN + p.world] = 1;
    s->tick[PHASE_SCRIPTED] = stage_clear_tick;
    s->lights = level_draw_lights;
    // Run mode gets the short draw, with no box, values or confetti.
    s->draw[PHASE_SCRIPTED] =
        p.flags[PFLAG_MODE] == PLAY_MODE_RUN ? stage_clear_draw_run : stage_clear_draw;
    t.shown_deaths = 0;
    // half_width and half_height are set only by this tween's updates, so the box and the text
    // columns grow with it; its end shows the title.
    t.box_tween = {.t = 0.0f,
                   .speed = 1.0f,
                   .ease = ease_elastic_out,
                   .duration = BOX_TWEEN_SECONDS,
                   .on_update = stage_clear_box_apply,
                   .on_done = stage_clear_show_title};
    for (int32_t &cell : t.confetti_state)
        cell = 0;
    t.step_timer.frames = 0;
}

void stage_clear_tick(game_state *s) {
    stage_clear_record &t = stage_clear_screen;
    if (t.fade < 1.0f) t.fade = static_cast<float>(t.fade + FADE_STEP);
    if (t.title_shown) {
        if (t.rank_scale > RANK_SCALE_END)
            t.rank_scale = static_cast<float>(t.rank_scale - RANK_SCALE_STEP);
        if (t.rank_angle < RANK_ANGLE_END)
            t.rank_angle = static_cast<float>(t.rank_angle + RANK_ANGLE_STEP);
    }
    // Both coordinates are drawn every tick, even before confetti may start, so the random
    // sequence moves on by two per tick from the first tick; the chance and kind draws follow only
    // past 0.5.
    int c = rand_range(0, CONFETTI_COLUMNS);
    int r = rand_range(0, CONFETTI_ROWS);
    timers_tick(s, &s->stage_clear_timer, 1);
    timers_tick(s, &t.step_timer, 1);
    if (t.fade > CONFETTI_FROM) {
        int i = c * CONFETTI_ROWS + r;
        // The chance draw comes first and short-circuits, so a kind is drawn only when it hits and
        // the cell is hidden; a busy cell keeps its picture.
        if (rand_range(0, CONFETTI_CHANCE) == 0 && t.confetti_state[i] == 0) {
            int k = rand_range(0, CONFETTI_KINDS);
            t.confetti_state[i] = 1;
            t.confetti_alpha[i] = 0.0f;
            t.confetti_picture[i] = CONFETTI[k];
        }
    }
    // The tween, and with it the whole title chain, starts only once fade passes 0.7.
    if (t.fade > BOX_FROM) tweens_run(s, &t.box_tween, 1);
    step_confetti(t);
}

void stage_clear_box_apply(void *, int, float value) {
    stage_clear_screen.half_width = BOX_HALF * value;
    stage_clear_screen.half_height = BOX_HALF * value;
}

void stage_clear_show_title(void *, int, float) {
    stage_clear_screen.title_shown = 1;
    timer_set(&stage_clear_screen.step_timer, STEP_SECONDS, stage_clear_show_labels);
}

void stage_clear_show_labels(void *, int) {
    stage_clear_screen.labels_shown = 1;
    timer_set(&stage_clear_screen.step_timer, STEP_SECONDS, stage_clear_show_values);
}

void stage_clear_show_values(void *owner, int) {
    stage_clear_record &t = stage_clear_screen;
    t.values_shown = 1;
    // With 3 deaths: 0.1 s to 1, then 0.2 s each to 2 and 3, and 0.2 s later the count finds
    // nothing left and arms the 10-second wait. With 0 deaths the wait starts here.
    if (t.shown_deaths < deaths_since_map)
        timer_set(&t.step_timer, FIRST_COUNT_SECONDS, stage_clear_count_step);
    else
        timer_set(&as_state(owner)->stage_clear_timer, WAIT_SECONDS, stage_clear_finish);
}

void stage_clear_count_step(void *owner, int) {
    stage_clear_record &t = stage_clear_screen;
    if (t.shown_deaths < deaths_since_map) {
        t.shown_deaths++;
        timer_set(&t.step_timer, COUNT_SECONDS, stage_clear_count_step);
    } else {
        timer_set(&as_state(owner)->stage_clear_timer, WAIT_SECONDS, stage_clear_finish);
    }
}

void stage_clear_finish(void *owner, int) {
    game_state *s = as_state(owner);
    profile &p = s->profile;
    const int32_t w = p.world, st = p.stage;
    // Marks the clear only when the entry is 0, leaving any other stored value as it is.
    if (in_profile(w, st) && p.stage_clear[w][st] == 0) p.stage_clear[w][st] = 1;
    // Outside run mode the profile is saved and world and stage stay. In run mode nothing is saved
    // and the position advances: world 2 stage 4 becomes world 3 stage 0, and stage 1 becomes
    // stage 2.
    if (p.flags[PFLAG_MODE] != PLAY_MODE_RUN) {
        save_write(&p);
    } else if (st + 1 > LAST_STAGE) {
        p.stage = 0;
        p.world = w + 1;
    } else {
        p.stage = st + 1;
    }
    state_goto(s, s->exit_next ? s->exit_next : map_new);
}

int32_t stage_clear_swag_percent(const game_state *s) {
    const int32_t collected = stage_coins_collected(s);
    if (collected == 0) return 0;
    // No collected coins gives 0 even on a stage without coins; a coin_index of 0 with coins
    // collected counts as complete.
    if (s->coin_index == 0) return 100;
    const int32_t total = level_coin_total(s->profile.world, s->profile.stage);
    // No stage of the game numbers coins without a total; should one, it
    // counts as complete rather than dividing by nothing.
    if (total <= 0) return 100;
    // Integer division floors: 7 of 9 gives 77.
    return collected * 100 / total;
}

// 0 or below shows the question mark, 1 to 49 the mushroom, 50 to 99 the flower, and 100 or more
// the star.
int32_t stage_clear_rank_bitmap(int32_t percent) {
    if (percent <= 0) return BMP_SCORE_QUESTION;
    if (percent < 50) return BMP_SCORE_MUSHROOM;
    if (percent < 100) return BMP_SCORE_FLOWER;
    return BMP_SCORE_STAR;
}

void stage_clear_draw(game_state *s, render_context *render) {
    const stage_clear_record &t = stage_clear_screen;
    // The stage's own main-phase draw goes first, so the tally sits over the level picture under
    // the fading black.
    if (s->draw[PHASE_MAIN]) s->draw[PHASE_MAIN](s, render);
    draw_overlay(render, t.fade);
    if (t.fade > CONFETTI_FROM) draw_confetti(render);
    const float cx = render->width * 0.5f, cy = render->height * 0.5f;
    const float hw = t.half_width, hh = t.half_height;
    if (t.fade > BOX_FROM) {
        al_draw_filled_rounded_rectangle(cx - hw, cy - hh, cx + hw, cy + hh, BOX_RADIUS, BOX_RADIUS,
                                         al_map_rgb(59, 101, 61));
        al_draw_rounded_rectangle(cx - hw, cy - hh, cx + hw, cy + hh, BOX_RADIUS, BOX_RADIUS,
                                  al_map_rgb(255, 255, 255), LINE_THICKNESS);
        const float f = color_clamp01(t.fade);
        al_draw_line(cx - UNDERLINE_SPAN * hw, cy + UNDERLINE_DY, cx + UNDERLINE_SPAN * hw,
                     cy + UNDERLINE_DY, al_map_rgba_f(f, f, f, f), LINE_THICKNESS);
    }
    char line[64];
    if (t.title_shown) {
        snprintf(line, sizeof line, "World %d-%d Complete", state_shown_world(s),
                 state_shown_stage(s));
        text(render, cx, cy + TITLE_DY, ALLEGRO_ALIGN_CENTRE, line);
    }
    // The columns follow the box's half width, so while the tween bounces, the labels and values
    // move with its edges.
    const float left = cx - hw + TEXT_INSET, right = cx + hw - TEXT_INSET;
    if (t.labels_shown) {
        text(render, left, cy + COINS_DY, ALLEGRO_ALIGN_LEFT, "Coins collected");
        text(render, left, cy + DEATHS_DY, ALLEGRO_ALIGN_LEFT, "Deaths");
        text(render, left, cy + TIME_DY, ALLEGRO_ALIGN_LEFT, "Time");
        text(render, left, cy + SWAG_DY, ALLEGRO_ALIGN_LEFT, "Swag");
        text(render, left, cy + RANKING_DY, ALLEGRO_ALIGN_LEFT, "Ranking:");
    }
    if (!t.values_shown) return;
    const int32_t percent = stage_clear_swag_percent(s);
    snprintf(line, sizeof line, "%d", stage_coins_collected(s));
    text(render, right, cy + COINS_DY, ALLEGRO_ALIGN_RIGHT, line);
    // Shows the counted-up value, not deaths_since_map, so the number climbs during the count.
    snprintf(line, sizeof line, "%d", t.shown_deaths);
    text(render, right, cy + DEATHS_DY, ALLEGRO_ALIGN_RIGHT, line);
    // m:ss with seconds padded to two digits, e.g. 1:05.
    snprintf(line, sizeof line, "%d:%02d", static_cast<int>(level_clock_minutes()),
             static_cast<int>(level_clock_seconds()));
    text(render, right, cy + TIME_DY, ALLEGRO_ALIGN_RIGHT, line);
    snprintf(line, sizeof line, "%d%%", percent);
    text(render, right, cy + SWAG_DY, ALLEGRO_ALIGN_RIGHT, line);
    if (render->font)
        al_draw_multiline_text(render->font, al_map_rgb(255, 255, 255), left, cy + MESSAGE_DY,
                               MESSAGE_WIDTH, LINE_HEIGHT, ALLEGRO_ALIGN_LEFT,
                               level_clear_message(&s->profile));
    if (ALLEGRO_BITMAP *b = render_bitmap(render, stage_clear_rank_bitmap(percent)))
        al_draw_scaled_rotated_bitmap(b, 0.0f, 0.0f, cx + RANK_DX, cy + RANK_DY, t.rank_scale,
                                      t.rank_scale, t.rank_angle, 0);
}

void stage_clear_draw_run(game_state *s, render_context *render) {
    const stage_clear_record &t = stage_clear_screen;
    if (s->draw[PHASE_MAIN]) s->draw[PHASE_MAIN](s, render);
    draw_overlay(render, t.fade);
    const float cx = render->width * 0.5f, cy = render->height * 0.5f;
    const profile &p = s->profile;
    if (t.fade > BOX_FROM) {
        char line[64];
        snprintf(line, sizeof line, "World %d-%d Complete!", state_shown_world(s),
                 state_shown_stage(s));
        text(render, cx, cy, ALLEGRO_ALIGN_CENTRE, line);
    }
    if (t.values_shown)
        text(render, cx, cy + RUN_SUBTITLE_DY, ALLEGRO_ALIGN_CENTRE,
             p.world == PARTY_WORLD && p.stage == PARTY_STAGE ? "Time for a party!"
                                                              : "Prepare for next stage!");
}
