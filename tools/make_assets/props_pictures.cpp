// The small pictures that stand for things, not words: the stars over 1-1,
// the chandeliers, the castle halls' drapes and pillars, the tally's prize
// icons, the theatre's masks, the blackboard of the kidnapping, the loose
// blocks and the odd props. Each is painted as the thing it names, at the
// size the archive has always given it.
#include <allegro5/allegro.h>
#include <allegro5/allegro_primitives.h>
#include <cmath>
#include <cstring>

#include "tools/make_assets/make_assets.h"
#include "tools/make_assets/paint.h"

namespace {
const ALLEGRO_COLOR WHITE = al_map_rgb(255, 255, 255);
const ALLEGRO_COLOR BLACK = al_map_rgb(0, 0, 0);
const ALLEGRO_COLOR GOLD = al_map_rgb(250, 205, 40);

// The match is on the whole name only, so "star.png" does not match "pStar.png".
bool is(const char *file, const char *name) {
    return strcmp(file, name) == 0;
}

// A five-pointed star centred at (cx, cy) with outer radius r.
void star(float cx, float cy, float r, ALLEGRO_COLOR c) {
    // Ten points alternate between the outer radius and 0.45 of it, 36° apart, starting straight
    // up at -π/2; the wrap of j back to 0 closes the last triangle.
    float pts[20];
    for (int i = 0; i < 10; i++) {
        const float a = -ALLEGRO_PI / 2 + static_cast<float>(i) * ALLEGRO_PI / 5;
        const float rr = i % 2 ? r * 0.45f : r;
        pts[2 * i] = cx + std::cos(a) * rr;
        pts[2 * i + 1] = cy + std::sin(a) * rr;
    }
    // Drawn as triangles from the centre: a star is not convex.
    for (int i = 0; i < 10; i++) {
        const int j = (i + 1) % 10;
        al_draw_filled_triangle(cx, cy, pts[2 * i], pts[2 * i + 1], pts[2 * j], pts[2 * j + 1], c);
    }
}

// A night-sky star: a small bright point with a soft cross of light.
void paint_sky_star(int w, int h) {
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
    // A translucent halo 5 px wide, then a 14 px cross 1 px thick, then the solid star of radius 4
    // on top.
    al_draw_filled_circle(cx, cy, 5.0f, al_map_rgba(90, 90, 60, 90));
    paint_rect(cx - 0.5f, cy - 7, cx + 0.5f, cy + 7, al_map_rgba(200, 200, 150, 200));
    paint_rect(cx - 7, cy - 0.5f, cx + 7, cy + 0.5f, al_map_rgba(200, 200, 150, 200));
    star(cx, cy, 4.0f, al_map_rgb(255, 250, 200));
}

// Hangs from the top of the screen: a chain, a gilt ring of arms, candles.
void paint_chandelier(int w, int h) {
    const float cx = static_cast<float>(w) * 0.5f, fh = static_cast<float>(h);
    const ALLEGRO_COLOR brass = al_map_rgb(200, 160, 60), dark = al_map_rgb(120, 90, 30);
    // The chain runs from the top edge down to 45% of the height, where the ball hangs at half
    // height. The arm ring lies at 70%, 42% of the width to each side.
    paint_rect(cx - 1, 0, cx + 1, fh * 0.45f, dark);
    const float arm_y = fh * 0.7f, half = static_cast<float>(w) * 0.42f;
    al_draw_filled_ellipse(cx, arm_y, half, 3.0f, brass);
    al_draw_filled_ellipse(cx, arm_y + 2, half * 0.6f, 2.0f, dark);
    al_draw_filled_circle(cx, fh * 0.5f, 3.0f, brass);
    for (int k = 0; k < 5; k++) {
        // Five candles are spaced evenly from 2 px inside the left end of the arm to 2 px inside
        // the right end. Example: w=40 gives half=16.8, with candles at cx-14.8, cx-7.4, cx,
        // cx+7.4 and cx+14.8. Each candle is 6 px tall with its flame just above it.
        const float x = cx - half + 2.0f + static_cast<float>(k) * (2.0f * half - 4.0f) / 4.0f;
        paint_rect(x - 1, arm_y - 7, x + 1, arm_y - 1, al_map_rgb(245, 240, 225));
        al_draw_filled_ellipse(x, arm_y - 9, 1.5f, 2.5f, al_map_rgb(255, 200, 60));
    }
}

// A drape gathered at the top, falling in folds to a hem.
void paint_drape(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const ALLEGRO_COLOR red = al_map_rgb(150, 25, 40), fold = al_map_rgb(105, 12, 28);
    // The cloth starts at y=3 so the 4 px gilt band laid over it overlaps by a pixel. Folds 3 px
    // wide fall every 8 px from x=4, and the hem is a row of downward fold-coloured points from 3
    // px above the bottom.
    paint_rect(0, 3, fw, fh, red);
    for (float x = 4; x < fw; x += 8)
        paint_rect(x, 3, x + 3, fh, fold);
    paint_rect(0, 0, fw, 4, al_map_rgb(210, 170, 50));
    for (float x = 0; x < fw; x += 8)
        al_draw_filled_triangle(x, fh - 3, x + 8, fh - 3, x + 4, fh, fold);
}

// A length of stone column: a capital over a fluted shaft.
void paint_pillar(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const ALLEGRO_COLOR stone = al_map_rgb(175, 170, 160);
    // The shaft spans 20–80% of the width. Flutes every 5 px start at y=6, below the capital, and
    // the lit strip on the left is drawn after them. The capital is 5 px deep across the full
    // width, with a 1 px shadow line under it.
    paint_rect(fw * 0.2f, 0, fw * 0.8f, fh, stone);
    for (float x = fw * 0.28f; x < fw * 0.76f; x += 5)
        paint_rect(x, 6, x + 1, fh, paint_scale(stone, 0.7f));
    paint_rect(fw * 0.2f, 0, fw * 0.3f, fh, paint_scale(stone, 1.25f));
    paint_rect(0, 0, fw, 5, paint_scale(stone, 1.1f));
    paint_rect(0, 5, fw, 6, paint_scale(stone, 0.55f));
}

// The tally's prizes.
void paint_flower(float cx, float cy, float r) {
    // Five petals are set 72° apart, each centred 0.55r out with radius 0.42r; the gold centre is
    // drawn last, over their inner edges.
    for (int k = 0; k < 5; k++) {
        const float a = static_cast<float>(k) * 2 * ALLEGRO_PI / 5;
        al_draw_filled_circle(cx + std::cos(a) * r * 0.55f, cy + std::sin(a) * r * 0.55f, r * 0.42f,
                              al_map_rgb(240, 90, 150));
    }
    al_draw_filled_circle(cx, cy, r * 0.3f, GOLD);
}

void paint_mushroom(float cx, float cy, float r) {
    paint_rect(cx - r * 0.3f, cy, cx + r * 0.3f, cy + r * 0.9f, al_map_rgb(240, 225, 200));
    // Allegro angles turn clockwise with y pointing down, so starting at π and sweeping π gives
    // the upper half as the cap. It is set 1 px low to cover the top of the stem.
    al_draw_filled_pieslice(cx, cy + 1, r, ALLEGRO_PI, ALLEGRO_PI, al_map_rgb(200, 60, 160));
    al_draw_filled_circle(cx - r * 0.4f, cy - r * 0.4f, r * 0.18f, WHITE);
    al_draw_filled_circle(cx + r * 0.35f, cy - r * 0.5f, r * 0.15f, WHITE);
}

// A question mark drawn as a hook and a dot, not as a letter.
void paint_question(float cx, float cy, float r, ALLEGRO_COLOR c) {
    // The hook starts at the left of its circle and sweeps 1.3π through the top and round the
    // right side. The stem and dot fall below it.
    al_draw_arc(cx, cy - r * 0.35f, r * 0.45f, -ALLEGRO_PI, ALLEGRO_PI * 1.3f, c, r * 0.22f);
    paint_rect(cx - r * 0.11f, cy, cx + r * 0.11f, cy + r * 0.35f, c);
    al_draw_filled_circle(cx, cy + r * 0.65f, r * 0.14f, c);
}

void paint_hills_icon(float cx, float cy, float r) {
    al_draw_filled_ellipse(cx - r * 0.3f, cy + r * 0.5f, r * 0.7f, r * 0.8f,
                           al_map_rgb(60, 150, 70));
    al_draw_filled_ellipse(cx + r * 0.35f, cy + r * 0.6f, r * 0.6f, r * 0.6f,
                           al_map_rgb(90, 180, 80));
    // The strip joins the bottoms of the two hills and fills to the bottom of the icon's circle,
    // cy + r.
    paint_rect(cx - r, cy + r * 0.6f, cx + r, cy + r, al_map_rgb(60, 150, 70));
}

void paint_score(const char *file, int w, int h) {
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
    // Every score icon is sized by 42% of the height, so the icons keep one size on any width.
    const float r = static_cast<float>(h) * 0.42f;
    if (is(file, "scoreStar.png"))
        star(cx, cy, r, GOLD);
    else if (is(file, "scoreFlower.png"))
        paint_flower(cx, cy, r);
    else if (is(file, "scoreMushroom.png"))
        paint_mushroom(cx, cy, r);
    else if (is(file, "scoreQuestion.png"))
        paint_question(cx, cy, r, al_map_rgb(230, 230, 240));
    else if (is(file, "scoreHills.png"))
        paint_hills_icon(cx, cy, r);
    else // the faces of the foes met on the way
        paint_enemy(cx - r, cy - r, 2 * r, 2 * r,
                    paint_hue(static_cast<float>(name_hash(file) % 240) + 60.0f, 0.7f, 0.8f));
}

// Two theatre masks side by side, one smiling, one weeping.
void paint_masks(int w, int h) {
    const float fh = static_cast<float>(h), fw = static_cast<float>(w);
    for (int k = 0; k < 2; k++) {
        // The two masks are centred at 30% and 70% of the width, each 0.8r wide and r tall with r
        // = 40% of the height.
        const float cx = fw * (0.3f + 0.4f * static_cast<float>(k)), cy = fh * 0.5f;
        const float r = fh * 0.4f;
        al_draw_filled_ellipse(cx, cy, r * 0.8f, r, k ? al_map_rgb(170, 190, 240) : GOLD);
        al_draw_filled_ellipse(cx - r * 0.32f, cy - r * 0.2f, r * 0.15f, r * 0.12f, BLACK);
        al_draw_filled_ellipse(cx + r * 0.32f, cy - r * 0.2f, r * 0.15f, r * 0.12f, BLACK);
        // The first mask's mouth is the lower arc from 0.15π to 0.85π, a smile. The second's is
        // the upper arc from 1.15π to 1.85π, a frown, with its centre lowered to 0.55r so the arc
        // sits under the eyes.
        const float a = k ? ALLEGRO_PI * 1.15f : ALLEGRO_PI * 0.15f;
        al_draw_arc(cx, cy + (k ? r * 0.55f : r * 0.2f), r * 0.35f, a, ALLEGRO_PI * 0.7f, BLACK,
                    2.0f);
    }
}

// The blackboard of the kidnapping: a chalk figure carried off by a winged
// shape, an arrow showing where.
void paint_kidnap_board(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A 2 px brown frame round a green board. The figure stands at 35% of the width, and the arrow
    // runs from the middle to 85% with its head out to 92%.
    paint_rect(0, 0, fw, fh, al_map_rgb(120, 80, 40));
    paint_rect(2, 2, fw - 2, fh - 2, al_map_rgb(30, 50, 40));
    const ALLEGRO_COLOR chalk = al_map_rgb(225, 230, 220);
    const float cx = fw * 0.35f, cy = fh * 0.5f;
    al_draw_circle(cx, cy - 4, 2.5f, chalk, 1);
    al_draw_line(cx, cy - 1, cx, cy + 5, chalk, 1);
    al_draw_line(cx - 3, cy + 2, cx + 3, cy, chalk, 1);
    al_draw_line(cx - 8, cy - 6, cx - 2, cy - 8, chalk, 1); // a wing above her
    al_draw_line(cx + 8, cy - 6, cx + 2, cy - 8, chalk, 1);
    al_draw_line(fw * 0.5f, cy, fw * 0.85f, cy, chalk, 1);
    al_draw_filled_triangle(fw * 0.85f, cy - 3, fw * 0.85f, cy + 3, fw * 0.92f, cy, chalk);
}

// A framed portrait of the foe.
void paint_portrait(int w, int h, bool second) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    paint_rect(0, 0, fw, fh, al_map_rgb(170, 130, 40));
    paint_rect(3, 3, fw - 3, fh - 3, second ? al_map_rgb(60, 40, 70) : al_map_rgb(40, 50, 80));
    // The foe is painted in a box 0.7 of the height wide, centred on the width, from 5 px down to
    // 3 px above the bottom.
    paint_enemy(fw * 0.5f - fh * 0.35f, 5, fh * 0.7f, fh - 8, al_map_rgb(120, 160, 60));
}

void paint_bucket(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // A 20 px wide pail narrowing 3 px on each side. The handle is the upper semicircle of radius
    // 9 (start π, sweep π), and the 2 px rim band is drawn over where it meets the pail.
    const float l = fw * 0.5f - 10, r = fw * 0.5f + 10;
    const float pts[] = {l, fh * 0.3f, r, fh * 0.3f, r - 3, fh - 2, l + 3, fh - 2};
    al_draw_filled_polygon(pts, 4, al_map_rgb(150, 155, 165));
    al_draw_arc(fw * 0.5f, fh * 0.3f, 9, ALLEGRO_PI, ALLEGRO_PI, al_map_rgb(90, 90, 100), 1.5f);
    paint_rect(l, fh * 0.3f, r, fh * 0.3f + 2, al_map_rgb(100, 105, 115));
}

// A direction pad; the pressed one has its up arm lit.
void paint_dpad(int w, int h, bool up) {
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
    const ALLEGRO_COLOR pad = al_map_rgb(60, 60, 70), lit = al_map_rgb(240, 220, 60);
    // Both arms are 26 px long and 8 px wide. On the pressed pad the up arm is lit, and its arrow
    // turns black so it still shows against the yellow.
    paint_rect(cx - 4, cy - 13, cx + 4, cy + 13, pad);
    paint_rect(cx - 13, cy - 4, cx + 13, cy + 4, pad);
    if (up) paint_rect(cx - 3, cy - 12, cx + 3, cy - 4, lit);
    al_draw_filled_triangle(cx, cy - 11, cx - 2, cy - 7, cx + 2, cy - 7, up ? BLACK : WHITE);
}

void paint_mustache(int w, int h) {
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
    const ALLEGRO_COLOR hair = al_map_rgb(60, 35, 20);
    al_draw_filled_ellipse(cx - 6, cy, 7, 3.5f, hair);
    al_draw_filled_ellipse(cx + 6, cy, 7, 3.5f, hair);
    // The curled tips sit 13 px out and 2 px up from the two lobes.
    al_draw_filled_circle(cx - 13, cy - 2, 2, hair);
    al_draw_filled_circle(cx + 13, cy - 2, 2, hair);
}

void paint_prison(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const ALLEGRO_COLOR iron = al_map_rgb(80, 80, 95);
    // Rails 3 px deep at top and bottom, with bars 2 px wide every 6 px starting at x=2.
    paint_rect(0, 0, fw, 3, iron);
    paint_rect(0, fh - 3, fw, fh, iron);
    for (float x = 2; x < fw; x += 6)
        paint_rect(x, 0, x + 2, fh, iron);
}

void paint_temple_mouth(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    paint_rect(0, 0, fw, fh, al_map_rgb(120, 130, 90));
    // The dark ellipse is centred on the bottom edge, so only its upper half shows as an arch.
    // Teeth every 6 px across 20–80% of the width hang from 30% to 50% of the height.
    al_draw_filled_ellipse(fw * 0.5f, fh, fw * 0.38f, fh * 0.75f, al_map_rgb(20, 15, 10));
    for (float x = fw * 0.2f; x < fw * 0.8f; x += 6)
        al_draw_filled_triangle(x, fh * 0.3f, x + 5, fh * 0.3f, x + 2.5f, fh * 0.5f, WHITE);
}

void paint_tree_outline(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    const ALLEGRO_COLOR line = al_map_rgb(40, 90, 40);
    // An outlined round crown on a trunk from 70% of the height down to the bottom.
    al_draw_circle(fw * 0.5f, fh * 0.38f, fh * 0.33f, line, 2);
    al_draw_line(fw * 0.5f, fh * 0.7f, fw * 0.5f, fh, al_map_rgb(100, 70, 40), 3);
}

void paint_whistle(int w, int h) {
    const float cx = static_cast<float>(w) * 0.5f, cy = static_cast<float>(h) * 0.5f;
    const ALLEGRO_COLOR metal = al_map_rgb(200, 200, 215);
    al_draw_filled_circle(cx - 3, cy + 2, 6, metal);
    // The round chamber overlaps the mouthpiece bar, and the ring sits at the far end of the bar.
    paint_rect(cx - 3, cy - 4, cx + 10, cy + 2, metal);
    al_draw_filled_circle(cx - 3, cy + 2, 2, al_map_rgb(90, 90, 100));
    al_draw_circle(cx + 11, cy - 5, 2, al_map_rgb(90, 90, 100), 1);
}

void paint_ash(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    al_draw_filled_ellipse(fw * 0.5f, fh - 5, fw * 0.4f, 5, al_map_rgb(90, 88, 85));
    al_draw_filled_ellipse(fw * 0.45f, fh - 8, fw * 0.2f, 4, al_map_rgb(120, 118, 112));
    // A small glowing ember on the grey heap.
    al_draw_filled_circle(fw * 0.6f, fh - 9, 2, al_map_rgb(230, 110, 30));
}

// The lava monster: a round body of molten rock with glowing cracks.
void paint_magmor(int w, int h) {
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // The whole canvas is given to paint_enemy, and the two cracks are drawn over the body.
    paint_enemy(0, 0, fw, fh, al_map_rgb(150, 60, 20));
    al_draw_line(fw * 0.3f, fh * 0.6f, fw * 0.45f, fh * 0.8f, al_map_rgb(255, 180, 40), 1.5f);
    al_draw_line(fw * 0.65f, fh * 0.55f, fw * 0.55f, fh * 0.78f, al_map_rgb(255, 180, 40), 1.5f);
}

// The mark on a block that holds a prize: a diamond, so it tells from a brick
// by its shape, not only by its gold.
void paint_prize_mark(float x, float y, float s, ALLEGRO_COLOR c) {
    // Two triangles share a horizontal diagonal to form a diamond reaching 0.3s from the centre;
    // s=16 gives 4.8 px each way.
    const float cx = x + s * 0.5f, cy = y + s * 0.5f, r = s * 0.3f;
    al_draw_filled_triangle(cx - r, cy, cx + r, cy, cx, cy - r, c);
    al_draw_filled_triangle(cx - r, cy, cx + r, cy, cx, cy + r, c);
}
} // namespace

// Fills the cell with darkened mortar, then lays two courses half a cell tall. Each brick is half
// a cell wide less a 1 px gap, and the second course is shifted a quarter cell. Bricks are clipped
// to the cell, and pieces that clip to nothing are skipped. Example, s=16, first course: bx=-8
// gives b=x-1 and is skipped, bx=0 gives x..x+7, and bx=8 gives x+8..x+15. Second course: bx=-4
// gives x..x+3, bx=4 gives x+4..x+11, and bx=12 clips to x+12..x+16.
void brick_cell_paint(float x, float y, float s, ALLEGRO_COLOR c) {
    const ALLEGRO_COLOR mortar = paint_scale(c, 0.45f), lit = paint_scale(c, 1.3f);
    paint_rect(x, y, x + s, y + s, mortar);
    const float course = s * 0.5f;
    for (int k = 0; k < 2; k++) {
        const float top = y + course * static_cast<float>(k);
        const float shift = k ? s * 0.25f : 0.0f;
        for (float bx = -s * 0.5f + shift; bx < s; bx += s * 0.5f) {
            const float a = x + (bx < 0 ? 0 : bx),
                        b = x + (bx + s * 0.5f - 1 > s ? s : bx + s * 0.5f - 1);
            if (b <= a) continue;
            paint_rect(a, top, b, top + course - 1, c);
            paint_rect(a, top, b, top + 1, lit);
        }
    }
}

void prize_block_paint(float x, float y, float s, bool spent) {
    // Spent and unspent blocks share one drawing and differ only in colour and centre. Four 2 px
    // rivets sit 2 px in from each corner in the darkened shade.
    const ALLEGRO_COLOR c = spent ? al_map_rgb(125, 105, 85) : al_map_rgb(235, 165, 30);
    paint_block(x, y, s, s, c);
    for (float rx : {x + 2.0f, x + s - 4.0f})
        for (float ry : {y + 2.0f, y + s - 4.0f})
            paint_rect(rx, ry, rx + 2, ry + 2, paint_scale(c, 0.45f));
    if (spent) // emptied: a dark hollow where the prize was
        paint_rect(x + s * 0.35f, y + s * 0.35f, x + s * 0.65f, y + s * 0.65f,
                   paint_scale(c, 0.45f));
    else
        paint_prize_mark(x, y, s, al_map_rgb(255, 250, 210));
}

// Returns nullptr for any name that is neither in KNOWN nor starting with "score", and also when
// canvas_new fails. The painters take no bitmap and draw to Allegro's current target, so they run
// only after canvas_new succeeds.
ALLEGRO_BITMAP *prop_picture_paint(const char *file, int w, int h) {
    static const char *const KNOWN[] = {"star.png",
                                        "chandelier.png",
                                        "curtain.png",
                                        "pillars.png",
                                        "masks.png",
                                        "kidnappingBlackBoard.png",
                                        "dreknarPainting.png",
                                        "dreknarPaintingTwo.png",
                                        "bucket.png",
                                        "dpad.png",
                                        "dpadUp.png",
                                        "mustache.png",
                                        "prison.png",
                                        "templeMouth.png",
                                        "treeOutline.png",
                                        "whistle.png",
                                        "ashPng.png",
                                        "magmor.png",
                                        "pStar.png",
                                        "qMark.png"};
    // Any name starting with "score" is accepted here and reaches paint_score, which paints
    // unmatched names as a foe's face.
    bool known = strncmp(file, "score", 5) == 0;
    for (const char *k : KNOWN)
        known = known || is(file, k);
    if (!known) return nullptr;
    ALLEGRO_BITMAP *bmp = canvas_new(w, h);
    if (!bmp) return nullptr;
    // Prefix tests pick variants by the character right after the prefix: file[15] == 'T' tells
    // "dreknarPaintingTwo.png" from "dreknarPainting.png", and file[4] == 'U' tells "dpadUp.png"
    // from "dpad.png".
    if (is(file, "star.png"))
        paint_sky_star(w, h);
    else if (is(file, "chandelier.png"))
        paint_chandelier(w, h);
    else if (is(file, "curtain.png"))
        paint_drape(w, h);
    else if (is(file, "pillars.png"))
        paint_pillar(w, h);
    else if (is(file, "masks.png"))
        paint_masks(w, h);
    else if (is(file, "kidnappingBlackBoard.png"))
        paint_kidnap_board(w, h);
    else if (strncmp(file, "dreknarPainting", 15) == 0)
        paint_portrait(w, h, file[15] == 'T');
    else if (is(file, "bucket.png"))
        paint_bucket(w, h);
    else if (strncmp(file, "dpad", 4) == 0)
        paint_dpad(w, h, file[4] == 'U');
    else if (is(file, "mustache.png"))
        paint_mustache(w, h);
    else if (is(file, "prison.png"))
        paint_prison(w, h);
    else if (is(file, "templeMouth.png"))
        paint_temple_mouth(w, h);
    else if (is(file, "treeOutline.png"))
        paint_tree_outline(w, h);
    else if (is(file, "whistle.png"))
        paint_whistle(w, h);
    else if (is(file, "ashPng.png"))
        paint_ash(w, h);
    else if (is(file, "magmor.png"))
        paint_magmor(w, h);
    else if (is(file, "pStar.png"))
        star(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f,
             static_cast<float>(h) * 0.45f, al_map_rgb(255, 240, 120));
    else if (is(file, "qMark.png"))
        paint_question(static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f,
                       static_cast<float>(h) * 0.42f, GOLD);
    else
        paint_score(file, w, h);
    return bmp;
}
