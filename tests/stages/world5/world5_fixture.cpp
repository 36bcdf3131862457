/*
 * Implements the world 5 fixture's helpers. step clears the dynamic zones and then calls the
 * current phase's input slot and tick slot, each only if it is set. put places the player by its
 * feet and stops it. fire_cannon presses down on a pipe mouth and waits for the player to show
 * again.
 */
#include "tests/stages/world5/world5_fixture.h"

#include "level/player.h"
#include "level/zones.h"

void World5StageTest::step() {
    zone_clear_dynamic(t);
    if (t->input[t->phase]) t->input[t->phase](t);
    if (t->tick[t->phase]) t->tick[t->phase](t);
}

int World5StageTest::heard(int32_t id) const {
    int n = 0;
    for (int i = 0; i < t->sounds.count; i++)
        n += t->sounds.ids[i] == id;
    return n;
}

void World5StageTest::put(float x, float y) {
    player &p = t->player;
    box_make(&p.box, x, y - p.box.h, p.box.w, p.box.h);
    p.motion_x.speed = p.motion_y.speed = 0.0f;
}

void World5StageTest::fire_cannon(state_factory stage, int pipe, bool run) {
    build(stage);
    ASSERT_EQ(t->player.character, CHAR_PIMBOR);
    const box &mouth = t->warp_pipes.box[pipe];
    put(mouth.x + 8.0f, mouth.y);
    in.hold(ACTION_DOWN);
    in.hold(ACTION_RUN, run);
    step();
    in.hold(ACTION_DOWN, false);
    // The player must become visible again on exactly the 59th step after the press frame. A later
    // return, or none within 120 steps, fails.
    ASSERT_EQ(steps_until([&] { return t->player.visible != 0; }, 120), 59);
}
