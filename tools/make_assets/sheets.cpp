#include "tools/make_assets/make_assets.h"

#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cmath>
#include <cstring>
#include <string>

#include "frames/frame_table.h"
#include "tools/make_assets/paint.h"

namespace {
enum family_kind {
    FAM_ENEMY,
    FAM_CHARACTER,
    FAM_COIN,
    FAM_HAZARD,
    FAM_BLOCK,
    FAM_PLATFORM,
    FAM_PIPE,
    FAM_DECOR
};

struct family_rule {
    const char *prefix; // of the animation name after "frame_"
    family_kind kind;
};

// First match wins; anything unmatched is an enemy in its own hue.
constexpr family_rule FAMILY_RULES[] = {
    {"skavvit_prop", FAM_DECOR},
    {"world_coin", FAM_COIN},
    {"coin", FAM_COIN},
    {"sparkle", FAM_COIN},
    {"unlock_pickup", FAM_COIN},
    {"fire_bar", FAM_HAZARD},
    {"flame", FAM_HAZARD},
    {"bullet", FAM_HAZARD},
    {"homing_shot", FAM_HAZARD},
    {"lit_bomb", FAM_HAZARD},
    {"blast", FAM_HAZARD},
    {"lightning", FAM_HAZARD},
    {"storm_drop", FAM_HAZARD},
    {"spinner", FAM_HAZARD},
    {"trap_blade", FAM_HAZARD},
    {"crusher", FAM_HAZARD},
    {"far_shot", FAM_HAZARD},
    {"boss_hopper_shot", FAM_HAZARD},
    {"boss_lobber_shot", FAM_HAZARD},
    {"rear_swooper_shot", FAM_HAZARD},
    {"thrown_object", FAM_HAZARD},
    {"brick", FAM_BLOCK},
    {"item_block", FAM_BLOCK},
    {"used_block", FAM_BLOCK},
    {"perch_block", FAM_BLOCK},
    {"props_block", FAM_BLOCK},
    {"eraser_button", FAM_BLOCK},
    {"bridge_switch", FAM_BLOCK},
    {"castle_3_pillar", FAM_BLOCK},
    {"lift", FAM_PLATFORM},
    {"swing_platform", FAM_PLATFORM},
    {"bridge", FAM_PLATFORM},
    {"castle_8_room_c_platform", FAM_PLATFORM},
    {"stage_5_2_platform", FAM_PLATFORM},
    {"stage_9_3_platform", FAM_PLATFORM},
    {"springboard", FAM_PLATFORM},
    {"warp_entry", FAM_PIPE},
    {"leaf", FAM_DECOR},
    {"snowflake", FAM_DECOR},
    {"dust", FAM_DECOR},
    {"dot", FAM_DECOR},
    {"glow", FAM_DECOR},
    {"bounce_sprite", FAM_DECOR},
    {"map_flag", FAM_DECOR},
    {"kidnap_sign", FAM_DECOR},
    {"window", FAM_DECOR},
    {"props_curtain", FAM_DECOR},
    {"props_scene_c_object", FAM_DECOR},
    {"npc_", FAM_CHARACTER},
    {"bird_guide", FAM_CHARACTER},
    {"stage_1_1_ledge_npc", FAM_CHARACTER},
};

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

bool starts_with(const char *s, const char *prefix) {
    return strncmp(s, prefix, strlen(prefix)) == 0;
}

// The family an animation's hue comes from: its name up to the first "_"
// (two words for bosses and stage actors), so a kind's states share a hue.
std::string family_of(const char *anim) {
    std::string s = anim;
    size_t cut = s.find('_');
    if (starts_with(anim, "boss_") || starts_with(anim, "stage_") || starts_with(anim, "castle_"))
        cut = s.find('_', cut + 1);
    return cut == std::string::npos ? s : s.substr(0, cut);
}

void paint_frame(const frame_rect &f, int frames) {
    const char *anim = starts_with(f.anim, "frame_") ? f.anim + 6 : f.anim;
    const float x = f.x, y = f.y, w = f.w, h = f.h;
    for (const character_colour &c : CHARACTERS) {
        if (!starts_with(anim, c.name) || starts_with(anim, "skavvit_prop")) continue;
        const bool old = strstr(anim, "_old_") != nullptr;
        ALLEGRO_COLOR body = paint_hue(c.hue, old ? 0.45f : 0.85f, old ? 0.6f : 0.9f);
        if (strstr(anim, "_effect"))
            paint_decoration(x, y, w, h, body);
        else
            paint_figure(x, y, w, h, body);
        paint_frame_marker(x, y, w, h, f.frame, frames);
        return;
    }
    family_kind kind = FAM_ENEMY;
    for (const family_rule &r : FAMILY_RULES)
        if (starts_with(anim, r.prefix)) {
            kind = r.kind;
            break;
        }
    const float hue = static_cast<float>(name_hash(family_of(anim).c_str()) % 360);
    switch (kind) {
    case FAM_CHARACTER:
        paint_figure(x, y, w, h, paint_hue(hue, 0.3f, 0.85f));
        break;
    case FAM_COIN:
        paint_coin(x, y, w, h);
        break;
    case FAM_HAZARD:
        paint_hazard(x, y, w, h);
        break;
    case FAM_BLOCK:
        paint_block(x, y, w, h,
                    starts_with(anim, "item_block") ? al_map_rgb(235, 160, 30)
                                                    : al_map_rgb(160, 90, 45));
        break;
    case FAM_PLATFORM:
        paint_platform(x, y, w, h, al_map_rgb(210, 180, 120));
        break;
    case FAM_PIPE:
        paint_pipe(x, y, w, h, al_map_rgb(40, 170, 60));
        break;
    case FAM_DECOR:
        paint_decoration(x, y, w, h, paint_hue(hue, 0.35f, 0.75f));
        break;
    case FAM_ENEMY:
        // Reds belong to hazards, so enemies keep clear of them.
        paint_enemy(x, y, w, h, paint_hue(30.0f + std::fmod(hue, 300.0f), 0.7f, 0.8f));
        break;
    }
    paint_frame_marker(x, y, w, h, f.frame, frames);
}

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
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    for (int i = 0; i < FRAME_TABLE_COUNT; i++) {
        const frame_rect &f = FRAME_TABLE[i];
        if (f.sheet != sheet) continue;
        // Nothing a frame paints may spill into its neighbours.
        al_set_clipping_rectangle(f.x, f.y, f.w, f.h);
        paint_frame(f, frames_of(f.anim));
    }
    al_reset_clipping_rectangle();
    return bmp;
}
