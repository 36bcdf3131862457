#include "tests/actors/actor_fixture.h"

#include "core/platform/game_rand.h"

void ActorTest::SetUp() {
    s = state_alloc();
    ASSERT_NE(s, nullptr);
    s->fps = 60.0;
    game_srand(1234);
    box_make(&s->level_bounds, 0, 0, 2048, 272);
    box_make(&s->camera.view[0], 0, 0, 480, 270);
    s->camera.limit[0] = s->level_bounds;
    s->camera.count = 1;
    s->player.visible = 1;
    place_player(-500.0f, -500.0f);
}

void ActorTest::TearDown() {
    state_free(s);
}

void ActorTest::place_player(float x, float y, float w, float h) {
    box_make(&s->player.box, x, y, w, h);
}

int ActorTest::sounds_of(int id) const {
    int n = 0;
    for (int i = 0; i < s->sounds.count; i++)
        n += s->sounds.ids[i] == id;
    return n;
}
