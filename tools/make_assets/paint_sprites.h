// The sprite sheets' painters, one per family of the visual language in
// sheet_families.h. Each draws one frame into the rectangle it is given, on
// the current target bitmap, with opaque colours only; `frame` steps the
// animation (feet, wings, flames, shine).
#pragma once
#include <allegro5/allegro.h>

#include "tools/make_assets/sheet_families.h"

ALLEGRO_COLOR paint_rgb(sheet_rgb c);

// A friend: a pastel figure with a round, calm face, no brows.
void paint_friend(float x, float y, float w, float h, ALLEGRO_COLOR body, int frame);

struct foe_style {
    sheet_shape shape; // walker, flyer, shelled, plant or burrower
    ALLEGRO_COLOR body;
    bool spiked;      // spikes on top: a stomp does not beat it
    bool boss;        // horns, a heavier outline
    bool mouth;       // a plant's biting mouth (a stack's body pieces have none)
    bool eyes_closed; // asleep, brows still angry
};
// A foe or boss: a body by how it moves, with angry brows.
void paint_foe(float x, float y, float w, float h, const foe_style &style, int frame);

// Pickups: gold or bright, a dark outline and a shine, one shape each.
void paint_pickup(float x, float y, float w, float h, sheet_shape shape, int frame);

// Hazards, in reds, oranges and yellows only. `dir` points a flying weight's
// chevrons: 0 none, 1 left, 2 right, 3 up, 4 down.
void paint_hazard_shape(float x, float y, float w, float h, sheet_shape shape, int frame, int dir);

// Terrain and props; blocks are painted light and neutral, as the game tints
// them by the world's theme. `base` colours beams, pipes and the like.
void paint_terrain(float x, float y, float w, float h, sheet_shape shape, ALLEGRO_COLOR base,
                   int frame, int frames);

// Scenery and effects, soft and pale.
void paint_decor(float x, float y, float w, float h, sheet_shape shape, ALLEGRO_COLOR base,
                 int frame);
