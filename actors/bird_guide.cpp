#include "actors/bird_guide.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>
#include <allegro5/allegro_primitives.h>
#include <cstring>

#include "core/assets.h"
#include "core/audio.h"
#include "core/input.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"
#include "frames/frames.h"

// Twenty-eight lines indexed by guide.line: 0 to 23 are the talk, 24 is empty and ends it, 25 is
// the scolding, 26 leads back in and 27 is empty and is never reached through advance, which jumps
// from 26 back to 1.
const char *const BIRD_GUIDE_DIALOGUE[BIRD_GUIDE_LINES] = {
    "Hey, I'm just a normal guy out here learning about my favorite bird.",
    "It's the Arctic tern! Would you like to hear about it too?",
    "The Arctic tern is a small bird with narrow wings and short legs!",
    "Each year, it travels from it's arctic breeding grounds!",
    "It's annual flight is the farthest yearly journey of any bird!",
    "During the non-breeding season, the legs and beak are black!",
    "The wingspan is between 25 and 30 inches!",
    "When feeding, Arctic terns hover above water to catch fish!",
    "They are opportunistic feeders, eating fish and larger zooplankton like krill!",
    "Occasionally the Arctic tern steals food from other birds by flying at them!",
    "They also capture insects!",
    "At least one Arctic tern is known to have lived 34 years!",
    "During breeding, they undergo a molt and lose most of their feathers!",
    "Arctic terns often return to the same area they were hatched to breed!",
    "They are ground-nesting species, and both parents rear the young!",
    "The Arctic tern migrates a 25,000 mile trip, one way!",
    "It takes them about 3 months on the journey south!",
    "It takes them only 40 days to journey back to the north, thanks to the wind!",
    "The average weight of an Arctic tern is 95 to 120 grams!",
    "Their nests are vulnerable to predators, like foxes and bears!",
    "They protect their nest from threats by dive bombing them, in the head!",
    "The Arctic tern are found at different times at both North and South poles!",
    "They are most probably the animal that experiences the most daylight!",
    "Well, I guess that's all I have to say about the Arctic tern for now.",
    "",
    "Wait! I have so much more to tell you about the Arctic tern!",
    "Now, where was I?",
    "",
};

namespace {
constexpr float GUIDE_X = 2352.0f, GUIDE_Y = 96.0f, GUIDE_SIZE = 16.0f;
constexpr uint8_t PERIOD = 12;
constexpr int32_t TYPE_WAIT = 6; // frames between characters, less the one that types
constexpr int32_t PATIENCE = 9;  // presses borne before the guide takes offence
// Indices into BIRD_GUIDE_DIALOGUE that steer the talk; LAST_FACT is the empty line that closes
// it.
constexpr int32_t LAST_FACT = 24, SCOLDING = 25, RESUMING = 26;
constexpr int32_t RESTART_LINE = 1;
// What counts as impatience; run is counted twice.
constexpr int IMPATIENT[] = {ACTION_PAUSE,     ACTION_RUN,  ACTION_LEFT, ACTION_RIGHT,
                             ACTION_UP,        ACTION_DOWN, ACTION_RUN,  ACTION_CHANGE_CLOTHES,
                             ACTION_SCREENSHOT};
constexpr float PANEL_MARGIN = 10.0f, PANEL_RADIUS = 4.0f, TEXT_INSET = 13.0f;

actor_bird_guide_statics guide = {};
// Registration runs during static initialisation; the bool only holds statics_register's result.
[[maybe_unused]] const bool guide_kept = statics_register("bird guide", &guide, sizeof guide);

// Out-of-range lines count as empty, so type and advance never index past the table.
int32_t line_length(int32_t line) {
    if (line < 0 || line >= BIRD_GUIDE_LINES) return 0;
    return static_cast<int32_t>(strlen(BIRD_GUIDE_DIALOGUE[line]));
}

// Resets only the typing of a line; talking and impatience are left as they were.
void begin_line(actor_bird_guide_statics &g, int32_t line) {
    g.line = line;
    g.tick = 0;
    g.shown = 0;
    g.line_complete = 0;
}

// Types one character every 7 frames: tick counts 0 up to 6 without typing, and the frame that
// finds 6 resets it and types. A 10-character line shows its last character on frame 70 and is
// marked complete on frame 77; an empty line completes on frame 7. Each character queues the text
// sound at the player's x.
void type(game_state *s, actor_bird_guide_statics &g) {
    if (g.tick < TYPE_WAIT) {
        g.tick++;
        return;
    }
    g.tick = 0;
    if (g.shown < line_length(g.line)) {
        g.shown++;
        sound_queue_push(&s->sounds, SND_TEXT, s->player.box.cx);
    } else {
        g.line_complete = 1;
    }
}

void count_impatience(game_state *s, actor_bird_guide_statics &g) {
    if (g.impatience > PATIENCE) {
        if (g.line <= LAST_FACT) {
            // The scolding cuts in mid-rhythm: the typing tick and a finished
            // line carry over, so a jump can skip straight past it.
            g.line = SCOLDING;
            g.shown = 0;
            g.impatience = 0;
        } else {
            g.talking = 0;
        }
        return;
    }
    for (int action : IMPATIENT)
        if (input_pressed(s, action)) g.impatience++;
}

void advance(game_state *s, actor_bird_guide_statics &g) {
    if (!g.line_complete || !input_pressed(s, ACTION_JUMP)) return;
    begin_line(g, g.line + 1);
    if (g.line > RESUMING) {
        g.line = RESTART_LINE;
        g.talking = 1;
    } else {
        g.talking = line_length(g.line) > 0;
    }
}
} // namespace

void actor_bird_guide_spawn() {
    guide = {};
    box_make(&guide.box, GUIDE_X, GUIDE_Y, GUIDE_SIZE, GUIDE_SIZE);
    sprite_init(&guide.sprite, ANCHOR_BOTTOM, BMP_MASTER);
    guide.sprite.anim.period = PERIOD;
    anim_set(&guide.sprite.anim, frame_bird_guide, true);
}

// opened stays set until the next spawn, so touching the guide after the talk closes does not
// reopen it.
void actor_bird_guide_check_touch(game_state *s) {
    box_refresh(&guide.box);
    if (box_overlaps(&s->player.box, &guide.box) && !guide.opened) {
        guide.opened = 1;
        guide.talking = 1;
    }
}

bool actor_bird_guide_is_talking() {
    return guide.talking != 0;
}

// Typing runs before the jump test, so the frame that completes a line can also advance it when
// jump is pressed.
void actor_bird_guide_update_dialogue(game_state *s) {
    actor_bird_guide_statics &g = guide;
    type(s, g);
    count_impatience(s, g);
    advance(s, g);
}

void actor_bird_guide_draw(game_state *s, render_context *render) {
    sprites_draw(&guide.sprite, &guide.box, 1, s->camera.offset_x[0], s->camera.offset_y[0],
                 render);
}

void actor_bird_guide_draw_dialogue(render_context *render) {
    const float w = render->width, h = render->height;
    al_draw_filled_rounded_rectangle(PANEL_MARGIN, PANEL_MARGIN, w - PANEL_MARGIN, h / 3.0f,
                                     PANEL_RADIUS, PANEL_RADIUS, al_map_rgb(255, 255, 255));
    if (!render->font) return;
    const int32_t line = guide.line >= 0 && guide.line < BIRD_GUIDE_LINES ? guide.line : 0;
    al_draw_multiline_textf(
        render->font, al_map_rgb(0, 0, 0), TEXT_INSET, TEXT_INSET, (w - PANEL_MARGIN) - TEXT_INSET,
        static_cast<float>(al_get_font_line_height(render->font)), ALLEGRO_ALIGN_LEFT, "%.*s",
        static_cast<int>(guide.shown), BIRD_GUIDE_DIALOGUE[line]);
}

// A mutable reference, so the caller can set any field of the dialogue directly.
actor_bird_guide_statics &actor_bird_guide_record() {
    return guide;
}
