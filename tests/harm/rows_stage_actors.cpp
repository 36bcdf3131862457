// The one-stage actors that kill the player. Each is run by its own
// stage's tick rather than the level update, so every row plays it with
// the tick of that stage.
#include "actors/actor_burst_monster.h"
#include "actors/actor_devourer.h"
#include "actors/actor_far_giant.h"
#include "actors/actor_far_shot.h"
#include "actors/actor_lava_monster.h"
#include "actors/actor_lava_sea.h"
#include "actors/actor_leaping_giant.h"
#include "actors/actor_poof_trap.h"
#include "actors/giant_squid.h"
#include "actors/liquid.h"
#include "actors/rope_striker.h"
#include "level/player.h"
#include "tests/harm/harm_rows.h"
#include "tests/stages/routes.h"

namespace {
constexpr float PIT_X = 96.0f;

// The lava stages spawn the sea afresh, but its particles and spouts outlive
// a state: a row starts from an empty sea as a first visit would.
void fresh_lava_sea(game_state *s) {
    actor_lava_sea_reset();
    actor_lava_sea_spawn(s);
}

// A spout pouring onto the player's head once its first half-second is out.
void spout_overhead(game_state *s) {
    fresh_lava_sea(s);
    actor_lava_sea_add_spout(s->player.box.cx - 8.0f, 0.5f);
}
// One that stays off for the whole play: no drops, however long the player
// stands under it.
void spout_overhead_off(game_state *s) {
    fresh_lava_sea(s);
    actor_lava_sea_add_spout(s->player.box.cx - 8.0f, 10.0f);
}
bool under_spout(const game_state *s) {
    const lava_spout_list &sp = actor_lava_sea_record().spouts;
    return harm_overlaps(s, sp.box, sp.count);
}

// Castle 2-5's room: the giant takes its height from the liquid, which here
// stands still over the player's feet.
constexpr float GIANT_LIQUID_Y = 200.0f;
constexpr float GIANT_VIEW_X = 2600.0f; // the view over the leap line at 2752
void giant_room(game_state *s, float player_x) {
    harm_view_at(s, player_x < GIANT_VIEW_X ? 0.0f : GIANT_VIEW_X);
    harm_stand_player(s, player_x);
    liquid_spawn(s, GIANT_LIQUID_Y, GIANT_LIQUID_Y, 0.0f, harm_render());
    actor_leaping_giant_spawn(s, 0.0f);
}
// The player past the leap line: the giant swims up to it and leaps.
void giant_past_leap_line(game_state *s) {
    giant_room(s, 2790.0f);
}
// The player short of it: the giant only rides the liquid, through the player.
void giant_short_of_leap_line(game_state *s) {
    giant_room(s, 40.0f);
}
void giant_tick(game_state *s) {
    liquid_update(s);
    actor_leaping_giant_update(s);
}
bool touching_giant(const game_state *s) {
    return harm_overlaps(s, &actor_leaping_giant_peek().box, 1);
}

// Stage 3-2's devourer wakes once the player is past the temple sign at 144
// and keeps to the view's left edge, sinking from above it to the player's
// height. Where the view scrolls with the player it stays ahead of it; at the
// level's end the view stops, and the devourer comes down on the way across.
void devourer_behind(game_state *s) {
    actor_devourer_spawn();
    const box &end = s->camera.limit[0];
    harm_view_at(s, end.x2 - s->camera.view[0].w);
    harm_stand_player(s, end.x2 - 200.0f);
}

// The figure just within notice of the player: the monster bursts out of it
// and flies left through where the player stands.
void burst_figure_ahead(game_state *s) {
    actor_burst_monster_spawn(s, 200.0f, HARM_FLOOR_Y - 30.0f);
}
// The player inside the hidden monster's box, beside the figure, for the
// frames before the burst.
void inside_hidden_burst_monster(game_state *s) {
    actor_burst_monster_spawn(s, 200.0f, HARM_FLOOR_Y - 30.0f);
    harm_stand_player(s, 150.0f);
}
bool touching_burst_monster(const game_state *s) {
    return harm_overlaps(s, &actor_burst_monster_peek().monster_box, 1);
}

// The decoy springs as the player walks up to it; what kills is its chaser.
void poof_trap_ahead(game_state *) {
    actor_poof_trap_spawn(90.0f, HARM_FLOOR_Y - 16.0f);
}
// The player dropped onto the decoy, springing it: the chaser it leaves is
// stomped as it appears.
void poof_trap_below(game_state *s) {
    actor_poof_trap_spawn(120.0f, HARM_FLOOR_Y - 16.0f);
    harm_put_player(s, 120.0f, HARM_FLOOR_Y - 80.0f);
}
bool poof_chaser_squashed(const game_state *s) {
    return s->squash_corpses.count > 0;
}

// A tentacle of stage 2-2 rising from below the floor under the player.
constexpr int32_t TENTACLE_FROM_BELOW = 1;
void tentacle_below(game_state *s) {
    actor_giant_squid_reset();
    actor_tentacle_spawn(s->player.box.x, HARM_FLOOR_Y - 32.0f, TENTACLE_FROM_BELOW);
}

// Stage 8-3 runs the sea, then the monster.
void lava_monster_stage(game_state *s) {
    fresh_lava_sea(s);
    actor_lava_monster_reset();
}
// The player already past the ceiling trigger: it plunges onto the player.
void lava_monster_overhead(game_state *s) {
    lava_monster_stage(s);
    actor_lava_monster_set_ceiling_trigger(s->player.box.x - 4.0f);
}
// The player jumping a lava gap it leaps out of: it grabs the player in the
// air and drags the player down into the sea.
void lava_monster_in_gap(game_state *s) {
    lava_monster_stage(s);
    harm_stand_player(s, PIT_X - 24.0f);
    actor_lava_monster_add_trigger(PIT_X + 24.0f);
}
void lava_monster_tick(game_state *s) {
    actor_lava_sea_update(s);
    actor_lava_monster_update(s);
}

// Stage 7-1's striker hangs at (3288, 8) and starts for a player left of it
// and above its top: the player stands on a ledge up there.
void striker_ledge(game_state *s, float ledge_y, float player_x) {
    harm_view_at(s, 3000.0f);
    harm_add_block(s, 3216.0f, ledge_y, 112.0f, 16.0f);
    harm_put_player(s, player_x, ledge_y - s->player.box.h);
    actor_rope_striker_spawn();
}
void striker_above(game_state *s) {
    striker_ledge(s, 6.0f, 3240.0f);
}
// The player standing against the resting ball, too far right to start it.
void striker_at_rest(game_state *s) {
    striker_ledge(s, 30.0f, 3290.0f);
}
bool touching_striker(const game_state *s) {
    return harm_overlaps(s, &actor_rope_striker_record().box, 1);
}

// A far giant of stage 8-2 rising behind the player's place on the screen:
// its shot leaves the top and comes down on the player as a thrown object.
void far_giant_behind(game_state *s) {
    actor_far_giant_reset();
    actor_far_giant_queue_spawn_at_player(s, s->player.box.x, 226.0f, 0.0f);
}
void far_giant_tick(game_state *s) {
    actor_far_giant_update(s);
    actor_far_shot_update(s);
}
} // namespace

std::vector<harm_row> harm_rows_stage_actors() {
    return {
        {.name = "lava_sea",
         .death = DEATH_VANISH,
         .pit_x = PIT_X,
         .touch = {.place = fresh_lava_sea, .keys = ROUTE_RIGHT, .frames = 120},
         .tick = actor_lava_sea_update},
        {.name = "lava_spout",
         .death = DEATH_BURN,
         .touch = {.place = spout_overhead, .frames = 150},
         .tick = actor_lava_sea_update},
        {.name = "leaping_giant",
         .touch = {.place = giant_past_leap_line, .frames = 200},
         .tick = giant_tick},
        {.name = "devourer",
         .touch = {.place = devourer_behind, .frames = 360},
         .tick = actor_devourer_update},
        {.name = "burst_monster",
         .touch = {.place = burst_figure_ahead, .frames = 180},
         .tick = actor_burst_monster_update},
        {.name = "poof_trap",
         .touch = {.place = poof_trap_ahead, .keys = ROUTE_RIGHT, .frames = 90},
         .tick = actor_poof_trap_update,
         .defeat = {.place = poof_trap_below, .frames = 60},
         .defeated = poof_chaser_squashed,
         .bounce = true},
        {.name = "tentacle",
         .touch = {.place = tentacle_below, .frames = 30},
         .tick = actor_giant_squid_update},
        {.name = "lava_monster",
         .death = DEATH_VANISH,
         .touch = {.place = lava_monster_overhead, .frames = 40},
         .tick = lava_monster_tick},
        {.name = "lava_monster_grab",
         .death = DEATH_VANISH,
         .pit_x = PIT_X,
         .touch = {.place = lava_monster_in_gap,
                   .keys = ROUTE_RIGHT | ROUTE_JUMP | ROUTE_RUN,
                   .frames = 90},
         .tick = lava_monster_tick},
        {.name = "rope_striker",
         .touch = {.place = striker_above, .frames = 90},
         .tick = actor_rope_striker_update},
        {.name = "far_giant",
         .touch = {.place = far_giant_behind, .frames = 450},
         .tick = far_giant_tick},
    };
}

std::vector<spare_row> spare_rows_stage_actors() {
    return {
        {.name = "lava_spout_off",
         .touch = {.place = spout_overhead_off, .frames = 180},
         .tick = actor_lava_sea_update,
         .touching = under_spout},
        {.name = "leaping_giant_riding",
         .touch = {.place = giant_short_of_leap_line, .frames = 240},
         .tick = giant_tick,
         .touching = touching_giant},
        {.name = "burst_monster_hidden",
         .touch = {.place = inside_hidden_burst_monster, .frames = 20},
         .tick = actor_burst_monster_update,
         .touching = touching_burst_monster},
        {.name = "rope_striker_waiting",
         .touch = {.place = striker_at_rest, .frames = 60},
         .tick = actor_rope_striker_update,
         .touching = touching_striker},
    };
}
