#include "tests/stages/stage_fixture.h"

#include "core/render.h"
#include "level/level.h"

void StageTest::TearDown() {
    for (int id : made) {
        al_destroy_bitmap(render->bitmaps[id]);
        render->bitmaps[id] = nullptr;
    }
    drop();
    LevelTest::TearDown();
}

game_state *StageTest::build(state_factory factory, int32_t mode) {
    drop();
    t = factory();
    if (!t) return nullptr;
    t->next = factory;
    t->profile.flags[PFLAG_MODE] = mode;
    t->fps = 60.0;
    in.bind(t);
    level_reset(t);
    t->setup(t, render, audio);
    t->phase = PHASE_MAIN;
    return t;
}

void StageTest::drop() {
    if (t) state_free(t);
    t = nullptr;
}

void StageTest::solid_bitmap(int id, int w, int h, ALLEGRO_COLOR c) {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render->bitmaps[id] = al_create_bitmap(w, h);
    ALLEGRO_BITMAP *old = al_get_target_bitmap();
    al_set_target_bitmap(render->bitmaps[id]);
    al_clear_to_color(c);
    al_set_target_bitmap(old);
    made.push_back(id);
}

unsigned char StageTest::px(ALLEGRO_BITMAP *b, int x, int y, int channel) {
    unsigned char rgba[4];
    al_unmap_rgba(al_get_pixel(b, x, y), &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    return rgba[channel];
}

int StageTest::run_while_main(int limit) {
    for (int f = 1; f <= limit; f++) {
        frame(t, render);
        if (t->phase != PHASE_MAIN) return f;
    }
    return -1;
}
