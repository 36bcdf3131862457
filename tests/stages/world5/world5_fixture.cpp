#include "tests/stages/world5/world5_fixture.h"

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
