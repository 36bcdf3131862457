/*
 * Test helpers for stage states. The free functions check a fresh factory state's slots, music,
 * darkness and style against a table row, and a set-up state's grid and object counts against the
 * tab-separated counts fixture. StageTest builds a stage through make and then set_up, keeps it in
 * t and frees it through drop. The coin helpers build stages with chosen coin flags in the profile
 * and find coins by exact position through coin_number_at, which answers -2 when nothing is there.
 * Pictures made with solid_bitmap are recorded in made and destroyed in TearDown before the stage
 * is dropped.
 */
#include "tests/stages/stage_fixture.h"

#include <sstream>
#include <string>

#include "core/assets.h"
#include "core/render.h"
#include "core/runner.h"
#include "level/death.h"
#include "level/level.h"
#include "level/player.h"
#include "actors/coins.h"
#include "actors/item_blocks.h"
#include "screens/pause.h"
#include "screens/title.h"

// Expects next and exit_next still null, so it only fits a state fresh from its factory, before
// make stores the factory in next.
void expect_shared_slots(const game_state *f, bool paused_tick) {
    EXPECT_EQ(f->input[PHASE_MAIN], level_input);
    EXPECT_EQ(f->input[PHASE_PAUSED], pause_input);
    EXPECT_EQ(f->draw[PHASE_PAUSED], pause_draw);
    EXPECT_EQ(f->draw[PHASE_FADE_IN], state_draw_fade_in);
    // With paused_tick false, the factory itself must leave the pause tick empty; the stage's tick
    // fills it later.
    EXPECT_EQ(f->tick[PHASE_PAUSED], paused_tick ? pause_tick : nullptr);
    EXPECT_EQ(f->end, level_end_capture);
    EXPECT_EQ(f->input[PHASE_SCRIPTED], nullptr);
    for (int p : {PHASE_SCRIPTED, PHASE_FADE_OUT})
        EXPECT_EQ(f->draw[p], nullptr) << p;
    for (int p : {PHASE_SCRIPTED, PHASE_FADE_IN, PHASE_FADE_OUT})
        EXPECT_EQ(f->tick[p], nullptr) << p;
    EXPECT_EQ(f->next, nullptr);
    EXPECT_EQ(f->exit_next, nullptr);
}

// Makes a state with no setup run, so only what the factory itself fills is compared; the state is
// freed at the end.
void expect_factory_looks(const stage_looks &r) {
    SCOPED_TRACE(r.name);
    game_state *f = r.factory();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->setup, r.setup);
    EXPECT_EQ(f->draw[PHASE_MAIN], r.draw);
    EXPECT_EQ(f->tick[PHASE_MAIN], r.tick);
    EXPECT_EQ(f->lights, r.lights);
    // No file and no loop: a state that starts no track of its own.
    if (r.music || r.loop_end != 0.0)
        EXPECT_NE(f->music.file, nullptr);
    else
        EXPECT_EQ(f->music.file, nullptr);
    // The name is compared only when the row gives one, so a row with music null but a non-zero
    // loop_end expects some file without naming it.
    if (r.music && f->music.file) {
        EXPECT_STREQ(f->music.file, r.music);
    }
    // The loop points are compared in every case, including rows that expect no file at all.
    EXPECT_DOUBLE_EQ(f->music.loop_start, r.loop_start);
    EXPECT_DOUBLE_EQ(f->music.loop_end, r.loop_end);
    EXPECT_EQ(f->darkness.r, r.dark.r);
    EXPECT_EQ(f->darkness.g, r.dark.g);
    EXPECT_EQ(f->darkness.b, r.dark.b);
    EXPECT_EQ(f->darkness.a, r.dark.a);
    EXPECT_EQ(f->level_style, r.style);
    expect_shared_slots(f, r.paused_tick);
    state_free(f);
}

// Only the first line whose first field equals layout is checked. If no line matches, the test
// fails.
void expect_layout_counts(const game_state *s, const char *layout) {
    std::stringstream tsv(fixture_text("stage_counts.tsv"));
    std::string line;
    while (std::getline(tsv, line)) {
        std::stringstream row(line);
        std::string name;
        std::getline(row, name, '\t');
        if (name != layout) continue;
        int v[11] = {}; // cols, rows, zones, tiles of layers 0 to 4, blocks, solid cells, platforms
        // std::stoi throws on an empty or non-numeric field, so a short row ends the test with an
        // exception instead of a failed expectation.
        for (int &x : v) {
            std::string field;
            std::getline(row, field, '\t');
            x = std::stoi(field);
        }
        std::string platform_height, zone_count;
        std::getline(row, platform_height, '\t');
        std::getline(row, zone_count, '\t');
        SCOPED_TRACE(layout);
        // Columns and rows are 16-pixel cells: a 200-column layout expects bounds 3200 pixels
        // wide.
        EXPECT_FLOAT_EQ(s->level_bounds.w, v[0] * 16.0f);
        EXPECT_FLOAT_EQ(s->level_bounds.h, v[1] * 16.0f);
        EXPECT_EQ(s->zone_count, v[2]);
        for (int l = 0; l < 5; l++)
            EXPECT_EQ(s->layers[l].count, v[3 + l]) << "layer " << l;
        // Blocks and platforms are kept per zone, so they are summed over every zone before being
        // compared with the table's totals.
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

// Destroys each picture solid_bitmap made and nulls its slot. Then it frees the stage, all before
// the level fixture's own teardown.
void StageTest::TearDown() {
    for (int id : made) {
        al_destroy_bitmap(render->bitmaps[id]);
        render->bitmaps[id] = nullptr;
    }
    drop();
    LevelTest::TearDown();
}

// Returns nullptr, with no setup run, when the factory gives no state.
game_state *StageTest::build(state_factory factory, int32_t mode, const profile *copy) {
    if (!make(factory, mode, copy)) return nullptr;
    set_up();
    return t;
}

// The play mode is written over the copied profile, so the copy's own mode flag never survives.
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

// Input is bound and the level is reset before the stage's own setup runs. The main phase is
// entered only after that.
void StageTest::set_up() {
    in.bind(t);
    level_reset(t);
    t->setup(t, render, audio);
    t->phase = PHASE_MAIN;
}

// Only the one coin is marked taken in each case. The other coin must keep its number, so numbers
// do not close up around a gap.
void StageTest::expect_taken_coins_keep_numbers(std::initializer_list<taken_coin> cases) {
    for (const taken_coin &c : cases) {
        SCOPED_TRACE(testing::Message() << "stage " << c.stage << " coin " << c.taken);
        profile copy{};
        copy.world = c.world;
        copy.stage = c.stage;
        copy.coins[c.world][c.stage][c.taken] = 1;
        ASSERT_NE(build(c.factory, PLAY_MODE_NORMAL, &copy), nullptr);
        EXPECT_EQ(coin_number_at(c.gone.x, c.gone.y, c.gone.block), -2);
        // A taken block coin leaves exactly one spent block; a taken loose coin leaves none.
        EXPECT_EQ(t->used_blocks.count, c.gone.block ? 1 : 0) << "a spent block in its place";
        EXPECT_EQ(coin_number_at(c.kept.x, c.kept.y, c.kept.block), c.kept_number);
    }
}

// Matches the box's top-left corner by exact float equality, and the first match wins.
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

void StageTest::expect_coin_numbering(state_factory factory, int32_t world, int32_t stage,
                                      const std::vector<coin_place> &coins, int32_t first) {
    // Four builds: normal play and the run, each with none and with all of the stage's coins
    // taken.
    for (int32_t mode : {PLAY_MODE_NORMAL, PLAY_MODE_RUN})
        for (bool taken : {false, true}) {
            SCOPED_TRACE(testing::Message() << "world " << world << " stage " << stage << " mode "
                                            << mode << (taken ? " all taken" : ""));
            profile copy{};
            copy.world = world;
            copy.stage = stage;
            // All 32 coin flags of the stage are set or cleared together.
            for (int n = 0; n < 32; n++)
                copy.coins[world][stage][n] = taken;
            ASSERT_NE(build(factory, mode, &copy), nullptr);
            const int n = static_cast<int>(coins.size());
            // Setup moves coin_index past this stage's coins even when they were taken: 3 coins
            // from a first of 5 leave 8.
            EXPECT_EQ(t->coin_index, first + n);
            // Taken coins are left out only in normal play; in the run they are placed and
            // numbered as if untaken.
            const bool placed = !taken || mode == PLAY_MODE_RUN;
            int blocks = 0, loose = 0;
            for (int k = 0; k < n; k++) {
                const coin_place &c = coins[k];
                (c.block ? blocks : loose)++;
                EXPECT_EQ(coin_number_at(c.x, c.y, c.block), placed ? first + k : -2)
                    << "at " << c.x << ", " << c.y;
            }
            // When coins are not placed, the loose ones are gone and each block coin becomes a
            // spent block.
            EXPECT_EQ(t->coins.count, placed ? loose : 0);
            EXPECT_EQ(t->used_blocks.count, placed ? 0 : blocks) << "spent in their place";
        }
}

// Runs 120 frames so the pickup settles, then moves the player's top-left corner onto it. The
// sound queue is cleared, so only the one tick's sounds are searched for the cue.
void StageTest::expect_pickup_taken(void (*tick)(game_state *), int32_t flag, int32_t msg) {
    for (int f = 0; f < 120; f++) // it hops up and settles
        frame(t, render);
    ASSERT_EQ(t->unlock_pickups.count, 1);
    t->player.box.x = t->unlock_pickups.box[0].x;
    t->player.box.y = t->unlock_pickups.box[0].y;
    // Recomputes the box's derived edges after x and y were written directly.
    box_refresh(&t->player.box);
    t->sounds.count = 0;
    tick(t);
    EXPECT_EQ(t->unlock_pickups.count, 0);
    EXPECT_EQ(t->profile.flags[flag], 1);
    EXPECT_EQ(t->banner_bitmap, msg);
    EXPECT_GT(t->banner_timer, 0);
    bool cue = false;
    for (int i = 0; i < t->sounds.count; i++)
        cue |= t->sounds.ids[i] == SND_INV;
    EXPECT_TRUE(cue);
}

// Nulls t, so a later drop or TearDown does not free the same state again.
void StageTest::drop() {
    if (t) state_free(t);
    t = nullptr;
}

// Memory-bitmap flags are set so no display is needed. The old target is restored so later drawing
// still goes where it went before.
void StageTest::solid_bitmap(int id, int w, int h, ALLEGRO_COLOR c) {
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    render->bitmaps[id] = al_create_bitmap(w, h);
    ALLEGRO_BITMAP *old = al_get_target_bitmap();
    al_set_target_bitmap(render->bitmaps[id]);
    al_clear_to_color(c);
    al_set_target_bitmap(old);
    made.push_back(id);
}

// channel indexes the four bytes directly, so it must be 0 to 3.
unsigned char StageTest::px(ALLEGRO_BITMAP *b, int x, int y, int channel) {
    unsigned char rgba[4];
    al_unmap_rgba(al_get_pixel(b, x, y), &rgba[0], &rgba[1], &rgba[2], &rgba[3]);
    return rgba[channel];
}

// The restart is set to title_new first, so a room, which keeps what it finds, can be told apart
// from a stage, which registers its own factory.
void StageTest::expect_setup(state_factory factory, const char *layout, int32_t coin_index,
                             bool room, const profile *copy) {
    level_set_restart_factory(title_new);
    ASSERT_NE(build(factory, PLAY_MODE_NORMAL, copy), nullptr);
    expect_layout_counts(t, layout);
    EXPECT_EQ(t->coin_index, coin_index);
    EXPECT_EQ(level_restart_factory(), room ? title_new : factory);
}

// Puts the box's bottom at y: with a 16-high box, put(x, 100) sets y to 84.
void StageTest::put(float x, float y) {
    t->player.box.x = x;
    t->player.box.y = y - t->player.box.h;
    box_refresh(&t->player.box);
}

// The listed slots are emptied for the whole loop and restored afterwards in the same order. The
// bitmaps are held aside, not destroyed.
void StageTest::expect_draws_skip_missing(std::initializer_list<state_factory> factories,
                                          std::initializer_list<int> pictures,
                                          void (*prepare)(game_state *)) {
    std::vector<ALLEGRO_BITMAP *> kept;
    for (int id : pictures) {
        kept.push_back(render->bitmaps[id]);
        render->bitmaps[id] = nullptr;
    }
    int k = 0;
    for (state_factory factory : factories) {
        SCOPED_TRACE(testing::Message() << "state " << k++);
        // A factory with no state is recorded as a failure, and the loop moves on to the rest.
        if (!build(factory)) {
            ADD_FAILURE() << "no state";
            continue;
        }
        if (prepare) prepare(t);
        for (int f = 0; f < 3; f++) {
            // The screen is made the target before every frame, so each frame and its lights draw
            // onto it.
            al_set_target_bitmap(render->screen);
            frame(t, render, true);
            render_draw_lights(t, render);
        }
        EXPECT_EQ(t->phase, PHASE_MAIN);
    }
    k = 0;
    for (int id : pictures)
        render->bitmaps[id] = kept[k++];
}

// Counting starts at 1, so a state that leaves main on its first frame returns 1.
int StageTest::run_while_main(int limit) {
    for (int f = 1; f <= limit; f++) {
        frame(t, render);
        if (t->phase != PHASE_MAIN) return f;
    }
    return -1;
}

// Same as the factory-list form, but each state comes from a world row's looks.
void StageTest::expect_draws_skip_missing(const std::vector<world_row> &rows,
                                          const std::vector<int> &pictures,
                                          void (*prepare)(game_state *)) {
    std::vector<ALLEGRO_BITMAP *> kept;
    for (int id : pictures) {
        kept.push_back(render->bitmaps[id]);
        render->bitmaps[id] = nullptr;
    }
    for (const world_row &r : rows) {
        SCOPED_TRACE(r.looks.name);
        ASSERT_NE(build(r.looks.factory), nullptr);
        if (prepare) prepare(t);
        for (int f = 0; f < 3; f++) {
            al_set_target_bitmap(render->screen);
            frame(t, render, true);
            render_draw_lights(t, render);
        }
        EXPECT_EQ(t->phase, PHASE_MAIN);
    }
    for (size_t i = 0; i < pictures.size(); i++)
        render->bitmaps[pictures[i]] = kept[i];
}

// Places the box with its top at -100, above the level, and stops it: a 12-wide box with x2 200
// gets x 188.
void StageTest::right_edge_at(float x2) {
    player &p = t->player;
    box_make(&p.box, x2 - p.box.w, -100.0f, p.box.w, p.box.h);
    p.motion_x.speed = p.motion_y.speed = 0.0f;
}

// Compares x exactly; each matching entry adds 1.
int StageTest::sounds_at(int32_t id, float x) const {
    int n = 0;
    for (int i = 0; i < t->sounds.count; i++)
        n += t->sounds.ids[i] == id && t->sounds.xs[i] == x;
    return n;
}
