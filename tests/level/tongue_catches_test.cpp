// The level update's catch list as the later worlds' kinds join it: with one
// of each at the tongue's tip, each frame eats the first kind in the list's
// order and no other.
#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "actors/chasers.h"
#include "actors/drifters.h"
#include "actors/fast_runners.h"
#include "actors/pipe_plants.h"
#include "core/state.h"
#include "level/tongue.h"
#include "level/update.h"
#include "tests/level/player_harness.h"

// Ten kinds are spawned on one spot, and their first boxes are re-centred on the tongue tip every
// frame. A kind counts as eaten once its count reaches zero. Each of frames 0 to 9 must eat
// exactly one new kind, in the order of the kinds table, and frames 10 and 11 must eat none.
TEST(TongueCatches, TheLaterKindsAreEatenInTheirOrderBeforeTheKnifeHoppers) {
    player_rig *rig = rig_new(CHAR_GRENZEL, 100, RIG_FLOOR_Y - 16);
    game_state *s = rig->state;
    rig_place_view(rig);
    // High above the floor, clear of the player, where the tip will be.
    const float x = 200, y = 100;
    volley_thrower_spawn(s, x, y);
    rear_swooper_spawn(s, x, y);
    lobber_spawn(s, x, y);
    two_hit_walker_spawn(s, x, y);
    fast_runner_spawn(s, x, y);
    popper_spawn(s, x, y, 0.2f, 4);
    // The pipe plant spawns 16 px up and to the left of the others, but while it exists its box is
    // overwritten each frame like the rest.
    pipe_plant_spawn(s, x - 16, y - 16, 0, 0, PIPE_PLANT_UP);
    rager_spawn(s, x, y);
    lurker_spawn(s, x, y);
    knife_hopper_spawn(s, x, y);
    struct kind {
        const char *name;
        int32_t *count;
        ::box *box;
    };
    const kind kinds[] = {
        {"volley throwers", &s->volley_throwers.count, s->volley_throwers.box},
        {"rear swoopers", &s->rear_swoopers.count, s->rear_swoopers.box},
        {"lobbers", &s->lobbers.count, s->lobbers.box},
        {"two-hit walkers", &s->two_hit_walkers.count, s->two_hit_walkers.box},
        {"fast runners", &s->fast_runners.count, s->fast_runners.box},
        {"poppers", &s->poppers.count, s->poppers.box},
        {"pipe plants", &s->pipe_plants.count, s->pipe_plants.box},
        {"ragers", &s->ragers.count, s->ragers.box},
        {"lurkers", &s->lurkers.count, s->lurkers.box},
        {"knife hoppers", &s->knife_hoppers.count, s->knife_hoppers.box},
    };
    std::vector<std::string> eaten;
    for (int f = 0; f < 12; f++) {
        for (const kind &k : kinds)
            if (*k.count > 0) box_make(&k.box[0], x - 20, y - 20, 40, 40);
        player &p = s->player;
        // Reset to out and empty every frame, because a catch turns the tongue back and marks it
        // holding, which would otherwise end catching after the first frame.
        p.tongue_state = TONGUE_OUT;
        p.tongue_holding = 0;
        box_make(&p.tongue_box, x, y, 6, 4);
        level_player_phase(s);
        const size_t before = eaten.size();
        for (const kind &k : kinds)
            if (*k.count == 0 && std::find(eaten.begin(), eaten.end(), k.name) == eaten.end())
                eaten.push_back(k.name);
        EXPECT_EQ(eaten.size() - before, f < 10 ? 1u : 0u) << "frame " << f;
    }
    std::vector<std::string> want;
    for (const kind &k : kinds)
        want.push_back(k.name);
    EXPECT_EQ(eaten, want);
    EXPECT_EQ(s->player.dying, 0);
    // tongue_counters_clear takes no state, so its counters are cleared separately before the rig
    // is freed.
    tongue_counters_clear();
    rig_free(rig);
}
