// What world 5's stage tests share beyond the stage fixture: a frame that
// keeps the sounds it queued, so a test can read them, and the player put
// where a test needs it.
#pragma once
#include "tests/stages/stage_fixture.h"

class World5StageTest : public StageTest {
  protected:
    // One frame in the runner's order, the sound queue left as it was filled.
    void step();
    // How often id was queued since the test last cleared the queue.
    int heard(int32_t id) const;
    // The player standing with its feet at y and its left edge at x, at rest.
    void put(float x, float y);
    // Builds stage and takes its default character down warp pipe `pipe`, a
    // cannon, with run held or not, on to the frame it shows again (run
    // under ASSERT_NO_FATAL_FAILURE).
    void fire_cannon(state_factory stage, int pipe, bool run);
    // Frames of step until done holds, at most limit; -1 if it never does.
    template <typename F> int steps_until(F done, int limit) {
        for (int n = 1; n <= limit; n++) {
            step();
            if (done()) return n;
        }
        return -1;
    }
};
