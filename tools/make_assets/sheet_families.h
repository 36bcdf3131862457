// The sprite sheets' visual language: which family every animation belongs
// to and the shape it is painted as, and the few colours that carry meaning.
// The generator paints by it; the tests read the same table, so a new
// animation without a chosen family fails a test instead of looking like a foe.
#pragma once
#include <cstdint>

enum sheet_family : uint8_t {
    SHEET_FAMILY_NONE,    // no rule names the animation: the fallback
    SHEET_FAMILY_PLAYER,  // a playable character, in its own hue
    SHEET_FAMILY_FRIEND,  // never hurts on touch
    SHEET_FAMILY_FOE,     // hurts on touch
    SHEET_FAMILY_BOSS,    // a stage's boss
    SHEET_FAMILY_PICKUP,  // taken by touch, for good
    SHEET_FAMILY_HAZARD,  // a thing, not a creature, that hurts
    SHEET_FAMILY_TERRAIN, // blocks, platforms, pipes and props the player uses
    SHEET_FAMILY_DECOR,   // scenery and effects that do nothing
    SHEET_FAMILY_COUNT
};

// What is painted inside the family's language.
enum sheet_shape : uint8_t {
    SHAPE_FIGURE, // players and friends
    SHAPE_EFFECT, // a player's thrown or shed bits
    SHAPE_WALKER, // foes: by how they move
    SHAPE_FLYER,
    SHAPE_SHELLED,
    SHAPE_PLANT,
    SHAPE_BURROWER,
    SHAPE_COIN, // pickups
    SHAPE_MEDAL,
    SHAPE_GEM,
    SHAPE_FLAME, // hazards
    SHAPE_BLADE,
    SHAPE_SAW,
    SHAPE_PRESS,
    SHAPE_SHOT,
    SHAPE_BOLT,
    SHAPE_WEIGHT,
    SHAPE_BOMB,
    SHAPE_BLAST,
    SHAPE_BRICK, // terrain
    SHAPE_ITEM_BLOCK,
    SHAPE_ITEM_MARK,
    SHAPE_SPENT_BLOCK,
    SHAPE_SPENT_MARK,
    SHAPE_PERCH_BLOCK,
    SHAPE_DEBRIS,
    SHAPE_BEAM,
    SHAPE_LIFT,
    SHAPE_PILLAR,
    SHAPE_SPRING,
    SHAPE_PIPE,
    SHAPE_SWITCH,
    SHAPE_BUTTON,
    SHAPE_CANNON,
    SHAPE_SOFT, // decor
    SHAPE_SPECK,
    SHAPE_GLINT,
    SHAPE_DROP,
    SHAPE_GLOW,
    SHAPE_FLAG,
    SHAPE_POLE,
    SHAPE_CURTAIN,
    SHAPE_WINDOW,
    SHAPE_BROKEN_WINDOW,
};

struct sheet_look {
    sheet_family family;
    sheet_shape shape;
    bool spiked; // a foe or boss that must not be stomped: spikes on top
    int16_t hue; // 0..359, or -1 for one taken from the animation's name
};

// The look of an animation, named with or without its "frame_" prefix; a
// look of SHEET_FAMILY_NONE when no rule names it.
sheet_look sheet_look_of(const char *anim);
sheet_family sheet_family_of(const char *anim);
// "friend", "foe", ...; "none" for the fallback.
const char *sheet_family_name(sheet_family family);

// The colours that carry meaning, exact in the painted sheets (the painters
// draw without blending): only foes and bosses have brows, every pickup has
// the outline, and no other family paints either.
struct sheet_rgb {
    uint8_t r, g, b;
};
constexpr sheet_rgb SHEET_BROW = {40, 12, 20};
constexpr sheet_rgb SHEET_PICKUP_OUTLINE = {74, 40, 6};
// The steel-white of the spikes on a foe that must not be stomped.
constexpr sheet_rgb SHEET_SPIKE = {236, 238, 246};
// A hazard's every pixel is red, orange or yellow: red at least green at least
// blue, and red well above blue.
constexpr bool sheet_rgb_is_warm(sheet_rgb c) {
    return c.r >= c.g && c.g >= c.b && c.r - c.b >= 80;
}
