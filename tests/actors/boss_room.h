// The small test room of the bosses and stage actors: the actor fixture with
// a flat floor whose top is at BOSS_ROOM_FLOOR_Y from x 0 to 4096, so bodies
// that collide land on it.
#pragma once
#include <functional>
#include <vector>

#include "tests/actors/actor_fixture.h"

constexpr float BOSS_ROOM_FLOOR_Y = 240.0f;

class BossRoom : public ActorTest {
  protected:
    void SetUp() override;
    // With the player at player_x: respawns the boss, runs its updates to the
    // first throw in update first_tick and checks the one 14 px thrown object
    // it makes from its top centre toward the player, with no launch wait
    // and no sound. Callers check the y speed, object 0.
    void expect_first_throw(float player_x, int first_tick, const std::function<void()> &respawn,
                            const std::function<void()> &update,
                            const std::function<const ::box &()> &boss);
};

// The updates (counted from 1) in which a timer went off and was armed again:
// its frames rose instead of counting down. Runs n updates.
template <class Update, class Frames>
std::vector<int> rearm_ticks(int n, Update &&update, Frames &&frames) {
    std::vector<int> at;
    for (int k = 1; k <= n; k++) {
        const int before = frames();
        update();
        if (frames() > before) at.push_back(k);
    }
    return at;
}

// first, first + every, ... up to n: the updates a repeating timer fires in.
inline std::vector<int> timer_chain(int first, int every, int n) {
    std::vector<int> at;
    for (int k = first; k <= n; k += every)
        at.push_back(k);
    return at;
}
