/*
 * Paints one of the game's three sprite sheets straight from the game's own frame table.
 * sheet_paint picks the sheet by file name and makes a transparent bitmap of the size the table
 * gives. For every table frame on that sheet, it clips drawing to the frame's rectangle and hands
 * the frame to paint_frame. paint_frame strips a leading "frame_" and asks sheet_look_of for the
 * family, shape, spikes and hue. It then dispatches to that family's painter, with colours built
 * here from the hue. The new bitmap stays Allegro's drawing target through the whole loop, so
 * every painter call lands on it.
 */
#include "tools/make_assets/make_assets.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstring>

#include "frames/frame_table.h"
#include "tools/make_assets/paint.h"
#include "tools/make_assets/paint_sprites.h"
#include "tools/make_assets/sheet_families.h"

namespace {
struct character_colour {
    const char *name;
    float hue;
};

// Each playable character keeps one hue everywhere; the old costume is a
// darker, greyer shade of it.
constexpr character_colour CHARACTERS[] = {
    {"pimbor", 220.0f}, {"dalvet", 130.0f},  {"orlavi", 320.0f}, {"brimvi", 35.0f},
    {"krobb", 270.0f},  {"skavvit", 185.0f}, {"grenzel", 85.0f},
};

bool has(const char *s, const char *part) {
    return strstr(s, part) != nullptr;
}

// Matches by prefix, so "skavvit_prop_spin" takes Skavvit's hue. An "_old_" anywhere in the name
// gives the old costume's settings. A name that no character starts gets one fixed colour.
ALLEGRO_COLOR player_colour(const char *anim) {
    for (const character_colour &c : CHARACTERS)
        if (strncmp(anim, c.name, strlen(c.name)) == 0) {
            const bool old = has(anim, "_old_");
            return paint_hue(c.hue, old ? 0.45f : 0.85f, old ? 0.6f : 0.9f);
        }
    return paint_hue(0.0f, 0.0f, 0.8f);
}

// Order matters: a dying animation lies down even if its name also says jump. Walks alternate by
// frame parity, with frame 0 standing and frame 1 stepping.
figure_pose player_pose(const char *anim, int frame) {
    if (has(anim, "_die")) return POSE_DOWN;
    if (has(anim, "jump") || has(anim, "_fall") || has(anim, "_climb")) return POSE_AIR;
    if (has(anim, "_walk")) return frame % 2 ? POSE_STEP : POSE_STAND;
    return POSE_STAND;
}

// A flying weight's chevrons point the way its name says it flies.
int weight_direction(const char *anim) {
    // 0 means no direction; both "smasher_down" and "smasher_drop" give 4.
    if (has(anim, "smasher_left")) return 1;
    if (has(anim, "smasher_right")) return 2;
    if (has(anim, "smasher_up")) return 3;
    if (has(anim, "smasher_down") || has(anim, "smasher_drop")) return 4;
    return 0;
}

// A rule's hue of -1 means a hue from the name: name_hash modulo 360, so the same animation always
// gets the same colour. The name passed here has already lost "frame_", so both spellings hash
// alike.
float look_hue(const sheet_look &look, const char *anim) {
    return look.hue >= 0 ? static_cast<float>(look.hue) : static_cast<float>(name_hash(anim) % 360);
}

void paint_frame(const frame_rect &f, int frames) {
    // Strip the prefix here too, because the hue hash and the has() checks below read this name.
    const char *anim = strncmp(f.anim, "frame_", 6) == 0 ? f.anim + 6 : f.anim;
    const float x = f.x, y = f.y, w = f.w, h = f.h;
    const sheet_look look = sheet_look_of(anim);
    const float hue = look_hue(look, anim);
    switch (look.family) {
    case SHEET_FAMILY_PLAYER:
        if (look.shape == SHAPE_EFFECT)
            paint_decoration(x, y, w, h, player_colour(anim));
        else
            paint_figure_posed(x, y, w, h, player_colour(anim), player_pose(anim, f.frame));
        break;
    case SHEET_FAMILY_FRIEND:
        paint_friend(x, y, w, h, paint_hue(hue, 0.3f, 0.95f), f.frame);
        break;
    case SHEET_FAMILY_FOE:
    case SHEET_FAMILY_BOSS:
    case SHEET_FAMILY_NONE: { // a kind no rule names still paints, and a test fails on it
        const bool boss = look.family == SHEET_FAMILY_BOSS;
        // Bosses and ordinary foes pass different paint_hue settings for the same hue. A
        // segment_body is drawn with no mouth, and any name with "asleep" is drawn with closed
        // eyes.
        const foe_style style = {.shape = look.shape,
                                 .body = boss ? paint_hue(hue, 0.72f, 0.7f)
                                              : paint_hue(hue, 0.62f, 0.78f),
                                 .spiked = look.spiked,
                                 .boss = boss,
                                 .mouth = !has(anim, "segment_body"),
                                 .eyes_closed = has(anim, "asleep")};
        paint_foe(x, y, w, h, style, f.frame);
        break;
    }
    case SHEET_FAMILY_PICKUP:
        paint_pickup(x, y, w, h, look.shape, f.frame);
        break;
    case SHEET_FAMILY_HAZARD:
        paint_hazard_shape(x, y, w, h, look.shape, f.frame, weight_direction(anim));
        break;
    case SHEET_FAMILY_TERRAIN:
        // Every pipe is the one pipe green, the same as the pipe pictures'.
        paint_terrain(x, y, w, h, look.shape,
                      look.shape == SHAPE_PIPE ? al_map_rgb(40, 170, 60)
                                               : paint_hue(hue, 0.6f, 0.68f),
                      f.frame, frames);
        break;
    case SHEET_FAMILY_DECOR:
    // No rule and no fallback returns SHEET_FAMILY_COUNT; it shares the decor branch so the switch
    // covers every value.
    case SHEET_FAMILY_COUNT:
        paint_decor(x, y, w, h, look.shape, paint_hue(hue, 0.3f, 0.88f), f.frame);
        break;
    }
}

// Counts the highest frame index plus one among entries with exactly this name, prefix included,
// so gaps still count: frames 0, 1 and 3 give 4. Each call scans the whole table.
int frames_of(const char *anim) {
    int n = 0;
    for (int i = 0; i < FRAME_TABLE_COUNT; i++)
        if (strcmp(FRAME_TABLE[i].anim, anim) == 0 && FRAME_TABLE[i].frame + 1 > n)
            n = FRAME_TABLE[i].frame + 1;
    return n;
}
} // namespace

ALLEGRO_BITMAP *sheet_paint(const char *file) {
    frame_sheet sheet;
    // Only these three file names have a sheet; any other name returns nullptr before a bitmap is
    // made.
    if (strcmp(file, "master.png") == 0)
        sheet = FRAME_SHEET_MASTER;
    else if (strcmp(file, "bosses.png") == 0)
        sheet = FRAME_SHEET_BOSSES;
    else if (strcmp(file, "props_sheet.png") == 0)
        sheet = FRAME_SHEET_PROPS;
    else
        return nullptr;
    // The sheet has the size the game's table gives it, so both sides agree.
    ALLEGRO_BITMAP *bmp = al_create_bitmap(FRAME_SHEET_SIZES[sheet].w, FRAME_SHEET_SIZES[sheet].h);
    if (!bmp) return nullptr;
    al_set_target_bitmap(bmp);
    // Fully transparent, so pixels that no frame paints stay see-through.
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    for (int i = 0; i < FRAME_TABLE_COUNT; i++) {
        const frame_rect &f = FRAME_TABLE[i];
        if (f.sheet != sheet) continue;
        // Nothing a frame paints may spill into its neighbours.
        al_set_clipping_rectangle(f.x, f.y, f.w, f.h);
        paint_frame(f, frames_of(f.anim));
    }
    // Drop the last frame's clip before handing the bitmap back.
    al_reset_clipping_rectangle();
    return bmp;
}
