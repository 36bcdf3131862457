// The body resolver: pushes moving bodies out of the solids of the zones they
// overlap, lands them on flat, sunk and sloped tops and on one-way platforms,
// and records the contacts. Called by the level update for the player and the
// walking kinds, by the walk to the exit and by a few bosses.
#pragma once
#include "core/box.h"
#include "core/motion.h"
#include "level/zones.h"

struct game_state;

// Resolves count bodies (parallel arrays) against every zone in use they
// overlap, in zone order, bodies from the last. Moves positions and sets
// counters; never changes a speed.
void level_collide_bodies(game_state *state, box *boxes, const motion *x_motions,
                          const motion *y_motions, contact_flags *flags, int count);
// The new x of a body against one solid as a whole number, or 0 for no
// correction; sets left_hit or right_hit to 2 on a wall.
int collide_box_x(const box *body, const motion *x_motion, int32_t *left_hit, int32_t *right_hit,
                  const box *solid, int32_t left_face, int32_t right_face);
// The new y of a body against one solid as a whole number, or 0 for no
// correction; sets ceiling_hit or ground_hit to 2.
int collide_box_y(const box *body, const motion *y_motion, int32_t *ceiling_hit,
                  int32_t *ground_hit, const box *solid, int32_t top_type, int32_t bottom_face);
