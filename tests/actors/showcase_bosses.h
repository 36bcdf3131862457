// The bosses and one-stage actors of the actors showcase: each placed, woken
// or drawn where it shows in the one 480 by 270 picture. Those with fixed
// level coordinates far to the right are drawn through a shifted view.
#pragma once
#include "core/assets.h"

struct game_state;
struct render_context;

// The pictures they draw from, loaded beside the showcase's own.
constexpr int SHOWCASE_BOSS_BITMAPS[] = {BMP_BOSSES, BMP_FIRE_GLOW, BMP_MAGMOR};

void showcase_bosses_place(game_state *state);
// Their updates in showcase frame number frame, after the level update.
void showcase_bosses_tick(game_state *state, int frame);
// In front of the level: the castle bosses of fixed places through shifted
// views, then the rest as the debug stage draws them.
void showcase_bosses_draw_front(game_state *state, render_context *render);
