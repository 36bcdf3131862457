#include "tests/stages/stage_fixture.h"

#include <sstream>
#include <string>

#include "core/render.h"
#include "core/runner.h"
#include "level/death.h"
#include "level/level.h"
#include "level/player.h"
#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "screens/pause.h"

void expect_shared_slots(const game_state *f) {
    EXPECT_EQ(f->input[PHASE_MAIN], level_input);
    EXPECT_EQ(f->input[PHASE_PAUSED], pause_input);
    EXPECT_EQ(f->draw[PHASE_PAUSED], pause_draw);
    EXPECT_EQ(f->draw[PHASE_FADE_IN], state_draw_fade_in);
    EXPECT_EQ(f->tick[PHASE_PAUSED], pause_tick);
    EXPECT_EQ(f->end, level_end_capture);
    EXPECT_EQ(f->input[PHASE_SCRIPTED], nullptr);
    for (int p : {PHASE_SCRIPTED, PHASE_FADE_OUT})
        EXPECT_EQ(f->draw[p], nullptr) << p;
    for (int p : {PHASE_SCRIPTED, PHASE_FADE_IN, PHASE_FADE_OUT})
        EXPECT_EQ(f->tick[p], nullptr) << p;
    EXPECT_EQ(f->next, nullptr);
    EXPECT_EQ(f->exit_next, nullptr);
}

void expect_layout_counts(const game_state *s, const char *layout) {
    std::stringstream tsv(fixture_text("stage_counts.tsv"));
    std::string line;
    while (std::getline(tsv, line)) {
        std::stringstream row(line);
        std::string name;
        std::getline(row, name, '\t');
        if (name != layout) continue;
        int v[11] = {}; // cols, rows, zones, tiles of layers 0 to 4, blocks, solid cells, platforms
        for (int &x : v) {
            std::string field;
            std::getline(row, field, '\t');
            x = std::stoi(field);
        }
        std::string platform_height, zone_count;
        std::getline(row, platform_height, '\t');
        std::getline(row, zone_count, '\t');
        SCOPED_TRACE(layout);
        EXPECT_FLOAT_EQ(s->level_bounds.w, v[0] * 16.0f);
        EXPECT_FLOAT_EQ(s->level_bounds.h, v[1] * 16.0f);
        EXPECT_EQ(s->zone_count, v[2]);
        for (int l = 0; l < 5; l++)
            EXPECT_EQ(s->layers[l].count, v[3 + l]) << "layer " << l;
        int blocks = 0, platforms = 0;
        for (int z = 0; z < s->zone_count; z++) {
            blocks += s->zones[z].block_count;
            platforms += s->zones[z].platform_count;
        }
        // Where zones count their solid cells, the enclosed ones count too.
        EXPECT_EQ(blocks, zone_count == "solid" ? v[8] + v[9] : v[8]);
        EXPECT_EQ(platforms, v[10]);
        return;
    }
    ADD_FAILURE() << layout << " is not in the counts table";
}

void StageTest::TearDown() {
    for (int id : made) {
        al_destroy_bitmap(render->bitmaps[id]);
        render->bitmaps[id] = nullptr;
    }
    drop();
    LevelTest::TearDown();
}

game_state *StageTest::build(state_factory factory, int32_t mode, const profile *copy) {
    if (!make(factory, mode, copy)) return nullptr;
    set_up();
    return t;
}

game_state *StageTest::make(state_factory factory, int32_t mode, const profile *copy) {
    drop();
    t = factory();
    if (!t) return nullptr;
    t->next = factory;
    if (copy) t->profile = *copy;
    t->profile.flags[PFLAG_MODE] = mode;
    t->fps = 60.0;
    return t;
}

void StageTest::set_up() {
    in.bind(t);
    level_reset(t);
    t->setup(t, render, audio);
    t->phase = PHASE_MAIN;
}

int StageTest::coin_number_at(float x, float y, bool block) const {
    if (block) {
        for (int i = 0; i < t->item_blocks.count; i++)
            if (t->item_blocks.box[i].x == x && t->item_blocks.box[i].y == y)
                return t->item_blocks.coin_number[i];
    } else {
        for (int i = 0; i < t->coins.count; i++)
            if (t->coins.box[i].x == x && t->coins.box[i].y == y) return t->coins.coin_number[i];
    }
    return -2;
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
