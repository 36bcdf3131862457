// The generator's small painters. Each one draws one readable placeholder
// into the rectangle it is given, on the current target bitmap, with opaque
// colours only (the PNGs are saved as drawn, straight alpha).
#pragma once
#include <allegro5/allegro.h>

ALLEGRO_COLOR paint_hue(float hue, float sat, float val); // hue 0..360
ALLEGRO_COLOR paint_scale(ALLEGRO_COLOR c, float k);      // darker below 1, lighter above
// A filled rectangle from corner to corner.
void paint_rect(float x1, float y1, float x2, float y2, ALLEGRO_COLOR c);

// A standing figure: body, head, eyes, touching the rectangle's bottom.
void paint_figure(float x, float y, float w, float h, ALLEGRO_COLOR body);
// The same figure in a pose: mid-step, in the air (legs apart, arms up) or
// beaten (crossed-out eyes). It always touches the bottom row.
enum figure_pose { POSE_STAND, POSE_STEP, POSE_AIR, POSE_DOWN };
void paint_figure_posed(float x, float y, float w, float h, ALLEGRO_COLOR body, figure_pose pose);
// A round-bodied foe with angry brows and feet, touching the bottom.
void paint_enemy(float x, float y, float w, float h, ALLEGRO_COLOR body);
// A gold coin with the pickups' dark outline and a shine.
void paint_coin(float x, float y, float w, float h);
// Red and spiky: reads as "do not touch".
void paint_hazard(float x, float y, float w, float h);
// A solid block with a bevel, the look of ground and bricks.
void paint_block(float x, float y, float w, float h, ALLEGRO_COLOR base);
// An upright pipe, a cylinder with its mouth (the rim) at the top.
void paint_pipe(float x, float y, float w, float h, ALLEGRO_COLOR base);
// The same pipe lying on its side, its mouth at the left.
void paint_pipe_sideways(float x, float y, float w, float h, ALLEGRO_COLOR base);
// Soft rounded shape in a pale colour: scenery, not something that matters.
void paint_decoration(float x, float y, float w, float h, ALLEGRO_COLOR base);

// Shapes the sheet painters share. An ellipse with a dark rim `rim` pixels
// wide; a quadrilateral as two triangles; a star of `points` points turned
// by `turn` radians.
void paint_rimmed_ellipse(float cx, float cy, float rx, float ry, float rim, ALLEGRO_COLOR fill,
                          ALLEGRO_COLOR edge);
void paint_quad(float ax, float ay, float bx, float by, float cx, float cy, float dx, float dy,
                ALLEGRO_COLOR c);
void paint_star(float cx, float cy, float outer, float inner, int points, float turn,
                ALLEGRO_COLOR c);
