/*
 * Sets up and tears down the two actor test fixtures. ActorTest allocates a bare state and sets
 * its frame rate, random seed, bounds, view and player by hand, while ActorLevelTest builds a
 * player rig with a spawned player and runs whole level updates. Both count queued sounds through
 * one shared helper.
 */
#include "tests/actors/actor_fixture.h"

#include "core/platform/game_rand.h"
#include "level/update.h"

void ActorTest::SetUp() {
    s = state_alloc();
    ASSERT_NE(s, nullptr);
    s->fps = 60.0;
    // A fixed seed makes random spawn values repeat from run to run.
    game_srand(1234);
    box_make(&s->level_bounds, 0, 0, 2048, 272);
    box_make(&s->camera.view[0], 0, 0, 480, 270);
    s->camera.limit[0] = s->level_bounds;
    s->camera.count = 1;
    s->player.visible = 1;
    // Parked far outside the level, so no trigger or touch reaches the player until a test places
    // it.
    place_player(-500.0f, -500.0f);
}

void ActorTest::TearDown() {
    state_free(s);
}

void ActorTest::place_player(float x, float y, float w, float h) {
    box_make(&s->player.box, x, y, w, h);
}

namespace {
int count_sounds(const game_state *s, int id) {
    int n = 0;
    for (int i = 0; i < s->sounds.count; i++)
        n += s->sounds.ids[i] == id;
    return n;
}
} // namespace

int ActorTest::sounds_of(int id) const {
    return count_sounds(s, id);
}

void ActorLevelTest::SetUp() {
    rig = rig_new(CHAR_PIMBOR, 40, RIG_FLOOR_Y - 16);
    s = rig->state;
    rig_place_view(rig);
    game_srand(1234);
}

void ActorLevelTest::TearDown() {
    rig_free(rig);
}

void ActorLevelTest::frames(int n) {
    for (int f = 0; f < n; f++)
        level_update(s);
}

void ActorLevelTest::place_player(float x, float y) {
    box_make(&s->player.box, x, y, s->player.box.w, s->player.box.h);
    // Zeroing both speeds stops the next level update from carrying the player away from where it
    // was put.
    s->player.motion_x.speed = s->player.motion_y.speed = 0.0f;
}

int ActorLevelTest::sounds_of(int id) const {
    return count_sounds(s, id);
}
