// Behaviours the level applies to whole arrays of one actor kind: sprite
// effects (grow, squash and stretch, fade, spin, swing, facing), body
// steering (walls, ledges, heading for a point), the stomp test and kills by
// overlapping boxes. The common kind update and a few kinds call them with
// one kind's columns. Unless said, elements are visited last to first.
#pragma once
#include <cstdint>

#include "core/box.h"
#include "core/motion.h"
#include "core/sprite.h"
#include "level/zones.h"

struct game_state;

constexpr float SQUASH_MIN_SCALE = 0.1f;  // a squash turns into a stretch below this
constexpr float STRETCH_MAX_SCALE = 1.5f; // a stretch snaps back to 1 above this
constexpr float LEDGE_PROBE = 3.0f;       // px ahead of the feet a walker looks for ground
constexpr float ARRIVAL_HALF_SIZE = 1.0f; // the 3 x 3 boxes of an arrival test

// Both scales grow by the rate, up to 1.
void sprites_grow(sprite *sprites, const float *rates, int count);
// scale y + rate, scale x - rate; a squash below 0.1 high turns into a
// stretch, a stretch above 1.5 ends at natural size with rate 0.
void sprites_squash_stretch(sprite *sprites, float *rates, int count);
// Every tint channel plus the rate, held to 0 to 1.
void sprites_fade(sprite *sprites, const float *rates, int count);
// angle + rate, radians.
void sprites_spin(sprite *sprites, const float *rates, int count);
// Rocks between -limit and +limit: past a limit the rate turns and the angle
// stays for that frame.
void sprites_swing(sprite *sprites, float *rates, const float *limits, int count);
// Horizontal flip from the x speed's sign; a standing body and a vertical flip
// are left alone.
void sprites_face_motion(const motion *x_motions, sprite *sprites, int count);
// Reverses an x speed into a wall the counters report and clears that counter.
void bodies_bounce_off_walls(contact_flags *flags, motion *x_motions, int count);
// Reverses an x speed that would walk off the ground within 3 px.
void bodies_turn_at_ledges(const game_state *state, const box *boxes, motion *x_motions, int count);
// The speed aimed from (x, y) at (tx, ty); y grows downwards.
void velocity_toward(float tx, float ty, float x, float y, float *vx, float *vy, float speed);
// True (speeds untouched) once the 3 x 3 boxes about both points overlap;
// otherwise aims as velocity_toward and answers false.
bool velocity_toward_until_reached(float tx, float ty, float x, float y, float *vx, float *vy,
                                   float speed);
// For each actor, first to last, that the body overlaps with its feet above
// the actor's: bounce(state), then stomp(state, i); either may be null. The
// count is read again after each, so a stomp may remove its actor.
void level_stomp_check(game_state *state, const box *body, box *boxes, void (*bounce)(game_state *),
                       void (*stomp)(game_state *, int), int32_t *count);
// Every actor overlapping any killer box leaves a defeated body and is
// removed by remove(state, i); both counts are read again as the walk goes on.
void kinds_killed_by_boxes(game_state *state, box *boxes, sprite *sprites, int32_t *count,
                           box *killers, int32_t *killer_count, void (*remove)(game_state *, int));
