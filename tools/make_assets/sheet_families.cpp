#include "tools/make_assets/sheet_families.h"

#include <cstring>

namespace {
struct sheet_family_rule {
    const char *kind; // an animation is this kind's when its name is the kind or starts "kind_"
    sheet_family family;
    sheet_shape shape;
    bool spiked;
    int16_t hue;
};

// Families come from what a kind does to the player in the game's code, not
// from its name: a kind the code never makes harmful is a friend, however
// villainous it sounds, and one that kills on touch is a foe or a hazard,
// however harmless it looks. Foes are creatures (a face with brows), hazards
// are things (warm colours, hard edges). A foe is spiked when a stomp does
// not beat it: it is not on the player's stomp list, so landing on it kills.
// Shapes follow how a foe moves, so a player can read what it will do.
// First match wins: a longer kind sits before a shorter one it starts with.
constexpr sheet_family_rule RULES[] = {
    // The playable characters: their hues live with the painter's character table.
    {"skavvit_prop", SHEET_FAMILY_PLAYER, SHAPE_EFFECT, false, -1}, // Skavvit's thrown junk
    {"pimbor_effect", SHEET_FAMILY_PLAYER, SHAPE_EFFECT, false, -1},
    {"dalvet_effect", SHEET_FAMILY_PLAYER, SHAPE_EFFECT, false, -1},
    {"orlavi_effect", SHEET_FAMILY_PLAYER, SHAPE_EFFECT, false, -1},
    {"brimvi_effect", SHEET_FAMILY_PLAYER, SHAPE_EFFECT, false, -1},
    {"krobb_effect", SHEET_FAMILY_PLAYER, SHAPE_EFFECT, false, -1},
    {"skavvit_effect", SHEET_FAMILY_PLAYER, SHAPE_EFFECT, false, -1},
    {"grenzel_effect", SHEET_FAMILY_PLAYER, SHAPE_EFFECT, false, -1},
    {"pimbor", SHEET_FAMILY_PLAYER, SHAPE_FIGURE, false, -1},
    {"dalvet", SHEET_FAMILY_PLAYER, SHAPE_FIGURE, false, -1},
    {"orlavi", SHEET_FAMILY_PLAYER, SHAPE_FIGURE, false, -1},
    {"brimvi", SHEET_FAMILY_PLAYER, SHAPE_FIGURE, false, -1},
    {"krobb", SHEET_FAMILY_PLAYER, SHAPE_FIGURE, false, -1},
    {"skavvit", SHEET_FAMILY_PLAYER, SHAPE_FIGURE, false, -1},
    {"grenzel", SHEET_FAMILY_PLAYER, SHAPE_FIGURE, false, -1},

    // Friends: nothing in the code ever makes these harmful.
    {"hollibar", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, 50},   // the message figure
    {"npc_castle", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, -1}, // who waits by a castle's exit
    {"bird_guide", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, 200},
    {"stage_1_1_hopper", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, 110}, // the kidnap scene's
    {"stage_1_1_ledge_npc", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, 290},
    {"runner", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, 20},         // 1-1's runners touch no one
    {"scene_c_walker", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, -1}, // the theatre's
    {"bounce_sprite", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, 260}, // behind the title and 1-1
    {"castle_2_critter", SHEET_FAMILY_FRIEND, SHAPE_FIGURE, false, 170}, // behind 2-5's backdrop

    // Bosses, none of which a stomp beats. Their shots are hazards and come first.
    {"boss_hopper_shot", SHEET_FAMILY_HAZARD, SHAPE_SHOT, false, -1},
    {"boss_lobber_shot", SHEET_FAMILY_HAZARD, SHAPE_SHOT, false, -1},
    {"boss_vine_plant", SHEET_FAMILY_BOSS, SHAPE_PLANT, true, 100},
    {"boss_patroller", SHEET_FAMILY_BOSS, SHAPE_WALKER, true, 150},
    {"boss_lobber", SHEET_FAMILY_BOSS, SHAPE_WALKER, true, 200},
    {"boss_pouncer", SHEET_FAMILY_BOSS, SHAPE_WALKER, true, 250},
    {"boss_hopper", SHEET_FAMILY_BOSS, SHAPE_WALKER, true, 300},
    {"boss_sky_dropper", SHEET_FAMILY_BOSS, SHAPE_WALKER, true, 180},
    {"boss_wall_smasher", SHEET_FAMILY_BOSS, SHAPE_WALKER, true, 230},
    {"boss_thrower", SHEET_FAMILY_BOSS, SHAPE_WALKER, true, 280},

    // Foes a stomp beats (chasers, springy chasers, shells kicked by it).
    {"chaser", SHEET_FAMILY_FOE, SHAPE_WALKER, false, 95},
    {"two_hit_walker", SHEET_FAMILY_FOE, SHAPE_WALKER, false, 135},
    {"shooter", SHEET_FAMILY_FOE, SHAPE_WALKER, false, 215},
    {"walking_bomb", SHEET_FAMILY_FOE, SHAPE_WALKER, false, 245},
    {"shell_walker", SHEET_FAMILY_FOE, SHAPE_SHELLED, false, 175},
    {"shell", SHEET_FAMILY_FOE, SHAPE_SHELLED, false, 175},      // a moving one kills
    {"winged_flyer", SHEET_FAMILY_FOE, SHAPE_FLYER, false, 160}, // the winged shell walkers
    {"flapper", SHEET_FAMILY_FOE, SHAPE_FLYER, false, 190},
    {"leaper", SHEET_FAMILY_FOE, SHAPE_FLYER, false, 205},        // leaps out of the liquid
    {"emitted_walker", SHEET_FAMILY_FOE, SHAPE_FLYER, false, 80}, // they fly once sent out
    {"cloud_bomber", SHEET_FAMILY_FOE, SHAPE_FLYER, false, 235},
    {"burrower", SHEET_FAMILY_FOE, SHAPE_BURROWER, false, 100},

    // Foes a stomp does not beat: landing on them kills.
    {"knife_hopper", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 265},
    {"dasher", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 300},
    {"fast_runner", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 175},
    {"small_hopper", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 145},
    {"popup_seeker", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 310}, // out of item blocks; they kill
    {"popup_fleer", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 85},
    {"volley_thrower", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 225},
    {"lobber", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 255},
    {"lurker", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 275},
    {"smasher_cow", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 90}, // flung at the player
    {"far_giant", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 285},  // far off, but throws at you
    {"leaping_giant_leap", SHEET_FAMILY_FOE, SHAPE_WALKER, true, 195},
    {"leaping_giant", SHEET_FAMILY_FOE, SHAPE_BURROWER, true, 195}, // riding the tide
    {"popper", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 165},
    {"faller", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 240},
    {"drifter", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 295},
    {"rager", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 320},
    {"rear_swooper_shot", SHEET_FAMILY_HAZARD, SHAPE_SHOT, false, -1},
    {"rear_swooper", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 270},
    {"cloud_rider_load", SHEET_FAMILY_HAZARD, SHAPE_WEIGHT, false, -1},
    {"cloud_rider", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 250},
    {"cloud_stalker", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 230},
    {"storm_drop", SHEET_FAMILY_DECOR, SHAPE_DROP, false,
     200}, // rain off the leader: touches nothing
    {"storm_cloud", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 215}, // strikes what comes near
    {"devourer", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 280},
    {"burst_monster_swell", SHEET_FAMILY_TERRAIN, SHAPE_CANNON, false, -1}, // still harmless
    {"burst_monster", SHEET_FAMILY_FOE, SHAPE_FLYER, true, 305},
    {"pipe_plant", SHEET_FAMILY_FOE, SHAPE_PLANT, true, 110},
    {"segment_head", SHEET_FAMILY_FOE, SHAPE_PLANT, true, 140}, // every piece kills
    {"segment_body", SHEET_FAMILY_FOE, SHAPE_PLANT, true, 140},
    {"tentacle", SHEET_FAMILY_FOE, SHAPE_PLANT, true, 290},

    // Pickups.
    {"world_coin", SHEET_FAMILY_PICKUP, SHAPE_MEDAL, false, -1},
    {"coin", SHEET_FAMILY_PICKUP, SHAPE_COIN, false, -1},
    {"unlock_pickup", SHEET_FAMILY_PICKUP, SHAPE_GEM, false, -1},

    // Hazards.
    {"flame_jumper_glow", SHEET_FAMILY_DECOR, SHAPE_GLOW, false, -1}, // a light, drawn faint
    {"flame_jumper", SHEET_FAMILY_HAZARD, SHAPE_FLAME, false, -1},
    {"fire_bar", SHEET_FAMILY_HAZARD, SHAPE_FLAME, false, -1},
    {"trap_blade", SHEET_FAMILY_HAZARD, SHAPE_BLADE, false, -1},
    {"spinner", SHEET_FAMILY_HAZARD, SHAPE_SAW, false, -1},
    {"crusher", SHEET_FAMILY_HAZARD, SHAPE_PRESS, false, -1},
    {"bullet", SHEET_FAMILY_HAZARD, SHAPE_SHOT, false, -1}, // stompable, but a thing
    {"homing_shot", SHEET_FAMILY_HAZARD, SHAPE_SHOT, false, -1},
    {"far_shot_drop", SHEET_FAMILY_HAZARD, SHAPE_WEIGHT, false, -1},
    {"far_shot", SHEET_FAMILY_HAZARD, SHAPE_SHOT, false, -1},
    {"thrown_object", SHEET_FAMILY_HAZARD, SHAPE_WEIGHT, false, -1},
    {"smasher", SHEET_FAMILY_HAZARD, SHAPE_WEIGHT, false, -1}, // deadly even where it rests
    {"lightning", SHEET_FAMILY_HAZARD, SHAPE_BOLT, false, -1},
    {"lit_bomb", SHEET_FAMILY_HAZARD, SHAPE_BOMB, false, -1},
    {"blast", SHEET_FAMILY_HAZARD, SHAPE_BLAST, false, -1},

    // Terrain and props. Bricks, item blocks and spent blocks are drawn
    // tinted by the world's theme, so a mark, not a colour, tells them apart;
    // the item and spent blocks' marks are overlays drawn over them untinted.
    {"brick_debris", SHEET_FAMILY_TERRAIN, SHAPE_DEBRIS, false, -1},
    {"brick", SHEET_FAMILY_TERRAIN, SHAPE_BRICK, false, -1},
    {"item_block_overlay", SHEET_FAMILY_TERRAIN, SHAPE_ITEM_MARK, false, -1},
    {"item_block", SHEET_FAMILY_TERRAIN, SHAPE_ITEM_BLOCK, false, -1},
    {"used_block_overlay", SHEET_FAMILY_TERRAIN, SHAPE_SPENT_MARK, false, -1},
    {"used_block", SHEET_FAMILY_TERRAIN, SHAPE_SPENT_BLOCK, false, -1},
    {"perch_block", SHEET_FAMILY_TERRAIN, SHAPE_PERCH_BLOCK, false, -1},
    {"bridge_switch", SHEET_FAMILY_TERRAIN, SHAPE_SWITCH, false, -1}, // also thrown as a knife
    {"bridge", SHEET_FAMILY_TERRAIN, SHAPE_BEAM, false, 30},
    {"castle_3_pillar", SHEET_FAMILY_TERRAIN, SHAPE_PILLAR, false, -1},
    {"castle_8_room_c_platform", SHEET_FAMILY_TERRAIN, SHAPE_BEAM, false, 210}, // a girder
    {"stage_5_2_platform", SHEET_FAMILY_TERRAIN, SHAPE_BEAM, false, 30},
    {"stage_9_3_platform", SHEET_FAMILY_TERRAIN, SHAPE_BEAM, false, 150},
    {"swing_platform", SHEET_FAMILY_TERRAIN, SHAPE_BEAM, false, 40},
    {"lift", SHEET_FAMILY_TERRAIN, SHAPE_LIFT, false, -1},
    {"springboard", SHEET_FAMILY_TERRAIN, SHAPE_SPRING, false, -1},
    {"warp_entry", SHEET_FAMILY_TERRAIN, SHAPE_PIPE, false, -1}, // pipes and doors alike
    {"eraser_button", SHEET_FAMILY_TERRAIN, SHAPE_BUTTON, false, -1},
    {"launcher", SHEET_FAMILY_TERRAIN, SHAPE_CANNON, false, -1}, // solid; only its bullets hurt

    // Scenery and effects: soft and pale, so nothing here asks to be avoided or taken.
    {"poof_trap", SHEET_FAMILY_DECOR, SHAPE_SOFT, false, 40}, // a decoy that leaves a chaser
    {"kidnap_sign", SHEET_FAMILY_DECOR, SHAPE_SOFT, false, 30},
    {"props_scene_c_object", SHEET_FAMILY_DECOR, SHAPE_SOFT, false, 60},
    {"props_curtain", SHEET_FAMILY_DECOR, SHAPE_CURTAIN, false, 350},
    {"props_block", SHEET_FAMILY_DECOR, SHAPE_CURTAIN, false, 350}, // the theatre's cloth
    {"window_broken", SHEET_FAMILY_DECOR, SHAPE_BROKEN_WINDOW, false, 200},
    {"window", SHEET_FAMILY_DECOR, SHAPE_WINDOW, false, 200},
    {"map_flag_pole", SHEET_FAMILY_DECOR, SHAPE_POLE, false, -1},
    {"map_flag", SHEET_FAMILY_DECOR, SHAPE_FLAG, false, 130},
    {"sparkle", SHEET_FAMILY_DECOR, SHAPE_GLINT, false, 50}, // about coins; never taken
    {"glow", SHEET_FAMILY_DECOR, SHAPE_GLOW, false, -1},
    {"leaf", SHEET_FAMILY_DECOR, SHAPE_SPECK, false, 100},
    {"snowflake", SHEET_FAMILY_DECOR, SHAPE_SPECK, false, 200},
    {"dust", SHEET_FAMILY_DECOR, SHAPE_SPECK, false, 40},
    {"dot", SHEET_FAMILY_DECOR, SHAPE_SPECK, false, 210},
    {"flame_particle", SHEET_FAMILY_DECOR, SHAPE_SPECK, false, 45}, // sparks that touch nothing
};

bool names_kind(const char *anim, const char *kind) {
    const size_t n = strlen(kind);
    return strncmp(anim, kind, n) == 0 && (anim[n] == '\0' || anim[n] == '_');
}
} // namespace

sheet_look sheet_look_of(const char *anim) {
    if (strncmp(anim, "frame_", 6) == 0) anim += 6;
    for (const sheet_family_rule &r : RULES)
        if (names_kind(anim, r.kind)) return {r.family, r.shape, r.spiked, r.hue};
    return {SHEET_FAMILY_NONE, SHAPE_WALKER, false, -1};
}

sheet_family sheet_family_of(const char *anim) {
    return sheet_look_of(anim).family;
}

const char *sheet_family_name(sheet_family family) {
    static const char *const NAMES[SHEET_FAMILY_COUNT] = {
        "none", "player", "friend", "foe", "boss", "pickup", "hazard", "terrain", "decor"};
    return family < SHEET_FAMILY_COUNT ? NAMES[family] : "none";
}
