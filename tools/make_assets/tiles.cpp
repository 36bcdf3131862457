// The tile sheet: 57 x 49 cells of 16 px on a 17-px pitch, each painted as
// what the stages build with it, so a player tells a pipe from a pillar and
// ground from a beam by its shape, not only by its colour.
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cstdint>

#include "tools/make_assets/make_assets.h"
#include "tools/make_assets/paint.h"

namespace {
// 57 columns (the stage data reaches source x 953) by 49 rows.
constexpr int TILESET_COLS = 57, TILESET_ROWS = 49, TILESET_W = 970, TILESET_H = 850;
constexpr float CELL = 16.0f;
constexpr int MAP_GLASS_TILE_X = 69, MAP_GLASS_TILE_Y = 137; // sheet pixels

// What each cell of the sheet is, one character a cell, and the surface of
// the worlds that lay it. Read off the stage layouts: the cells that pipe
// plants come out of (pipe_plant_spawn names a pipe's top-left tile) and
// the stage 5-4 layout's pipe set showed that columns 0 to 17 of rows 20 to
// 25 hold six pipe kits of three columns each (the pipe's two columns, then
// a one-column post; rows 20, 21, 22 the open top, the shaft and the open
// lower end; rows 23 and 24 a pipe lying across, its mouths at the kit's
// outer columns, which is where 1-2's, 5-3's and castle 5's sideways plants
// come out; row 25 a ledge), and rows 26 and 27 the cells where a kit's
// pipe passes a lying pipe, four columns a kit (the two pipe columns, then
// the post joints). Every other cell is classed by how the layouts lay it
// in the solid layer: a cell whose neighbours above and below are always
// empty is a ledge, one with empty sides a post, one open above a ground
// top, one never laid in the solid layer scenery. The surface is the one of
// the worlds that lay the cell most: grass, sand, snow or stone (caves,
// castles, worlds 8 and 9).
//   roles: . unlaid  g ground top  # ground fill  b lone block  s scenery
//          w water  q Q pipe top (left, right)  p P pipe shaft
//          d D pipe lower end  e E left mouth of a lying pipe (upper, lower
//          half)  h H its shaft  f F its right mouth  x y (upper) X Y (lower)
//          a pipe in front of a lying pipe  t | u post top, shaft, foot
//          [ = ] ledge left end, middle, right end  + a post across a ledge
//   surfaces: g grass  s sand  n snow  r stone
struct cell_row {
    const char *roles;
    const char *surfaces;
};
constexpr cell_row CELL_ROLES[TILESET_ROWS] = {
    {".............................................gg...|......",
     ".............................................rr...g......"}, // 0
    {"....=====......ss............................###g#|ggg...",
     "....ggggg......rr............................ggrrrrsss..."}, // 1
    {"....|.......g.#ss...........sggggggtggggggtst#####u###...",
     "....g.......r.rrr...........rrgrssssgggggggsgrrrrrrsss..."}, // 2
    {".....=g......................######|######||.[=]b..g#g...",
     ".....rg......................gggssssgggggggr.sssg..rrr..."}, // 3
    {".....=#====...sg...ssss......####.#|.##...|.[]..s.####...",
     ".....rggrrr...rr...rrrr......rrrs.ss.gg...g.gs..r.rrrr..."}, // 4
    {"....==.....##.s#.........gg......................ggg##ss.",
     "....rr.....rr.rr.........rr......................rrrrrrr."}, // 5
    {"...........##.[==ggg.g.#.#.......................#####ss.",
     "...........rr.rrrrrr.r.r.r.......................rrrrrrr."}, // 6
    {".................#.#.#...................ss......###.....",
     ".................r.r.r...................gg......rrr....."}, // 7
    {"....#............##......................ss..............",
     "....g............rr......................gg.............."}, // 8
    {".sssss[=ssssssgggg...............g.......................",
     ".rrrrgggggggrggggg...............g......................."}, // 9
    {"gg.ggggggggggg#...............#..#.....g.......g.........",
     "gg.rrrgrgrrrgrg...............g..g.....g.......r........."}, // 10
    {"...#.######|#|...................................#....g=g",
     "...r.rgrgrrrgr...................................r....rrr"}, // 11
    {"...#########.u........................................sss",
     "...rrrgrgrrr.r........................................rrr"}, // 12
    {"...sss.ggggt...g..g........................gggg.......sss",
     "...nnn.nnnnn...n..n........................rrrr.......rrr"}, // 13
    {"ggggggt#g.##...#..#..####.#...ggg.gggggg...####..........",
     "nnnnnnrnn.nn...n..n..ggrr.n...rrr.rrrrrr...rrrr.........."}, // 14
    {"#.####|................##.....###.######.....gg..gggg....",
     "n.nnrnr................rr.....rrr.rrrsss.....ss..rrrr...."}, // 15
    {"######u................##.....###.####g#......]..#..#...s",
     "nnnnrnr................rr.....rrr.rrrrrr......r..r..r...r"}, // 16
    {"....ss.s.s..............[]...ggg........ssss.[g][........",
     "....rr.r.r..............rr...nnn........sssr.gggg........"}, // 17
    {"w...sss...ssss.......ggg.....###.......s..#..ggg.........",
     "g...rrr...rrrr.......rrr.....nnn.......n..r..ggg........."}, // 18
    {"w.........ssss...............###.............###.|[=]##..",
     "g.........rrrr...............nnn.............ggg.nnnnnn.."}, // 19
    {"qQtqQtqQtqQtqQtqQtgg|gg##gg##ss..............###.tggg##..",
     "gggggsrrgrrrggrrrgrrrggggnnnrnn..............ggg.nnnnnn.."}, // 20
    {"pP|pP|pP|pP|pP|pP|##|#s##s#.#ss..............[=]b|###....",
     "gggggsrrgrrrrrrrrrrrrggggnn.rnn..............rrrrnrrr...."}, // 21
    {"dDudDudDudDudDudDu..u............ssss........ggg|u###....",
     "ggggggrrgrrrrrgrrg..r............rrrr........rrrrrnnn...."}, // 22
    {"ehfehfehfehfehfehf.......[#.g.s..sss.........###|.s......",
     "ggggggrsrrrrgrggrg.......rr.r.r..rrr.........rrrr.r......"}, // 23
    {"EHFEHFEHFEHFEHFEHF...............[==].sss....####........",
     "ggggggrrrrrrgrggrg...............rrrr.rrr....rrrr........"}, // 24
    {"[=][=][=][=][=][=][=]............s####...#[st[=]=........",
     "gggsssgsgnrrgggrrrrrr............rrrrr...grrrrrgr........"}, // 25
    {"xy++xy++xy++xy++xy....g#.....g..==.g..gg....|gggt........",
     "ggggggssrrggrrrrrr....rr.....g..ss.r..rr....rrrrr........"}, // 26
    {"XY++XY++XY++XY++XY..........#......#...#....|###|........",
     "ggggggggrrggrrrrrr..........g......r...r....grrrr........"}, // 27
    {"....................................ggg.....|###|........",
     "....................................rrr.....rrrrr........"}, // 28
    {"....................................###..................",
     "....................................rrr.................."}, // 29
    {"....................................###..................",
     "....................................rrr.................."}, // 30
    {".........................................................",
     "........................................................."}, // 31
    {"gggs=....................................................",
     "rrrrr...................................................."}, // 32
    {"#####....................................................",
     "rrrrr...................................................."}, // 33
    {"#####...........................==...........sss.........",
     "rrrrr...........................gg...........rrr........."}, // 34
    {"gggs...t.................................................",
     "rrrg...r................................................."}, // 35
    {"s##s...|.................................................",
     "rrrg...r................................................."}, // 36
    {"s##.gggggg...............................................",
     "rrr.rrgggg..............................................."}, // 37
    {"ssss######.=.................sb.ssssssssssss.............",
     "gggrrrrrrr.g.................rr.ggggggrrrrrr............."}, // 38
    {"s.g#gg..........ss..............ssssssssssss.............",
     "g.gggg..........rr..............ggggggrrrrrr............."}, // 39
    {"s...##..........ss..............ssssssssssss.............",
     "g...gg..........rr..............ggggggsrrrrr............."}, // 40
    {"s...##=#...s....................ssssssssssss.............",
     "g...gggg...g....................ggggggsrrrrr............."}, // 41
    {".ss.............................ssssssssssss.............",
     ".gg.............................ggggsgggrrrr............."}, // 42
    {"................................ssssssss.sss.............",
     "................................ggrgsggg.rrr............."}, // 43
    {"................................s.ssssss..ss.............",
     "................................g.ggsggg..rr............."}, // 44
    {"................................s.ssssss..ss.............",
     "................................g.ggsggg..rr............."}, // 45
    {".........................................................",
     "........................................................."}, // 46
    {".........................................................",
     "........................................................."}, // 47
    {".........................................................",
     "........................................................."}, // 48
};
static_assert(sizeof CELL_ROLES / sizeof CELL_ROLES[0] == TILESET_ROWS);

// Neighbouring regions of the sheet keep their own tints, as the worlds do.
float region_hue(int col, int row) {
    return static_cast<float>(((row / 7) * 47 + (col / 7) * 23) % 360);
}

uint32_t cell_hash(int col, int row) {
    return static_cast<uint32_t>(col) * 73856093u ^ static_cast<uint32_t>(row) * 19349663u;
}

// A kit's pipes keep one colour in all their cells; greens and teals, never
// the red that marks a hazard.
ALLEGRO_COLOR pipe_colour(int kit) {
    return paint_hue(115.0f + static_cast<float>((kit * 37) % 70), 0.75f, 0.72f);
}

// How light a round pipe is across its 32 px: a dark outline, a light
// stripe left of the middle, shade towards the far side.
float pipe_shade(int u) {
    if (u < 1 || u > 30) return 0.35f;
    if (u < 3) return 0.75f;
    if (u < 5) return 1.0f;
    if (u < 9) return 1.55f;
    if (u < 19) return 1.0f;
    if (u < 26) return 0.82f;
    return 0.62f;
}

// One 16-px half of an upright pipe: body columns from..to of the 32 (the
// rim spans all 32, the shaft 2 to 30), rows y1..y2 of the cell.
void pipe_half(float x, float y, bool right, float y1, float y2, bool rim, ALLEGRO_COLOR base) {
    const int from = rim ? 0 : 2, to = rim ? 32 : 30;
    for (int i = 0; i < 16; i++) {
        const int u = i + (right ? 16 : 0);
        if (u < from || u >= to) continue;
        const int v = rim ? u : (u - 2) * 32 / 28;
        paint_rect(x + i, y + y1, x + i + 1, y + y2, paint_scale(base, pipe_shade(v)));
    }
}

// A vertical pipe cell; rim_at_top / rim_at_bottom put its mouth's band there.
void paint_pipe_cell(float x, float y, bool right, int kit, int rim) {
    const ALLEGRO_COLOR base = pipe_colour(kit);
    const ALLEGRO_COLOR edge = paint_scale(base, 0.3f);
    if (rim == 0) {
        pipe_half(x, y, right, 0, CELL, false, base);
        return;
    }
    const bool top = rim > 0;
    const float r1 = top ? 0.0f : 5.0f, r2 = top ? 11.0f : CELL;
    pipe_half(x, y, right, top ? r2 : 0.0f, top ? CELL : r1, false, base);
    pipe_half(x, y, right, r1, r2, true, base);
    paint_rect(x, y + r1, x + CELL, y + r1 + 1, edge);
    paint_rect(x, y + r2 - 1, x + CELL, y + r2, edge);
    // The open end: the dark inside of the pipe seen over its lip.
    const float lip = top ? r1 + 1 : r2 - 3;
    paint_rect(x + (right ? 0 : 4), y + lip, x + (right ? 12 : CELL), y + lip + 2,
               paint_scale(base, 0.25f));
}

// A pipe lying across: the same profile turned, over rows 0..32 of its two
// cells; the mouth's band at the left or right end of the cell.
void paint_lying_pipe_cell(float x, float y, bool lower, int kit, int mouth) {
    const ALLEGRO_COLOR base = pipe_colour(kit);
    for (int j = 0; j < 16; j++) {
        const int v = j + (lower ? 16 : 0);
        const bool body = v >= 2 && v < 30;
        const ALLEGRO_COLOR c = paint_scale(base, pipe_shade((v - 2) * 32 / 28));
        if (body) paint_rect(x, y + j, x + CELL, y + j + 1, c);
        if (mouth != 0) {
            const float m1 = mouth < 0 ? 0.0f : 5.0f, m2 = mouth < 0 ? 11.0f : CELL;
            paint_rect(x + m1, y + j, x + m2, y + j + 1, paint_scale(base, pipe_shade(v)));
        }
    }
    if (mouth != 0) {
        const float m1 = mouth < 0 ? 0.0f : 5.0f, m2 = mouth < 0 ? 11.0f : CELL;
        const ALLEGRO_COLOR edge = paint_scale(base, 0.3f);
        paint_rect(x + m1, y, x + m1 + 1, y + CELL, edge);
        paint_rect(x + m2 - 1, y, x + m2, y + CELL, edge);
        const float lip = mouth < 0 ? m1 + 1 : m2 - 3;
        paint_rect(x + lip, y + (lower ? 0 : 4), x + lip + 2, y + (lower ? 12 : CELL),
                   paint_scale(base, 0.25f));
    }
}

ALLEGRO_COLOR beam_colour(char surface, float hue) {
    return surface == 'r' ? paint_hue(hue, 0.12f, 0.62f) : paint_hue(28.0f, 0.5f, 0.62f);
}

// A post: an upright beam as wide as the cell, which is what the player
// bumps into, with a cap at its top and a foot at its end.
void paint_post(float x, float y, ALLEGRO_COLOR c, bool top, bool foot) {
    paint_rect(x + 1, y, x + CELL - 1, y + CELL, paint_scale(c, 0.45f));
    paint_rect(x + 2, y, x + CELL - 2, y + CELL, c);
    paint_rect(x + 2, y, x + 5, y + CELL, paint_scale(c, 1.35f));
    paint_rect(x + 8, y, x + 9, y + CELL, paint_scale(c, 0.7f));
    paint_rect(x + 10, y + 3, x + 12, y + 5, paint_scale(c, 0.45f));
    paint_rect(x + 10, y + 11, x + 12, y + 13, paint_scale(c, 0.45f));
    if (top) {
        paint_rect(x, y, x + CELL, y + 4, paint_scale(c, 0.45f));
        paint_rect(x + 1, y, x + CELL - 1, y + 3, paint_scale(c, 1.2f));
    }
    if (foot) {
        paint_rect(x, y + 12, x + CELL, y + CELL, paint_scale(c, 0.45f));
        paint_rect(x + 1, y + 13, x + CELL - 1, y + CELL, c);
    }
}

// A ledge: a beam as tall as the cell, which is what the player stands on
// and bumps into, its two planks bolted, its ends rounded off.
void paint_ledge(float x, float y, ALLEGRO_COLOR c, bool left_end, bool right_end) {
    const float x1 = x + (left_end ? 1.0f : 0.0f), x2 = x + CELL - (right_end ? 1.0f : 0.0f);
    paint_rect(x1, y, x2, y + CELL, paint_scale(c, 0.45f));
    paint_rect(x1 + (left_end ? 1 : 0), y + 1, x2 - (right_end ? 1 : 0), y + CELL - 1, c);
    paint_rect(x1, y, x2, y + 2, paint_scale(c, 1.45f));
    paint_rect(x1, y + 8, x2, y + 9, paint_scale(c, 0.6f));
    for (float bx : {x + 3.0f, x + 11.0f})
        for (float by : {y + 4.0f, y + 11.0f})
            paint_rect(bx, by, bx + 2, by + 2, paint_scale(c, 0.4f));
}

// Ground under its surface: soil with stones, or masonry for stone.
void paint_fill(float x, float y, int col, int row, char surface) {
    const float hue = region_hue(col, row);
    if (surface == 'r') {
        const ALLEGRO_COLOR stone = paint_hue(hue, 0.14f, 0.55f);
        const ALLEGRO_COLOR mortar = paint_scale(stone, 0.55f), lit = paint_scale(stone, 1.25f);
        paint_rect(x, y, x + CELL, y + CELL, mortar);
        for (int course = 0; course < 2; course++) {
            const float top = y + 8.0f * static_cast<float>(course);
            const float shift = course ? 4.0f : 0.0f;
            for (float bx = -8.0f + shift; bx < CELL; bx += 8.0f) {
                const float a = x + (bx < 0 ? 0 : bx), b = x + (bx + 7 > CELL ? CELL : bx + 7);
                if (b <= a) continue;
                paint_rect(a, top, b, top + 7, stone);
                paint_rect(a, top, b, top + 1, lit);
            }
        }
        return;
    }
    const ALLEGRO_COLOR soil = surface == 'n'   ? paint_hue(205.0f, 0.25f, 0.62f)
                               : surface == 's' ? paint_hue(38.0f, 0.45f, 0.7f)
                                                : paint_hue(25.0f + hue * 0.05f, 0.5f, 0.45f);
    paint_rect(x, y, x + CELL, y + CELL, soil);
    const uint32_t h = cell_hash(col, row);
    for (int k = 0; k < 3; k++) {
        const float px = x + 1.0f + static_cast<float>((h >> (k * 5)) % 13),
                    py = y + 2.0f + static_cast<float>((h >> (k * 5 + 3)) % 12);
        paint_rect(px, py, px + 2, py + 1, paint_scale(soil, 0.65f));
        paint_rect(px, py - 1, px + 2, py, paint_scale(soil, 1.25f));
    }
}

// The top edge of the ground: grass with blades, sand with grains, snow
// with drips, a stone kerb.
void paint_surface(float x, float y, char surface) {
    switch (surface) {
    case 'g': {
        const ALLEGRO_COLOR grass = paint_hue(105.0f, 0.65f, 0.72f);
        paint_rect(x, y, x + CELL, y + 4, grass);
        paint_rect(x, y, x + CELL, y + 1, paint_scale(grass, 1.4f));
        for (float bx : {x + 1.0f, x + 6.0f, x + 11.0f})
            al_draw_filled_triangle(bx, y + 4, bx + 4, y + 4, bx + 2, y + 7, grass);
        break;
    }
    case 's': {
        const ALLEGRO_COLOR sand = paint_hue(48.0f, 0.35f, 0.95f);
        paint_rect(x, y, x + CELL, y + 4, sand);
        for (float bx : {x + 2.0f, x + 7.0f, x + 12.0f})
            paint_rect(bx, y + 2, bx + 1, y + 3, paint_scale(sand, 0.7f));
        paint_rect(x, y + 4, x + CELL, y + 5, paint_scale(sand, 0.8f));
        break;
    }
    case 'n': {
        const ALLEGRO_COLOR snow = al_map_rgb(240, 248, 255);
        paint_rect(x, y, x + CELL, y + 4, snow);
        al_draw_filled_circle(x + 4, y + 4, 2.5f, snow);
        al_draw_filled_circle(x + 11, y + 5, 2.0f, snow);
        break;
    }
    default: {
        const ALLEGRO_COLOR kerb = al_map_rgb(200, 200, 205);
        paint_rect(x, y, x + CELL, y + 4, kerb);
        paint_rect(x, y, x + CELL, y + 1, al_map_rgb(235, 235, 240));
        paint_rect(x, y + 3, x + CELL, y + 4, al_map_rgb(110, 110, 120));
        break;
    }
    }
}

// A block standing on its own: bevelled, with a rivet in each corner.
void paint_lone_block(float x, float y, ALLEGRO_COLOR c) {
    paint_block(x, y, CELL, CELL, c);
    for (float rx : {x + 2.0f, x + 12.0f})
        for (float ry : {y + 2.0f, y + 12.0f})
            paint_rect(rx, ry, rx + 2, ry + 2, paint_scale(c, 0.45f));
}

// Scenery behind the play: soft and dim, with no edge that reads as a wall.
void paint_scenery(float x, float y, int col, int row) {
    const ALLEGRO_COLOR c = paint_hue(region_hue(col, row), 0.3f, 0.42f);
    paint_rect(x, y, x + CELL, y + CELL, c);
    const uint32_t h = cell_hash(col, row);
    al_draw_filled_circle(x + 4.0f + static_cast<float>(h % 8),
                          y + 4.0f + static_cast<float>((h >> 4) % 8), 3.0f, paint_scale(c, 1.2f));
}

void paint_water(float x, float y, int row) {
    paint_rect(x, y, x + CELL, y + CELL, al_map_rgb(40, 110, 210));
    const float wy = y + (row % 2 ? 9.0f : 3.0f);
    paint_rect(x + 2, wy, x + 9, wy + 1, al_map_rgb(150, 200, 255));
    paint_rect(x + 9, wy + 1, x + 14, wy + 2, al_map_rgb(150, 200, 255));
}

// The world map's frame is a window onto the stage information behind it:
// its tile is a faint pane of glass with a light rim, replacing the block.
void paint_map_glass() {
    int op, src, dst;
    al_get_blender(&op, &src, &dst);
    al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);
    const float gx = MAP_GLASS_TILE_X, gy = MAP_GLASS_TILE_Y;
    paint_rect(gx, gy, gx + CELL, gy + CELL, al_map_rgba_f(0.03f, 0.05f, 0.1f, 0.2f));
    paint_rect(gx, gy, gx + CELL, gy + 1, al_map_rgba_f(0.3f, 0.35f, 0.4f, 0.4f));
    paint_rect(gx, gy, gx + 1, gy + CELL, al_map_rgba_f(0.3f, 0.35f, 0.4f, 0.4f));
    al_set_blender(op, src, dst);
}
} // namespace

void tile_cell_paint(float x, float y, int col, int row) {
    if (col < 0 || col >= TILESET_COLS || row < 0 || row >= TILESET_ROWS) return;
    const char role = CELL_ROLES[row].roles[col];
    const char surface = CELL_ROLES[row].surfaces[col];
    const float hue = region_hue(col, row);
    const ALLEGRO_COLOR beam = beam_colour(surface, hue);
    switch (role) {
    case 'q':
    case 'Q':
        paint_pipe_cell(x, y, role == 'Q', col / 3, 1);
        break;
    case 'p':
    case 'P':
        paint_pipe_cell(x, y, role == 'P', col / 3, 0);
        break;
    case 'd':
    case 'D':
        paint_pipe_cell(x, y, role == 'D', col / 3, -1);
        break;
    case 'e':
    case 'E':
        paint_lying_pipe_cell(x, y, role == 'E', col / 3, -1);
        break;
    case 'h':
    case 'H':
        paint_lying_pipe_cell(x, y, role == 'H', col / 3, 0);
        break;
    case 'f':
    case 'F':
        paint_lying_pipe_cell(x, y, role == 'F', col / 3, 1);
        break;
    case 'x':
    case 'y':
    case 'X':
    case 'Y': {
        // The upright pipe passes in front of the lying one.
        const bool lower = role == 'X' || role == 'Y';
        paint_lying_pipe_cell(x, y, lower, col / 4, 0);
        paint_pipe_cell(x, y, role == 'y' || role == 'Y', col / 4, 0);
        break;
    }
    case 't':
        paint_post(x, y, beam, true, false);
        break;
    case '|':
        paint_post(x, y, beam, false, false);
        break;
    case 'u':
        paint_post(x, y, beam, false, true);
        break;
    case '[':
        paint_ledge(x, y, beam, true, false);
        break;
    case '=':
        paint_ledge(x, y, beam, false, false);
        break;
    case ']':
        paint_ledge(x, y, beam, false, true);
        break;
    case '+':
        paint_post(x, y, beam, false, false);
        paint_ledge(x, y, beam, false, false);
        break;
    case 'g':
        paint_fill(x, y, col, row, surface);
        paint_surface(x, y, surface);
        break;
    case 'b':
        paint_lone_block(x, y, paint_hue(hue, 0.45f, 0.65f));
        break;
    case 's':
        paint_scenery(x, y, col, row);
        break;
    case 'w':
        paint_water(x, y, row);
        break;
    default:
        paint_fill(x, y, col, row, surface == '.' ? 'r' : surface);
        break;
    }
}

ALLEGRO_BITMAP *tileset_paint() {
    ALLEGRO_BITMAP *bmp = canvas_new(TILESET_W, TILESET_H);
    if (!bmp) return nullptr;
    for (int row = 0; row < TILESET_ROWS; row++)
        for (int col = 0; col < TILESET_COLS; col++) {
            const float x = 1.0f + 17.0f * static_cast<float>(col),
                        y = 1.0f + 17.0f * static_cast<float>(row);
            // Nothing a cell paints may spill into the gutters around it.
            al_set_clipping_rectangle(static_cast<int>(x), static_cast<int>(y), 16, 16);
            tile_cell_paint(x, y, col, row);
        }
    al_reset_clipping_rectangle();
    paint_map_glass();
    return bmp;
}
