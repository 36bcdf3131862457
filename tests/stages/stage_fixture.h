// What the stage and room tests share: the level fixture's render and audio,
// a stage made by its factory and set up as the runner would (level reset,
// the profile's play mode, 60 frames a second, the main phase), one-colour
// pictures in place of the archive's, and pixel reads of the screen.
#pragma once
#include <gtest/gtest.h>

#include <allegro5/allegro.h>
#include <initializer_list>
#include <vector>

#include "core/profile.h"
#include "core/state.h"
#include "tests/level/level_fixture.h"
#include "tests/screens/screen_input.h"

// The slots every stage factory fills alike, the stage's own aside.
void expect_shared_slots(const game_state *state);

// One state of a world as its factory makes it and its setup lays it out.
struct stage_row {
    const char *name;
    state_factory factory;
    void (*setup)(game_state *, render_context *, audio_context *);
    void (*draw)(game_state *, render_context *);
    void (*tick)(game_state *);
    void (*lights)(game_state *, render_context *);
    const char *music;
    double loop_start, loop_end;
    float dark; // every channel of the darkness
    int32_t style;
    const char *layout;
    int32_t coin_index;
    state_factory run_next; // null for a room
};
// The factory's own slots, music, darkness and style, and the shared slots.
void expect_factory_row(const stage_row &row);

// A stage coin's place: a loose coin or a coin block.
struct coin_place {
    float x, y;
    bool block;
};
// The grid, zones, tiles per layer, blocks and platforms of a set-up state
// against the row of stages/data's counts table for its layout.
void expect_layout_counts(const game_state *state, const char *layout);

class StageTest : public LevelTest {
  protected:
    void TearDown() override;
    // Frees the stage made before, then makes and sets up this one, with
    // copy as its profile when given; in is bound to it.
    game_state *build(state_factory factory, int32_t mode = PLAY_MODE_NORMAL,
                      const profile *copy = nullptr);
    // The two halves of build, for a test that changes the profile between:
    // make frees the stage before and makes this one; set_up sets t up.
    game_state *make(state_factory factory, int32_t mode = PLAY_MODE_NORMAL,
                     const profile *copy = nullptr);
    void set_up();
    // The coin number of the coin block (block) or loose coin at (x, y);
    // -2 when there is none there.
    int coin_number_at(float x, float y, bool block) const;
    // Frees t before a test makes its next state by hand.
    void drop();
    // The player's feet at (x, y).
    void put(float x, float y);
    // Sets the row's state up: its layout's counts, its coin index, and the
    // restart it registers (a room keeps the one before it).
    void expect_setup_row(const stage_row &row);
    // Every row's state plays and draws a few frames, with view 0 at view_x
    // (rooms at 0), while the given pictures are missing.
    void expect_draws_skip_missing(const stage_row *rows, int count,
                                   std::initializer_list<int> pictures, float view_x);
    // Once t's unlock pickup has settled, the player touching it in one tick
    // takes it: the banner, SND_INV and the world's secret flag.
    void expect_pickup_taken(void (*tick)(game_state *), int32_t flag, int32_t banner);
    // A picture of one colour under id until the test ends.
    void solid_bitmap(int id, int w, int h, ALLEGRO_COLOR c);
    // Channel 0 to 3 (red, green, blue, alpha) of a pixel, as a byte.
    static unsigned char px(ALLEGRO_BITMAP *b, int x, int y, int channel);
    // Runs the frame helper until the state leaves its main phase; the
    // frames it took, or -1 after limit.
    int run_while_main(int limit);
    // Builds factory as stage `stage` of `world` in the normal and chained
    // modes, with none or all of its coins taken before: coins numbered from
    // first in the order given, taken ones left out or spent outside the run.
    void expect_coins_numbered(state_factory factory, int32_t world, int32_t stage,
                               const std::vector<coin_place> &coins, int32_t first = 0);

    game_state *t = nullptr;
    screen_input in;
    std::vector<int> made;
};
