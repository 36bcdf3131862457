/*
 * Two pickups share one record type and three helpers, each given the record, a profile flag index
 * and a bitmap. Spawn shows a pickup only while its flag is still 0 in the state's profile. Update
 * hides it and sets the flag to 1 once the player's box comes within reach of its centre. Draw
 * blits the bitmap at its box plus the given offsets. Each pickup has its own registered record.
 */
#include "actors/actor_eggplant_garlic.h"

#include <allegro5/allegro.h>

#include "core/assets.h"
#include "core/profile.h"
#include "core/render.h"
#include "core/state.h"
#include "core/statics.h"

namespace {
constexpr float PLACE_SHIFT = 8.0f; // the box sits this far right of and below (x, y)
constexpr float FOOD_SIZE = 16.0f;
constexpr float REACH = 10.0f; // the player's box within this of its centre finds it

actor_eggplant_statics eggplant = {};
[[maybe_unused]] const bool eggplant_kept =
    statics_register("eggplant", &eggplant, sizeof eggplant);
actor_garlic_statics garlic = {};
[[maybe_unused]] const bool garlic_kept = statics_register("garlic", &garlic, sizeof garlic);

void food_spawn(actor_eggplant_statics &food, const game_state *s, int flag, float x, float y) {
    food = {};
    box_make(&food.box, x + PLACE_SHIFT, y + PLACE_SHIFT, FOOD_SIZE, FOOD_SIZE);
    // A pickup already found stays hidden for the whole stage.
    food.shown = s->profile.flags[flag] == 0 ? 1 : 0;
}

void food_update(actor_eggplant_statics &food, game_state *s, int flag) {
    // Once hidden it does nothing, so within a spawn the flag is written only once.
    if (!food.shown || !box_touches_square(food.box.cx, food.box.cy, REACH, &s->player.box)) return;
    food.shown = 0;
    s->profile.flags[flag] = 1;
}

void food_draw(const actor_eggplant_statics &food, render_context *render, int bitmap, float ox,
               float oy) {
    if (!food.shown) return;
    // A bitmap that failed to load draws nothing.
    if (ALLEGRO_BITMAP *bmp = render_bitmap(render, bitmap))
        al_draw_bitmap(bmp, ox + food.box.x, oy + food.box.y, 0);
}
} // namespace

void actor_eggplant_spawn(game_state *s, float x, float y) {
    food_spawn(eggplant, s, PFLAG_EGGPLANT, x, y);
}
void actor_eggplant_update(game_state *s) {
    food_update(eggplant, s, PFLAG_EGGPLANT);
}
// Only the record is touched; the profile flag keeps its value.
void actor_eggplant_hide() {
    eggplant.shown = 0;
}
void actor_eggplant_draw(render_context *render, float ox, float oy) {
    food_draw(eggplant, render, BMP_EGGPLANT, ox, oy);
}
const actor_eggplant_statics &actor_eggplant_peek() {
    return eggplant;
}

void actor_garlic_spawn(game_state *s, float x, float y) {
    food_spawn(garlic, s, PFLAG_GARLIC, x, y);
}
void actor_garlic_update(game_state *s) {
    food_update(garlic, s, PFLAG_GARLIC);
}
void actor_garlic_draw(render_context *render, float ox, float oy) {
    food_draw(garlic, render, BMP_GARLIC, ox, oy);
}
// Clears the record, including its box, without touching any profile flag.
void actor_garlic_reset() {
    garlic = {};
}

const actor_garlic_statics &actor_garlic_peek() {
    return garlic;
}
